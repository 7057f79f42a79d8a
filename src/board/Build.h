#pragma once
// The picture of a board piece: a tile's stage picture, a building or a hero, and the piece's
// building level. Every merge, conversion and destroy is made of its squash-and-stretch
// tweens, which scale the picture from its foot so that the building stays standing on its
// tile; a raised picture draws above the other pieces.

#include "common/HeroId.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "foundation/Event.h"

#include <functional>
#include <optional>
#include <string>

class Build : public engine::Component {
public:
    using Action = std::function<void()>;

    // Sorting layers of a raised and of a resting picture.
    static constexpr const char* RaisedSortingLayer = "GUI";
    static constexpr const char* RestingSortingLayer = "Other";
    // The picture's foot stays this far below the view's origin whatever its height.
    static constexpr float FootDepth = 0.6f;

    // Raised whenever Level is set, with the new level.
    Marvolt::Event<int> ChangeLevel;
    // The building level of the piece.
    int LevelValue = 0;

    std::string SpriteName() const;
    void SetSpriteName(const std::string& name);

    int Level() const { return LevelValue; }
    // Keeps the level and names its picture: the level as text, for level 10 one of five
    // pictures drawn at random ("10", "10.1" … "10.4"). ChangeLevel runs before the picture
    // changes; below level 10 the picture is the piece's to choose.
    void SetLevel(int value);
    // The picture name of a level; level 10 draws one of its five.
    static std::string PictureName(int level);

    bool IsHero() const;
    std::optional<HeroId> HeroName() const;

    engine::Vector3 Position() const;
    void SetLayer(int layer);
    std::string SortingLayer() const;
    void SetSortingLayer(const std::string& name);
    bool Visible() const;
    void SetVisible(bool visible);
    engine::Vector3 Scale() const;
    // Scales the view and moves it so that the picture's foot stays where it is at scale 1.
    void SetScale(engine::Vector3 value);

    // Above the other pieces (local z -10, sorting layer "GUI") and back ("Other", z 0).
    void Raise();
    void Lower();
    // Visible, scale 1, default layer, lowered: the look of a piece back in the pool.
    void Restore();

    engine::Tween AnimationScaleUp(Action complete, bool withEffect);
    // Back to scale 1; then lowered, then complete.
    engine::Tween AnimationScaleNormal(Action complete);
    engine::Tween AnimationScaleNormal(Action complete, bool condition);
    engine::Tween AnimationScaleDown(Action complete);

    // Squashes the picture, then shoots it up into a dust explosion behind which it vanishes;
    // complete runs when the dust has settled, unless the piece is gone by then.
    void Destroy(Action complete);
    // The dust is at its largest: the picture hides and its scale is reset.
    void DustReachMaxSize();

    engine::SpriteRenderer* Renderer() const;

private:
    engine::Tween ScaleTo(engine::Vector3 end, float duration, Action complete);

    mutable engine::Ref<engine::SpriteRenderer> _rendererSprite;
};
