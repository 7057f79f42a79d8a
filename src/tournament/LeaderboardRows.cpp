/*
 * Builds the four kinds of league row out of shared parts and registers them with the object pool.
 * Two function templates do the work, one for the tournament rows and one for the results rows;
 * each takes the view type, the object's name and whether the row is the player's marked one. They
 * create the plate, the labels and the avatar first, then add the view component and hand it the
 * parts, and switch the row on last. The marked variants use another plate picture and higher
 * sorting orders.
 */
#include "tournament/LeaderboardRows.h"

#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "tournament/LeaderboardHeroCardView.h"
#include "tournament/MarketPhotoView.h"
#include "tournament/TournamentPlayerInfoView.h"
#include "tournament/TournamentResultPlayerInfoView.h"
#include "ui/LoadingIndicator.h"
#include "ui/TemplateParts.h"

#include <type_traits>

namespace LeaderboardRows {

namespace {

using namespace Marvolt::UI::TemplateParts;

constexpr const char* RowLayer = "Window";
const Marvolt::Color32 Ink{58, 42, 34, 255};
const Marvolt::Color32 White{255, 255, 255, 255};

// The avatar with its frame; its picture is the default avatar until a row sets one.
MarketPhotoView* Avatar(engine::GameObject* row, engine::Vector3 at, float scale) {
    auto* slot = Child(row, "Photo", at);
    // One scale on the slot sizes the picture, the fetched photo, the frame and the loading
    // indicator together.
    slot->transform()->SetLocalScale({scale, scale, 1});
    auto* photo = Picture(slot, PhotoView::DefaultSprite(), 4, RowLayer);
    // A second renderer for a photo that arrives as a texture. It shares the order of the default
    // picture and lies slightly nearer in depth; it starts disabled, so the default avatar shows
    // at first.
    auto* fetched = Child(slot, "Fetched", {0, 0, -0.005f})->AddComponent<engine::MeshRenderer>();
    fetched->sortingLayerName = RowLayer;
    fetched->sortingOrder = 4;
    fetched->SetEnabled(false);
    // The frame's order, 5, is one above both pictures, so it covers their edges.
    Picture(Child(slot, "Frame", {0, 0, -0.01f}), "Tournament/avatar_frame", 5, RowLayer);
    LoadingIndicator* loading = LoadingIndicator::Build(slot->transform());
    auto* view = slot->AddComponent<MarketPhotoView>();
    view->_spritePhoto = photo;
    view->_texturePhotoRenderer = fetched;
    view->loadingIndicator = loading;
    return view;
}

// Builds the board with the icon above it and hands both to the card, which later sets their
// sprites.
LeaderboardHeroCardView* HeroCard(engine::GameObject* row, const char* name, engine::Vector3 at) {
    auto* slot = Child(row, name, at);
    slot->transform()->SetLocalScale({0.62f, 0.62f, 1});
    auto* back = Picture(slot, LeaderboardHeroCardView::Board, 4, RowLayer);
    auto* iconObject = Child(slot, "Icon", {0, 0, -0.01f});
    // The icon is a child of the slot, so the scales multiply: 0.62 * 0.27 gives about 0.167 of
    // the sprite's own size.
    iconObject->transform()->SetLocalScale({0.27f, 0.27f, 1});
    auto* icon = Picture(iconObject, "1.10", 5, RowLayer);
    auto* card = slot->AddComponent<LeaderboardHeroCardView>();
    card->SpriteBackground = back;
    card->SpriteHeroIcon = icon;
    return card;
}

template <class View>
engine::GameObject* TournamentRow(engine::Transform* parent, const char* name, bool marked) {
    auto* root = engine::GameObject::Create(name, parent, false);
    // The plate is 0.08 lower than the row, 1.12 instead of 1.2, which leaves a thin gap between
    // neighbouring rows.
    auto* plate = Sliced(root, marked ? "Tournament/row_marked" : "UI/Results/row",
                         {TournamentRowWidth, TournamentRowHeight - 0.08f}, marked ? 12 : 2, RowLayer);
    // Added to the orders of the parts below: the rank goes from 6 to 16 and the badge from 7 to
    // 17. That lifts them over the marked plate at 12 and over the group headers, which use 10 and
    // 11.
    const int o = marked ? 10 : 0; // the pinned row is drawn over the others
    auto* rank = Label(Child(root, "Rank", {-4.15f, 0.02f, -0.02f}), 0.42f, Ink, 6 + o, 0, {}, RowLayer);
    MarketPhotoView* photo = Avatar(root, {-3.25f, 0, -0.02f}, 0.82f);
    // Avatar builds with fixed orders, so the offset is added afterwards: 4 becomes 14 in the
    // marked row and would otherwise lie under its plate at 12.
    photo->_spritePhoto->sortingOrder += o;
    photo->_texturePhotoRenderer->sortingOrder += o;
    auto* badgeObject = Child(root, "Badge", {-2.78f, 0.32f, -0.04f});
    badgeObject->transform()->SetLocalScale({0.55f, 0.55f, 1});
    auto* badge = Picture(badgeObject, PlayerInfoView::PrestigeBadge, 7 + o, RowLayer);
    auto* badgeValue =
        Label(Child(badgeObject, "Value", {0, -0.02f, -0.01f}), 0.5f, White, 8 + o, 0, {}, RowLayer);
    // The value is a child of the badge, so switching off this one object hides both.
    badgeObject->SetActive(false);
    auto* nameLabel =
        Label(Child(root, "Name", {-0.95f, 0.02f, -0.02f}), 0.4f, Ink, 6 + o, 3.3f, {}, RowLayer);
    auto* score = Label(Child(root, "Score", {1.35f, 0.02f, -0.02f}), 0.42f, Ink, 6 + o, 0, {}, RowLayer);
    // Shares the space of the name and score, so it starts out unseen.
    auto* looking = Label(Child(root, "Looking", {-0.2f, 0.02f, -0.02f}), 0.38f, Ink, 6 + o, 5.0f,
                          "tournament_lookingPlayer", RowLayer);
    // Hidden through its renderer and not its object, so the label's object stays active.
    looking->MeshRender()->SetEnabled(false);
    // One parent for the three cards, which lets the view show or hide the line-up as a whole. The
    // cards stand 0.73 apart.
    auto* heroes = Child(root, "Heroes", {0, 0, -0.02f});
    LeaderboardHeroCardView* first = HeroCard(heroes, "Hero1", {2.55f, 0, 0});
    LeaderboardHeroCardView* second = HeroCard(heroes, "Hero2", {3.28f, 0, 0});
    LeaderboardHeroCardView* third = HeroCard(heroes, "Hero3", {4.01f, 0, 0});
    auto* mark = Child(root, "New", {-3.25f, 0.45f, -0.05f});
    mark->transform()->SetLocalScale({0.6f, 0.6f, 1});
    Picture(mark, "Tournament/new_mark", 9 + o, RowLayer);
    mark->SetActive(false);

    // View can be any type that has the fields set below; a new view type for this row has to
    // offer the same names.
    auto* view = root->AddComponent<View>();
    view->height = TournamentRowHeight;
    view->TextRank = rank;
    view->Photo = photo;
    view->PrestigeSprite = badge;
    view->PrestigeValue = badgeValue;
    view->TextName = nameLabel;
    view->TextScores = score;
    view->_lookingText = looking;
    view->_heroView = heroes;
    view->_heroCardViewFirst = first;
    view->_heroCardViewSecond = second;
    view->_heroCardViewThird = third;
    view->_newSprite = mark;
    // The plate is handed over just for the marked view. With if constexpr the assignment is
    // dropped for the other type, which therefore needs no such field.
    if constexpr (std::is_same_v<View, TournamentMarkedPlayerInfoView>)
        view->spriteBackground = plate;
    root->SetActive(true);
    return root;
}

// The shorter results row: rank, avatar, name and score, without badge, heroes or marks. The
// offset for the marked row works as in TournamentRow.
template <class View>
engine::GameObject* ResultRow(engine::Transform* parent, const char* name, bool marked) {
    auto* root = engine::GameObject::Create(name, parent, false);
    const int o = marked ? 10 : 0;
    Sliced(root, marked ? "Tournament/row_marked" : "UI/Results/row",
           {ResultRowWidth, ResultRowHeight - 0.08f}, 2 + o, RowLayer);
    auto* rank = Label(Child(root, "Rank", {-3.55f, 0.02f, -0.02f}), 0.42f, Ink, 6 + o, 0, {}, RowLayer);
    MarketPhotoView* photo = Avatar(root, {-2.65f, 0, -0.02f}, 0.78f);
    // The same lift as in the tournament row, since Avatar knows nothing of the offset.
    photo->_spritePhoto->sortingOrder += o;
    photo->_texturePhotoRenderer->sortingOrder += o;
    auto* nameLabel =
        Label(Child(root, "Name", {-0.35f, 0.02f, -0.02f}), 0.4f, Ink, 6 + o, 3.4f, {}, RowLayer);
    auto* score = Label(Child(root, "Score", {2.75f, 0.02f, -0.02f}), 0.44f, Ink, 6 + o, 0, {}, RowLayer);
    auto* view = root->AddComponent<View>();
    view->TextRank = rank;
    view->TextName = nameLabel;
    view->TextScores = score;
    view->Photo = photo;
    root->SetActive(true);
    return root;
}

} // namespace

engine::GameObject* BuildTournamentRow(engine::Transform* parent) {
    return TournamentRow<TournamentPlayerInfoView>(parent, "TournamentPlayerInfoView", false);
}

engine::GameObject* BuildTournamentMarkedRow(engine::Transform* parent) {
    return TournamentRow<TournamentMarkedPlayerInfoView>(parent, "TournamentMarkedPlayerInfoView", true);
}

engine::GameObject* BuildResultRow(engine::Transform* parent) {
    return ResultRow<TournamentResultPlayerInfoView>(parent, "TournamentResultPlayerInfoView", false);
}

engine::GameObject* BuildResultMarkedRow(engine::Transform* parent) {
    return ResultRow<TournamentResultMarkedPlayerInfoView>(parent, "TournamentResultMarkedPlayerInfoView",
                                                           true);
}

// Each name given here is the same string the builder gives its root object, so the two have to be
// changed together.
void Register() {
    using Marvolt::PoolObjects;
    PoolObjects::RegisterTemplate("TournamentPlayerInfoView", &BuildTournamentRow);
    PoolObjects::RegisterTemplate("TournamentMarkedPlayerInfoView", &BuildTournamentMarkedRow);
    PoolObjects::RegisterTemplate("TournamentResultPlayerInfoView", &BuildResultRow);
    PoolObjects::RegisterTemplate("TournamentResultMarkedPlayerInfoView", &BuildResultMarkedRow);
}

} // namespace LeaderboardRows
