/*
 * Shows a reward chosen elsewhere and grants it at most once per opening. Open takes the reward
 * from the parameters and clears what an earlier opening left, OnOpen allows claiming, and both
 * Claim and OnClose go through GrantOnce. A chest is prepared while granting but shown by OnClose,
 * so its popup comes after the window.
 */
#include "chests/MovieRewardWindow.h"

#include "chests/MovieWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/PoolObjects.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <utility>

BRICKMOOR_SCREEN(MovieRewardWindow, WindowRegisterAttribute(WindowID::MovieRewardWindow))

namespace {

// Kept for the whole process and not in a window, so listeners need no window to exist when they
// subscribe.
struct MovieRewardWindowEvents {
    Marvolt::Event<> onRewardClaimed;
};

} // namespace

Marvolt::Event<>& MovieRewardWindow::OnRewardClaimed() {
    return engine::ProcessWide<MovieRewardWindowEvents>().onRewardClaimed;
}

void MovieRewardWindow::Awake() {
    Window::Awake();
    if (TouchItem* claim = ClaimButton.get())
        claim->OnClick.Add(engine::WhileAlive(this, &MovieRewardWindow::Claim), this);
}

void MovieRewardWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    // The same window may open again: a granted_ left true would block the new reward, and a kept
    // chest would be shown a second time.
    element_.reset();
    granted_ = false;
    pendingChest_ = nullptr;
    if (viewParam && viewParam->ContainsKey("Reward"))
        element_ = viewParam->Get<MovieRewardElement>("Reward");
    else
        engine::Log::Warning("[MovieRewardWindow] Opened without a reward; it grants nothing");
    if (element_)
        if (MovieReward* item = RewardItem.get())
            item->InitForRewardWindow(*element_);
    if (GetFreeGiftPlate* plate = Plate.get())
        plate->Init(true);
    // Until OnOpen sets it back, Claim returns early and the back key claims nothing.
    canClose_ = false;
    Window::Open(std::move(viewParam));
}

void MovieRewardWindow::OnOpen() {
    canClose_ = true;
    Window::OnOpen();
    if (GetFreeGiftPlate* plate = Plate.get())
        plate->MakeAnim();
}

bool MovieRewardWindow::OnBackKey() {
    if (canClose_)
        Claim();
    return true;
}

// Grants at the first call that has a reward; later calls do nothing. A reward other than a chest
// raises the event here, while a chest is kept in pendingChest_ and raises it when its popup
// closes.
void MovieRewardWindow::GrantOnce() {
    if (granted_ || !element_)
        return;
    granted_ = true;
    pendingChest_ = MovieWindow::Grant(*element_, false);
    if (!pendingChest_)
        OnRewardClaimed().SafeInvoke();
}

void MovieRewardWindow::Claim() {
    if (!canClose_)
        return;
    GrantOnce();
    // A close already under way is not asked for again.
    if (state != ViewState::Close)
        WindowManager::Close(WindowID::MovieRewardWindow);
}

void MovieRewardWindow::OnClose() {
    // Covers a close that did not come through Claim, such as one by the close button. After a
    // Claim it does nothing.
    GrantOnce();
    Window::OnClose();
    if (GetFreeGiftPlate* plate = Plate.get())
        plate->Clear();
    // The exchange empties the member, so the chest is shown once even if the window opens again
    // during the popup. The callback captures nothing and so does not depend on the window.
    if (std::shared_ptr<Marvolt::UI::ViewParam> chest = std::exchange(pendingChest_, nullptr)) {
        chest->Closed = [] {
            OnRewardClaimed().SafeInvoke();
        };
        PopupManager::Open(PopupID::ChestPopup, chest);
    }
}

engine::GameObject* MovieRewardWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* Layer = "Window";
    const Marvolt::Color32 white{255, 255, 255, 255}, ink{58, 42, 34, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Picture(Child(root, "Panel", {0, 0.4f, 0}), "MovieReward/panel", 20, Layer);
    Label(Child(root, "Title", {0, 6.1f, -0.1f}), 0.8f, white, 22, 0, "movie_complete_label", Layer);
    Label(Child(root, "YourReward", {0, 4.9f, -0.1f}), 0.5f, ink, 22, 8.4f, "movie_complete_yourReward",
          Layer);
    auto* window = root->AddComponent<MovieRewardWindow>();
    window->RewardItem = MovieReward::Build(root, "RewardItem", {0, 2.3f, -0.1f}, Layer, 22);
    // Marked without sound, as no one tapped it. InitForRewardWindow leaves the mark alone, so the
    // card stays marked for each reward shown.
    window->RewardItem->SetSelected(true);
    window->Plate = GetFreeGiftPlate::Build(root, {0, -1.4f, -0.1f}, Layer, 22);
    auto* claim = Child(root, "ClaimButton", {0, -4.6f, -0.2f});
    engine::SpriteRenderer* sprite = Picture(claim, "MovieReward/watch_button", 23, Layer);
    sprite->color = MovieWindow::ActiveColor();
    Label(Child(claim, "Label", {0, 0.05f, -0.05f}), 0.55f, white, 24, 0, "movie_reward_get", Layer);
    window->ClaimButton = TouchArea(claim, {4.4f, 1.4f});
    window->closeButton = Marvolt::UI::ScreenFrames::CloseButton(root, 23, Layer, {4.45f, 6.55f, -0.2f});
    root->SetActive(true);
    return root;
}

void MovieRewardWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}
