/*
 * Builds the confetti effect once and passes playing, stopping and clearing on to it. Preload
 * either builds at once or leaves one handler on the board, and Initialize takes that handler off
 * before it builds. The effect sits in a static reference, so a Play or Stop before it exists
 * changes only IsPlaying.
 */
#include "screens/Confetti.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/PoolObjects.h"
#include "screens/EffectTemplates.h"

#include <algorithm>

namespace Marvolt::Brickmoor {

// A screen 1125 pixels wide or less gives 13.5, 1500 gives 18, and 2250 or more gives 27.
float Confetti::ShapeWidth(int screenWidth) {
    return BaseWidth * std::clamp(static_cast<float>(screenWidth) / ReferenceWidth, 1.0f, MaxWidthFactor);
}

void Confetti::StopWaitingForTheBoard() {
    if (!gameLoaded_)
        return;
    if (Board* board = engine::FindObjectOfType<Board>())
        board->OnGameLoaded.Remove(gameLoaded_);
    gameLoaded_ = 0;
}

void Confetti::Preload() {
    Board* board = Board::Instance();
    if (!board || board->IsGameLoaded) {
        Initialize();
        return;
    }
    // A handler id other than 0 means one is already waiting, so repeated calls add no second.
    if (gameLoaded_)
        return;
    engine::Ref<Confetti> self(this);
    gameLoaded_ = board->OnGameLoaded.Add([self] {
        if (Confetti* confetti = self.get())
            confetti->Initialize();
    });
}

void Confetti::Initialize() {
    StopWaitingForTheBoard();
    // An effect already hanging under this object marks the work as done.
    if (effector && effector->gameObject()->transform()->parent() == transform())
        return;
    transform()->SetParent(PoolObjects::poolTransform(), true);
    engine::GameObject* go = EffectTemplates::Confetti(transform());
    go->transform()->SetPosition(EffectPosition);
    go->transform()->SetEulerZ(0);
    effector = go->GetComponent<ConfettiEffector>();
    if (effector && !effector->particles.empty())
        if (engine::ParticleSystem* first = effector->particles.front().get())
            first->shapeScale.x = ShapeWidth(engine::Screen::width());
    StopImmediately();
}

void Confetti::Play() {
    IsPlaying = true;
    if (effector)
        effector->Play();
}

void Confetti::Stop() {
    IsPlaying = false;
    if (effector)
        effector->Stop();
}

void Confetti::StopImmediately() {
    Stop();
    Clear();
}

void Confetti::Clear() {
    if (effector)
        effector->Clear();
}

void Confetti::OnDestroy() {
    StopWaitingForTheBoard();
    // Only an effect under this object is let go; one under another parent keeps its reference.
    if (effector && effector->gameObject()->transform()->parent() == transform())
        effector = nullptr;
    SingletonBehaviour::OnDestroy();
}

} // namespace Marvolt::Brickmoor
