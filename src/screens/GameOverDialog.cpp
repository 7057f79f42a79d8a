/*
 * Offers the player the ways on at the end of a game: a booster, an undo, a retry or a look at the
 * board. A click does not act at once: its handler records a callback, the button's back mark
 * closes the dialog, and OnClose runs the callback, or ends the game if there is none. The first
 * recorded choice wins until the dialog has closed. Continue starts a view in which the dialog is
 * closed and the HUD's boosters can be tapped; the eye hides the dialog only while it is held.
 */
#include "screens/GameOverDialog.h"

#include "board/Board.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"
#include "gameui/FadedButton.h"
#include "gameui/HudLook.h"
#include "screens/UISideGameplay.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "settings/Settings.h"
#include "store/ConsumableButton.h"
#include "store/Store.h"
#include "text/Text.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <string>
#include <utility>

BRICKMOOR_SCREEN(GameOverDialog, PopupRegisterAttribute(PopupID::GameOverDialog))

using Marvolt::Brickmoor::Settings;
using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

// How long the sound of the opening waits after Open.
constexpr float ConnectNoDelay = 0.1f;

// May be null, so the callers check the result before they use the board.
Board* TheBoard() { return Board::Instance(); }

// The booster's help window before its first use; its Closed (or, with onClose, its Close)
// callback continues.
void OpenHelp(const char* consumable, std::function<void()> then, bool onClose = false) {
    auto param = std::make_shared<Marvolt::UI::ViewParam>("consumable", std::string(consumable));
    (onClose ? param->Close : param->Closed) = std::move(then);
    WindowManager::Open(WindowID::ConsumableTutorialWindow, param);
}

void RecheckBoard() {
    if (Board* board = TheBoard())
        board->CheckGameOver2();
}

// What the expended popup runs once the player has the booster.
void DestroyReceived() {
    if (Board* board = TheBoard())
        board->DestroyAttentionToggle();
}
void ChangeReceived() {
    if (Board* board = TheBoard())
        board->ChangeAttentionToggle();
}
// The popup that leads here was opened earlier, so whether a step can be taken back is asked
// again. If not, the board is checked once more, since the dialog has closed and something has to
// decide how the game goes on.
void UndoReceived() {
    if (Brickmoor::Progress::Instance().CanUndo())
        UISideGameplay::UsingUndo();
    else
        RecheckBoard();
}

// The end of the game, unless it has ended already.
void EndGame() {
    if (Board* board = TheBoard(); board && !board->IsGameOver)
        board->GameOver();
}

// Switches the board's attention layer off. A running Continue view listens for the layer's change
// and ends itself on it.
void LeaveAttentionLayer(engine::GameObject* button = nullptr) {
    if (Board* board = TheBoard())
        board->SetAttentionLayer(false, button, false, false);
}

} // namespace

GameOverDialog* GameOverDialog::Find() { return PopupManager::Get<GameOverDialog>(PopupID::GameOverDialog); }

void GameOverDialog::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    using namespace Marvolt::UI;
    // These six carry the back mark, so a click on them closes the dialog. The eye below goes
    // without it, because holding it must leave the dialog open.
    for (engine::Ref<FadedButton>* button :
         {&ButtonShuffle, &ButtonDestroy, &ButtonChange, &ButtonUndo, &ButtonReset, &ButtonContinue})
        fields.Add(*button, BackButtonAttribute(), FeedbackFXAttribute(), FeedbackSoundAttribute());
    fields.Add(ButtonEase, FeedbackFXAttribute(), FeedbackSoundAttribute());
    Popup::DeclareMarkedFields(fields);
}

void GameOverDialog::Awake() {
    Popup::Awake();
    // Registers under this dialog as the owner, which is how OnDestroy finds the handlers again.
    // Whichever stock has changed, all four counts are written anew.
    auto follow = [this](Store::StoreEvent<ConsumableChangeEventArgs>& event) {
        event.Add([this](const ConsumableChangeEventArgs&) { ShowCounts(); }, this);
    };
    follow(Store::ChangeShuffle());
    follow(Store::ChangeDestroy());
    follow(Store::ChangeChange());
    follow(Store::ChangeUndo());
    Board::GameStart().Add([this](Board&, const GameStartEventArgs&) { OnNewGame(); }, this);
}

void GameOverDialog::Start() {
    // Guards against a second Start: handlers added twice would run twice for each click.
    if (!wired_) {
        wired_ = true;
        // The buttons' own handlers come before the marks' wiring, so a choice is recorded
        // before the back mark closes the dialog.
        engine::Ref<GameOverDialog> self(this);
        // The handlers hold a Ref and not a plain pointer, so a click that arrives after the
        // dialog has gone does nothing. A missing button is skipped.
        auto wire = [&self](TouchItem* item, void (GameOverDialog::*handler)()) {
            if (item)
                item->OnClick.Add([self, handler] {
                    if (GameOverDialog* dialog = self.get())
                        (dialog->*handler)();
                });
        };
        wire(ButtonShuffle.get(), &GameOverDialog::ShuffleClick);
        wire(ButtonChange.get(), &GameOverDialog::ChangeClick);
        wire(ButtonDestroy.get(), &GameOverDialog::DestroyClick);
        wire(ButtonUndo.get(), &GameOverDialog::UndoClick);
        wire(ButtonReset.get(), &GameOverDialog::ResetClick);
        wire(ButtonContinue.get(), &GameOverDialog::ContinueClick);
        // The eye works while it is held, so it listens for press and release instead of a click.
        if (TouchItem* eye = ButtonEase.get()) {
            eye->OnDown.Add([self] {
                if (GameOverDialog* dialog = self.get())
                    dialog->EaseDown();
            });
            eye->OnRelease.Add([self] {
                if (GameOverDialog* dialog = self.get())
                    dialog->EaseUp();
            });
        }
    }
    Popup::Start();
}

// The store and board events are static and outlive the dialog, while their handlers capture it as
// a plain pointer, so they must be removed here. EndContinueView does the same for the handlers
// left on the HUD and the board.
void GameOverDialog::OnDestroy() {
    Store::ChangeShuffle().RemoveOwner(this);
    Store::ChangeDestroy().RemoveOwner(this);
    Store::ChangeChange().RemoveOwner(this);
    Store::ChangeUndo().RemoveOwner(this);
    Board::GameStart().RemoveOwner(this);
    EndContinueView();
    Popup::OnDestroy();
}

void GameOverDialog::Open(Marvolt::UI::ViewParamPtr viewParam) {
    GameOverInProgress = true;
    if (Settings)
        Settings->SetGameOver();
    // Drops an old choice so that Record accepts a new one. After the end of the tournament the
    // slot is filled again at once: every choice handler then finds it taken and returns, and
    // OnClose runs EndGame whichever button was clicked.
    ResultCallback = nullptr;
    ConsumableButton::LastPlaceOfUse = ConsumableLastPlaceOfUse::GameOverDialog;
    Services::AnalyticsCollector::Instance().GameOverPopupOpened();
    // Once the tournament has ended every way out ends the game.
    if (Tournament::Instance().IsTournamentEnded())
        ResultCallback = [] {
            EndGame();
        };
    // The callback captures nothing, so it does not matter if the dialog has closed or gone before
    // the sound is due.
    engine::Tweens::DelayedCall(ConnectNoDelay, [] {
        engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().connect_no);
    });
    ShowCounts();
    Popup::Open(std::move(viewParam));
}

void GameOverDialog::OnClose() {
    // The queue lets the dialog go first, so a choice may open it (or another popup) again.
    Popup::OnClose();
    // The dialog can close while the eye is still held. Its button, frame and board layer are put
    // back before the choice runs, as the choice may open the dialog again.
    RestoreEase();
    // The decision is over before the choice runs, so a choice that brings the dialog back
    // keeps it in progress; with no choice the game ends, and with it the decision.
    Callback choice = std::exchange(ResultCallback, nullptr);
    GameOverInProgress = false;
    if (choice)
        choice();
    else
        EndGame();
}

// Keeps only the first choice: while one is waiting, a later one is dropped and the result is
// false.
bool GameOverDialog::Record(Callback action) {
    if (ResultCallback)
        return false;
    ResultCallback = std::move(action);
    return true;
}

// Called on opening and on each change in the store, which may come while the dialog is closed, so
// a missing button or text is passed over.
void GameOverDialog::ShowCounts() {
    Store& store = Store::Instance();
    if (FadedButton* b = ButtonShuffle.get(); b && b->TextMesh())
        b->SetText(store.ShuffleString());
    if (FadedButton* b = ButtonDestroy.get(); b && b->TextMesh())
        b->SetText(store.DestroyString());
    if (FadedButton* b = ButtonChange.get(); b && b->TextMesh())
        b->SetText(store.ChangeString());
    if (FadedButton* b = ButtonUndo.get(); b && b->TextMesh())
        b->SetText(store.UndoString());
}

void GameOverDialog::OnNewGame() {
    // Each booster's one-time offer may be made again in the new game.
    _destroyOfferShowed = _shuffleOfferShowed = _handOfferShowed = false;
    GameOverInProgress = false;
    // Raised after the flag has been cleared, so listeners that read it see the decision as over.
    GameOverInProgressChanged.SafeInvoke();
}

// ---- The choices -------------------------------------------------------------------------

// What tells the three boosters the dialog offers apart.
struct GameOverDialog::BoosterChoice {
    ConsumableType type;
    // The help window's page ("Shuffle").
    const char* help;
    // Plain functions and member pointers let BoosterClick and OfferOrExpended serve all three
    // boosters without a branch for each.
    bool (*tutorialCompleted)();
    void (*setTutorialCompleted)(bool);
    bool (Store::*available)();
    // The board's mode flag set while its help is shown; none for Shuffle.
    bool Board::*attention;
    // The booster's use once owned (and after its help).
    void (*use)();
    PopupID expended;
    bool (SessionController::*video)();
    // What the expended popup runs once the player has the booster.
    void (*received)();
    // Names a field of the dialog and not a value, so the shared constant table holds nothing that
    // changes during a game.
    bool GameOverDialog::*offerShowed;
};

// Use and received are the same for Shuffle and for Destroy but not for Change, where a use from
// stock goes through UseChange and a newly received booster switches the board's attention mode.
// The last row has to stay Destroy, because ChoiceOf falls back to it.
const GameOverDialog::BoosterChoice GameOverDialog::Choices[3] = {
    {ConsumableType::Shuffle, "Shuffle", &Tutorial::ShuffleTutorialCompleted,
     &Tutorial::SetShuffleTutorialCompleted, &Store::IsShuffleAvailable, nullptr,
     &UISideGameplay::UsingShuffle, PopupID::DialogShuffleExpended,
     &SessionController::CanShowVideoForUseShuffle, &UISideGameplay::UsingShuffle,
     &GameOverDialog::_shuffleOfferShowed},
    {ConsumableType::Hand, "Change", &Tutorial::ChangeTutorialCompleted,
     &Tutorial::SetChangeTutorialCompleted, &Store::IsChangeAvailable, &Board::IsChangeAttention,
     &UISideGameplay::UseChange, PopupID::DialogChangeExpended, &SessionController::CanShowVideoForUseChange,
     &ChangeReceived, &GameOverDialog::_handOfferShowed},
    {ConsumableType::Destroy, "Destroy", &Tutorial::DestroyTutorialCompleted,
     &Tutorial::SetDestroyTutorialCompleted, &Store::IsDestroyAvailable, &Board::IsDestroyAttention,
     &DestroyReceived, PopupID::DialogDestroyExpended, &SessionController::CanShowVideoForUseDestroy,
     &DestroyReceived, &GameOverDialog::_destroyOfferShowed},
};

const GameOverDialog::BoosterChoice& GameOverDialog::ChoiceOf(ConsumableType type) {
    for (const BoosterChoice& choice : Choices)
        if (choice.type == type)
            return choice;
    // A type without a row of its own gets the Destroy row, so the returned reference is valid for
    // any type.
    return Choices[2];
}

bool GameOverDialog::OfferShowed(ConsumableType type) const { return this->*(ChoiceOf(type).offerShowed); }

void GameOverDialog::ShuffleClick() { BoosterClick(ChoiceOf(ConsumableType::Shuffle)); }
void GameOverDialog::ChangeClick() { BoosterClick(ChoiceOf(ConsumableType::Hand)); }
void GameOverDialog::DestroyClick() { BoosterClick(ChoiceOf(ConsumableType::Destroy)); }

void GameOverDialog::BoosterClick(const BoosterChoice& booster) {
    // Checked here and not left to Record, because the board's mode flag below would otherwise be
    // raised even though the choice is then refused.
    if (ResultCallback)
        return;
    // Points into the static table, so the callbacks may keep it after this call and even after
    // the dialog has gone.
    const BoosterChoice* b = &booster;
    // The help comes before the stock is looked at: a first click shows it with 0 boosters as well
    // as with 2. After that, 2 in stock means the booster is used, and 0 leads to the offer or the
    // expended popup.
    if (!b->tutorialCompleted()) {
        // Its first use: the help window, then the booster once the window has closed.
        if (b->attention)
            if (Board* board = TheBoard())
                board->*(b->attention) = true;
        Record([b] {
            OpenHelp(b->help, [b] {
                b->setTutorialCompleted(true);
                // Looked up again through the popup manager, as the dialog may be gone by the time
                // the help window closes.
                if (GameOverDialog* dialog = Find())
                    dialog->ResultCallback = nullptr;
                // The flag is lowered before the use, so that a use which toggles the mode, as
                // DestroyReceived does, does not start from the flag raised for the help.
                if (b->attention)
                    if (Board* board = TheBoard())
                        board->*(b->attention) = false;
                b->use();
            });
        });
    } else if ((Store::Instance().*(b->available))()) {
        Record([b] { b->use(); });
    } else {
        engine::Ref<GameOverDialog> self(this);
        // The offer needs the dialog's own flags, so this choice holds a Ref to the dialog and
        // does nothing if it has gone.
        Record([self, b] {
            if (GameOverDialog* dialog = self.get())
                dialog->OfferOrExpended(*b);
        });
    }
}

// Undo has no row in the table because it has a case more, that of no step to take back. That case
// is tested before the stock, so then no booster is used and no popup offers one.
void GameOverDialog::UndoClick() {
    if (ResultCallback)
        return;
    if (!Tutorial::UndoTutorialCompleted()) {
        Record([] {
            OpenHelp(
                "Undo",
                [] {
                    Tutorial::SetUndoTutorialCompleted(true);
                    if (GameOverDialog* dialog = Find())
                        dialog->ResultCallback = nullptr;
                    // The help does not lead to an undo, unlike that of the other boosters: the
                    // board is checked again and decides what comes next.
                    RecheckBoard();
                },
                true);
        });
    } else if (!Brickmoor::Progress::Instance().CanUndo()) {
        Record([] { RecheckBoard(); });
    } else if (Store::Instance().IsUndoAvailable()) {
        Record([] { UISideGameplay::UsingUndo(); });
    } else {
        Record([] {
            auto param = std::make_shared<Marvolt::UI::ViewParam>();
            // Runs once the player has got the booster. By then the step may no longer be there,
            // which UndoReceived tests for itself.
            param->Action = [] {
                UndoReceived();
            };
            PopupManager::Open(PopupID::DialogUndoExpended, param);
        });
    }
}

void GameOverDialog::ResetClick() {
    if (ResultCallback)
        return;
    // Reported after the check, so a second tap on a dialog that already has a choice is not
    // counted.
    Services::AnalyticsCollector::Instance().GameOverPopupRetryClicked();
    // OnClose would end the game without a choice too, but recording one keeps a later click on
    // another button from taking its place.
    Record([] { EndGame(); });
}

void GameOverDialog::ContinueClick() {
    if (ResultCallback)
        return;
    Services::AnalyticsCollector::Instance().GameOverPopupContinueClicked();
    engine::Ref<GameOverDialog> self(this);
    // The view starts from OnClose, when the dialog has already let go of the popup queue and the
    // board can be seen.
    Record([self] {
        if (GameOverDialog* dialog = self.get())
            dialog->StartContinueView();
    });
}

// The one-time offer needs three things: it has not been made in this game, the score is above
// OfferScore, and no rewarded video can be shown. Otherwise the expended popup opens. A score
// equal to OfferScore is not enough, and without a board the score counts as 0.
void GameOverDialog::OfferOrExpended(const BoosterChoice& booster) {
    bool& showed = this->*(booster.offerShowed);
    const bool videoAllowed = (SessionController::Instance().*(booster.video))() &&
                              Services::AdvertisementService::Service().IsRewardedVideoLoaded();
    const uint64_t score = TheBoard() ? TheBoard()->Score() : 0;
    if (showed || score <= OfferScore || videoAllowed) {
        auto param = std::make_shared<Marvolt::UI::ViewParam>();
        param->Action = booster.received;
        PopupManager::Open(booster.expended, param);
        return;
    }
    // Refers to the dialog's field, so the mark lasts until OnNewGame clears it.
    showed = true;
    WindowManager::Open(WindowID::OneTimeOffer,
                        std::make_shared<Marvolt::UI::ViewParam>("Consumable", booster.type));
}

// ---- The Continue view ------------------------------------------------------------------

void GameOverDialog::StartContinueView() {
    Board* board = TheBoard();
    UISideGameplay* hud = UISideGameplay::Instance();
    if (!board || !hud)
        return;
    // Ends a view that is still running; its handler ids would be overwritten below and its
    // handlers could no longer be removed.
    EndContinueView();
    continueView_ = true;
    engine::Ref<GameOverDialog> self(this);
    if (TouchItem* blocker = hud->BlockingCollider.get())
        blockingHandler_ = blocker->OnClick.Add([self] {
            if (GameOverDialog* dialog = self.get())
                dialog->BlockingTap();
        });
    // One index ties the type, the button and the handler id together: 0 is Change, 1 Destroy, 2
    // Shuffle. EndContinueView lists the buttons in the same order and has to change along with
    // this one.
    const ConsumableType types[3] = {ConsumableType::Hand, ConsumableType::Destroy, ConsumableType::Shuffle};
    ConsumableButton* buttons[3] = {hud->ChangeButton.get(), hud->DestroyButton.get(),
                                    hud->ShuffleButton.get()};
    for (int i = 0; i < 3; ++i)
        if (buttons[i] && buttons[i]->Item)
            extraHandlers_[i] = buttons[i]->Item->OnClick.Add([self, type = types[i]] {
                if (GameOverDialog* dialog = self.get())
                    dialog->ExtraBoosterTap(type);
            });
    board->SetAttentionLayer(true, nullptr, false, false);
    // Added after the layer has been switched on, so that the view's own switch cannot end it.
    layerHandler_ = board->OnAttentionLayerChanged.Add([self] {
        if (GameOverDialog* dialog = self.get())
            if (dialog->continueView_) {
                // This removes the very handler that is running, so the line after it uses the
                // local pointer and not the captured Ref.
                dialog->EndContinueView();
                dialog->GameOverInProgressChanged.SafeInvoke();
            }
    });
    // Lifts the HUD's boosters to the popup layer for the length of the view; EndContinueView puts
    // them back on the default one.
    hud->SetConsumableGuiLayer(Marvolt::LayerHelper::Popup());
}

void GameOverDialog::EndContinueView() {
    // Makes the call harmless at any time: on a restart, on destruction and after the view has
    // already ended.
    if (!continueView_)
        return;
    continueView_ = false;
    UISideGameplay* hud = UISideGameplay::Instance();
    // The HUD may have gone before the dialog. Its handlers need no removal then, but the board's
    // handler and the ids are still dealt with below.
    if (hud) {
        if (TouchItem* blocker = hud->BlockingCollider.get())
            blocker->OnClick.Remove(blockingHandler_);
        ConsumableButton* buttons[3] = {hud->ChangeButton.get(), hud->DestroyButton.get(),
                                        hud->ShuffleButton.get()};
        for (int i = 0; i < 3; ++i)
            if (buttons[i] && buttons[i]->Item)
                buttons[i]->Item->OnClick.Remove(extraHandlers_[i]);
        hud->SetConsumableGuiLayer(Marvolt::LayerHelper::Default());
    }
    if (Board* board = TheBoard())
        board->OnAttentionLayerChanged.Remove(layerHandler_);
    blockingHandler_ = layerHandler_ = 0;
    extraHandlers_[0] = extraHandlers_[1] = extraHandlers_[2] = 0;
}

// Runs in addition to the button's own click and only decides whether the attention layer stays.
// For Change and Destroy it stays if the help has been seen and the booster is in stock: with 1
// Destroy owned nothing happens here, with 0 the layer is left. Shuffle leaves it in each case.
void GameOverDialog::ExtraBoosterTap(ConsumableType type) {
    if (!continueView_)
        return;
    Store& store = Store::Instance();
    if (type == ConsumableType::Hand) {
        if (!Tutorial::ChangeTutorialCompleted() || !store.IsChangeAvailable())
            LeaveAttentionLayer();
    } else if (type == ConsumableType::Destroy) {
        if (!Tutorial::DestroyTutorialCompleted() || !store.IsDestroyAvailable())
            LeaveAttentionLayer();
    } else if (!Tutorial::ShuffleTutorialCompleted() ||
               (store.IsShuffleAvailable() && Settings::Instance().ShowDialog())) {
        LeaveAttentionLayer();
    } else {
        // Reached when the Shuffle help has been seen and there is either no stock or no dialog to
        // show before use. Only here is the button passed along to the board.
        UISideGameplay* hud = UISideGameplay::Instance();
        LeaveAttentionLayer(hud && hud->ShuffleButton ? hud->ShuffleButton->gameObject() : nullptr);
    }
}

void GameOverDialog::BlockingTap() {
    if (!continueView_)
        return;
    // OnClose cleared the flag when it ran the Continue choice; the tap takes the decision up
    // again.
    GameOverInProgress = true;
    Board* board = TheBoard();
    // In a booster's mode the tap goes to that booster's own button action. Only outside both
    // modes does it bring the dialog back.
    if (board && board->IsChangeAttention) {
        UISideGameplay::UseChange();
    } else if (board && board->IsDestroyAttention) {
        UISideGameplay::DestroyButtonOnClick();
    } else {
        // The layer is left first, since its change ends the Continue view and takes its handlers
        // off before the dialog opens again.
        LeaveAttentionLayer();
        PopupManager::Open(PopupID::GameOverDialog, nullptr);
    }
}

// ---- The eye ------------------------------------------------------------------------------

void GameOverDialog::EaseDown() {
    // Each press is reported, even one that is ignored below because a choice is waiting or the
    // eye is already held.
    Services::AnalyticsCollector::Instance().GameOverPopupEaseDown();
    TouchItem* eye = ButtonEase.get();
    if (ResultCallback || easeHeld_ || !eye)
        return;
    easeHeld_ = true;
    // Only the picture is hidden; the object has to stay active to receive the release.
    if (engine::SpriteRenderer* icon = eye->Icon())
        icon->SetEnabled(false);
    if (engine::BoxCollider* collider = eye->ItemCollider())
        collider->size = EaseHeldCollider;
    easeParent_ = eye->transform()->parent();
    // The eye leaves the dialog before the frame is hidden; otherwise it would be switched off
    // along with it and the release would not arrive. The old parent is kept for RestoreEase.
    eye->transform()->SetParent(nullptr);
    if (Marvolt::UI::PopupContent* frame = PopupContent.get())
        if (frame->PopupContainer && frame->PopupContainer->parent())
            frame->PopupContainer->parent()->gameObject()->SetActive(false);
    if (Board* board = TheBoard())
        board->SetAttentionLayer(true, nullptr, false, true);
}

void GameOverDialog::EaseUp() {
    Services::AnalyticsCollector::Instance().GameOverPopupEaseUp();
    RestoreEase();
}

// Both the release and the closing of the dialog come here. The held flag lets only the first of
// them act, and keeps a close without a held eye from touching the board's layer.
void GameOverDialog::RestoreEase() {
    if (!easeHeld_)
        return;
    easeHeld_ = false;
    TouchItem* eye = ButtonEase.get();
    if (eye) {
        if (engine::SpriteRenderer* icon = eye->Icon())
            icon->SetEnabled(true);
        if (engine::BoxCollider* collider = eye->ItemCollider())
            collider->size = EaseCollider;
        eye->transform()->SetParent(easeParent_.get());
    }
    easeParent_ = nullptr;
    if (Marvolt::UI::PopupContent* frame = PopupContent.get())
        if (frame->PopupContainer && frame->PopupContainer->parent())
            frame->PopupContainer->parent()->gameObject()->SetActive(true);
    LeaveAttentionLayer();
}

// ---- The template -------------------------------------------------------------------------

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::Sliced;

constexpr Marvolt::Color32 Ink{74, 52, 40, 255};
constexpr Marvolt::Color32 White{255, 255, 255, 255};

FadedButton* Faded(engine::GameObject* go, engine::Vector2 size) {
    go->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0.2f};
    return go->AddComponent<FadedButton>();
}

// A booster's button: its slot, the HUD's booster picture and its count on a badge.
FadedButton* BoosterButton(engine::GameObject* root, const char* name, const std::string& sprite, int slot) {
    // Centres the four slots, 0 to 3, on the dialog: slot 0 lies 1.5 spacings to the left of the
    // middle, slot 1 half a spacing to the left and slot 3 1.5 to the right.
    const float x = (static_cast<float>(slot) - 1.5f) * GameOverDialog::BoosterButtonSpacing;
    auto* go = Child(root, name, {x, 5.35f, -0.1f});
    const float s = GameOverDialog::BoosterButtonScale;
    // The scale applies to the whole button, so the collider's size and the places of the icon and
    // badge below are in units before scaling.
    go->transform()->SetLocalScale({s, s, 1});
    FadedButton* button = Faded(go, {2.7f, 2.7f});
    button->BackGroundSprite = Picture(go, "GameOver/booster_slot", 20, "Popup");
    button->icon = Picture(Child(go, "Icon", {0, 0.08f, -0.02f}), sprite, 21, "Popup");
    auto* badge = Child(go, "Badge", {0.95f, -0.9f, -0.04f});
    Picture(badge, HudLook::CountBadge, 22, "Popup");
    // Has no wording of its own; ShowCounts writes the store's count into it.
    button->text = Label(Child(badge, "Count", {0, 0.02f, -0.02f}), 0.46f, White, 23, 0, {}, "Popup");
    return button;
}

FadedButton* AnswerButton(engine::GameObject* root, const char* name, const char* sprite, const char* key,
                          float x) {
    auto* go = Child(root, name, {x, 2.05f, -0.1f});
    FadedButton* button = Faded(go, {4.3f, 1.45f});
    button->BackGroundSprite = Sliced(go, sprite, {4.3f, 1.45f}, 20, "Popup");
    button->text = Label(Child(go, "Label", {0, 0.1f, -0.05f}), 0.62f, White, 21, 0, key, "Popup");
    return button;
}

} // namespace

engine::GameObject* GameOverDialog::Build(engine::Transform* parent) {
    // Inactive until all the fields are filled, because Awake and Start work on the buttons and
    // would otherwise find them empty.
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Picture(Child(root, "NoMoves", {-3.55f, 7.65f, -0.1f}), "GameOver/no_moves", 20, "Popup");
    Marvolt::Text* message =
        Label(Child(root, "Message", {0.35f, 7.65f, -0.1f}), 0.78f, Ink, 20, 6.0f, "game_over_text", "Popup");
    FadedButton* undo = BoosterButton(root, "ButtonUndo", HudLook::BoosterUndo, 0);
    FadedButton* shuffle = BoosterButton(root, "ButtonShuffle", HudLook::BoosterShuffle, 1);
    FadedButton* change = BoosterButton(root, "ButtonChange", HudLook::BoosterChange, 2);
    FadedButton* destroy = BoosterButton(root, "ButtonDestroy", HudLook::BoosterDestroy, 3);
    FadedButton* reset = AnswerButton(root, "ButtonReset", "UI/button_red", "button_label_retry", -2.45f);
    FadedButton* next =
        AnswerButton(root, "ButtonContinue", "UI/button_green", "button_text_continue", 2.45f);

    auto* eyeObject = Child(root, "ButtonEase", {4.15f, 8.55f, -0.15f});
    eyeObject->AddComponent<engine::BoxCollider>()->size = EaseCollider;
    auto* eye = eyeObject->AddComponent<TouchItem>();
    eye->icon = Picture(eyeObject, "GameOver/eye", 24, "Popup");

    auto* dialog = root->AddComponent<GameOverDialog>();
    dialog->Message = message;
    dialog->ButtonShuffle = shuffle;
    dialog->ButtonChange = change;
    dialog->ButtonDestroy = destroy;
    dialog->ButtonUndo = undo;
    dialog->ButtonReset = reset;
    dialog->ButtonContinue = next;
    dialog->ButtonEase = eye;
    // Comes after the last child has been made, so that the whole tree is there when the layer is
    // set.
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void GameOverDialog::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName, &GameOverDialog::Build);
}
