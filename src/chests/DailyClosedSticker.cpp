/*
 * Places a day's sticker with its label, keeps the label in the current language and plays its
 * fall. Init undoes what Drop did, so one sticker can be used again after falling. Both kill the
 * transform's running tweens before they move it.
 */
#include "chests/DailyClosedSticker.h"

#include "chests/DailyRewardController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"

#include <string>

void DailyClosedSticker::Awake() {
    // The handler reaches the sticker through a Ref, so a call after its destruction does nothing.
    engine::Ref<DailyClosedSticker> self(this);
    languageHandler_ = Marvolt::Localization::Settings::ChangeLanguage().Add([self](auto) {
        if (DailyClosedSticker* sticker = self.get())
            sticker->ShowText();
    });
}

void DailyClosedSticker::OnDestroy() {
    Marvolt::Localization::Settings::ChangeLanguage().Remove(languageHandler_);
    engine::Tweens::Kill(transform());
    if (engine::SpriteRenderer* sprite = Sprite.get())
        engine::Tweens::Kill(sprite);
}

void DailyClosedSticker::ShowText() {
    if (Marvolt::Text* text = Text.get())
        text->SetTextValue(Marvolt::Localization::Texts::DailyReward_day() + " " +
                           std::to_string(dayNumber_));
}

void DailyClosedSticker::Init(DailyRewardType type, int dayNumber, bool withTextOffset) {
    engine::Transform* t = transform();
    // The home positions are taken once, at the first Init. After a Drop the sticker stands 20
    // units lower, and reading them again would make that its home.
    if (!placed_) {
        placed_ = true;
        home_ = t->localPosition();
        if (Marvolt::Text* text = Text.get())
            textHome_ = text->transform()->localPosition();
    }
    // A fall still running would overwrite the position and angle set here.
    engine::Tweens::Kill(t);
    t->SetLocalPosition(home_);
    t->SetLocalEulerZ(0);
    dayNumber_ = dayNumber;
    if (engine::SpriteRenderer* sprite = Sprite.get()) {
        engine::Tweens::Kill(sprite);
        sprite->sprite = DailyRewardController::GetStickerSprite(type);
        sprite->color.a = 1;
    }
    if (Marvolt::Text* text = Text.get()) {
        // This finds the fade that Drop started because that tween has the label as its target.
        engine::Tweens::Kill(text);
        text->transform()->SetLocalPosition(withTextOffset ? textHome_ + TextOffset : textHome_);
        Marvolt::Color32 color = text->GetColor32();
        color.a = 255;
        text->SetColor32(color);
    }
    ShowText();
}

void DailyClosedSticker::Drop() {
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    // RotateBy takes a difference, so the present angle is subtracted: from 10 degrees it turns by
    // -730 and ends at -720.
    engine::Tweens::RotateBy(t, -720 - t->localEulerZ(), 2).SetEase(engine::Ease::OutQuart);
    engine::Tweens::LocalMoveY(t, t->localPosition().y - 20, 2.5f);
    if (engine::SpriteRenderer* sprite = Sprite.get())
        engine::Tweens::Fade(sprite, 0, 1.5f);
    if (Marvolt::Text* label = Text.get()) {
        engine::Ref<Marvolt::Text> text(label);
        const Marvolt::Color32 start = label->GetColor32();
        // Fades the label's alpha on a scale of 0 to 1 and rounds it back to a byte: 0.25 gives
        // 63.75 + 0.5, cut to 64. Red, green and blue stay as they were at the start, and a label
        // destroyed on the way is left alone.
        engine::Tweens::ToFloat(
            [text] {
                const Marvolt::Text* l = text.get();
                return l ? l->GetColor32().a / 255.0f : 0.0f;
            },
            [text, start](float alpha) {
                if (Marvolt::Text* l = text.get()) {
                    Marvolt::Color32 color = start;
                    color.a = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
                    l->Recolor(color);
                }
            },
            0, 1.5f)
            .SetTarget(label);
    }
}
