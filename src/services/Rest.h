#pragma once
// The game server's request layer, which is inactive: every request completes at once with
// the status 501 (not implemented) and sends nothing, and no code of the game makes one.
// What is live is the outdated-version warning's check, which never fires since nothing
// checks the version, and the layer's record (RestData: the saved place and country).
// The request hashes of the server's protocol are not built: they would need a signing
// secret in the game. Main thread only.

#include "engine/Routine.h"
#include "foundation/ManagerBehaviour.h"
#include "services/RequestType.h"
#include "services/RestData.h"
#include "services/Result.h"

#include <functional>
#include <map>
#include <string>

namespace Services {

class Rest : public Marvolt::ManagerBehaviour<Rest, RestData> {
public:
    // The fields of a posted form.
    using WebForm = std::map<std::string, std::string>;
    template <class T> using Complete = std::function<void(const Result<T>&)>;

    // The base address of the game server; a setting no request reads.
    static inline std::string apiUrl = "https://api.marvolt.com/brickmoor/";
    // Never read.
    static inline bool DomainAvailable = false;
    // Never read.
    bool test = false;

    // The layer's scene object, made on first use.
    static Rest* Instance() { return MInstance(); }
    static void SetInstance(Rest* rest) { SetMInstance(rest); }

    // This version was checked and found outdated; never in the game, as no request is made.
    static bool IsVersionInvalidated();
    // What a version check would record. Nothing in the game makes one; tests use it to see
    // the outdated-version warning.
    static void SetVersionCheck(bool checked, bool valid);
    // The outdated-version warning was shown in this run (not saved: false at every launch).
    static bool IsShowedVersionWarning();
    // Also queues the record's save.
    static void SetIsShowedVersionWarning(bool value);
    static std::string CountryName();
    // The name of the engine's runtime-platform number: 0, 1, 2 "Test"; 8 "iOS"; 11
    // "Android"; any other "WTF". PlatformName() names the platform the game runs on.
    static std::string PlatformNameOf(int runtimePlatform);
    static std::string PlatformName();

    // Requests: each completes at once with CreateError(501), opening no connection.
    static void Get(const std::string& url, Complete<std::string> complete);
    static void Post(const std::string& url, Complete<std::string> complete);
    template <class T> static void Get(const std::string& url, Complete<T> complete) {
        Start(Request<T>(RequestType::Get, url, std::move(complete)));
    }
    template <class T> static void Post(const std::string& url, const WebForm&, Complete<T> complete) {
        Start(Request<T>(RequestType::Post, url, std::move(complete)));
    }
    // The request's routine, not started.
    template <class T> static engine::Routine Request(RequestType, std::string, Complete<T> complete) {
        if (complete)
            complete(Result<T>::CreateError(501));
        co_return;
    }

private:
    static void Start(engine::Routine routine);
};

} // namespace Services
