#pragma once
// A plain leaderboard row of the game services' players (place, name, score) and its maker.
// Nothing in the game shows one.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/IPoolable.h"
#include "text/Text.h"
#include "ui/ViewItem.h"

class AbstractPlayer;
namespace engine {
class Transform;
}

class AbstractLeaderboardRow : public Marvolt::UI::ViewItem, public Marvolt::IPoolable {
public:
    engine::Ref<Marvolt::Text> placeLabel, nameLabel, scoreLabel;

    void Start() override;
    // "{place}.", the name and the short score; isCurrentPlayer changes nothing.
    void Initialization(const AbstractPlayer& player, bool isCurrentPlayer);
    void SetNormalTextColor(Marvolt::Color32 color);
    bool CanUse() const override { return true; }
    void OnReturnToPool() override;
};

class FactoryLeaderboardRow {
public:
    // Makes no row.
    static AbstractLeaderboardRow* Get(const AbstractPlayer& player, engine::Transform* parent,
                                       engine::Vector3 position);
};
