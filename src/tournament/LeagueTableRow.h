#pragma once
// A row of the league table in the tournament window: the place, the name and the score, a
// mark on a row new in the table, and the player's own row on a plate of its own (the
// list's pinned row).

#include "engine/Ref.h"
#include "ui/ListItem.h"

#include <memory>

namespace engine {
class SpriteRenderer;
}
namespace Marvolt {
class Text;
}
class LeaderboardData;

class LeagueTableRow : public ListItem {
public:
    static constexpr const char* TemplateName = "LeagueTableRow";
    static constexpr const char* MarkedTemplateName = "LeagueTableRowMarked";
    static constexpr float Height = 1.05f;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<Marvolt::Text> rankText, nameText, scoreText;
    engine::Ref<engine::SpriteRenderer> newMark;
    // The player's own row.
    bool marked = false;

    void Set(std::shared_ptr<LeaderboardData> row);
    void SetNewPlayer(bool value);
    bool IsNewPlayer() const { return newPlayer_; }
    const std::shared_ptr<LeaderboardData>& Data() const { return row_; }

    void OnVisible(bool value) override;
    void OnReturnToPool() override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent, bool marked);
    // Makes both row templates known to the object pool.
    static void Register();

private:
    std::shared_ptr<LeaderboardData> row_;
    bool newPlayer_ = false;
};

// The player's own row (a type of its own, so that the pool hands out its template).
class LeagueTableMarkedRow : public LeagueTableRow {};
