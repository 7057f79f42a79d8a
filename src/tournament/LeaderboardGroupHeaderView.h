#pragma once
// The header of a place group in the league table: the group's cup ("place_cup_{n}") and
// name, the coins and crystals (when there are any) of the group's reward, and the first
// group's chest (the Gold chest, the Epic one in the tutorial). Which ranks open a group
// comes from the league's place groups (GroupHeaderRanks). Drawn beneath the player's pinned
// row.

#include "common/ChestType.h"
#include "engine/Ref.h"
#include "ui/ListItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}
namespace Marvolt {
class Text;
}
class ChestFigure;
class Group;

class LeaderboardGroupHeaderView : public ListItem {
public:
    static constexpr const char* TemplateName = "LeaderboardGroupHeader";
    static constexpr float Height = 1.2f;
    // Headers shown at most.
    static constexpr int Headers = 4;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> _spriteBackground, _spriteCup, _hardSprite, _softSprite;
    engine::Ref<Marvolt::Text> _textGroupName, _hardCount, _softCount;
    engine::Ref<ChestFigure> _chestAnimation;

    int Number() const { return _number; }
    void SetNumber(int number);

    void AddedToList(ListView* list) override;
    void OnVisible(bool visible) override;

    // The chest of a group's reward: Gold for the first group, Gift for the others.
    static ChestType GetChestType(int number) { return number == 1 ? ChestType::Gold : ChestType::Gift; }
    static int GetChestSkin(int number) { return static_cast<int>(GetChestType(number)); }
    // The first rank of each of the first four groups: 1, then the rank after each group's
    // last. Neighbouring groups share their bound, which belongs to the first of them.
    static std::vector<uint32_t> GroupHeaderRanks(const std::vector<Group>& groups);

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

private:
    int _number = 0;
};
