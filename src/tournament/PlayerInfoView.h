#pragma once
// One entry of a league table drawn as a list row: avatar, display name, score and the
// prestige or member badge. The row shows a snapshot of the entry it was given, so the table
// itself is never changed by what the row writes (its display name). Rows come from the
// object pool and go back to it.

#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "ui/ListItem.h"

#include <memory>
#include <string>

class LeaderboardData;
class PhotoView;
namespace Marvolt {
class Text;
}

struct PlayerInfoViewRun {
    std::shared_ptr<LeaderboardData> PlayerInfo;
    std::shared_ptr<LeaderboardData> _cachePlayerInfo;
    bool LoadingInProgress = false;
    Marvolt::Event<> LoadingComplete;
};

class PlayerInfoView : public ListItem, public engine::RunState<PlayerInfoViewRun> {
public:
    PlayerInfoView() = default;
    PlayerInfoView(const PlayerInfoView&) = default;

    // Scene data.
    engine::Ref<Marvolt::Text> TextName, TextScores;
    engine::Ref<PhotoView> Photo;
    engine::Ref<engine::SpriteRenderer> PrestigeSprite;
    engine::Ref<Marvolt::Text> PrestigeValue;

    // The badges' pictures.
    static constexpr const char* PrestigeBadge = "Tournament/prestige_bage";
    static constexpr const char* SubscribedBadge = "Tournament/subscribed_bage";

    // Shows the entry; none is an error and changes nothing.
    virtual void Set(const std::shared_ptr<LeaderboardData>& entry);
    void SetPlayerInfo();
    // The avatar and the name again.
    void Refresh();
    void OnVisible(bool visible) override;
    void Release() override;
    bool CanUse() const override;

    // The name a row shows for an entry: "<player> <id × 123>" for an opponent that never
    // logged in, "<you>" for the player, else the entry's own name.
    static std::string DisplayName(const LeaderboardData& entry);
    // The score as rows show it: plain during the first-run tutorial, then short ("1.23M").
    static std::string ScoreText(int score);
    // The avatar of an entry.
    static void ShowAvatar(PhotoView* photo, const LeaderboardData& entry);
    // A copy of the entry to show, made without touching the table (no cap drawn, no place
    // of the league's counters used).
    static std::shared_ptr<LeaderboardData> Snapshot(const LeaderboardData& entry);
};
