/*
 * Shows one line of a chest's content description: a picture for the kind of item and a text for
 * how many may drop. Init sets both through IconOf and CountText, which depend on nothing but
 * their arguments, and BuildTemplate builds the object and connects the parts they fill. A part
 * that is not set is skipped.
 */
#include "chests/ChestContentDescriptionItemView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"

namespace {

using Item = ChestContentDescriptionItemType;
using Marvolt::UI::ScreenFrames;
using namespace Marvolt::UI::TemplateParts;

} // namespace

// A null foreground means the background is the whole picture, as for the hero cards. A value
// outside the enum gets the common card back.
ChestContentDescriptionItemView::Icon
ChestContentDescriptionItemView::IconOf(ChestContentDescriptionItemType type) {
    switch (type) {
    case Item::Soft:
        return {"shop_card_soft-hard", "resource_bar_coin"};
    case Item::Hard:
        return {"shop_card_soft-hard", "resource_bar_crystal"};
    case Item::Destroy:
        return {"shop_card_cons", "batch_icon_destroy"};
    case Item::Undo:
        return {"shop_card_cons", "batch_icon_undo"};
    case Item::Shuffle:
        return {"shop_card_cons", "batch_icon_shuffle"};
    case Item::CardCommon:
        return {"card_back_common", nullptr};
    case Item::CardRare:
        return {"card_back_rare", nullptr};
    case Item::CardEpic:
        return {"card_back_epic", nullptr};
    }
    return {"card_back_common", nullptr};
}

// An item that is not certain can be missing, so its range starts at 0 whatever its minimum: 2 to
// 5 at probability 50 gives "0-5", at 100 "2-5". Equal bounds at 100 give one number, and a
// maximum of 0 below 100 gives "0".
std::string ChestContentDescriptionItemView::CountText(const Range& range) {
    if (range.probability < 100 && range.max != 0)
        return "0-" + std::to_string(range.max);
    if (range.probability >= 100 && range.min != range.max)
        return std::to_string(range.min) + "-" + std::to_string(range.max);
    return std::to_string(range.max);
}

void ChestContentDescriptionItemView::Init(ChestContentDescriptionItemType type, const Range& range) {
    SetIcon(type);
    SetCount(range);
}

void ChestContentDescriptionItemView::SetIcon(ChestContentDescriptionItemType type) {
    const Icon look = IconOf(type);
    const bool card = type == Item::CardCommon || type == Item::CardRare || type == Item::CardEpic;
    const bool booster = type == Item::Destroy || type == Item::Undo || type == Item::Shuffle;
    if (engine::SpriteRenderer* background = icon.get()) {
        background->sprite = look.background;
        // The three picture families each have their own scale, set again on every call so that a
        // view can change its type.
        background->transform()->SetLocalScale(card      ? heroCardsIconScale
                                               : booster ? consumablesIconScale
                                                         : softHardIconScale);
    }
    if (engine::SpriteRenderer* foreground = foregroundIcon.get()) {
        // Switched both ways, so a view that showed a hero card gets its foreground back when it
        // next shows coins.
        foreground->SetEnabled(look.foreground != nullptr);
        if (look.foreground)
            foreground->sprite = look.foreground;
    }
}

void ChestContentDescriptionItemView::SetCount(const Range& range) {
    if (Marvolt::Text* label = text.get())
        label->SetTextValue(CountText(range));
}

engine::GameObject* ChestContentDescriptionItemView::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* iconObject = Child(root, "Icon", {-1.0f, 0, -0.1f});
    auto* background = Picture(iconObject, "card_back_common", 21, "Popup");
    auto* foreground =
        Picture(Child(iconObject, "Foreground", {0, 0, -0.05f}), "resource_bar_coin", 22, "Popup");
    auto* label =
        Label(Child(root, "Count", {-0.05f, 0, -0.1f}), 0.66f, {74, 52, 40, 255}, 23, 0, {}, "Popup");
    label->anchor = 3; // from its left
    auto* view = root->AddComponent<ChestContentDescriptionItemView>();
    view->icon = background;
    view->foregroundIcon = foreground;
    view->text = label;
    ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}
