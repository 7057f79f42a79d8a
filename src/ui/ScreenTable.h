#pragma once
// The screens a manager keeps, by id in the order they registered, each held by a weak
// handle; and the managers' debug dumps, one "Main[Open]" entry per screen.

#include "engine/Ref.h"
#include "ui/ViewState.h"

#include <string>
#include <utility>
#include <vector>

namespace Marvolt::UI {

template <class Id, class Screen> class ScreenTable {
public:
    // The screen registered under the id; null when there is none (or it is gone).
    Screen* Find(Id id) const {
        for (const auto& [key, screen] : entries_)
            if (key == id)
                return screen.get();
        return nullptr;
    }
    // False, and nothing added, when the id is taken.
    bool Add(Id id, Screen* screen) {
        for (const auto& entry : entries_)
            if (entry.first == id)
                return false;
        entries_.emplace_back(id, screen);
        return true;
    }
    const std::vector<std::pair<Id, engine::Ref<Screen>>>& Entries() const { return entries_; }
    // The screens still there, in registration order.
    std::vector<Screen*> Screens() const {
        std::vector<Screen*> screens;
        for (const auto& [id, screen] : entries_)
            if (screen)
                screens.push_back(screen.get());
        return screens;
    }

    // One entry per registered screen, each followed by a line break.
    std::string Dump() const {
        std::string dump;
        for (const auto& [id, screen] : entries_)
            if (screen)
                dump += Entry(id) + "\n";
        return dump;
    }
    // One entry per id, in the order given (a stack from its top), each followed by a line
    // break; an id without a screen reads as closed.
    template <class Ids> std::string Dump(const Ids& ids) const {
        std::string dump;
        for (const Id& id : ids)
            dump += Entry(id) + "\n";
        return dump;
    }
    std::string Entry(Id id) const {
        Screen* screen = Find(id);
        return StateEntry(ToString(id), screen ? screen->state : ViewState::Close);
    }

private:
    std::vector<std::pair<Id, engine::Ref<Screen>>> entries_;
};

// A stack kept bottom first, from its top.
template <class Id> std::vector<Id> TopFirst(const std::vector<Id>& stack) {
    return {stack.rbegin(), stack.rend()};
}

} // namespace Marvolt::UI
