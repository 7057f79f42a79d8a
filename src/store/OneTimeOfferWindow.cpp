/*
 * Offers one booster type and grants it on a tap. Open takes the type from the parameters, reports
 * the showing and lets Init fill the labels and the icon. A tap runs OnItemClicked, which blocks
 * further taps through _canClick, grants the boosters and closes the window; the block is lifted
 * when the close has completed. Build makes the object tree, and Register lets the object pool
 * create it by name.
 */
#include "store/OneTimeOfferWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/PoolObjects.h"
#include "services/AnalyticsCollector.h"
#include "store/OldPrice.h"
#include "store/Store.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

BRICKMOOR_SCREEN(OneTimeOfferWindow, WindowRegisterAttribute(WindowID::OneTimeOffer))

namespace {

// These names go into the analytics label and, in lower case, into the icon path, so changing one
// changes both. A value outside the enum ends up as Undo.
const char* TypeName(ConsumableType type) {
    switch (type) {
    case ConsumableType::Undo:
        return "Undo";
    case ConsumableType::Shuffle:
        return "Shuffle";
    case ConsumableType::Destroy:
        return "Destroy";
    case ConsumableType::Hand:
        return "Hand";
    }
    return "Undo";
}

constexpr const char* GrantReason = "OneTimeOffer";

} // namespace

void OneTimeOfferWindow::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(Item, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void OneTimeOfferWindow::Start() {
    Window::Start();
    // wired_ keeps the click handler from being added twice.
    if (Item && !wired_) {
        wired_ = true;
        Item->OnClick.Add(engine::WhileAlive(this, &OneTimeOfferWindow::OnItemClicked));
    }
}

void OneTimeOfferWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    // Without the key, the type already held by the window stays in force. The key is read before
    // viewParam is moved into Window::Open.
    const bool given = viewParam && viewParam->ContainsKey("Consumable");
    if (given)
        _consumableType = viewParam->Get<ConsumableType>("Consumable");
    Window::Open(std::move(viewParam));
    Services::AnalyticsCollector::Instance().GamePageSpecialOfferWindowShowed(std::string("OneTimeOffer ") +
                                                                              TypeName(_consumableType));
    Init(_consumableType);
}

// Destroy shares the final return with any value outside the enum, and Hand maps to the change
// text.
std::string OneTimeOfferWindow::GetConsumableName(ConsumableType type) {
    switch (type) {
    case ConsumableType::Shuffle:
        return "tutorial_shuffle_1";
    case ConsumableType::Hand:
        return "tutorial_change_1";
    case ConsumableType::Undo:
        return "tutorial_undo_1";
    case ConsumableType::Destroy:
        break;
    }
    return "tutorial_destroy_1";
}

std::string OneTimeOfferWindow::IconSprite(ConsumableType type) {
    std::string name = TypeName(type);
    // Shuffle gives "OneTimeOffer/one_day_offer_shuffle". The cast to unsigned char matters
    // because std::tolower is undefined for negative values other than EOF.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "OneTimeOffer/one_day_offer_" + name;
}

void OneTimeOfferWindow::Init(ConsumableType type) {
    // The key is set, not the text, so the localizer supplies the words. A missing label or
    // localizer is skipped.
    if (ConsumableName)
        if (auto* localizer =
                ConsumableName->gameObject()->GetComponent<Marvolt::Localization::MVLTextLocalizer>())
            localizer->SetKey(GetConsumableName(type));
    _consumableCount = OfferCount;
    // A count of 3 reads as x3; a discount of 80 below reads as -80%.
    if (ConsumableCount)
        ConsumableCount->SetTextValue("x" + std::to_string(_consumableCount));
    if (ConsumableIcon)
        ConsumableIcon->sprite = IconSprite(type);
    if (DiscountValue)
        DiscountValue->SetTextValue("-" + std::to_string(_discount) + "%");
}

void OneTimeOfferWindow::OnItemClicked() {
    if (!_canClick)
        return;
    // Cleared first, so a second tap while the window is closing cannot grant again.
    _canClick = false;
    AnimateClick();
    // Granted at the claim, so a game that ends before the window has closed keeps them.
    Grant();
    engine::Ref<OneTimeOfferWindow> self(this);
    // Registered before Close is called, so the completion is not missed even if it comes at once.
    // The Ref covers a window destroyed in the meantime.
    AddOnCloseComplete([self] {
        if (self)
            self->OnOfferClosed();
    });
    WindowManager::Close(WindowID::OneTimeOffer);
}

void OneTimeOfferWindow::AnimateClick() {
    if (!Item)
        return;
    engine::Transform* t = Item->transform();
    // The rest height is kept so that the item returns exactly to it: from 0.8 it dips to 0.6 and
    // comes back to 0.8, each way in 0.1 seconds.
    const float y = t->localPosition().y;
    engine::Ref<engine::Transform> target(t);
    engine::Tweens::LocalMoveY(t, y - 0.2f, 0.1f).OnComplete([target, y] {
        if (target)
            engine::Tweens::LocalMoveY(target.get(), y, 0.1f);
    });
}

void OneTimeOfferWindow::Grant() {
    Store::Instance().BuyBooster(_consumableType, _consumableCount, GrantReason);
}

// Taps work again from here, so the same window object can serve another opening.
void OneTimeOfferWindow::OnOfferClosed() { _canClick = true; }

engine::GameObject* OneTimeOfferWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("OneTimeOffer", parent, false);
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    Picture(Child(root, "Panel", {0, 0.6f, 0}), "OneTimeOffer/panel", 20, "Window");
    Label(Child(root, "Title", {0, 7.55f, -0.1f}), 0.8f, white, 22, 0, "specialOffers_OneTimeOffer_label",
          "Window");

    auto* item = Child(root, "Item", {0, 0.8f, -0.1f});
    Picture(item, "OneTimeOffer/item", 21, "Window");
    auto* icon =
        Picture(Child(item, "Icon", {0, 1.7f, -0.05f}), IconSprite(ConsumableType::Destroy), 22, "Window");
    auto* name =
        Label(Child(item, "Name", {0, -0.9f, -0.05f}), 0.65f, ink, 23, 6.5f, "tutorial_destroy_1", "Window");
    auto* count = Label(Child(item, "Count", {0, -1.8f, -0.05f}), 0.75f, ink, 23, 0, {}, "Window");
    auto* discount = Label(Child(item, "Discount", {2.3f, 3.1f, -0.1f}), 0.42f, white, 24, 0, {}, "Window");
    Picture(Child(item, "Ribbon", {2.3f, 3.1f, -0.05f}), "OneTimeOffer/discount_badge", 23, "Window");
    auto* priceObject = Child(item, "OldPrice", {0, -3.0f, -0.05f});
    auto* priceLabel = Label(Child(priceObject, "Label", {0, 0, -0.01f}), 0.6f, ink, 23, 0, {}, "Window");
    auto* strike =
        Picture(Child(priceObject, "Strike", {0, 0, -0.02f}), "OneTimeOffer/old_price_strike", 24, "Window");
    // The global qualifier is needed because the window has a member named OldPrice, which hides
    // the class inside its methods.
    auto* oldPrice = priceObject->AddComponent<::OldPrice>();
    oldPrice->_sprite = strike;
    oldPrice->_oldPrice = priceLabel;
    oldPrice->SetOldPriceValue("$19.99");
    TouchItem* itemTouch = TouchArea(item, {6.2f, 7.6f});

    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window");

    auto* window = root->AddComponent<OneTimeOfferWindow>();
    window->ConsumableName = name;
    window->ConsumableCount = count;
    window->DiscountValue = discount;
    window->OldPrice = oldPrice;
    window->ConsumableIcon = icon;
    window->Item = itemTouch;
    window->closeButton = closeItem;
    // Activated only after the references are set, since Start hooks the tap only when Item is
    // present.
    root->SetActive(true);
    return root;
}

void OneTimeOfferWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate("OneTimeOffer",
                                           [](engine::Transform* parent) { return Build(parent); });
}
