#pragma once
// The closed label over a day of the daily reward that is not claimed yet: a sticker of the
// day's kind with "Day N". When its day is offered it drops away: it turns to -720 degrees
// in 2 s (quartic ease-out), falls 20 units in 2.5 s and fades out in 1.5 s, all at once.

#include "chests/DailyReward.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"

namespace Marvolt {
class Text;
}

class DailyClosedSticker : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;
    engine::Ref<Marvolt::Text> Text;
    // How far the text moves for a seven-day sticker.
    engine::Vector3 TextOffset{2, 0, 0};

    void Awake() override;
    void OnDestroy() override;
    // Back in place and opaque, with the sticker of the kind and "Day {dayNumber}".
    void Init(DailyRewardType type, int dayNumber, bool withTextOffset);
    void Drop();
    int DayNumber() const { return dayNumber_; }

private:
    void ShowText();

    int dayNumber_ = 0;
    bool placed_ = false;
    engine::Vector3 home_{}, textHome_{};
    Marvolt::HandlerId languageHandler_ = 0;
};
