/*
 * Tells whether the game is online by testing reachability first and the network clock second, and
 * repeats that test once a clock fetch ends. The event and the failure count share one state,
 * built on first use and dropped by an engine reset. A retry handler first removes its owner's
 * subscription, so it has to be subscribed again to hear another fetch.
 */
#include "foundation/Application.h"

#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "foundation/TimeManager.h"

#include <optional>

namespace Marvolt::Brickmoor::App {

namespace {

struct Connectivity {
    Event<> hasInternet;
    int countLoadFailure = 0;
};

std::optional<Connectivity>& Slot() {
    static std::optional<Connectivity> state;
    return state;
}

Connectivity& C() {
    auto& slot = Slot();
    if (!slot) {
        slot.emplace();
        // Registered with each new state: the hook empties the slot, so a reference kept from
        // HasInternet does not outlive a reset.
        engine::Resettable::Register([] { Slot().reset(); });
    }
    return *slot;
}

const char retryOwnerTag = 0;

} // namespace

const void* const Application::ConnectivityRetryOwner = &retryOwnerTag;

Event<>& Application::HasInternet() { return C().hasInternet; }

int Application::CountLoadFailure() { return C().countLoadFailure; }

bool Application::CheckInternetConnection() {
    if (engine::Platform::internetReachability() == engine::NetworkReachability::NotReachable)
        return false;
    if (!TimeManager::IsTimeKnown()) {
        TimeManager::CheckDateTimeDistinction();
        return false;
    }
    C().hasInternet.SafeInvoke();
    return true;
}

void Application::LoadTimeFailure() {
    TimeManager::LoadTimeFailure().RemoveOwner(ConnectivityRetryOwner);
    Connectivity& c = C();
    ++c.countLoadFailure;
    // Failures 1 to 5 check again; the 6th sets the count to 0.
    if (c.countLoadFailure < 6)
        CheckInternetConnection();
    else
        c.countLoadFailure = 0;
}

void Application::CheckInternetConnectionAfterLoadTime() {
    TimeManager::LoadTimeComplete().RemoveOwner(ConnectivityRetryOwner);
    CheckInternetConnection();
}

} // namespace Marvolt::Brickmoor::App
