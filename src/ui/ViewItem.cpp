#include "ui/ViewItem.h"

#include "engine/Audio.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

namespace Marvolt::UI {

void ViewItem::Start() {}

void ViewItem::OnClickAnalyticsEvent(TouchItem*) {}

void ViewItem::FXOnDown(TouchItem* item) {
    if (item && ClickEffect)
        ClickEffect(item->transform()->position());
}

void ViewItem::PositiveSoundOnClick() { OnClickFeedbackSound(Brickmoor::GameSoundManager::Instance().click); }

void ViewItem::OnClickNegativeSound() {
    OnClickFeedbackSound(Brickmoor::GameSoundManager::Instance().click_back);
}

void ViewItem::OnClickFeedbackSound(const engine::AudioClipPtr& audioClip) {
    if (audioClip)
        engine::Audio::PlaySound(audioClip);
}

void ViewItem::OpenPopup(PopupID popupId) {
    if (CanCloseOpen())
        PopupManager::Open(popupId, nullptr);
}

void ViewItem::BackButton() {
    if (CanCloseOpen())
        Back();
}

void ViewItem::Back() {
    if (!PopupManager::IsQueueEmpty())
        PopupManager::CloseLast();
}

} // namespace Marvolt::UI
