/*
 * Links a sign's button to the chest-content popup: Start subscribes with this view as owner, a
 * click passes on the chest type, and OnDestroy removes the owner's handlers.
 */
#include "chests/ChestContentDescriptionIconView.h"

#include "engine/Log.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <memory>

void ChestContentDescriptionIconView::Start() {
    TouchItem* item = button.get();
    if (!item) {
        engine::Log::Warning("The chest content sign has no button");
        return;
    }
    listened_ = item;
    item->OnClick.Add(engine::WhileAlive(this, &ChestContentDescriptionIconView::OnClick), this);
}

void ChestContentDescriptionIconView::OnDestroy() {
    // The raw listened_ is only compared, never followed, since the button may be gone; the Ref
    // tells whether it still exists.
    if (TouchItem* item = button.get(); item && item == listened_)
        item->OnClick.RemoveOwner(this);
    listened_ = nullptr;
}

void ChestContentDescriptionIconView::OnClick() {
    PopupManager::Open(PopupID::MonologChestContent,
                       std::make_shared<Marvolt::UI::ViewParam>("ChestType", chestType));
}

void ChestContentDescriptionIconView::Show() {
    if (TouchItem* item = button.get())
        item->Show();
}

void ChestContentDescriptionIconView::Hide() {
    if (TouchItem* item = button.get())
        item->Hide();
}

engine::Tween ChestContentDescriptionIconView::Fade(float alpha, float duration) {
    if (TouchItem* item = button.get())
        return item->Fade(alpha, duration);
    // Without a button the caller gets an empty tween.
    return {};
}
