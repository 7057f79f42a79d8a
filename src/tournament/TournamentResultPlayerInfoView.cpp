/*
 * Writes a table entry into a pooled results row, taking avatar and name from the helpers of
 * PlayerInfoView; every label is optional.
 */
#include "tournament/TournamentResultPlayerInfoView.h"

#include "engine/Log.h"
#include "foundation/NumberExtension.h"
#include "text/Text.h"
#include "tournament/LeaderboardData.h"
#include "tournament/PhotoView.h"
#include "tournament/PlayerInfoView.h"

void TournamentResultPlayerInfoView::Set(const std::shared_ptr<LeaderboardData>& entry) {
    // Stops before any part is touched, so the row keeps its former content.
    if (!entry) {
        engine::Log::Error("Null is not expected");
        return;
    }
    // Rank 3 is written as "3.".
    if (Marvolt::Text* rank = TextRank.get())
        rank->SetTextValue(std::to_string(entry->Rank) + ".");
    PlayerInfoView::ShowAvatar(Photo.get(), *entry);
    if (Marvolt::Text* name = TextName.get())
        name->SetTextValue(PlayerInfoView::DisplayName(*entry));
    if (Marvolt::Text* score = TextScores.get())
        score->SetTextValue(Marvolt::IntExtension::ToStringKilloFormat(entry->Score()));
}
