/*
 * Moves one hand sprite and its shadow about the world to point at targets. The Show methods
 * choose an offset, layer, shadow and rotation, and end in ShowAt, which places the object,
 * restarts the looped sound and plays the "Hand" clip. Hide moves the object away rather than
 * deactivating it. Press plays another clip, whose "AnimationComplete" event, wired up in Awake,
 * leads to the one-shot DownComplete callback. ShowAt, Hide and OnDestroy share the sound handle
 * and go through StopSound, so no loop is left running.
 */
#include "tutorials/Finger.h"

#include "board/Board.h"
#include "board/Cell.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/Loading.h"
#include "foundation/MainThreadHelper.h"
#include "tutorials/Tutorial.h"

namespace Marvolt::Brickmoor::Tutorials {

namespace {

engine::Routine ShowAfter(engine::Ref<Finger> finger, engine::Vector3 position, float delay, bool cell) {
    co_await engine::WaitForSeconds(delay);
    // The finger may be destroyed during the wait, so the routine holds a Ref and tests it
    // afterwards. Hide does not cancel the wait: a finger hidden meanwhile is shown again when it
    // ends.
    if (finger)
        finger->Show(position, cell);
}

} // namespace

Finger* Finger::Create(engine::Vector3 position) {
    // Kept inactive until the fields are set, because Awake adds the clip's event handler only
    // when _animation is already there.
    auto* root = engine::GameObject::Create("Finger", nullptr, false);
    root->transform()->SetPosition(position);
    auto* shadow = engine::GameObject::Create("Shadow", root->transform());
    auto* hand = engine::GameObject::Create("Sprite", root->transform());
    auto* finger = root->AddComponent<Finger>();
    finger->_shadow = shadow->AddComponent<engine::SpriteRenderer>();
    finger->_shadow->sprite = "finger_shadow";
    finger->_shadow->sortingLayerName = "Tutorial";
    finger->Sprite = hand->AddComponent<engine::SpriteRenderer>();
    finger->Sprite->sprite = "finger";
    finger->Sprite->sortingLayerName = "Tutorial";
    finger->Sprite->sortingOrder = 1;
    finger->_animation = root->AddComponent<engine::Animation>();
    root->SetActive(true);
    return finger;
}

void Finger::Awake() {
    if (_animation)
        _animation->AddEventHandler("AnimationComplete", [this] { AnimationComplete(); });
    // A tall screen lowers the cell offset once: now when start-up has found it tall
    // already, else when it does.
    sabreHandler_ = Loading::Loading::SabreAspectRatio().Add([this] { OnSabreAspectRatio(); });
    if (Tutorial::Instance().IsSabre)
        OnSabreAspectRatio();
}

void Finger::OnDestroy() {
    if (sabreHandler_)
        Loading::Loading::SabreAspectRatio().Remove(sabreHandler_);
    sabreHandler_ = 0;
    StopSound();
}

void Finger::OnSabreAspectRatio() {
    // Both the unsubscribing and the flag hold the change to once, so a second call cannot take
    // off another 0.4. With the default offset, y goes from 2.5 to 2.1.
    if (sabreHandler_)
        Loading::Loading::SabreAspectRatio().Remove(sabreHandler_);
    sabreHandler_ = 0;
    if (loweredForTallScreen_)
        return;
    loweredForTallScreen_ = true;
    _offsetForCellIndex.y -= 0.4f;
}

void Finger::SetLayer(int layer) {
    if (Sprite)
        Sprite->gameObject()->SetLayer(layer);
    if (_shadow)
        _shadow->gameObject()->SetLayer(layer);
}

void Finger::ShowAt(engine::Vector3 position, int layer, bool shadow, float rotation) {
    SetLayer(layer);
    // Set on every show, since an earlier ShowRankIndicator or HideShadow may have left the shadow
    // off.
    if (_shadow)
        _shadow->gameObject()->SetActive(shadow);
    transform()->SetEulerZ(rotation);
    transform()->SetPosition(position);
    // A show without a hide in between keeps one hand sound, not two loops.
    StopSound();
    _fingerSound = engine::Audio::PlaySound(GameSoundManager::Instance().hand_app, {.loop = true});
    if (_animation)
        _animation->Play("Hand");
}

void Finger::Show(engine::Vector3 position, bool cell) { Show(position, LayerHelper::Default(), cell); }

void Finger::Show(engine::Vector3 position, int layer, bool cell) {
    // With the default offsets, a cell at (2, 3) puts the finger at (2.5, 5.5), or at (2.5, 5.1)
    // once lowered for a tall screen. The offset for other targets is not lowered.
    ShowAt(position + (cell ? _offsetForCellIndex : _offsetForHeroChoose), layer, true, 0);
}

void Finger::Show(const Index& index) { Show(index, Marvolt::LayerHelper::Default()); }

void Finger::Show(const Index& index, int layer) {
    if (Board::Cell* cell = Board::GetCell(index))
        Show(cell->Position(), layer, true);
}

void Finger::ShowSideMenu(engine::Vector3 position, int layer) {
    ShowAt(position + _offsetForSideMenu, layer, true, 0);
}

void Finger::ShowRankIndicator(engine::Vector3 position) {
    ShowRankIndicator(position, LayerHelper::Default());
}

void Finger::ShowRankIndicator(engine::Vector3 position, int layer) {
    // Turned by 180 degrees, the finger sits below its target: for a target at y 5 it goes to y 1.
    ShowAt(position + _showRankIndicatorOffset, layer, false, 180);
}

void Finger::ShowWithDelay(engine::Vector3 position, float delay, bool cell) {
    MainThreadHelper::StartRoutineFromMainThread(ShowAfter(engine::Ref<Finger>(this), position, delay, cell));
}

void Finger::Hide() {
    transform()->SetPosition(_hidePosition);
    if (_shadow)
        _shadow->gameObject()->SetActive(true);
    if (_animation)
        _animation->Stop();
    StopSound();
}

void Finger::StopSound() {
    if (_fingerSound)
        engine::Audio::StopSound(_fingerSound);
    _fingerSound = {};
}

void Finger::Press() {
    if (_animation)
        _animation->Play("HandDown");
}

void Finger::MakeIdle() {
    if (_animation)
        _animation->Play("HandIdle");
}

void Finger::HideShadow() {
    if (_shadow)
        _shadow->gameObject()->SetActive(false);
}

void Finger::AnimationComplete() {
    // Taken out and cleared before it runs, so the callback can set a new DownComplete for the
    // next press without losing it. The explicit null is needed because a moved-from std::function
    // is left in an unspecified state.
    auto done = std::move(DownComplete);
    DownComplete = nullptr;
    if (done)
        done();
}

bool Finger::ShadowShown() const { return _shadow && _shadow->gameObject()->activeSelf(); }

} // namespace Marvolt::Brickmoor::Tutorials
