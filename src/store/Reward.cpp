/*
 * Turns a bundle of booster counts into icon-tagged text and pays it into the store's bonus
 * wallets, skipping counts that are zero or negative.
 */
#include "store/Reward.h"

#include "store/Store.h"

namespace Brickmoor {

std::string Reward::Description() const {
    std::string text;
    auto add = [&text](int count, const char* tag) {
        // Skipped before the separator is added: destroy 2, undo 0, shuffle 1 gives "2<q=destroy>,
        // 1<q=shuffle>".
        if (count <= 0)
            return;
        if (!text.empty())
            text += ", ";
        text += std::to_string(count) + tag;
    };
    add(destroy, "<q=destroy>");
    add(undo, "<q=undo>");
    add(shuffle, "<q=shuffle>");
    return text.empty() ? "..." : text;
}

void Reward::RewardingBonus() const {
    Store& store = Store::Instance();
    if (undo > 0)
        store.AddUndoBonus(undo);
    if (shuffle > 0)
        store.AddShuffleBonus(shuffle);
    if (destroy > 0)
        store.AddDestroyBonus(destroy);
    if (change > 0)
        store.AddChangeBonus(change);
}

} // namespace Brickmoor
