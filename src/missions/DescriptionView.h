#pragma once
// The text of a mission plate: the mission's task in the current language and, for a mission
// with a progress record, its progress bar below (DescriptionAdditionalView). With a bar the
// text stands higher and smaller; without one it takes the plate's middle at its first size.
// A language change writes it again.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/ViewItem.h"

namespace Marvolt {
class Text;
}
class ProgressBar;

namespace Missions {

class Mission;

class DescriptionAdditionalView : public Marvolt::UI::ViewItem {
public:
    static constexpr engine::Vector3 BarPosition{-4.9f, -0.95f, 0};

    engine::Ref<ProgressBar> progressBar;

    Mission* GetMission() const { return mission; }
    // The bar takes the mission's record (none without a mission or a record).
    void SetMission(Mission* value);
    // A mission is bound and its bar has a record.
    bool Active() const;

private:
    Mission* mission = nullptr;
};

class DescriptionView : public engine::Component {
public:
    static constexpr engine::Vector3 TextWithBar{-1.43f, 0.71f, 0};
    static constexpr float SizeWithBar = 1.02f;
    static constexpr engine::Vector3 TextAlone{-1, -0.42f, 0};

    engine::Ref<Marvolt::Text> text;
    engine::Ref<DescriptionAdditionalView> additionlDescription;

    Mission* GetMission() const { return mission; }
    void SetMission(Mission* value);
    // The text's renderer on or off.
    void SetEnable(bool value);

    void Awake() override;
    void OnDestroy() override;

private:
    Mission* mission = nullptr;
    float _defaultSize = 1;
};

} // namespace Missions
