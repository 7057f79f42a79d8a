/*
 * Turns the parameter string kept by the statistics into up to four rows of rewards and pays them
 * out on the claim. Open clears the state, parses the string into the parameters map and calls
 * ShowRewards, which derives the four counts from the map and lays out the rows. Claim reads those
 * counts and not the map, so ShowRewards must have run before it. The Rows table links the map's
 * keys, the counts and the texts, and serves both ShowRewards and Build.
 */
#include "chests/PushRewardWindow.h"

#include "chests/CardGenerator.h"
#include "chests/ChestContent.h"
#include "chests/PendingChests.h"
#include "common/AccrualType.h"
#include "services/StatisticsController.h"
#include "store/Store.h"

#include "foundation/PoolObjects.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <memory>

BRICKMOOR_SCREEN(PushRewardWindow, WindowRegisterAttribute(WindowID::PushRewardWindow))

namespace {

// Ties one reward's key in the parameters map to its count, its two texts and its description key.
// The pointers to members let ShowRewards and Build go through the rewards in a loop; a new reward
// needs an entry here, a place in RowY and a look in Build.
struct Row {
    const char* key;
    int PushRewardWindowState::*count;
    engine::Ref<Marvolt::Text> PushRewardWindow::*countText;
    engine::Ref<Marvolt::Text> PushRewardWindow::*descText;
    const char* description;
};

// In the order the window shows them.
constexpr Row Rows[] = {
    {"coins", &PushRewardWindowState::coins, &PushRewardWindow::CoinText, &PushRewardWindow::CoinDescText,
     "specialOffers_items_coins"},
    {"common", &PushRewardWindowState::commonCards, &PushRewardWindow::CommonCardsText,
     &PushRewardWindow::CommonCardsDescText, "specialOffers_items_commonCards"},
    {"crystals", &PushRewardWindowState::crystals, &PushRewardWindow::CrystalText,
     &PushRewardWindow::CrystalDescText, "specialOffers_items_crystals"},
    {"rare", &PushRewardWindowState::rareCards, &PushRewardWindow::RareCardsText,
     &PushRewardWindow::RareCardsDescText, "specialOffers_items_rareCards"},
};

} // namespace

// Build puts the count text on a child of the row, so its parent is the object to hide or move
// together with the icon and the description.
engine::GameObject* PushRewardWindow::RowOf(Marvolt::Text* countText) {
    engine::Transform* parent = countText ? countText->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void PushRewardWindow::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(ClaimButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void PushRewardWindow::Awake() {
    Window::Awake();
    if (TouchItem* claim = ClaimButton.get())
        claim->OnClick.Add(engine::WhileAlive(this, &PushRewardWindow::Claim), this);
    // The descriptions are finished strings, so a new language needs them built again. The handler
    // is registered with this as its owner, which is what OnDestroy removes it by.
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [self = engine::Ref<PushRewardWindow>(this)](auto) {
            if (self)
                self->ShowRewards();
        },
        this);
}

void PushRewardWindow::OnDestroy() {
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
    Window::OnDestroy();
}

void PushRewardWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    Window::Open(std::move(viewParam));
    // The claimed flag and the map of the last opening go before the string is read; a refused
    // string then leaves the map empty, and ShowRewards hides the four rows.
    ResetRunState();
    const std::string& text = StatisticsController::Instance().PushRewardParams;
    std::string error;
    if (std::optional<PushReward> reward = PushReward::Parse(text, error)) {
        parameters = {{"coins", reward->coins},
                      {"common", reward->common},
                      {"crystals", reward->crystals},
                      {"rare", reward->rare}};
    } else {
        engine::Log::Warning("The push reward \"" + text + "\" was refused: " + error +
                             "; nothing is granted");
    }
    ShowRewards();
}

// Stacks the rows without gaps: for 100 coins and 2 rare cards the coin row stands at RowY[0] =
// 2.3 and the rare row at RowY[1] = 0.85, the two between them being hidden. It can run again
// while the window is open, since it works from the map alone and leaves the claimed flag as it
// is.
void PushRewardWindow::ShowRewards() {
    size_t shown = 0;
    for (const Row& row : Rows) {
        const auto found = parameters.find(row.key);
        const int count = found != parameters.end() && found->second > 0 ? found->second : 0;
        // Claim pays from this field, so the amount paid is the one shown.
        this->*row.count = count;
        Marvolt::Text* countText = (this->*row.countText).get();
        Marvolt::Text* descText = (this->*row.descText).get();
        if (engine::GameObject* go = RowOf(countText)) {
            go->SetActive(count > 0);
            if (count > 0)
                go->transform()->SetLocalPosition({0, RowY[shown], go->transform()->localPosition().z});
        }
        if (descText)
            descText->SetEnabled(count > 0);
        if (count <= 0)
            continue;
        // A hidden row has already been skipped, so the next visible one takes the next place.
        ++shown;
        if (countText)
            countText->SetTextValue(std::to_string(count));
        if (descText)
            descText->SetTextValue(
                Marvolt::Localization::Texts::FormatText(row.description, {"x" + std::to_string(count)}));
    }
}

bool PushRewardWindow::OnBackKey() {
    Claim();
    return true;
}

void PushRewardWindow::OnBackPressed() { Claim(); }

void PushRewardWindow::BackButton() { Claim(); }

// Pays out the counts shown. With 100 coins and no cards it credits the coins and closes the
// window; with cards it leaves the window open and hands over to the chest popup.
void PushRewardWindow::Claim() {
    if (claimed || !isOpened)
        return;
    // Set before anything is credited, so a second tap or a back key while the chest popup is
    // still up returns at the check above and pays nothing twice.
    claimed = true;
    Store& store = Store::Instance();
    if (coins > 0)
        store.BuyCoins(coins, Reason, false, AccrualType::Earned);
    if (crystals > 0)
        store.BuyCrystal(crystals, Reason, AccrualType::Earned);
    if (commonCards <= 0 && rareCards <= 0) {
        WindowManager::Close(WindowID::PushRewardWindow);
        return;
    }
    // The cards are kept from the claim on, so that a quit before the popup has dealt them
    // loses none.
    CardGenerator::Cards cards = CardGenerator::Instance().FixedCards(commonCards, rareCards, 0);
    const int pending = PendingChests::Instance().WithContent(
        0, ChestType::Legendary, Reason, ChestContent(cards.coins, 0, 0, 0, 0, std::move(cards.heroes)));
    auto param = std::make_shared<Marvolt::UI::ViewParam>("chestType", ChestType::Legendary);
    param->Add("withoutHeroCheck", true);
    param->Add("initForCards", true);
    param->Add("place", std::string(Reason));
    param->Add("pendingChest", pending);
    if (commonCards > 0)
        param->Add("commonCards", commonCards);
    if (rareCards > 0)
        param->Add("rareCards", rareCards);
    param->Closed = [] {
        WindowManager::Close(WindowID::PushRewardWindow);
    };
    PopupManager::Open(PopupID::ChestPopup, param);
}

// Fills the window's references before the root is activated at the end: Awake hooks the claim
// handler to a ClaimButton that is already set and skips an empty one.
engine::GameObject* PushRewardWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* Layer = "Window";
    const Marvolt::Color32 white{255, 255, 255, 255};
    const Marvolt::Color32 ink{74, 52, 40, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Picture(Child(root, "Panel"), "Settings/panel", 20, Layer);
    Label(Child(root, "Title", {0, 3.94f, -0.1f}), 0.8f, white, 22, 0, "pushReward_window_label", Layer);
    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 23, Layer, {3.95f, 4.3f, -0.2f});

    auto* window = root->AddComponent<PushRewardWindow>();
    struct Look {
        const char* name;
        const char* icon;
        float iconScale;
    };
    // In the same order as Rows and RowY, because the loop below uses one index for the three of
    // them.
    const Look looks[] = {{"CoinRow", "Currency/coin", 0.8f},
                          {"CommonCardsRow", "Chests/card_back_common", 0.3f},
                          {"CrystalRow", "Currency/crystal", 0.8f},
                          {"RareCardsRow", "Chests/card_back_rare", 0.3f}};
    for (size_t i = 0; i < 4; ++i) {
        auto* row = Child(root, looks[i].name, {0, RowY[i], -0.1f});
        Picture(row, "Rewards/push_row", 21, Layer);
        auto* icon = Child(row, "Icon", {-2.75f, 0, -0.02f});
        icon->transform()->SetLocalScale({looks[i].iconScale, looks[i].iconScale, 1});
        Picture(icon, looks[i].icon, 22, Layer);
        auto* count = Label(Child(row, "Count", {-1.35f, 0.02f, -0.03f}), 0.6f, ink, 23, 0, {}, Layer);
        count->style = engine::FontStyle::Bold;
        auto* desc = Label(Child(row, "Description", {1.35f, 0.02f, -0.03f}), 0.4f, ink, 23, 3.6f, {}, Layer);
        // Writes through the pointer to member: index 0 fills CoinText and CoinDescText, index 3
        // the rare cards' pair.
        window->*Rows[i].countText = count;
        window->*Rows[i].descText = desc;
    }
    window->ClaimButton = Marvolt::UI::ScreenFrames::AnswerButton(root, "ClaimButton", "UI/button_green",
                                                                  "button_label_get_daily_reward",
                                                                  {0, -3.55f, -0.1f}, {3.6f, 1.3f}, Layer);
    window->closeButton = closeItem;
    root->SetActive(true);
    return root;
}

void PushRewardWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}
