#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// Frame times that sum to a wait within this much count as reaching it.
constexpr double TimeEpsilon = 1e-5;

// What the frame passes read of every record comes first, in one cache line.
struct Record {
    uint64_t id = 0;
    detail::WaitKind kind = detail::WaitKind::None;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    bool finished = false; // frame destroyed, waiting to leave the list
    int64_t frame = 0;
    double start = 0;
    double seconds = 0;
    const Component* hostKey = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    Ref<Component> host;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> op;
};

struct State {
    std::vector<std::unique_ptr<Record>> records;                     // in start order
    std::unordered_map<uint64_t, Record*> ids;                        // records not finished, by id
    std::unordered_map<const Component*, std::vector<Record*>> hosts; // the same, by host
    size_t finishedCount = 0;                                         // finished records still in the list
    std::vector<Record*> endOfFrame;     // waiting for the end of this frame, in the order they asked
    std::vector<Record*> endOfFramePass; // those the end-of-frame pass resumes
    uint64_t nextId = 1;
    Record* current = nullptr;
    int passes = 0;
    double scaled = 0, unscaled = 0;
    int64_t syncedFrame = 0;
};

State& S() {
    static State s;
    return s;
}

// Totals of frame time, in double, caught up with the frame being run.
void SyncClock() {
    auto& s = S();
    if (s.syncedFrame != Time::frameCount()) {
        if (Time::frameCount() > s.syncedFrame) {
            s.scaled += Time::deltaTime();
            s.unscaled += Time::unscaledDeltaTime();
        }
        s.syncedFrame = Time::frameCount();
    }
}

Record* Find(uint64_t id) {
    auto& ids = S().ids;
    auto it = ids.find(id);
    return it == ids.end() ? nullptr : it->second;
}

void Unindex(Record* r) {
    auto& s = S();
    s.ids.erase(r->id);
    if (!r->hostKey)
        return;
    auto it = s.hosts.find(r->hostKey);
    if (it == s.hosts.end())
        return;
    std::erase(it->second, r);
    if (it->second.empty())
        s.hosts.erase(it);
}

// Destroys the routine's frames (nested ones go with it).
void Finish(Record* r) {
    if (r->finished)
        return;
    r->finished = true;
    ++S().finishedCount;
    Unindex(r);
    auto root = r->root;
    r->root = nullptr;
    r->condition = nullptr;
    r->op.reset();
    if (root)
        root.destroy();
}

// Drops finished records once no pass walks the list: at the end of a frame pass (which
// walks the whole list anyway), else only when they are many, so that starting and stopping
// one routine does not walk them all.
void Prune(bool framePass = false) {
    auto& s = S();
    if (s.passes != 0 || s.current || s.finishedCount == 0)
        return;
    if (!framePass && s.finishedCount * 2 < s.records.size())
        return;
    std::erase_if(s.endOfFrame, [](const Record* r) { return r->finished; });
    std::erase_if(s.records, [](const auto& r) { return r->finished; });
    s.finishedCount = 0;
}

void Resume(Record* r) {
    auto& s = S();
    Record* previous = s.current;
    s.current = r;
    r->running = true;
    r->kind = detail::WaitKind::None;
    auto h = r->current;
    h.resume();
    r->running = false;
    s.current = previous;
    if (r->done || r->stopRequested)
        Finish(r);
}

bool HostGone(const Record* r) {
    if (!r->hostKey)
        return false;
    Component* c = r->host.get();
    return !c || !c->gameObject() || !c->gameObject()->activeInHierarchy();
}

bool WaitOver(Record* r, int64_t frame) {
    using detail::WaitKind;
    auto& s = S();
    switch (r->kind) {
    case WaitKind::NextFrame:
        return frame > r->frame;
    case WaitKind::Seconds:
        return frame > r->frame && s.scaled - r->start + TimeEpsilon >= r->seconds;
    case WaitKind::RealSeconds:
        return frame > r->frame && s.unscaled - r->start + TimeEpsilon >= r->seconds;
    case WaitKind::Condition:
        if (frame <= r->frame)
            return false;
        try {
            return !r->condition || r->condition();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
            r->stopRequested = true;
            return false;
        }
    case WaitKind::Async:
        return !r->op || r->op->isDone();
    default:
        return false;
    }
}

} // namespace

void AsyncOperation::Complete() {
    if (done_.exchange(true))
        return;
    progress_.store(1);
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks)
        if (cb)
            cb();
}

void AsyncOperation::OnCompleted(std::function<void()> cb) {
    if (!cb)
        return;
    if (isDone())
        cb();
    else
        callbacks_.push_back(std::move(cb));
}

namespace detail {

void SuspendCurrent(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> condition,
                    std::shared_ptr<AsyncOperation> op) {
    Record* r = S().current;
    if (!r) {
        Log::Error("A routine waited outside of the routine runner");
        return;
    }
    SyncClock();
    r->current = h;
    r->kind = kind;
    r->frame = Time::frameCount();
    r->seconds = seconds;
    r->start = kind == WaitKind::RealSeconds ? S().unscaled : S().scaled;
    r->condition = std::move(condition);
    r->op = std::move(op);
    if (kind == WaitKind::EndOfFrame)
        S().endOfFrame.push_back(r);
}

void ReportException(const char* what) {
    Record* r = S().current;
    std::string host = "no host";
    if (r && r->host && r->host->gameObject())
        host = r->host->gameObject()->name();
    Log::Error(std::string("Exception in a routine on ") + host + ": " + what);
}

} // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_)
            h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_)
        h_.destroy();
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    if (auto c = h.promise().continuation)
        return c;
    if (Record* r = S().current)
        r->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        detail::ReportException(e.what());
    } catch (...) {
        detail::ReportException("unknown exception");
    }
}

bool RoutineHandle::IsRunning() const {
    const Record* r = id_ ? Find(id_) : nullptr;
    return r && !r->done && !r->stopRequested;
}
void RoutineHandle::Stop() const { Routines::Stop(*this); }

RoutineHandle Routines::Start(Component* host, Routine routine) {
    if (!routine.valid())
        return {};
    if (host &&
        (host->IsDestroyPending() || !host->gameObject() || !host->gameObject()->activeInHierarchy())) {
        Log::Warning("A routine could not start because the object " +
                     (host->gameObject() ? host->gameObject()->name() : std::string("?")) + " is inactive");
        return {};
    }
    auto& s = S();
    SyncClock();
    auto rec = std::make_unique<Record>();
    rec->id = s.nextId++;
    if (host) {
        rec->host = host;
        rec->hostKey = host;
        s.hosts[host].push_back(rec.get());
    }
    s.ids.emplace(rec->id, rec.get());
    rec->root = routine.Release();
    rec->current = rec->root;
    rec->frame = Time::frameCount();
    Record* r = rec.get();
    s.records.push_back(std::move(rec));
    uint64_t id = r->id;
    ++s.passes;
    Resume(r);
    --s.passes;
    Prune();
    return RoutineHandle(id);
}

void Routines::Stop(RoutineHandle handle) {
    Record* r = handle.id() ? Find(handle.id()) : nullptr;
    if (!r)
        return;
    if (r->running)
        r->stopRequested = true;
    else
        Finish(r);
    Prune();
}

void Routines::StopAll(const Component* host) { OnHostStopped(host); }

int Routines::RunningCount() {
    int n = 0;
    for (auto& r : S().records)
        if (!r->finished && !r->done && !r->stopRequested)
            ++n;
    return n;
}

double Routines::SecondsToNextWake() {
    using detail::WaitKind;
    SyncClock();
    auto& s = S();
    double soonest = std::numeric_limits<double>::infinity();
    for (auto& r : s.records) {
        if (r->finished || r->done || r->stopRequested)
            continue;
        switch (r->kind) {
        case WaitKind::Seconds:
            if (Time::timeScale() > 0)
                soonest =
                    std::min(soonest, std::max(0.0, r->seconds - (s.scaled - r->start)) / Time::timeScale());
            break;
        case WaitKind::RealSeconds:
            soonest = std::min(soonest, std::max(0.0, r->seconds - (s.unscaled - r->start)));
            break;
        case WaitKind::None:
            break;
        default:
            return 0;
        }
    }
    return soonest;
}

int Routines::RunningOn(const Component* host) {
    int n = 0;
    for (auto& r : S().records)
        if (!r->finished && !r->done && !r->stopRequested && r->hostKey == host)
            ++n;
    return n;
}

void Routines::OnHostStopped(const Component* host) {
    auto& s = S();
    auto it = host ? s.hosts.find(host) : s.hosts.end();
    if (it == s.hosts.end())
        return;
    // Finishing takes records out of the host's list: walk a copy.
    std::vector<Record*> hosted = it->second;
    for (Record* r : hosted) {
        if (r->finished)
            continue;
        if (r->running)
            r->stopRequested = true;
        else
            Finish(r);
    }
    Prune();
}

void Routines::ResumeAfterUpdate() {
    auto& s = S();
    SyncClock();
    int64_t frame = Time::frameCount();
    ++s.passes;
    size_t n = s.records.size();
    for (size_t i = 0; i < n; ++i) {
        Record* r = s.records[i].get();
        if (r->finished || r->running || r->kind == detail::WaitKind::EndOfFrame ||
            r->kind == detail::WaitKind::None)
            continue;
        if (HostGone(r)) {
            Finish(r);
            continue;
        }
        if (WaitOver(r, frame))
            Resume(r);
        else if (r->stopRequested)
            Finish(r);
    }
    --s.passes;
    Prune(true);
}

void Routines::ResumeEndOfFrame() {
    auto& s = S();
    ++s.passes;
    // Those that wait now; the ones that ask during this pass wait for the next frame's end.
    // Records stay in the list while a pass runs, so they are kept by address.
    std::vector<Record*>& waiting = s.endOfFramePass;
    waiting.swap(s.endOfFrame);
    // In the order the routines were started, as they stand in the list.
    auto started = [](const Record* a, const Record* b) {
        return a->id < b->id;
    };
    if (!std::is_sorted(waiting.begin(), waiting.end(), started))
        std::sort(waiting.begin(), waiting.end(), started);
    for (Record* r : waiting) {
        if (r->finished || r->running || r->kind != detail::WaitKind::EndOfFrame)
            continue;
        if (HostGone(r)) {
            Finish(r);
            continue;
        }
        Resume(r);
    }
    waiting.clear();
    --s.passes;
    Prune(true);
}

void Routines::Reset() {
    auto& s = S();
    // Destroying frames can run destructors that touch the runner: take the list first. A
    // routine that is running right now (the reset came from inside it) ends at its next wait.
    auto records = std::move(s.records);
    s.records.clear();
    std::vector<std::unique_ptr<Record>> keep;
    for (auto& r : records) {
        if (r->running) {
            r->stopRequested = true;
            keep.push_back(std::move(r));
        } else {
            Finish(r.get());
        }
    }
    s.ids.clear();
    s.hosts.clear();
    s.endOfFrame.clear();
    s.finishedCount = 0;
    for (auto& r : keep) {
        s.ids.emplace(r->id, r.get());
        if (r->hostKey)
            s.hosts[r->hostKey].push_back(r.get());
        s.records.push_back(std::move(r));
    }
    s.scaled = s.unscaled = 0;
    s.syncedFrame = 0;
}

} // namespace engine
