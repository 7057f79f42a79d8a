#pragma once
// One building level's card in the buildings window: the building (its silhouette while the
// level has not been reached on the board), its level, its upgrade level, the coins it is
// worth with the gain of the next upgrade, the bar of upgrade steps and the upgrade button.
// A step is bought with a rewarded video while the controller's label is the video label,
// else with "BuildingsUpgradeCost" coins through the store's refusing spend (short of coins,
// the crystals are offered for them, and short of crystals the store's crystals open,
// unless the day's tournament is over). Taken from the pool; its object's name is its level.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "foundation/IPoolable.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Marvolt {
class Text;
}
class BuildData;
class ProgressBar;
class TouchItem;

// What a card learns in its run; a copy starts from these.
struct BuildCardState {
    std::shared_ptr<BuildData> data_;
    std::string levelString_;
    int level_ = 0;
    bool initialized_ = false;
    bool locked_ = true;
    bool canUpgrade_ = false;
    bool withCoins_ = false;
    bool itemEnabled_ = true;
    bool waitingForClose_ = false;
    Marvolt::HandlerId textHandler_ = 0, languageHandler_ = 0, closeHandler_ = 0;
};

class BuildCard : public engine::Component,
                  public Marvolt::IPoolable,
                  private engine::RunState<BuildCardState> {
public:
    static constexpr const char* TemplateName = "BuildCard";
    // The spend reason of a step bought with coins.
    static constexpr const char* CoinReason = "UpgradeBuilding";
    // The rewarded-video placement of a step.
    static constexpr const char* VideoPlacement = "BuildUpgrade";
    // The upgrade button's colours, as hue, saturation and value.
    static constexpr engine::Vector3 EnabledHsv{0.295f, 1, 0.765f};
    static constexpr engine::Vector3 DisabledHsv{0.0694f, 0.2f, 0.88f};

    // A step was taken on a level's card (the level).
    static Marvolt::Event<int>& MakeUpgrade();
    // A rewarded video for a step could not be shown.
    static Marvolt::Event<>& UpgradeFailed();

    // Scene data.
    engine::Ref<engine::SpriteRenderer> BuildSprite;
    engine::Ref<engine::SpriteRenderer> BackGroundSprite;
    engine::Ref<engine::GameObject> NewSprite;
    engine::Ref<engine::GameObject> LockAnimation;
    engine::Ref<Marvolt::Text> LevelText;
    engine::Ref<Marvolt::Text> SoftCount;
    engine::Ref<Marvolt::Text> UpgradeLevelText;
    engine::Ref<TouchItem> UpgradeButton;
    engine::Ref<::ProgressBar> ProgressBar;
    // The button's picture that takes the enabled or disabled colour.
    engine::Ref<engine::SpriteRenderer> UpgradeButtonSprite;

    ~BuildCard() override;

    // Once, after the window has placed and named it: the level from the object's name (a
    // name that is no number is warned about and leaves the card inert), the building's
    // picture, the button, the level label (following the language) and the controller's
    // label changes.
    void Initialization();
    // The level was reached: its building, an enabled button; a new level shows the new
    // badge until the buildings window has closed, which marks it seen.
    void Unlock(bool isNew);
    // Not reached yet: the building's silhouette and a disabled button.
    void Lock();
    void SetBuildData(std::shared_ptr<BuildData> data);
    // The controller's label changed: shown unless the card is locked.
    void UpgradeTextChanged(const std::string& text, bool withCoins);
    // The upgrade button's click.
    void Upgrade();

    // The colour of a hue, saturation and value.
    static engine::Color FromHsv(engine::Vector3 hsv);
    // "Soft" alone (locked, or at the last upgrade level), else with the next level's gain.
    static std::string SoftText(const BuildData& data, bool locked);

    int Level() const { return level_; }
    bool Locked() const { return locked_; }
    bool CanUpgrade() const { return canUpgrade_; }
    bool WithCoins() const { return withCoins_; }
    bool IsInitialized() const { return initialized_; }
    const std::shared_ptr<BuildData>& Data() const { return data_; }

    void OnReturnToPool() override;
    bool CanUse() const override { return true; }
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    // Makes the card's template known to the object pool ("BuildCard").
    static void Register();

private:
    void SetUpgradeItemEnabled(bool enabled);
    void SetButtonText(const std::string& text);
    void RefreshLevelText();
    void UpgradeForCoins();
    void UpgradeForVideo();
    void BuyStepForCoins();
    void OneStep();
    static void GoToStore(int missingCrystals);
    void WaitForWindowClose();
};
