/*
 * Leads the player through the tutorial tournament as a chain of handlers, most of them removing
 * themselves when they fire and subscribing what the next step needs. The stored tournament flag
 * marks how far the chain has come, and after a restart Resume uses it to join the chain again at
 * that point. Handler ids kept in members double as state: zero means that nothing is subscribed.
 * Once the first run is complete, a separate lesson counts climbed places and then shows the
 * player the table. Callbacks that may come back late hold a Ref to the controller and test it
 * before use.
 */
#include "tutorials/flow/NewTutorialController.h"

#include "tutorials/flow/LastTutorialLesson.h"
#include "tutorials/flow/Monologs.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/MatchingEventArgs.h"
#include "board/Progress.h"
#include "board/StepEventArgs.h"
#include "chests/ChestOpener.h"
#include "common/ChestType.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/RemoteData.h"
#include "heroes/HeroesController.h"
#include "screens/InfoBanner.h"
#include "screens/UIGameplay.h"
#include "screens/UISideGameplay.h"
#include "services/AnalyticsCollector.h"
#include "services/NotificationManager.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "tournament/LeaderboardData.h"
#include "tournament/LeagueMap.h"
#include "tournament/RankButtonIndicator.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/TabGlobalItemView.h"
#include "tournament/TabView.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentResultWindow.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"
#include "ui/ListItem.h"
#include "ui/ListView.h"
#include "ui/MenuManager.h"
#include "ui/Popup.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Tweens.h"

namespace Marvolt::Brickmoor::Tutorials {

namespace {

Services::AnalyticsCollector& Analytics() { return Services::AnalyticsCollector::Instance(); }

// Does nothing while there is no banner, so a step can set its text without checking the screen
// first.
void SetBanner(const char* key) {
    if (InfoBanner* banner = InfoBanner::Instance())
        banner->SetActionText(key);
}

void RemoveBanner() {
    if (InfoBanner* banner = InfoBanner::Instance())
        banner->RemoveActionText();
}

UISideGameplay* Hud() { return UISideGameplay::Instance(); }

void HudBlocking(bool enabled) {
    if (UISideGameplay* hud = Hud())
        hud->SetBlockingCollider(enabled);
}

// The popup frame's blocking collider of the monolog, so that the HUD under it can be touched
// (false) or not (true).
void MonologBlocking(bool active) {
    // The monolog's popup has to exist by now, or the call changes nothing; that is why
    // ShowRankHint runs from the monolog's onOpen and not right after Show.
    Marvolt::UI::Popup* monolog = PopupManager::Get(PopupID::Monolog);
    if (!monolog || !monolog->PopupContent)
        return;
    if (active)
        monolog->PopupContent->BlockingColliderActive();
    else
        monolog->PopupContent->BlockingColliderDeactive();
}

// Switches the collider's whole game object, and passes silently over a null window, so callers
// can hand in the result of a lookup unchecked.
void WindowBlocking(Marvolt::UI::Window* window, bool enabled) {
    if (window && window->WindowContent && window->WindowContent->BlockingCollider)
        window->WindowContent->BlockingCollider->gameObject()->SetActive(enabled);
}

// The layer belongs to each object separately, so the children have to be moved along with the
// container.
void ContainerOnPopupLayer(Marvolt::UI::Window* window) {
    if (window && window->WindowContent && window->WindowContent->WindowContainer)
        Marvolt::LayerHelper::SetLayerRecursively(window->WindowContent->WindowContainer->gameObject(),
                                                  Marvolt::LayerHelper::Popup());
}

// Turns off the collider alone: the item stays visible and active but takes no touches.
void SetPressable(TouchItem* item, bool pressable) {
    if (!item)
        return;
    if (engine::BoxCollider* collider = item->ItemCollider())
        collider->SetEnabled(pressable);
}

} // namespace

// The board may have finished loading before this object wakes, in which case its event would not
// reach us; the loaded flag is therefore tested first, and the event is awaited only when it is
// still to come.
void NewTutorialController::Awake() {
    LastTutorialLesson::Install();
    Board* board = engine::FindObjectOfType<Board>();
    if (board && board->IsGameLoaded) {
        OnGameLoaded();
        return;
    }
    if (board)
        gameLoadedHandler_ = board->OnGameLoaded.Add([this] { OnGameLoaded(); }, this);
    else
        engine::Log::Warning("The tutorial controller found no board: the tutorials wait for none");
}

// The chain can be cut at any step, so the static events are cleared by owner and not by handler
// id. This relies on every Add to them passing this as its owner; a new subscription to another
// event needs its own line here.
void NewTutorialController::OnDestroy() {
    if (Board* board = engine::FindObjectOfType<Board>())
        board->OnGameLoaded.RemoveOwner(this);
    StatisticsController::GameStart().RemoveOwner(this);
    Board::StepComplete().RemoveOwner(this);
    Board::Cell::MatchingStart().RemoveOwner(this);
    PopupManager::OnOpen().RemoveOwner(this);
    WindowManager::OnOpenWindow().RemoveOwner(this);
    LeagueMap::OnOpenAnimationComplete().RemoveOwner(this);
    MenuManager::OnCloseMenu().RemoveOwner(this);
    Tournament::RankUpdatedSuccess().RemoveOwner(this);
    Tournament::Complete().RemoveOwner(this);
    // The callables are run once and then dropped, so nothing is left to forget twice.
    for (auto& forget : unwatch_)
        forget();
    unwatch_.clear();
}

// ---- Game load ---------------------------------------------------------------------------------

void NewTutorialController::OnGameLoaded() {
    if (Board* board = engine::FindObjectOfType<Board>())
        board->OnGameLoaded.RemoveOwner(this);
    gameLoadedHandler_ = 0;
    // SetMenuButton works through this reference and does nothing while it is empty, so it is
    // fetched before any step is resumed.
    _uiGamePlay = MenuManager::Get<UIGameplay>(MenuID::Game);
    // A record whose first run is complete resumes nothing, even when a quit came between
    // the two flags the end of the first run sets.
    if (!Tutorial::IsTournamentComplete() && !Tutorial::IsCompleted())
        Resume(Tutorial::TournamentFlag());
    // Position-up is marked complete both when its lesson opens and when a tournament ends, so
    // later loads do not start the count again.
    if (Tutorial::IsCompleted() && !Tutorial::IsTournamentPositionUpComplete())
        StartPositionUpAction();
}

// Each flag was stored by the step before it: 2 by CountStep, 3 after the table's monolog, 4 by
// OnWin, 5 when the results close. A restart therefore repeats the step that was under way, not
// those already finished.
void NewTutorialController::Resume(int flag) {
    engine::Log::Info("The tutorial tournament resumes at its step " + std::to_string(flag));
    UISideGameplay* hud = Hud();
    switch (flag) {
    // The league's data outlives a restart, so it is created only when it is not there yet; the
    // lesson itself waits for the next game start.
    case 1:
        if (!Tutorial::TournamentDataCreated())
            RestLeaderboard::Instance().CreateTutorialData();
        gameStartHandler_ = StatisticsController::GameStart().Add([this] { OnFirstGameStart(); }, this);
        if (hud)
            hud->HideUiForTournament(false);
        break;
    case 2:
        if (hud)
            hud->HideUiForTournament(false);
        EnterRankLesson();
        break;
    // Picks up the race for first place without opening the table again: the same banner and step
    // handler that OnTableLoaded sets once its monolog has closed.
    case 3:
        SetBanner("tournament_action_winbob");
        if (hud)
            hud->HideUiForTournament(true);
        stepHandler_ = Board::StepComplete().Add([this](const StepEventArgs& a) { OnStepForRank(a); }, this);
        Board::ReleaseTaps();
        break;
    // The win was already recorded, so its monolog is skipped. The last score is sent again and
    // its answer ignored; the results open without waiting for it.
    case 4:
        RestLeaderboard::Instance().SendScore(Tournament::PlayerId(), static_cast<int>(Board::LastScores),
                                              [](std::shared_ptr<LeaderboardData>, bool) {});
        if (hud)
            hud->HideUiForTournament(true);
        OpenResults();
        break;
    // The results had closed but the league map had not yet opened, so the chest is given anew.
    case 5:
        ReopenTutorialChest();
        break;
    // Also takes flag 6, stored once the league map has opened or been passed over: the tournament
    // part is over and the level with the finger follows.
    default:
        Tutorial::Load();
        Tutorial::Instance().LoadTutorialLevelWithFinger();
        break;
    }
}

// ---- Step 1: the first tutorial game -----------------------------------------------------------

void NewTutorialController::OnFirstGameStart() {
    // The exchange zeroes the member while handing its id to Remove, so a later game start does
    // not begin the lesson again. The other handlers here follow the same pattern.
    StatisticsController::GameStart().Remove(std::exchange(gameStartHandler_, 0));
    // The rank button stays off through the counted steps; ShowRankHint turns it on again.
    if (RankButtonIndicator* rank = RankButton())
        if (rank->item)
            rank->item->SetIsActive(false);
    Analytics().TutorialStepComplete(4);
    // The second monolog opens from the first one's close, and steps are counted only after both,
    // so nothing done before then adds to _stepsCount.
    Monologs::Show("tournament_monolog_afterTutor_1", MentorEmotion::Cunning, true, nullptr, [this] {
        Analytics().TutorialStepComplete(5);
        Monologs::Show("tournament_monolog_afterTutor_2", MentorEmotion::Normal, true, nullptr, [this] {
            SetBanner("tournament_action_fewSteps");
            // Subscribed before the finger looks for a group: if none is found, this handler is
            // what tries again after the next step.
            stepHandler_ = Board::StepComplete().Add([this](const StepEventArgs&) { CountStep(); }, this);
            PointAtFirstGroup();
        });
    });
}

void NewTutorialController::PointAtFirstGroup() {
    Board* board = Board::Instance();
    if (!board)
        return;
    // The first group from position 4 on, else from the first cell; a board without any
    // shuffles itself before the tutorial's gift, and the finger waits for that.
    Board::Cell* cell = board->GetCellForMatching(4);
    if (!cell)
        cell = board->GetCellForMatching(0);
    if (!cell) {
        engine::Log::Info("No group for the finger yet: the board shuffles first");
        // CountStep reads this and calls back here after the next completed step, without counting
        // that step.
        waitingForTarget_ = true;
        return;
    }
    waitingForTarget_ = false;
    // Stays in force until the first merge begins, when OnFirstMerge calls ActiveCells and hides
    // the finger.
    board->DeactiveCells(cell->index);
    if (Finger* finger = Tutorial::LoadedFinger())
        finger->Show(cell->index);
    Analytics().TutorialStepComplete(6);
    board->SetAwakeTimerSeconds(StillBoardSeconds);
    mergeHandler_ = Board::Cell::MatchingStart().Add(
        [this](Board::Cell&, const MatchingEventArgs&) { OnFirstMerge(); }, this);
}

// Only the first merge is guided; with the handler gone, later merges go by without touching the
// cells or the finger.
void NewTutorialController::OnFirstMerge() {
    Analytics().TutorialStepComplete(7);
    if (Board* board = Board::Instance())
        board->ActiveCells();
    Board::Cell::MatchingStart().Remove(std::exchange(mergeHandler_, 0));
    Tutorial::HideFinger();
}

// The step that reaches the limit counts too: with StepsBeforeRankLesson at 3, the first two
// counted steps return and the third goes on to the rank lesson.
void NewTutorialController::CountStep() {
    if (waitingForTarget_) {
        PointAtFirstGroup();
        return;
    }
    if (++_stepsCount < StepsBeforeRankLesson)
        return;
    // Stored before the lesson begins, so a quit during it resumes at the rank button and the
    // steps need not be played again.
    Tutorial::SetTournamentFlag(2);
    RemoveBanner();
    EnterRankLesson();
}

// ---- Step 2: the rank button -------------------------------------------------------------------

void NewTutorialController::EnterRankLesson() {
    // Frees stepHandler_, which the race for first place uses next and OnWin reads as a sign that
    // the race is on.
    Board::StepComplete().Remove(std::exchange(stepHandler_, 0));
    Analytics().TutorialStepComplete(8);
    // Taps on the board stay held through the click and the loading of the table, until the
    // monolog over the table has closed.
    Board::HoldTaps();
    SetMenuButton(false);
    // Both handlers are in place before the monolog opens, because its onOpen makes the button
    // usable. The click ends the hint, and the loaded table carries the lesson on.
    if (RankButtonIndicator* rank = RankButton())
        rankClickHandler_ = Watch(rank, rank->Click).Add([this] { OnRankClick(); }, this);
    if (TabGlobalItemView* tab = GlobalTab())
        tableHandler_ = Watch(tab, tab->DataOnLoaded).Add([this] { OnTableLoaded(); }, this);
    Analytics().TutorialStepComplete(9);
    // The tap area is off, so the player cannot dismiss this one; ReleaseRankButton closes it
    // after the click.
    Monologs::Show(
        "tournament_monolog_after4step_2", MentorEmotion::Normal, false, [this] { ShowRankHint(); }, nullptr);
}

// Shared by the tournament step and the position-up lesson, as the onOpen of their first monolog.
// The monolog's collider has to give way, or it would cover the button the finger points at.
void NewTutorialController::ShowRankHint() {
    Board::HoldTaps();
    MonologBlocking(false);
    RankButtonIndicator* rank = RankButton();
    if (!rank)
        return;
    rank->Show();
    // Tying the delayed sound to this object lets the tween library drop it together with its
    // target.
    engine::Tweens::DelayedCall(0.05f, [] {
        engine::Audio::PlaySound(GameSoundManager::Instance().icone_tournament);
    }).SetTarget(this);
    if (Finger* finger = Tutorial::LoadedFinger())
        finger->ShowRankIndicator(rank->transform()->position(), Marvolt::LayerHelper::Popup());
    rank->PlayShownAnimation();
    // The button takes clicks only from here on, when its finger and animation are already
    // showing.
    if (rank->item)
        rank->item->SetIsActive(true);
}

// Undoes the hint for both lessons and gives the menu button back. Closing the monolog also runs
// its onClose, and in the position-up lesson that is what opens the tournament window. Held taps
// are not released here.
void NewTutorialController::ReleaseRankButton() {
    PopupManager::CloseLast();
    MonologBlocking(true);
    if (RankButtonIndicator* rank = RankButton())
        rank->SetDefaultLayer();
    Tutorial::HideFinger();
    SetMenuButton(true);
}

void NewTutorialController::OnRankClick() {
    Analytics().TutorialStepComplete(10);
    if (RankButtonIndicator* rank = RankButton())
        rank->Click.Remove(std::exchange(rankClickHandler_, 0));
    ReleaseRankButton();
}

// May run well after the click, as it depends on the table's data. It fires once, then the
// monolog's close starts the race for first place.
void NewTutorialController::OnTableLoaded() {
    if (TabGlobalItemView* tab = GlobalTab())
        tab->DataOnLoaded.Remove(std::exchange(tableHandler_, 0));
    if (RankButtonIndicator* rank = RankButton())
        rank->StopAnimation();
    Analytics().TutorialStepComplete(11);
    Analytics().TutorialStepComplete(12);
    WindowCurrentTournamentInfo* window = TournamentWindow();
    Monologs::Show("tournament_monolog_firstOpenTournament_1", MentorEmotion::Cunning, true, nullptr, [this] {
        // Looked up again because this runs when the monolog closes, and the pointer taken when it
        // opened may be out of date by then.
        WindowCurrentTournamentInfo* window = TournamentWindow();
        if (window)
            SetPressable(window->InfoButton.get(), false);
        SetBanner("tournament_action_winbob");
        // The info button and the blocking collider stay off while the finger points at the
        // continue button; OnTournamentWindowClosing turns both on again.
        WindowBlocking(window, false);
        if (window)
            closingHandler_ =
                Watch(window, window->Closing).Add([this] { OnTournamentWindowClosing(); }, this);
        if (TouchItem* next = WindowCurrentTournamentInfo::ContinueButton.get())
            if (Finger* finger = Tutorial::LoadedFinger())
                finger->Show(next->transform()->position(), Marvolt::LayerHelper::Popup(), false);
        // From here every completed step sends the score and asks for the rank. The flag is stored
        // last, so a quit before the monolog closes repeats the rank lesson.
        stepHandler_ = Board::StepComplete().Add([this](const StepEventArgs& a) { OnStepForRank(a); }, this);
        Board::ReleaseTaps();
        Tutorial::SetTournamentFlag(3);
    });
    ContainerOnPopupLayer(window);
}

// Puts back what the monolog's close changed in the window; the step handler stays, as the race
// goes on after the window is gone.
void NewTutorialController::OnTournamentWindowClosing() {
    Analytics().TutorialStepComplete(13);
    WindowCurrentTournamentInfo* window = TournamentWindow();
    if (window)
        window->Closing.Remove(std::exchange(closingHandler_, 0));
    Tutorial::HideFinger();
    if (window)
        SetPressable(window->InfoButton.get(), true);
    WindowBlocking(window, true);
}

// ---- Step 3: beat the mentor -------------------------------------------------------------------

void NewTutorialController::OnStepForRank(const StepEventArgs& args) {
    RestLeaderboard& league = RestLeaderboard::Instance();
    // With no entry for the player today, the score goes out under the tournament's own player id.
    std::shared_ptr<LeaderboardData> player = league.GetPlayerToday();
    const std::string id = player ? player->UserId : Tournament::PlayerId();
    engine::Ref<NewTutorialController> self(this);
    // The rank is asked for only after the score has been answered, so that it can reflect this
    // step. Both answers may come after the controller is gone, hence the Ref tested before OnWin.
    league.SendScore(id, static_cast<int>(args.Scores), [self](std::shared_ptr<LeaderboardData>, bool) {
        RestLeaderboard::Instance().GetPlayerRank(
            [self](uint32_t rank) {
                if (rank == 1 && self)
                    self->OnWin();
            },
            nullptr);
    });
}

// ---- Step 4: the win ---------------------------------------------------------------------------

void NewTutorialController::OnWin() {
    // Steps finished in quick succession each ask for the rank, and more than one may hear 1. The
    // first answer zeroes stepHandler_, and the others stop here, so the tournament is completed
    // once.
    if (!stepHandler_)
        return;
    Board::StepComplete().Remove(std::exchange(stepHandler_, 0));
    Tournament::Instance().TournamentComplete();
    // Stored ahead of the monolog: a quit while it is open resumes at the results, not in the
    // race.
    Tutorial::SetTournamentFlag(4);
    Analytics().TutorialStepComplete(14);
    Monologs::Show("tournament_monolog_win_1", MentorEmotion::Panic, true, nullptr, [this] {
        RemoveBanner();
        OpenResults();
        WindowBlocking(WindowManager::Get(WindowID::TournamentResult), false);
    });
}

// Reached from the win and from a restart at flag 4. Each subscription is removed before it is
// added again, so a second call does not double it.
void NewTutorialController::OpenResults() {
    WindowManager::OnOpenWindow().Remove(resultOpenHandler_);
    // Subscribed before the window is opened, so the event is not missed if opening raises it at
    // once.
    resultOpenHandler_ = WindowManager::OnOpenWindow().Add(
        [this](WindowID id) {
            if (id == WindowID::TournamentResult)
                OnResultOpened();
        },
        this);
    // Without a league map the result gives the chest itself and runs its action once the
    // chest has closed: the tutorial then goes on as after the map.
    auto param = std::make_shared<Marvolt::UI::ViewParam>();
    engine::Ref<NewTutorialController> self(this);
    param->Action = [self] {
        if (self && !MenuManager::Get(MenuID::LeagueMap))
            self->FinishWithoutMap();
    };
    WindowManager::Open(WindowID::TournamentResult, param);
    LeagueMap::OnOpenAnimationComplete().Remove(mapOpenedHandler_);
    mapOpenedHandler_ = LeagueMap::OnOpenAnimationComplete().Add([this] { OnLeagueMapOpened(); }, this);
    // Waits for the chest's popup; the other popups leave the subscription in place.
    PopupManager::OnOpen().Remove(popupHandler_);
    popupHandler_ = PopupManager::OnOpen().Add([this](PopupID) { OnPopupOpened(); }, this);
}

// Finds the continue button only now, as its position is known once the window is there.
void NewTutorialController::OnResultOpened() {
    WindowManager::OnOpenWindow().Remove(std::exchange(resultOpenHandler_, 0));
    auto* window = WindowManager::Get<TournamentResultWindow>(WindowID::TournamentResult);
    if (!window)
        return;
    resultClosingHandler_ = Watch(window, window->Closing).Add([this] { OnResultsClosing(); }, this);
    if (Finger* finger = Tutorial::LoadedFinger())
        finger->Show(window->GetContinueButtonPosition(), Marvolt::LayerHelper::Popup(), false);
}

void NewTutorialController::OnResultsClosing() {
    Analytics().TutorialStepComplete(15);
    auto* window = WindowManager::Get<TournamentResultWindow>(WindowID::TournamentResult);
    if (window)
        window->Closing.Remove(std::exchange(resultClosingHandler_, 0));
    // From here a restart goes to the chest instead of the results.
    Tutorial::SetTournamentFlag(5);
    Tutorial::HideFinger();
    WindowBlocking(window, true);
}

// ---- Step 5: the tutorial chest ----------------------------------------------------------------

void NewTutorialController::OnPopupOpened() {
    // The event fires for monologs and other popups as well; they return here, and the permission
    // is asked for once, with the chest.
    if (PopupManager::Opened() != PopupID::ChestPopup)
        return;
    PopupManager::OnOpen().Remove(std::exchange(popupHandler_, 0));
    // The system's own prompt, where there is one; the desktop's asks nothing and answers
    // no, so the consent stays as the player's settings have it.
    NotificationManager::AskPlayerForPermission();
}

// The earlier run may already have handed out the chest's contents. Progress, consumables and the
// two heroes are cleared first, so that opening it again does not add to them.
void NewTutorialController::ReopenTutorialChest() {
    ::Brickmoor::Progress::Instance().ClearProgress();
    Store::Instance().ClearConsumables();
    HeroesController::Instance().ClearHeroDataByID(HeroId::Hero01);
    HeroesController::Instance().ClearHeroDataByID(HeroId::Hero04);
    NotificationManager::AskPlayerForPermission();
    engine::Ref<NewTutorialController> self(this);
    // The tournament is claimed even if the controller has gone in the meantime; only the rest of
    // the tutorial needs it alive.
    ChestOpener::Open(ChestType::Tutorial, "TutorialChest", [self] {
        Tournament::Instance().Claim();
        if (self)
            self->FinishWithoutMap();
    });
}

// ---- Step 6: the league map --------------------------------------------------------------------

void NewTutorialController::OnLeagueMapOpened() {
    LeagueMap::OnOpenAnimationComplete().Remove(std::exchange(mapOpenedHandler_, 0));
    // The gift counts as given from here, so a restart no longer opens the chest again but goes on
    // to the level with the finger.
    Tutorial::SetTournamentFlag(6);
    Tutorial::SetIsGiftGiven(true);
    if (Board* board = Board::Instance())
        board->IsGameOver = true;
    if (auto* map = MenuManager::Get<LeagueMap>(MenuID::LeagueMap)) {
        if (TouchItem* back = map->ButtonBack.get())
            if (Finger* finger = Tutorial::LoadedFinger())
                finger->ShowWithDelay(back->transform()->position(), 0.5f, false);
        // The map is followed in two stages: its closing hides the finger, and the menu manager's
        // close event, awaited once the monolog has been closed, ends the tournament.
        mapClosingHandler_ = Watch(map, map->Closing).Add([this] { OnLeagueMapClosing(); }, this);
    }
    Analytics().TutorialStepComplete(19);
    Monologs::Show("tournament_monolog_finish", MentorEmotion::Cunning, true, nullptr, [this] {
        MenuManager::OnCloseMenu().Remove(mapClosedHandler_);
        mapClosedHandler_ = MenuManager::OnCloseMenu().Add(
            [this](MenuID id) {
                // The event reports every menu that closes; the others must not end the tutorial.
                if (id == MenuID::LeagueMap)
                    OnLeagueMapClosed();
            },
            this);
    });
}

void NewTutorialController::OnLeagueMapClosing() {
    Analytics().TutorialStepComplete(20);
    if (auto* map = MenuManager::Get<LeagueMap>(MenuID::LeagueMap))
        map->Closing.Remove(std::exchange(mapClosingHandler_, 0));
    Tutorial::HideFinger();
}

void NewTutorialController::OnLeagueMapClosed() {
    MenuManager::OnCloseMenu().Remove(std::exchange(mapClosedHandler_, 0));
    EndTutorialTournament();
}

// Used when the result's action finds no league map, and after a reopened chest. The handlers for
// the map and the chest popup are dropped first, or a later one could run the ending again. The
// flags are the same as on the map's route, but here the monolog's close ends the tournament
// directly.
void NewTutorialController::FinishWithoutMap() {
    LeagueMap::OnOpenAnimationComplete().Remove(std::exchange(mapOpenedHandler_, 0));
    PopupManager::OnOpen().Remove(std::exchange(popupHandler_, 0));
    Tutorial::SetTournamentFlag(6);
    Tutorial::SetIsGiftGiven(true);
    if (Board* board = Board::Instance())
        board->IsGameOver = true;
    Monologs::Show("tournament_monolog_finish", MentorEmotion::Cunning, true, nullptr,
                   [this] { EndTutorialTournament(); });
}

void NewTutorialController::EndTutorialTournament() {
    if (Board* board = Board::Instance())
        board->GameOverAfterTutorialTournament();
}

// ---- The position-up lesson --------------------------------------------------------------------

void NewTutorialController::StartPositionUpAction() {
    // A live climb handler means the count is already running; a second one would add each climb
    // twice.
    if (climbHandler_)
        return;
    Tournament::SendScores();
    // Set to 1 for as long as climbs are counted; both ways out of the count, the lesson and the
    // tournament's end, set it to 2.
    Tournament::Instance().StepCountForUpdate = 1;
    // Kept after it fires, unlike the climb handler, so it needs its own check when the count is
    // started again.
    if (!endHandler_)
        endHandler_ = Tournament::Complete().Add([this](uint32_t) { OnTournamentEnded(); }, this);
    climbHandler_ = Tournament::RankUpdatedSuccess().Add([this](uint32_t rank) { OnClimb(rank); }, this);
}

// The first rank is only remembered, as there is nothing to compare it with. Then, for ranks 40,
// 37, 39 and 36, the count goes 0, 3, 3 and 6: a fall takes nothing away but becomes the new base,
// so regained places count again.
void NewTutorialController::OnClimb(uint32_t rank) {
    if (_nowRankInTournament != NoRank) {
        // A smaller number is a better place. The test also keeps the unsigned subtraction from
        // wrapping round on a fall.
        if (rank < _nowRankInTournament)
            Tutorial::SetPositionUpCount(Tutorial::PositionUpCount() +
                                         static_cast<int>(_nowRankInTournament - rank));
        // Checked whether or not this report was a climb, so a count stored earlier can start the
        // lesson at the second report.
        if (Tutorial::PositionUpCount() >=
            static_cast<int>(Marvolt::RemoteData::TutorialNeedPositionUpCount.value())) {
            ShowPositionUpLesson();
            Tournament::Instance().StepCountForUpdate = 2;
            Tournament::RankUpdatedSuccess().Remove(std::exchange(climbHandler_, 0));
            // Marked complete when the lesson opens, not when it ends, so a quit in the middle
            // does not bring it back; the in-progress flag is cleared when the table's window
            // closes.
            Tutorial::SetIsTournamentPositionUpComplete(true);
            Tutorial::SetIsTournamentPositionTutorialInProgress(true);
        }
    }
    _nowRankInTournament = rank;
}

// Ends the count without a lesson: it is marked complete, so the next load will not start it. The
// stored count and the remembered rank are reset, as they belonged to the tournament that ended.
void NewTutorialController::OnTournamentEnded() {
    Tutorial::SetPositionUpCount(0);
    _nowRankInTournament = NoRank;
    Tutorial::SetIsTournamentPositionUpComplete(true);
    Tournament::RankUpdatedSuccess().Remove(std::exchange(climbHandler_, 0));
    Tournament::Instance().StepCountForUpdate = 2;
}

void NewTutorialController::ShowPositionUpLesson() {
    Board::HoldTaps();
    SetMenuButton(false);
    // The HUD stays blocked until the first monolog over the table has closed.
    HudBlocking(true);
    // Reuses the handler members of the tournament's rank lesson, which zeroed them when its own
    // click and table arrived.
    if (RankButtonIndicator* rank = RankButton())
        rankClickHandler_ = Watch(rank, rank->Click).Add([this] { OnLessonRankClick(); }, this);
    if (TabGlobalItemView* tab = GlobalTab())
        tableHandler_ = Watch(tab, tab->DataOnLoaded).Add([this] { OnLessonTableLoaded(); }, this);
    Analytics().PushEventStart(PushToLeaderBoard);
    // Again without a tap area: the click on the rank button closes it through ReleaseRankButton,
    // and that close opens the window whose table carries the lesson on.
    Monologs::Show(
        "tournament_monolog_positionup_1", MentorEmotion::Cunning, false, [this] { ShowRankHint(); },
        [] { WindowManager::Open(WindowID::TournamentCurrentInfo, nullptr); });
}

void NewTutorialController::OnLessonRankClick() {
    Analytics().PushEventStep(PushToLeaderBoard, 1);
    if (RankButtonIndicator* rank = RankButton())
        rank->Click.Remove(std::exchange(rankClickHandler_, 0));
    ReleaseRankButton();
}

void NewTutorialController::OnLessonTableLoaded() {
    TabGlobalItemView* tab = GlobalTab();
    if (tab)
        tab->DataOnLoaded.Remove(std::exchange(tableHandler_, 0));
    Board::ReleaseTaps();
    if (RankButtonIndicator* rank = RankButton())
        rank->StopAnimation();
    WindowCurrentTournamentInfo* window = TournamentWindow();
    engine::GameObject* collider = window ? window->WindowCollider.get() : nullptr;
    // Read before any monolog closes, since the next close moves the collider to z -15. A collider
    // at z 2 would go to -15 and be put back to 2 by restore.
    const float colliderZ = collider ? collider->transform()->position().z : 0;
    Analytics().PushEventStep(PushToLeaderBoard, 2);
    // Three stages, each started by the one before: this monolog closes, the next one opens over
    // the changed window, and its close scrolls the list to the end and back to the player's row.
    Monologs::Show(
        "tournament_monolog_positionup_2", MentorEmotion::Normal, true, nullptr, [this, colliderZ] {
            Analytics().PushEventStep(PushToLeaderBoard, 3);
            WindowCurrentTournamentInfo* window = TournamentWindow();
            Monologs::Show(
                "tournament_monolog_positionup_3", MentorEmotion::Cunning, true, nullptr, [this, colliderZ] {
                    Analytics().PushEventStep(PushToLeaderBoard, 4);
                    TabGlobalItemView* tab = GlobalTab();
                    ListView* list = tab ? tab->_listView.get() : nullptr;
                    engine::Ref<NewTutorialController> self(this);
                    // The single way out of the scrolling, called on every path: no list, a list
                    // that vanished, no row of the player's, or the finished animation. Leaving it
                    // out on one of them would keep the info button off and the collider moved.
                    auto restore = [self, colliderZ] {
                        Analytics().PushEventStep(PushToLeaderBoard, 5);
                        if (!self)
                            return;
                        if (TabGlobalItemView* t = self->GlobalTab())
                            if (ListView* l = t->_listView.get())
                                l->RestoreMovedActionSubcribe();
                        if (WindowCurrentTournamentInfo* w = self->TournamentWindow()) {
                            if (engine::GameObject* c = w->WindowCollider.get()) {
                                // Starts from the current position and replaces z alone, so a
                                // change of x or y in the meantime is kept.
                                engine::Vector3 at = c->transform()->position();
                                at.z = colliderZ;
                                c->transform()->SetPosition(at);
                            }
                            SetPressable(w->InfoButton.get(), true);
                        }
                    };
                    if (!list) {
                        restore();
                        return;
                    }
                    // The list may be destroyed while it scrolls, so the callback holds a Ref and
                    // not the raw pointer.
                    engine::Ref<ListView> listRef(list);
                    list->PlayMoveToEndAnimation(
                        [listRef, restore] {
                            ListView* l = listRef.get();
                            if (!l) {
                                restore();
                                return;
                            }
                            // The player's own row, pinned at an edge of the list; its place in the
                            // list is not the rank, as the group headers stand between the rows.
                            int pinned = -1;
                            // Rows are compared by identity with the floating item. In a list of
                            // header, rival, header, player the result is index 3, although the
                            // player's rank is 2.
                            for (size_t i = 0; i < l->items.size(); ++i)
                                if (l->floatingItem && l->items[i].item.get() == l->floatingItem.get())
                                    pinned = static_cast<int>(i);
                            // Still -1 when there is no floating item or no row matches it; as an
                            // index it would point outside the list.
                            if (pinned < 0) {
                                engine::Log::Warning(
                                    "The table has no row of the player's to scroll back to");
                                restore();
                                return;
                            }
                            l->PlayMoveAnimation(pinned, restore, 0, 0.5f);
                        },
                        0, 1.5f);
                });
            ContainerOnPopupLayer(window);
            if (window) {
                if (engine::GameObject* c = window->WindowCollider.get()) {
                    engine::Vector3 at = c->transform()->position();
                    at.z = -15;
                    c->transform()->SetPosition(at);
                }
                SetPressable(window->InfoButton.get(), false);
                // Waits for Closed, not Closing as in the tournament step, so the lesson ends when
                // the window has gone. The handler member is the same one.
                closingHandler_ = Watch(window, window->Closed).Add([this] { OnLessonWindowClosed(); }, this);
            }
            HudBlocking(false);
        });
    ContainerOnPopupLayer(window);
}

void NewTutorialController::OnLessonWindowClosed() {
    Analytics().PushEventFinish(PushToLeaderBoard);
    if (WindowCurrentTournamentInfo* window = TournamentWindow())
        window->Closed.Remove(std::exchange(closingHandler_, 0));
    // Cleared before the event goes out, so that its listeners already see the lesson as finished.
    Tutorial::SetIsTournamentPositionTutorialInProgress(false);
    Tutorial::TournamentPositionTutorialCompleted().SafeInvoke();
    Analytics().NativeRateWindowShowed();
}

// ---- Helpers -----------------------------------------------------------------------------------

void NewTutorialController::SetMenuButton(bool enabled) {
    if (UIGameplay* game = _uiGamePlay.get())
        SetPressable(game->MenuButton.get(), enabled);
}

// Looked up on each use, not cached, so the result may be null at any step and callers test it.
RankButtonIndicator* NewTutorialController::RankButton() const {
    UISideGameplay* hud = Hud();
    return hud ? hud->RankButton.get() : nullptr;
}

WindowCurrentTournamentInfo* NewTutorialController::TournamentWindow() const {
    return WindowManager::Get<WindowCurrentTournamentInfo>(WindowID::TournamentCurrentInfo);
}

// Null as soon as one link is missing: the window, its tabs or the global tab. Callers that
// subscribe to the table then skip the subscription.
TabGlobalItemView* NewTutorialController::GlobalTab() const {
    WindowCurrentTournamentInfo* window = TournamentWindow();
    ::TabView* tabs = window ? window->TabView() : nullptr;
    return tabs ? tabs->TabGlobal() : nullptr;
}

} // namespace Marvolt::Brickmoor::Tutorials
