/*
 * Runs the seven-day strip and the claim it may offer. Awake takes the day views from the pool,
 * and Rebuild fills them from the saved day. Open decides by the "Reward" parameter whether the
 * claim handlers are attached and rewardPending_ is raised; that flag then gates the sticker's
 * drop, the doubling and the claim. Claim lowers it, gathers the rewards from the item views,
 * advances the calendar and grants them, and CloseOnce ends the visit, at once or after the chest
 * popup. Callbacks that may outlive the window hold a Ref and check it first.
 */
#include "chests/DailyRewardWindow.h"

#include "chests/DailyRewardController.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/GameSoundManager.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <memory>
#include <utility>

BRICKMOOR_SCREEN(DailyRewardWindow, WindowRegisterAttribute(WindowID::DailyRewardWindow))

namespace {

DailyRewardController& Daily() { return DailyRewardController::Instance(); }

} // namespace

engine::Color DailyRewardWindow::ActiveColor() { return engine::Color::FromHsv(0.295f, 1, 0.765f); }
engine::Color DailyRewardWindow::InactiveColor() { return engine::Color::FromHsv(0.0694f, 0.2f, 0.88f); }

void DailyRewardWindow::Awake() {
    Window::Awake();
    DailyRewardItems.clear();
    for (int i = 0; i < DailyRewardController::DayCount; ++i) {
        const size_t row = static_cast<size_t>(i / 3);
        if (row >= ParentsList.size())
            break;
        // Indexes 0 to 5 stand at -3, 0 and 3 in their row, so index 5 (row 1, column 2) gets x =
        // 3; index 6 stands alone in the middle of row 2.
        const float x = row == 2 ? 0.0f : (static_cast<float>(i % 3) - 1) * DayStep;
        auto* view =
            Marvolt::PoolObjects::Get<DailyRewardView>(ParentsList[row].get(), engine::Vector3{x, 0, 0});
        if (!view) {
            engine::Log::Warning("[DailyRewardWindow] The day's view is missing from the pool");
            continue;
        }
        DailyRewardItems.push_back(view);
    }
    SetButtonState(false);
    initHandler_ = Daily().MakeInit.Add(engine::WhileAlive(this, &DailyRewardWindow::Rebuild));
    Rebuild();
}

void DailyRewardWindow::OnDestroy() {
    if (DailyRewardController::HasInstance())
        Daily().MakeInit.Remove(initHandler_);
    DetachClaim();
    Window::OnDestroy();
}

// Init takes each day's rewards from the table again, so counts doubled on the strip go back to
// the table's. The loop ends with the shorter of the two lists.
void DailyRewardWindow::Rebuild() {
    DailyRewardController& daily = Daily();
    CurrentIndex = daily.CurrentDayIndex();
    for (size_t i = 0; i < DailyRewardItems.size() && i < daily.DailyRewards.size(); ++i)
        if (DailyRewardView* view = DailyRewardItems[i].get())
            view->Init(daily.DailyRewards[i], static_cast<int>(i));
}

DailyRewardView* DailyRewardWindow::CurrentView() const {
    if (CurrentIndex < 0 || static_cast<size_t>(CurrentIndex) >= DailyRewardItems.size())
        return nullptr;
    return DailyRewardItems[static_cast<size_t>(CurrentIndex)].get();
}

// The claim button is only recoloured and stays on screen; what a tap on it does depends on the
// handlers that Open attaches and DetachClaim removes. X2 is hidden altogether.
void DailyRewardWindow::SetButtonState(bool active) {
    if (engine::SpriteRenderer* sprite = ClaimSprite.get())
        sprite->color = active ? ActiveColor() : InactiveColor();
    if (TouchItem* x2 = X2Button.get())
        x2->gameObject()->SetActive(active);
}

void DailyRewardWindow::DetachClaim() {
    if (TouchItem* claim = ClaimButton.get())
        claim->OnClick.Remove(claimHandler_);
    if (TouchItem* x2 = X2Button.get())
        x2->OnClick.Remove(x2Handler_);
    if (TouchItem* close = closeButton.get())
        close->OnClick.Remove(closeClaimHandler_);
    claimHandler_ = x2Handler_ = closeClaimHandler_ = 0;
}

void DailyRewardWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    engine::SoundOptions sound;
    sound.delay = 0.05f;
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().GiftApp, sound);
    // Read before the move below, which gives viewParam away. ContainsKey comes before Get because
    // an opening from the main menu has no such key.
    const bool reward = viewParam && viewParam->ContainsKey("Reward") && viewParam->Get<bool>("Reward");
    Window::Open(std::move(viewParam));
    rewardPending_ = false;
    // Removes what an earlier opening attached, so that one tap can't call Double twice.
    DetachClaim();
    Rebuild();
    Services::AnalyticsCollector& analytics = Services::AnalyticsCollector::Instance();
    if (!reward) {
        analytics.DailyRewardPopupShown("PlayerOpen");
        SetButtonState(false);
        return;
    }
    analytics.DailyRewardPopupShown("RewardGiven");
    if (TouchItem* claim = ClaimButton.get())
        claimHandler_ = claim->OnClick.Add(engine::WhileAlive(this, &DailyRewardWindow::Claim));
    if (TouchItem* x2 = X2Button.get())
        x2Handler_ = x2->OnClick.Add(engine::WhileAlive(this, &DailyRewardWindow::Double));
    if (TouchItem* close = closeButton.get())
        closeClaimHandler_ =
            close->OnClick.Add(engine::WhileAlive(this, &DailyRewardWindow::CloseWithReward));
    SetButtonState(true);
    // CanCloseOpen answers false from here until CloseOnce, which is reached only after the grant.
    canClose_ = false;
    rewardPending_ = true;
}

void DailyRewardWindow::OnOpen() {
    Window::OnOpen();
    if (!rewardPending_)
        return;
    if (DailyRewardView* view = CurrentView())
        if (DailyClosedSticker* sticker = view->Sticker.get())
            sticker->Drop();
}

void DailyRewardWindow::Double() {
    if (!rewardPending_)
        return;
    engine::Ref<DailyRewardWindow> self(this);
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        "DailyX2",
        [self](bool watched) {
            // The video ends later: by then the window may be gone, or the day claimed with its
            // counts as they were, so both are checked again.
            DailyRewardWindow* window = self.get();
            if (!window || !window->rewardPending_)
                return;
            // Without a watched video the counts stay as they are and X2 stays on screen, so the
            // player can try again.
            if (!watched) {
                auto monolog = std::make_shared<Marvolt::UI::MonologData>(
                    Marvolt::Localization::Texts::Reward_monolog_video_not_available(), MentorEmotion::Panic);
                PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
                return;
            }
            // Changes the item views' own copies, which are what Claim collects: a count of 100 is
            // granted as 200, while the table keeps 100.
            if (DailyRewardView* view = window->CurrentView())
                for (const auto& item : view->DailyRewardItems)
                    if (DailyRewardItem* i = item.get())
                        i->SetCount(i->Count() * 2);
            if (TouchItem* x2 = window->X2Button.get())
                x2->gameObject()->SetActive(false);
            if (TouchItem* claim = window->ClaimButton.get())
                claim->gameObject()->SetActive(true);
        },
        nullptr);
}

void DailyRewardWindow::CloseWithReward() {
    if (TouchItem* close = closeButton.get())
        close->OnClick.Remove(closeClaimHandler_);
    closeClaimHandler_ = 0;
    Claim();
}

void DailyRewardWindow::Claim() {
    if (!rewardPending_)
        return;
    // Lowered before anything is granted: the claim and close buttons both lead here, and a second
    // call has to end at the test above.
    rewardPending_ = false;
    // The day claimed is the saved one, whatever the strip showed.
    DailyRewardController& daily = Daily();
    const int day = daily.CurrentDayIndex();
    if (day != CurrentIndex) {
        engine::Log::Warning("[DailyRewardWindow] The strip showed day " + std::to_string(CurrentIndex + 1) +
                             "; the saved day " + std::to_string(day + 1) + " is claimed");
        // Also sets CurrentIndex to the saved day, which CurrentView goes by just below.
        Rebuild();
    }
    // Gathered before the calendar advances, because CurrentView goes by CurrentIndex. A claim of
    // index 2 collects from that day's view and then moves CurrentIndex to 3; index 6 is followed
    // by 0.
    std::vector<DailyReward> rewards;
    if (DailyRewardView* view = CurrentView()) {
        for (const auto& item : view->DailyRewardItems)
            if (const DailyRewardItem* i = item.get())
                rewards.push_back(i->Data);
        view->ShowCheckBox(true);
    }
    CurrentIndex = daily.Claim();
    DetachClaim();
    SetButtonState(false);
    std::shared_ptr<Marvolt::UI::ViewParam> chest = daily.Grant(rewards, CurrentIndex);
    if (!chest) {
        CloseOnce();
        return;
    }
    engine::Ref<DailyRewardWindow> self(this);
    // Attached before the popup opens, so that its closing can't be missed; the Ref covers a
    // window destroyed in the meantime.
    chest->Closed = [self] {
        if (DailyRewardWindow* window = self.get())
            window->CloseOnce();
    };
    PopupManager::Open(PopupID::ChestPopup, chest);
}

void DailyRewardWindow::CloseOnce() {
    if (canClose_)
        return;
    // Raised before the manager is asked to close, since CanCloseOpen answers with this flag. It
    // also makes a second call return at once.
    canClose_ = true;
    if (TouchItem* close = closeButton.get())
        close->OnClick.Remove(closeClaimHandler_);
    closeClaimHandler_ = 0;
    WindowManager::Close(WindowID::DailyRewardWindow);
}

engine::GameObject* DailyRewardWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    const Marvolt::Color32 white{255, 255, 255, 255};
    Picture(Child(root, "Panel", {0, 0.6f, 0}), "DailyReward/panel", 20, "Window");
    Label(Child(root, "Title", {0, 7.55f, -0.1f}), 0.8f, white, 22, 0, "dailyReward_label", "Window");
    Label(Child(root, "Description", {0, 6.05f, -0.1f}), 0.42f, {58, 42, 34, 255}, 22, 8.6f,
          "dailyReward_desc", "Window");
    auto* window = root->AddComponent<DailyRewardWindow>();
    // The name uses the list's size before the push, so the rows become Row1 to Row3 from the top
    // down, the order that i / 3 in Awake relies on.
    for (float y : {3.85f, 0.65f, -2.55f}) {
        auto* row =
            Child(root, ("Row" + std::to_string(window->ParentsList.size() + 1)).c_str(), {0, y, -0.1f});
        window->ParentsList.push_back(row->transform());
    }
    auto* claim = Child(root, "ClaimButton", {-1.8f, -4.95f, -0.2f});
    window->ClaimSprite = Picture(claim, "DailyReward/claim_button", 23, "Window");
    Label(Child(claim, "Label", {0, 0.05f, -0.05f}), 0.55f, white, 24, 0, "button_label_get_daily_reward",
          "Window");
    window->ClaimButton = TouchArea(claim, {3.2f, 1.3f});
    auto* x2 = Child(root, "X2Button", {1.8f, -4.95f, -0.2f});
    Picture(x2, "DailyReward/x2_button", 23, "Window");
    window->X2Button = TouchArea(x2, {3.2f, 1.3f});
    window->closeButton = Marvolt::UI::ScreenFrames::CloseButton(root, 23, "Window");
    root->SetActive(true);
    return root;
}

// The window's Awake draws day views from the pool and each day draws its items, so all three
// templates have to be registered before the window first wakes.
void DailyRewardWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
    Marvolt::PoolObjects::RegisterTemplate(DailyRewardView::TemplateName, &DailyRewardView::BuildTemplate);
    Marvolt::PoolObjects::RegisterTemplate(DailyRewardItem::TemplateName, &DailyRewardItem::BuildTemplate);
}
