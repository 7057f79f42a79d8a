#pragma once
// The game's event: handlers are added and removed by id and raised in the order added.
// A raise works on the handler list as it was when the raise began, as multicast delegates
// do: a handler added during a raise is first called by the next raise, and one removed
// during a raise is still called by the raise under way. Raising with no handlers does
// nothing (that is `SafeInvoke`). Main thread only.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Marvolt {

using HandlerId = uint64_t;

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the id that removes this handler; 0 when handler is empty.
    HandlerId Add(Handler handler, const void* owner = nullptr) {
        if (!handler)
            return 0;
        HandlerId id = NextId();
        handlers_ = Copy();
        handlers_->push_back({id, owner, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    HandlerId operator+=(Handler handler) { return Add(std::move(handler)); }

    // True when the handler was there.
    bool Remove(HandlerId id) {
        if (!id || !handlers_)
            return false;
        auto next = Copy();
        auto it = std::find_if(next->begin(), next->end(), [id](const Entry& e) { return e.id == id; });
        if (it == next->end())
            return false;
        next->erase(it);
        handlers_ = std::move(next);
        return true;
    }
    void operator-=(HandlerId id) { Remove(id); }
    // Removes every handler added with this owner.
    void RemoveOwner(const void* owner) {
        if (!owner || !handlers_)
            return;
        auto next = Copy();
        std::erase_if(*next, [owner](const Entry& e) { return e.owner == owner; });
        handlers_ = std::move(next);
    }
    void Clear() { handlers_.reset(); }
    bool HasHandlers() const { return handlers_ && !handlers_->empty(); }
    size_t Count() const { return handlers_ ? handlers_->size() : 0; }

    void SafeInvoke(Args... args) const {
        auto snapshot = handlers_; // the list as it is now; changes make a new list
        if (!snapshot)
            return;
        for (const Entry& e : *snapshot)
            (*e.handler)(args...);
    }
    void operator()(Args... args) const { SafeInvoke(args...); }

private:
    struct Entry {
        HandlerId id;
        const void* owner;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<List> Copy() const {
        return handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
    }
    static HandlerId NextId() {
        static HandlerId next = 1;
        return next++;
    }
    std::shared_ptr<List> handlers_;
};

// Runs a callback only if it is set.
template <class F, class... Args> void SafeInvoke(const F& callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace Marvolt
