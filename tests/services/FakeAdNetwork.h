#pragma once
// An advertising network for the tests: it records what the service asks of it and answers
// through the service's listeners from a thread of its own, as a real network does. A test
// says what is loaded and plays the network's side (Shown, Closed ...) with OnItsThread.

#include "services/AdNetwork.h"
#include "services/AdvertisementService.h"
#include "services/AdvertisementsGlobal.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_testing {

class FakeAdNetwork : public Marvolt::Advertisement::AdNetwork {
public:
    using AdFormat = Marvolt::Advertisement::AdFormat;

    // What the service asked, in order ("Show RewardedVideo", "Initialize" ...).
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : Calls())
            n += c == call;
        return n;
    }

    std::atomic<bool> rewardedLoaded{true};
    std::atomic<bool> interstitialLoaded{true};
    std::string appKey;
    int formats = 0;
    bool consentGiven = true;
    Marvolt::Advertisement::RewardedVideoListener* rewarded = nullptr;
    Marvolt::Advertisement::InterstitialListener* interstitial = nullptr;
    Marvolt::Advertisement::BannerListener* banner = nullptr;

    // Runs the network's side on a thread of its own and waits for it.
    void OnItsThread(const std::function<void()>& work) {
        std::thread thread(work);
        networkThread = thread.get_id();
        thread.join();
    }
    std::thread::id networkThread;

    void SetLocationPermissionCheck(bool on) override {
        Note(std::string("LocationCheck ") + (on ? "on" : "off"));
    }
    void SetExternalStoragePermissionCheck(bool on) override {
        Note(std::string("StorageCheck ") + (on ? "on" : "off"));
    }
    void SetRewardedVideoListener(Marvolt::Advertisement::RewardedVideoListener* l) override {
        rewarded = l;
        Note("Listener RewardedVideo");
    }
    void SetInterstitialListener(Marvolt::Advertisement::InterstitialListener* l) override {
        interstitial = l;
        Note("Listener Interstitial");
    }
    void SetBannerListener(Marvolt::Advertisement::BannerListener* l) override {
        banner = l;
        Note("Listener Banner");
    }
    void SetAutoCache(AdFormat format, bool on) override {
        Note("AutoCache " + Name(format) + (on ? " on" : " off"));
    }
    std::vector<std::string> SourcesToDisable() const override { return {"source_a", "source_b"}; }
    void DisableSource(const std::string& name) override { Note("Disable " + name); }
    void Initialize(const std::string& key, int f, bool consent) override {
        appKey = key;
        formats = f;
        consentGiven = consent;
        Note("Initialize");
    }
    void Cache(AdFormat format) override { Note("Cache " + Name(format)); }
    bool IsLoaded(AdFormat format) const override {
        return format == AdFormat::Interstitial ? interstitialLoaded.load() : rewardedLoaded.load();
    }
    bool CanShow(AdFormat format) const override { return IsLoaded(format); }
    void Show(AdFormat format) override { Note("Show " + Name(format)); }

    static std::string Name(AdFormat format) {
        switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::RewardedVideo:
            return "RewardedVideo";
        case AdFormat::NonSkippableVideo:
            return "NonSkippableVideo";
        }
        return "?";
    }

private:
    void Note(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// Puts the game's advertising service over a new test network (none with withNetwork false:
// a development desktop), initialised; the network stays the service's.
inline FakeAdNetwork* InstallAdService(bool withNetwork = true) {
    auto owned = withNetwork ? std::make_unique<FakeAdNetwork>() : nullptr;
    FakeAdNetwork* network = owned.get();
    auto service = std::make_unique<Marvolt::Advertisement::AdvertisementsGlobal>(std::move(owned));
    service->Initialize();
    Services::AdvertisementService::Replace(std::move(service));
    return network;
}

// The game's service as InstallAdService put it in place.
inline Marvolt::Advertisement::AdvertisementsGlobal& AdService() {
    return dynamic_cast<Marvolt::Advertisement::AdvertisementsGlobal&>(
        Services::AdvertisementService::Service());
}

} // namespace services_testing
