#pragma once
// The popup that shows one hero's cards with the chest's card machinery but no chest
// (popup 25): confetti, the card dealt at once, large and from below, and a tap to close.
// "showBonusHero" shows the bonus hero of the league the player has just left, with the
// cards that unlock it; otherwise "heroInfo" (a hero and a count) names the hero and its
// cards, and "cardsGranted" says the opener has granted them already (the card only shows
// them). Without such a hero the popup closes at once and shows no card. The opener's
// Closed callback runs once the popup has closed; its Action once it has opened.
//
// The card grants its cards as every chest card does: at the end of its reveal, or when it
// flies off at the tap; a bonus hero still locked gets no card here and keeps its lock.

#include "chests/ChestBonusAnimationView.h"
#include "chests/ChestCardAnimationView.h"
#include "chests/ChestPopupStatus.h"
#include "chests/ChestRewardPanelView.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/Popup.h"

#include <deque>
#include <functional>
#include <vector>

class TouchItem;

namespace Marvolt {
class Text;
}

class LeagueBonusHeroPopUp : public Marvolt::UI::Popup {
public:
    static constexpr const char* TemplateName = "LeagueBonusHero";

    engine::Ref<ChestBonusAnimationView> _chestAnimation;
    engine::Ref<ChestRewardPanelView> _rewardPanel;
    engine::Ref<TouchItem> _tapButton;
    engine::Ref<Marvolt::Text> _tapLabel;
    engine::Vector3 _chestScale{0.8f, 0.8f, 0};

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnClose() override;
    bool OnBackKey() override;

    void OnTap();

    ChestPopupStatus Status() const { return _status; }
    // The hero shown, None when there was none.
    HeroId Hero() const { return hero_; }
    bool TapShown() const { return tapShown_; }
    std::vector<ChestCardAnimationView*> TableCards() const;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

private:
    using Callbacks = std::vector<std::function<void()>>;

    void BuildCard(const Marvolt::UI::ViewParam* values);
    engine::Routine DealWave(float delay);
    void ShowTap(bool shown);
    void CloseRewardPanel();
    void StopRoutines();

    ChestPopupStatus _status = ChestPopupStatus::Locked;
    std::deque<ChestCardAnimationView*> _cards;
    int _startCardsCount = 0;
    int wave_ = 0, dealt_ = 0;
    HeroId hero_ = HeroId::None;
    bool tapShown_ = false;
    bool collected_ = false;
    Callbacks _closed;
    std::function<void()> opened_;
    engine::RoutineHandle routine_;
};
