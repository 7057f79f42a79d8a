/*
 * Counts board steps and, when the conditions hold, runs a visit of the dealer. Awake subscribes
 * to the board; OnStepComplete raises counter_ and starts Appearance, which draws the reward and
 * the place, then waits. A visit ends when that wait runs out, on a page event or on a tap; each
 * way shrinks the figure and ends in Gone, which clears shown_ so that steps count again. The
 * drawn Reward stays on the component, where MentorDealerWindow reads it once OpenWindow has
 * opened the window.
 */
#include "chests/MentorDealer.h"

#include "board/Board.h"
#include "board/NewGameStartingEventArgs.h"
#include "board/StepEventArgs.h"
#include "chests/EasyMatching.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/RemoteData.h"
#include "gameui/ScreenAnswers.h"
#include "gameui/TournamentAnswers.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "tutorials/Tutorial.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <memory>
#include <string>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;

engine::Ref<MentorDealer>& Current() {
    static engine::Ref<MentorDealer> current;
    return current;
}

int DrawThreshold() {
    // Range leaves out its upper end for whole numbers, hence the + 1: 45 and 59 can both be
    // drawn.
    return engine::Random::Range(MentorDealer::ThresholdMin, MentorDealer::ThresholdMax + 1);
}

Marvolt::Brickmoor::GameSoundManager& Sounds() { return Marvolt::Brickmoor::GameSoundManager::Instance(); }

// The page events the dealer leaves on, each a handler owned by the dealer.
template <class Id>
void Follow(Marvolt::Event<Id>& event, MentorDealer* dealer, bool listen, std::function<void(Id)> handler) {
    event.RemoveOwner(dealer);
    if (listen)
        event.Add(std::move(handler), dealer);
}

} // namespace

// Works on the passed values alone. Both limits are strict: with a threshold of 45 the count 45
// fails and 46 passes, and exactly 30 seconds left is too few.
bool MentorDealer::CanShow(const Conditions& c) {
    return c.steps > c.threshold && c.tutorialsDone && !c.boostRunning && c.videoLoaded &&
           c.tournamentSecondsLeft > TournamentSecondsToCome && !c.boardStuck;
}

MentorDealer::CameraAnchor MentorDealer::PlaceFor(int draw, float& turn) {
    CameraAnchor anchor;
    // Testing against 0 and not 1 matters for negative draws, as -7 % 2 is -1 in C++. A draw of -7
    // stands on the right at {35, -7} turned 70; 12 stands on the left at {-35, 12} turned -70.
    const bool odd = draw % 2 != 0;
    anchor.side = odd ? CameraAnchor::Side::Right : CameraAnchor::Side::Left;
    anchor.pixelOffset = {odd ? EdgeOffset : -EdgeOffset, static_cast<float>(draw)};
    turn = odd ? EdgeTurn : -EdgeTurn;
    return anchor;
}

MentorDealer* MentorDealer::Instance() { return Current().get(); }

engine::Transform* MentorDealer::Body() { return Figure ? Figure.get() : transform(); }

MentorDealer::Conditions MentorDealer::Now() const {
    Conditions c;
    c.steps = counter_;
    c.threshold = threshold_;
    c.tutorialsDone = Tutorial::IsCompleted() && Tutorial::IsMovieTutorialCompleted() &&
                      Tutorial::IsEasyMissionCompleted() && Tutorial::IsTournamentPositionUpComplete();
    c.boostRunning = EasyMatching::IsEasyMatchingActive();
    c.videoLoaded = Services::AdvertisementService::Service().IsRewardedVideoLoaded();
    c.tournamentSecondsLeft = TournamentAnswers::Current().SecondsLeft();
    c.boardStuck = Board::IsNothingMatching;
    return c;
}

bool MentorDealer::CanShowDealer() {
    MentorDealer* dealer = Instance();
    return dealer && CanShow(dealer->Now());
}

void MentorDealer::Awake() {
    Current() = this;
    threshold_ = DrawThreshold();
    Board::StepComplete().Add([this](const StepEventArgs& args) { OnStepComplete(args); }, this);
    Board::NewGameStarting().Add([this](const NewGameStartingEventArgs& args) { OnNewGameStarting(args); },
                                 this);
    if (TouchItem* claim = ClaimButton.get())
        claim->OnClick.Add(engine::WhileAlive(this, &MentorDealer::OnClaimButtonClicked), this);
}

void MentorDealer::OnDestroy() {
    ListenPages(false);
    Board::StepComplete().RemoveOwner(this);
    Board::NewGameStarting().RemoveOwner(this);
    if (TouchItem* claim = ClaimButton.get())
        claim->OnClick.RemoveOwner(this);
    engine::Tweens::Kill(Body());
    // The entry is cleared only if it is still this dealer's own, so an old dealer destroyed after
    // a new one has woken does not remove the new one.
    if (Current().get() == this)
        Current() = nullptr;
}

// Steps made while the dealer shows are not counted. The count and a fresh threshold are set as
// soon as a visit starts, so OnPageChange rewinds against the threshold of the next visit.
void MentorDealer::OnStepComplete(const StepEventArgs&) {
    if (shown_)
        return;
    ++counter_;
    if (!CanShowDealer())
        return;
    ShowMentor();
    counter_ = 0;
    threshold_ = DrawThreshold();
}

void MentorDealer::OnNewGameStarting(const NewGameStartingEventArgs&) { counter_ = 0; }

void MentorDealer::ShowMentor() {
    if (routine_)
        engine::StopRoutine(routine_);
    Body()->gameObject()->SetActive(true);
    routine_ = engine::StartRoutine(this, Appearance());
}

engine::Routine MentorDealer::Appearance() {
    clicked_ = false;
    // Range gives 1 to 100, so 1 to 50 picks easy matching and 51 to 100 high levels, an even
    // chance.
    Reward = engine::Random::Range(1, 101) <= 50 ? DealerReward::EasyMatching : DealerReward::HighLevel;
    Services::AnalyticsCollector::Instance().GamePageMentorDealerShowed(ToString(Reward));
    ListenPages(true);
    float turn = 0;
    Anchor = PlaceFor(engine::Random::Range(-400, 400), turn);
    Place();
    Body()->SetLocalEulerZ(turn);
    if (engine::SpriteRenderer* sprite = MentorSprite.get())
        sprite->sprite = "Dealer/dealer_" + std::to_string(static_cast<int>(Reward));
    if (engine::SkeletonAnimation* animation = Animation.get())
        animation->SetAnimation(0, "5", true);
    engine::Tweens::Kill(Body());
    Body()->SetLocalScale({0, 0, 1});
    showTween_ = engine::Tweens::Scale(Body(), 1.0f, ScaleSeconds).SetEase(engine::Ease::InOutBack);
    shown_ = true;
    sound_ = engine::Audio::PlaySound(Sounds().DealerAppear);
    co_await engine::WaitForSeconds(static_cast<float>(Marvolt::RemoteData::DealerShownDelay));
    // Forgotten before Hide, because the routine is at its end and a later tap or page event would
    // otherwise try to stop it.
    routine_ = {};
    Hide();
}

// Turns the anchor's pixels into world units. With a half height of 9.6 and a screen of 1080 by
// 1920, a unit is 1920 / 19.2 = 100 pixels and the right edge lies 5.4 from the centre; a draw of
// 201 then puts the figure 5.75 to the right and 2.01 up. The fixed numbers are used when there is
// no camera or the screen reports no height.
void MentorDealer::Place() {
    engine::Camera* camera = engine::Camera::main();
    const float halfHeight = camera ? camera->orthographicSize : 9.6f;
    const float height = static_cast<float>(engine::Screen::height());
    const float aspect = height > 0 ? static_cast<float>(engine::Screen::width()) / height : 0.5625f;
    const float unitPixels = height > 0 ? height / (2 * halfHeight) : 50;
    const engine::Vector3 centre = camera ? camera->transform()->position() : engine::Vector3{};
    const float edge = Anchor.side == CameraAnchor::Side::Right ? halfHeight * aspect : -halfHeight * aspect;
    const engine::Vector3 at = Body()->position();
    Body()->SetPosition({centre.x + edge + Anchor.pixelOffset.x / unitPixels,
                         centre.y + Anchor.pixelOffset.y / unitPixels, at.z});
}

void MentorDealer::LateUpdate() {
    if (shown_)
        Place();
}

// shown_ stays true until the shrink completes and Gone runs, so steps are still not counted and a
// tap during the shrink is still taken.
void MentorDealer::Hide() {
    sound_.Stop();
    sound_ = {};
    engine::Tweens::Kill(Body());
    engine::Ref<MentorDealer> self(this);
    showTween_ =
        engine::Tweens::Scale(Body(), 0.0f, ScaleSeconds).SetEase(engine::Ease::InOutBack).OnComplete([self] {
            if (MentorDealer* dealer = self.get())
                dealer->Gone();
        });
    if (!clicked_)
        engine::Tweens::DelayedCall(0.1f, [] { engine::Audio::PlaySound(Sounds().DealerFade); });
}

void MentorDealer::Gone() {
    ListenPages(false);
    showTween_ = {};
    shown_ = false;
    Body()->gameObject()->SetActive(false);
}

void MentorDealer::ListenPages(bool listen) {
    if (listen == listening_)
        return;
    listening_ = listen;
    auto leave = [this](auto) {
        OnPageChange();
    };
    Follow<SideMenuID>(SideMenuManager::OnOpening(), this, listen, leave);
    Follow<WindowID>(WindowManager::Opening(), this, listen, leave);
    Follow<MenuID>(MenuManager::OnOpening(), this, listen, leave);
    // The high-level popup may open over the dealer without sending it away; after a tap
    // OpenWindow waits for it to close.
    Follow<PopupID>(PopupManager::Opening(), this, listen, [this](PopupID id) {
        if (id != PopupID::HighLevelOpened)
            OnPageChange();
    });
    Board* board = Board::Instance();
    // This handler is added without an owner, so it is taken off by its id.
    if (board)
        board->OnAttentionLayerChanged.Remove(attentionHandler_);
    attentionHandler_ = 0;
    if (listen && board)
        attentionHandler_ = board->OnAttentionLayerChanged.Add([this] { OnPageChange(); });
}

void MentorDealer::OnPageChange() {
    if (!shown_ || clicked_)
        return;
    ListenPages(false);
    if (routine_)
        engine::StopRoutine(routine_);
    routine_ = {};
    Hide();
    // With a threshold of 50 the count goes to 30, and the dealer can come again on the 21st
    // further step, when it reaches 51.
    counter_ = threshold_ - RewindSteps;
}

void MentorDealer::OnClaimButtonClicked() {
    if (!shown_ || clicked_)
        return;
    // Keeps a page event or a second tap from cutting into the shrink, whose end opens the window.
    clicked_ = true;
    engine::Tweens::Kill(Body());
    Services::AnalyticsCollector::Instance().GamePageMentorDealerClicked(ToString(Reward));
    engine::Audio::PlaySound(Sounds().click);
    ScreenAnswers::Current().ClickFX(Body()->position());
    if (routine_)
        engine::StopRoutine(routine_);
    routine_ = {};
    sound_ = {};
    engine::Ref<MentorDealer> self(this);
    showTween_ =
        engine::Tweens::Scale(Body(), 0.0f, ScaleSeconds).SetEase(engine::Ease::InOutBack).OnComplete([self] {
            if (MentorDealer* dealer = self.get()) {
                dealer->Gone();
                OpenWindow();
            }
        });
}

void MentorDealer::OpenWindow() {
    // The tournament has run on since the dealer came, so time and board are tested again, with a
    // lower limit: exactly 20 seconds still opens.
    if (TournamentAnswers::Current().SecondsLeft() < TournamentSecondsToOpen || Board::IsNothingMatching)
        return;
    if (PopupManager::Opened() == PopupID::HighLevelOpened) {
        // The handler needs its own id to remove itself, but Add returns the id only after the
        // lambda is made, so the shared value is filled in afterwards. Once the popup has closed,
        // OpenWindow starts from the top and tests time and board afresh.
        auto waiting = std::make_shared<Marvolt::HandlerId>(0);
        *waiting = PopupManager::OnCloseComplete().Add([waiting](PopupID id) {
            if (id != PopupID::HighLevelOpened)
                return;
            PopupManager::OnCloseComplete().Remove(*waiting);
            OpenWindow();
        });
        return;
    }
    WindowManager::Open(WindowID::MentorDealerWindow, nullptr);
}

MentorDealer* MentorDealer::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = Child(parent->gameObject(), "MentorDealer", {0, 0, -2});
    auto* figure = Child(root, "Figure");
    // The figure turns about its feet, which stay at the edge while he leans in.
    auto* body = Child(figure, "Body", {0, BodyLift, 0});
    engine::SpriteRenderer* sprite = Picture(body, "Dealer/dealer_1", 30, "GUI");
    auto* skeleton = body->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = "Dealer";
    TouchItem* claim = TouchArea(body, {2.6f, 3.3f});
    // The figure alone is hidden; the root, which carries the MentorDealer, stays active.
    figure->SetActive(false);
    auto* dealer = root->AddComponent<MentorDealer>();
    dealer->Figure = figure->transform();
    dealer->ClaimButton = claim;
    dealer->Animation = skeleton;
    dealer->MentorSprite = sprite;
    return dealer;
}
