#include "chests/ChestContentGenerator.h"

#include "engine/Random.h"

int ChestContentGenerator::Roll(const Currency& item) {
    if (engine::Random::Range(0, 101) > item.probability)
        return 0;
    return engine::Random::Range(item.min, item.max + 1);
}

ChestContent ChestContentGenerator::Generate(ChestType type) {
    const Chest* chest = ChestsSettings::Instance().GetChest(type);
    if (!chest)
        return {};
    const ChestData* row = ChestsSettings::Row(*chest, ChestsSettings::CurrentRow());
    if (!row)
        return {};
    ChestContent content;
    content.coin = Roll(row->Soft);
    content.crystal = Roll(row->Hard);
    content.shuffle = Roll(row->Shuffle);
    content.change = Roll(row->Undo);
    content.destroy = Roll(row->Destroy);
    return content;
}
