/*
 * Joins the screens to the code beneath them through two objects that hold no data of their own.
 * One turns calls from below into calls on the scene's effects, HUD and banner; the other hooks an
 * analytics collector to the screens' static events. Event handlers are registered under the
 * collector's address, and the same address must come back as the owner to remove them.
 * InstallScreenAnswers puts both objects in place.
 */
#include "screens/GameScreenAnswers.h"

#include "chests/GameChestAnswers.h"
#include "engine/GameObject.h"
#include "gameui/ScreenAnswers.h"
#include "missions/GameMissionAnswers.h"
#include "screens/Confetti.h"
#include "screens/InfoBanner.h"
#include "screens/UIGameplay.h"
#include "screens/UILanguage.h"
#include "screens/UIMain.h"
#include "screens/UIRateMe.h"
#include "screens/UISideGameplay.h"
#include "screens/VisualEffect.h"
#include "services/AnalyticsCollector.h"
#include "services/AnalyticsScreenEvents.h"
#include "tournament/GameTournamentAnswers.h"
#include "ui/SideMenuManager.h"

#include <memory>
#include <string>

namespace Marvolt::Brickmoor {

namespace {

// Keeps no screen pointer between calls: the confetti, effects, HUD and banner are looked up
// afresh each time, and a call that finds none does nothing or returns null.
class GameScreenAnswers final : public ScreenAnswers {
public:
    // A request while the confetti is already playing is dropped, so it neither restarts nor
    // stacks.
    void PlayConfetti() override {
        Confetti* confetti = Confetti::Instance();
        if (confetti && !confetti->IsPlaying)
            confetti->Play();
    }
    void StopConfetti() override {
        Confetti* confetti = Confetti::Instance();
        if (confetti && confetti->IsPlaying)
            confetti->Stop();
    }
    void StopConfettiImmediately() override {
        Confetti* confetti = Confetti::Instance();
        if (confetti && confetti->IsPlaying)
            confetti->StopImmediately();
    }

    void ClickFX(engine::Vector3 position) override {
        if (VisualEffect* effects = VisualEffect::Instance())
            effects->ClickFX(position);
    }

    void UsingShuffle() override { UISideGameplay::UsingShuffle(); }
    void PlayBoosterCounts() override {
        // The cast yields null both when there is no gameplay side menu and when it is of another
        // type, so one test covers both cases.
        if (auto* hud = dynamic_cast<UISideGameplay*>(SideMenuManager::gameplaySideMenu()))
            hud->PlayBoosterCounts();
    }
    void SetHudBlockingCollider(bool blocked) override {
        if (auto* hud = dynamic_cast<UISideGameplay*>(SideMenuManager::gameplaySideMenu()))
            hud->SetBlockingCollider(blocked);
    }
    engine::GameObject* InfoBannerObject() override {
        ::InfoBanner* banner = ::InfoBanner::Instance();
        // Null when the scene has no banner, so the caller must check it.
        return banner ? banner->gameObject() : nullptr;
    }
    void CheckHeroAndBuildingsToNotificationCount() override {
        UIGameplay::CheckHeroAndBuildingsToNotificationCount();
    }
};

// The collector's reports of the main menu, the language window and the rate-me window, and
// of the missions, the tournament and the chests.
class GameAnalyticsScreenEvents final : public Services::AnalyticsScreenEvents {
public:
    // The handlers capture a plain pointer to the collector, not this object, so they do not
    // depend on which installed object made them. The collector must stay alive until Unsubscribe
    // is called with its address.
    void Subscribe(Services::AnalyticsCollector& collector) override {
        Services::AnalyticsCollector* c = &collector;
        UILanguage::LanguageUnsupported().Add(
            [c](const std::string& language) { c->UILanguage_LanguageUnsupported(language); }, c);
        UIRateMe::HighRated().Add([c] { c->UIRateMe_HighRated(); }, c);
        UIRateMe::LowRated().Add([c] { c->UIRateMe_LowRated(); }, c);
        using Menu = UI::UIMain;
        Menu::SoundToggled().Add([c](bool toggle) { c->UIMain_SoundToggled(toggle); }, c);
        Menu::MusicToggled().Add([c](bool toggle) { c->UIMain_MusicToggled(toggle); }, c);
        Menu::MentorToggled().Add([c](bool toggle) { c->UIMain_MentorToggled(toggle); }, c);
        Menu::FacebookButtonPressed().Add([c] { c->UIMain_FacebookButtonPressed(); }, c);
        Menu::AchievementsButtonPressed().Add([c] { c->UIMain_AchievementButtonPressed(); }, c);
        Menu::GameCenterButtonPressed().Add([c] { c->UIMain_GameCenterButtonPressed(); }, c);
        Menu::ClearDataSuccess().Add([c] { c->UIMain_ClearDataSuccess(); }, c);
        Menu::LanguageButtonPressed().Add([c] { c->UIMain_LanguageButtonPressed(); }, c);
        // The click itself is reported as the window's opening; nothing here waits for the window
        // to appear.
        Menu::TutorialButtonClicked().Add([c] { c->TutorialWindowOpened(); }, c);
    }

    void Unsubscribe(const void* owner) override {
        UILanguage::LanguageUnsupported().RemoveOwner(owner);
        UIRateMe::HighRated().RemoveOwner(owner);
        UIRateMe::LowRated().RemoveOwner(owner);
        using Menu = UI::UIMain;
        // A braced list in a range-for needs one element type, so the events that carry a bool are
        // looped over apart from those that carry nothing. An event added to Subscribe needs its
        // removal here too, or its handler keeps pointing at the departed collector.
        for (auto* event : {&Menu::SoundToggled(), &Menu::MusicToggled(), &Menu::MentorToggled()})
            event->RemoveOwner(owner);
        for (auto* event : {&Menu::FacebookButtonPressed(), &Menu::AchievementsButtonPressed(),
                            &Menu::GameCenterButtonPressed(), &Menu::ClearDataSuccess(),
                            &Menu::LanguageButtonPressed(), &Menu::TutorialButtonClicked()})
            event->RemoveOwner(owner);
    }

    void SubscribeMissions(Services::AnalyticsCollector& collector) override {
        Missions::SubscribeAnalytics(collector);
    }
    void UnsubscribeMissions(const void* owner) override { Missions::UnsubscribeAnalytics(owner); }
    // The league and the prestige reset are subscribed by separate calls, while this class offers
    // a single removal for the tournament.
    void SubscribeLeague(Services::AnalyticsCollector& collector) override {
        SubscribeLeagueAnalytics(collector);
    }
    void SubscribePrestigeReset(Services::AnalyticsCollector& collector) override {
        SubscribePrestigeResetAnalytics(collector);
    }
    void UnsubscribeTournament(const void* owner) override { UnsubscribeTournamentAnalytics(owner); }
    void SubscribeChests(Services::AnalyticsCollector& collector) override {
        SubscribeChestAnalytics(collector);
    }
    void UnsubscribeChests(const void* owner) override { UnsubscribeChestAnalytics(owner); }
};

} // namespace

void InstallScreenAnswers() {
    // Each call makes fresh objects; as neither kind has state, replacing an earlier one loses
    // nothing.
    ScreenAnswers::Install(std::make_shared<GameScreenAnswers>());
    Services::AnalyticsScreenEvents::Install(std::make_shared<GameAnalyticsScreenEvents>());
}

} // namespace Marvolt::Brickmoor
