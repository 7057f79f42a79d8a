#pragma once
// The sign beside a chest in the screens: a click on its button opens the chest-content
// monolog for its chest type. Show, Hide and Fade pass to the button.

#include "common/ChestType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

class TouchItem;

class ChestContentDescriptionIconView : public engine::Component {
public:
    engine::Ref<TouchItem> button;
    // One of the chest types the monolog describes (Envelope, Box, Gold, Gift, Legendary).
    ChestType chestType = ChestType::Gift;

    // Follows the button's clicks (from its first frame, once the button is set).
    void Start() override;
    void OnDestroy() override;

    // Opens the monolog with "ChestType".
    void OnClick();
    void Show();
    void Hide();
    engine::Tween Fade(float alpha, float duration);

private:
    TouchItem* listened_ = nullptr;
};
