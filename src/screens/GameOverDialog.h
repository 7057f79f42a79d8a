#pragma once
// The no-moves dialog the board opens when no group is left: it offers the boosters that can
// save the game (Undo, Shuffle, Change, Destroy, each with its count or "+"), Reset, which ends the
// game, Continue, which lets the player look at the lifted board and use the HUD's booster
// buttons (a tap beside the board outside a booster mode brings the dialog back), and an eye
// button that shows the board while it is held. Nothing acts on the tap itself: the first
// choice is recorded and runs once the dialog has finished closing; a close without a choice
// ends the game. A booster none of which is owned opens its expended popup, or, once per game
// and booster when the score is above 3,000,000 and no rewarded video for it can be watched,
// the one-time offer of 100 of it. A tap beside the dialog does not close it.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "gameui/GameOverProgress.h"
#include "store/ConsumableType.h"
#include "ui/Popup.h"

#include <cstdint>
#include <functional>

class FadedButton;
class TouchItem;
namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}

// Its wait (GameOverInProgress and its change) is GameOverProgress, which the statistics and
// the tournament beneath the screens wait on.
class GameOverDialog : public Marvolt::UI::Popup, public GameOverProgress {
public:
    static constexpr const char* TemplateName = "GameOverDialog";
    // A missing booster may be offered once a game only above this score.
    static constexpr uint64_t OfferScore = 3000000;
    // The eye's collider while it is held (it catches the release anywhere) and at rest.
    static constexpr engine::Vector3 EaseHeldCollider{10, 40, 1};
    static constexpr engine::Vector3 EaseCollider{3, 3, 1};

    engine::Ref<Marvolt::Text> Message;
    engine::Ref<FadedButton> ButtonShuffle, ButtonDestroy, ButtonChange, ButtonUndo, ButtonReset,
        ButtonContinue;
    // The booster buttons stand smaller than the HUD's, four in a row.
    static constexpr float BoosterButtonScale = 0.82f;
    static constexpr float BoosterButtonSpacing = 2.4f;
    // The eye: its icon is the touch item's own.
    engine::Ref<TouchItem> ButtonEase;

    // The recorded choice, run once the dialog has closed.
    Callback ResultCallback;

    // The dialog of the pool's template (made on first use); null without one.
    static GameOverDialog* Find();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    // The popup's close; then the recorded choice, or with none the end of the game.
    void OnClose() override;

    // The choices; each records one action, and only the first after an open counts.
    void ShuffleClick();
    void ChangeClick();
    void DestroyClick();
    // The Undo choice: its help on the first use; with nothing to undo the board is asked
    // again; when owned the undo; else the Undo-expended popup.
    void UndoClick();
    void ResetClick();
    void ContinueClick();
    // The eye pressed and released.
    void EaseDown();
    void EaseUp();

    // The one-time offer of the booster was shown in this game.
    bool OfferShowed(ConsumableType type) const;
    // From the Continue choice until the board's attention layer next changes.
    bool ContinueViewActive() const { return continueView_; }
    // The eye's press did its work and the board is shown.
    bool EaseHeld() const { return easeHeld_; }

    // The dialog's scene object, to be shown in the popup frame.
    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the template known to the object pool ("GameOverDialog").
    static void Register();

protected:
    // The six buttons go back with the click's effect and sound; the eye only clicks.
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    struct BoosterChoice;
    static const BoosterChoice Choices[3];
    static const BoosterChoice& ChoiceOf(ConsumableType type);

    // Records action as the choice unless one was recorded already.
    bool Record(Callback action);
    // A booster's choice: its help on the first use, its use when owned, else the expended
    // popup or the one-time offer.
    void BoosterClick(const BoosterChoice& booster);
    // The expended popup of a booster none of which is owned, or its one-time offer.
    void OfferOrExpended(const BoosterChoice& booster);
    void ShowCounts();
    void OnNewGame();
    // The Continue view: the lifted board with the HUD's booster buttons.
    void StartContinueView();
    void EndContinueView();
    void BlockingTap();
    // Undoes the eye's press, if it did its work.
    void RestoreEase();
    void ExtraBoosterTap(ConsumableType type);

    bool _destroyOfferShowed = false;
    bool _shuffleOfferShowed = false;
    bool _handOfferShowed = false;
    // The eye's parent while it is held.
    engine::Ref<engine::Transform> easeParent_;
    bool easeHeld_ = false;
    bool continueView_ = false;
    bool wired_ = false;
    Marvolt::HandlerId blockingHandler_ = 0, layerHandler_ = 0;
    Marvolt::HandlerId extraHandlers_[3] = {0, 0, 0};
};
