#pragma once
// A strip of rewards: up to three heroes' cards and the coins, one item each. A hero card
// record with more heroes than items shows the first three (a warning says so).

#include "chests/RewardItemView.h"
#include "engine/Ref.h"
#include "ui/ViewItem.h"

#include <array>

class RewardCard;
class RewardCoin;
namespace Missions {
class Mission;
}

namespace Marvolt::Brickmoor::UI {

class RewardView : public Marvolt::UI::ViewItem {
public:
    static constexpr size_t CardItems = 3;

    // Set in the template.
    std::array<engine::Ref<RewardItemView>, CardItems> heroCardItemView;
    engine::Ref<RewardItemView> monetItemView;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active);
    // Hides every item.
    void Init(Missions::Mission* mission);
    // One item per hero of the cards (in their order), and the coins when given.
    void Init2(const RewardCard* card, const RewardCoin* coin);
    void Reset();

    static RewardView* Build(engine::Transform* parent, engine::Vector3 at, const char* layer, int order);

private:
    void HideAll();

    bool isActive_ = true;
};

} // namespace Marvolt::Brickmoor::UI
