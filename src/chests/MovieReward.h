#pragma once
// One reward of the free gift as a window shows it: its card (the "selected" or
// "notSelected" background), the reward's picture named after its type, its count and the
// check box of the selected card. Selecting plays the mark sound (unless told not to) and a
// short punch of the card.

#include "common/MovieRewardElement.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "engine/Tween.h"

#include <string>

class TouchItem;
namespace Marvolt {
class Text;
}

struct MovieRewardState {
    bool selected_ = false;
    engine::Tween punch_;
};

class MovieReward : public engine::Component, public engine::RunState<MovieRewardState> {
public:
    static constexpr const char* SelectedSprite = "MovieReward/selected";
    static constexpr const char* NotSelectedSprite = "MovieReward/notSelected";

    engine::Ref<TouchItem> Button;
    engine::Ref<engine::SpriteRenderer> BGSprite;
    engine::Ref<engine::SpriteRenderer> ItemSprite;
    engine::Ref<engine::SpriteRenderer> CheckBox;
    engine::Ref<Marvolt::Text> CountText;
    int Count = 0;

    bool Selected() const { return selected_; }

    // Shows the element, deselected.
    void Init(const MovieRewardElement& element);
    // Shows the element as it is, selected or not.
    void InitForRewardWindow(const MovieRewardElement& element);
    void SetSelected(bool withoutSound);
    void SetNotSelected();

    // The picture of a reward type ("MovieReward/Destroy" ... "MovieReward/BoxChest").
    static std::string ItemSpriteName(MovieRewardType type);
    // The type's name as the analytics and the pictures name it.
    static const char* TypeName(MovieRewardType type);

    void OnDestroy() override;

    // A card under the parent at the position, on the render sorting layer given.
    static MovieReward* Build(engine::GameObject* parent, const char* name, engine::Vector3 at,
                              const char* layer, int order);
};
