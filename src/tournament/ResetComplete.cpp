/*
 * Carries out the prestige reset and then walks the game back to the board. MakeReset changes the
 * store, heroes, offers, places and league in one synchronous run, after which the way back is a
 * chain of callbacks: the crystals' gain, the closing of the windows, the closing of the league
 * map, the opening of the gameplay side menu, the end of the board's game. Each link also has a
 * direct call for the case where there is nothing to wait for, so the chain goes on without an
 * event. _makeReset spans the whole chain and keeps a second tap out, while gainShown_ lets the
 * gain step pass once per reset.
 */
#include "tournament/ResetComplete.h"

#include "board/Board.h"
#include "common/AccrualType.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "foundation/RemoteData.h"
#include "heroes/Hero.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroesController.h"
#include "store/CurrencyIndicator.h"
#include "store/SpecialOffers.h"
#include "store/Store.h"
#include "text/Text.h"
#include "tournament/ResetWindow.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/MenuManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

#include <memory>
#include <string>
#include <vector>

BRICKMOOR_SCREEN(ResetComplete, WindowRegisterAttribute(WindowID::ResetComplete))

namespace {

constexpr const char* WindowLayer = "Window";
const Marvolt::Color32 Ink{58, 42, 34, 255};
const Marvolt::Color32 White{255, 255, 255, 255};

} // namespace

// Both buttons lead to OnContinueButtonClicked, so its guard covers a tap on either of them.
void ResetComplete::Awake() {
    Window::Awake();
    if (TouchItem* button = ContinueButton.get())
        button->OnClick.Add([this] { OnContinueButtonClicked(); }, this);
    // The close button performs the reset as continue does.
    if (TouchItem* close = closeButton.get()) {
        close->OnClickReset();
        close->OnClick.Add([this] { OnContinueButtonClicked(); }, this);
    }
}

// The handlers capture a plain this, so they are taken off here by owner; one left behind in a
// manager's event would be called on a destroyed window.
void ResetComplete::OnDestroy() {
    for (TouchItem* button : {ContinueButton.get(), closeButton.get()})
        if (button)
            button->OnClick.RemoveOwner(this);
    if (CurrencyIndicator* panel = CurrencyIndicator::Instance())
        panel->AnimationComplete.RemoveOwner(this);
    MenuManager::OnCloseMenu().RemoveOwner(this);
    SideMenuManager::OnOpening().RemoveOwner(this);
    // Cancels the delayed call of MakeReset if the window goes before the gain has been shown.
    engine::Tweens::Kill(this);
    Window::OnDestroy();
}

void ResetComplete::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(ContinueButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    // The close button is not a back button here.
    fields.Add(closeButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    // The call goes to View and not to Window, so this method declares the close button itself,
    // with the same two feedback attributes as continue.
    View::DeclareMarkedFields(fields);
}

void ResetComplete::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* look = frame->Settings())
            look->SetReward();
    Window::Open(std::move(viewParam));
    // The same remote value is read again by MakeReset for the grant, so the number shown and the
    // number granted come from one setting.
    if (Marvolt::Text* count = CrystalsCount.get())
        count->SetTextValue(std::to_string(static_cast<int>(Marvolt::RemoteData::HardCountForReset)));
}

// The back key counts as a tap on continue. It is reported as handled while a reset runs too, when
// the tap itself does nothing.
bool ResetComplete::OnBackKey() {
    OnContinueButtonClicked();
    return true;
}

// _makeReset is set at the start of MakeReset and cleared at the end of
// MakeGameOverAfterOpenBoard; taps between the two are dropped, or coins, cards and prestige would
// be handled twice.
void ResetComplete::OnContinueButtonClicked() {
    if (_makeReset)
        return;
    MakeReset();
}

void ResetComplete::MakeReset() {
    _makeReset = true;
    _canCloseOpen = false;
    gainShown_ = false;
    // Raised before anything is changed, so listeners still find the old coins, heroes and league.
    ResetWindow::ResetStarted().SafeInvoke();
    RestLeaderboard& league = RestLeaderboard::Instance();
    // Read before CreateFirstData raises it. Read afterwards, a first reset would show 1 instead
    // of 0 and the reset's hero would get no cards below.
    const int prestige = league.PlayerPrestigeValue();

    Store& store = Store::Instance();
    if (const int coins = store.AllCoin(); coins > 0)
        store.UseCoins(coins, SpendReason);
    store.BuyCrystal(Marvolt::RemoteData::HardCountForReset, GrantReason, AccrualType::Earned);

    HeroesController& heroes = HeroesController::Instance();
    // May be null when the roster has no such hero; then the loop clears every hero and no hero
    // cards but the two starters' are granted.
    const std::shared_ptr<Hero> resetHero = ResetWindow::ResetHero();
    for (const auto& hero : heroes.AllHeroes())
        if (hero && hero != resetHero)
            heroes.ClearHeroDataByID(hero->Id());
    // No hero stays equipped (the hero choice shows its slots empty).
    heroes.ClearHeroEquiped();
    // The cards come after the clearing, which would otherwise wipe them out again for these two
    // heroes.
    store.BuyHeroCard(HeroId::Hero01, 2);
    store.BuyHeroCard(HeroId::Hero04, 2);
    std::vector<HeroId> notNew{HeroId::Hero01, HeroId::Hero04};
    if (resetHero) {
        // With prestige 0 the hero gets the cards it needs to unlock. With prestige 1 or more
        // nothing is added: the loop above has left its data as it was.
        if (prestige <= 0)
            store.BuyHeroCard(resetHero->Id(), resetHero->CardsToUnlock());
        notNew.push_back(resetHero->Id());
    }
    heroes.RemoveHeroesFromNewList(notNew);

    store.EmptyConsumables();
    store.BuyDestroy(1, GrantReason);
    store.BuyShuffle(1, GrantReason);
    store.BuyChange(1, GrantReason);

    // The rest of the reset is saved now too, so that a game killed during the animations
    // that follow keeps a whole reset: the offers, the places of the leagues left, the
    // hero-card shop and the league, in Quella with the prestige raised.
    Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers::Offers()
        .ClearBoughtAndCompletedOffers();
    Tournament& tournament = Tournament::Instance();
    // A list such as 5, 3, 2 is cut to 5. An empty list stays empty here and is given a single 1
    // by CreateFirstData.
    std::vector<int32_t> places = tournament.CompletedTournamentPlaceList();
    if (places.size() > 1)
        places.resize(1);
    tournament.SetCompletedTournamentPlaceList(std::move(places));
    // The hero-card shop's rotation ends now.
    StoreHeroesController& shop = StoreHeroesController::Instance();
    shop.SetStartSellTimerTime(Marvolt::Nrbf::DateTime{});
    shop.StartSellTimer();
    // Comes after ClearHeroEquiped, because it copies the equipped heroes into the player's row.
    // It also raises the prestige and draws new opponents.
    league.CreateFirstData(true);

    // Without the indicator no animation can report its end, so the next step is taken at once.
    CurrencyIndicator* panel = CurrencyIndicator::Instance();
    if (!panel) {
        CurrencyAnimationComplete();
        return;
    }
    panel->AnimationComplete.Add([this] { CurrencyAnimationComplete(); }, this);
    // A gain that is never shown does not hold the reset.
    engine::Ref<ResetComplete> self(this);
    // Whichever comes first, the panel's event or this call, carries the reset on. Naming the
    // window as target is what lets Tweens::Kill(this) cancel the call.
    engine::Tweens::DelayedCall(GainWaitLimit, [self] {
        if (ResetComplete* window = self.get())
            window->CurrencyAnimationComplete();
    }).SetTarget(this);
}

// Reached from the panel's event, from the delayed call or straight from MakeReset. The first
// arrival drops the other two sources, and gainShown_ stops one that still gets through.
void ResetComplete::CurrencyAnimationComplete() {
    if (gainShown_)
        return;
    gainShown_ = true;
    engine::Tweens::Kill(this);
    if (CurrencyIndicator* panel = CurrencyIndicator::Instance())
        panel->AnimationComplete.RemoveOwner(this);
    // Must be set before CloseAllWindow: CanCloseOpen answers with it, and this window is among
    // those to be closed.
    _canCloseOpen = true;
    engine::Ref<ResetComplete> self(this);
    // A false result moves on to AllWindowClosed directly. The callback goes through a Ref, since
    // this window may be gone by the time the others have closed.
    if (!WindowManager::CloseAllWindow([self] {
            if (ResetComplete* window = self.get())
                window->AllWindowClosed();
        }))
        AllWindowClosed();
}

// The handler is added before CloseLast, so a menu that closes within that call is heard as well.
// When the league map is not open, the next step is called as if it had just closed.
void ResetComplete::AllWindowClosed() {
    if (MenuManager::IsOpen(MenuID::LeagueMap)) {
        MenuManager::OnCloseMenu().Add([this](MenuID id) { OnMenuCloseComplete(id); }, this);
        MenuManager::CloseLast();
        return;
    }
    OnMenuCloseComplete(MenuID::LeagueMap);
}

// Other menus may close in the meantime; the handler stays on until the league map's own id
// arrives.
void ResetComplete::OnMenuCloseComplete(MenuID menuId) {
    if (menuId != MenuID::LeagueMap)
        return;
    MenuManager::OnCloseMenu().RemoveOwner(this);
    // When the gameplay menu is already the open one there is no opening to wait for.
    if (SideMenuManager::Opened() == SideMenuID::Gameplay) {
        MakeGameOverAfterOpenBoard(SideMenuID::Gameplay);
        return;
    }
    SideMenuManager::OnOpening().Add([this](SideMenuID id) { MakeGameOverAfterOpenBoard(id); }, this);
    SideMenuManager::Open(SideMenuID::Gameplay);
}

// The last link of the chain. The handler is removed before the board is touched, so a later
// opening of the gameplay menu does not end another game.
void ResetComplete::MakeGameOverAfterOpenBoard(SideMenuID sideMenuId) {
    if (sideMenuId != SideMenuID::Gameplay)
        return;
    SideMenuManager::OnOpening().RemoveOwner(this);
    // The board of the scene (none is made for the reset).
    if (Board* board = engine::FindObjectOfType<Board>()) {
        // A game that is already over is just cleared; a running one is brought to its end first.
        if (board->IsGameOver)
            board->Clear();
        else
            board->GameOverManually();
    }
    // Outside the board's branch, so the guard is released even when the scene has no board.
    _makeReset = false;
}

engine::GameObject* ResetComplete::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Sliced(Child(root, "Paper", {0, 0, 0.1f}), "Tournament/reset_panel", {9.0f, 9.0f}, 1, WindowLayer);
    Label(Child(root, "Title", {0, 3.72f, -0.05f}), 0.6f, White, 6, 7.2f, "reset_complete_label",
          WindowLayer);
    Label(Child(root, "Description", {0, 2.1f, -0.05f}), 0.42f, Ink, 5, 7.4f, "reset_complete_description",
          WindowLayer);
    auto* crystal = Child(root, "Crystal", {-0.8f, 0.1f, -0.02f});
    crystal->transform()->SetLocalScale({1.4f, 1.4f, 1});
    Picture(crystal, "Currency/crystal", 4, WindowLayer);
    // The label has no text key, because Open writes the number into it.
    auto* count =
        Label(Child(root, "CrystalsCount", {0.7f, 0.12f, -0.05f}), 0.9f, Ink, 6, 0, {}, WindowLayer);
    auto* buttonObject = Child(root, "ContinueButton", {0, -2.6f, -0.05f});
    Sliced(buttonObject, "UI/button_green", {4.6f, 1.4f}, 6, WindowLayer);
    TouchItem* button = TouchArea(buttonObject, {4.6f, 1.4f});
    button->text = Label(Child(buttonObject, "Label", {0, 0.08f, -0.05f}), 0.6f, White, 7, 0,
                         "button_text_continue", WindowLayer);
    auto* closeObject = Child(root, "CloseButton", {3.9f, 3.9f, -0.05f});
    Picture(closeObject, "UI/close_button", 7, WindowLayer);
    TouchItem* close = TouchArea(closeObject, {1.0f, 1.0f});
    auto* window = root->AddComponent<ResetComplete>();
    // The references are filled before SetActive. Awake adds the handlers through them and skips a
    // null one silently, which would leave a button without effect.
    window->CrystalsCount = count;
    window->ContinueButton = button;
    window->closeButton = close;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}
