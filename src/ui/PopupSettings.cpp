/*
 * Each preset calls small setters that change one property of the mentor or the message box and do
 * nothing when that part is unset. A preset writes just the properties it names, so whatever an
 * earlier one left, such as a hidden box, stays until SetDefault puts it back. Mood, skin and idle
 * animation are linked through one table: SetMentorEmotion turns a mood into a skin, and
 * PlayAnimation later reads the skin back to find the idle to loop.
 */
#include "ui/PopupSettings.h"

#include "engine/Log.h"
#include "engine/Tweens.h"

namespace {

struct MoodLook {
    MentorEmotion emotion;
    const char* skin;
    const char* idle; // looping on track 0
};

// Searched by mood and by skin, so both columns must stay free of duplicates. Panic, for example,
// gives "skin_3", whose idle is "2". A mood without a row here cannot be set.
constexpr MoodLook Moods[] = {
    {MentorEmotion::Normal, "skin_1", "3"},
    {MentorEmotion::Panic, "skin_3", "2"},
    {MentorEmotion::Cunning, "skin_2", "5"},
};

constexpr float SideX = 2.76f;

} // namespace

std::string PopupSettings::SkinOf(MentorEmotion emotion) {
    for (const auto& mood : Moods)
        if (mood.emotion == emotion)
            return mood.skin;
    return {};
}

std::string PopupSettings::IdleAnimationOf(const std::string& skin) {
    for (const auto& mood : Moods)
        if (skin == mood.skin)
            return mood.idle;
    return {};
}

void PopupSettings::Awake() {
    if (!mentor)
        engine::Log::Warning("Mentor is missing");
    if (!spriteMessageBox)
        engine::Log::Warning("Message box sprite is missing");
}

void PopupSettings::SetMentorY(float y) {
    if (auto* t = mentor.get()) {
        auto p = t->localPosition();
        t->SetLocalPosition({p.x, y, p.z});
    }
}

void PopupSettings::SetMentorX(float x) {
    if (auto* t = mentor.get()) {
        auto p = t->localPosition();
        t->SetLocalPosition({x, p.y, p.z});
    }
}

// The height is in box units, not world units: with a boxUnit of 0.05, a height of 170 makes the
// box 8.5 units tall.
void PopupSettings::SetBoxHeight(float height) {
    if (auto* box = spriteMessageBox.get())
        box->size.y = height * boxUnit;
}

void PopupSettings::SetBoxDrawn(bool drawn) {
    if (auto* box = spriteMessageBox.get())
        box->SetEnabled(drawn);
}

// Switches the drawing alone; whether the component itself is enabled is left to PlayAnimation and
// StopAnimation.
void PopupSettings::SetMentorDrawn(bool drawn) {
    if (auto* skeleton = animationMentor.get())
        skeleton->rendererEnabled = drawn;
}

void PopupSettings::SetDefault() {
    SetMentorY(-1.95f);
    SetMentorX(0);
    SetMentorEmotion(MentorEmotion::Normal);
    SetBoxHeight(156.5f);
    SetBoxDrawn(true);
    SetMentorDrawn(true);
}

void PopupSettings::SetChecked() {
    SetMentorY(-1.38f);
    SetBoxHeight(170);
}

void PopupSettings::SetGameOver() {
    SetMentorY(1.13f);
    SetMentorX(0);
    SetMentorEmotion(MentorEmotion::Panic);
    SetBoxHeight(230.5f);
}

// The box height is not set, since the box is hidden; SetDefault sets it again when it shows the
// box.
void PopupSettings::SetConsumableExpended() {
    SetMentorY(2);
    SetMentorX(0);
    SetMentorEmotion(MentorEmotion::Panic);
    SetBoxDrawn(false);
}

void PopupSettings::SetConverterDialogState() {
    SetMentorY(-1.5f);
    SetMentorX(0);
    SetMentorEmotion(MentorEmotion::Cunning);
    SetBoxDrawn(false);
}

void PopupSettings::SetChestContentDescription() {
    SetMentorY(2.67f);
    SetMentorX(0);
    SetMentorEmotion(MentorEmotion::Normal);
    SetBoxHeight(270);
}

// Mood, side and drawn state carry over from whatever was set before this call.
void PopupSettings::SetMatchingTutorialMatchingLevel3() {
    SetMentorY(-0.11f);
    SetBoxHeight(200);
}

void PopupSettings::SetTutorial() {
    SetMentorY(3.57f);
    SetBoxHeight(275);
}

void PopupSettings::SetCrystalExchange() {
    SetMentorY(4.5f);
    SetMentorX(0);
    SetMentorEmotion(MentorEmotion::Cunning);
    SetBoxHeight(315);
}

void PopupSettings::SetReward() {
    SetBoxDrawn(false);
    SetMentorDrawn(false);
}

void PopupSettings::SetMentorEmotion(MentorEmotion emotion) {
    std::string skin = SkinOf(emotion);
    // For a mood without a skin the mentor keeps the skin it has, and the log gets the mood's
    // number.
    if (skin.empty()) {
        engine::Log::Error("Unsupported emotion - " + std::to_string(static_cast<int>(emotion)));
        return;
    }
    if (auto* skeleton = animationMentor.get())
        skeleton->SetSkin(skin);
}

// Replaces x and keeps y and z, so it can follow a preset. Called before one that sets x, it would
// lose its effect, as those presets put the mentor back at 0.
void PopupSettings::SetMentorAlign(MentorAlign align) {
    auto* t = mentor.get();
    if (!t)
        return;
    auto p = t->localPosition();
    switch (align) {
    case MentorAlign::Left:
        t->SetLocalPosition({-SideX, p.y, p.z});
        t->SetLocalScale({1, 1, 1});
        break;
    case MentorAlign::Right:
        t->SetLocalPosition({SideX, p.y, p.z});
        t->SetLocalScale({-1, 1, 1});
        break;
    case MentorAlign::Center: // keeps the way the mentor faces
        t->SetLocalPosition({0, p.y, p.z});
        break;
    }
}

void PopupSettings::PlayAnimation() {
    auto* skeleton = animationMentor.get();
    if (!skeleton)
        return;
    // StopAnimation leaves the skeleton disabled and not valid, so both are turned back on before
    // the pose and the track are set.
    skeleton->SetEnabled(true);
    skeleton->valid = true;
    skeleton->SetToSetupPose();
    std::string idle = IdleAnimationOf(skeleton->skin());
    if (idle.empty()) {
        // The skeleton stays enabled in its setup pose here, with no idle started.
        engine::Log::Error("Unsupported skin - " + skeleton->skin());
        return;
    }
    skeleton->SetAnimation(0, idle, true);
}

// Uses the idle's track, so the named animation takes the idle's place until PlayAnimation is
// called again.
void PopupSettings::Anim(const std::string& name) {
    if (auto* skeleton = animationMentor.get())
        skeleton->SetAnimation(0, name, true);
}

void PopupSettings::StopAnimation() {
    auto* skeleton = animationMentor.get();
    if (!skeleton)
        return;
    skeleton->valid = false;
    skeleton->ClearTracks();
    skeleton->SetEnabled(false);
}

// scale.x doubles as the box's target alpha. With scale {1, 1, 1} and duration 0.4, the mentor
// reaches full size after 0.2 s and the box is opaque after 0.4 s; a zero scale shrinks the one
// and clears the other.
void PopupSettings::PlayPopupAnimation(engine::Vector3 scale, float duration) {
    if (auto* skeleton = animationMentor.get())
        engine::Tweens::Scale(skeleton->transform(), scale, duration * 0.5f);
    if (auto* box = spriteMessageBox.get())
        engine::Tweens::Fade(box, scale.x, duration);
}
