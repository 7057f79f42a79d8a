#pragma once
// The screens a manager keeps, by id in the order they registered, each held by a weak
// handle; what the four screen managers share of getting, preloading and registering them;
// and the managers' debug dumps, one "Main[Open]" entry per screen.

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"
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
    // Add, with the warning logged when the id is taken.
    bool Register(Id id, Screen* screen, const std::string& takenWarning) {
        if (Add(id, screen))
            return true;
        engine::Log::Warning(takenWarning);
        return false;
    }
    // The registered screen, else one made from the template of the id's name.
    Screen* FindOrPreload(Id id, const std::vector<engine::Ref<engine::GameObject>>& templates) {
        if (Screen* screen = Find(id))
            return screen;
        return Preload(id, templates);
    }
    // Makes the screen from the template of the id's name: the copy registers itself as it
    // wakes. Null when there is no such template (or the copy did not register).
    Screen* Preload(Id id, const std::vector<engine::Ref<engine::GameObject>>& templates) {
        const std::string name = ToString(id);
        for (const auto& entry : templates) {
            engine::GameObject* original = entry.get();
            if (!original || original->name() != name)
                continue;
            engine::GameObject* copy = engine::Instantiate(original);
            copy->SetName(name);
            copy->SetActive(true);
            return Find(id);
        }
        return nullptr;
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

// The one screen a manager keeps beside its table (the main menu, the gameplay side menu):
// taken at its registration, when it counts as open. False, with "<what> already registered
// <id held>", when one is held already.
template <class Id, class Screen>
bool TakeStanding(engine::Ref<Screen>& held, Id& heldId, Id id, Screen* screen, const char* what) {
    if (held) {
        engine::Log::Warning(std::string(what) + " already registered " + ToString(heldId));
        return false;
    }
    held = screen;
    heldId = id;
    screen->state = ViewState::Open;
    return true;
}

// The standing screen when the id is its own, else the table's.
template <class Id, class Screen>
Screen* FindWithStanding(const ScreenTable<Id, Screen>& table, const engine::Ref<Screen>& held, Id heldId,
                         Id id) {
    if (held && id == heldId)
        return held.get();
    return table.Find(id);
}

// A stack kept bottom first, from its top.
template <class Id> std::vector<Id> TopFirst(const std::vector<Id>& stack) {
    return {stack.rbegin(), stack.rend()};
}

} // namespace Marvolt::UI
