/*
 * Joins the advertising network to the game through four adapters and keeps the player's saved
 * advertising record. The constructor passes adapter events on as the service's own and listens
 * for confirmed purchases; Initialize then loads the record, hears the board and sets the network
 * up. Interstitials and banners share one test, NoPaidAds, which looks at the current record at
 * each call.
 */
#include "services/AdvertisementsGlobal.h"

#include "board/Board.h"
#include "engine/Clock.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "services/StoreAnswers.h"

#include <filesystem>
#include <utility>

namespace Marvolt::Advertisement {

AdvertisementsGlobal::AdvertisementsGlobal(std::unique_ptr<AdNetwork> network) {
    network_ = std::move(network);
    rewardedVideo_ = std::make_unique<RewardedVideoGlobal>(network_.get());
    nonSkippableVideo_ = std::make_unique<NonSkippableVideoGlobal>(network_.get());
    // Captures this rather than the record: Initialize replaces data_ later, and the adapters must
    // then see the loaded one.
    auto noPaidAds = [this] {
        return NoPaidAds();
    };
    interstitial_ = std::make_unique<InterstitialGlobal>(network_.get(), noPaidAds);
    banner_ = std::make_unique<Services::BannerGlobal>(network_.get(), noPaidAds);
    rewardedVideo_->Shown.Add([this] { RewardedVideoShown.SafeInvoke(); });
    // A real-money purchase, made before the record was read at the splash or after.
    Services::StoreAnswers::Current().SubscribePurchaseConfirmed(
        [this] {
            // Must come before SetIAPBought. A flag set on the fresh record would be lost when the
            // load replaces data_; a repeated Initialize returns at once.
            Initialize();
            SetIAPBought();
        },
        this);
    banner_->Shown = [this] {
        BannerShown.SafeInvoke();
    };
}

AdvertisementsGlobal::~AdvertisementsGlobal() {
    Services::StoreAnswers::Current().UnsubscribePurchaseConfirmed(this);
    // The network's thread stops before the adapters it calls go.
    network_.reset();
    Board::GameStart().Remove(gameStart_);
    Board::GameFinished().Remove(gameFinished_);
}

std::string AdvertisementsGlobal::FileNameData() {
    return (std::filesystem::path(Marvolt::Storage::MainDirectoryName()) /
            Marvolt::StringExtensions::ToMD5("Advertisement.data"))
        .string();
}

bool AdvertisementsGlobal::IsRewardedVideoLoaded() const { return rewardedVideo_->IsLoaded(); }

bool AdvertisementsGlobal::IsInterstitialLoaded() const { return interstitial_->IsLoaded(); }

void AdvertisementsGlobal::ShowBanner() { banner_->Show(); }

void AdvertisementsGlobal::ShowRewardedVideo(VideoResult completed, VideoSkipped skipped) {
    rewardedVideo_->Show(std::move(completed), std::move(skipped));
}

void AdvertisementsGlobal::ShowInterstitial(bool) { interstitial_->Show(); }

bool AdvertisementsGlobal::NoPaidAds() const {
    // Membership is asked anew each time and not stored here, while a purchase stays in the record
    // for good.
    return Services::StoreAnswers::Current().IsMember() || data_->IAPBought;
}

void AdvertisementsGlobal::Save() { Marvolt::Storage::Save(data_, FileNameData()); }

void AdvertisementsGlobal::SetIAPBought() {
    if (data_->IAPBought)
        return;
    data_->IAPBought = true;
    Save();
}

void AdvertisementsGlobal::Initialize() {
    if (initialized_)
        return;
    // Set before the handlers are added, so a second call cannot count each finished game twice.
    initialized_ = true;
    // When nothing could be loaded a fresh record takes over, so data_ is not left null.
    if (auto loaded = Marvolt::Storage::Load<AdvertisementData>(FileNameData()))
        data_ = std::move(loaded);
    else
        data_ = std::make_shared<AdvertisementData>();
    gameStart_ = Board::GameStart().Add([this](Board&, const GameStartEventArgs&) {
        data_->TimeStartGame = Marvolt::Nrbf::DateTime::FromTimePoint(engine::Clock::LocalNow(),
                                                                      Marvolt::Nrbf::DateTime::Kind::Local);
        Save();
    });
    gameFinished_ = Board::GameFinished().Add([this](const GameOverEventArgs&) {
        data_->SessionEndedCount += 1;
        Save();
    });
    SetUpNetwork();
}

void AdvertisementsGlobal::SetUpNetwork() {
    AdNetwork* network = network_.get();
    if (!network)
        return;
    // Listeners, automatic caching, first cache requests and disabled sources are all handed over
    // before the network's Initialize, which comes last. Without a network the method has already
    // returned.
    network->SetLocationPermissionCheck(false);
    network->SetExternalStoragePermissionCheck(false);
    network->SetRewardedVideoListener(rewardedVideo_.get());
    network->SetBannerListener(banner_.get());
    network->SetInterstitialListener(interstitial_.get());
    network->SetAutoCache(AdFormat::Interstitial, true);
    network->SetAutoCache(AdFormat::RewardedVideo, true);
    network->Cache(AdFormat::RewardedVideo);
    network->Cache(AdFormat::Interstitial);
    for (const std::string& source : network->SourcesToDisable())
        network->DisableSource(source);
    // The game has no consent screen: the player has not chosen, so consent is not given.
    const bool consentGiven = false;
    network->Initialize(appKey, AdFormat::RewardedVideo | AdFormat::Banner | AdFormat::Interstitial,
                        consentGiven);
}

} // namespace Marvolt::Advertisement
