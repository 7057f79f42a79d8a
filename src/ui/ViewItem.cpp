/*
 * Turns the marks a class declares on its touch items into handlers on their press and click
 * events. Each handler but the link one calls back into a hook of the item, so an override in a
 * screen takes effect without new wiring. The navigation hooks ask CanCloseOpen and then pass the
 * request to the static managers; the sound hooks end in the overload that takes a clip.
 */
#include "ui/ViewItem.h"

#include "engine/Audio.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Links.h"
#include "ui/BackManager.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <memory>

namespace Marvolt::UI {

void ViewItem::Start() { WireMarkedFields(); }

void ViewItem::WireMarkedFields() {
    if (wired_)
        return;
    wired_ = true;
    MarkedFields declared;
    DeclareMarkedFields(declared);
    engine::Ref<ViewItem> self(this);
    for (const MarkedFields::Field& field : declared.fields()) {
        // The item is read once, here: a list field, or a button still unset at this moment, gets
        // no handlers.
        TouchItem* item = field.isList ? nullptr : field.value();
        if (!item)
            continue;
        const FieldMarks& marks = field.marks;
        if (marks.analyticsClickEvent)
            item->OnClickUIItem.Add([self](TouchItem* i) {
                if (self)
                    self->OnClickAnalyticsEvent(i);
            });
        if (marks.feedbackFX)
            item->OnDownUIItem.Add([self](TouchItem* i) {
                if (self)
                    self->FXOnDown(i);
            });
        if (marks.backButton)
            item->OnClick.Add([self] {
                if (self)
                    self->BackButton();
            });
        if (marks.feedbackSound)
            item->OnClick.Add([self, type = marks.feedbackSound->soundType] {
                // The type is copied into the handler because the declared marks are local and end
                // with this function; the ids and the address below are copied for the same
                // reason.
                if (self)
                    self->OnClickFeedbackSound(type);
            });
        if (marks.openMenu)
            item->OnClick.Add([self, id = marks.openMenu->menuId] {
                if (self)
                    self->OpenMenu(id);
            });
        if (marks.openSideMenu)
            item->OnClick.Add([self, id = marks.openSideMenu->sideMenuID] {
                if (self)
                    self->OpenSideMenu(id);
            });
        if (marks.openWindow)
            item->OnClick.Add([self, id = marks.openWindow->windowId] {
                if (self)
                    self->OpenWindow(id);
            });
        // Needs no self: the link opens without asking CanCloseOpen, whether or not the view still
        // exists.
        if (marks.openUrl)
            item->OnClick.Add([url = marks.openUrl->url] { Links::OpenAddress(url); });
    }
}

void ViewItem::OnClickAnalyticsEvent(TouchItem*) {}

namespace {
// ClickEffect's one process-wide event.
struct ViewItemEvents {
    Marvolt::Event<engine::Vector3> clickEffect;
};
} // namespace

// One event serves all items, so a listener hears presses from different screens without knowing
// them.
Marvolt::Event<engine::Vector3>& ViewItem::ClickEffect() {
    return engine::ProcessWide<ViewItemEvents>().clickEffect;
}

void ViewItem::FXOnDown(TouchItem* item) {
    if (item)
        ClickEffect().SafeInvoke(item->transform()->position());
}

// Passes the clip itself, so an override of the SoundType form is not consulted.
void ViewItem::PositiveSoundOnClick() { OnClickFeedbackSound(Brickmoor::GameSoundManager::Instance().click); }

void ViewItem::OnClickNegativeSound() {
    OnClickFeedbackSound(Brickmoor::GameSoundManager::Instance().click_back);
}

void ViewItem::OnClickFeedbackSound(SoundType buttonSoundType) {
    auto& sounds = Brickmoor::GameSoundManager::Instance();
    switch (buttonSoundType) {
    case SoundType::Positive:
        OnClickFeedbackSound(sounds.click);
        break;
    case SoundType::Negative:
        OnClickFeedbackSound(sounds.click_back);
        break;
    }
}

void ViewItem::OnClickFeedbackSound(const engine::AudioClipPtr& audioClip) {
    if (audioClip)
        engine::Audio::PlaySound(audioClip);
}

void ViewItem::OpenMenu(MenuID menuId) {
    if (CanCloseOpen())
        MenuManager::Open(menuId);
}

void ViewItem::OpenSideMenu(SideMenuID sideMenuID) {
    if (CanCloseOpen())
        SideMenuManager::Open(sideMenuID);
}

void ViewItem::OpenWindow(WindowID windowId) {
    // The parameter object is null: a window opened by a mark gets no values or callbacks.
    if (CanCloseOpen())
        WindowManager::Open(windowId, nullptr);
}

void ViewItem::OpenPopup(PopupID popupId) {
    if (CanCloseOpen())
        PopupManager::Open(popupId, nullptr);
}

// The guarded step back, used by the back mark; Back itself skips the check.
void ViewItem::BackButton() {
    if (CanCloseOpen())
        Back();
}

void ViewItem::Back() { BackManager::Back(); }

} // namespace Marvolt::UI
