/*
 * Lends tip cards out at random and takes them back. The spare list is the only record, so a card
 * handed out by Get is unknown here until Release returns it. Start publishes the manager for
 * Instance and shrinks the cards at once if the layout is already tall, or else when the layout
 * event fires.
 */
#include "screens/ReferenceManager.h"

#include "engine/Random.h"
#include "engine/Resettable.h"
#include "foundation/Loading.h"
#include "tutorials/Tutorial.h"
#include "ui/LayoutSignals.h"

#include <algorithm>
#include <optional>

namespace {

engine::Ref<ReferenceManager>& InstanceSlot() {
    static std::optional<engine::Ref<ReferenceManager>> slot;
    if (!slot) {
        slot.emplace();
        engine::Resettable::Register([] { slot.reset(); });
    }
    return *slot;
}

namespace Loading = Marvolt::Brickmoor::Loading;

} // namespace

ReferenceManager* ReferenceManager::Instance() { return InstanceSlot().get(); }

void ReferenceManager::Start() {
    InstanceSlot() = this;
    if (Marvolt::UI::LayoutSignals::High())
        OnAspectRatioSabre();
    sabre_ = Loading::Loading::SabreAspectRatio().Add([this] { OnAspectRatioSabre(); });
    if (Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre)
        OnAspectRatioSabre();
}

void ReferenceManager::OnDestroy() {
    Loading::Loading::SabreAspectRatio().Remove(sabre_);
    // Clears the slot only when it still names this object, so a manager that started in the
    // meantime stays published.
    if (InstanceSlot().get() == this)
        InstanceSlot() = nullptr;
}

void ReferenceManager::OnAspectRatioSabre() {
    Loading::Loading::SabreAspectRatio().Remove(sabre_);
    sabre_ = 0;
    // The scale is set rather than multiplied, so a second call leaves a card at 0.8, not 0.64.
    for (const auto& item : ItemList)
        if (ReferenceItem* card = item.get())
            card->transform()->SetLocalScale({TallScreenScale, TallScreenScale, TallScreenScale});
}

ReferenceItem* ReferenceManager::Get() {
    // Cards destroyed while waiting leave empty references; dropping them first means the index is
    // drawn over live cards only.
    std::erase_if(ItemList, [](const engine::Ref<ReferenceItem>& item) { return !item; });
    if (ItemList.empty())
        return nullptr;
    auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ItemList.size())));
    ReferenceItem* card = ItemList[at].get();
    ItemList.erase(ItemList.begin() + static_cast<std::ptrdiff_t>(at));
    return card;
}

void ReferenceManager::Release(ReferenceItem* item) {
    if (!item)
        return;
    item->transform()->SetParent(ElementParent.get(), false);
    item->transform()->SetLocalPosition({0, 0, 0});
    ItemList.emplace_back(item);
}
