/*
 * Leads the player from the hero screens to the store side menu. The three public entries differ
 * only in the To value and the missing amount they hand to Go, which does all the work. Go first
 * rules out a complete tournament, then closes what is open, fills the parameters and opens the
 * store.
 */
#include "heroes/HeroStoreWay.h"

#include "board/Board.h"
#include "engine/World.h"
#include "gameui/TournamentAnswers.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "ui/MenuManager.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <memory>

void HeroStoreWay::GoToChests() { Go(To::Chests, 0); }

void HeroStoreWay::GoToCrystals(int missing) { Go(To::Crystals, missing); }

void HeroStoreWay::GoToCrystalsFromPlus() { Go(To::Plus, 0); }

bool HeroStoreWay::IsTournamentComplete() {
    return TournamentAnswers::Current().AnyTournamentInSceneComplete();
}

void HeroStoreWay::Go(To to, int missing) {
    // Tested before anything closes, so the player stays on the hero screen behind the monolog.
    if (IsTournamentComplete()) {
        auto monolog = std::make_shared<Marvolt::UI::MonologData>(
            Marvolt::Localization::Texts::Monolog_upgrade_tournamentComplete(), MentorEmotion::Cunning);
        PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
        return;
    }
    // Must come before CloseLast, since it asks which window is open now.
    if (WindowManager::Opened() == WindowID::HeroChoose)
        if (Board* board = Board::Instance())
            board->IsStartNewGameAwaiting = true;
    if (!WindowManager::IsStackEmpty())
        WindowManager::CloseLast();
    if (!MenuManager::IsStackEmpty())
        MenuManager::CloseLast();
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    if (to == To::Chests) {
        param->Add("ToChests", true);
    } else {
        param->Add("ToCrystals", true);
        // Only a known shortage carries an amount: GoToCrystals(30) adds hardCount 30, while the
        // plus button passes 0 and adds none.
        if (to == To::Crystals)
            param->Add("hardCount", missing);
    }
    SideMenuManager::Open(SideMenuID::Store, param);
    if (to != To::Plus)
        Services::AnalyticsCollector::Instance().MovedToStoreFromHeroesWindow(
            to == To::Chests ? "ToChests" : "ToCrystals");
}
