/*
 * Runs the free gift: two reward cards to choose from, a button that plays a reward video or
 * claims for free, and a countdown. The pack holds the pair, the claim count and the start times;
 * Init reads them to show the ready or the waiting look. A claim passes through Watch, Claim, the
 * window's close and OnClosedAfterClaim, in that order. The pair also changes on a timer, but a
 * change that falls due while the window is open waits for the close, so claim and change share
 * the close event and must not both draw.
 */
#include "chests/MovieWindow.h"

#include "chests/BackHomeRewardWindow.h"
#include "chests/FreeGift.h"
#include "chests/MovieRewards.h"
#include "chests/PendingChests.h"

#include "gameui/TournamentAnswers.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "store/SpecialOffers.h"
#include "store/SpecialOffersPack.h"
#include "tutorials/Tutorial.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/FloatExtension.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "ui/ButtonBounceAnimation.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <utility>

BRICKMOOR_SCREEN(MovieWindow, WindowRegisterAttribute(WindowID::MovieWindow))

namespace {

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffersPack;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Localization::Texts;

SpecialOffersPack& GiftPack() { return SpecialOffers::Offers(); }

bool FirstGiftPending() { return !Tutorial::IsMovieTutorialCompleted(); }

// A time already past is shown as zero, never as a negative one.
void ShowTime(const engine::Ref<Marvolt::Text>& label, double seconds) {
    if (Marvolt::Text* text = label.get())
        text->SetTextValue(Marvolt::FloatExtension::ToTimeFormat(static_cast<float>(std::max(0.0, seconds))));
}

} // namespace

engine::Color MovieWindow::ActiveColor() { return engine::Color::FromHsv(0.295f, 1, 0.765f); }
engine::Color MovieWindow::InactiveColor() { return engine::Color::FromHsv(0.0694f, 0.2f, 0.88f); }

bool MovieWindow::GiveFree() {
    return MovieRewards::GiveFree(GiftPack().FreeGiftClaimCount(), FirstGiftPending());
}

// The gift is ready from the moment no seconds are left, zero included.
bool MovieWindow::MovieIsAvailable() { return GiftPack().DurationFreeGiftSecondsLeft() <= 0; }

std::string MovieWindow::CheckTextValue() const {
    const Marvolt::Localization::MVLTextLocalizer* check = CheckText.get();
    if (!check)
        return {};
    const Marvolt::Text* text = check->textMesh.get();
    return text ? text->TextValue() : std::string();
}

void MovieWindow::Awake() {
    Window::Awake();
    if (TouchItem* watch = WatchVideoButton.get())
        watch->OnClick.Add(engine::WhileAlive(this, &MovieWindow::Watch), this);
    for (const engine::Ref<MovieReward>* view : {&FirstReward, &SecondReward})
        if (MovieReward* v = view->get())
            if (TouchItem* button = v->Button.get()) {
                // The handler holds references and not bare pointers, so a tap that comes after
                // the window or the card is gone finds null and does nothing.
                engine::Ref<MovieReward> target(v);
                engine::Ref<MovieWindow> self(this);
                button->OnClick.Add(
                    [self, target] {
                        if (MovieWindow* window = self.get())
                            window->Select(target.get());
                    },
                    this);
            }
    HearGift();
}

void MovieWindow::Start() {
    Window::Start();
    // Before the tutorials are completed neither Start nor Open calls Init, so they leave the
    // cards and the ready or waiting look as they are.
    if (Tutorial::IsCompleted())
        Init(MovieIsAvailable());
}

// The close handlers added in ChangeDue and Claim capture the bare window pointer, so they must be
// removed here; a later close of any window would otherwise call into a destroyed one.
void MovieWindow::OnDestroy() {
    if (changeTimer_)
        changeTimer_->Stop();
    changeTimer_.reset();
    if (FreeGift* gift = heardGift_.get()) {
        gift->TimerTick.RemoveOwner(this);
        gift->OnTimerCompleted.RemoveOwner(this);
    }
    WindowManager::OnClose().RemoveOwner(this);
    DetachCloseClaim();
    Window::OnDestroy();
}

// Called from Awake and again from each Init, because the gift object may not exist yet at Awake
// or may have been replaced since. Hearing the same gift twice returns early, so its handlers are
// not doubled.
void MovieWindow::HearGift() {
    FreeGift* gift = FreeGift::Instance();
    if (!gift || gift == heardGift_.get())
        return;
    if (FreeGift* old = heardGift_.get()) {
        old->TimerTick.RemoveOwner(this);
        old->OnTimerCompleted.RemoveOwner(this);
    }
    heardGift_ = gift;
    gift->TimerTick.Add(engine::WhileAlive(this, &MovieWindow::OnTick), this);
    gift->OnTimerCompleted.Add(engine::WhileAlive(this, &MovieWindow::OnGiftReady), this);
}

void MovieWindow::OnTick(float seconds) { ShowTime(TimerText, seconds); }

void MovieWindow::OnGiftReady() {
    // Drawn before Init, so the ready look comes up with the new pair. Both calls start the change
    // timer, which is harmless because StartChangeTimer stops the earlier one first.
    DrawNewPair();
    Init(true);
}

// Switches the window between ready (true) and waiting (false). In the ready look the timer text
// counts down to the change of pair, in the waiting look to the next gift.
void MovieWindow::Init(bool giftState) {
    HearGift();
    if (giftState)
        StartChangeTimer();
    else
        ShowTime(TimerText, GiftPack().DurationFreeGiftSecondsLeft());
    if (engine::GameObject* active = ActiveReward.get())
        active->SetActive(giftState);
    if (engine::GameObject* waiting = NotActiveReward.get())
        waiting->SetActive(!giftState);
    // The free label needs both a ready gift and a claim that costs no video; a waiting gift shows
    // the other key even when the next claim will be free.
    if (Marvolt::Localization::MVLTextLocalizer* label = WatchButtonLocalizer.get())
        label->SetKey(giftState && GiveFree() ? "store_label_free" : "mission_skipButton_free");
    if (GetFreeGiftPlate* plate = Plate.get())
        plate->gameObject()->SetActive(giftState);
    if (engine::SpriteRenderer* button = WatchButtonSprite.get())
        button->color = giftState ? ActiveColor() : InactiveColor();
    if (ButtonBounceAnimation* bounce = ButtonAnimation.get())
        bounce->SetIsActive(giftState);
    if (Marvolt::Localization::MVLTextLocalizer* check = CheckText.get())
        check->SetKey(giftState ? "movie_reward_timer" : "movie_window_timer");
    ShowPair();
}

void MovieWindow::ShowPair() {
    const SpecialOffersPack::Rewards& pair = GiftPack().CurrentMovieRewards();
    // A refresh goes back to the first reward, so a choice of the second card does not outlive an
    // Init or a new pair.
    SelectedReward = pair.empty() ? nullptr : pair.front();
    const engine::Ref<MovieReward>* views[] = {&FirstReward, &SecondReward};
    for (size_t i = 0; i < 2; ++i)
        if (MovieReward* view = views[i]->get()) {
            // The pack may offer fewer than two rewards: with one, the second card is hidden; with
            // none, both are, and SelectedReward stays null.
            if (i < pair.size() && pair[i])
                view->Init(*pair[i]);
            view->gameObject()->SetActive(i < pair.size() && pair[i]);
        }
    // Marked silently, since this is the default choice and not a tap. Init has just deselected
    // both cards, so one mark at most is shown.
    if (MovieReward* first = FirstReward.get(); first && SelectedReward)
        first->SetSelected(true);
}

// Handles a tap on a card. Any view other than the first counts as the second, and an index past
// the end of the pair changes nothing.
void MovieWindow::Select(MovieReward* view) {
    if (!view)
        return;
    const SpecialOffersPack::Rewards& pair = GiftPack().CurrentMovieRewards();
    const size_t index = view == FirstReward.get() ? 0 : 1;
    if (index >= pair.size())
        return;
    MovieReward* other = index == 0 ? SecondReward.get() : FirstReward.get();
    view->SetSelected(false);
    if (other)
        other->SetNotSelected();
    // The choice is kept as the pack's own element, because Claim grants SelectedReward and not
    // what the card shows.
    SelectedReward = pair[index];
}

// ---- The change of pair -----------------------------------------------------------------------

void MovieWindow::StartChangeTimer() {
    if (changeTimer_)
        changeTimer_->Stop();
    changeTimer_.reset();
    SpecialOffersPack& pack = GiftPack();
    const double left = pack.DurationChangeFreeGiftSecondsLeft();
    // The period has run out, perhaps while no timer was running. A new period is stamped first
    // and the change is then handled like one that a timer reported.
    if (left <= 0) {
        pack.StartTimeDelayChangeFreeGift = SpecialOffersPack::Now();
        pack.Save();
        // With no delay the new period would be over at once, and with the window closed
        // ChangeDue, DrawNewPair and this method would call each other without end.
        if (SpecialOffersPack::DelayChangeFreeGift() <= 0) {
            engine::Log::Warning("[MovieWindow] changeFreeGiftDelay is not above 0; the pair on offer stays");
            return;
        }
        ChangeDue();
        return;
    }
    ShowTime(TimerText, left);
    // Both timer callbacks look the window up through the reference and do nothing once it is
    // gone.
    engine::Ref<MovieWindow> self(this);
    changeTimer_ = std::make_unique<Marvolt::TickTimer>(
        static_cast<float>(left),
        [self] {
            if (MovieWindow* window = self.get())
                window->ChangeDue();
        },
        [self](float seconds) {
            if (MovieWindow* window = self.get())
                ShowTime(window->TimerText, seconds);
        });
    changeTimer_->Start();
    pack.Save();
}

// Draws at once only when the window is fully closed. Otherwise the pair stays as the player sees
// it and one close handler is added; the flag keeps a second due change from adding another.
void MovieWindow::ChangeDue() {
    if (state == ViewState::Close && !isOpened) {
        DrawNewPair();
        return;
    }
    if (changeWaitsForClose_)
        return;
    changeWaitsForClose_ = true;
    closeWaitHandler_ = WindowManager::OnClose().Add(
        [this](WindowID id) {
            // The flag is checked again because a claim closing at the same time may have drawn
            // the pair already in OnClosedAfterClaim.
            if (id == WindowID::MovieWindow && changeWaitsForClose_)
                DrawNewPair();
        },
        this);
}

void MovieWindow::DrawNewPair() {
    // This draw also settles a waiting change, so its handler goes; the coming close would
    // otherwise replace the pair a second time.
    if (changeWaitsForClose_) {
        WindowManager::OnClose().Remove(closeWaitHandler_);
        closeWaitHandler_ = 0;
        changeWaitsForClose_ = false;
    }
    SelectedReward = nullptr;
    SpecialOffersPack& pack = GiftPack();
    MovieRewards::DrawNewPair(pack);
    // Stamped before StartChangeTimer below, which asks the pack for the time left in the period
    // and would otherwise still find the old one.
    pack.StartTimeDelayChangeFreeGift = SpecialOffersPack::Now();
    ShowPair();
    pack.Save();
    // With a positive delay this starts the countdown to the next change, so the changes keep
    // themselves going.
    StartChangeTimer();
}

// ---- Opening, closing and the claim -----------------------------------------------------------

void MovieWindow::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    if (Tutorial::IsCompleted())
        Init(MovieIsAvailable());
    Window::Open(std::move(viewParam));
    if (GetFreeGiftPlate* plate = Plate.get())
        plate->Init(false);
    // Clears the handler of an earlier opening before a new one is added; two of them would both
    // react to one tap.
    DetachCloseClaim();
    // When the ready gift costs no video, the close button claims it too, so closing the window
    // does not pass it up.
    if (GiveFree() && MovieIsAvailable())
        if (TouchItem* close = closeButton.get())
            closeClaimHandler_ = close->OnClick.Add(engine::WhileAlive(this, &MovieWindow::CloseClaim));
}

void MovieWindow::OnClose() {
    DetachCloseClaim();
    Window::OnClose();
}

// May be called with nothing attached; the handler id is 0 then.
void MovieWindow::DetachCloseClaim() {
    if (TouchItem* close = closeButton.get())
        close->OnClick.Remove(closeClaimHandler_);
    closeClaimHandler_ = 0;
}

void MovieWindow::CloseClaim() {
    // Detached first, so a further tap on the close button does not claim again. Watch then takes
    // its free branch, as Open attaches this handler only for a free claim.
    DetachCloseClaim();
    Watch();
}

void MovieWindow::Watch() {
    engine::GameObject* active = ActiveReward.get();
    // Needs a ready gift and a chosen reward. The two flags stop a repeated tap while a video is
    // up or while a claim still waits for the window to close.
    if (!active || !active->activeSelf() || !SelectedReward || videoShowing_ || claimWaitsForClose_)
        return;
    // The pair must not change under a running video or claim. If the video fails,
    // StartChangeTimer picks the countdown up again with whatever time is left.
    if (changeTimer_)
        changeTimer_->Stop();
    changeTimer_.reset();
    canClose_ = true;
    if (!GiveFree()) {
        videoShowing_ = true;
        engine::Ref<MovieWindow> self(this);
        // Makes the window usable again after a video that brought no claim. With tell true the
        // mentor also explains it in a monolog; with false it ends quietly.
        auto failed = [self](bool tell) {
            MovieWindow* window = self.get();
            if (!window)
                return;
            window->videoShowing_ = false;
            window->StartChangeTimer();
            if (!tell)
                return;
            auto monolog = std::make_shared<Marvolt::UI::MonologData>(
                Texts::Reward_monolog_video_not_available(), MentorEmotion::Panic);
            PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
        };
        Services::AdvertisementService::Service().ShowRewardVideoPopup(
            VideoPlacement,
            [self, failed](bool watched) {
                MovieWindow* window = self.get();
                if (!window)
                    return;
                if (!watched) {
                    failed(true);
                    return;
                }
                // Cleared before the claim, so that a later gift can be watched for in the same
                // window object.
                window->videoShowing_ = false;
                window->Claim();
            },
            [failed] { failed(false); });
        return;
    }
    if (FirstGiftPending())
        Services::AnalyticsCollector::Instance().PushEventStep(FreeGift::PushToMovie, 3);
    Claim();
}

void MovieWindow::Claim() {
    if (!SelectedReward)
        return;
    SpecialOffersPack& pack = GiftPack();
    // Read before the count changes: at a count of 6 the claim is free, but the count is then set
    // to 0 and GiveFree would no longer say so.
    const bool free = GiveFree();
    pack.StartTimeDelayFreeGift = SpecialOffersPack::Now();
    FreeGift::RestartTimer();
    pack.SetFreeGiftClaimCount(MovieRewards::CountAfterClaim(pack.FreeGiftClaimCount(), free));
    // A copy, so the grant does not depend on SelectedReward, which a new pair resets.
    const MovieRewardElement element = *SelectedReward;
    std::shared_ptr<Marvolt::UI::ViewParam> chest = Grant(element, true);
    // A reward other than a chest is already granted and is announced now; a chest is announced
    // when its popup closes.
    if (!chest)
        OnRewardClaimed.SafeInvoke();
    // From here until OnClosedAfterClaim clears it, Watch refuses taps. The handler below is added
    // before the close is asked for, so that the close cannot be missed.
    claimWaitsForClose_ = true;
    WindowManager::OnClose().Add(
        [this, chest](WindowID id) {
            if (id == WindowID::MovieWindow)
                OnClosedAfterClaim(chest);
        },
        this);
    canClose_ = true;
    // The close button may have started the close already.
    if (state != ViewState::Close)
        WindowManager::Close(WindowID::MovieWindow);
}

// Finishes a claim once the window has closed: draws a pair that was due, shows the chest and
// refreshes the window for its next opening.
void MovieWindow::OnClosedAfterClaim(const std::shared_ptr<Marvolt::UI::ViewParam>& chest) {
    claimWaitsForClose_ = false;
    // Only the claim's wait: a change waiting for the close keeps its own handler.
    WindowManager::OnClose().RemoveOwner(this);
    // RemoveOwner also took the waiting change's handler, which has the same owner, so the due
    // pair is drawn here. Clearing the flag first keeps DrawNewPair from removing that handler
    // again.
    if (changeWaitsForClose_) {
        changeWaitsForClose_ = false;
        closeWaitHandler_ = 0;
        DrawNewPair();
    }
    if (GetFreeGiftPlate* plate = Plate.get())
        plate->Clear();
    if (chest) {
        // The popup may outlive the window, so its callback holds a reference and checks it.
        engine::Ref<MovieWindow> self(this);
        chest->Closed = [self] {
            if (MovieWindow* window = self.get())
                window->OnRewardClaimed.SafeInvoke();
        };
        PopupManager::Open(PopupID::ChestPopup, chest);
    }
    // Claim has restarted the gift's delay, so with a delay still running this brings up the
    // waiting look.
    Init(MovieIsAvailable());
}

// Reports the claim and grants everything but chests at once, returning null. For a chest it
// returns the popup's parameters, and the caller must open ChestPopup with them. MovieRewardWindow
// uses it too.
std::shared_ptr<Marvolt::UI::ViewParam> MovieWindow::Grant(const MovieRewardElement& element,
                                                           bool withHeroCheckFlag) {
    Services::AnalyticsCollector::Instance().MovieRewardClaimed(
        MovieReward::TypeName(element.Type), element.Count,
        element.Rarity == RewardRarity::Rare ? "Rare" : "Common");
    if (element.Type != MovieRewardType::GiftChest && element.Type != MovieRewardType::BoxChest) {
        BackHomeRewardWindow::Grant(element, RewardReason);
        return nullptr;
    }
    const ChestType type = element.Type == MovieRewardType::GiftChest ? ChestType::Gift : ChestType::Box;
    auto param = std::make_shared<Marvolt::UI::ViewParam>("chestType", type);
    param->Add("place", std::string(ChestPlace));
    param->Add("pendingChest", PendingChests::Instance().Asked(type, ChestPlace));
    // The entry is added only on request: this window's claims carry it, those of
    // MovieRewardWindow do not. It is true while the tournament answers have seconds left.
    if (withHeroCheckFlag)
        param->Add("withoutHeroCheck", TournamentAnswers::Current().SecondsLeft() > 0);
    return param;
}

// ---- The template -----------------------------------------------------------------------------

engine::GameObject* MovieWindow::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* Layer = "Window";
    const Marvolt::Color32 white{255, 255, 255, 255}, ink{58, 42, 34, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Picture(Child(root, "Panel", {0, 0.4f, 0}), "MovieReward/panel", 20, Layer);
    auto* window = root->AddComponent<MovieWindow>();
    window->Title =
        Label(Child(root, "Title", {0, 6.1f, -0.1f}), 0.8f, white, 22, 0, "movie_reward_label", Layer);
    auto* active = Child(root, "ActiveReward", {0, 2.55f, -0.1f});
    window->FirstReward = MovieReward::Build(active, "FirstReward", {-2.05f, 0, 0}, Layer, 22);
    window->SecondReward = MovieReward::Build(active, "SecondReward", {2.05f, 0, 0}, Layer, 22);
    window->ActiveReward = active;
    auto* waiting = Child(root, "NotActiveReward", {0, 2.55f, -0.1f});
    Picture(waiting, "MovieReward/waiting", 22, Layer);
    // The template starts in the ready look; Init later shows one of the two groups and hides the
    // other.
    waiting->SetActive(false);
    window->NotActiveReward = waiting;
    window->Plate = GetFreeGiftPlate::Build(root, {0, -1.15f, -0.1f}, Layer, 22);
    auto* check = Label(Child(root, "CheckText", {0, -2.75f, -0.1f}), 0.42f, ink, 22, 8.4f,
                        "movie_reward_timer", Layer);
    // Init changes the wording by key, so the localizer is kept here and for the button's label.
    // TimerText is kept as plain text, because ShowTime writes the formatted time straight into
    // it.
    window->CheckText = check->gameObject()->GetComponent<Marvolt::Localization::MVLTextLocalizer>();
    window->TimerText = Label(Child(root, "TimerText", {0, -3.4f, -0.1f}), 0.62f, ink, 22, 0, {}, Layer);
    auto* watch = Child(root, "WatchVideoButton", {0, -4.85f, -0.2f});
    window->WatchButtonSprite = Picture(watch, "MovieReward/watch_button", 23, Layer);
    auto* label = Label(Child(watch, "Label", {-0.4f, 0.05f, -0.05f}), 0.55f, white, 24, 0,
                        "mission_skipButton_free", Layer);
    window->WatchButtonLocalizer =
        label->gameObject()->GetComponent<Marvolt::Localization::MVLTextLocalizer>();
    window->WatchVideoButton = TouchArea(watch, {4.4f, 1.4f});
    window->ButtonAnimation = watch->AddComponent<ButtonBounceAnimation>();
    window->closeButton = Marvolt::UI::ScreenFrames::CloseButton(root, 23, Layer, {4.45f, 6.55f, -0.2f});
    // Comes last, when the buttons and cards that Awake hooks up have been assigned.
    root->SetActive(true);
    return root;
}

void MovieWindow::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}
