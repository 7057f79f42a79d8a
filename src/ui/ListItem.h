#pragma once
// The base of every row of a list view (the leaderboards' rows): its height, its visibility
// against the list's bounds with a margin of one row, and its return to the object pool.
// A row listens to its list's moves while it is in the list and switches its own look in
// OnVisible.

#include "engine/Math.h"
#include "engine/RunState.h"
#include "engine/Transform.h"
#include "foundation/IPoolable.h"
#include "ui/ViewItem.h"

class ListView;

struct ListItemRun {
    bool _isVisible = false;
    engine::Ref<ListView> listenedList_;
};

class ListItem : public Marvolt::UI::ViewItem,
                 public Marvolt::IPoolable,
                 private engine::RunState<ListItemRun> {
public:
    ListItem() = default;
    // A copy takes the designer's settings only: not visible, listening to no list.
    ListItem(const ListItem&) = default;

    // The row's height in world units (the same for every row of a template).
    float height = 1;

    engine::Transform* Transform() const { return transform(); }
    engine::Transform* Parent() const { return transform()->parent(); }
    // Reparents the row, keeping its world position.
    void SetParent(engine::Transform* parent) { transform()->SetParent(parent, true); }
    engine::Vector3 LocalPosition() const { return transform()->localPosition(); }
    void SetLocalPosition(engine::Vector3 value) { transform()->SetLocalPosition(value); }
    engine::Vector3 WorldPosition() const { return transform()->position(); }

    bool IsVisible() const { return _isVisible; }
    // Calls OnVisible only when the value changes.
    void SetIsVisible(bool value);

    // Listens to the list's moves (once, however often it is added) and takes its visibility.
    virtual void AddedToList(ListView* list);
    virtual void AddedToListFloating(ListView* list);
    // Visible exactly while the row's centre is less than one row height beyond the bounds.
    virtual void ListView_Moved(ListView* list);
    void RemovedAtList(ListView* list);
    // Listens to the list's moves (once), without taking its visibility now.
    void ListenToMoves(ListView* list);
    // Back to the object pool.
    virtual void Release();
    // Derived rows switch their renderers here.
    virtual void OnVisible(bool value) {}

    bool CanUse() const override { return true; }
    // Not visible (without OnVisible), taken off its parent and parked at (1000, 1000, 0).
    void OnReturnToPool() override;

    // The whole row is above start (its bottom edge is).
    bool IsOutRangeYUpper(float start) const;
    // The whole row is below end (its top edge is).
    bool IsOutRangeYLower(float end) const;
    bool IsOutRangeY(float start, float end) const {
        return IsOutRangeYUpper(start) || IsOutRangeYLower(end);
    }

    // The visibility rule: a row of height h whose centre is at world height y against a
    // list's bounds.
    static bool IsInView(float y, float h, float start, float end) { return y - h < start && y + h > end; }

    void OnDestroy() override;
};
