/*
 * Draws one of three reward pairs when the window object wakes, shows its picture and counts, and
 * pays it out on the first claim. Awake fixes the pair in Pairs and Drawn and Claim reads the same
 * two, so the player gets what the labels showed. Both buttons and the back key end in Claim,
 * where a flag lets a single payout through before the window closes. Register hands Build to the
 * object pool, and Build wires the parts that Awake fills in.
 */
#include "chests/BackHomeRewardWindow.h"

#include "common/AccrualType.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/PoolObjects.h"
#include "store/Store.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <string>
#include <utility>

BRICKMOOR_SCREEN(BackHomeRewardWindow, WindowRegisterAttribute(WindowID::BackHomeRewardWindow))

std::vector<BackHomeRewardElement> BackHomeRewardElement::Pairs() {
    using T = MovieRewardType;
    const auto common = [](T type, int count) {
        return MovieRewardElement(type, count, RewardRarity::Common);
    };
    // Awake reads Rewards[0] and Rewards[1] of the drawn entry and puts "BackHomeReward/" before
    // its sprite name, so a new entry needs a picture in that folder.
    return {
        {common(T::Shuffle, 10), common(T::Change, 10), "shuffleAndChange"},
        {common(T::Destroy, 5), common(T::Hard, 50), "destroyAndHard"},
        {common(T::Shuffle, 5), common(T::Soft, 1000), "shuffleAndSoft"},
    };
}

// A type without a case falls to the bare number, so a new booster needs a case here as well as in
// Grant.
std::string BackHomeRewardElement::CountLabel(const MovieRewardElement& element) {
    switch (element.Type) {
    case MovieRewardType::Destroy:
    case MovieRewardType::Shuffle:
    case MovieRewardType::Change:
        return "x" + std::to_string(element.Count);
    default:
        return std::to_string(element.Count);
    }
}

void BackHomeRewardWindow::Awake() {
    Window::Awake();
    // A missing button is skipped, so a layout with just one of them can still claim.
    for (TouchItem* button : {ClaimButton.get(), CloseClaimButton.get()})
        if (button)
            button->OnClick.Add(engine::WhileAlive(this, &BackHomeRewardWindow::Claim), this);
    Pairs = BackHomeRewardElement::Pairs();
    // The upper bound is exclusive: three pairs give 0, 1 or 2, which keeps the index inside the
    // vector.
    Drawn = engine::Random::Range(0, static_cast<int>(Pairs.size()));
    const BackHomeRewardElement& pair = Pairs[static_cast<size_t>(Drawn)];
    if (engine::SpriteRenderer* items = ItemsSprite.get())
        items->sprite = "BackHomeReward/" + pair.SpriteName;
    if (Marvolt::Text* first = FirstItemCountText.get())
        first->SetTextValue(BackHomeRewardElement::CountLabel(pair.Rewards[0]));
    if (Marvolt::Text* second = SecondsItemCountText.get())
        second->SetTextValue(BackHomeRewardElement::CountLabel(pair.Rewards[1]));
}

void BackHomeRewardWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // The reward settings go to the content before the base class opens the window.
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    Window::Open(std::move(viewParam));
}

// Leaving by the back key goes through the claim, so the pair is not lost. The answer is true even
// when an earlier claim makes this one do nothing.
bool BackHomeRewardWindow::OnBackKey() {
    Claim();
    return true;
}

// Holds no once-only check: each call pays again, and Claim is what guards against a second
// payout.
void BackHomeRewardWindow::Grant(const MovieRewardElement& element, const char* reason) {
    Store& store = Store::Instance();
    switch (element.Type) {
    case MovieRewardType::Destroy:
        store.BuyDestroy(element.Count, reason);
        break;
    case MovieRewardType::Shuffle:
        store.BuyShuffle(element.Count, reason);
        break;
    case MovieRewardType::Change:
        store.BuyChange(element.Count, reason);
        break;
    case MovieRewardType::Soft:
        store.BuyCoins(element.Count, reason, false, AccrualType::Earned);
        break;
    case MovieRewardType::Hard:
        store.BuyCrystal(element.Count, reason, AccrualType::Earned);
        break;
    default:
        engine::Log::Error("A reward of type " + std::to_string(static_cast<int>(element.Type)) +
                           " is not a booster or a currency; nothing was granted");
        break;
    }
}

void BackHomeRewardWindow::Claim() {
    if (rewardGiven_)
        return;
    // Set before the grants and the close, so a second tap or a back key during the closing
    // returns above without paying.
    rewardGiven_ = true;
    for (const MovieRewardElement& element : Pairs[static_cast<size_t>(Drawn)].Rewards)
        Grant(element, RewardReason);
    WindowManager::Close(WindowID::BackHomeRewardWindow);
}

engine::GameObject* BackHomeRewardWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    const Marvolt::Color32 white{255, 255, 255, 255}, ink{58, 42, 34, 255};
    Picture(Child(root, "Panel", {0, 1.0f, 0}), "BackHomeReward/panel", 20, "Window");
    Label(Child(root, "Title", {0, 4.7f, -0.1f}), 0.75f, white, 22, 0, "player_backHome", "Window");
    Label(Child(root, "Description", {0, 3.55f, -0.1f}), 0.45f, ink, 22, 8.2f, "player_enjoyGift", "Window");
    auto* window = root->AddComponent<BackHomeRewardWindow>();
    // The picture here is a placeholder; Awake replaces it with the drawn pair's sprite and writes
    // the two counts.
    window->ItemsSprite =
        Picture(Child(root, "Items", {0, 1.6f, -0.1f}), "BackHomeReward/shuffleAndSoft", 22, "Window");
    window->FirstItemCountText =
        Label(Child(root, "FirstCount", {-1.6f, 0.3f, -0.2f}), 0.6f, ink, 24, 0, {}, "Window");
    window->SecondsItemCountText =
        Label(Child(root, "SecondCount", {1.6f, 0.3f, -0.2f}), 0.6f, ink, 24, 0, {}, "Window");
    auto* claim = Child(root, "ClaimButton", {0, -1.9f, -0.2f});
    Picture(claim, "BackHomeReward/claim_button", 23, "Window");
    Label(Child(claim, "Label", {0, 0.05f, -0.05f}), 0.55f, white, 24, 0, "button_label_get_daily_reward",
          "Window");
    window->ClaimButton = TouchArea(claim, {3.2f, 1.3f});
    window->CloseClaimButton =
        Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window", {4.45f, 5.15f, -0.2f});
    // Switched on last, when the buttons, picture and texts that Awake reads are already assigned.
    root->SetActive(true);
    return root;
}

void BackHomeRewardWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}
