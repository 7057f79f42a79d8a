/*
 * Stacks rows under a container and scrolls by changing the container's local height. Touches,
 * coasting, scripted moves and Clear go through SetContainerPosition, which applies the rules of
 * the ends and, if the height changed, places the pinned row, updates the AddRows rows and raises
 * Moved, in that order. A Row keeps its home even without an object, so places can be computed for
 * rows out of view. items, overallHeightItems, madeCount_ and the live range describe the same
 * rows and have to change together.
 */
#include "ui/ListView.h"

#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "foundation/PoolObjects.h"
#include "ui/ListItem.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <algorithm>
#include <cmath>

namespace {
float Clamped01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp01(float a, float b, float t) { return a + (b - a) * Clamped01(t); }
} // namespace

ListView::ListView(const ListView& other)
    : Component(other), container(other.container), velocityMax(other.velocityMax),
      endPositionY(other.endPositionY), timeLerp(other.timeLerp), spaceBetweenItems(other.spaceBetweenItems),
      startPositionY(other.startPositionY), floatingContainer(other.floatingContainer),
      noInternetConnectionObject(other.noInternetConnectionObject), useNumberBounds(other.useNumberBounds),
      topBorder(other.topBorder), bottomBorder(other.bottomBorder) {}

// ---- Life cycle ---------------------------------------------------------------------------

void ListView::Awake() {
    touchArea = gameObject()->GetComponent<TouchItem>();
    if (TouchItem* area = touchArea.get()) {
        engine::Ref<ListView> self(this);
        area->OnDownUIItem.Add(
            [self](TouchItem* item) {
                if (self)
                    self->TouchArea_Down(item);
            },
            this);
        area->OnReleaseUIItem.Add(
            [self](TouchItem* item) {
                if (self)
                    self->TouchArea_Up(item);
            },
            this);
    } else {
        engine::Log::Warning("[ListView] Touch area is missing");
    }
}

void ListView::Start() {
    if (!useNumberBounds) {
        if (engine::Transform* top = topBorder.get())
            startPositionY = top->position().y;
        else
            engine::Log::Warning("[ListView] Top border is missing");
        if (engine::Transform* bottom = bottomBorder.get())
            endPositionY = bottom->position().y;
        else
            engine::Log::Warning("[ListView] Bottom border is missing");
    }
    // The mouse wheel over the list scrolls it as a flick of the finger does.
    wheel_.Listen(touchArea.get(), [this](float value) { SetVelocity(_velocity - value * WheelVelocity); });
    // Rows added before the bounds were known take their place and visibility from them now.
    FloatingItemMove();
    UpdateMadeRows();
    OnMoved();
}

void ListView::OnDestroy() {
    wheel_.Stop();
    if (TouchItem* area = touchArea.get()) {
        area->OnDownUIItem.RemoveOwner(this);
        area->OnReleaseUIItem.RemoveOwner(this);
    }
    scriptedMove_.Kill();
}

void ListView::Update() {
    const float dt = engine::Time::deltaTime();
    TouchItem* area = touchArea.get();
    // While pressed, the offset follows the finger and coasting is skipped. The start point moves
    // up to the current touch each frame, so deltaTouchPosition is one frame's step, not the whole
    // drag.
    if (area && area->IsPress) {
        endTouchPosition = area->TouchWorldPosition();
        deltaTouchPosition = {begingTouchPosition.x - endTouchPosition.x,
                              begingTouchPosition.y - endTouchPosition.y};
        SetContainerPosition({0, Offset() - deltaTouchPosition.y, 0});
        // Frames in which the finger holds still add nothing to the time that TouchArea_Up divides
        // by.
        if (deltaTouchPosition.y != 0)
            deltaTime += dt;
        begingTouchPosition = endTouchPosition;
        return;
    }
    // At a timeLerp of 1.5 and a frame of 0.02 s, a velocity of 10 becomes 9.7. SetVelocity cuts
    // the tail to 0, which the lerp alone would only approach.
    SetVelocity(Lerp01(_velocity, 0, dt * timeLerp));
    SetContainerPosition({0, Offset() + _velocity * dt, 0});
}

// ---- Touches ------------------------------------------------------------------------------

void ListView::TouchArea_Down(TouchItem* item) {
    engine::Vector3 at = item ? item->TouchWorldPosition() : engine::Vector3{};
    // Both points start at the touch, so the first step is measured from here and the list does
    // not jump.
    begingTouchPosition = at;
    endTouchPosition = at;
    deltaTime = 0;
    SetVelocity(0);
}

void ListView::TouchArea_Up(TouchItem*) {
    // Reaching either limit is enough to coast. The step is previous minus current, so its sign is
    // turned: a last step of 0.3 upwards after 0.05 s of movement gives 0.3 / 0.05 = 6. Without
    // moving time the velocity is 0, which also avoids dividing by zero.
    if (deltaTime < FlickTime && std::fabs(deltaTouchPosition.y) < FlickDistance)
        SetVelocity(0);
    else
        SetVelocity(deltaTime > 0 ? -deltaTouchPosition.y / deltaTime : 0);
}

// ---- Rows ---------------------------------------------------------------------------------

float ListView::NextRowY(float height) const {
    // With two rows of height 1 and a space of 0.5, a third of height 1 gets -(0.5 + 2 + 1) =
    // -3.5. Must be asked before the row is counted in items and overallHeightItems, or the row
    // would push itself down.
    return -(height / 2 + overallHeightItems + spaceBetweenItems * static_cast<float>(items.size()));
}

void ListView::Append(ListItem* item) {
    Row row;
    row.item = item;
    row.height = item->height;
    row.y = NextRowY(item->height);
    items.push_back(row);
    engine::Transform* t = item->transform();
    t->SetParent(container.get(), false);
    t->SetLocalPosition({0, row.y, 0});
    t->SetLocalScale({1, 1, 1});
}

void ListView::Add(ListItem* item) {
    if (!item) {
        engine::Log::Warning("[ListView] Row is missing");
        return;
    }
    Append(item);
    overallHeightItems += item->height;
    // The row must already be in place, since joining checks its visibility from its world
    // position.
    ListenTo(item);
    UpdateMadeRows();
}

void ListView::AddFloating(ListItem* item) {
    if (!item) {
        engine::Log::Warning("[ListView] Row is missing");
        return;
    }
    Append(item);
    floatingItem = item;
    // The home is kept apart from the transform, because under floatingContainer the row's local
    // position no longer tells its place in the list.
    _floatedItemPosition = {0, items.back().y, 0};
    FloatingItemMove();
    overallHeightItems += item->height;
    if (holdVisible_)
        item->SetIsVisible(true);
    else
        item->AddedToListFloating(this);
    UpdateMadeRows();
}

void ListView::AddRows(int count, float height, RowMaker make) {
    if (count <= 0)
        return;
    if (!make) {
        engine::Log::Warning("[ListView] Row maker is missing");
        return;
    }
    // Rows refer to their maker by index, so growth of this vector does not disturb them. Makers
    // stay until Clear.
    makers_.push_back(std::move(make));
    const int maker = static_cast<int>(makers_.size()) - 1;
    items.reserve(items.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Row row;
        row.height = height;
        row.y = NextRowY(height);
        row.maker = maker;
        row.key = static_cast<int>(items.size());
        items.push_back(row);
        overallHeightItems += height;
    }
    madeCount_ += count;
    // Grows only, until Clear. It is the search margin of UpdateMadeRows: too large costs some
    // extra checks, too small would miss rows in view.
    madeHeightMax_ = std::max(madeHeightMax_, height);
    UpdateMadeRows();
}

void ListView::ListenTo(ListItem* item) {
    // While visibility is held the row is not subscribed, or the next move could hide it;
    // RestoreMovedActionSubcribe subscribes it later.
    if (holdVisible_)
        item->SetIsVisible(true);
    else
        item->AddedToList(this);
}

ListItem* ListView::Item(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return items[static_cast<size_t>(index)].item.get();
}

int ListView::LiveCount() const {
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [](const Row& row) { return static_cast<bool>(row.item); }));
}

void ListView::Leave(Row& row) {
    if (ListItem* item = row.item.get())
        item->RemovedAtList(this);
}

void ListView::Remove(int index) {
    if (items.empty())
        return;
    if (index < 0 || index >= Count()) {
        engine::Log::Error("[ListView] No row " + std::to_string(index) + " to remove");
        return;
    }
    // A copy, because the height and made() are still needed after the entry is erased.
    Row row = items[static_cast<size_t>(index)];
    Leave(row);
    if (ListItem* item = row.item.get()) {
        if (floatingItem.get() == item)
            floatingItem = nullptr;
        Marvolt::PoolObjects::Release(item);
    }
    items.erase(items.begin() + index);
    overallHeightItems -= row.height;
    if (row.made())
        --madeCount_;
    // The live range moves with the indices behind the erased row: from 10 to 20, removing row 4
    // gives 9 to 19 and removing row 12 gives 10 to 19. Otherwise a row with an object could slip
    // out of the range and not be released.
    if (index < liveFirst_)
        --liveFirst_;
    if (index < liveLast_)
        --liveLast_;
    UpdateMadeRows();
}

void ListView::Remove(ListItem* item) {
    if (!item)
        return;
    for (int i = 0; i < Count(); ++i)
        if (items[static_cast<size_t>(i)].item.get() == item) {
            Remove(i);
            return;
        }
}

void ListView::Clear() {
    floatingItem = nullptr;
    std::vector<Row> rows;
    // Emptied before the rows are released, so code run by a row's Release finds no rows here.
    rows.swap(items);
    for (Row& row : rows) {
        Leave(row);
        if (ListItem* item = row.item.get())
            item->Release();
    }
    makers_.clear();
    madeCount_ = 0;
    madeHeightMax_ = 0;
    liveFirst_ = liveLast_ = 0;
    overallHeightItems = 0;
    SetContainerPosition({0, startPositionY, 0});
}

// ---- Rows made while in view --------------------------------------------------------------

float ListView::WorldOf(float localY) const {
    engine::Transform* c = container.get();
    return c ? c->TransformPoint({0, localY, 0}).y : localY;
}

void ListView::UpdateMadeRows() {
    if (madeCount_ == 0 || !container) {
        liveFirst_ = liveLast_ = 0;
        return;
    }
    // Homes fall with the index; the rows that can be in view have their centre within the
    // largest row height beyond the bounds.
    const engine::Matrix2D m = container->localToWorldMatrix();
    const float y0 = m.ty, scale = m.d;
    auto world = [&](const Row& row) {
        return y0 + row.y * scale;
    };
    const float reach = madeHeightMax_ * std::fabs(scale);
    const float top = startPositionY + reach, bottom = endPositionY - reach;
    // Two binary searches, about 14 tests each for 10,000 rows; they need world heights that do
    // not rise with the index. With bounds 5 and -5 and a largest height of 1, the range holds the
    // centres below 6 and above -6.
    auto first =
        std::partition_point(items.begin(), items.end(), [&](const Row& r) { return world(r) >= top; });
    auto last = std::partition_point(first, items.end(), [&](const Row& r) { return world(r) > bottom; });
    const int newFirst = static_cast<int>(first - items.begin());
    const int newLast = static_cast<int>(last - items.begin());
    const int n = Count();
    // Rows outside the new range are released before makers are asked, so their objects can be
    // used again. The old range may reach past a list that became shorter, hence the test against
    // n.
    for (int i = liveFirst_; i < liveLast_ && i < n; ++i)
        if (i < newFirst || i >= newLast)
            ReleaseMadeRow(i);
    liveFirst_ = newFirst;
    liveLast_ = newLast;
    for (int i = newFirst; i < newLast; ++i) {
        Row& row = items[static_cast<size_t>(i)];
        if (!row.made())
            continue;
        const float h = row.height * std::fabs(scale);
        // The range used the largest height, so each row is tested again with its own. With a
        // bound of 5 and a largest height of 2, a row of height 1 centred at 6.5 is in the range
        // but not in view.
        const bool inView = ListItem::IsInView(world(row), h, startPositionY, endPositionY);
        if (inView && !row.item)
            MakeRow(i);
        else if (!inView && row.item)
            ReleaseMadeRow(i);
    }
}

void ListView::MakeRow(int index) {
    const Row& want = items[static_cast<size_t>(index)];
    ListItem* item = makers_[static_cast<size_t>(want.maker)](want.key);
    // The row stays without an object and is asked for again at the next update while in view.
    if (!item)
        return;
    Row& row = items[static_cast<size_t>(index)];
    row.item = item;
    engine::Transform* t = item->transform();
    t->SetParent(container.get(), false);
    t->SetLocalPosition({0, row.y, 0});
    t->SetLocalScale({1, 1, 1});
    ListenTo(item);
}

void ListView::ReleaseMadeRow(int index) {
    Row& row = items[static_cast<size_t>(index)];
    if (!row.made())
        return;
    ListItem* item = row.item.get();
    // Emptied before the release, so the list does not keep pointing at an object the pool may
    // give to someone else.
    row.item = nullptr;
    if (!item)
        return;
    item->RemovedAtList(this);
    item->Release();
}

// ---- Position -----------------------------------------------------------------------------

float ListView::Offset() const {
    engine::Transform* c = container.get();
    return c ? c->localPosition().y : 0;
}

float ListView::ContainerWorldY() const {
    engine::Transform* c = container.get();
    return c ? c->position().y : 0;
}

float ListView::ListWorldY() const { return transform()->position().y; }

engine::Vector3 ListView::ContainerPosition() const {
    engine::Transform* c = container.get();
    return c ? c->localPosition() : engine::Vector3{};
}

void ListView::SetContainerPosition(engine::Vector3 value) {
    engine::Transform* c = container.get();
    if (!c)
        return;
    const float offset = c->localPosition().y;
    float y = value.y;
    // The end of the list in view, measured before the move.
    engine::Transform* pinned = floatingContainer.get();
    // Tested at each call, even if the container then stays where it is. Update calls this every
    // frame, so OnBottom has to bear repeated calls.
    if (!items.empty() && OnBottom) {
        bool atBottom;
        if (pinned && pinned->childCount() > 0)
            atBottom = LastItemLocalPositionYWithoutFloating() + ContainerWorldY() >
                       LastItemLocalPositionY() + ListWorldY();
        else
            atBottom = LastItemLocalPositionY() + ContainerWorldY() > ListWorldY() + endPositionY;
        if (atBottom)
            OnBottom();
    }
    TouchItem* area = touchArea.get();
    const float dt = engine::Time::deltaTime();
    if (area && area->IsPress) {
        // Under the finger a move to below the rest offset is dropped whole, not shortened.
        if (y < startPositionY)
            return;
        // From offset 10, a finger step to 11 gives 11 - 0.6 = 10.4.
        if (LastItemPositionY() > endPositionY)
            y = y + (y - offset) * PastEndDamping;
    } else if (y < startPositionY) {
        // A frame of 0.02 s covers 0.15 of the way back. The velocity is cleared so that coasting
        // does not push against the return.
        y = Lerp01(y, startPositionY, dt * EaseBackRate);
        deltaTime = 0;
        SetVelocity(0);
    } else if (LastItemPositionY() > endPositionY) {
        // A list that fits in the band returns to the top; a longer one ends with its last edge on
        // the lower bound. With bounds 5 and -5, a height of 8 gives 5 and a height of 20 gives
        // 15, since 15 - 20 = -5.
        const float goal =
            Height() <= startPositionY - endPositionY ? startPositionY : Height() + endPositionY;
        y = Lerp01(y, goal, dt * EaseBackRate);
        deltaTime = 0;
        SetVelocity(0);
    }
    engine::Vector3 at = c->localPosition();
    at.y = y;
    c->SetLocalPosition(at);
    // The pinned row and the AddRows rows are settled first, so handlers of Moved see the finished
    // state.
    if (offset - y != 0) {
        FloatingItemMove();
        UpdateMadeRows();
        OnMoved();
    }
}

void ListView::SetVelocity(float value) {
    value = std::clamp(value, -velocityMax, velocityMax);
    _velocity = std::fabs(value) <= VelocityCut ? 0 : value;
}

void ListView::KineticStop() {
    deltaTime = 0;
    SetVelocity(0);
}

float ListView::Height() const {
    if (items.empty())
        return overallHeightItems;
    return overallHeightItems + spaceBetweenItems * static_cast<float>(items.size() - 1);
}

float ListView::RowWorldY(const Row& row) const {
    // An object may be away from its home, pinned at an edge or still gliding after
    // UpdateAllPosition, so its real height counts.
    if (ListItem* item = row.item.get())
        return item->WorldPosition().y;
    return WorldOf(row.y);
}

float ListView::BottomEdgeWorld(const Row& row) const { return RowWorldY(row) - row.height / 2; }

float ListView::BottomEdgeLocal(const Row& row) const {
    if (ListItem* item = row.item.get())
        return item->LocalPosition().y - row.height / 2;
    return row.y - row.height / 2;
}

int ListView::LastRowForHeight() const {
    const int last = Count() - 1;
    ListItem* pinned = floatingItem.get();
    // A pinned last row may stand at an edge and so not show where the list ends; the row before
    // it is measured instead. With one or two rows the last one is used regardless.
    if (pinned && Count() > 2 && items[static_cast<size_t>(last)].item.get() == pinned)
        return last - 1;
    return last;
}

float ListView::LastItemPositionY() const {
    if (items.empty())
        return startPositionY;
    return BottomEdgeWorld(items[static_cast<size_t>(LastRowForHeight())]);
}

float ListView::LastItemLocalPositionY() const {
    if (items.empty())
        return startPositionY;
    return BottomEdgeLocal(items.back());
}

float ListView::LastItemLocalPositionYWithoutFloating() const {
    if (items.size() < 2)
        return startPositionY;
    return BottomEdgeLocal(items[items.size() - 2]);
}

bool ListView::IsFloatingOutRangeYUpeer() const {
    ListItem* pinned = floatingItem.get();
    if (!pinned)
        return false;
    return _floatedItemPosition.y + Offset() + pinned->height / 2 > startPositionY;
}

bool ListView::IsFloatingOutRangeYLower() const {
    ListItem* pinned = floatingItem.get();
    if (!pinned)
        return false;
    // The same divisor places the row in FloatingItemMove, so it pins at the height where it will
    // stand: with a height of 1.1 and a bound of -5, both are at -5 + 0.4 = -4.6.
    return _floatedItemPosition.y + Offset() - pinned->height / LowerPinDivisor < endPositionY;
}

void ListView::FloatingItemMove() {
    ListItem* pinned = floatingItem.get();
    if (!pinned)
        return;
    engine::Transform* t = pinned->transform();
    engine::Transform* edge = floatingContainer.get();
    const bool above = IsFloatingOutRangeYUpeer(), below = IsFloatingOutRangeYLower();
    // Without a floatingContainer the row is not pinned and scrolls with the others.
    if (edge && (above || below)) {
        t->SetParent(edge, false);
        if (above)
            t->SetLocalPosition({0, startPositionY - pinned->height / 2, PinnedDepth});
        if (below)
            t->SetLocalPosition({0, endPositionY + pinned->height / LowerPinDivisor, PinnedDepth});
        return;
    }
    t->SetParent(container.get(), false);
    t->SetLocalPosition(_floatedItemPosition);
}

void ListView::OnMoved() { Moved.SafeInvoke(this); }

// ---- Scripted moves -----------------------------------------------------------------------

void ListView::PlayMoveAnimation(int index, std::function<void()> complete, float delay, float duration) {
    if (index < 0 || index >= Count()) {
        engine::Log::Error("[ListView] No row " + std::to_string(index) + " to move to");
        return;
    }
    // The row's place in the list, also when it is pinned at an edge just now.
    ScriptedMoveTo(-items[static_cast<size_t>(index)].y, std::move(complete), delay, duration);
}

void ListView::PlayMoveToEndAnimation(std::function<void()> complete, float delay, float duration) {
    // Row objects are shown and unsubscribed, so the moves that follow do not hide them through
    // Moved.
    holdVisible_ = true;
    for (Row& row : items)
        if (ListItem* item = row.item.get()) {
            item->SetIsVisible(true);
            item->RemovedAtList(this);
        }
    float colliderHeight = 0;
    if (TouchItem* area = touchArea.get())
        if (auto* box = area->gameObject()->GetComponent<engine::BoxCollider>())
            colliderHeight = box->size.y;
    ScriptedMoveTo(startPositionY * 1.1f + colliderHeight, std::move(complete), delay, duration);
}

void ListView::ScriptedMoveTo(float offset, std::function<void()> complete, float delay, float duration) {
    engine::Ref<ListView> self(this);
    // One scripted move at a time, or two tweens would drive the same offset. Each step goes
    // through SetContainerPosition, so the rules of the ends apply here too.
    scriptedMove_.Kill();
    scriptedMove_ = engine::Tweens::ToFloat([self] { return self ? self->Offset() : 0.0f; },
                                            [self](float v) {
                                                if (self)
                                                    self->SetContainerPosition({0, v, 0});
                                            },
                                            offset, duration)
                        .SetDelay(delay)
                        .SetTarget(this)
                        .OnComplete([complete = std::move(complete)] { Marvolt::SafeInvoke(complete); });
}

void ListView::RestoreMovedActionSubcribe() {
    holdVisible_ = false;
    for (Row& row : items)
        if (ListItem* item = row.item.get())
            item->ListenToMoves(this);
}

// ---- Layout -------------------------------------------------------------------------------

void ListView::UpdateAllPosition() {
    // Summed up again from 0, which drops amounts given by AddOverallHeight. Inside the loop it
    // holds the height of the rows above.
    overallHeightItems = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Row& row = items[i];
        row.y = -(row.height / 2 + overallHeightItems + spaceBetweenItems * static_cast<float>(i));
        overallHeightItems += row.height;
        ListItem* item = row.item.get();
        if (!item)
            continue;
        if (item == floatingItem.get()) {
            _floatedItemPosition = {0, row.y, 0};
            // A row standing at an edge stays there; its new home counts from the next
            // FloatingItemMove on.
            if (item->Parent() != container.get())
                continue;
        }
        engine::Tweens::LocalMove(item->transform(), {0, row.y, 0}, RelayoutDuration);
    }
    // New homes can bring AddRows rows into view or take them out without any scrolling.
    UpdateMadeRows();
}

void ListView::ShowNoInternet(bool state) {
    if (state)
        Clear();
    engine::GameObject* marker = noInternetConnectionObject.get();
    if (marker && marker->activeSelf() != state)
        marker->SetActive(state);
}

ListView* ListView::Build(engine::Transform* parent, float width, float top, float bottom) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("List", parent, false);
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->size = {width, top - bottom, 0.2f};
    box->center = {0, (top + bottom) / 2, 0.5f};
    root->AddComponent<TouchItem>()->registerPressFromChildren = true;
    auto* list = root->AddComponent<ListView>();
    list->topBorder = Child(root, "TopBorder", {0, top, 0})->transform();
    list->bottomBorder = Child(root, "BottomBorder", {0, bottom, 0})->transform();
    // The container starts at the height of the top border, which Start takes as the rest offset.
    list->container = Child(root, "Container", {0, top, 0})->transform();
    list->floatingContainer = Child(root, "Floating")->transform();
    root->SetActive(true);
    return list;
}
