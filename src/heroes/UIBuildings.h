#pragma once
// The buildings window: the fifteen building levels 10 to 24 as cards in a scroll, each on
// its anchor named after its level (every second card on the alternate plate), the levels
// the player has reached unlocked and the others locked; an info button with the mentor's
// description; and the reward of the two building achievements (first for reaching every
// level, then for upgrading a building above upgrade level 3), claimed for crystals once
// complete. The first six cards are filled as it opens, the others when its show has ended.
// A tap beside the window closes it.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
namespace Marvolt::Brickmoor::UI {
class StoreScroll;
}
class BuildCard;
class BuildData;
class TouchItem;

class UIBuildings : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "Buildings";
    // The cards filled while the window opens; the others wait for the end of its show.
    static constexpr int CardsAtOpen = 6;
    static constexpr const char* CollectAllReason = "AllBuildingsCollectReward";
    static constexpr const char* UpgradeReason = "UpgradeBuildToNeedLevel";
    // The alternate plate of every second card.
    static constexpr const char* AlternateBackground = "Buildings/card_alt";
    // The height of the cards' view, and the height one card takes in it.
    static constexpr float ViewTop = 6.2f;
    static constexpr float ViewBottom = -5.6f;
    static constexpr float CardStep = 2.35f;

    // Scene data.
    engine::Ref<Marvolt::Brickmoor::UI::StoreScroll> Scroll;
    std::vector<engine::Ref<TouchItem>> BlockingColliders;
    std::vector<engine::Ref<engine::Transform>> BuildPositionList;
    engine::Ref<Marvolt::Text> RewardNotification;
    engine::Ref<TouchItem> RewardButton;
    engine::Ref<TouchItem> InfoButton;
    engine::Ref<engine::GameObject> InfoBadge;
    engine::Ref<engine::GameObject> RewardContent;
    engine::Ref<Marvolt::Text> HardCount;

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void OnClose() override;

    // 1: the reward for reaching every level waits; 2: the reward for an upgraded building
    // waits; 0: both were claimed.
    int MissionIndex() const { return missionIndex_; }
    const std::vector<engine::Ref<BuildCard>>& BuildCards() const { return buildCards_; }
    int RewardCount() const { return rewardCount_; }

    void OnInfoClicked();
    void OnRewardClicked();

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    // Makes the window's template known to the object pool ("Buildings").
    static void Register();

private:
    void OnBuildUpgradeLevelUp(int index, const BuildData& data);
    void InitCard(size_t index);
    void UpdateRewardElement();
    void RefreshRewardNotification();
    // Cards wholly under the covers above and below the view are not drawn (nor tapped).
    void ShowCardsInView();

    std::vector<engine::Ref<BuildCard>> buildCards_;
    std::vector<int> openLevels_;
    int rewardCount_ = 0;
    int missionIndex_ = 0;
    bool created_ = false;
    Marvolt::HandlerId upgradeHandler_ = 0, languageHandler_ = 0;
};
