/*
 * Lets the player pick heroes before a game and starts that game when the window has closed. Each
 * page is a pooled HeroView, and a row of slots, HeroesCards, mirrors the equipped heroes; a
 * change on either side is passed to the other and to HeroesController, which holds the equipped
 * list. The start button only closes the window: OnClose then asks the Board for the new game.
 * While the window is open, Update counts idle time and at last makes the start button bounce;
 * equipping, unequipping and scrolling set the count back.
 */
#include "heroes/UIHeroChoose.h"

#include "board/Board.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/PoolObjects.h"
#include "gameui/ScreenAnswers.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroUpgradeView.h"
#include "heroes/HeroView.h"
#include "heroes/HeroesController.h"
#include "tutorials/Tutorial.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/UIScroll.h"
#include "ui/WindowManager.h"

#include <algorithm>

BRICKMOOR_SCREEN(UIHeroChoose, WindowRegisterAttribute(WindowID::HeroChoose))

using Marvolt::Brickmoor::Tutorials::Tutorial;

// The base class keeps pages as HeroViewBase. The cast gives null for a page of another kind, so
// callers must test the result.
HeroView* UIHeroChoose::View(int page) const { return dynamic_cast<HeroView*>(ViewAt(page)); }

HeroView* UIHeroChoose::ViewOf(HeroId id) const {
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroView* view = View(i); view && view->HeroShown() && view->HeroShown()->Id() == id)
            return view;
    return nullptr;
}

// True means that a page shows this hero and Equip was called on it; false means no page shows the
// hero.
bool UIHeroChoose::EquipHero(HeroId id) {
    HeroView* view = ViewOf(id);
    if (!view)
        return false;
    view->Equip();
    return true;
}

// Gives the base class a page from the object pool and links its equip events to this window. The
// callbacks hold a Ref rather than this, because a pooled view can outlive the window.
HeroViewBase* UIHeroChoose::TakeView(engine::Transform* container, engine::Vector3 at) {
    HeroView* view = Marvolt::PoolObjects::Get<HeroView>(container, at);
    if (!view)
        return nullptr;
    engine::Ref<UIHeroChoose> self(this);
    view->HeroEquipped.Add([self](const std::shared_ptr<Hero>& hero) {
        if (UIHeroChoose* window = self.get())
            window->OnHeroEquipped(hero);
    });
    view->HeroUnEquipped.Add([self](const std::shared_ptr<Hero>& hero) {
        if (UIHeroChoose* window = self.get())
            window->OnHeroUnEquipped(hero);
    });
    return view;
}

void UIHeroChoose::Awake() {
    HeroWindow::Awake();
    if (TouchItem* start = StartGameButton.get())
        startHandler = start->OnClick.Add([self = engine::Ref<UIHeroChoose>(this)] {
            // Taps count only in the Open state, so one made during the show or the hide neither
            // plays the sound nor asks for another close.
            if (UIHeroChoose* window = self.get(); window && window->state == ViewState::Open) {
                engine::Audio::PlaySound("click_start");
                WindowManager::Close(WindowID::HeroChoose);
            }
        });
}

void UIHeroChoose::OnDestroy() {
    if (TouchItem* start = StartGameButton.get())
        start->OnClick.Remove(startHandler);
    if (HeroesCardsList* list = HeroesCards.get())
        list->OnHeroUnEquipted.RemoveOwner(this);
    HeroWindow::OnDestroy();
}

void UIHeroChoose::Initialization() {
    HeroWindow::Initialization();
    HeroesCardsList* list = HeroesCards.get();
    if (list) {
        // The vector holds MaxEquippedHeroes null pointers, so every slot starts empty before the
        // loop below equips the saved heroes.
        list->Initialization(std::vector<std::shared_ptr<Hero>>(HeroesController::MaxEquippedHeroes));
        // Registered with this as owner, which is what lets ReleaseViews and OnDestroy remove it;
        // without the removal, a second Initialization would leave two handlers on the list.
        list->OnHeroUnEquipted.Add(engine::WhileAlive(this, &UIHeroChoose::HeroOnUnEquipted), this);
    }
    // The slots are rebuilt in roster order from the saved list.
    const std::vector<HeroId> equipped = HeroesController::Instance().EquippedHeroes();
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroView* view = View(i);
            view && view->HeroShown() &&
            std::find(equipped.begin(), equipped.end(), view->HeroShown()->Id()) != equipped.end())
            view->Equip();
}

void UIHeroChoose::ReleaseViews() {
    if (HeroesCardsList* list = HeroesCards.get())
        list->OnHeroUnEquipted.RemoveOwner(this);
    HeroWindow::ReleaseViews();
}

// Answers an equip made on a page: the slot row is filled, the controller records the hero, and
// the wait for the bounce begins anew.
void UIHeroChoose::OnHeroEquipped(const std::shared_ptr<Hero>& hero) {
    if (!hero)
        return;
    if (HeroesCardsList* list = HeroesCards.get())
        list->EquiptHero(hero);
    HeroesController::Instance().EquipHero(hero->Id());
    idleTime = 0;
}

void UIHeroChoose::OnHeroUnEquipped(const std::shared_ptr<Hero>& hero) {
    if (!hero)
        return;
    if (HeroesCardsList* list = HeroesCards.get())
        list->UnEquiptHero(*hero);
    HeroesController::Instance().UnEquipHero(hero->Id());
    idleTime = 0;
}

// The opposite direction to OnHeroUnEquipped: the hero was taken out in the slot row, so the page
// has to follow. Pages are matched by pointer, not by id, so the row must hold the same Hero
// object as the page.
void UIHeroChoose::HeroOnUnEquipted(const std::shared_ptr<Hero>& hero) {
    if (!hero)
        return;
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroView* view = View(i); view && view->HeroShown() == hero)
            if (HeroEquipView* equip = view->HeroEquip())
                equip->ShowUnequipped();
    HeroesController::Instance().UnEquipHero(hero->Id());
}

void UIHeroChoose::Open(Marvolt::UI::ViewParamPtr viewParam) {
    ActivatePlus();
    // Read before viewParam is moved into Window::Open, after which it no longer holds the
    // parameter.
    std::shared_ptr<Hero> asked = AskedHero(viewParam, "UIHeroChoose");
    Window::Open(std::move(viewParam));
    if (asked) {
        SetNowHero(asked);
        SetBackground(asked->RarityType());
    }
    idleTime = 0;
    // The bounce must be off for the count to run, because Update returns early while it is
    // active.
    if (ButtonBounceAnimation* bounce = StartGameBounce.get())
        bounce->SetIsActive(false);
    // OnClose starts a game only while this is false; whoever sets it to true before the window
    // closes keeps that game from starting.
    if (Board* board = Board::Instance())
        board->IsStartNewGameAwaiting = false;
    Board::HoldTaps();
}

void UIHeroChoose::OnOpen() {
    Window::OnOpen();
    if (HeroViewBase* shown = ViewAt(CurrentPage()))
        shown->PlayHeroIdle();
    // Every page is refreshed, not just the one in view, since the player can scroll to the
    // others.
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroViewBase* view = ViewAt(i))
            view->UpdateUpgradeButtonState();
}

void UIHeroChoose::Update() {
    ButtonBounceAnimation* bounce = StartGameBounce.get();
    // Once the button bounces, counting stops. Setting idleTime back does not end a bounce already
    // running; here only Open and Close do that.
    if (state != ViewState::Open || (bounce && bounce->IsActive()))
        return;
    idleTime += engine::Time::deltaTime();
    if (idleTime > IdleSeconds) {
        if (bounce)
            bounce->SetIsActive(true);
        // The upgrade buttons stop, so that the start button alone draws the eye.
        StopUpgradeBounces();
    }
}

bool UIHeroChoose::StartBouncing() const {
    const ButtonBounceAnimation* bounce = StartGameBounce.get();
    return bounce && bounce->IsActive();
}

void UIHeroChoose::StopUpgradeBounces() {
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroViewBase* view = ViewAt(i))
            if (HeroUpgradeView* upgrade = view->HeroUpgrade())
                upgrade->SetBounceAnimationState(false);
}

void UIHeroChoose::OnScrolled(int page) {
    // Page changes during the show or the hide are ignored, so they neither switch the page shown
    // nor touch the idle count.
    if (state != ViewState::Open)
        return;
    ShowPage(page);
    idleTime = 0;
}

void UIHeroChoose::Close() {
    DeActivatePlus();
    Window::Close();
    // All pages are stopped, as scrolling may have started the idle of more than the current one.
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroViewBase* view = ViewAt(i))
            view->StopHeroIdle();
    if (ButtonBounceAnimation* bounce = StartGameBounce.get())
        bounce->SetIsActive(false);
}

void UIHeroChoose::OnClose() {
    Window::OnClose();
    Board* board = Board::Instance();
    if (board && !board->IsStartNewGameAwaiting) {
        // Done after the base class has finished closing, so the game starts without the window
        // over it. The booster counts play only once the tutorial is completed.
        board->StartNewGame();
        if (Tutorial::IsCompleted())
            ScreenAnswers::Current().PlayBoosterCounts();
    }
    StopUpgradeBounces();
}

engine::GameObject* UIHeroChoose::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* window = root->AddComponent<UIHeroChoose>();
    BuildParts(root, window, 1.2f);

    auto* slots = Child(root, "HeroesCards", {0, -5.35f, -0.1f});
    auto* list = slots->AddComponent<HeroesCardsList>();
    for (int i = 0; i < HeroesController::MaxEquippedHeroes; ++i) {
        // The offset i - 1 centres a row of three, at x -2.6, 0 and 2.6; another MaxEquippedHeroes
        // needs another offset. The touch areas are 2.1 wide, which leaves a gap of 0.5 between
        // neighbours.
        auto* slot =
            Child(slots, ("Slot" + std::to_string(i)).c_str(), {2.6f * static_cast<float>(i - 1), 0, 0});
        auto* card = slot->AddComponent<Marvolt::Brickmoor::UI::HeroCard>();
        card->BackgroundSprite =
            Picture(Child(slot, "Background"), Marvolt::Brickmoor::UI::HeroCard::EmptySprite, 21, "Window");
        card->_frame = Picture(Child(slot, "Frame", {0, 0, -0.01f}), "Heroes/slot_frame", 22, "Window");
        card->ShadowRenderer =
            Picture(Child(slot, "Shadow", {0, -0.62f, -0.01f}), "piece_shadow", 22, "Window");
        auto* icon = Child(slot, "Icon", {0, 0.08f, -0.02f});
        icon->transform()->SetLocalScale({0.55f, 0.55f, 1});
        card->IconSprite = Picture(icon, "1.10", 23, "Window");
        card->Button = TouchArea(slot, {2.1f, 2.1f});
        // Cards are added from left to right, as many as the empty entries that Initialization
        // passes, since both use MaxEquippedHeroes.
        list->heroesChards.push_back(card);
    }
    window->HeroesCards = list;

    auto* start = Child(root, "StartGameButton", {0, -7.45f, -0.2f});
    Picture(start, "Heroes/button_start", 24, "Window");
    Label(Child(start, "Label", {0, 0.05f, -0.05f}), 0.7f, {255, 255, 255, 255}, 25, 0,
          "button_text_continue", "Window");
    window->StartGameButton = TouchArea(start, {3.8f, 1.2f});
    window->StartGameBounce = start->AddComponent<ButtonBounceAnimation>();
    // The component was added at the start, but Awake needs StartGameButton, so activation waits
    // until the fields are filled.
    root->SetActive(true);
    return root;
}
