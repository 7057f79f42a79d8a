#pragma once
// A row of the current tournament's league table: the rank, the avatar, name and score, the
// three heroes of the line-up and the new-entry mark. An opponent that has not started yet
// (a negative score) shows the looking text in place of its name, score and heroes.
// TournamentMarkedPlayerInfoView is the player's own pinned row with its highlight;
// TournamentTopPlayerInfoView is a row kind nothing creates.

#include "tournament/PlayerInfoView.h"

class LeaderboardHeroCardView;

class TournamentPlayerInfoView : public PlayerInfoView {
public:
    TournamentPlayerInfoView() = default;
    TournamentPlayerInfoView(const TournamentPlayerInfoView&) = default;

    // Scene data.
    engine::Ref<Marvolt::Text> TextRank;
    engine::Ref<LeaderboardHeroCardView> _heroCardViewFirst, _heroCardViewSecond, _heroCardViewThird;
    engine::Ref<engine::GameObject> _heroView;
    engine::Ref<Marvolt::Text> _lookingText;
    engine::Ref<engine::GameObject> _newSprite;

    void Set(const std::shared_ptr<LeaderboardData>& entry) override;
    void OnVisible(bool visible) override;
    void Release() override;
    // False: a placeholder (the looking text, no name, score or heroes).
    void SetState(bool state);
    // The new-entry mark, shown on one filling only.
    void SetNewPlayer(bool state);

private:
    void SetCardsVisible(bool visible);
    Marvolt::HandlerId waitingLoad_ = 0;
};

class TournamentMarkedPlayerInfoView : public TournamentPlayerInfoView {
public:
    engine::Ref<engine::SpriteRenderer> spriteBackground;
    void OnVisible(bool visible) override;
};

class TournamentTopPlayerInfoView : public TournamentPlayerInfoView {};
