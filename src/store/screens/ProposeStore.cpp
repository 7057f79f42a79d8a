/*
 * Picks the moment to invite the player into the store, opens the invitation and leads on to the
 * store itself. Awake calls Arm, which chooses one event to wait for; its handler ends the wait
 * through StopWaiting and calls OpenProposeStore, or, after a visit check on a board with nothing
 * matching, starts a second wait. _waiting mirrors the wait in progress, and handlers are
 * registered with this object as owner so that RemoveOwner can drop them. The store button only
 * closes the window; the store opens from the close event that follows.
 */
#include "store/screens/ProposeStore.h"

#include "gameui/TournamentAnswers.h"
#include "store/screens/UISpecialOffers.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "foundation/PoolObjects.h"
#include "heroes/StoreHeroesController.h"
#include "services/StatisticsController.h"
#include "settings/Settings.h"
#include "tutorials/Tutorial.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

#include <memory>

BRICKMOOR_SCREEN(ProposeStore, WindowRegisterAttribute(WindowID::ProposeStore))

using Marvolt::Brickmoor::Tutorials::Tutorial;

void ProposeStore::Awake() {
    Window::Awake();
    // Build assigns the button before it activates the root. It has to be set by the time this
    // runs, since the click is hooked nowhere else.
    if (TouchItem* button = InStoreButton.get())
        button->OnClick.Add(engine::WhileAlive(this, &ProposeStore::OnStoreButtonClicked), this);
    Arm();
}

void ProposeStore::OnDestroy() {
    if (TouchItem* button = InStoreButton.get())
        button->OnClick.RemoveOwner(this);
    StopWaiting();
    WindowManager::OnClose().RemoveOwner(this);
    Window::OnDestroy();
}

void ProposeStore::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(InStoreButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

// Called from Awake and not repeated: if the tutorial is unfinished or no free hero waits at that
// moment, this object stays at Waiting::Nothing.
void ProposeStore::Arm() {
    if (!Tutorial::IsCompleted() || !StoreHeroesController::Instance().IsFreeHeroAvailable())
        return;
    if (!Marvolt::Brickmoor::Settings::Instance().MustShowSubscriptionOrRateWindow() &&
        TournamentAnswers::Current().IsTournamentEnded()) {
        // On this path only the board's game start is listened to, although OnVisitCheckDone uses
        // the same state for game start and step together.
        _waiting = Waiting::GameStartOrStep;
        Board::GameStart().Add(
            [self = engine::Ref<ProposeStore>(this)](Board&, const GameStartEventArgs&) {
                if (self)
                    self->Propose();
            },
            this);
        return;
    }
    _waiting = Waiting::VisitCheck;
    StatisticsController::GameStart().Add(engine::WhileAlive(this, &ProposeStore::OnVisitCheckDone), this);
}

void ProposeStore::OnVisitCheckDone() {
    // Comes before the second wait is set up, because it resets _waiting and removes this object's
    // board handlers along with the visit-check one.
    StopWaiting();
    if (!Board::IsNothingMatching) {
        OpenProposeStore();
        return;
    }
    _waiting = Waiting::GameStartOrStep;
    engine::Ref<ProposeStore> self(this);
    Board::GameStart().Add(
        [self](Board&, const GameStartEventArgs&) {
            if (self)
                self->Propose();
        },
        this);
    Board::StepComplete().Add(
        [self](const StepEventArgs&) {
            if (self)
                self->Propose();
        },
        this);
}

// Reached from game start or step, whichever comes first. Dropping both handlers before opening
// keeps the other event from proposing again.
void ProposeStore::Propose() {
    StopWaiting();
    OpenProposeStore();
}

void ProposeStore::StopWaiting() {
    _waiting = Waiting::Nothing;
    StatisticsController::GameStart().RemoveOwner(this);
    Board::GameStart().RemoveOwner(this);
    Board::StepComplete().RemoveOwner(this);
}

void ProposeStore::OpenProposeStore() {
    // A proposal due while the store's strip shows an offer is dropped.
    if (Marvolt::Brickmoor::StoreSystem::UISpecialOffers::SpecialOfferShowed())
        return;
    WindowManager::Open(WindowID::ProposeStore, nullptr);
}

void ProposeStore::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    Window::Open(std::move(viewParam));
}

void ProposeStore::OnStoreButtonClicked() {
    // Zero means no waiter, so a second tap before the window has closed adds no duplicate. The
    // waiter is added before Close is called, so the close event cannot pass unheard.
    if (!storeClosedWaiter_)
        storeClosedWaiter_ = WindowManager::OnClose().Add(
            [self = engine::Ref<ProposeStore>(this)](WindowID id) {
                // The event reports other windows too; their ids are passed over and the waiter
                // stays for the right one.
                if (!self || id != WindowID::ProposeStore)
                    return;
                // Removed and zeroed before the store opens, so the next tap on the button can
                // register a new waiter.
                WindowManager::OnClose().Remove(self->storeClosedWaiter_);
                self->storeClosedWaiter_ = 0;
                SideMenuManager::Open(SideMenuID::Store,
                                      std::make_shared<Marvolt::UI::ViewParam>("ToChests", true));
            },
            this);
    WindowManager::Close(WindowID::ProposeStore);
}

engine::GameObject* ProposeStore::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("ProposeStore", parent, false);
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    // Sorting orders rise from the panel at 20 through the card at 21 and the texts at 22 to the
    // button at 23 and its label at 24.
    Picture(Child(root, "Panel", {0, 0.4f, 0}), "Store/propose_panel", 20, "Window");
    auto* title = Label(Child(root, "Title", {0, 5.05f, -0.1f}), 0.75f, white, 22, 0,
                        "store_ribbon_label_freeGift", "Window");
    title->style = engine::FontStyle::Bold;
    auto* card = Child(root, "Card", {0, 1.9f, -0.1f});
    Picture(card, "Store/shop_rare", 21, "Window");
    card->transform()->SetLocalScale({1.3f, 1.3f, 1});
    Label(Child(root, "Message", {0, -1.55f, -0.1f}), 0.6f, ink, 22, 7.6f, "notification_storeHeroCards",
          "Window");
    auto* button = Child(root, "InStoreButton", {0, -3.5f, -0.2f});
    Picture(button, "Store/propose_button", 23, "Window");
    auto* label =
        Label(Child(button, "Label", {0, 0.05f, -0.05f}), 0.6f, white, 24, 0, "store_title", "Window");
    label->style = engine::FontStyle::Bold;
    // Centred on the button at y -3.5, a height of 1.4 takes touches from -4.2 to -2.8 in the
    // window's own units.
    TouchItem* buttonItem = TouchArea(button, {4.6f, 1.4f});
    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window", {4.1f, 5.45f, -0.2f});

    auto* window = root->AddComponent<ProposeStore>();
    window->InStoreButton = buttonItem;
    window->closeButton = closeItem;
    root->SetActive(true);
    return root;
}

void ProposeStore::Register() {
    Marvolt::PoolObjects::RegisterTemplate("ProposeStore",
                                           [](engine::Transform* parent) { return Build(parent); });
}
