#pragma once
// The HUD around the board, the game screen's gameplay side menu: the score and the move
// counter, the tournament rank button, the Undo, Shuffle, Change and Destroy buttons with their
// counts, the retry, roulette, free gift and cancel buttons, the blocking collider, and the capture of
// the framed board for sharing. Its taps act only while the board takes taps. It follows the
// board's steps (the score), the move counter (the steps), the wallets (the booster counts),
// the tournament's result (the rank) and the window stack (the game-over check after a
// window closes). On a tall screen both HUD groups shrink and move once. A capture draws the
// frame's area (score, steps and board, with the golden border and the share logo, without the
// buttons) into Screenshot at Coef pixels per world unit, at most 1024 wide.

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/SideMenu.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine
class ConsumableButton;
class EasyMatching;
class FreeGift;
class RankButtonIndicator;
class ScoreIndicator;
class StepsIndicator;
class TouchItem;

class UISideGameplay : public Marvolt::UI::SideMenu {
public:
    // Pictures wider than this are scaled down to it.
    static constexpr int MaxScreenshotWidth = 1024;
    // The file the share path writes, in the data folder.
    static constexpr const char* ScreenshotFile = "screenshot.png";
    // The render layer only the capture's camera draws (the border and the logo), and the one
    // it leaves out (the buttons).
    static constexpr int ShareLayer = 17;
    static constexpr int NotSharedLayer = 18;
    // The tall layout.
    static constexpr engine::Vector3 TallScale{0.85f, 0.85f, 1};
    static constexpr engine::Vector3 TallTopPosition{0, 7.5f, 0};
    static constexpr engine::Vector3 TallBottomPosition{0, -7.3f, -3};

    // Scene data.
    engine::Ref<ConsumableButton> ChangeButton, ShuffleButton, DestroyButton, UndoButton;
    engine::Ref<ScoreIndicator> ScoresIndicator;
    engine::Ref<StepsIndicator> StepsIndicatorView;
    engine::Ref<RankButtonIndicator> RankButton;
    engine::Ref<TouchItem> RetryButton, RouletteButton, CancelBoardAttentionButton;
    engine::Ref<TouchItem> BlockingCollider;
    engine::Ref<EasyMatching> EasyMatchingBadge;
    engine::Ref<FreeGift> FreeGiftButton;
    engine::Ref<engine::Transform> GuiTopTransform, GuiBottomTransform;
    engine::Ref<engine::Camera> ScreenshotCamera;
    engine::Ref<engine::SpriteRenderer> ScreenshotFrame, ScreenShotLogo;

    // Screen pixels of the crop's bottom left and per world unit of the frame.
    int PositionX = 0;
    int PositionY = 250;
    int Coef = 45;

    // The HUD of the game screen; null until one is made.
    static UISideGameplay* Instance();
    // The last capture, or none.
    static std::shared_ptr<engine::Texture>& Screenshot();
    // Raised after every capture.
    static Marvolt::Event<>& ScreenShotComplete();
    // A request for the score's star after a delay in seconds.
    static Marvolt::Event<float>& ScoreFxWithDelay();
    // The rank button opened the tournament window.
    static Marvolt::Event<>& OnOpenRank();
    // The tall layout was applied.
    static inline bool HighScreen = false;

    // The booster flows, shared with the no-moves dialog and the booster-expended dialogs.
    // Each acts only while the board takes taps. The first use of a booster opens its help
    // window, and the flow runs again once it has closed; a booster none of which is owned
    // opens its expended popup; Shuffle and Undo ask for confirmation, Change and Destroy
    // enter their board mode (the board asks when the cells are picked). Every use is paid
    // through the store's refusing spend: what the wallet cannot cover is not used.
    void ChangeButtonOnClick();
    void ShuffleButtonOnClick();
    static void UseChange();
    static void DestroyButtonOnClick();
    static void ShuffleFlow();
    static void UsingShuffle();
    // The Shuffle, Change and Destroy buttons count up to the player's totals one after
    // another.
    void PlayBoosterCounts();
    // The Undo entry: it leaves no board mode first.
    static void UndoButtonOnClick();
    // The undo of the last step; the Undo booster is spent only when the undo was done.
    static void UsingUndo();
    // The button that leaves a board mode.
    void ShowCancelBoardAttentionButton();
    void HideCancelBoardAttentionButton();
    bool CancelBoardAttentionButtonShown() const;
    // The collider behind the lifted board.
    void SetBlockingCollider(bool enabled);
    bool BlockingColliderEnabled() const;
    // The roulette button hides while the dealer's boost badge shows and comes back when the
    // badge has gone (called once the HUD holds its badge).
    void MakeRouletteSubscribe();

    // Captures the frame's area into Screenshot (see the header), then ScreenShotComplete.
    void MakeScreenshot();
    // Captures and writes the picture to the data folder, shares it (a copy in the pictures
    // folder) and tells the player where it went; returns the data folder's path, or an empty
    // path (with an error line and the no-connection monolog) when it could not be written
    // or shared.
    std::string ButtonShareOnClick();
    // Puts the Shuffle, Change and Destroy buttons on a render layer (the no-moves dialog's
    // Continue view lifts them; the dialog offers Undo itself).
    void SetConsumableGuiLayer(int layer);
    // The tournament tutorial's HUD: without the bottom group, the retry and roulette buttons
    // and the tab bar, the rank button too unless withoutRankButton, and the menu button opening
    // the settings; ShowUIForTournament brings it all back.
    void HideUiForTournament(bool withoutRankButton);
    void ShowUIForTournament();
    void HideUIForScreenshot();
    void ShowUI();
    void ReturnUIToPreviousState();
    void OnUIGameplayOpened() { OnOpen(); }

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Awake() override;
    void OnDestroy() override;
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

    // The HUD as the game screen shows it, under the side-menu strip: both groups, their
    // buttons and indicators, the frame, the logo and the capture's camera.
    static UISideGameplay* Build(engine::Transform* parent);

private:
    void ApplyTallLayout();
    // Coef, the crop's origin and the capture's camera from the frame and the screen: the
    // camera sees the frame as wide as the screen, at its middle.
    void PlaceCapture();
    // The tournament tutorial's parts shown or hidden (the rank button too unless keepRank).
    void SetTournamentUi(bool shown, bool keepRank);
    void OnWindowClosed();
    void RetryOnClick();
    void RouletteOnClick();
    void RankOnClick();
    void CancelAttentionOnClick();
    void OnTournamentComplete(uint32_t rank);

    bool tablet_ = false;
    bool tallApplied_ = false;
    bool returnAfterCapture_ = false;
    engine::Vector3 boardPosition_{}, boardScale_{1, 1, 1};
};
