/*
 * Fills, lays out and reveals the summary of an opened chest from pooled items. Init empties the
 * panel and adds an item per reward above 0, and Show then moves the panel and starts a delayed
 * routine per item, so Init has to come before Show. Register gives the pool the templates that
 * Add draws on, and Build makes the rows that Add fills. The list of current items is
 * process-wide, while the counter, the rows and the running routines belong to the panel.
 */
#include "chests/ChestRewardPanelView.h"

#include "chests/ChestsSettings.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"

#include <cmath>

namespace {

using namespace Marvolt::UI::TemplateParts;

const char* const Layer = "Popup";

// Serves any item class that has a TemplateName, an icon and a countText. The root is switched on
// last, when its picture and count are in place.
template <class T> engine::GameObject* BuildItem(engine::Transform* parent, const char* picture) {
    engine::GameObject* root = engine::GameObject::Create(T::TemplateName, parent, false);
    T* item = root->template AddComponent<T>();
    item->icon = Picture(Child(root, "Icon"), picture, 31, Layer);
    item->countText =
        Label(Child(root, "Count", {0, -0.95f, -0.05f}), 0.5f, {255, 255, 255, 255}, 33, 0, {}, Layer);
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

// Starts from the common item and adds the hero's picture and name. The card front made by
// BuildItem is both icon and background here, so scaling the icon to 0.8 narrows the card itself.
engine::GameObject* BuildHeroItem(engine::Transform* parent) {
    auto* root = BuildItem<ChestRewardPanelHeroItemView>(parent, "Chests/card_front_common");
    auto* item = root->GetComponent<ChestRewardPanelHeroItemView>();
    item->_backgroundSprite = item->icon;
    item->icon.get()->transform()->SetLocalScale({0.8f, 1, 1});
    auto* hero = Child(root, "Hero", {0, 0.05f, -0.03f});
    hero->transform()->SetLocalScale({0.45f, 0.45f, 1});
    item->_heroSprite = Picture(hero, "1.10", 32, Layer);
    item->_heroNameText =
        Label(Child(root, "Name", {0, 0.95f, -0.05f}), 0.3f, {255, 255, 255, 255}, 33, 2.2f, {}, Layer);
    // BuildItem made this call before the hero picture and the name existed, so it is repeated
    // with them under the root.
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    return root;
}

} // namespace

// One list serves all panels, so Reset on one panel also releases items that another one added.
std::vector<engine::Ref<ChestRewardPanelItemView>>& ChestRewardPanelView::Items() {
    return engine::ProcessWide<std::vector<engine::Ref<ChestRewardPanelItemView>>>();
}

// Init and Show place the panel relative to this position, so it has to be taken before either of
// them runs.
void ChestRewardPanelView::Awake() { _defaultPosition = transform()->localPosition(); }

void ChestRewardPanelView::Start() {
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().Add([this] { OnSabreAspectRatio(); }, this);
    // The event may have fired before this subscription, so the current flag is checked too; tall_
    // keeps the two paths from lifting the panel twice.
    if (Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre)
        OnSabreAspectRatio();
}

void ChestRewardPanelView::OnDestroy() {
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    StopRoutines();
}

void ChestRewardPanelView::OnSabreAspectRatio() {
    if (tall_)
        return;
    tall_ = true;
    Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    // The lift goes into the default position itself, so later calls of Init and Show keep it.
    _defaultPosition.y += TallLift;
    transform()->SetLocalPosition(_defaultPosition);
}

void ChestRewardPanelView::StopRoutines() {
    for (engine::RoutineHandle& routine : routines_)
        if (routine)
            engine::StopRoutine(routine);
    routines_.clear();
}

void ChestRewardPanelView::Reset() {
    // Delayed routines stop first; otherwise one could call Show on an item already back in the
    // pool.
    StopRoutines();
    for (auto& item : Items())
        if (ChestRewardPanelItemView* view = item.get())
            Marvolt::PoolObjects::Release(view);
    Items().clear();
    _counter = 0;
    for (auto& row : _rows)
        if (engine::Transform* t = row.get())
            t->gameObject()->SetActive(false);
}

// Puts one item into the next free place. _counter / 3 picks the row: with 4 items placed, the
// fifth gets index 1, the second row. The counter moves on only after an item was obtained, so a
// missing row or an empty answer from the pool leaves the place free for the next reward.
template <class T> void ChestRewardPanelView::Add(const ChestRewardPanelItemValues& values) {
    const size_t index = static_cast<size_t>(_counter / RowSize);
    engine::Transform* row = index < _rows.size() ? _rows[index].get() : nullptr;
    if (!row) {
        engine::Log::Warning("The chest summary has no row for item " + std::to_string(_counter + 1));
        return;
    }
    if (!row->gameObject()->activeSelf())
        row->gameObject()->SetActive(true);
    T* item = Marvolt::PoolObjects::Get<T>(row);
    if (!item)
        return;
    item->gameObject()->SetActive(true);
    item->Initialization(values);
    Items().emplace_back(item);
    ++_counter;
    LayOutRow(row);
}

// Centres the row on x = 0. It runs after each addition, so the items already there move aside:
// one item stands at 0, two at -1.1 and 1.1, three at -2.2, 0 and 2.2. Membership is read from the
// parent transform, and the order from left to right is that of Items().
void ChestRewardPanelView::LayOutRow(engine::Transform* row) {
    std::vector<ChestRewardPanelItemView*> inRow;
    for (auto& item : Items())
        if (ChestRewardPanelItemView* view = item.get(); view && view->transform()->parent() == row)
            inRow.push_back(view);
    const float first = -ItemGap * static_cast<float>(inRow.size() - 1) / 2;
    for (size_t i = 0; i < inRow.size(); ++i)
        inRow[i]->transform()->SetLocalPosition({first + ItemGap * static_cast<float>(i), 0, 0});
}

void ChestRewardPanelView::Init(const ChestContent& content) {
    // A move left over from an earlier Show would go on changing the position set next.
    engine::Tweens::Kill(transform());
    transform()->SetLocalPosition(_defaultPosition);
    Reset();
    if (content.coin > 0)
        Add<ChestRewardPanelCoinItemView>({content.coin});
    if (content.crystal > 0)
        Add<ChestRewardPanelCrystalItemView>({content.crystal});
    if (content.shuffle > 0)
        Add<ChestRewardPanelShuffleItemView>({content.shuffle});
    if (content.change > 0)
        Add<ChestRewardPanelChangeItemView>({content.change});
    if (content.destroy > 0)
        Add<ChestRewardPanelDestroyItemView>({content.destroy});
    // The count comes first in the values, as for the other kinds, and a hero with a count of 0
    // takes no place.
    for (const HeroCardsEntry& entry : content.heroes)
        if (entry.item2 > 0)
            Add<ChestRewardPanelHeroItemView>({entry.item2, entry.item1});
}

// Listeners of Showed must be attached before this call, because an empty panel raises it at once,
// inside Show.
void ChestRewardPanelView::Show() {
    StopRoutines();
    // Rounds up: 4 items give (4 + 2) / 3 = 2 rows, so the panel goes 1 × 3 = 3 units below its
    // default position. The target is counted from the default, so repeated calls do not add up.
    const int rows = (_counter + RowSize - 1) / RowSize;
    engine::Tweens::LocalMoveY(transform(), _defaultPosition.y - static_cast<float>(RowSize - rows) * RowStep,
                               0.01f);
    if (auto clip = Marvolt::Brickmoor::GameSoundManager::Instance().chestCardsShowAll)
        engine::Audio::PlaySound(clip);
    auto& items = Items();
    if (items.empty()) {
        // Nothing to show: the panel has shown all it has.
        Showed.SafeInvoke();
        return;
    }
    const float speed = ChestsSettings::Instance().SpeedAnimationOffset;
    for (size_t k = 0; k < items.size(); ++k) {
        ChestRewardPanelItemView* item = items[k].get();
        if (!item)
            continue;
        // The last item reports for the whole panel. Its listener is added before its routine
        // starts, so the report is not missed even when the delay is 0.
        if (k + 1 == items.size())
            item->Showed.Add([this] { Showed.SafeInvoke(); }, this);
        // With a speed factor of 2 the third item waits 2 × 0.1 × 2 = 0.4 seconds.
        routines_.push_back(engine::StartRoutine(this, ShowItem(item, static_cast<float>(k) * 0.1f * speed)));
    }
}

// The item is held as a Ref across the wait, so one destroyed in the meantime is skipped.
engine::Routine ChestRewardPanelView::ShowItem(engine::Ref<ChestRewardPanelItemView> item, float delay) {
    if (delay > 0)
        co_await engine::WaitForSeconds(delay);
    if (ChestRewardPanelItemView* view = item.get())
        view->Show();
}

ChestRewardPanelView* ChestRewardPanelView::Build(engine::GameObject* root) {
    auto* panel = root->AddComponent<ChestRewardPanelView>();
    for (int i = 0; i < Rows; ++i) {
        // The five rows stand at y = 0, -3, -6, -9 and -12 and stay hidden until Add puts an item
        // in them.
        auto* row =
            Child(root, ("Row" + std::to_string(i + 1)).c_str(), {0, -RowStep * static_cast<float>(i), 0});
        row->SetActive(false);
        panel->_rows.emplace_back(row->transform());
    }
    return panel;
}

// Has to run before the first Init that adds an item, since Add asks the pool for these kinds. A
// new kind of reward needs an entry here and a line in Init; the hero has a builder of its own for
// its extra parts.
void ChestRewardPanelView::Register() {
    using Marvolt::PoolObjects;
    PoolObjects::RegisterTemplate(ChestRewardPanelCoinItemView::TemplateName, [](engine::Transform* parent) {
        return BuildItem<ChestRewardPanelCoinItemView>(parent, "Chests/panel_coin");
    });
    PoolObjects::RegisterTemplate(
        ChestRewardPanelCrystalItemView::TemplateName, [](engine::Transform* parent) {
            return BuildItem<ChestRewardPanelCrystalItemView>(parent, "Chests/panel_crystal");
        });
    PoolObjects::RegisterTemplate(
        ChestRewardPanelShuffleItemView::TemplateName, [](engine::Transform* parent) {
            return BuildItem<ChestRewardPanelShuffleItemView>(parent, "Chests/panel_shuffle");
        });
    PoolObjects::RegisterTemplate(
        ChestRewardPanelChangeItemView::TemplateName, [](engine::Transform* parent) {
            return BuildItem<ChestRewardPanelChangeItemView>(parent, "Chests/panel_change");
        });
    PoolObjects::RegisterTemplate(
        ChestRewardPanelDestroyItemView::TemplateName, [](engine::Transform* parent) {
            return BuildItem<ChestRewardPanelDestroyItemView>(parent, "Chests/panel_destroy");
        });
    PoolObjects::RegisterTemplate(ChestRewardPanelHeroItemView::TemplateName, &BuildHeroItem);
}
