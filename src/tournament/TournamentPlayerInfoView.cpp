/*
 * Drives one league table row through its life: Set fills it, OnVisible shows or hides its parts,
 * Release readies it for the next entry. Showing is put off while the base row is still loading
 * and repeated once LoadingComplete is raised, with waitingLoad_ remembering the pending handler.
 * Hero cards need both a line-up and the tutorial's gift to be seen.
 */
#include "tournament/TournamentPlayerInfoView.h"

#include "engine/GameObject.h"
#include "text/Text.h"
#include "tournament/LeaderboardData.h"
#include "tournament/LeaderboardHeroCardView.h"
#include "tournament/PhotoView.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/Tutorial.h"

#include <algorithm>

namespace {

void SetActive(Marvolt::Text* label, bool active) {
    if (label)
        label->gameObject()->SetActive(active);
}

} // namespace

void TournamentPlayerInfoView::Set(const std::shared_ptr<LeaderboardData>& entry) {
    PlayerInfoView::Set(entry);
    // A score of 0 already counts as started; only a negative one, such as -1, turns a bot's row
    // into the placeholder.
    if (entry && entry->IsBot)
        SetState(entry->Score() >= 0);
}

void TournamentPlayerInfoView::SetState(bool state) {
    if (!state)
        if (PhotoView* photo = Photo.get())
            photo->SetPhotoUrl("default");
    for (auto* card : {_heroCardViewFirst.get(), _heroCardViewSecond.get(), _heroCardViewThird.get()})
        if (card)
            card->gameObject()->SetActive(state);
    SetActive(TextScores.get(), state);
    SetActive(TextName.get(), state);
    if (Marvolt::Text* looking = _lookingText.get())
        if (engine::MeshRenderer* renderer = looking->MeshRender())
            renderer->SetEnabled(!state);
}

void TournamentPlayerInfoView::SetCardsVisible(bool visible) {
    for (auto* card : {_heroCardViewFirst.get(), _heroCardViewSecond.get(), _heroCardViewThird.get()})
        if (card)
            card->SetVisible(visible);
}

void TournamentPlayerInfoView::OnVisible(bool visible) {
    if (LoadingInProgress) {
        // A nonzero waitingLoad_ means a handler is already waiting, so repeated calls during one
        // load add no second one. The handler clears the id before it calls OnVisible again.
        if (visible && !waitingLoad_)
            waitingLoad_ = LoadingComplete.Add([this] {
                LoadingComplete.Remove(waitingLoad_);
                waitingLoad_ = 0;
                OnVisible(true);
            });
        return;
    }
    PlayerInfoView::OnVisible(visible);
    Marvolt::Text* rank = TextRank.get();
    if (rank)
        if (engine::MeshRenderer* renderer = rank->MeshRender())
            renderer->SetEnabled(visible);
    const std::shared_ptr<LeaderboardData>& info = PlayerInfo;
    if (visible && info) {
        // The rank is written only into an empty label. Release empties it, and without that a
        // reused row would keep the rank of its former entry.
        if (rank && rank->TextValue().empty())
            rank->SetTextValue(std::to_string(info->Rank) + ".");
        if (info->Heroes) {
            const std::vector<HeroId>& list = info->Heroes->HeroList;
            // Pads a short line-up: with two heroes in the list the third card gets None.
            auto slot = [&list](size_t i) {
                return i < list.size() ? list[i] : HeroId::None;
            };
            size_t i = 0;
            for (auto* card :
                 {_heroCardViewFirst.get(), _heroCardViewSecond.get(), _heroCardViewThird.get()}) {
                if (card)
                    card->SetHeroLeaderboardId(slot(i));
                // Counts a missing card too, so the cards after it keep their own heroes.
                ++i;
            }
        } else {
            SetCardsVisible(false);
        }
    }
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    SetCardsVisible(visible && info && info->Heroes && Tutorial::IsGiftGiven());
}

void TournamentPlayerInfoView::SetNewPlayer(bool state) {
    engine::GameObject* mark = _newSprite.get();
    const std::shared_ptr<LeaderboardData>& entry = _cachePlayerInfo;
    if (!entry || entry->Score() < 0) {
        if (mark)
            mark->SetActive(false);
        return;
    }
    if (mark)
        mark->SetActive(state);
    if (!state)
        return;
    RestLeaderboard& league = RestLeaderboard::Instance();
    // Showing the mark uses it up: the entry is taken out of a local copy of the new players, and
    // the shortened list is stored back. With no match the stored list stays untouched.
    RestLeaderboard::Rows players = league.NewPlayers();
    auto it = std::find_if(players.begin(), players.end(), [&entry](const RestLeaderboard::Row& row) {
        return row && row->UserId == entry->UserId;
    });
    if (it != players.end()) {
        players.erase(it);
        league.SetNewPlayers(std::move(players));
    }
}

void TournamentPlayerInfoView::Release() {
    // Drops the pending handler, or a load finishing later would show a row that has already been
    // released.
    if (waitingLoad_) {
        LoadingComplete.Remove(waitingLoad_);
        waitingLoad_ = 0;
    }
    if (Marvolt::Text* rank = TextRank.get())
        rank->SetTextValue({});
    PlayerInfoView::Release();
}

void TournamentMarkedPlayerInfoView::OnVisible(bool visible) {
    TournamentPlayerInfoView::OnVisible(visible);
    // Runs even when the base call returned early because of loading, so the highlight does not
    // wait for the row's content.
    if (engine::SpriteRenderer* back = spriteBackground.get())
        back->SetEnabled(visible);
}
