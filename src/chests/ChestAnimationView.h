#pragma once
// The chest in the chest popup: a figure with the skin of its chest type (the gift has a
// figure of its own), a counter of the cards still inside, a highlight, a turning halo and a
// scrolling background. It comes in jumping (its idle sound every IdleSoundDuration seconds),
// opens at the first tap, deals each card through a pooled carrier
// (ChestContentAnimationView) and at the end goes away with its leaving sounds.
//
// Per chest type: Envelope "Mail" with the cover sounds and DefaultPositionYOffset + 2; Box
// "Common"; Gold and Subscription "Rare"; Legendary and Tutorial "Epic"; Gift the gift figure
// ("default"); any other value "Common"; all but the Envelope with the chest sounds. On a
// tall screen the offsets become 3.5, the figures stand 1 higher and the background content
// 3.5 higher (once).

#include "chests/ChestEffects.h"
#include "common/ChestType.h"
#include "engine/AnimationSkeleton.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "foundation/Event.h"

#include <string>
#include <vector>

namespace Marvolt {
class Text;
}

class ChestCardAnimationView;
class ChestContentAnimationView;

class ChestAnimationView : public engine::Component {
public:
    static constexpr float IdleSoundDuration = 2.34f;
    static constexpr float TallOffset = 3.5f;
    static constexpr float EnvelopeOffset = 2;

    engine::Ref<engine::SkeletonAnimation> _chestsAnimation;
    engine::Ref<engine::SkeletonAnimation> _giftsAnimation;
    engine::Ref<Marvolt::Text> _counterChestText;
    engine::Ref<Marvolt::Text> _counterGiftText;
    engine::Ref<engine::SpriteRenderer> _backGroundSprite;
    engine::Ref<engine::SpriteRenderer> _highLight;
    engine::Ref<Chests::RoundLightAnimation> _roundLight;
    engine::Ref<Chests::ScrolledChestBG> _movedBackGround;
    engine::Ref<engine::Transform> _chestContentAnimationViewParent;
    engine::Ref<engine::Transform> BackGroundContent;
    float DefaultPositionYOffset = 0;
    float PositionYOffset = 0;

    Marvolt::Event<> AppearAnimationComplete;
    Marvolt::Event<> DisappearAnimationComplete;
    Marvolt::Event<> DisappearCardAnimationComplete;

    // The skin of a chest type's figure.
    static std::string GetChestSkinString(ChestType type);

    void Init(ChestType type);
    void PlayAppearAnimation(int itemsCount);
    void PlayOpenAnimation();
    void PlayNextAnimation(ChestCardAnimationView* card);
    void PlayOffAnimationCards();
    void PlayOffAnimationChest();
    void SetCloseState();

    int ItemsLeftCount() const { return _itemsLeftCount; }
    void SetItemsLeftCount(int count);
    bool IsPlayingIdle() const { return _isPlayingIdle; }
    // The figure and counter of the current chest.
    engine::SkeletonAnimation* Figure() const { return _animation.get(); }
    Marvolt::Text* Counter() const;
    // The carriers of the current wave still there.
    std::vector<ChestContentAnimationView*> Carriers() const;
    engine::Transform* MovedBackGround() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The view's parts, drawn on the popup layer.
    static ChestAnimationView* Build(engine::GameObject* root);

private:
    std::string GetChestSkinName(ChestType type);
    void ResetFigure(engine::SkeletonAnimation* figure);
    void OnSabreAspectRatio();
    void StopIdle();
    engine::Routine Idle();
    void SetCounterAlpha(float alpha);
    static void PlaySound(const engine::AudioClipPtr& clip);

    engine::Ref<engine::SkeletonAnimation> _animation;
    engine::Ref<Marvolt::Text> _counterText;
    int _itemsLeftCount = 0;
    bool _isPlayingIdle = false;
    engine::AudioClipPtr _chestApp, _chestMove, _chestOpen;
    std::vector<engine::Ref<ChestContentAnimationView>> _chestContentAnimationViewList;
    engine::Ref<ChestContentAnimationView> _lastChestContentAnimation;
    engine::RoutineHandle idle_;
    Marvolt::HandlerId sabre_ = 0;
    bool tall_ = false;
    // The figures' and the highlight's places at rest.
    float chestsY_ = 0, giftsY_ = 0, highlightY_ = 0;
};
