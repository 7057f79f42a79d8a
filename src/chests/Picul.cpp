/*
 * Runs the bird's flight on two flags: flying_ is set from take-off until Landed, tapped_ from the
 * tap until the next take-off. A counted step may start Fly, and the flight ends in Landed, either
 * when the move completes or when a tap's shrink does. The board stays blocked for that whole
 * time, so each way out must release it.
 */
#include "chests/Picul.h"

#include "board/Board.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/RemoteData.h"
#include "gameui/ScreenAnswers.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <string>

namespace {

void BlockBoard(bool blocked) { ScreenAnswers::Current().SetHudBlockingCollider(blocked); }

// Frames count from 0 and pictures from 1: frame 0 is "Dealer/fly_1".
std::string WingPicture(int frame) { return "Dealer/fly_" + std::to_string(frame + 1); }

} // namespace

bool Picul::CanShowPiccul() {
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    if (!Tutorial::IsCompleted() || !Tutorial::IsMovieTutorialCompleted() ||
        !Tutorial::IsEasyMissionCompleted() || !Tutorial::IsTournamentPositionUpComplete())
        return false;
    // The board's last game-over check found a group to merge.
    return !Board::IsNothingMatching;
}

void Picul::OnStepComplete(const StepEventArgs&) {
    if (flying_)
        return;
    ++counter_;
    // The count is not reset while the bird may not show, hence "at least" and not "equal". With a
    // setting of 10 and no group left at steps 10 and 11, step 12 starts the flight if there is a
    // group again.
    if (counter_ >= static_cast<int>(Marvolt::RemoteData::countStepsForDealerShowing) && CanShowPiccul()) {
        Fly();
        counter_ = 0;
    }
}

void Picul::OnNewGameStarting(const NewGameStartingEventArgs&) { counter_ = 0; }

void Picul::Fly() {
    BlockBoard(true);
    flying_ = true;
    tapped_ = false;
    wingTime_ = 0;
    if (engine::Animation* animation = Animation.get())
        animation->Play("fly");
    engine::SoundOptions quiet;
    quiet.volume = 0.25f;
    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().cry, quiet);
    transform()->SetPosition(StartAt);
    // The upper bound is exclusive, so 21 lets 20 be drawn.
    const auto y = static_cast<float>(engine::Random::Range(-20, 21));
    // The callback holds a Ref and checks it, since the bird may be gone by the time the move
    // ends.
    engine::Ref<Picul> self(this);
    flight_ = engine::Tweens::Move(transform(), {EndX, y, 0}, FlightSeconds)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self] {
                      if (Picul* bird = self.get())
                          bird->Landed();
                  });
}

void Picul::Landed() {
    BlockBoard(false);
    transform()->SetPosition(StartAt);
    if (engine::Animation* animation = Animation.get())
        animation->Stop();
    flight_ = {};
    flying_ = false;
}

void Picul::OnClaimButtonClicked() {
    if (!flying_ || tapped_)
        return;
    tapped_ = true;
    flight_.Kill();
    // Kept because the shrink leaves the scale at 0: without putting both back, the next flight
    // would be invisible.
    const float turn = transform()->eulerZ();
    const engine::Vector3 scale = transform()->localScale();
    engine::Tweens::LocalRotate(transform(), turn + 360, TapSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutQuad);
    engine::Ref<Picul> self(this);
    engine::Tweens::Scale(transform(), 0.0f, TapSeconds).OnComplete([self, turn, scale] {
        Picul* bird = self.get();
        if (!bird)
            return;
        PopupManager::Open(PopupID::ChestAdditionalPopup, nullptr);
        bird->transform()->SetLocalEulerZ(turn);
        bird->transform()->SetLocalScale(scale);
        bird->Landed();
    });
}

void Picul::Update() {
    if (!flying_ || tapped_)
        return;
    wingTime_ += engine::Time::deltaTime();
    // At 0.55 s, 0.55 / 0.1 gives frame 5, and 5 % 4 gives 1, so "Dealer/fly_2" shows.
    if (engine::SpriteRenderer* picture = Picture.get())
        picture->sprite = WingPicture(static_cast<int>(wingTime_ / WingFrameSeconds) % WingFrames);
}

void Picul::OnDestroy() {
    engine::Tweens::Kill(transform());
    // With its tweens killed the bird will not reach Landed, so the board is released here.
    if (flying_)
        BlockBoard(false);
}

Picul* Picul::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = Child(parent->gameObject(), "Picul");
    root->transform()->SetPosition(StartAt);
    auto* picul = root->AddComponent<Picul>();
    // The clip bobs the body up and down while the root flies.
    auto* body = Child(root, "Body");
    picul->Picture = Marvolt::UI::TemplateParts::Picture(body, WingPicture(1), 31, "GUI");
    auto* animation = body->AddComponent<engine::Animation>();
    animation->clip = "fly";
    picul->Animation = animation;
    picul->ClaimButton = TouchArea(root, {1.6f, 1.2f});
    return picul;
}
