/*
 * Builds the object trees of the hint strip, the hint bubble and the tip cards from pictures and
 * labels in one sorting layer. Each builder makes its root switched off, adds the component,
 * stores the created parts in the component's references and only then activates the root, so the
 * component does not wake half wired. Parts that slide start at their hidden places; moving them
 * is left to the components.
 */
#include "screens/HintTemplates.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "screens/HelperDoc.h"
#include "screens/InfoBanner.h"
#include "screens/ReferenceBoard.h"
#include "screens/ReferenceItem.h"
#include "screens/ReferenceManager.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <string>

namespace {

using namespace Marvolt::UI::TemplateParts;

constexpr Marvolt::Color32 Ink{58, 42, 34, 255};
constexpr Marvolt::Color32 White{255, 255, 255, 255};
// Drawing order on the layer: paper, pictures, labels.
constexpr int PaperOrder = 20;
// Leaves a free step above the paper: a card's well draws at PaperOrder + 1, so the stack is 20,
// 21, 22, 24.
constexpr int PictureOrder = 22;
constexpr int LabelOrder = 24;
// A board picture is 3.3 units tall; in a card's well it is drawn this small.
constexpr float CardPictureScale = 0.31f;

// Returns the object still switched off. The caller has to activate it after filling in the
// component's references.
engine::GameObject* Root(const char* name, engine::Transform* parent, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name, parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Builds one card, with the picture in a well at the left and the rule to its right. The small
// negative z steps follow the same back-to-front sequence as the sorting orders.
ReferenceItem* CardObject(engine::GameObject* parent, const HintTemplates::Card& card, int index) {
    auto* go = Child(parent, ("Card " + std::to_string(index)).c_str());
    auto* item = go->AddComponent<ReferenceItem>();
    Sliced(Child(go, "Paper"), "Hints/card", HintTemplates::CardSize, PaperOrder, HintTemplates::Layer);
    // Measured from the card's left edge: -7.4 / 2 + 0.72 puts the well's centre at -2.98.
    const float wellX = -HintTemplates::CardSize.x / 2 + 0.72f;
    Picture(Child(go, "Well", {wellX, 0.02f, -0.01f}), "Hints/card_well", PaperOrder + 1,
            HintTemplates::Layer)
        ->transform()
        ->SetLocalScale({0.82f, 0.82f, 1});
    auto* picture = Child(go, "Picture", {wellX, 0.02f, -0.02f});
    // A picture 3.3 units tall comes out at about 1.02, which fits the card's height of 1.3.
    picture->transform()->SetLocalScale({CardPictureScale, CardPictureScale, 1});
    item->Sprite = Picture(picture, card.sprite, PictureOrder, HintTemplates::Layer);
    auto* rule = Label(Child(go, "Rule", {0.65f, 0.02f, -0.03f}), 0.36f, Ink, LabelOrder, 5.7f, card.key,
                       HintTemplates::Layer);
    item->TextList.emplace_back(rule);
    return item;
}

} // namespace

InfoBanner* HintTemplates::Banner(engine::Transform* parent) {
    auto* root = Root("InfoBanner", parent, BannerPosition);
    auto* banner = root->AddComponent<InfoBanner>();
    // The group starts 8 units low. With the root at -7.6 and the strip at -1.45 inside the group,
    // the strip waits at -17.05 and reaches -9.05 once the group has risen to 0.
    auto* group = Child(root, "Banner", {0, -InfoBanner::BannerRise, 0});
    banner->_bannerGroup = group->transform();
    Sliced(Child(group, "Strip", {0, StripY, 0}), "Hints/banner", StripSize, PaperOrder, Layer);
    auto* icon = Child(group, "Icon", {-StripSize.x / 2 + 0.75f, StripY, -0.01f});
    banner->_icon = Picture(icon, "Hints/hint_icon", PictureOrder, Layer);
    // The label gets 10.4 - 2.0 = 8.4 units and sits 0.5 right of centre, leaving the left end of
    // the strip to the icon at -4.45.
    banner->_text = Label(Child(group, "Hint", {0.5f, StripY, -0.02f}), 0.34f, Ink, LabelOrder,
                          StripSize.x - 2.0f, {}, Layer);

    auto* line = Child(group, "ActionLine", {0, InfoBanner::ActionRemovedY, -0.02f});
    banner->_actionLine = line->transform();
    Sliced(Child(line, "Plate"), "Hints/action_plate", {7.2f, 0.72f}, PaperOrder, Layer);
    banner->_actionText =
        Label(Child(line, "Action", {0, 0.02f, -0.01f}), 0.42f, White, LabelOrder, 6.8f, {}, Layer);
    banner->_actionText->style = engine::FontStyle::Bold;
    root->SetActive(true);
    return banner;
}

Marvolt::Brickmoor::UI::HelperDoc* HintTemplates::Bubble(engine::Transform* parent) {
    using Marvolt::Brickmoor::UI::HelperDoc;
    // The bubble's own positions are relative to this anchor, so changing BubbleAnchor moves its
    // hidden and shown places together.
    auto* anchor = engine::GameObject::Create("HelperDocAnchor", parent);
    anchor->transform()->SetLocalPosition(BubbleAnchor);
    auto* go = Root("HelperDoc", anchor->transform(), HelperDoc::hidePosition);
    auto* doc = go->AddComponent<HelperDoc>();
    doc->button = TouchArea(go, {8.2f, 1.6f});
    doc->background = Sliced(Child(go, "Paper"), "Hints/bubble", {8.6f, 2.0f}, PaperOrder, Layer);
    doc->text = Label(Child(go, "Hint", {0, 0.3f, -0.02f}), 0.38f, Ink, LabelOrder, 7.6f, {}, Layer);
    auto* attention = Child(go, "Attention", {3.9f, 0.95f, -0.03f});
    doc->attentions.emplace_back(Picture(attention, "Hints/attention", PictureOrder, Layer));
    go->SetActive(true);
    return doc;
}

ReferenceBoard* HintTemplates::TipCards(engine::Transform* parent) {
    auto* root = Root("TipCards", parent, CardPosition);
    auto* board = root->AddComponent<ReferenceBoard>();
    board->ReferenceElementParent = Child(root, "Shown")->transform();

    // Spares is a child of the root, which already stands at CardPosition, so that offset is taken
    // off again. Locally y is -1000 - 5.45 = -1005.45, which brings the cards to -1000 under the
    // parent.
    auto* spares = Child(root, "Spares", SparePosition - CardPosition);
    auto* manager = spares->AddComponent<ReferenceManager>();
    manager->ElementParent = spares->transform();
    int index = 0;
    // The manager's list keeps the order of Cards; the index only names the objects, from "Card 0"
    // to "Card 4".
    for (const Card& card : Cards)
        manager->ItemList.emplace_back(CardObject(spares, card, index++));
    root->SetActive(true);
    return board;
}
