/*
 * Shows the result of a finished tournament and pays for it once. Open resets the state and calls
 * Load, which fetches the table and hands it to Fill; Fill finds the player's row, sets Rank and
 * _place and lays out the winning or the losing page. ContinueOnClick pays, claims the tournament
 * and asks for the close, which waits for the currency flight if there is one. The close event
 * then leads to AfterClose, which opens the league map or, without one, gives the chest and runs
 * the stored claim actions.
 */
#include "tournament/TournamentResultWindow.h"

#include "board/Progress.h"
#include "chests/ChestAnimationView.h"
#include "chests/ChestFigure.h"
#include "chests/ChestOpener.h"
#include "chests/ChestPopup.h"
#include "common/AccrualType.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/ActionExtension.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteData.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "localization/Texts.h"
#include "store/CurrencyIndicator.h"
#include "store/Store.h"
#include "text/Text.h"
#include "tournament/Leaderboard.h"
#include "tournament/LeaderboardData.h"
#include "tournament/PlayerInfoView.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentResultPlayerInfoView.h"
#include "tutorials/Tutorial.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/MenuManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

BRICKMOOR_SCREEN(TournamentResultWindow, WindowRegisterAttribute(WindowID::TournamentResult))

namespace {

using Marvolt::Brickmoor::GameSoundManager;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Localization::Texts;

constexpr const char* WindowLayer = "Window";
// Stands for an empty hero slot, both in the template and after each Open.
constexpr const char* Silhouette = "character_silhouette";
constexpr const char* WinPaper = "Tournament/win_tournamentRes";
constexpr const char* LosePaper = "Tournament/lose_tournamentRes";
const Marvolt::Color32 Ink{58, 42, 34, 255};
const Marvolt::Color32 White{255, 255, 255, 255};

// Held for the process and not by a window, so subscribers need no window instance to listen.
struct Events {
    Marvolt::Event<uint32_t> claimReward;
};

// The fixed rewards of the Ultimate league's groups.
constexpr std::array<int, 5> UltimateHard{15, 7, 3, 0, 0};
// Index 0 is group 1: group 2 gets 7 crystals and 4700 coins, group 4 no crystals but 2250 coins,
// group 5 nothing.
constexpr std::array<int, 5> UltimateSoft{8000, 4700, 1500, 2250, 0};

bool InUltimate() { return RestLeaderboard::Instance().GetNowLeagueType() == LeagueType::Ultimate; }

// The league factor of the standard coins: 1 in Quella, 2 in Medieval, 3 in Modern, 4 in Hitech.
int LeagueFactor() { return std::clamp(RestLeaderboard::Instance().GetNowLeagueTypeValue() - 1, 1, 10); }

} // namespace

// The argument is the player's Rank, which is the largest uint32_t when the table had no row of
// the player.
Marvolt::Event<uint32_t>& TournamentResultWindow::ClaimReward() {
    return engine::ProcessWide<Events>().claimReward;
}

// Takes the group counted from 1, while _place counts from 0. Before the tutorial's gift the
// answer is 100 and 100 whatever n is, even for 0, so callers test _playerToday first when there
// may be no row. In Ultimate the fixed tables apply unscaled. Elsewhere only the coins grow with
// the league: group 2 in Modern gets HardCountSecondGroup crystals and three times
// SoftCountSecondGroup coins.
TournamentResultWindow::GroupReward TournamentResultWindow::RewardOf(int n) {
    if (!Tutorial::IsGiftGiven())
        return {100, 100};
    if (n < 1 || n > 5)
        return {0, 0};
    const size_t i = static_cast<size_t>(n - 1);
    if (InUltimate())
        return {UltimateHard[i], UltimateSoft[i]};
    using Marvolt::RemoteData;
    // Built anew on each call, so the remote values of the moment count; a static array would
    // freeze the first ones.
    const std::array<int, 5> hard{RemoteData::HardCountFirstGroup, RemoteData::HardCountSecondGroup,
                                  RemoteData::HardCountThirdGroup, 0, 0};
    const std::array<int, 5> soft{RemoteData::SoftCountFirstGroup, RemoteData::SoftCountSecondGroup,
                                  RemoteData::SoftCountThirdGroup, 0, 0};
    return {hard[i], soft[i] * LeagueFactor()};
}

void TournamentResultWindow::Awake() {
    Window::Awake();
    if (TouchItem* button = _continueButton.get())
        button->OnClick.Add([this] { ContinueOnClick(); }, this);
}

// The three screen events outlive the window and their handlers hold a bare this, so they have to
// be removed here, along with the delayed close that has this window as its target.
void TournamentResultWindow::OnDestroy() {
    if (TouchItem* button = _continueButton.get())
        button->OnClick.RemoveOwner(this);
    WindowManager::OnClose().RemoveOwner(this);
    MenuManager::OnCloseMenu().RemoveOwner(this);
    ChestPopup::CardGenerateCompelte().RemoveOwner(this);
    engine::Tweens::Kill(this);
    ReleaseRows();
    Window::OnDestroy();
}

void TournamentResultWindow::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(_continueButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

engine::Vector3 TournamentResultWindow::GetContinueButtonPosition() const {
    const TouchItem* button = _continueButton.get();
    return button ? button->transform()->position() : engine::Vector3{};
}

// Hands the rows back to the pool and forgets them. Emptying the list lets Open, OnClose and
// OnDestroy all call this without returning a row twice.
void TournamentResultWindow::ReleaseRows() {
    for (auto& row : _playerInfoViewList)
        if (TournamentResultPlayerInfoView* view = row.get())
            Marvolt::PoolObjects::Release(view->gameObject());
    _playerInfoViewList.clear();
}

void TournamentResultWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* look = frame->Settings())
            look->SetReward();
    Window::Open(viewParam);
    // Moves the action out of the parameters, so that opening again with the same object does not
    // store it a second time. Actions pile up in ClaimAction until RunClaimAction takes them.
    if (viewParam && viewParam->Action)
        ClaimAction.push_back(std::exchange(viewParam->Action, nullptr));
    _isListFilled = false;
    _currencyRewardGiven = false;
    closeAsked_ = false;
    afterClose_ = false;
    // Fill writes only the slots for which it has a hero, so the faces of an earlier opening must
    // be cleared first.
    for (auto& hero : _heroesList)
        if (engine::SpriteRenderer* sprite = hero.get())
            sprite->sprite = Silhouette;
    // Has to come before Load, which can call Fill and so add new rows before it returns.
    ReleaseRows();
    Load();
}

void TournamentResultWindow::Load() {
    if (_isLoadingInProgress)
        return;
    _isLoadingInProgress = true;
    // Both callbacks hold this local by reference, so they may run only before GetTable returns.
    // If neither has run by then, the load counts as failed and the loading flag is cleared, which
    // lets the next Open try again.
    bool answered = false;
    RestLeaderboard::Instance().GetTable(
        LeaderboardType::Today,
        [this, &answered](const RestLeaderboard::Rows& rows) {
            answered = true;
            _isLoadingInProgress = false;
            Fill(rows);
        },
        [this, &answered] {
            answered = true;
            _isLoadingInProgress = false;
            engine::Log::Warning("Loading data failed");
        });
    if (!answered) {
        _isLoadingInProgress = false;
        engine::Log::Warning("Loading data failed");
    }
}

void TournamentResultWindow::Fill(const std::vector<std::shared_ptr<LeaderboardData>>& table) {
    // True only while Fill is at work, in spite of the name: ContinueOnClick turns presses away
    // during that time.
    _isListFilled = true;
    const std::string playerId = Tournament::PlayerId();
    _playerToday = nullptr;
    for (const auto& row : table)
        if (row && row->UserId == playerId) {
            _playerToday = row;
            break;
        }
    if (_playerToday) {
        Rank = _playerToday->Rank;
        // The group index counts from 0, and 0 is the group that moves up. The -1 set below for a
        // missing row matches no group.
        _place = Leaderboard::PlaceToGroupIndex(Rank);
    } else {
        // No row of the player: the table is shown, and nothing is paid.
        engine::Log::Warning("The finished table has no row of the player");
        Rank = std::numeric_limits<uint32_t>::max();
        _place = -1;
    }
    // Can be true only when the player's row was found, which is why the code under it uses
    // _playerToday without a test.
    const bool moved = _place == 0;
    if (engine::GameObject* content = _movedContent.get())
        content->SetActive(moved);
    if (engine::GameObject* content = _notMovedContent.get())
        content->SetActive(!moved);
    if (engine::SpriteRenderer* back = _backGround.get())
        back->sprite = moved ? WinPaper : LosePaper;
    GameSoundManager& sounds = GameSoundManager::Instance();
    engine::Audio::PlaySound(moved ? sounds.jingle_league_win : sounds.JingleLeagueLose);

    if (moved) {
        // Rank 2 gives "2. " and the name; the local id "0" is replaced by the localized word for
        // the player.
        if (Marvolt::Text* label = _playerInfoView.get())
            label->SetTextValue(
                std::to_string(Rank) + ". " +
                (_playerToday->UserId == "0" ? Texts::Tournament_label_you() : _playerToday->DisplayedName));
        if (Marvolt::Text* score = _score.get())
            score->SetTextValue(std::to_string(_playerToday->Score()));
        if (_playerToday->Heroes) {
            const std::vector<HeroId>& list = _playerToday->Heroes->HeroList;
            // Stops at the shorter of line-up and slots. A None hero or one without a sprite name
            // leaves the silhouette in place.
            for (size_t i = 0; i < list.size() && i < _heroesList.size(); ++i)
                if (engine::SpriteRenderer* sprite = _heroesList[i].get())
                    if (auto name = Hero::GetSpriteName(list[i]); name && list[i] != HeroId::None)
                        sprite->sprite = *name;
        }
    } else {
        // Fills from the top as many rows as both slots and table allow, and ends at the first
        // missing slot, entry or pooled row, so no gap appears between rows.
        for (size_t i = 0; i < _playerInfoViewParentList.size() && i < table.size(); ++i) {
            engine::Transform* slot = _playerInfoViewParentList[i].get();
            if (!slot || !table[i])
                break;
            auto* row =
                Marvolt::PoolObjects::Get<TournamentResultPlayerInfoView>(slot, engine::Vector3{0, 0, 0});
            if (!row)
                break;
            // A pooled row may come with another layer, so it and its children take the window's.
            Marvolt::LayerHelper::SetLayerRecursively(row->gameObject(), gameObject()->layer());
            row->Set(table[i]);
            _playerInfoViewList.emplace_back(row);
        }
        // The player's own row is added even if the same entry already stands among the rows
        // above. It joins the same list, so ReleaseRows returns it with the others.
        if (engine::Transform* slot = _markedPlayerInfoViewParent.get(); slot && _playerToday)
            if (auto* row = Marvolt::PoolObjects::Get<TournamentResultMarkedPlayerInfoView>(
                    slot, engine::Vector3{0, 0, 0})) {
                Marvolt::LayerHelper::SetLayerRecursively(row->gameObject(), gameObject()->layer());
                row->Set(_playerToday);
                _playerInfoViewList.emplace_back(row);
            }
    }

    if (ChestFigure* chest = _chestAnimation.get()) {
        chest->gameObject()->SetActive(moved);
        // The chest belongs to the winning page only. Its skin depends on the gift: "Epic" before
        // it, the Gold chest's skin after it.
        if (moved)
            if (engine::SkeletonAnimation* figure = chest->skeleton.get()) {
                figure->SetSkin(Tutorial::IsGiftGiven()
                                    ? ChestAnimationView::GetChestSkinString(ChestType::Gold)
                                    : "Epic");
                figure->SetAnimation(0, "Idle", true);
            }
    }
    // The same expression is used when paying, so the amounts shown and paid follow one rule;
    // without a row both are zero.
    const GroupReward reward = _playerToday ? RewardOf(_place + 1) : GroupReward{};
    const int hard = reward.hard, soft = reward.soft;
    // Crystals vanish from the page when there are none, while the coin label stays and can read
    // 0.
    for (engine::Component* part : {static_cast<engine::Component*>(_hardSprite.get()),
                                    static_cast<engine::Component*>(_hardCount.get())})
        if (part)
            part->gameObject()->SetActive(hard > 0);
    if (Marvolt::Text* label = _hardCount.get())
        label->SetTextValue(std::to_string(hard));
    if (Marvolt::Text* label = _softCount.get())
        label->SetTextValue(std::to_string(soft));

    // In Ultimate even a winner gets the "not moved" text; the next league is looked up only for a
    // winner below it.
    if (Marvolt::Text* text = _moveText.get())
        text->SetTextValue(
            InUltimate() || !moved
                ? Texts::Tournament_league_notMoved()
                : Texts::Tournament_league_moved(RestLeaderboard::GetLocalizedLeague(
                      RestLeaderboard::GetLeagueIDByName(RestLeaderboard::Instance().GetNextLeagueType()))));
    // Cleared before ListFilled is raised, so a listener may already press on.
    _isListFilled = false;
    ListFilled.SafeInvoke();
}

// Acts as the button does, and answers true even when the press is turned away.
bool TournamentResultWindow::OnBackKey() {
    ContinueOnClick();
    return true;
}

void TournamentResultWindow::ContinueOnClick() {
    // Works only in a fully open window and once per opening: _currencyRewardGiven is reset by
    // Open alone, so a second press during the currency flight pays nothing more.
    if (state != ViewState::Open || _currencyRewardGiven || _isListFilled)
        return;
    const GroupReward reward = _playerToday ? RewardOf(_place + 1) : GroupReward{};
    const int hard = reward.hard, soft = reward.soft;
    Store& store = Store::Instance();
    if (hard > 0)
        store.BuyCrystal(hard, RewardReason, AccrualType::Earned);
    if (soft > 0)
        store.BuyCoins(soft, RewardReason, false, AccrualType::Earned);
    _currencyRewardGiven = true;
    Tournament::Instance().Claim();
    // Subscribed before the close is asked for, because CloseAfterPaying can close the window
    // within the call. The handler ignores other windows and removes itself before AfterClose,
    // which may open further screens.
    WindowManager::OnClose().Add(
        [this](WindowID id) {
            if (id != WindowID::TournamentResult)
                return;
            WindowManager::OnClose().RemoveOwner(this);
            AfterClose();
        },
        this);
    CloseAfterPaying(hard > 0 || soft > 0);
}

// Closes at once if nothing was paid or there is no currency panel, as no flight would then report
// its end. Otherwise the end of the flight and a timer of FlightWaitLimit both call close, and
// whichever comes first wins: closeAsked_ stops the other, and Kill removes the timer.
void TournamentResultWindow::CloseAfterPaying(bool flight) {
    // The panel keeps the callback on its own, so it goes through a Ref that is tested when the
    // call comes, not through this.
    engine::Ref<TournamentResultWindow> self(this);
    auto close = [self] {
        TournamentResultWindow* window = self.get();
        if (!window || window->closeAsked_)
            return;
        window->closeAsked_ = true;
        engine::Tweens::Kill(window);
        // By now another window may be the opened one, and that one must not be closed.
        if (WindowManager::Opened() == WindowID::TournamentResult)
            WindowManager::Close(WindowID::TournamentResult);
    };
    CurrencyIndicator* panel = CurrencyIndicator::Instance();
    if (!flight || !panel) {
        close();
        return;
    }
    panel->AddFlightAnimationComplete(close);
    // A flight that never comes does not keep the window.
    engine::Tweens::DelayedCall(FlightWaitLimit, close).SetTarget(this);
}

void TournamentResultWindow::OnClose() {
    Window::OnClose();
    ReleaseRows();
}

void TournamentResultWindow::AfterClose() {
    // Sets the flag and reads its old value in one step, so a repeated call does nothing until
    // Open clears it.
    if (std::exchange(afterClose_, true))
        return;
    auto values = std::make_shared<Marvolt::UI::ViewParam>("withAnimation", true);
    // Tells the map whether the player moves up, which is so only for group index 0.
    values->Add("needMoveAnimation", _place == 0);
    if (MenuManager::Get(MenuID::LeagueMap)) {
        MenuManager::Open(MenuID::LeagueMap, values);
        return;
    }
    // No league map: the chest is given here, and the way on follows it.
    const bool chest = !Tutorial::IsTournamentComplete() || GetChestType() == ChestType::Gold;
    engine::Ref<TournamentResultWindow> self(this);
    GiveChest([self] {
        if (TournamentResultWindow* window = self.get())
            window->RunClaimAction();
    });
    // GiveChest has just subscribed to the closing of the league map. There is no such menu on
    // this path, so the handler is taken off again.
    MenuManager::OnCloseMenu().RemoveOwner(this);
    if (!chest)
        RunClaimAction();
}

// Swaps the list out before running it, so an action stored meanwhile waits for the next call and
// a repeated call finds nothing to run twice.
void TournamentResultWindow::RunClaimAction() {
    std::vector<std::function<void()>> actions;
    actions.swap(ClaimAction);
    for (auto& action : actions)
        Marvolt::SafeInvoke(action);
}

// Marks the tournament as claimed, clears the board progress and announces the rank, whether or
// not a chest follows. Until the tournament tutorial is complete the chest is the Tutorial kind;
// afterwards only a Gold one is opened here. onComplete goes to the opener and is dropped if there
// is no chest. In every case the claim actions are also tied to the closing of the league map.
void TournamentResultWindow::GiveChest(std::function<void()> onComplete) {
    Tournament::Instance().OnClaimed();
    Brickmoor::Progress::Instance().ClearProgress();
    ClaimReward().SafeInvoke(Rank);
    const ChestType kind = !Tutorial::IsTournamentComplete() ? ChestType::Tutorial : GetChestType();
    if (kind == ChestType::Gold || kind == ChestType::Tutorial) {
        // Subscribed before the opener starts, so its card generation is not missed. The handler
        // removes itself first, which limits the extra cards to one chest.
        ChestPopup::CardGenerateCompelte().Add(
            [this] {
                ChestPopup::CardGenerateCompelte().RemoveOwner(this);
                const BonusHeroProperties left = LeagueBonus(RestLeaderboard::Instance().GetPrevLeagueType());
                if (left == BonusHeroProperties::None)
                    return;
                // Only the first hero with the bonus of the league just left is served, with as
                // many cards as CardsToUnlock gives for that hero.
                for (const auto& hero : HeroesController::Instance().AllHeroes())
                    if (hero && hero->heroInfo && hero->heroInfo->BonusProperties == left) {
                        Store::Instance().BuyHeroCard(hero->Id(), hero->CardsToUnlock());
                        break;
                    }
            },
            this);
        ChestOpener::Open(kind, "LeagueComplete", std::move(onComplete));
    }
    // The filter on LeagueMap keeps the handler waiting while other menus close.
    MenuManager::OnCloseMenu().Add(
        [this](MenuID id) {
            if (id != MenuID::LeagueMap)
                return;
            MenuManager::OnCloseMenu().RemoveOwner(this);
            RunClaimAction();
        },
        this);
}

// Builds the window's objects and stores them in the fields that the methods above read. The
// component is added midway because the loops append hero sprites and row slots straight to its
// lists.
engine::GameObject* TournamentResultWindow::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* back = Sliced(Child(root, "Paper", {0, 0.2f, 0.1f}), WinPaper, {9.8f, 14.2f}, 1, WindowLayer);
    auto* moveText = Label(Child(root, "MoveText", {0, 6.15f, -0.05f}), 0.42f, Ink, 5, 8.4f, {}, WindowLayer);

    // This page and NotMoved lie over each other at the same origin; Fill switches on exactly one
    // of them.
    auto* moved = Child(root, "Moved", {0, 0, 0});
    auto* player = Label(Child(moved, "Player", {0, 4.7f, -0.05f}), 0.62f, Ink, 5, 8.4f, {}, WindowLayer);
    auto* scorePlate = Child(moved, "ScorePlate", {0, 3.55f, 0});
    Sliced(scorePlate, "UI/Results/score", {6.0f, 1.3f}, 2, WindowLayer);
    auto* score = Label(Child(scorePlate, "Score", {0, 0.05f, -0.05f}), 0.85f, White, 6, 0, {}, WindowLayer);
    auto* window = root->AddComponent<TournamentResultWindow>();
    for (int i = 0; i < 3; ++i) {
        // Puts the three heroes at x -2.3, 0 and 2.3.
        auto* hero = Child(moved, "Hero", {-2.3f + 2.3f * static_cast<float>(i), 1.55f, -0.02f});
        window->_heroesList.emplace_back(Sliced(hero, Silhouette, {1.6f, 1.75f}, 4, WindowLayer));
    }

    auto* notMoved = Child(root, "NotMoved", {0, 0, 0});
    for (int i = 0; i < RowSlots; ++i)
        window->_playerInfoViewParentList.emplace_back(
            Child(notMoved, "Row", {0, 4.85f - 1.18f * static_cast<float>(i), -0.02f})->transform());
    // Sits one row step below the last slot plus a gap of 0.25, to set it apart. The slots go down
    // by 1.18 from 4.85, so the second is at 3.67.
    auto* markedSlot = Child(notMoved, "PlayerRow", {0, 4.85f - 1.18f * RowSlots - 0.25f, -0.04f});

    auto* reward = Child(root, "Reward", {0, -2.7f, 0});
    auto* chestObject = Child(reward, "Chest", {-2.9f, 0, -0.02f});
    chestObject->transform()->SetLocalScale({0.55f, 0.55f, 1});
    ChestFigure* chest = ChestFigure::Build(chestObject, "Chest", 5, WindowLayer);
    auto* hardIcon =
        Picture(Child(reward, "Crystal", {-0.7f, 0, -0.02f}), "Currency/crystal", 5, WindowLayer);
    auto* hard = Label(Child(reward, "Crystals", {0.3f, 0.02f, -0.05f}), 0.7f, Ink, 6, 0, {}, WindowLayer);
    auto* softIcon = Picture(Child(reward, "Coin", {1.65f, 0, -0.02f}), "Currency/coin", 5, WindowLayer);
    auto* soft = Label(Child(reward, "Coins", {3.0f, 0.02f, -0.05f}), 0.7f, Ink, 6, 0, {}, WindowLayer);

    auto* buttonObject = Child(root, "ContinueButton", {0, -5.7f, -0.05f});
    Sliced(buttonObject, "UI/button_green", {4.8f, 1.4f}, 6, WindowLayer);
    TouchItem* button = TouchArea(buttonObject, {4.8f, 1.4f});
    button->text = Label(Child(buttonObject, "Label", {0, 0.08f, -0.05f}), 0.6f, White, 7, 0,
                         "button_text_continue", WindowLayer);

    // Awake subscribes to this button and passes over a null one, so it must be set before Awake
    // runs.
    window->_continueButton = button;
    window->_movedContent = moved;
    window->_notMovedContent = notMoved;
    window->_backGround = back;
    window->_playerInfoView = player;
    window->_score = score;
    window->_markedPlayerInfoViewParent = markedSlot->transform();
    window->_moveText = moveText;
    window->_chestAnimation = chest;
    window->_hardSprite = hardIcon;
    window->_softSprite = softIcon;
    window->_hardCount = hard;
    window->_softCount = soft;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}
