#pragma once
// The one scene object that turns the engine's application notifications into game events
// (pause and resume, quit), answers the device questions screens ask (tablet-shaped screen)
// and decides once per start whether this is a developer's device, which unlocks the cheat
// screens.

#include "foundation/Event.h"
#include "foundation/SingletonBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Marvolt::Brickmoor::App {

class Application : public Marvolt::SingletonBehaviour<Application> {
public:
    // True when the game goes to the background, false when it comes back. On coming back
    // the game hears it first (GameAnswers::ReportActivation, start-up's report to the social
    // network), before any listener.
    Event<bool> Paused;
    // Raised once when the application is quitting.
    Event<> Quit;

    bool CheatsEnabled() const { return _cheatsEnabled; }
    void EnableCheats() { _cheatsEnabled = true; }
    // Asks the device for its advertising identifier; one listed in OurIDFAList (letter case
    // ignored) enables the cheats. No answer, no match or an error changes nothing.
    void CheckOurDevice();
    // Height over width at most 1.7.
    static bool CheckTabletResolution();

    // The developers' devices, from "DeveloperDevices" in the assets, read when the object
    // wakes: identifiers of the form 8-4-4-4-12 hexadecimal digits.
    std::vector<std::string> OurIDFAList;

    // The developer-device list of a configuration text; entries that are not identifiers are
    // logged and left out.
    static std::vector<std::string> ParseDeveloperDevices(const std::string& json);

    // Connectivity: the game counts itself online only when the network is reachable and the
    // network time is known (ApplicationConnectivity.cpp).
    // Raised by CheckInternetConnection each time it finds the game online.
    static Event<>& HasInternet();
    // False when the network is unreachable; false (and a network-time fetch started) while
    // the time is unknown; else raises HasInternet and returns true.
    static bool CheckInternetConnection();
    // Handlers for TimeManager's LoadTimeFailure and LoadTimeComplete that repeat the check
    // after a fetch; subscribe them with ConnectivityRetryOwner so they can remove themselves.
    // After 6 failures in a row the failure handler resets its count and stops.
    static void LoadTimeFailure();
    static void CheckInternetConnectionAfterLoadTime();
    static const void* const ConnectivityRetryOwner;
    static int CountLoadFailure();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool _cheatsEnabled = false;
    bool quitRaised = false;
};

} // namespace Marvolt::Brickmoor::App
