#include "foundation/startup/GameHooks.h"

#include "engine/Resettable.h"
#include "foundation/GameAnswers.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Storage.h"
#include "localization/Texts.h"
#include "screens/InfoBanner.h"
#include "services/Facebook.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <atomic>
#include <memory>

namespace Marvolt::Brickmoor::Startup {

namespace {

// Whether the player was told in this run that the game cannot be saved.
std::atomic<bool> toldCannotSave{false};

// A save file could not be written (on the writer thread): the mentor says so, once a run.
void TellCannotSave(const std::string&) {
    if (toldCannotSave.exchange(true))
        return;
    MainThreadHelper::Run([] {
        auto monolog = std::make_shared<UI::MonologData>(Localization::Texts::Monolog_cannot_save(),
                                                         MentorEmotion::Panic);
        PopupManager::Open(PopupID::Monolog, std::make_shared<UI::ViewParam>(monolog));
    });
}

// The game's answers to the layers below it.
class Answers : public GameAnswers {
public:
    bool SkipFadeWithAction() override { return Tutorials::Tutorial::Instance().SwipeCompleted(); }
    void ReportActivation() override { Facebook::ActivateApp(); }
    bool IsSabre() override { return Tutorials::Tutorial::Instance().IsSabre; }
    bool BannerShowed() override {
        const InfoBanner* banner = InfoBanner::Instance();
        return banner && banner->BannerShowed();
    }
    bool IsTutorialCompleted() override { return Tutorials::Tutorial::IsCompleted(); }
};

} // namespace

void InstallGameHooks() {
    GameAnswers::Install(std::make_shared<Answers>());
    // A damaged tutorial record of a player who has left the first league does not replay
    // the tutorial over his league, wallets and heroes.
    Tutorials::Tutorial::EstablishedPlayer() = [] {
        RestLeaderboard& league = RestLeaderboard::Instance();
        return league.GetPlayerToday() != nullptr &&
               static_cast<int>(league.GetNowLeagueType()) > static_cast<int>(LeagueType::Bootcamp);
    };
    BackManager::ListenToBackKey();
    toldCannotSave = false;
    Storage::SetWriteFailureHandler(&TellCannotSave);
    engine::Resettable::Register([] {
        Storage::SetWriteFailureHandler({});
        toldCannotSave = false;
    });
}

} // namespace Marvolt::Brickmoor::Startup
