#pragma once
// The popup through which every chest is opened and granted (popup 16). An opener gives
// "chestType" and may give "place" (reported to analytics), "additionalReward" (offer the
// additional chest after it when a rewarded video is ready), "withoutHeroCheck" (true: no
// hero-unlock popup after it), a fixed content ("initForCards" with "commonCards",
// "rareCards", "epicCards"; or "initForConsumables" with "shuffle", "destroy", "change",
// "coin", "crystal"), and its Closed callback.
//
// The chest (ChestAnimationView) comes in closed (Locked) once the popup has opened; the
// first tap opens it (Unlocked) and deals its cards in waves of three on the game clock: a
// card every 0.7 s, and after a full wave with more to come, 1.2 s later, the tap button for
// the next wave (dealt 0.5 s after the tap, the wave before flown off). After the last card
// 0.7 s to LastItem, 0.7 s more to the tap button; that tap sends the chest away, and when it
// has gone (Closed) the summary panel (ChestRewardPanelView) shows its items one by one, then
// the tap button again, whose tap collects the chest: Claimed, then one follow-up. Each card grants its
// reward once, at the end of its reveal or when it flies off, whichever comes first; the pending chest keeps
// what is not granted yet. The back key acts as a tap only once every card has been dealt and the tap button
// shows; while cards are dealt it is ignored.
//
// Follow-ups, after the popup has closed: with "additionalReward" and a video loaded the
// additional chest popup (17), the callbacks running when it has closed; with
// "withoutHeroCheck" or a window open, the callbacks at once; else, when no other popup
// waits and a hero was unlocked, the hero-unlock popup (22), the callbacks when it has closed;
// otherwise the callbacks at once. Each opening's callbacks run once, after its own chest.
//
// A chest without any card is collected as soon as it has come in; a missing or unknown
// "chestType" is a warning, and the popup closes with its callbacks run.

#include "chests/ChestAnimationView.h"
#include "chests/ChestCardAnimationView.h"
#include "chests/ChestContent.h"
#include "chests/ChestDealing.h"
#include "chests/ChestPopupStatus.h"
#include "chests/ChestRewardPanelView.h"
#include "common/ChestType.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "foundation/Event.h"
#include "ui/Popup.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class TouchItem;

namespace Marvolt {
class Text;
}

class ChestPopup : public Marvolt::UI::Popup {
public:
    static constexpr const char* TemplateName = "ChestPopup";
    // The waits of the dealing, in seconds of game time.
    static constexpr float NextStepDelay = ChestDealing::NextStepDelay;
    static constexpr float FullWaveDelay = ChestDealing::FullWaveDelay;
    static constexpr float NextWaveDelay = ChestDealing::NextWaveDelay;
    static constexpr int WaveSize = ChestDealing::WaveSize;

    // The player collected a chest of this type.
    static Marvolt::Event<ChestType>& Claimed();
    // A chest's cards were built, before anything is shown.
    static Marvolt::Event<>& CardGenerateCompelte();

    // Set in the template.
    engine::Ref<TouchItem> _tapButton;
    engine::Ref<Marvolt::Text> _tapLabel;
    engine::Ref<ChestAnimationView> _chestAnimation;
    engine::Ref<ChestRewardPanelView> _rewardPanel;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnClose() override;
    bool OnBackKey() override;

    // A tap on the tap button.
    void OnTap();

    ChestPopupStatus Status() const { return _status; }
    ChestType Type() const { return _chestType; }
    const ChestContent& Content() const { return content_; }
    int StartCardsCount() const { return _startCardsCount; }
    int CardsLeft() const { return static_cast<int>(_cards.size()); }
    // The cards on the table now, in their places from the left.
    std::vector<ChestCardAnimationView*> TableCards() const;
    bool TapShown() const { return tapShown_; }
    // The summary items shown so far.
    int SummaryShown() const;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    // Makes the popup and its cards known to the object pool.
    static void Register();

private:
    using Callbacks = std::vector<std::function<void()>>;

    // Takes the opener's Closed callback over (it runs once, after the follow-up).
    void ReadParameters(Marvolt::UI::ViewParam* values);
    ChestContent BuildContent(const Marvolt::UI::ViewParam* values);
    void Arrived();
    engine::Routine DealWave(float delay);
    void ChestGone();
    void DealNext(ChestCardAnimationView* card);
    void ShowTap(bool shown);
    void FlyOffTable();
    void CloseRewardPanel();
    // Runs the callbacks after the next close of the popup of this id.
    void After(PopupID id, Callbacks callbacks);
    void OnPopupClosed(PopupID id);
    static void Run(const Callbacks& callbacks);
    void StopRoutines();

    ChestType _chestType = ChestType::Gift;
    bool valid_ = false;
    ChestContent content_;
    std::deque<ChestCardAnimationView*> _cards;
    int wave_ = 0;
    int _startCardsCount = 0;
    int dealt_ = 0;
    ChestPopupStatus _status = ChestPopupStatus::Locked;
    bool _hasAdditionalReward = false;
    bool _withoutHeroCheck = false;
    Callbacks _closed;
    int pendingId_ = 0;
    bool tapShown_ = false;
    bool arrived_ = false;
    bool collected_ = false;
    engine::RoutineHandle routine_;
    std::map<PopupID, std::deque<Callbacks>> afterClose_;
};
