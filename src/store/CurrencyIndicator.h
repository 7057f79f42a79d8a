#pragma once
// The coin and crystal panel at the top of the game screen. It waits above the screen and
// slides down while a screen that deals in money is shown (the store side menu, the hero
// choice and hero windows, the roulette, the booster-expended and conversion dialogs) and
// whenever a wallet changes. A gain flies coins (or crystals) from the middle of the screen
// into the counter, which then counts up to the store's total and swells; a loss counts down
// at once. Changes that come together play one after another, the one queued last first, and
// a change waits while a chest is being opened. Half a second after the last change's swell
// the panel slides away again unless a money screen is still shown. A screen may lend the
// panel's plus button its handler. The flying pieces come from the object pool and go back
// to it when they land, so every flight uses the same few pieces.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "store/ConsumableChangeEventArgs.h"
#include "ui/PopupID.h"
#include "ui/SideMenuID.h"
#include "ui/WindowID.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CurrencyFX;
class TouchItem;
namespace Marvolt {
class Text;
}

class CurrencyIndicator : public engine::Component {
public:
    using Action = std::function<void()>;

    // Seconds of a count animation; the counter swells over its first half and shrinks back
    // over its second.
    static constexpr float CounterAnimationDuration = 0.5f;
    static constexpr float SwellScale = 1.2f;
    // Local heights of the panel: hidden above the screen, shown, and shown on a tall screen.
    static constexpr float HiddenY = 5;
    static constexpr float ShownY = -2;
    static constexpr float TallShownY = -2.5f;
    static constexpr float SlideSeconds = 0.2f;
    // Pieces of one flight.
    static constexpr int CoinsPerFlight = 10;
    static constexpr int CrystalsPerFlight = 7;
    // A flight: each piece bursts out for BurstSeconds to a random point within BurstRadius
    // of the start, waits a random delay, then flies FlySeconds to its counter.
    static constexpr float BurstSeconds = 0.3f;
    static constexpr float BurstRadius = 4;
    static constexpr float MinDelay = 0.1f;
    static constexpr float MaxDelay = 0.4f;
    static constexpr float FlySeconds = 1;
    // The coins' sound starts this long after their flight.
    static constexpr float CoinSoundDelay = 0.6f;
    // The wait of the closing check after the last change's swell, and of its repeat after
    // a flight still under way.
    static constexpr float ClosingDelay = 0.5f;
    static constexpr float ClosingRecheckDelay = 0.3f;

    // The screens that show the panel.
    static constexpr std::array<PopupID, 4> SuitablePopups{
        PopupID::DialogDestroyExpended, PopupID::DialogShuffleExpended, PopupID::DialogChangeExpended,
        PopupID::ConvertDialog};
    static constexpr std::array<WindowID, 3> SuitableWindows{WindowID::HeroChoose, WindowID::HeroMenu,
                                                             WindowID::RouletteWindow};
    static constexpr std::array<SideMenuID, 1> SuitableSideMenus{SideMenuID::Store};

    // The panel's layout, set by its template.
    engine::Ref<Marvolt::Text> _coinCountText;
    engine::Ref<Marvolt::Text> _crystalCountText;
    engine::Ref<engine::Transform> _coinCounterTransform;
    engine::Ref<engine::Transform> _crystalCounterTransform;
    // The icons; where they are once the panel has first slid in is where pieces fly to.
    engine::Ref<engine::SpriteRenderer> _coinSprite;
    engine::Ref<engine::SpriteRenderer> _crystalSprite;
    // Where the flying pieces start (outside the panel, so it does not move with it).
    engine::Ref<engine::Transform> _coinFxParent;
    engine::Ref<TouchItem> _plusButton;

    // The panel of the run; null before it is created and once it is gone.
    static CurrencyIndicator* Instance();

    // The handlers lent to the plus button, raised by its click.
    Marvolt::Event<> PlusButtonClicked;
    // Raised after every closing check, whether it closed the panel or not.
    Marvolt::Event<> AnimationComplete;

    // Both counters show the store's totals at once.
    void Refresh();
    // Slides the panel in; nothing when it is open.
    void Open();
    // Slides the panel out, unless it is closed or a count or a flight is under way. A close
    // asked for during the first slide-in (the panel is not open until it has ended) slides
    // it out once it has ended, unless a change is waiting or it was asked in again.
    void Close();
    // Shows the plus button and adds the action to its handlers.
    void ActivatePlusButton(Action action);
    // Hides the plus button and drops every handler, not only the given one.
    void DeActivatePlusButton(Action action);

    // Runs the action when the first piece of the flight under way, or else of the next one,
    // lands.
    void AddFlightAnimationComplete(Action action) { FlightAnimationComplete.push_back(std::move(action)); }

    bool IsOpened() const { return _isOpened; }
    bool IsChangeAnimationInProgress() const { return _changeAnimationInProgress; }
    bool IsFlightAnimationInProgress() const { return _flightAnimationInProgress; }
    // Changes waiting to play, without the closing check.
    int PendingChanges() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Change { Coin, Crystal, ClosingCheck };
    struct Pending {
        Change change;
        std::optional<ConsumableChangeEventArgs> args; // none with the closing check
    };
    // What differs between the two counters.
    struct Counter {
        Marvolt::Text* text = nullptr;
        engine::Transform* transform = nullptr;
        engine::Vector3 scale{1, 1, 1};
        engine::Vector3 target{};
        int total = 0;
    };

    Counter CounterOf(Change change) const;
    static int ShownNumber(const Marvolt::Text* text);

    void OnSabreAspectRatio();
    void FollowScreens();
    void OnPopupOpen(PopupID id);
    void OnPopupClose(PopupID id);
    void OnWindowOpen(WindowID id);
    void OnWindowClose(WindowID id);
    void OnSideMenuOpen(SideMenuID id);
    void OnSideMenuClose(SideMenuID id);
    static bool IsMoneyScreenShown();

    void QueueChange(Change change, const ConsumableChangeEventArgs& args);
    void ShowQueued();
    void AfterSlide();
    void AfterChest();
    void PlayNextChange();
    void PlayChange(Change change);
    // A coin or a crystal from the pool, under the start of the flights.
    static CurrencyFX* TakePiece(Change change, engine::Transform* start);
    void Fly(Change change);
    void Land(Change change);
    void StartCountAnimation(Change change);
    void OnSwellPeak(engine::Transform* counter, engine::Vector3 scale);
    // The closing check after seconds of game time, on the dispatcher's object.
    static engine::Routine ClosingCheckAfter(engine::Ref<CurrencyIndicator> indicator, float seconds);
    void StartClosingCheck(float wait);
    void RunClosingCheck();

    // Handlers run when a slide-in ends.
    Marvolt::Event<> OpenComplete;
    // Run when the first piece of a flight lands, then cleared.
    std::vector<Action> FlightAnimationComplete;
    // The changes waiting, the closing check at the bottom; the top plays first.
    std::vector<Pending> ActionStack;
    // What to play when the current change's swell peaks.
    Action _valueChanged;
    bool _changeAnimationInProgress = false;
    bool _flightAnimationInProgress = false;
    bool _isOpened = false;
    // The flight targets, zero until the first slide-in has ended.
    engine::Vector3 _coinsPosition{};
    engine::Vector3 _crystalsPosition{};
    engine::Vector3 _coinCounterScale{1, 1, 1};
    engine::Vector3 _crystalCounterScale{1, 1, 1};
    float _shownDestination = ShownY;

    Marvolt::HandlerId recordTargets_ = 0;
    // A close came during the first slide-in.
    bool closeAfterSlide_ = false;
    Marvolt::HandlerId afterSlide_ = 0;
    Marvolt::HandlerId afterChest_ = 0;
    Marvolt::HandlerId sabre_ = 0;
};
