#pragma once
// The scene templates of the board: the piece ("GameObjects/Content"), the two connectors
// ("GameObjects/AdapterHorizontal", "GameObjects/AdapterVertical"), the building explosion,
// the dust puff, the level-10 glow and the three building-info views. Each builder makes one
// whole object under the parent and then wakes it (unless the parent is inactive, as the
// pool's template holder is); Register makes them known to the object pool by the same names.

#include "board/AdapterType.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class BoardTemplates {
public:
    static constexpr const char* ContentName = "GameObjects/Content";
    static constexpr const char* AdapterHorizontalName = "GameObjects/AdapterHorizontal";
    static constexpr const char* AdapterVerticalName = "GameObjects/AdapterVertical";
    static constexpr const char* ExplosionName = "BuildExplosion";
    static constexpr const char* DustName = "Dust";
    static constexpr const char* Level10FXName = "Level10FX";
    static constexpr const char* BuildInfoViewName = "BuildInfoView";
    static constexpr const char* BuildHightLevelInfoViewName = "BuildHightLevelInfoView";
    static constexpr const char* BuildHightLevelBonusInfoViewName = "BuildHightLevelBonusInfoView";

    // Sizes in the board's units (100 pixels of a picture make one unit).
    static constexpr float TileSize = 3.3f;
    // A building picture stands with its foot this far above the picture's bottom edge.
    static constexpr float BuildingFootHeight = 0.55f;
    static constexpr float BuildingPictureHeight = 3.3f;

    static engine::GameObject* Content(engine::Transform* parent);
    static engine::GameObject* Adapter(AdapterType type, engine::Transform* parent);
    static engine::GameObject* Explosion(engine::Transform* parent);
    static engine::GameObject* Dust(engine::Transform* parent);
    static engine::GameObject* Level10FX(engine::Transform* parent);
    // A building level's info, one label a line: the score, then for levels 11 and up the
    // level-10 count, then for levels 15 and up the destroy reward.
    static engine::GameObject* BuildInfoView(engine::Transform* parent);
    static engine::GameObject* BuildHightLevelInfoView(engine::Transform* parent);
    static engine::GameObject* BuildHightLevelBonusInfoView(engine::Transform* parent);

    // Registers every builder with the object pool (once per run; later calls do nothing).
    static void Register();
};
