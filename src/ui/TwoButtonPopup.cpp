/*
 * Shared helpers for popups with a yes and a no button: they attach and detach the click answers
 * and mark the button fields with their feedback. Either button may be null when wiring or
 * unwiring.
 */
#include "ui/TwoButtonPopup.h"

#include "ui/MarkedFields.h"
#include "ui/TouchItem.h"

#include <utility>

namespace Marvolt::UI {

void TwoButtonPopup::WireAnswers(TouchItem* yes, TouchItem* no, std::function<void()> onYes,
                                 std::function<void()> onNo) {
    // The wrapper tests this reference at click time, so an answer is dropped once the popup is
    // gone.
    engine::Ref<TwoButtonPopup> self(this);
    auto whileAlive = [self](std::function<void()> answer) {
        return [self, answer = std::move(answer)] {
            if (self)
                answer();
        };
    };
    // The popup is passed as the handler's owner, the key by which UnwireAnswers later removes it.
    if (yes)
        yes->OnClick.Add(whileAlive(std::move(onYes)), this);
    if (no)
        no->OnClick.Add(whileAlive(std::move(onNo)), this);
}

void TwoButtonPopup::UnwireAnswers(TouchItem* yes, TouchItem* no) {
    if (yes)
        yes->OnClick.RemoveOwner(this);
    if (no)
        no->OnClick.RemoveOwner(this);
}

void TwoButtonPopup::MarkAnswers(MarkedFields& fields, engine::Ref<TouchItem>& yes,
                                 engine::Ref<TouchItem>& no, bool goBack) {
    // Both variants give no the Negative sound and yes the default one; goBack only adds the back
    // button mark, to both fields.
    if (goBack) {
        fields.Add(yes, BackButtonAttribute(), FeedbackFXAttribute(), FeedbackSoundAttribute());
        fields.Add(no, BackButtonAttribute(), FeedbackFXAttribute(),
                   FeedbackSoundAttribute(SoundType::Negative));
    } else {
        fields.Add(yes, FeedbackFXAttribute(), FeedbackSoundAttribute());
        fields.Add(no, FeedbackFXAttribute(), FeedbackSoundAttribute(SoundType::Negative));
    }
}

} // namespace Marvolt::UI
