#pragma once
// A touch item whose sprite switches between an idle and a pressed name and whose children
// move down while it is pressed. The look lifts when the finger leaves or lifts.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/TouchItem.h"

#include <string>
#include <vector>

class PressableButton : public TouchItem {
public:
    PressableButton() = default;
    PressableButton(const PressableButton& other);

    // The pressed look shows "<base><PressedName>", the idle look "<base><IdleName>", where
    // the base is the sprite's name with "idle" taken out.
    engine::Ref<engine::SpriteRenderer> Sprite;
    std::string PressedName;
    std::string IdleName;
    engine::Vector3 _childClickOffset{0, 0.15f, 0};

    Marvolt::Event<> Down;
    Marvolt::Event<> Up;

    void SetSprite(engine::SpriteRenderer* sprite);
    const std::string& SpriteName() const { return _spriteName; }

    void Awake() override;

private:
    void HandleDown();
    void HandleUp();
    void ShiftChildren(engine::Vector3 by);

    std::vector<engine::Ref<engine::Transform>> _childs;
    std::string _spriteName;
};
