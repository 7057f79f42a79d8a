#pragma once
// The vertical, finger-scrolled list of the leaderboards: rows from the object pool stacked
// top to bottom under a moving container, dragged with the finger (or the mouse, or its
// wheel), coasting after release with a decaying velocity, eased back when pulled past its
// ends, with one optional pinned row (the player's own) that stays at the top or bottom edge
// while its place is scrolled out of view. Every move is announced to the rows, which show
// themselves while they are within one row height of the bounds.
//
// Rows come two ways. Add and AddFloating take a row object the screen has taken from the
// pool; it stays in the list until Remove or Clear. AddRows describes rows by number and
// height and asks a maker for a row object only while that row is in view (within the same
// one-row margin), handing it back to the pool when it leaves: a list of 10,000 rows holds
// only the rows in view as objects, and a frame of scrolling costs the same as with 100.
//
// The container's local height is the scroll offset; it grows as the list is scrolled
// towards its end. startPositionY and endPositionY bound the visible band (world heights),
// and startPositionY is also the offset at rest at the top.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "foundation/Event.h"
#include "ui/ScrollWheel.h"

#include <functional>
#include <vector>

class ListItem;
class TouchItem;

class ListView : public engine::Component {
public:
    // How fast the offset eases back past an end (share of the way per second).
    static constexpr float EaseBackRate = 7.5f;
    // Past the end the finger moves the rows by 40 % of its movement.
    static constexpr float PastEndDamping = -0.6f;
    // A coasting velocity of this magnitude or less stops.
    static constexpr float VelocityCut = 0.3f;
    // A release after less moving time and a smaller last step than these does not coast.
    static constexpr float FlickTime = 0.1f;
    static constexpr float FlickDistance = 0.2f;
    // The pinned row below the band stands h / this above the lower bound.
    static constexpr float LowerPinDivisor = 2.75f;
    // The pinned row stands this much nearer the viewer.
    static constexpr float PinnedDepth = -1;
    static constexpr float RelayoutDuration = 0.4f;
    // Velocity given by one unit of the "Mouse ScrollWheel" axis (a notch gives about 0.1).
    static constexpr float WheelVelocity = 25;

    // Makes the object of an AddRows row, taken from the pool and filled for that row; the
    // argument is the row's index in the list when it was added. It must not change the list.
    using RowMaker = std::function<ListItem*(int key)>;

    // One row of the list: its object (none for an AddRows row out of view), its height and
    // its home, the local height of its centre in the container.
    struct Row {
        engine::Ref<ListItem> item;
        float height = 1;
        float y = 0;
        // AddRows rows: their maker and what it is asked for; -1 for a row given by Add.
        int maker = -1;
        int key = -1;
        bool made() const { return maker >= 0; }
    };

    ListView() = default;
    // A copy takes the designer's settings only: no rows, no subscribers, at rest.
    ListView(const ListView& other);

    // Raised after every move of the container; rows listen to it.
    Marvolt::Event<ListView*> Moved;

    // Scene data.
    engine::Ref<engine::Transform> container;
    float velocityMax = 150;
    float endPositionY = 0;
    float timeLerp = 1.5f;
    float spaceBetweenItems = 0;
    float startPositionY = 0;
    engine::Ref<engine::Transform> floatingContainer;
    engine::Ref<engine::GameObject> noInternetConnectionObject;
    // True: the bounds are the numbers above; false: the border objects' world heights.
    bool useNumberBounds = false;
    engine::Ref<engine::Transform> topBorder, bottomBorder;

    // Called on moves while the end of the list is in view.
    std::function<void()> OnBottom;

    // State.
    std::vector<Row> items;
    engine::Ref<ListItem> floatingItem;
    float overallHeightItems = 0;
    engine::Ref<TouchItem> touchArea;
    engine::Vector3 begingTouchPosition, endTouchPosition;
    engine::Vector2 deltaTouchPosition;
    float deltaTime = 0;

    virtual void Add(ListItem* item);
    virtual void AddFloating(ListItem* item);
    // count rows of one height whose objects the maker gives while they are in view.
    void AddRows(int count, float height, RowMaker make);
    // The row at index goes straight back to the pool; the other rows keep their places.
    virtual void Remove(int index);
    virtual void Remove(ListItem* item);
    // Every row leaves (through its own Release) and the list rests at the top.
    virtual void Clear();

    int Count() const { return static_cast<int>(items.size()); }
    // The row object at index, or none (an AddRows row out of view, an index outside).
    ListItem* Item(int index) const;
    // Row objects the list holds now.
    int LiveCount() const;

    engine::Vector3 ContainerPosition() const;
    // Moves the container to the height of value, with the rules of the ends.
    void SetContainerPosition(engine::Vector3 value);
    float Velocity() const { return _velocity; }
    // Clamped to velocityMax; 0.3 or less in magnitude becomes 0.
    void SetVelocity(float value);
    void KineticStop();
    float Height() const;
    float StartViewPositionY() const { return startPositionY; }
    float EndViewPositionY() const { return endPositionY; }
    float LastItemPositionY() const;
    float LastItemLocalPositionY() const;
    float LastItemLocalPositionYWithoutFloating() const;
    bool IsFloatingOutRangeYUpeer() const;
    bool IsFloatingOutRangeYLower() const;
    bool IsFloatingOutRangeY() const { return IsFloatingOutRangeYUpeer() || IsFloatingOutRangeYLower(); }
    // Pins the pinned row at an edge while its home is out of the band, else puts it home.
    void FloatingItemMove();

    // Scripted moves of the tournament tutorial: to a row, past the end, and the rows
    // following the list again afterwards.
    void PlayMoveAnimation(int index, std::function<void()> complete, float delay, float duration);
    void PlayMoveToEndAnimation(std::function<void()> complete, float delay, float duration);
    void RestoreMovedActionSubcribe();

    // Every row back to its place by the stacking rule, each with a short move.
    void UpdateAllPosition();
    void AddOverallHeight(float value) { overallHeightItems += value; }
    // true: the list is emptied and the no-connection marker shown; false: hidden.
    void ShowNoInternet(bool state);

    virtual void OnMoved();

    // A list of the given width whose band runs from top down to bottom (heights inside the
    // list's object, which stands at world height 0), with its touch surface over the band,
    // its rows' container and its pinned row's edge.
    static ListView* Build(engine::Transform* parent, float width, float top, float bottom);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void TouchArea_Down(TouchItem* item);
    virtual void TouchArea_Up(TouchItem* item);

private:
    float Offset() const;
    float ContainerWorldY() const;
    float ListWorldY() const;
    // World height of a home height in the container.
    float WorldOf(float localY) const;
    float RowWorldY(const Row& row) const;
    float BottomEdgeWorld(const Row& row) const;
    float BottomEdgeLocal(const Row& row) const;
    int LastRowForHeight() const;
    float NextRowY(float height) const;
    void Append(ListItem* item);
    void Leave(Row& row);
    // Makes the AddRows rows that have come into view and hands back those that have left.
    void UpdateMadeRows();
    void MakeRow(int index);
    void ReleaseMadeRow(int index);
    void ListenTo(ListItem* item);
    // The offset driven to a value by a tween whose every step moves the container.
    void ScriptedMoveTo(float offset, std::function<void()> complete, float delay, float duration);

    float _velocity = 0;
    engine::Vector3 _floatedItemPosition;
    // The index range of AddRows rows checked at the last update (their objects live inside it).
    int liveFirst_ = 0, liveLast_ = 0;
    std::vector<RowMaker> makers_;
    int madeCount_ = 0;
    float madeHeightMax_ = 0;
    // Between PlayMoveToEndAnimation and RestoreMovedActionSubcribe rows stay visible.
    bool holdVisible_ = false;
    engine::Tween scriptedMove_;
    ScrollWheel wheel_;
};
