/*
 * Stores the building level and the spawn chance, and formats both into one text.
 */
#include "heroes/TurnIntoBuild.h"

namespace {
constexpr std::string_view kDescription = "hero_skill_description_tiles_each_turn";
}

std::string TurnIntoBuild::Description() const {
    return Format(kDescription, std::to_string(level), std::to_string(spawnProbability));
}

SkillDescription TurnIntoBuild::GetNextLevelSkillDescription(const Values& next) const {
    // Each value is judged by itself: from level 2 and chance 10, next values {3, 10} mark only
    // the level, as "2<c=UpdateGreen>(3)</c>".
    auto shown = [](int current, const Values& values, size_t index) {
        if (index >= values.size() || values[index] == current)
            return std::to_string(current);
        return ChangedValue(current, values[index]);
    };
    return {SkillType(), Format(kDescription, shown(level, next, 0), shown(spawnProbability, next, 1))};
}

// Expects the level first, then the chance; a missing entry becomes 0.
void TurnIntoBuild::Upgrade(const Values& values) {
    level = ValueAt(values, 0);
    spawnProbability = ValueAt(values, 1);
}
