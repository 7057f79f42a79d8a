/*
 * Keeps a row's visible flag in step with the list it listens to. Joining a list subscribes the
 * row to Moved and checks it at once; a later move runs the same check, and SetIsVisible passes
 * only changes on to OnVisible. Leaving the list or being destroyed takes the handler off.
 */
#include "ui/ListItem.h"

#include "foundation/PoolObjects.h"
#include "ui/ListView.h"

void ListItem::SetIsVisible(bool value) {
    if (_isVisible == value)
        return;
    _isVisible = value;
    OnVisible(value);
}

void ListItem::AddedToList(ListView* list) {
    if (!list)
        return;
    ListenToMoves(list);
    ListView_Moved(list);
}

void ListItem::ListenToMoves(ListView* list) {
    if (!list)
        return;
    // Dropping the row's earlier handler first keeps a second call from doubling it.
    list->Moved.RemoveOwner(this);
    engine::Ref<ListItem> self(this);
    list->Moved.Add(
        [self](ListView* movedList) {
            if (self)
                self->ListView_Moved(movedList);
        },
        this);
    listenedList_ = list;
}

void ListItem::AddedToListFloating(ListView* list) { AddedToList(list); }

void ListItem::ListView_Moved(ListView* list) {
    if (!list)
        return;
    SetIsVisible(IsInView(WorldPosition().y, height, list->StartViewPositionY(), list->EndViewPositionY()));
}

void ListItem::RemovedAtList(ListView* list) {
    if (list)
        list->Moved.RemoveOwner(this);
    if (listenedList_.get() == list)
        listenedList_ = nullptr;
}

void ListItem::Release() { Marvolt::PoolObjects::Release(this); }

void ListItem::OnReturnToPool() {
    // Set directly, so OnVisible is not called, yet the first in-view check after reuse counts as
    // a change.
    _isVisible = false;
    transform()->SetParent(nullptr, true);
    transform()->SetPosition({1000, 1000, 0});
}

bool ListItem::IsOutRangeYUpper(float start) const { return WorldPosition().y - height / 2 > start; }

bool ListItem::IsOutRangeYLower(float end) const { return WorldPosition().y + height / 2 < end; }

void ListItem::OnDestroy() {
    if (ListView* list = listenedList_.get())
        list->Moved.RemoveOwner(this);
    ViewItem::OnDestroy();
}
