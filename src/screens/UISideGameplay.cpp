/*
 * Runs the gameplay HUD: Build assembles the object tree and the component, and Awake wires
 * buttons, store, board and session events to it. A booster tap passes through checks for tapping,
 * stock and a first-use help window. Change and Destroy then toggle a mode on the board, while
 * Shuffle and Undo ask in a dialog and charge the store after the board or the progress has
 * accepted the action. The capture path renders a framed part of the scene into a shared texture,
 * which listeners and the share button read. Awake expects the fields that Build fills, and
 * OnDestroy must undo Awake's subscriptions.
 */
#include "screens/UISideGameplay.h"

#include "screens/Confetti.h"

#include "board/Board.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "board/StepEventArgs.h"
#include "chests/EasyMatching.h"
#include "chests/FreeGift.h"
#include "chests/RouletteButtonLightsController.h"
#include "engine/Audio.h"
#include "engine/Capture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Screen.h"
#include "foundation/Application.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "foundation/MainThreadHelper.h"
#include "gameui/HudLook.h"
#include "localization/Texts.h"
#include "screens/NewHighBuilding.h"
#include "screens/ScoreIndicator.h"
#include "screens/StepsIndicator.h"
#include "screens/UIGameplay.h"
#include "services/Share.h"
#include "store/ConsumableButton.h"
#include "store/Store.h"
#include "tournament/RankButtonIndicator.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/DialogData.h"
#include "ui/FieldAttributes.h"
#include "ui/LayoutSignals.h"
#include "ui/MarkedFields.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenuButtonsController.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

BRICKMOOR_SCREEN(UISideGameplay, SideMenuRegisterAttribute(SideMenuID::Gameplay, true))

using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

// The live screen, set in Awake and cleared in OnDestroy. The static booster flows reach the HUD
// through it, so callers must allow for null.
engine::Ref<UISideGameplay>& Current() {
    static engine::Ref<UISideGameplay> current;
    return current;
}

// Creates the event on first use and registers a hook that drops it on an engine reset. A
// reference obtained here must not be kept across that reset; ask the accessor again instead.
template <class T> T& Reset(std::unique_ptr<T>& holder) {
    if (!holder) {
        holder = std::make_unique<T>();
        engine::Resettable::Register([&holder] { holder.reset(); });
    }
    return *holder;
}

bool CanTap() { return Board::CanTap; }

// A tap on another control first leaves the Destroy or Change mode at once.
void LeaveBoosterModes() {
    if (Board* board = Board::Instance())
        board->AttentionCancelFast();
}

// The booster's help window, then the continuation once it has closed.
void OpenHelp(const char* consumable, std::function<void()> closed) {
    // The button's name travels as a parameter, so one window serves all the boosters. Closed
    // carries the rest of the flow, which is why callers return right after this call.
    auto param = std::make_shared<Marvolt::UI::ViewParam>("consumable", consumable);
    param->Closed = std::move(closed);
    WindowManager::Open(WindowID::ConsumableTutorialWindow, param);
}

// For the static flows, which have no screen at hand. Without a live HUD it does nothing.
void ShowCancelButton(bool shown) {
    if (UISideGameplay* hud = UISideGameplay::Instance())
        shown ? hud->ShowCancelBoardAttentionButton() : hud->HideCancelBoardAttentionButton();
}

void RecheckBoard() {
    if (Board* board = Board::Instance())
        board->CheckGameOver2();
}

// A round button of the HUD: its picture and its touch area.
TouchItem* RoundButton(engine::Transform* parent, const char* name, const std::string& sprite, float size,
                       engine::Vector3 at) {
    using namespace Marvolt::UI::TemplateParts;
    auto* go = Child(parent->gameObject(), name, at);
    HudLook::Picture(go, sprite, HudLook::PanelOrder);
    return TouchArea(go, {size, size});
}

// The layers of an object and all beneath it, to put them back after a capture.
void SaveLayers(engine::GameObject* go, std::vector<std::pair<engine::Ref<engine::GameObject>, int>>& into) {
    // Children are stored one by one because SetLayerRecursively later overwrites the whole
    // subtree with one layer, and a child may have had a different layer from its parent.
    if (!go)
        return;
    into.emplace_back(go, go->layer());
    for (int i = 0; i < go->transform()->childCount(); ++i)
        SaveLayers(go->transform()->GetChild(i)->gameObject(), into);
}

} // namespace

UISideGameplay* UISideGameplay::Instance() { return Current().get(); }

std::shared_ptr<engine::Texture>& UISideGameplay::Screenshot() {
    static std::shared_ptr<engine::Texture> shot;
    static bool registered = false;
    if (!registered) {
        // The flag keeps the hook from being registered again on later calls. The hook needs no
        // capture, since the texture is a static and outlives each screen.
        registered = true;
        engine::Resettable::Register([] { shot.reset(); });
    }
    return shot;
}

Marvolt::Event<>& UISideGameplay::ScreenShotComplete() {
    static std::unique_ptr<Marvolt::Event<>> event;
    return Reset(event);
}

Marvolt::Event<float>& UISideGameplay::ScoreFxWithDelay() {
    static std::unique_ptr<Marvolt::Event<float>> event;
    return Reset(event);
}

Marvolt::Event<>& UISideGameplay::OnOpenRank() {
    static std::unique_ptr<Marvolt::Event<>> event;
    return Reset(event);
}

void UISideGameplay::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    using namespace Marvolt::UI;
    fields.Add(RetryButton, FeedbackFXAttribute(), FeedbackSoundAttribute());
    fields.Add(RouletteButton, FeedbackFXAttribute(), FeedbackSoundAttribute());
    // Leaving a mode sounds different from the other two buttons, hence the explicit Negative
    // sound.
    fields.Add(CancelBoardAttentionButton, FeedbackFXAttribute(),
               FeedbackSoundAttribute(SoundType::Negative));
    SideMenu::DeclareMarkedFields(fields);
}

void UISideGameplay::Awake() {
    SideMenu::Awake();
    tablet_ = Marvolt::Brickmoor::App::Application::CheckTabletResolution();
    Current() = this;
    // Both marks are lowered before the tall check further down, because ApplyTallLayout may raise
    // them again within this same call.
    HighScreen = false;
    Marvolt::UI::LayoutSignals::SetHigh(false);
    NewHighBuilding::MakeScreenShot().Add(engine::WhileAlive(this, &UISideGameplay::MakeScreenshot), this);

    // The capture: its camera looks at the frame's middle with the frame as wide as the
    // screen, so the frame is Coef pixels a unit; the crop starts at the frame's bottom left.
    // Only the capture's camera draws the border and the logo.
    engine::Camera* main = engine::Camera::main();
    // A culling mask holds one bit per layer, so for layer 5 the cleared bit would be 32. The
    // capture camera is exempt because it has to draw ShareLayer.
    if (main && main != ScreenshotCamera.get())
        main->cullingMask &= ~(1u << ShareLayer);
    // Measures with the normal layout first. ApplyTallLayout measures again if it runs.
    PlaceCapture();

    // Subscribes and then also asks for the current state, so a tall screen detected before this
    // Awake is handled too. If both paths fire, tallApplied_ lets the layout run once.
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Add([this] { ApplyTallLayout(); }, this);
    if (Marvolt::UI::LayoutSignals::Tall())
        ApplyTallLayout();

    // The trailing this is the owner key under which OnDestroy removes the handler. Without it the
    // lambda would keep a pointer to a destroyed screen.
    Tournament::Complete().Add([this](uint32_t rank) { OnTournamentComplete(rank); }, this);
    SessionController::StepComplete().Add(
        [this](int steps) {
            if (StepsIndicator* indicator = StepsIndicatorView.get())
                indicator->SetValue(steps);
        },
        this);

    // All three handles must be set, otherwise none of them gets this handler. It sits on the
    // touch items themselves, apart from the buttons' own click events wired below.
    if (ShuffleButton && RetryButton && RankButton) {
        for (TouchItem* item : {ShuffleButton->Item.get(), RetryButton.get(), RankButton->item.get()})
            if (item)
                item->OnClick.Add([] { LeaveBoosterModes(); }, this);
    }
    if (TouchItem* retry = RetryButton.get())
        retry->OnClick.Add([this] { RetryOnClick(); }, this);
    if (ConsumableButton* change = ChangeButton.get())
        change->OnClick.Add([this] { ChangeButtonOnClick(); }, this);
    if (ConsumableButton* shuffle = ShuffleButton.get())
        shuffle->OnClick.Add([this] { ShuffleButtonOnClick(); }, this);
    if (ConsumableButton* destroy = DestroyButton.get())
        destroy->OnClick.Add([] { DestroyButtonOnClick(); }, this);
    if (ConsumableButton* undo = UndoButton.get())
        undo->OnClick.Add([] { UndoButtonOnClick(); }, this);
    if (RankButtonIndicator* rank = RankButton.get())
        rank->Click.Add([this] { RankOnClick(); }, this);
    if (TouchItem* roulette = RouletteButton.get())
        roulette->OnClick.Add([this] { RouletteOnClick(); }, this);
    if (TouchItem* cancel = CancelBoardAttentionButton.get())
        cancel->OnClick.Add([this] { CancelAttentionOnClick(); }, this);

    Store& store = Store::Instance();
    // The handler refers to the member handle itself, so it sees whatever button the field holds
    // when the event fires. That reference is valid only as long as this screen lives, which makes
    // the owner key essential.
    auto follow = [this](Store::StoreEvent<ConsumableChangeEventArgs>& event,
                         engine::Ref<ConsumableButton>& button) {
        event.Add(
            [&button](const ConsumableChangeEventArgs& args) {
                if (ConsumableButton* b = button.get())
                    b->SetCount(args.ValuePremium, args.ValueBonus);
            },
            this);
    };
    follow(Store::ChangeShuffle(), ShuffleButton);
    follow(Store::ChangeDestroy(), DestroyButton);
    follow(Store::ChangeChange(), ChangeButton);
    follow(Store::ChangeUndo(), UndoButton);
    // Starting counts are read from the store directly; later changes arrive through the handlers
    // above as SetCount. Premium and bonus amounts stay separate in both ways.
    if (ConsumableButton* b = UndoButton.get())
        b->Initialize(store.UndoPremium(), store.UndoBonus());
    if (ConsumableButton* b = ShuffleButton.get())
        b->Initialize(store.ShufflePremium(), store.ShuffleBonus());
    if (ConsumableButton* b = DestroyButton.get())
        b->Initialize(store.DestroyPremium(), store.DestroyBonus());
    if (ConsumableButton* b = ChangeButton.get())
        b->Initialize(store.ChangePremium(), store.ChangeBonus());

    Board::StepComplete().Add(
        [this](const StepEventArgs& args) {
            if (ScoreIndicator* score = ScoresIndicator.get())
                score->SetValue(args.Scores);
        },
        this);
    ScoreFxWithDelay().Add(
        [this](float delay) {
            // The effect runs as a routine over time, so this handler starts it and returns
            // without waiting for the delay.
            if (ScoreIndicator* score = ScoresIndicator.get())
                Marvolt::MainThreadHelper::StartRoutineFromMainThread(score->MakeScoreIndicatorFX(delay));
        },
        this);
    WindowManager::OnClose().Add([this](WindowID) { OnWindowClosed(); }, this);
}

void UISideGameplay::OnDestroy() {
    // Each subscription made in Awake has its counterpart in this method. When you add one there,
    // add its removal here with the same owner.
    NewHighBuilding::MakeScreenShot().RemoveOwner(this);
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    Tournament::Complete().RemoveOwner(this);
    SessionController::StepComplete().RemoveOwner(this);
    Store::ChangeShuffle().RemoveOwner(this);
    Store::ChangeDestroy().RemoveOwner(this);
    Store::ChangeChange().RemoveOwner(this);
    Store::ChangeUndo().RemoveOwner(this);
    Board::StepComplete().RemoveOwner(this);
    ScoreFxWithDelay().RemoveOwner(this);
    WindowManager::OnClose().RemoveOwner(this);
    for (ConsumableButton* button :
         {ChangeButton.get(), ShuffleButton.get(), DestroyButton.get(), UndoButton.get()})
        if (button)
            button->OnClick.RemoveOwner(this);
    if (RankButtonIndicator* rank = RankButton.get())
        rank->Click.RemoveOwner(this);
    for (TouchItem* item : {RetryButton.get(), RouletteButton.get(), CancelBoardAttentionButton.get()})
        if (item)
            item->OnClick.RemoveOwner(this);
    // The touch item inside the button carries the LeaveBoosterModes handler, separate from the
    // button's own OnClick removed above. The rank button is treated the same way below.
    if (ConsumableButton* shuffle = ShuffleButton.get())
        if (TouchItem* item = shuffle->Item.get())
            item->OnClick.RemoveOwner(this);
    if (RankButtonIndicator* rank = RankButton.get())
        if (TouchItem* item = rank->item.get())
            item->OnClick.RemoveOwner(this);
    // A newer screen may already have put itself here in its own Awake, and it must not be cleared
    // by the old one going away.
    if (Current().get() == this)
        Current() = nullptr;
    SideMenu::OnDestroy();
}

void UISideGameplay::PlaceCapture() {
    engine::SpriteRenderer* frame = ScreenshotFrame.get();
    engine::Camera* camera = ScreenshotCamera.get();
    // A zero screen or frame width would divide by zero below, so in that case the previous
    // numbers stay as they are.
    if (frame && camera && engine::Screen::width() > 0) {
        const engine::Rect bounds = frame->Bounds();
        if (bounds.width > 0) {
            // On a screen of 1000 by 2000 pixels with a frame 10 units wide, Coef is 100 pixels a
            // unit. The cast drops any fraction.
            Coef = static_cast<int>(engine::Screen::width() / bounds.width);
            // orthographicSize is half the visible height. With the same numbers it is 10 * 2000 /
            // 1000 / 2 = 10, so the camera sees 20 units in height and exactly the frame's 10 in
            // width.
            camera->orthographicSize = bounds.width * engine::Screen::height() / engine::Screen::width() / 2;
            // Only x and y follow the frame; z is kept so that the camera stays in front of the
            // scene.
            camera->transform()->SetPosition({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2,
                                              camera->transform()->position().z});
            // The conversion depends on the size and position just set, so it must come after
            // them. The frame fills the width, which puts its left edge at about pixel 0.
            const engine::Vector3 corner = camera->WorldToScreenPoint({bounds.x, bounds.y, 0});
            // Rounding rather than cutting keeps a corner computed as 399.9996 from landing on
            // 399.
            PositionX = static_cast<int>(std::lround(corner.x));
            PositionY = static_cast<int>(std::lround(corner.y));
        }
    }
}

void UISideGameplay::ApplyTallLayout() {
    if (tallApplied_)
        return;
    // Set before anything else, so the layout cannot be applied twice; the subscription is dropped
    // as well because it has no more work to do.
    tallApplied_ = true;
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    if (engine::Transform* top = GuiTopTransform.get()) {
        top->SetLocalScale(TallScale);
        top->SetLocalPosition(TallTopPosition);
    }
    if (engine::Transform* bottom = GuiBottomTransform.get()) {
        bottom->SetLocalScale(TallScale);
        bottom->SetLocalPosition(TallBottomPosition);
    }
    // Reads the world position after the top group has been scaled and moved. Taken earlier, it
    // would give the place of the normal layout.
    if (ScoreIndicator* score = ScoresIndicator.get())
        ScoreIndicator::SetIndicatorPosition(score->transform()->position());
    // MakeScreenshot checks this mark to decide whether the board must be centred for the picture.
    HighScreen = true;
    Marvolt::UI::LayoutSignals::SetHigh(true);
    // The board goes to the middle at its own size for a capture: the crop follows the frame.
    PlaceCapture();
}

void UISideGameplay::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // The parameter is moved into the base class, so it must not be used after this line.
    SideMenu::Open(std::move(viewParam));
    Board* board = Board::Instance();
    if (!board)
        return;
    // While a new game waits to start there is no running position to judge, so the hero choice
    // opens instead of the game-over check.
    if (board->IsStartNewGameAwaiting)
        WindowManager::Open(WindowID::HeroChoose, nullptr);
    else
        board->CheckGameOver2();
}

void UISideGameplay::OnOpen() {
    SideMenu::OnOpen();
    if (Board* board = Board::Instance())
        board->CheckGameOver2();
}

// Repeats the game-over check once a window has gone, but just while this screen is open and the
// swipe tutorial is done.
void UISideGameplay::OnWindowClosed() {
    if (state != ViewState::Open || !Tutorial::SwipeCompleted())
        return;
    // The first close that gets this far merely sets the mark; the board check starts with the
    // next one.
    if (!Tutorial::IsFirstCloseWindowBeforeTutorials()) {
        Tutorial::SetIsFirstCloseWindowBeforeTutorials(true);
        return;
    }
    // A booster's help window goes on with its own flow when it closes, so the check would cut in
    // while it is still up.
    if (WindowManager::Opened() == WindowID::ConsumableTutorialWindow)
        return;
    if (Board* board = Board::Instance())
        board->CheckGameOver2();
}

void UISideGameplay::RetryOnClick() {
    if (!CanTap())
        return;
    if (Board* board = Board::Instance())
        board->RetryDialog();
}

void UISideGameplay::RouletteOnClick() {
    if (!CanTap())
        return;
    if (Board* board = Board::Instance())
        if (board->IsDestroyAttention)
            board->DestroyCancel(nullptr);
    WindowManager::Open(WindowID::RouletteWindow, nullptr);
}

void UISideGameplay::RankOnClick() {
    // The tap block counts only once the tournament tutorial is complete. Until then the rank
    // window opens even while the board takes no taps, so the tutorial can lead the player through
    // it.
    if (Tutorial::IsTournamentComplete() && !CanTap())
        return;
    WindowManager::Open(WindowID::TournamentCurrentInfo, nullptr);
    OnOpenRank().SafeInvoke();
}

// Leaves whichever mode is on. With neither flag set, the attention layer is still lifted and the
// game-over check is made here directly.
void UISideGameplay::CancelAttentionOnClick() {
    Board* board = Board::Instance();
    if (!board)
        return;
    if (board->IsDestroyAttention) {
        board->CancelDestroy(false);
    } else if (board->IsChangeAttention) {
        board->CancelChange(false, nullptr);
    } else {
        board->SetAttentionLayer(false, nullptr, false, false);
        board->CheckGameOver2();
    }
}

void UISideGameplay::ShowCancelBoardAttentionButton() {
    if (TouchItem* cancel = CancelBoardAttentionButton.get())
        cancel->gameObject()->SetActive(true);
}

void UISideGameplay::HideCancelBoardAttentionButton() {
    if (TouchItem* cancel = CancelBoardAttentionButton.get())
        cancel->gameObject()->SetActive(false);
}

bool UISideGameplay::CancelBoardAttentionButtonShown() const {
    const TouchItem* cancel = CancelBoardAttentionButton.get();
    return cancel && cancel->gameObject()->activeSelf();
}

void UISideGameplay::SetBlockingCollider(bool enabled) {
    if (TouchItem* blocker = BlockingCollider.get())
        blocker->gameObject()->SetActive(enabled);
}

bool UISideGameplay::BlockingColliderEnabled() const {
    const TouchItem* blocker = BlockingCollider.get();
    return blocker && blocker->gameObject()->activeSelf();
}

void UISideGameplay::MakeRouletteSubscribe() {
    EasyMatching* badge = EasyMatchingBadge.get();
    if (!badge)
        return;
    // The handlers take a copy of the handle instead of this, so they don't depend on the screen
    // object itself.
    engine::Ref<TouchItem> roulette = RouletteButton;
    auto show = [roulette](bool shown) {
        if (TouchItem* button = roulette.get())
            button->gameObject()->SetActive(shown);
    };
    // Removing first makes a repeated call harmless: the badge never carries two sets of handlers
    // from this screen.
    badge->EasyMatchingTimerShowed.RemoveOwner(this);
    badge->EasyMatchingTimerHided.RemoveOwner(this);
    // The badge and the roulette button stand at the same place, so one gives way while the other
    // shows: the timer appearing hides the button, the timer leaving brings it back.
    badge->EasyMatchingTimerShowed.Add([show] { show(false); }, this);
    badge->EasyMatchingTimerHided.Add([show] { show(true); }, this);
}

void UISideGameplay::OnTournamentComplete(uint32_t rank) {
    if (RankButtonIndicator* button = RankButton.get())
        button->SetValue(rank);
}

void UISideGameplay::ChangeButtonOnClick() {
    // Recorded once for the tap. When the help window later resumes through UseChange, the place
    // noted here still stands.
    ConsumableButton::LastPlaceOfUse = ConsumableLastPlaceOfUse::GameBoard;
    UseChange();
}

// The flow restarts from the top after the help window closes, so each check must give a sensible
// answer the second time. Help comes before the stock check here: a player with no Change left
// still sees it on the first tap.
void UISideGameplay::UseChange() {
    Board* board = Board::Instance();
    if (!CanTap() || !board)
        return;
    // Destroy and Change must not be on together, so the other mode is left before this one is
    // considered.
    if (board->IsDestroyAttention)
        board->CancelDestroy(true);
    if (!Tutorial::ChangeTutorialCompleted()) {
        board->IsChangeAttention = true;
        ShowCancelButton(false);
        OpenHelp("Change", [] {
            Tutorial::SetChangeTutorialCompleted(true);
            // The flag was raised just for the time of the help window. It has to be lowered
            // before UseChange runs again, or that call would take its cancel branch below instead
            // of turning the mode on.
            if (Board* b = Board::Instance())
                b->IsChangeAttention = false;
            ShowCancelButton(true);
            UseChange();
        });
        return;
    }
    if (!Store::Instance().IsChangeAvailable()) {
        PopupManager::Open(PopupID::DialogChangeExpended, nullptr);
        return;
    }
    // A second tap on the button while the mode is on serves as a way out of it.
    if (board->IsChangeAttention)
        board->CancelChange(false, nullptr);
    else
        board->ChangeAttentionToggle();
}

void UISideGameplay::DestroyButtonOnClick() {
    Board* board = Board::Instance();
    if (!CanTap() || !board)
        return;
    if (board->IsChangeAttention)
        board->CancelChange(true, nullptr);
    // Stock is checked before the help window, unlike in UseChange. With none left, a tap either
    // leaves a running mode or offers the purchase dialog, never both.
    if (!Store::Instance().IsDestroyAvailable()) {
        if (board->IsDestroyAttention)
            board->CancelDestroy(false);
        else
            PopupManager::Open(PopupID::DialogDestroyExpended, nullptr);
        return;
    }
    if (!Tutorial::DestroyTutorialCompleted()) {
        board->IsDestroyAttention = true;
        ShowCancelButton(false);
        OpenHelp("Destroy", [] {
            Tutorial::SetDestroyTutorialCompleted(true);
            // Lowered before the flow starts over, so that DestroyAttentionToggle at the end meets
            // a board that is not yet in the mode.
            if (Board* b = Board::Instance())
                b->IsDestroyAttention = false;
            ShowCancelButton(true);
            DestroyButtonOnClick();
        });
        return;
    }
    board->DestroyAttentionToggle();
}

void UISideGameplay::ShuffleButtonOnClick() { ShuffleFlow(); }

// The help window's continuation calls this again with no pointer to the screen, so the screen may
// be gone by the time the window closes. The tutorial mark is set first, which keeps the second
// pass from opening the help again.
void UISideGameplay::ShuffleFlow() {
    Board* board = Board::Instance();
    if (!CanTap() || !board)
        return;
    if (board->IsChangeAttention)
        board->CancelChange(false, nullptr);
    if (!Store::Instance().IsShuffleAvailable()) {
        PopupManager::Open(PopupID::DialogShuffleExpended, nullptr);
        return;
    }
    if (!Tutorial::ShuffleTutorialCompleted()) {
        ShowCancelButton(false);
        OpenHelp("Shuffle", [] {
            Tutorial::SetShuffleTutorialCompleted(true);
            ShuffleFlow();
        });
        return;
    }
    auto dialog = std::make_shared<Marvolt::UI::DialogData>(MentorEmotion::Normal);
    // Nothing is spent until the player agrees. A refusal runs the game-over check, since the
    // board may be stuck without the shuffle.
    dialog->ClickPositive = [] {
        UsingShuffle();
    };
    dialog->ClickNegative = [] {
        RecheckBoard();
    };
    PopupManager::Open(PopupID::UseShuffleDialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
}

// Acts first and pays after. During the tutorial the stock check is skipped, and the store learns
// of it through args.IsTutorial.
void UISideGameplay::UsingShuffle() {
    Board* board = Board::Instance();
    if (!board)
        return;
    UsedShuffleEventArgs args;
    args.IsTutorial = !Tutorial::IsCompleted();
    // Checked again although ShuffleFlow did so, because the dialog stood open in between and the
    // stock may have changed.
    if (!args.IsTutorial && !Store::Instance().IsShuffleAvailable()) {
        engine::Log::Warning("No Shuffle booster to pay for the shuffle");
        return;
    }
    board->Shuffle();
    // Shuffle's outcome is read from this flag: if no animation has started, the board did not
    // accept the request and the booster is kept.
    if (!board->ShuffleAnimationInProgress)
        return; // refused by the board: nothing to pay for
    // Read after the shuffle, so IsCanMatching tells whether the new arrangement has a match
    // rather than the old one.
    args.Steps = SessionController::Instance().Moves();
    args.IsCanMatching = !Board::IsNothingMatching;
    Store::Instance().UseShuffle(args);
}

void UISideGameplay::UndoButtonOnClick() {
    if (!CanTap())
        return;
    if (!Store::Instance().IsUndoAvailable()) {
        PopupManager::Open(PopupID::DialogUndoExpended, nullptr);
        return;
    }
    // Help is shown before asking whether anything can be undone, so the first tap explains the
    // booster even at the start of a game. The second pass then reaches the CanUndo check.
    if (!Tutorial::UndoTutorialCompleted()) {
        OpenHelp("Undo", [] {
            Tutorial::SetUndoTutorialCompleted(true);
            UndoButtonOnClick();
        });
        return;
    }
    if (!Brickmoor::Progress::Instance().CanUndo()) {
        PopupManager::Open(PopupID::UndoNothingMonolog, nullptr);
        return;
    }
    auto dialog = std::make_shared<Marvolt::UI::DialogData>(MentorEmotion::Normal);
    dialog->ClickPositive = [] {
        UsingUndo();
    };
    dialog->ClickNegative = [] {
        RecheckBoard();
    };
    PopupManager::Open(PopupID::UseUndoDialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
}

void UISideGameplay::UsingUndo() {
    UsedUndoEventArgs args;
    args.IsTutorial = !Tutorial::IsCompleted();
    if (!args.IsTutorial && !Store::Instance().IsUndoAvailable()) {
        engine::Log::Warning("No Undo booster to pay for the undo");
        return;
    }
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().click_undo);
    if (!Brickmoor::Progress::Instance().GetUndo())
        return; // refused: nothing changed, nothing is paid
    // Moves and matching are taken after GetUndo has succeeded, so they belong to the state after
    // the undo and not to the one the player left.
    args.Steps = SessionController::Instance().Moves();
    args.IsCanMatching = !Board::IsNothingMatching;
    Store::Instance().UseUndo(args);
}

// Applies to the three boosters listed; UndoButton keeps its layer.
void UISideGameplay::SetConsumableGuiLayer(int layer) {
    for (ConsumableButton* button : {ShuffleButton.get(), ChangeButton.get(), DestroyButton.get()})
        if (button)
            button->SetButtonGuiLayer(layer, false);
}

void UISideGameplay::HideUiForTournament(bool withoutRankButton) {
    SetTournamentUi(false, withoutRankButton);
}

void UISideGameplay::ShowUIForTournament() { SetTournamentUi(true, false); }

// Switches single parts and leaves GuiTop itself active, so the score and steps indicators stay
// visible during the tournament view. With keepRank set, the rank button is not touched in either
// direction.
void UISideGameplay::SetTournamentUi(bool shown, bool keepRank) {
    if (!keepRank)
        if (RankButtonIndicator* rank = RankButton.get())
            shown ? rank->Show() : rank->Hide();
    std::vector<engine::GameObject*> parts;
    if (GuiBottomTransform)
        parts.push_back(GuiBottomTransform->gameObject());
    for (TouchItem* item : {RetryButton.get(), RouletteButton.get()})
        if (item)
            parts.push_back(item->gameObject());
    if (FreeGift* gift = FreeGiftButton.get())
        parts.push_back(gift->gameObject());
    if (SideMenuButtonsController* bar = SideMenuButtonsController::Instance())
        parts.push_back(bar->gameObject());
    for (engine::GameObject* part : parts)
        part->SetActive(shown);
    if (UIGameplay* game = UIGameplay::Instance())
        shown ? game->SetNormalSettings() : game->SetSettingsPopup();
}

// Turns off the two groups rather than the buttons in them, so each button's own state survives. A
// cancel button that was hidden is still hidden after ShowUI.
void UISideGameplay::HideUIForScreenshot() {
    for (engine::Transform* group : {GuiTopTransform.get(), GuiBottomTransform.get()})
        if (group)
            group->gameObject()->SetActive(false);
}

void UISideGameplay::ShowUI() {
    for (engine::Transform* group : {GuiTopTransform.get(), GuiBottomTransform.get()})
        if (group)
            group->gameObject()->SetActive(true);
}

// Relies on boardPosition_ and boardScale_ stored by MakeScreenshot in its HighScreen branch, so
// call it only after such a capture.
void UISideGameplay::ReturnUIToPreviousState() {
    returnAfterCapture_ = false;
    if (Board* board = Board::Instance()) {
        board->transform()->SetLocalPosition(boardPosition_);
        board->transform()->SetLocalScale(boardScale_);
    }
    ShowUI();
}

// Does all its work within the call: when it returns normally, the picture is stored and listeners
// have been told. ButtonShareOnClick depends on that.
void UISideGameplay::MakeScreenshot() {
    engine::Camera* camera = ScreenshotCamera.get();
    engine::SpriteRenderer* frame = ScreenshotFrame.get();
    if (!camera || !frame) {
        engine::Log::Error("The screenshot's camera or frame is missing");
        return;
    }
    if (HighScreen) {
        if (Board* board = Board::Instance()) {
            // The old place and scale must be saved before the board is moved to the centre at
            // scale 1, which is where the frame expects it.
            boardPosition_ = board->transform()->localPosition();
            boardScale_ = board->transform()->localScale();
            board->transform()->SetLocalPosition({0, 0, 0});
            board->transform()->SetLocalScale({1, 1, 1});
        }
        HideUIForScreenshot();
        returnAfterCapture_ = true;
    }
    const engine::Rect bounds = frame->Bounds();
    // The frame's size is cut to whole units before multiplying: 10 units at a Coef of 108 give
    // 1080 pixels.
    const int width = Coef * static_cast<int>(bounds.width);
    const int height = Coef * static_cast<int>(bounds.height);
    auto picture = std::make_shared<engine::Texture>("Screenshot", width, height);

    // The buttons stay out of the picture: their objects go on the layer the camera leaves
    // out while it draws, and back to their own layers after.
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> layers;
    std::vector<engine::GameObject*> buttons;
    if (GuiBottomTransform)
        buttons.push_back(GuiBottomTransform->gameObject());
    for (TouchItem* item : {RetryButton.get(), RouletteButton.get(), CancelBoardAttentionButton.get()})
        if (item)
            buttons.push_back(item->gameObject());
    if (RankButton)
        buttons.push_back(RankButton->gameObject());
    if (FreeGift* gift = FreeGiftButton.get())
        buttons.push_back(gift->gameObject());
    if (UIGameplay* game = UIGameplay::Instance())
        if (game->MenuButton)
            buttons.push_back(game->MenuButton->gameObject());
    if (SideMenuButtonsController* bar = SideMenuButtonsController::Instance())
        buttons.push_back(bar->gameObject());
    for (engine::GameObject* go : buttons) {
        // Save before changing, or the new layer would be recorded as the old one. For the same
        // reason no part in the list may lie beneath another: its second entry would hold
        // NotSharedLayer, and the restore loop would end on that.
        SaveLayers(go, layers);
        go->SetLayerRecursively(NotSharedLayer);
    }
    // The camera is enabled for this one read and stays off otherwise, so it never draws to the
    // player's screen.
    camera->SetEnabled(true);
    engine::Capture::ReadCamera(*camera, PositionX, PositionY, width, height, *picture);
    camera->SetEnabled(false);
    for (auto& [go, layer] : layers)
        if (engine::GameObject* object = go.get())
            object->SetLayer(layer);

    // The height is scaled by the same factor to keep the proportions: if the limit were 500, a
    // picture of 1000 by 1600 would become 500 by 800. The cast to float comes before the
    // division, since whole numbers would give 0 here.
    if (picture->width() > MaxScreenshotWidth) {
        const int scaledHeight =
            static_cast<int>(static_cast<float>(MaxScreenshotWidth) / picture->width() * picture->height());
        picture = engine::Capture::ScaleBilinear(*picture, MaxScreenshotWidth, scaledHeight);
    }
    // Stored before the event is raised, because listeners get no argument and fetch the picture
    // from Screenshot().
    Screenshot() = picture;
    ScreenShotComplete().SafeInvoke();
    if (returnAfterCapture_)
        ReturnUIToPreviousState();
}

// Plays the counts one after another: Shuffle, then Change, then Destroy. Each animation receives
// the next step as its callback, and a missing button passes straight on so the chain is not
// broken. The lambdas copy the handles because they run after this method has returned, and each
// count is read when its turn comes.
void UISideGameplay::PlayBoosterCounts() {
    engine::Ref<ConsumableButton> change = ChangeButton, destroy = DestroyButton;
    auto playDestroy = [destroy] {
        if (ConsumableButton* button = destroy.get())
            button->PlayAnimation(Store::Instance().DestroyCount(), nullptr);
    };
    auto playChange = [change, playDestroy] {
        if (ConsumableButton* button = change.get())
            button->PlayAnimation(Store::Instance().ChangeCount(), playDestroy);
        else
            playDestroy();
    };
    if (ConsumableButton* button = ShuffleButton.get())
        button->PlayAnimation(Store::Instance().ShuffleCount(), playChange);
    else
        playChange();
}

// Returns the file's path after a successful share, and an empty string when there is no picture
// or ShareAndTell gives back nothing.
std::string UISideGameplay::ButtonShareOnClick() {
    // The slips in the air stay out of the picture; the rain starts again after it.
    Marvolt::Brickmoor::Confetti* confetti = Marvolt::Brickmoor::Confetti::Instance();
    if (confetti)
        confetti->StopImmediately();
    MakeScreenshot();
    if (confetti)
        confetti->Play();
    const std::shared_ptr<engine::Texture>& picture = Screenshot();
    if (!picture)
        return {};
    const std::string path = engine::Platform::persistentDataPath() + "/" + ScreenshotFile;
    return Services::Share::ShareAndTell(*picture, path).empty() ? std::string() : path;
}

UISideGameplay* UISideGameplay::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    // Created inactive, so the component's Awake does not run before its fields are filled in
    // below.
    auto* root = engine::GameObject::Create("Gameplay", parent, false);
    auto* top = Child(root, "GuiTop");
    auto* bottom = Child(root, "GuiBottom");

    ScoreIndicator* score = ScoreIndicator::Build(top->transform(), HudLook::ScoreAt);
    StepsIndicator* steps = StepsIndicator::Build(top->transform(), HudLook::StepsAt);
    RankButtonIndicator* rank = RankButtonIndicator::Build(top->transform(), HudLook::RankAt);
    TouchItem* retry = RoundButton(top->transform(), "RetryButton", HudLook::RetryButton,
                                   HudLook::RetryButtonSize, HudLook::RetryAt);
    TouchItem* roulette = RoundButton(top->transform(), "RouletteButton", HudLook::RouletteButton,
                                      HudLook::RouletteButtonSize, HudLook::RouletteAt);
    RouletteButtonLightsController::Build(roulette->gameObject(), HudLook::RouletteLightsRadius,
                                          HudLook::RouletteLightScale);
    TouchItem* cancel = RoundButton(top->transform(), "CancelBoardAttentionButton", HudLook::CancelButton,
                                    HudLook::CancelButtonSize, HudLook::CancelAt);
    // Starts hidden and appears through ShowCancelBoardAttentionButton.
    cancel->gameObject()->SetActive(false);
    EasyMatching* boost = EasyMatching::Build(top->transform(), HudLook::RouletteAt);
    FreeGift* gift =
        FreeGift::Build(top->transform(), HudLook::FreeGiftAt, HudLook::Layer, HudLook::PanelOrder);

    const float s = HudLook::BoosterScale;
    ConsumableButton* boosters[4];
    const char* names[] = {"UndoButton", "ShuffleButton", "ChangeButton", "DestroyButton"};
    const std::string* pictures[] = {&HudLook::BoosterUndo, &HudLook::BoosterShuffle, &HudLook::BoosterChange,
                                     &HudLook::BoosterDestroy};
    for (int i = 0; i < 4; ++i) {
        // Centres four buttons around x = 0: the factors are -1.5, -0.5, 0.5 and 1.5, so with a
        // spacing of 2 they stand at -3, -1, 1 and 3. The order of the names must match the
        // indices used when the fields are filled.
        boosters[i] = ConsumableButton::Build(bottom->transform(), names[i], *pictures[i],
                                              {(i - 1.5f) * HudLook::BoosterSpacing, HudLook::BoostersY, 0});
        boosters[i]->transform()->SetLocalScale({s, s, 1});
    }

    // The blocking collider covers the screen behind the board; it is off until a dialog or a
    // tutorial wants the board out of reach.
    auto* blocking = Child(root, "BlockingCollider", {0, 0, 1});
    TouchItem* blocker = TouchArea(blocking, {10.8f, 19.2f});
    blocking->SetActive(false);

    auto* frameObject = Child(root, "ScreenshotFrame", HudLook::ScreenshotFrameAt);
    engine::SpriteRenderer* frame =
        Sliced(frameObject, HudLook::ScreenshotFrame, HudLook::ScreenshotFrameSize, 0, HudLook::Layer);
    // The frame is there to be measured, not seen: PlaceCapture and MakeScreenshot read its
    // bounds, and zero alpha keeps it out of the picture.
    frame->color.a = 0;
    auto* border = Child(root, "ScreenshotBorder", HudLook::ScreenshotBorderAt);
    Sliced(border, HudLook::ScreenshotBorder, HudLook::ScreenshotFrameSize, HudLook::EffectOrder,
           HudLook::Layer);
    // ShareLayer is masked out of the main camera in Awake, so the border and the logo show up in
    // the shared picture but not during play.
    border->SetLayerRecursively(ShareLayer);
    auto* logoObject = Child(root, "ScreenShotLogo", HudLook::ShareLogoAt);
    logoObject->transform()->SetLocalScale({HudLook::ShareLogoScale, HudLook::ShareLogoScale, 1});
    engine::SpriteRenderer* logo = HudLook::Picture(logoObject, HudLook::ShareLogo, HudLook::EffectOrder);
    logoObject->SetLayerRecursively(ShareLayer);

    auto* cameraObject = Child(root, "ScreenshotCamera", {0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Used when there is no main camera: half of 19.2, the height of the blocking collider above.
    // PlaceCapture replaces the value once it can measure the frame.
    camera->orthographicSize = 9.6f;
    if (engine::Camera* main = engine::Camera::main()) {
        camera->orthographicSize = main->orthographicSize;
        camera->backgroundColor = main->backgroundColor;
    }
    // Leaves out NotSharedLayer, to which MakeScreenshot moves the buttons while it draws.
    camera->cullingMask = engine::LayerMask::Everything & ~(1u << NotSharedLayer);
    camera->SetEnabled(false);

    auto* hud = root->AddComponent<UISideGameplay>();
    hud->ScoresIndicator = score;
    hud->StepsIndicatorView = steps;
    hud->RankButton = rank;
    hud->RetryButton = retry;
    hud->RouletteButton = roulette;
    hud->CancelBoardAttentionButton = cancel;
    // The indices follow the names array above: Undo, Shuffle, Change, Destroy.
    hud->UndoButton = boosters[0];
    hud->ShuffleButton = boosters[1];
    hud->ChangeButton = boosters[2];
    hud->DestroyButton = boosters[3];
    hud->BlockingCollider = blocker;
    hud->EasyMatchingBadge = boost;
    hud->FreeGiftButton = gift;
    // Needs RouletteButton and EasyMatchingBadge already assigned: it copies the first handle and
    // returns without subscribing if the second is empty.
    hud->MakeRouletteSubscribe();
    hud->GuiTopTransform = top->transform();
    hud->GuiBottomTransform = bottom->transform();
    hud->ScreenshotCamera = camera;
    hud->ScreenshotFrame = frame;
    hud->ScreenShotLogo = logo;
    // Keep this last. Awake reads the handles set above, and one still empty at that point would
    // simply go without its handlers.
    root->SetActive(true);
    return hud;
}
