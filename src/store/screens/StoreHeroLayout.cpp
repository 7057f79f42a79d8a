// The layouts of the store's hero-card views, each the template of its pool entry: the card
// of a hero on sale with its picture card, progress bar and price, the free card, and the
// picture card itself. Sizes in world units; the views stand at the origin of a hero-card slot
// of the store (2.5 x 3.4). Pictures come from tools/art/make_store_pictures.py
// (Sprites/Store/).

#include "store/screens/StoreFreeHeroView.h"
#include "store/screens/StoreHeroView.h"
#include "store/screens/StorePanelHeroView.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "foundation/PoolObjects.h"
#include "heroes/StoreHeroProgressBarView.h"
#include "ui/BageNotificator.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

namespace Marvolt::Brickmoor::StoreSystem {

namespace {

using namespace Marvolt::UI::TemplateParts;

// On the store's "Default" layer, between its tiles and the band under its title.
constexpr int TileOrder = 1;
// Higher orders are drawn over lower ones: a card background at 2 lies under its hero picture at 3
// and its name and count at 4, and the sold-out stamp at 5 covers all of them.
constexpr int CardOrder = 2;
constexpr int PictureOrder = 3;
constexpr int LabelOrder = 4;
constexpr int StampOrder = 5;
constexpr int StampLabelOrder = 6;
constexpr int BadgeOrder = 7;

const Marvolt::Color32 White{255, 255, 255, 255};
const Marvolt::Color32 Gold{255, 201, 60, 255};

constexpr engine::Vector2 TileSize{2.5f, 3.4f};
// Heights measured from the tile's centre. With a tile 3.4 high the edges are at 1.7 and -1.7, so
// the rarity line sits 0.38 below the top and the price 0.3 above the bottom.
constexpr float RarityY = 1.32f, CardY = 0.22f, BarY = -0.98f, PriceY = -1.4f;

Marvolt::Text* Bold(engine::GameObject* go, float size, Marvolt::Color32 color, int order, float wrap = 0,
                    const std::string& key = {}) {
    Marvolt::Text* label = Label(go, size, color, order, wrap, key);
    label->style = engine::FontStyle::Bold;
    return label;
}

// The tile's background, its touch area and the rarity line along its top.
template <class View> View* CardTile(engine::GameObject* root) {
    Picture(root, "Store/hero_tile", TileOrder);
    // The touch area is the whole tile, so a tap anywhere on it can reach the view as a buy.
    TouchItem* button = TouchArea(root, TileSize);
    auto* rarity = Child(root, "Rarity", {0, RarityY, -0.02f});
    // The vacancy text is just the starting key; both views' Init replaces it through SetRarityKey
    // on whichever branch they take.
    Bold(rarity, 0.3f, White, LabelOrder, 2.3f, "store_heroCards_vacancy");
    auto* view = root->AddComponent<View>();
    // View must offer _buyButton and _rarityLabel, which both views here have as StoreCardView
    // types.
    view->_buyButton = button;
    view->_rarityLabel = rarity->GetComponent<Localization::MVLTextLocalizer>();
    return view;
}

StoreHeroProgressBarView* ProgressBar(engine::GameObject* parent) {
    auto* go = Child(parent, "ProgressBar", {-0.2f, BarY, -0.02f});
    Picture(go, "Store/bar_back", CardOrder);
    // Starts half the full width left of the bar's centre, at the left end of the space the full
    // bar takes up.
    auto* fillObject = Child(go, "Fill", {-StoreHeroProgressBarView::FillWidth / 2, 0, -0.01f});
    auto* fill = Sliced(fillObject, "card_progbar_front_common", {StoreHeroProgressBarView::FillWidth, 0.2f},
                        PictureOrder);
    auto* text = Bold(Child(go, "Count", {0, 0.01f, -0.02f}), 0.2f, White, LabelOrder);
    auto* upgrade = Child(go, "UpgradeHeroButton", {1.05f, 0, -0.05f});
    auto* icon = Picture(upgrade, "Store/upgrade_idle", PictureOrder);
    // The bar is at x -0.2 and this button at 1.05 within it, so its centre is at 0.85 on the
    // tile. Half its width of 0.5 reaches 1.1, inside the tile's edge at 1.25. It lies within the
    // tile's own touch area, which is why StoreHeroView handles its taps separately.
    TouchItem* item = TouchArea(upgrade, {0.5f, 0.5f});
    auto* bar = go->AddComponent<StoreHeroProgressBarView>();
    // One renderer serves as both the bar that is measured and the front picture.
    bar->progressbarSprite = fill;
    bar->FrontSprite = fill;
    // Must equal the width the fill was built with above, so both take it from the same constant.
    bar->fullWidth = StoreHeroProgressBarView::FillWidth;
    bar->progressbarText = text;
    bar->UpgradeHeroButton = item;
    bar->_upgradeIcon = icon;
    return bar;
}

} // namespace

engine::GameObject* StorePanelHeroView::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* background = Picture(root, "Store/card_common", CardOrder);
    auto* hero = Child(root, "Hero", {0, 0.12f, -0.01f});
    auto* picture = Picture(hero, "", PictureOrder);
    // Scales down just the hero picture; the name and count are children of the root and keep
    // their size.
    hero->transform()->SetLocalScale({0.36f, 0.36f, 1});
    auto* name = Bold(Child(root, "Name", {0, -0.72f, -0.02f}), 0.19f, White, LabelOrder, 1.6f);
    auto* count = Bold(Child(root, "Count", {0.5f, 0.74f, -0.02f}), 0.24f, Gold, LabelOrder);
    // The component is added once its parts exist, and the references are filled in before the
    // root is activated.
    auto* card = root->AddComponent<StorePanelHeroView>();
    card->_backgroundSprite = background;
    card->_heroSprite = picture;
    card->_heroNameText = name;
    card->_countText = count;
    root->SetActive(true);
    return root;
}

engine::GameObject* StoreHeroView::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* view = CardTile<StoreHeroView>(root);
    // Left empty in the template. StoreHeroView::Init takes a StorePanelHeroView from the pool and
    // puts it here when the first hero is set.
    view->_heroCardViewParent = Child(root, "HeroCard", {0, CardY, -0.01f})->transform();
    view->_progressBar = ProgressBar(root);
    // Coin and cost are separate objects, and ShowPrice has to switch both.
    auto* coin = Child(root, "Coin", {-0.5f, PriceY, -0.02f});
    view->_currencySprite = Picture(coin, "Currency/coin", PictureOrder);
    coin->transform()->SetLocalScale({0.42f, 0.42f, 1});
    view->_costLabel = Bold(Child(root, "Cost", {0.2f, PriceY, -0.02f}), 0.4f, White, LabelOrder);
    // Shares its order with the hero card's background; Init shows one and hides the other, so
    // they do not overlap.
    view->_vacancySprite = Picture(Child(root, "Vacancy", {0, 0, -0.01f}), "Store/hero_slot", CardOrder);
    // Placed at the hero card's height so that it covers the card. Its label is a child and
    // therefore appears and disappears with it.
    auto* stamp = Child(root, "SoldOut", {0, CardY, -0.04f});
    view->_soldOutSprite = Picture(stamp, "Store/hero_sold_out", StampOrder);
    Bold(Child(stamp, "Label", {0, 0.02f, -0.01f}), 0.32f, White, StampLabelOrder, 0,
         "store_heroCards_ended");
    // Hidden until SetSoldState turns it on; Init turns it off again for a new hero.
    stamp->SetActive(false);
    root->SetActive(true);
    return root;
}

engine::GameObject* StoreFreeHeroView::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* view = CardTile<StoreFreeHeroView>(root);
    // The common picture is a placeholder that Init replaces with the one for the hero's rarity.
    view->_cardSprite = Picture(Child(root, "Card", {0, 0.12f, -0.01f}), "Store/shop_common", CardOrder);
    view->_countText = Bold(Child(root, "Count", {0, -0.52f, -0.02f}), 0.42f, White, LabelOrder);
    Bold(Child(root, "Free", {0, PriceY, -0.02f}), 0.36f, Gold, LabelOrder, 2.3f, "store_label_free");
    auto* badge = Child(root, "Badge", {0.86f, 0.98f, -0.05f});
    // The badge picture starts disabled; Init asks for it through _bage once a hero is set, and a
    // claim or a return to the pool hides it.
    Picture(badge, "UI/tab_badge", BadgeOrder)->SetEnabled(false);
    view->_bage = badge->AddComponent<BageNotificator>();
    root->SetActive(true);
    return root;
}

void StorePanelHeroView::Register() {
    // The pool finds the builder by this name, so Get<StorePanelHeroView> in StoreHeroView::Init
    // depends on this having run first.
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}

void StoreHeroView::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}

void StoreFreeHeroView::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}

} // namespace Marvolt::Brickmoor::StoreSystem
