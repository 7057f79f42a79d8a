// The templates of the special offers' views: a golden plate 10 units wide with the offer's
// content, its countdown and its discount, and a green buy button; the two-offer view holds
// two cards side by side, each with its own button and its bought plate. Pictures come from
// tools/art/make_offer_pictures.py (Sprites/SpecialOffers/).

#include "store/SpecialOfferViews.h"

#include "foundation/PoolObjects.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"

namespace Marvolt::Brickmoor::StoreSystem {

namespace {

using namespace Marvolt::UI::TemplateParts;

// Drawing order from back to front. The bought plate at 5 lies over the labels at 4, and the
// discount badge shares its level, with its text one step above at 6.
constexpr int PlateOrder = 1, CardOrder = 2, PictureOrder = 3, LabelOrder = 4, BoughtOrder = 5,
              BoughtLabelOrder = 6;
const Marvolt::Color32 White{255, 255, 255, 255};
const Marvolt::Color32 Ink{58, 42, 34, 255};

// Adds a child label in bold. A key is passed for fixed wording; labels that the view fills with
// counts or item names are made without one.
Marvolt::Text* Bold(engine::GameObject* parent, const char* name, engine::Vector3 at, float size,
                    Marvolt::Color32 color, int order = LabelOrder, const std::string& key = {}) {
    Marvolt::Text* label = Label(Child(parent, name, at), size, color, order, 0, key);
    label->style = engine::FontStyle::Bold;
    return label;
}

engine::SpriteRenderer* Scaled(engine::GameObject* parent, const char* name, engine::Vector3 at,
                               const std::string& sprite, float scale, int order = PictureOrder) {
    auto* go = Child(parent, name, at);
    // The scale is set on the picture's own child object, so it does not affect its neighbours.
    go->transform()->SetLocalScale({scale, scale, 1});
    return Picture(go, sprite, order);
}

// The countdown on its dark plate and the discount on its red star, common to every view.
// The plate stands under the label, so that hiding the label hides it too.
void Countdown(SpecialOfferView* view, engine::GameObject* root, engine::Vector3 at) {
    // The label sits 0.15 to the right of the given point and its plate 0.15 back to the left, so
    // the plate is centred on the point: at x 3.05 the label is at 3.2 and the plate at 3.05.
    view->durationTimer = Bold(root, "Timer", {at.x + 0.15f, at.y, at.z}, 0.38f, White);
    Picture(Child(view->durationTimer->gameObject(), "Plate", {-0.15f, 0, 0.02f}),
            "SpecialOffers/timer_plate", CardOrder);
}

void Discount(SpecialOfferView* view, engine::GameObject* root, engine::Vector3 at) {
    auto* badge = Child(root, "DiscountBadge", at);
    Picture(badge, "OneTimeOffer/discount_badge", BoughtOrder);
    // The text is a child of the badge and moves with it. SetOffer writes the percentage into it.
    view->discountText = Bold(badge, "Discount", {0, 0, -0.02f}, 0.36f, White, BoughtLabelOrder);
}

void BuyButton(SpecialOfferView* view, engine::GameObject* parent, engine::Vector3 at) {
    auto* button = Child(parent, "BuyButton", at);
    Picture(button, "SpecialOffers/buy_button", PictureOrder);
    Bold(button, "Label", {0, 0.02f, -0.02f}, 0.36f, White, LabelOrder, "specialOffers_label");
    // The view's Start adds its click handler to this touch area, so claimButton has to be set
    // before Start runs. No template here sets priceView, so a crystal price is checked against
    // the crystals held.
    view->claimButton = TouchArea(button, {2.6f, 0.8f});
}

engine::GameObject* Root(const char* name, engine::Transform* parent, const char* plate) {
    // Created with false as the last argument; each builder calls SetActive(true) as its last
    // step, once the view has its references.
    auto* root = engine::GameObject::Create(name, parent, false);
    Picture(Child(root, "Plate", {0, 0, 0.01f}), plate, PlateOrder);
    return root;
}

// A card of the two-offer view: its title, the chest, the crystals and the buy button, and
// the plate that covers them once the offer is bought.
template <class View>
View* Card(engine::GameObject* parent, const char* name, float x, const char* picture, const char* title) {
    // The card's parts are placed relative to its centre. For the legendary card at x -2.45, the
    // chest at -0.95 ends up at -3.4 in the two-offer view.
    auto* card = Child(parent, name, {x, -0.25f, -0.05f});
    Picture(card, picture, CardOrder);
    auto* view = card->AddComponent<View>();
    // Attached to the card and not to the content, so the title stays visible when the card is
    // shown as bought.
    Bold(card, "Title", {0, 1.45f, -0.02f}, 0.33f, White, LabelOrder, title);
    auto* content = Child(card, "Content", {0, 0, -0.02f});
    view->chestSprite = Scaled(content, "Chest", {-0.95f, 0.15f, 0}, OfferChestSprite, 0.75f);
    view->hardSprite = Scaled(content, "Crystal", {0.55f, 0.15f, 0}, "Currency/crystal", 0.55f);
    view->hardCount = Bold(content, "HardCount", {1.35f, 0.15f, -0.01f}, 0.42f, White);
    // The button belongs to the content, so hiding the content hides it as well.
    BuyButton(view, content, {0, -1.15f, -0.01f});
    view->Content = content;
    // A sibling of the content, because SetBoughtState hides one and shows the other; inside the
    // content it would disappear with it.
    auto* bought = Child(card, "BoughtPlate", {0, -0.1f, -0.1f});
    Picture(bought, "SpecialOffers/bought_plate", BoughtOrder);
    // Has to start hidden: IsBought reads this active state, and a visible plate would block the
    // buy button.
    bought->SetActive(false);
    view->BoughtPlate = bought;
    return view;
}

engine::GameObject* BuildTwoOffer(engine::Transform* parent) {
    auto* root = Root(TwoOfferView::TemplateName, parent, "SpecialOffers/strip");
    // The outer view gets a timer and a discount but no button, content or bought plate of its
    // own. Buying and the bought state belong to the two cards, each of which is a full offer
    // view.
    auto* view = root->AddComponent<TwoOfferView>();
    Bold(root, "Title", {-1.6f, 1.85f, -0.02f}, 0.46f, Ink, LabelOrder, "specialOffers_kingOffer");
    Countdown(view, root, {3.05f, 1.85f, -0.02f});
    Discount(view, root, {-4.55f, 1.75f, -0.1f});
    // TwoOfferView::Initialize gives each card its inner offer through these references; they are
    // set here while the template is built.
    view->LegendaryOffer = Card<LegendaryOfferView>(
        root, "LegendaryOffer", -2.45f, "SpecialOffers/card_legendary", "specialOffers_legendary");
    view->EpicOffer =
        Card<EpicOfferView>(root, "EpicOffer", 2.45f, "SpecialOffers/card_epic", "specialOffers_epic");
    root->SetActive(true);
    return root;
}

// A single offer: the chest at the left, the items listed beside it, the button below them.
template <class View> View* Single(engine::GameObject* root, const char* title) {
    // Builds what the three single-offer templates share and returns the view, so that each
    // builder can add its own labels and pictures to view->Content.
    auto* view = root->AddComponent<View>();
    Bold(root, "Title", {-1.6f, 1.85f, -0.02f}, 0.46f, Ink, LabelOrder, title);
    Countdown(view, root, {3.05f, 1.85f, -0.02f});
    Discount(view, root, {-4.55f, 1.75f, -0.1f});
    auto* content = Child(root, "Content", {0, 0, -0.02f});
    auto* picture = Scaled(content, "Chest", {-3.1f, -0.3f, 0}, OfferChestSprite, 1.0f);
    // Decided at compile time for each view class. A class with a chestSprite member keeps the
    // picture, and its Initialize sets the sprite again; a class without one gets the fixed
    // crystal picture.
    if constexpr (requires { view->chestSprite; })
        view->chestSprite = picture;
    else
        picture->sprite = "Store/crystals_6"; // the bonus offer shows its crystals
    BuyButton(view, content, {2.6f, -1.45f, -0.01f});
    view->Content = content;
    // Beside the content, as on the cards, so it can replace the content when the offer is bought.
    auto* bought = Child(root, "BoughtPlate", {0, -0.2f, -0.1f});
    Picture(bought, "SpecialOffers/bought_plate", BoughtOrder);
    bought->SetActive(false);
    view->BoughtPlate = bought;
    return view;
}

Marvolt::Text* Item(engine::GameObject* root, const char* name, float y) {
    // Looks the content up by name, so Single must have run on this root first; without a
    // "Content" child there would be nothing to attach the row to. Rows share x 0.9 and differ
    // only in height.
    return Bold(root->transform()->Find("Content")->gameObject(), name, {0.9f, y, -0.01f}, 0.36f, Ink);
}

engine::GameObject* BuildOneChest(engine::Transform* parent) {
    auto* root = Root(OneChestAndHardWithCardsView::TemplateName, parent, "SpecialOffers/strip");
    auto* view = Single<OneChestAndHardWithCardsView>(root, "specialOffers_special");
    engine::GameObject* content = view->Content.get();
    view->hardSprite = Scaled(content, "Crystal", {-1.6f, 0.75f, 0}, "Currency/crystal", 0.45f);
    view->hardCount = Bold(content, "HardCount", {-1.6f, 0.15f, -0.01f}, 0.4f, Ink);
    // Four rows, 0.55 apart: 1.0, 0.45, -0.1 and -0.65. SetTexts fills them with the item names
    // and counts in the current language.
    view->_legendaryChest = Item(root, "EpicChest", 1.0f);
    view->_crystals = Item(root, "Crystals", 0.45f);
    view->_rareCards = Item(root, "RareCards", -0.1f);
    view->_legendaryCards = Item(root, "EpicCards", -0.65f);
    root->SetActive(true);
    return root;
}

engine::GameObject* BuildBonus(engine::Transform* parent) {
    auto* root = Root(BonusOfferWithConsumablesView::TemplateName, parent, "SpecialOffers/strip");
    auto* view = Single<BonusOfferWithConsumablesView>(root, "specialOffers_special");
    engine::GameObject* content = view->Content.get();
    // Stands 1.2 below the large crystal picture, which is at y -0.3, and shows the plain number,
    // while the Crystals row repeats it with its name.
    view->hardCount = Bold(content, "HardCount", {-3.1f, -1.5f, -0.01f}, 0.4f, Ink);
    view->_hand = Item(root, "Change", 1.0f);
    view->_crystals = Item(root, "Crystals", 0.45f);
    view->_destroy = Item(root, "Destroy", -0.1f);
    view->_shuffle = Item(root, "Shuffle", -0.65f);
    // The three booster icons are 0.8 apart and cover nearly the same height as the four text
    // rows. Crystals have no icon in this column, as the large picture already shows them.
    view->_handSprite = Scaled(content, "ChangeIcon", {-1.6f, 1.0f, 0}, "HUD/booster_change", 0.4f);
    view->_destroySprite = Scaled(content, "DestroyIcon", {-1.6f, 0.2f, 0}, "HUD/booster_destroy", 0.4f);
    view->_shuffleSprite = Scaled(content, "ShuffleIcon", {-1.6f, -0.6f, 0}, "HUD/booster_shuffle", 0.4f);
    root->SetActive(true);
    return root;
}

engine::GameObject* BuildStartPack(engine::Transform* parent) {
    auto* root = Root(StartPackOneChestPlusSoftView::TemplateName, parent, "SpecialOffers/strip");
    auto* view = Single<StartPackOneChestPlusSoftView>(root, "specialOffers_special");
    engine::GameObject* content = view->Content.get();
    // The coin and its count share the height 0.3 and stand to the right of the chest. This pack
    // has no item rows, so Item is not used.
    view->softSprite = Scaled(content, "Coin", {-0.6f, 0.3f, 0}, "Currency/coin", 0.6f);
    view->softCountText = Bold(content, "SoftCount", {0.6f, 0.3f, -0.01f}, 0.5f, Ink);
    root->SetActive(true);
    return root;
}

} // namespace

// Ties each template name to its builder. It has to run before ViewFor first takes a view from the
// pool. The legendary and epic views are not registered, because Card builds them inside the
// two-offer template.
void SpecialOfferViews::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TwoOfferView::TemplateName, BuildTwoOffer);
    Marvolt::PoolObjects::RegisterTemplate(OneChestAndHardWithCardsView::TemplateName, BuildOneChest);
    Marvolt::PoolObjects::RegisterTemplate(BonusOfferWithConsumablesView::TemplateName, BuildBonus);
    Marvolt::PoolObjects::RegisterTemplate(StartPackOneChestPlusSoftView::TemplateName, BuildStartPack);
}

} // namespace Marvolt::Brickmoor::StoreSystem
