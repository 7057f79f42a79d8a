/*
 * Plays a chest's showing from its first jump to its disappearance, with two figures, one for
 * gifts and one for the other chests. Init comes first: it resets both figures and picks the
 * active figure, counter and sounds that the later steps use. PlayAppearAnimation,
 * PlayOpenAnimation, one PlayNextAnimation per card and the two PlayOff methods then follow, and
 * events tell the listener when a stage is over. PositionYOffset is shared by these steps, which
 * raise and lower parts by it, so a step left out leaves a part displaced until the next Init.
 */
#include "chests/ChestAnimationView.h"

#include "chests/ChestCardAnimationView.h"
#include "chests/ChestContentAnimationView.h"
#include "chests/ChestFigure.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/TemplateParts.h"

#include <algorithm>

namespace {

using Marvolt::Brickmoor::GameSoundManager;

void Fade(engine::SpriteRenderer* sprite, float alpha, float duration) {
    if (sprite)
        engine::Tweens::Fade(sprite, alpha, duration);
}

// Sets only the flag on the drawn figure; the counter's text object is switched separately through
// Show.
void ShowCounter(engine::SkeletonAnimation* figure, bool shown) {
    if (!figure)
        return;
    if (auto* drawn = figure->gameObject()->GetComponent<ChestFigure>())
        drawn->counterShown = shown;
}

// Skips a part already in the wanted state, so SetActive is not called without a change.
void Show(engine::Component* part, bool shown) {
    if (part && part->gameObject()->activeSelf() != shown)
        part->gameObject()->SetActive(shown);
}

} // namespace

std::string ChestAnimationView::GetChestSkinString(ChestType type) {
    switch (type) {
    case ChestType::Envelope:
        return "Mail";
    case ChestType::Box:
        return "Common";
    case ChestType::Gold:
    case ChestType::Subscription:
        return "Rare";
    case ChestType::Gift:
        return "default";
    case ChestType::Legendary:
    case ChestType::Tutorial:
        return "Epic";
    }
    // Reached by a value without a case above, which then looks like a Box.
    return "Common";
}

// Does more than return a name: it also chooses the sounds, the active figure and its counter.
// Until it has run, _animation and _counterText do not match the chest type.
std::string ChestAnimationView::GetChestSkinName(ChestType type) {
    const GameSoundManager& sounds = GameSoundManager::Instance();
    _chestApp = sounds.chest_app;
    _chestMove = sounds.chest_move;
    _chestOpen = sounds.chest_open;
    _animation = _chestsAnimation;
    _counterText = _counterChestText;
    if (type == ChestType::Envelope) {
        _chestApp = sounds.CoverApp;
        _chestMove = sounds.CoverMove;
        _chestOpen = sounds.CoverOpen;
        // Built from the default rather than added to the current value, so repeated envelopes do
        // not pile up the offset.
        PositionYOffset = DefaultPositionYOffset + EnvelopeOffset;
    } else if (type == ChestType::Gift) {
        _animation = _giftsAnimation;
        _counterText = _counterGiftText;
    }
    return GetChestSkinString(type);
}

// Records the resting heights before any animation moves the parts. ResetFigure and Init return to
// these values.
void ChestAnimationView::Awake() {
    if (engine::SkeletonAnimation* figure = _chestsAnimation.get())
        chestsY_ = figure->transform()->localPosition().y;
    if (engine::SkeletonAnimation* figure = _giftsAnimation.get())
        giftsY_ = figure->transform()->localPosition().y;
    if (engine::SpriteRenderer* light = _highLight.get())
        highlightY_ = light->transform()->localPosition().y;
}

// Listens for the tall-screen signal and also checks the flag, since the signal may have been
// raised before this view existed.
void ChestAnimationView::Start() {
    sabre_ =
        Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Add([this] { OnSabreAspectRatio(); }, this);
    if (Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre)
        OnSabreAspectRatio();
}

void ChestAnimationView::OnDestroy() {
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    StopIdle();
}

void ChestAnimationView::OnSabreAspectRatio() {
    // Start and the event can both lead here; the flag keeps the layout from being raised twice.
    if (tall_)
        return;
    tall_ = true;
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    // Both values change: the current offset serves a chest already prepared, and the default is
    // what the next Init copies.
    PositionYOffset = TallOffset;
    DefaultPositionYOffset = TallOffset;
    // The stored heights rise with the figures. Otherwise the next ResetFigure would put them back
    // at the height for a normal screen.
    chestsY_ += 1;
    giftsY_ += 1;
    for (engine::SkeletonAnimation* figure : {_chestsAnimation.get(), _giftsAnimation.get()})
        if (figure)
            figure->transform()->SetLocalPosition(figure->transform()->localPosition() +
                                                  engine::Vector3{0, 1, 0});
    if (engine::Transform* content = BackGroundContent.get())
        engine::Tweens::LocalMoveY(content, content->localPosition().y + TallOffset, 0.01f);
}

void ChestAnimationView::PlaySound(const engine::AudioClipPtr& clip) {
    if (clip)
        engine::Audio::PlaySound(clip);
}

engine::Transform* ChestAnimationView::MovedBackGround() const {
    Chests::ScrolledChestBG* background = _movedBackGround.get();
    return background ? background->transform() : nullptr;
}

void ChestAnimationView::ResetFigure(engine::SkeletonAnimation* figure) {
    if (!figure)
        return;
    // Running moves and scales are stopped first, or they would overwrite the values set below.
    engine::Tweens::Kill(figure->transform());
    figure->Initialize(true);
    figure->SetToSetupPose();
    figure->ClearTracks();
    // PlayOffAnimationChest switches the renderer off at its end, so a reused figure has to be
    // switched on again.
    figure->rendererEnabled = true;
    // Both figures are left at scale zero and PlayAppearAnimation enlarges just the active one,
    // which keeps the other out of sight.
    figure->transform()->SetLocalScale({0, 0, 0});
    // Only the height is restored; x and z keep their current values.
    const float y = figure == _giftsAnimation.get() ? giftsY_ : chestsY_;
    const engine::Vector3 at = figure->transform()->localPosition();
    figure->transform()->SetLocalPosition({at.x, y, at.z});
}

void ChestAnimationView::SetCounterAlpha(float alpha) {
    for (Marvolt::Text* counter : {_counterChestText.get(), _counterGiftText.get()})
        if (counter) {
            Marvolt::Color32 c = counter->GetColor32();
            // The clamp comes before the cast because a float outside the byte's range has no
            // defined conversion. The fraction is cut off: 0.5 gives 127.
            c.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
            counter->Recolor(c);
        }
}

// Makes the view ready for another chest, whatever stage the last one reached. It ends with the
// whole view at scale zero, so nothing shows until PlayAppearAnimation.
void ChestAnimationView::Init(ChestType type) {
    StopIdle();
    // Must precede GetChestSkinName, which raises the offset for an envelope; in the other order
    // that change would be lost.
    PositionYOffset = DefaultPositionYOffset;
    ResetFigure(_chestsAnimation.get());
    ResetFigure(_giftsAnimation.get());
    if (Chests::ScrolledChestBG* background = _movedBackGround.get()) {
        background->MakeAnim = false;
        Show(background, false);
    }
    Fade(_backGroundSprite.get(), 1, 0.01f);
    if (engine::SpriteRenderer* light = _highLight.get()) {
        // Opening scales and moves the highlight and the last card fades it, so scale, height and
        // alpha are all put back.
        engine::Tweens::Kill(light->transform());
        light->transform()->SetLocalScale({1, 1, 1});
        const engine::Vector3 at = light->transform()->localPosition();
        light->transform()->SetLocalPosition({at.x, highlightY_, at.z});
        Fade(light, 1, 0.01f);
    }
    if (Chests::RoundLightAnimation* halo = _roundLight.get()) {
        // The halo's turning is switched on again because the fade in PlayOpenAnimation ends by
        // stopping it.
        Show(halo, true);
        Fade(halo->RoundLight.get(), 1, 0.01f);
        halo->MakeAnim = true;
    }
    const std::string skin = GetChestSkinName(type);
    SetCounterAlpha(0);
    // Both counters are hidden, not just the active one, since the previous chest may have used
    // the other figure.
    for (Marvolt::Text* counter : {_counterChestText.get(), _counterGiftText.get()})
        Show(counter, false);
    ShowCounter(_chestsAnimation.get(), false);
    ShowCounter(_giftsAnimation.get(), false);
    if (engine::SkeletonAnimation* figure = _animation.get()) {
        // The skin is stored before the rebuild and set again after it. The counter attachment and
        // the first animation follow, so that they apply to the rebuilt skeleton.
        figure->initialSkin = skin;
        figure->Initialize(true);
        figure->SetSkin(skin);
        figure->SetAttachment("COUNTER", ChestFigure::CounterAttachment);
        figure->SetAnimation(0, "Init", false);
    }
    engine::Tweens::Kill(transform());
    transform()->SetLocalScale({0, 0, 0});
}

void ChestAnimationView::SetItemsLeftCount(int count) {
    _itemsLeftCount = count;
    Marvolt::Text* counter = _counterText.get();
    if (!counter)
        return;
    engine::Transform* t = counter->transform();
    // Finishes a punch still running, so that quick calls do not start a new one from a
    // half-scaled label.
    engine::Tweens::Complete(t);
    engine::Ref<Marvolt::Text> label(counter);
    // The number changes when the short punch ends, while _itemsLeftCount is already up to date.
    // Code that needs the count should read the field, not the label.
    engine::Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.05f, 2, 1).OnComplete([label, count] {
        if (Marvolt::Text* text = label.get())
            text->SetTextValue(std::to_string(count));
    });
}

void ChestAnimationView::PlayAppearAnimation(int itemsCount) {
    SetItemsLeftCount(itemsCount);
    engine::SkeletonAnimation* figure = _animation.get();
    if (figure) {
        // Undoes the zero scale from ResetFigure for this figure only; the view's own scale then
        // does the visible growing.
        figure->transform()->SetLocalScale({1, 1, 1});
        figure->SetAnimation(0, "Jump", true);
        if (PositionYOffset != 0)
            engine::Tweens::LocalMoveY(figure->transform(),
                                       figure->transform()->localPosition().y + PositionYOffset, 0.5f);
    }
    PlaySound(_chestApp);
    engine::Ref<ChestAnimationView> self(this);
    // OutBack overshoots the target of 0.8 and settles back, which gives the pop.
    engine::Tweens::Scale(transform(), {0.8f, 0.8f, 0.8f}, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            ChestAnimationView* view = self.get();
            if (!view)
                return;
            // Listeners are told first, then the idle loop starts. StopIdle clears an earlier
            // loop, so two of them never sound together.
            view->AppearAnimationComplete.SafeInvoke();
            view->StopIdle();
            view->_isPlayingIdle = true;
            view->idle_ = engine::StartRoutine(view, view->Idle());
        });
}

engine::Routine ChestAnimationView::Idle() {
    while (_isPlayingIdle) {
        co_await engine::WaitForSeconds(IdleSoundDuration);
        // The idle may have been ended during the wait, so the flag is tested again before the
        // sound.
        if (!_isPlayingIdle)
            break;
        PlaySound(_chestMove);
    }
    // The loop is over, so the handle is cleared and StopIdle will not try to stop a finished
    // routine.
    idle_ = {};
}

// Clears the flag as well as the routine, and does no harm when no idle is running, so other steps
// call it freely.
void ChestAnimationView::StopIdle() {
    _isPlayingIdle = false;
    if (idle_)
        engine::StopRoutine(idle_);
    idle_ = {};
}

// Runs several tweens side by side: the highlight flashes, the raised figure comes down, the halo
// fades and the counter appears.
void ChestAnimationView::PlayOpenAnimation() {
    StopIdle();
    PlaySound(_chestOpen);
    PlaySound(GameSoundManager::Instance().card_app);
    engine::Ref<ChestAnimationView> self(this);
    if (engine::SpriteRenderer* light = _highLight.get()) {
        engine::Transform* t = light->transform();
        // The patterned background is switched on at the flash's largest point, after 0.3 seconds,
        // and the highlight then shrinks back to normal size.
        engine::Tweens::Scale(t, {3, 3, 1}, 0.3f).OnComplete([self, t] {
            ChestAnimationView* view = self.get();
            if (!view)
                return;
            if (Chests::ScrolledChestBG* background = view->_movedBackGround.get()) {
                background->MakeAnim = true;
                Show(background, true);
            }
            engine::Tweens::Scale(t, {1, 1, 1}, 0.3f);
        });
        // Lowers the highlight by the offset; PlayNextAnimation gives it back after the last
        // card's fade.
        if (PositionYOffset != 0)
            engine::Tweens::LocalMoveY(t, t->localPosition().y - PositionYOffset, 0.3f);
    }
    engine::SkeletonAnimation* figure = _animation.get();
    // Takes back the rise made in PlayAppearAnimation: with an offset of 0.5, a figure resting at
    // 0 went up to 0.5 and now returns to 0.
    if (figure && PositionYOffset != 0)
        engine::Tweens::LocalMoveY(figure->transform(),
                                   figure->transform()->localPosition().y - PositionYOffset, 0.3f);
    if (Chests::RoundLightAnimation* halo = _roundLight.get()) {
        engine::Ref<Chests::RoundLightAnimation> turning(halo);
        if (engine::SpriteRenderer* rays = halo->RoundLight.get())
            engine::Tweens::Fade(rays, 0, 0.3f).SetDelay(0.2f).OnComplete([turning] {
                // The halo turns until it is invisible, 0.5 seconds in counting the delay, so the
                // stop is not seen.
                if (auto* h = turning.get())
                    h->MakeAnim = false;
            });
    }
    if (figure)
        figure->SetAnimation(0, "Open", false);
    ShowCounter(figure, true);
    if (Marvolt::Text* counter = _counterText.get()) {
        // Init left the text at alpha 0, so switching it on shows nothing until the fade below
        // raises it.
        Show(counter, true);
        engine::Ref<Marvolt::Text> label(counter);
        engine::Tweens::ToFloat(
            [label] { return label ? static_cast<float>(label->GetColor32().a) / 255.0f : 1.0f; },
            [label](float a) {
                // The label can be destroyed while the tween runs, so both the reader and the
                // writer check it.
                if (label) {
                    Marvolt::Color32 c = label->GetColor32();
                    c.a = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
                    label->Recolor(c);
                }
            },
            1, 0.2f)
            .SetTarget(this);
    }
}

// Call once per card, after PlayAppearAnimation has set the count. With 3 items the calls leave 2,
// 1 and 0, and the third plays the finishing animation.
void ChestAnimationView::PlayNextAnimation(ChestCardAnimationView* card) {
    SetItemsLeftCount(_itemsLeftCount - 1);
    PlaySound(GameSoundManager::Instance().card_app);
    const bool last = _itemsLeftCount <= 0;
    if (engine::SkeletonAnimation* figure = _animation.get())
        figure->SetAnimation(0, last ? "ContentAppearFinish" : "ContentAppear", false);
    if (last)
        if (engine::SpriteRenderer* light = _highLight.get()) {
            engine::Transform* t = light->transform();
            // Copied now, because an Init for another chest could change the member before the
            // fade ends.
            const float offset = PositionYOffset;
            // The highlight is moved back up only once it is invisible, so the jump is not seen.
            engine::Tweens::Fade(light, 0, 0.25f).OnComplete([t, offset] {
                if (offset != 0)
                    engine::Tweens::LocalMoveY(t, t->localPosition().y + offset, 0.01f);
            });
        }
    auto* carrier = ChestContentAnimationView::Take(_chestContentAnimationViewParent.get(),
                                                    ChestContentAnimationView::CarrierScale);
    // Without a carrier the count, sound and chest animation have already advanced; only the
    // card's flight is left out.
    if (!carrier)
        return;
    _chestContentAnimationViewList.emplace_back(carrier);
    _lastChestContentAnimation = carrier;
    // The carrier gets its card before it is told to move it to the table.
    carrier->InitCard(card, false);
    carrier->MoveCardToTablePosition(card, false);
}

void ChestAnimationView::PlayOffAnimationCards() {
    // The list is emptied before the carriers are told to go, so cards dealt from then on belong
    // to a new wave.
    const auto wave = std::exchange(_chestContentAnimationViewList, {});
    // A carrier may have been destroyed since it was added; its reference is then null and it is
    // passed over.
    for (const auto& carrier : wave)
        if (ChestContentAnimationView* flying = carrier.get())
            flying->PlayOffCardAnimation();
    // Raised in this same call, with no wait of its own for the flights, and also when there was
    // no carrier.
    DisappearCardAnimationComplete.SafeInvoke();
}

void ChestAnimationView::PlayOffAnimationChest() {
    StopIdle();
    PlaySound(_chestOpen);
    // Timed to the start of the shrink, which waits the same 0.5 seconds. The chest is gone 0.8
    // seconds after the call.
    engine::Tweens::DelayedCall(0.5f, [] {
        PlaySound(GameSoundManager::Instance().chestOff);
    }).SetTarget(this);
    engine::Ref<ChestAnimationView> self(this);
    engine::Tweens::Scale(transform(), {0, 0, 0}, 0.3f).SetDelay(0.5f).OnComplete([self] {
        ChestAnimationView* view = self.get();
        if (!view)
            return;
        for (Marvolt::Text* counter : {view->_counterChestText.get(), view->_counterGiftText.get()})
            Show(counter, false);
        ShowCounter(view->_animation.get(), false);
        // The event is raised before the active figure's renderer goes off. ResetFigure turns the
        // renderer on again for the next chest.
        view->DisappearAnimationComplete.SafeInvoke();
        if (engine::SkeletonAnimation* figure = view->_animation.get())
            figure->rendererEnabled = false;
    });
}

// Removes the backdrop only; the chest itself leaves through PlayOffAnimationChest. Init shows the
// glow again.
void ChestAnimationView::SetCloseState() {
    if (Chests::ScrolledChestBG* background = _movedBackGround.get()) {
        background->MakeAnim = false;
        Show(background, false);
    }
    Fade(_backGroundSprite.get(), 0, 0.25f);
}

// Adds the view to the given root and wires its parts. The later parameters of Picture and Label
// keep the layers in order, from the pattern at 1 to the counter's number at 22.
ChestAnimationView* ChestAnimationView::Build(engine::GameObject* root) {
    using namespace Marvolt::UI::TemplateParts;
    const char* layer = "Popup";
    auto* view = root->AddComponent<ChestAnimationView>();
    // Behind the chest: the background's glow and, once opened, its drifting pattern over the
    // whole screen (the view stands 4 units under the screen's middle, at scale 0.8), the
    // halo and the highlight.
    auto* content = Child(root, "BackGroundContent", {0, 0, 0.3f});
    view->BackGroundContent = content->transform();
    auto* moved = Child(content, "MovedBackGround", {0, 4, 0.1f});
    moved->transform()->SetLocalScale({3.8f, 6.6f, 1});
    auto* scrolled = moved->AddComponent<Chests::ScrolledChestBG>();
    // The scrolling component needs its renderer as well as the picture, so both refer to the same
    // sprite.
    scrolled->Renderer = Picture(moved, "Chests/background_pattern", 1, layer);
    view->_movedBackGround = scrolled;
    auto* glow = Child(content, "BackGround", {0, 0.5f, 0.05f});
    glow->transform()->SetLocalScale({2.6f, 2.6f, 1});
    view->_backGroundSprite = Picture(glow, "Chests/highlight", 2, layer);
    auto* halo = Child(content, "RoundLight", {0, 0.3f, 0});
    auto* turning = halo->AddComponent<Chests::RoundLightAnimation>();
    turning->RoundLight = Picture(halo, "Chests/halo", 4, layer);
    view->_roundLight = turning;
    view->_highLight = Picture(Child(content, "HighLight", {0, 0.3f, -0.05f}), "Chests/highlight", 6, layer);
    // The two figures with their counters.
    auto counterOf = [layer](engine::GameObject* figure, ChestFigure* drawn) {
        auto* badge = Child(figure, "Counter", {1.35f, 1.05f, -0.05f});
        Picture(badge, "Chests/counter", 21, layer);
        // Gives the figure the badge's transform, so the picture and number under it can be
        // handled as one.
        drawn->counter = badge->transform();
        return Label(Child(badge, "Count", {0, 0, -0.02f}), 0.5f, {255, 255, 255, 255}, 22, 0, {}, layer);
    };
    auto* chests = Child(root, "Chests", {0, 0, -0.1f});
    // Both figures are built alike at the same place and order, which works because only one of
    // them is enlarged at a time.
    ChestFigure* chestFigure = ChestFigure::Build(chests, "Chest", 20, layer);
    view->_chestsAnimation = chestFigure->skeleton;
    view->_counterChestText = counterOf(chests, chestFigure);
    auto* gifts = Child(root, "Gifts", {0, 0, -0.1f});
    ChestFigure* giftFigure = ChestFigure::Build(gifts, "Gift", 20, layer);
    view->_giftsAnimation = giftFigure->skeleton;
    view->_counterGiftText = counterOf(gifts, giftFigure);
    // Carriers for dealt cards are placed under this node, which sits nearer than the figures, at
    // -0.4 against -0.1.
    view->_chestContentAnimationViewParent = Child(root, "Contents", {0, 0, -0.4f})->transform();
    return view;
}

// Follows the chest type chosen by the last Init, so fetch it again after each one.
Marvolt::Text* ChestAnimationView::Counter() const { return _counterText.get(); }

// Returns a fresh list of the current wave's live carriers in dealing order. It is empty after
// PlayOffAnimationCards.
std::vector<ChestContentAnimationView*> ChestAnimationView::Carriers() const {
    std::vector<ChestContentAnimationView*> carriers;
    for (const auto& carrier : _chestContentAnimationViewList)
        if (ChestContentAnimationView* alive = carrier.get())
            carriers.push_back(alive);
    return carriers;
}
