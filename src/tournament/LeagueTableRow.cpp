/*
 * Fills and draws the rows of the league table and builds the two pool templates behind them,
 * plain and marked. Set writes the place, name and score of a shared record into the labels, while
 * the new-player flag and the row's visibility together decide whether the mark is drawn.
 * SetNewPlayer and OnVisible may come in either order, since both check the two conditions.
 */
#include "tournament/LeagueTableRow.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "tournament/LeaderboardData.h"
#include "tournament/Tournament.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"

#include <string>
#include <utility>

void LeagueTableRow::Set(std::shared_ptr<LeaderboardData> row) {
    row_ = std::move(row);
    // Without data the labels keep their last texts; the stored pointer is already empty by now.
    if (!row_)
        return;
    if (Marvolt::Text* rank = rankText.get())
        rank->SetTextValue(std::to_string(row_->Rank));
    if (Marvolt::Text* name = nameText.get())
        name->SetTextValue(Tournament::DisplayName(row_->DisplayedName));
    // A negative score shows as 0: -5 gives max(0, -5) = 0.
    if (Marvolt::Text* score = scoreText.get())
        score->SetTextValue(std::to_string(std::max(0, row_->Score())));
}

void LeagueTableRow::SetNewPlayer(bool value) {
    newPlayer_ = value;
    // On a row out of view just the flag is kept, and OnVisible draws the mark once the row comes
    // into view.
    if (engine::SpriteRenderer* mark = newMark.get())
        mark->SetEnabled(value && IsVisible());
}

void LeagueTableRow::OnVisible(bool value) {
    if (engine::SpriteRenderer* plate = background.get())
        plate->SetEnabled(value);
    for (const auto* label : {&rankText, &nameText, &scoreText})
        if (Marvolt::Text* text = label->get())
            text->gameObject()->SetActive(value);
    if (engine::SpriteRenderer* mark = newMark.get())
        mark->SetEnabled(value && newPlayer_);
}

// The record is let go and the flag cleared, so the row's next use does not inherit the last
// player's mark.
void LeagueTableRow::OnReturnToPool() {
    row_.reset();
    newPlayer_ = false;
    ListItem::OnReturnToPool();
}

engine::GameObject* LeagueTableRow::BuildTemplate(engine::Transform* parent, bool marked) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* L = "Window";
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(marked ? MarkedTemplateName : TemplateName, parent, false);
    LeagueTableRow* row =
        marked ? root->AddComponent<LeagueTableMarkedRow>() : root->AddComponent<LeagueTableRow>();
    row->marked = marked;
    row->height = Height;
    // Orders run 20 to 22 on a plain row and 40 to 42 on the marked one, so the player's own row
    // is drawn over plain rows.
    const int order = marked ? 40 : 20;
    row->background = Sliced(Child(root, "Plate", {0, 0, 0}), marked ? "UI/list_row_own" : "UI/list_row",
                             {8.8f, 0.95f}, order, L);
    const Marvolt::Color32 color = marked ? white : ink;
    row->rankText = Label(Child(root, "Rank", {-3.8f, 0, -0.01f}), 0.5f, color, order + 1, 0, {}, L);
    row->nameText = Label(Child(root, "Name", {-0.9f, 0, -0.01f}), 0.45f, color, order + 1, 0, {}, L);
    row->scoreText = Label(Child(root, "Score", {3.2f, 0, -0.01f}), 0.45f, color, order + 1, 0, {}, L);
    row->newMark = Picture(Child(root, "NewMark", {-4.25f, 0.32f, -0.02f}), "League/new_mark", order + 2, L);
    row->newMark->SetEnabled(false);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void LeagueTableRow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(
        TemplateName, [](engine::Transform* parent) { return BuildTemplate(parent, false); });
    Marvolt::PoolObjects::RegisterTemplate(
        MarkedTemplateName, [](engine::Transform* parent) { return BuildTemplate(parent, true); });
}
