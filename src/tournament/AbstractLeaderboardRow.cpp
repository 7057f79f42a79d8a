/*
 * Fills the three labels of a pooled leaderboard row from a player record and empties them when
 * the row goes back. A missing label is only warned about in Start; the other methods test each
 * label and skip it, so a partly wired row still works.
 */
#include "tournament/AbstractLeaderboardRow.h"

#include "engine/Log.h"
#include "foundation/NumberExtension.h"
#include "tournament/AbstractPlayer.h"

void AbstractLeaderboardRow::Start() {
    ViewItem::Start();
    if (!placeLabel)
        engine::Log::Warning("Place label is missing");
    if (!nameLabel)
        engine::Log::Warning("Name label is missing");
    if (!scoreLabel)
        engine::Log::Warning("Score label is missing");
}

void AbstractLeaderboardRow::Initialization(const AbstractPlayer& player, bool) {
    if (Marvolt::Text* place = placeLabel.get())
        place->SetTextValue(std::to_string(player.place) + ".");
    if (Marvolt::Text* name = nameLabel.get())
        name->SetTextValue(player.name);
    if (Marvolt::Text* score = scoreLabel.get())
        score->SetTextValue(Marvolt::UlongExtension::ToStringKilloFormat(player.score));
}

void AbstractLeaderboardRow::SetNormalTextColor(Marvolt::Color32 color) {
    for (Marvolt::Text* label : {placeLabel.get(), nameLabel.get(), scoreLabel.get()})
        if (label)
            label->SetColor32(color);
}

// Clears the texts so that a reused row does not show its previous player; the colour set by
// SetNormalTextColor stays.
void AbstractLeaderboardRow::OnReturnToPool() {
    for (Marvolt::Text* label : {placeLabel.get(), nameLabel.get(), scoreLabel.get()})
        if (label)
            label->SetTextValue({});
}

// Returns null for every player, so a caller must test the result.
AbstractLeaderboardRow* FactoryLeaderboardRow::Get(const AbstractPlayer&, engine::Transform*,
                                                   engine::Vector3) {
    return nullptr;
}
