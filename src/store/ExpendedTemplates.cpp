/*
 * Builds the popups shown around running out of a booster, and two store buttons, as trees of
 * objects made in code. Each builder creates its root inactive, adds the pictures, labels and
 * touch items, hands them to the component that runs the screen, and activates the root last, so
 * that the component wakes with its fields filled. The popups are reached either through Build by
 * id or through the object pool, where Register puts the same builders. The two store buttons are
 * made only by direct calls, since they need a count or a cost as well as a parent.
 */
#include "store/ExpendedTemplates.h"

#include "engine/GameObject.h"
#include "foundation/PoolObjects.h"
#include "store/BuyButton.h"
#include "store/ConverterDialog.h"
#include "store/CrystalExchange.h"
#include "store/DialogChangeExpended.h"
#include "store/DialogDestroyExpended.h"
#include "store/DialogShuffleExpended.h"
#include "store/DialogUndoExpended.h"
#include "store/UndoNothingMonolog.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <string>

namespace {

using namespace Marvolt::UI::TemplateParts;
using Marvolt::UI::ScreenFrames;

constexpr const char* PopupLayer = "Popup";
constexpr Marvolt::Color32 Ink{74, 52, 40, 255};
constexpr Marvolt::Color32 White{255, 255, 255, 255};
constexpr engine::Vector2 OfferSize{3.6f, 2.5f};
constexpr float PaperWidth = 10.0f;

// Register walks this list, but Build, AddExpended and TypeOf name the ids again in their
// switches. A new booster popup must be added to all of them: left out of the last two, it would
// quietly become the Undo popup.
constexpr PopupID ExpendedIds[] = {PopupID::DialogDestroyExpended, PopupID::DialogShuffleExpended,
                                   PopupID::DialogChangeExpended, PopupID::DialogUndoExpended};

const char* BoosterPicture(ConsumableType type) {
    switch (type) {
    case ConsumableType::Undo:
        return "batch_icon_undo";
    case ConsumableType::Shuffle:
        return "HUD/booster_shuffle";
    case ConsumableType::Destroy:
        return "HUD/booster_destroy";
    case ConsumableType::Hand:
        return "HUD/booster_change";
    }
    // Reached by any type without a case of its own, which then shows the Change picture.
    return "HUD/booster_change";
}

// The cream paper the row stands on (the frame draws no message box for these popups).
void Paper(engine::GameObject* root, float y, float height) {
    // The height y is the paper's lower edge: BuildExpended finds the top by adding the paper's
    // height to it.
    auto* paper = Child(root, "Paper", {0, y, 0});
    Sliced(paper, "UI/popup_box", {PaperWidth, height}, 10, PopupLayer);
}

// One offer of the row: its button body, the booster's picture and count, and the label the
// touch item writes (the price, or "Free" for the video).
TouchItem* Offer(engine::GameObject* row, const char* name, const char* body, const char* picture,
                 float pictureScale, const std::string& countLabel, float x) {
    auto* go = Child(row, name, {x, 0, -0.1f});
    Sliced(go, body, OfferSize, 20, PopupLayer);
    // The item's text stays unset here. Pack gives it a price label, while the video offer gets a
    // separate label with a fixed key.
    TouchItem* item = TouchArea(go, OfferSize);
    auto* icon = Child(go, "Icon", {0, 0.45f, -0.05f});
    icon->transform()->SetLocalScale({pictureScale, pictureScale, 1});
    Picture(icon, picture, 21, PopupLayer);
    // The video offer passes an empty label and so gets no count object.
    if (!countLabel.empty())
        Label(Child(go, "Count", {1.1f, 0.1f, -0.06f}), 0.55f, White, 22, 0, {}, PopupLayer)
            ->SetTextValue(countLabel);
    return item;
}

// The count only makes the label, so 3 shows as "x3"; it is not stored on the button. The dialog
// knows the pack by the field the button is put in.
TouchItem* Pack(engine::GameObject* row, const char* name, ConsumableType type, int count, float x) {
    TouchItem* item = Offer(row, name, "UI/button_green", BoosterPicture(type),
                            type == ConsumableType::Undo ? 0.75f : 0.5f, "x" + std::to_string(count), x);
    auto* go = item->gameObject();
    // Left without text: the price is written later through the touch item.
    item->text = Label(Child(go, "Price", {0.25f, -0.75f, -0.06f}), 0.55f, White, 22, 0, {}, PopupLayer);
    auto* coin = Child(go, "Coin", {-0.9f, -0.72f, -0.06f});
    coin->transform()->SetLocalScale({0.6f, 0.6f, 1});
    Picture(coin, "Currency/coin", 22, PopupLayer);
    return item;
}

// Returns the base type, so that the switch below can give back any of the dialogs through one
// pointer.
template <class T> ConsumableExpendedDialog* AddDialog(engine::GameObject* root) {
    return root->AddComponent<T>();
}

ConsumableExpendedDialog* AddExpended(PopupID id, engine::GameObject* root) {
    switch (id) {
    case PopupID::DialogDestroyExpended:
        return AddDialog<DialogDestroyExpended>(root);
    case PopupID::DialogShuffleExpended:
        return AddDialog<DialogShuffleExpended>(root);
    case PopupID::DialogChangeExpended:
        return AddDialog<DialogChangeExpended>(root);
    // Stands for Undo, so callers must pass one of the four expended ids.
    default:
        return AddDialog<DialogUndoExpended>(root);
    }
}

// Takes the type from the dialog's own record, so the picture on the packs always matches the
// booster the dialog is for.
ConsumableType TypeOf(PopupID id) {
    switch (id) {
    case PopupID::DialogDestroyExpended:
        return DialogDestroyExpended::Traits.type;
    case PopupID::DialogShuffleExpended:
        return DialogShuffleExpended::Traits.type;
    case PopupID::DialogChangeExpended:
        return DialogChangeExpended::Traits.type;
    default:
        return DialogUndoExpended::Traits.type;
    }
}

engine::GameObject* BuildExpended(PopupID id, engine::Transform* parent) {
    auto* root = engine::GameObject::Create(ToString(id), parent, false);
    ConsumableType type = TypeOf(id);
    Paper(root, ExpendedTemplates::PaperBottom, ExpendedTemplates::PaperHeight);
    auto* row = Child(root, "Row", {ExpendedTemplates::RowX, ExpendedTemplates::RowY, 0});
    // Scales the whole row, so the offers' positions and sizes below are in the row's units and
    // not the popup's.
    row->transform()->SetLocalScale({ExpendedTemplates::RowScale, ExpendedTemplates::RowScale, 1});
    // The video button sits in its group, which is what the dialog shows, moves and presses.
    auto* videoGroup = Child(row, "VideoGroup", {1.9f, 0, 0});
    TouchItem* video =
        Offer(videoGroup, "VideoButton", "Expended/button_blue", "Expended/video", 0.75f, {}, 0);
    Label(Child(video->gameObject(), "Free", {0, -0.75f, -0.06f}), 0.55f, White, 22, 0,
          "consumableexpended_label_free", PopupLayer);
    // Offers stand 4.1 apart, at 1.9, 6.0 and 10.1. At 3.6 wide, that leaves a gap of 0.5 between
    // neighbours, before the row's scale.
    TouchItem* pack1 = Pack(row, "BuyPack1Button", type, 1, 6.0f);
    TouchItem* pack3 = Pack(row, "BuyPack3Button", type, 3, 10.1f);
    const float paperTop = ExpendedTemplates::PaperBottom + ExpendedTemplates::PaperHeight;
    // Hangs on the root and not on the row, so the row's scale does not touch it. Its middle is at
    // 10 / 2 - 0.35 = 4.65, just inside the paper's right edge and 0.3 below its top.
    auto* close = Child(root, "CloseButton", {PaperWidth / 2 - 0.35f, paperTop - 0.3f, -0.2f});
    Picture(close, "UI/close_button", 25, PopupLayer);
    TouchItem* closeItem = TouchArea(close, {1.3f, 1.3f});

    ConsumableExpendedDialog* dialog = AddExpended(id, root);
    // These fields must be set before the root is activated below, as the dialog wakes then.
    dialog->_adsVideoButton = video;
    dialog->_buyPack1Button = pack1;
    dialog->_buyPack3Button = pack3;
    dialog->_closeButton = closeItem;
    ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

engine::GameObject* BuildConverter(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(ConverterDialog::TemplateName, parent, false);
    Paper(root, 0, 3.9f);
    // Has no text key, unlike the two answers: the wording is left to the dialog, which gets this
    // label as its Message.
    auto* message = Label(Child(root, "Message", {0, 2.75f, -0.1f}), 0.58f, Ink, 20, 9.0f, {}, PopupLayer);
    // Makes one answer button with its translated label. The two stand at 2.35 either side of the
    // middle and are 4.1 wide, so 0.6 stays free between them.
    auto answer = [root](const char* name, const char* sprite, const char* key, float x) {
        auto* go = Child(root, name, {x, 1.05f, -0.1f});
        Sliced(go, sprite, {4.1f, 1.45f}, 20, PopupLayer);
        TouchItem* item = TouchArea(go, {4.1f, 1.45f});
        item->text = Label(Child(go, "Label", {0, 0.1f, -0.05f}), 0.62f, White, 21, 0, key, PopupLayer);
        return item;
    };
    TouchItem* yes = answer("PositiveButton", "UI/button_green", "dialog_yes", 2.35f);
    TouchItem* no = answer("NegativeButton", "UI/button_red", "dialog_no", -2.35f);
    auto* dialog = root->AddComponent<ConverterDialog>();
    dialog->Message = message;
    dialog->positiveButton = yes;
    dialog->negativeButton = no;
    ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

engine::GameObject* BuildUndoNothing(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(UndoNothingMonolog::TemplateName, parent, false);
    Label(Child(root, "Message", {0, 3.45f, -0.1f}), 0.6f, Ink, 20, 9.0f, "monolog_nothing_undo", PopupLayer);
    // Far larger than the popup, so that a tap nearly anywhere on the screen reaches the monolog.
    auto* area = Child(root, "TouchArea", {0, 8, -0.05f});
    TouchItem* item = TouchArea(area, {30, 40});
    // A child of the touch area, which stands at 8, so 8 is taken off: 0.85 - 8 = -7.15 here puts
    // the line at 0.85 in the popup. Move the area and this number must follow.
    Label(Child(area, "TapToContinue", {0, 0.85f - 8, -0.05f}), 0.42f, {150, 104, 70, 255}, 20, 0,
          "monolog_description_continue", PopupLayer);
    auto* monolog = root->AddComponent<UndoNothingMonolog>();
    monolog->touchArea = item;
    ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

} // namespace

// Makes a new object at each call, without asking the pool. An id that has no template here gives
// null, which the caller must check for.
engine::GameObject* ExpendedTemplates::Build(PopupID id, engine::Transform* parent) {
    switch (id) {
    case PopupID::DialogDestroyExpended:
    case PopupID::DialogShuffleExpended:
    case PopupID::DialogChangeExpended:
    case PopupID::DialogUndoExpended:
        return BuildExpended(id, parent);
    case PopupID::ConvertDialog:
        return BuildConverter(parent);
    case PopupID::UndoNothingMonolog:
        return BuildUndoNothing(parent);
    default:
        return nullptr;
    }
}

BuyButton* ExpendedTemplates::MakeBuyButton(engine::Transform* parent, RewardType type, int count,
                                            engine::Vector3 at) {
    // Inactive until the end, so that the button has its type, count and labels when it wakes. No
    // layer is named for the pictures and labels, so they use the helpers' default and not the
    // popup layer.
    auto* go = engine::GameObject::Create("BuyButton", parent, false);
    go->transform()->SetLocalPosition(at);
    Sliced(go, "UI/button_green", OfferSize, 20);
    TouchArea(go, OfferSize);
    auto* buy = go->AddComponent<BuyButton>();
    buy->type = type;
    buy->count = count;
    buy->countText = Label(Child(go, "Count", {0, 0.45f, -0.05f}), 0.6f, White, 21);
    buy->coinsText = Label(Child(go, "Price", {0.25f, -0.6f, -0.05f}), 0.55f, White, 21);
    auto* coin = Child(go, "Coin", {-0.9f, -0.57f, -0.05f});
    coin->transform()->SetLocalScale({0.6f, 0.6f, 1});
    Picture(coin, "Currency/coin", 21);
    go->SetActive(true);
    return buy;
}

CrystalExchange* ExpendedTemplates::MakeCrystalExchange(engine::Transform* parent, int crystalCost,
                                                        int coinCount, engine::Vector3 at) {
    auto* go = engine::GameObject::Create("CrystalExchange", parent, false);
    go->transform()->SetLocalPosition(at);
    Sliced(go, "UI/button_green", OfferSize, 20);
    auto* exchange = go->AddComponent<CrystalExchange>();
    exchange->button = TouchArea(go, OfferSize);
    exchange->crystalCost = crystalCost;
    exchange->coinCount = coinCount;
    // The coins gained stand in the upper line and the crystals paid in the lower one, each beside
    // its icon. Both labels are left empty for the component to fill.
    exchange->coinText = Label(Child(go, "Coins", {0.3f, 0.45f, -0.05f}), 0.6f, White, 21);
    exchange->crystalText = Label(Child(go, "Crystals", {0.3f, -0.6f, -0.05f}), 0.55f, White, 21);
    auto icon = [go](const char* name, const char* sprite, float y) {
        // Inside the lambda this name hides the position parameter of the function; here it is the
        // icon's object.
        auto* at = Child(go, name, {-0.9f, y, -0.05f});
        at->transform()->SetLocalScale({0.6f, 0.6f, 1});
        Picture(at, sprite, 21);
    };
    icon("CoinIcon", "Currency/coin", 0.47f);
    icon("CrystalIcon", "Currency/crystal", -0.57f);
    go->SetActive(true);
    return exchange;
}

void ExpendedTemplates::Register() {
    using Marvolt::PoolObjects;
    // The id is captured by value because the pool keeps the builder after the loop has ended; a
    // reference to the loop variable would dangle. The same ToString(id) is the template's name
    // and the root's name.
    for (PopupID id : ExpendedIds)
        PoolObjects::RegisterTemplate(ToString(id),
                                      [id](engine::Transform* parent) { return BuildExpended(id, parent); });
    PoolObjects::RegisterTemplate(ConverterDialog::TemplateName, &BuildConverter);
    PoolObjects::RegisterTemplate(UndoNothingMonolog::TemplateName, &BuildUndoNothing);
}
