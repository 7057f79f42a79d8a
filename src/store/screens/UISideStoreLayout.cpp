// The store side menu's layout: the panel with its title, the background, the scroll area
// and its content (chests, boosters, the hero-card section's header and slots, the crystal
// packs) and the bottom plate. The hero cards' own layouts are in StoreHeroLayout.cpp. Pictures come from
// tools/art/make_store_pictures.py (Sprites/Store/).

#include "store/screens/UISideStore.h"

#include "store/screens/UISpecialOffers.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "gameui/HudLook.h"
#include "ui/BageNotificator.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <string>

namespace Marvolt::Brickmoor::UI {

namespace {

using namespace Marvolt::UI::TemplateParts;
using namespace StoreSystem;
using SpecialOffers = StoreSystem::UISpecialOffers;

// The content is on the "Default" layer, under the title and the tab bar ("GUI"); the band
// under the title covers the content scrolled up.
constexpr int BackgroundOrder = -2;
// Orders 1 to 6 stack a tile from back to front: plate, picture, sparkles, texts, badge, badge
// text. New content has to stay below 18 and 20, so that the bottom plate and the band still cover
// it.
constexpr int TileOrder = 1;
constexpr int PictureOrder = 2;
constexpr int EffectOrder = 3;
constexpr int LabelOrder = 4;
constexpr int BadgeOrder = 5;
constexpr int BadgeLabelOrder = 6;
constexpr int PlateOrder = 18;
constexpr int BandOrder = 20;
// Added to the title's own orders.
constexpr int TitleOrder = 21;

const Marvolt::Color32 White{255, 255, 255, 255};
const Marvolt::Color32 Ink{58, 42, 34, 255};
const Marvolt::Color32 Gold{255, 201, 60, 255};

constexpr engine::Vector2 ChestTileSize{3.2f, 3.8f};
constexpr engine::Vector2 BoosterTileSize{2.5f, 3.4f};
// Heights are tile centres. Chests 3.8 high at 5.0 end at 3.1 and boosters 3.4 high at 1.0 begin
// at 2.7, which leaves a gap of 0.4.
constexpr float ChestsY = 5.0f, BoostersY = 1.0f, HeroHeaderY = -1.3f, HeroSlotsY = -3.5f;
constexpr float CrystalRowsY[] = {-7.6f, -11.6f};
// Columns 3.4 apart leave 0.2 between chest tiles 3.2 wide; the four columns below, 2.6 apart,
// leave 0.1 between boosters 2.5 wide.
constexpr float ThreeX[] = {-3.4f, 0, 3.4f};
constexpr float FourX[] = {-3.9f, -1.3f, 1.3f, 3.9f};
constexpr float FixedPlateY = -7.6f;
// The special-offer strip above the chests, and how far it pushes the rest down.
constexpr float OfferStripY = 5.0f;

// The text gets LabelOrder; a caller that needs it in front of a badge raises the order
// afterwards, as Build does for the free-card badge.
Marvolt::Text* Number(engine::GameObject* parent, const char* name, engine::Vector3 at, float size,
                      Marvolt::Color32 color) {
    Marvolt::Text* label = Label(Child(parent, name, at), size, color, LabelOrder);
    label->style = engine::FontStyle::Bold;
    return label;
}

// A price with its currency's icon before it.
Marvolt::Text* Price(engine::GameObject* tile, float y, const char* currency) {
    auto* icon = Child(tile, "PriceIcon", {-0.62f, y, -0.02f});
    Picture(icon, currency, PictureOrder);
    icon->transform()->SetLocalScale({0.55f, 0.55f, 1});
    return Number(tile, "Price", {0.25f, y, -0.02f}, 0.5f, White);
}

// T has to be a component with a button field. The touch size is passed apart from the plate's
// name, so a new plate of another size needs its size constant changed too.
template <class T>
T* Tile(engine::GameObject* parent, const char* name, engine::Vector3 at, const std::string& plate,
        engine::Vector2 size) {
    auto* go = Child(parent, name, at);
    Picture(go, plate, TileOrder);
    TouchItem* item = TouchArea(go, size);
    auto* tile = go->AddComponent<T>();
    tile->button = item;
    return tile;
}

// n counts from 1 and picks both column and picture: chest 1 stands at x -3.4 with
// "Store/chest_1". Only 1 to 3 are valid, since n - 1 indexes ThreeX.
ChestProduct* Chest(engine::GameObject* content, int n, ChestType type) {
    std::string name = "Chest" + std::to_string(n);
    auto* tile = Tile<ChestProduct>(content, name.c_str(), {ThreeX[n - 1], ChestsY, -0.1f},
                                    "Store/chest_tile", ChestTileSize);
    tile->chestType = type;
    Picture(Child(tile->gameObject(), "Chest", {0, 0.35f, -0.01f}), "Store/chest_" + std::to_string(n),
            PictureOrder);
    tile->priceText = Price(tile->gameObject(), -1.35f, "Currency/crystal");
    tile->particles = HudLook::Sparks(tile->gameObject(), "Sparkle", "FX/star", {1, 0.92f, 0.55f, 1}, 8);
    // Layer and order are set by hand so that the sparkles draw over the chest's picture and under
    // the price's number.
    tile->particles->sortingLayerName = Layer;
    tile->particles->sortingOrder = EffectOrder;
    return tile;
}

// slot is an index into FourX, 0 to 3. The count and price texts get no values here; OnGameLoaded
// sets both.
template <class T> T* Booster(engine::GameObject* content, const char* name, int slot, const char* icon) {
    auto* tile =
        Tile<T>(content, name, {FourX[slot], BoostersY, -0.1f}, "Store/booster_tile", BoosterTileSize);
    auto* picture = Child(tile->gameObject(), "Icon", {0, 0.55f, -0.01f});
    Picture(picture, icon, PictureOrder);
    picture->transform()->SetLocalScale({0.85f, 0.85f, 1});
    tile->countText = Number(tile->gameObject(), "Count", {0, -0.45f, -0.02f}, 0.5f, White);
    tile->priceText = Price(tile->gameObject(), -1.2f, "Currency/coin");
    return tile;
}

// Builds six identical packs, with the first pack's picture and label. OnGameLoaded finds the
// component under its slot and gives it its own count, product and number.
CrystalProduct* Crystals(engine::GameObject* slot) {
    auto* tile = Tile<CrystalProduct>(slot, "CrystalProduct", {}, "Store/crystal_tile", ChestTileSize);
    engine::GameObject* go = tile->gameObject();
    tile->CrystalSprite = Picture(Child(go, "Crystals", {0, 0.3f, -0.01f}), "Store/crystals_1", PictureOrder);
    auto* name = Child(go, "Name", {0, 1.3f, -0.02f});
    Label(name, 0.34f, Ink, LabelOrder, 3.0f, "store_crystals_label_1");
    tile->LabelText = name->GetComponent<Localization::MVLTextLocalizer>();
    auto* plate = Child(go, "CountPlate", {0, -1.3f, -0.01f});
    tile->CountPlate = Picture(plate, "Store/count_plate", PictureOrder);

    tile->countText = Number(go, "Count", {0, -1.3f, -0.03f}, 0.5f, White);
    auto* badge = Child(go, "Badge", {0.75f, 1.9f, -0.04f});
    tile->Bage = Picture(badge, "Store/popular", BadgeOrder);
    auto* badgeText = Child(badge, "Text", {0, 0.02f, -0.01f});
    Label(badgeText, 0.28f, White, BadgeLabelOrder, 0, "store_crystals_popular")->style =
        engine::FontStyle::Bold;
    tile->BageText = badgeText->GetComponent<Localization::MVLTextLocalizer>();
    // Hidden at first: only two of the six packs are meant to carry a badge, and which ones is
    // known only after the sort.
    badge->SetActive(false);
    return tile;
}

} // namespace

UISideStore* UISideStore::Build(engine::Transform* strip, float x) {
    // The title's renderers are raised while the panel holds only what SidePanel made, because the
    // loop reaches each renderer below it. A tile added earlier would go from order 1 to 22 and
    // cover the band at 20.
    engine::GameObject* panel = HudLook::SidePanel(strip, "Store", x, "store_title");
    // The title stands on a band that hides the content scrolled up under it.
    for (auto* renderer : panel->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder += TitleOrder;
    Picture(Child(panel, "TopBand", {0, 8.45f, -0.2f}), "Store/top_band", BandOrder);

    auto* background = Child(panel, "Background", {0, 0, 0.5f});
    Picture(background, "Store/background", BackgroundOrder);

    auto* area = Child(panel, "ScrollArea", {0, 0, 0});
    TouchItem* areaItem = TouchArea(area, {10.8f, 16.0f});
    // Nested transforms keep three movements apart: Content takes the tall layout's scale and
    // shift, Scrolled the scroll position, and NonSpecialOfferContent the drop that makes room for
    // an offer. On a single transform they would overwrite one another.
    auto* contentParent = Child(area, "Content", {0, 0, -0.05f});
    auto* scrolled = Child(contentParent, "Scrolled");
    // The special-offer strip heads the content; the rest moves down while it shows an offer.
    auto* offerHolder = Child(scrolled, "SpecialOffers", {-20, OfferStripY, -0.1f});
    offerHolder->SetActive(false);
    auto* content = Child(scrolled, "NonSpecialOfferContent");
    // A child of the panel, not of the scrolled content, so it keeps its place while the store
    // scrolls.
    auto* delayTimer = Child(panel, "SpecialOfferDelay", {0, 7.6f, -0.3f});
    auto* scroll = area->AddComponent<StoreScroll>();
    scroll->content = scrolled->transform();
    scroll->area = areaItem;
    scroll->length = ScrollLength;

    auto* chest1 = Chest(content, 1, ChestType::Box);
    auto* chest2 = Chest(content, 2, ChestType::Gold);
    auto* chest3 = Chest(content, 3, ChestType::Legendary);
    auto* undo = Booster<StoreSystem::UndoProduct>(content, "UndoProduct", 0, "HUD/booster_undo");
    auto* shuffle = Booster<StoreSystem::ShuffleProduct>(content, "ShuffleProduct", 1, "HUD/booster_shuffle");
    auto* destroy = Booster<StoreSystem::DestroyProduct>(content, "DestroyProduct", 2, "HUD/booster_destroy");
    auto* change = Booster<StoreSystem::ChangeProduct>(content, "ChangeProduct", 3, "HUD/booster_change");

    auto* header = Child(content, "HeroCards", {0, HeroHeaderY, -0.1f});
    Picture(header, "Store/hero_header", TileOrder);
    Label(Child(header, "Label", {-1.2f, 0, -0.02f}), 0.42f, White, LabelOrder, 0,
          "store_heroCards_changeLabel");
    Marvolt::Text* timer = Number(header, "Timer", {2.3f, 0, -0.02f}, 0.46f, Gold);
    auto* debug = Child(header, "TimerDebug", {4.6f, 0, -0.03f});
    Picture(debug, "Store/debug_button", PictureOrder);
    TouchItem* debugItem = TouchArea(debug, {0.7f, 0.7f});
    auto* badge = Child(header, "FreeCardBadge", {-4.6f, 0.3f, -0.04f});
    // Only the renderer is switched off; the object stays active with its notifier until
    // OnGameLoaded sets the badge's state.
    Picture(badge, "UI/tab_badge", BadgeOrder)->SetEnabled(false);
    auto* badgeNotificator = badge->AddComponent<BageNotificator>();
    badgeNotificator->text = Number(badge, "Text", {0, 0, -0.01f}, 0.32f, White);
    badgeNotificator->text->MeshRender()->sortingOrder = BadgeLabelOrder; // over the badge

    // The free card's slot and one per hero card; the cards themselves come from the pool.
    std::vector<engine::Ref<engine::Transform>> heroSlots;
    // One slot more than there are hero cards, so the cards have room to move one place on when a
    // free card takes slot 0.
    for (int i = 0; i < 4; ++i) {
        std::string name = "HeroSlot" + std::to_string(i);
        heroSlots.emplace_back(Child(content, name.c_str(), {FourX[i], HeroSlotsY, -0.1f})->transform());
    }

    std::vector<engine::Ref<engine::Transform>> crystalSlots;
    for (int i = 0; i < 6; ++i) {
        std::string name = "CrystalSlot" + std::to_string(i);
        // i % 3 is the column and i / 3 the row: slot 4 lands at (0, -11.6). The order of the
        // slots matters, as OnGameLoaded derives a pack's count and product from its index.
        auto* slot = Child(content, name.c_str(), {ThreeX[i % 3], CrystalRowsY[i / 3], -0.1f});
        Crystals(slot);
        crystalSlots.emplace_back(slot->transform());
    }

    auto* plateFixed = Child(panel, "BottomPlateParent", {0, FixedPlateY, -0.3f});
    // This second anchor travels with the content. It starts at -7.6 - 9.5 = -17.1, and at scroll
    // value 1, with the content 9.5 higher, it meets the fixed anchor at -7.6.
    auto* plateInContent =
        Child(scrolled, "BottomPlateContentParent", {0, FixedPlateY - ScrollLength, -0.3f});
    auto* plate = Child(plateFixed, "BottomPlate");
    Picture(plate, "Store/plate", PlateOrder);

    auto* store = panel->AddComponent<UISideStore>();
    store->Scroll = scroll;
    store->BackGround = background->transform();
    store->ContentParentTransform = contentParent->transform();
    store->Chest1Product = chest1;
    store->Chest2Product = chest2;
    store->Chest3Product = chest3;
    store->UndoProduct = undo;
    store->ShuffleProduct = shuffle;
    store->DestroyProduct = destroy;
    store->ChangeProduct = change;
    store->HeroesTimer = timer;
    store->_heroTimerHourRemover = debugItem;
    store->_bageNotificator = badgeNotificator;
    store->HeroesParentList = std::move(heroSlots);
    store->CrystalParents = std::move(crystalSlots);
    store->_bottomPlateParent = plateFixed->transform();
    store->_bottomPlateContentParent = plateInContent->transform();
    store->_bottomPlate = plate->transform();
    auto* offers = panel->AddComponent<SpecialOffers>();
    offers->_specialOffersParent = offerHolder->transform();
    offers->_nonSpecialOfferContent = content->transform();
    offers->_delayTimerText = Number(delayTimer, "Text", {}, 0.36f, Gold);
    // The strip's two positions differ only in x, from -20 out to the side to 0 in the middle,
    // while the remaining content moves only in y, down by StripHeight.
    offers->specialOfferStartPosition = {-20, OfferStripY, -0.1f};
    offers->specialOfferEndPosition = {0, OfferStripY, -0.1f};
    offers->nonSpecialOfferContentWithSpecialOfferPosition = {0, -UISpecialOffers::StripHeight, 0};
    offers->nonSpecialOfferContentWithoutSpecialOfferPosition = {0, 0, 0};
    // Comes last because Awake subscribes through Scroll and _heroTimerHourRemover and skips
    // either one if it is still unset.
    panel->SetActive(true);
    return store;
}

} // namespace Marvolt::Brickmoor::UI
