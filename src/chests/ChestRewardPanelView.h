#pragma once
// The summary of an opened chest: one item per kind of reward (coins, crystals, Shuffle,
// Change, Destroy, each only when above 0) and one per hero, in that order, three to a row.
// Show moves the panel down by (3 − rows) × 3 units (up for more than three rows), plays chestCardsShowAll
// and shows item k after k × 0.1 × the chests' speed factor; Showed follows the last item's own (at once for
// a panel without items). On a tall screen the panel stands 2 higher (once).

#include "chests/ChestContent.h"
#include "chests/ChestRewardPanelItemView.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/Event.h"

#include <vector>

class ChestRewardPanelView : public engine::Component {
public:
    static constexpr int RowSize = 3;
    // Rows of the panel the popup builds (the richest chests hold 15 items).
    static constexpr int Rows = 5;
    static constexpr float RowStep = 3;
    static constexpr float ItemGap = 2.2f;
    static constexpr float TallLift = 2;

    std::vector<engine::Ref<engine::Transform>> _rows;
    Marvolt::Event<> Showed;

    // The items of the current chest in the order they were made.
    static std::vector<engine::Ref<ChestRewardPanelItemView>>& Items();

    void Init(const ChestContent& content);
    void Show();
    void Reset();
    int Counter() const { return _counter; }
    engine::Vector3 DefaultPosition() const { return _defaultPosition; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The panel with its three rows, on the popup layer.
    static ChestRewardPanelView* Build(engine::GameObject* root);
    // The six item templates, known to the object pool by their kinds' names.
    static void Register();

private:
    template <class T> void Add(const ChestRewardPanelItemValues& values);
    void LayOutRow(engine::Transform* row);
    void OnSabreAspectRatio();
    engine::Routine ShowItem(engine::Ref<ChestRewardPanelItemView> item, float delay);
    void StopRoutines();

    int _counter = 0;
    engine::Vector3 _defaultPosition;
    bool tall_ = false;
    std::vector<engine::RoutineHandle> routines_;
};
