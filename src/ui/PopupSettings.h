#pragma once
// The look of the popup frame for the popup being shown: the mentor's mood (its skin), side
// and height, the message box's height, whether each is drawn, and the mentor's idle
// animation. Each popup kind picks a preset when it opens; the frame goes back to the default
// once a popup has closed. A part the scene lacks is reported once and left alone.

#include "engine/AnimationSkeleton.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "ui/MentorAlign.h"
#include "ui/MentorEmotion.h"

#include <string>

class PopupSettings : public engine::Component {
public:
    // The mentor figure; its local x and y and its scale are set here.
    engine::Ref<engine::Transform> mentor;
    // The mentor's skeleton: skin, animation tracks and whether it is drawn.
    engine::Ref<engine::SkeletonAnimation> animationMentor;
    // The sliced message box; its height is set here, its width is kept.
    engine::Ref<engine::SpriteRenderer> spriteMessageBox;
    // World units per unit of the box heights below (156.5 for the default look).
    float boxUnit = 1;

    // Mentor low in the middle in its normal mood, the standard box; both drawn again.
    void SetDefault();
    // The booster-use dialogs: mentor a little higher, a taller box; mood and side are left
    // to the dialog's data.
    void SetChecked();
    // The no-moves dialog.
    void SetGameOver();
    // The booster-used-up dialogs: no box.
    void SetConsumableExpended();
    // The currency converter dialog: no box.
    void SetConverterDialogState();
    // The chest content monolog.
    void SetChestContentDescription();
    // The level-3 matching tutorial monolog.
    void SetMatchingTutorialMatchingLevel3();
    void SetTutorial();
    void SetCrystalExchange();
    // Popups that show their own content: neither box nor mentor is drawn until SetDefault.
    void SetReward();

    void SetMentorEmotion(MentorEmotion emotion);
    // Left and Right also turn the mentor to face the box; Center keeps the way it faces.
    void SetMentorAlign(MentorAlign align);
    // Starts the idle animation of the mentor's current skin, from the setup pose.
    void PlayAnimation();
    // Starts an animation of the mentor on track 0, looping.
    void Anim(const std::string& name);
    void StopAnimation();
    // Scales the mentor to `scale` in half of `duration` and fades the box to alpha scale.x.
    void PlayPopupAnimation(engine::Vector3 scale, float duration);

    // The skin of a mood and the idle animation of a skin; empty when there is none.
    static std::string SkinOf(MentorEmotion emotion);
    static std::string IdleAnimationOf(const std::string& skin);

    void Awake() override;

private:
    void SetMentorY(float y);
    void SetMentorX(float x);
    void SetBoxHeight(float height);
    void SetBoxDrawn(bool drawn);
    void SetMentorDrawn(bool drawn);
};
