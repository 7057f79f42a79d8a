#pragma once
// A row of the tournament results' table: rank, avatar, display name and short score.
// TournamentResultMarkedPlayerInfoView is the player's own row. Both come from the object
// pool and are taken again after they return to it.

#include "engine/Ref.h"
#include "foundation/IPoolable.h"
#include "ui/ViewItem.h"

#include <memory>

class LeaderboardData;
class PhotoView;
namespace Marvolt {
class Text;
}

class TournamentResultPlayerInfoView : public Marvolt::UI::ViewItem, public Marvolt::IPoolable {
public:
    engine::Ref<Marvolt::Text> TextRank, TextName, TextScores;
    engine::Ref<PhotoView> Photo;

    // Shows the entry; none is an error and changes nothing.
    void Set(const std::shared_ptr<LeaderboardData>& entry);
    bool CanUse() const override { return true; }
    void OnReturnToPool() override {}
};

class TournamentResultMarkedPlayerInfoView : public TournamentResultPlayerInfoView {};
