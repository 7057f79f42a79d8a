#pragma once
// The animated hand that the lessons move around to point at a board cell, a button or a
// window control. Showing it moves it to the target plus a fixed offset, puts it on a render
// layer, plays its pointing clip and a looped hand sound; hiding it parks it far off screen
// and silences it. There is one finger for the run (Tutorial::Load makes it).

#include "common/Index.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"

#include <functional>

namespace Marvolt::Brickmoor::Tutorials {

class Finger : public engine::Component {
public:
    // The resource the finger is made from.
    static constexpr const char* ResourcePath = "GameObjects/Finger";
    // A new finger object at the world position: the hand, its shadow and the clip player.
    static Finger* Create(engine::Vector3 position);

    engine::SpriteRenderer* Sprite = nullptr;
    engine::SpriteRenderer* _shadow = nullptr;
    engine::Animation* _animation = nullptr;
    // Run once when the press clip reports its end.
    std::function<void()> DownComplete;

    engine::Vector3 _hidePosition{1000, 1000, 0};
    // Added to a board cell's position; lowered once on a tall screen.
    engine::Vector3 _offsetForCellIndex{0.5f, 2.5f, 0};
    // Added to any other target.
    engine::Vector3 _offsetForHeroChoose{0.58f, 2.86f, 0};
    engine::Vector3 _offsetForSideMenu{-0.1f, 3, 0};
    // Offset of the turned-over finger.
    engine::Vector3 _showRankIndicatorOffset{-0.36f, -4, 0};
    // The hand sound playing, kept to stop it.
    engine::SoundHandle _fingerSound;

    // Puts the hand and its shadow on the render layer.
    void SetLayer(int layer);

    // Points at the position plus the cell offset (cell) or the offset of other targets.
    void Show(engine::Vector3 position, bool cell);
    void Show(engine::Vector3 position, int layer, bool cell);
    // Points at the board cell at the index, with the cell offset (nothing off the board).
    void Show(const Index& index);
    void Show(const Index& index, int layer);
    // Points at a side-menu button.
    void ShowSideMenu(engine::Vector3 position, int layer);
    // Points upwards from below, turned over and without its shadow.
    void ShowRankIndicator(engine::Vector3 position);
    void ShowRankIndicator(engine::Vector3 position, int layer);
    // Shows the finger at the position after the delay in seconds; the wait outlives the
    // screen that asked for it.
    void ShowWithDelay(engine::Vector3 position, float delay, bool cell);

    // Parks the finger off screen, shows its shadow again, stops its clip and its sound.
    void Hide();
    // Plays the press clip, whose end runs AnimationComplete.
    void Press();
    // Plays the still clip.
    void MakeIdle();
    void HideShadow();
    // Runs DownComplete once and clears it.
    void AnimationComplete();

    // Whether the shadow is shown.
    bool ShadowShown() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowAt(engine::Vector3 position, int layer, bool shadow, float rotation);
    void StopSound();
    void OnSabreAspectRatio();

    Marvolt::HandlerId sabreHandler_ = 0;
    bool loweredForTallScreen_ = false;
};

} // namespace Marvolt::Brickmoor::Tutorials
