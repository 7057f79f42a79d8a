/*
 * Plays one clip at a time: Update steps the playback, passes the clip's events to the registered
 * handlers, and at the end calls first the callback given to Play, then the end handlers.
 */
#include "engine/Animation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <exception>

namespace engine {

namespace {
// Logs a standard exception from a callback instead of passing it on, so the end handlers after it
// still run.
void Guard(const char* what, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + ": " + e.what());
    }
}
} // namespace

bool Animation::Play() { return Play(clip); }

bool Animation::Play(const std::string& name, Handler onEnd) {
    auto c = AnimationClip::Load(name);
    if (!c)
        return false;
    // Replaced only once the clip is found, so a failed Play leaves the current clip and its
    // callback alone.
    onEnd_ = std::move(onEnd);
    playback_.Start(c, gameObject(), c->loop);
    return true;
}

void Animation::Stop() {
    playback_.Stop();
    onEnd_ = nullptr;
}

bool Animation::IsPlaying(const std::string& name) const {
    return playback_.playing() && playback_.clip() && playback_.clip()->name == name;
}

std::string Animation::currentClip() const {
    return playback_.clip() ? playback_.clip()->name : std::string();
}

int Animation::AddEventHandler(const std::string& function, Handler handler) {
    return handlers_.Add(function, std::move(handler));
}

void Animation::RemoveEventHandler(int id) {
    handlers_.Remove(id);
    std::erase_if(endHandlers_, [id](const auto& n) { return n.first == id; });
}

int Animation::AddEndHandler(std::function<void(const std::string&)> handler) {
    int id = 100000 + nextId_++;
    endHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void Animation::Start() {
    if (playAutomatically && !clip.empty() && !playback_.playing())
        Play();
}

void Animation::Update() {
    float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    // Kept before the step, because a callback may start another clip while the end handlers need
    // the name of the one that ended.
    auto playing = playback_.clip();
    if (playback_.Advance(dt, gameObject(), [this](const std::string& fn) { handlers_.Raise(fn); })) {
        // Taken out before the call, so that a callback which calls Play can set a new one without
        // losing it.
        Handler end = std::move(onEnd_);
        onEnd_ = nullptr;
        if (end)
            Guard("an animation's end", end);
        // Handlers may add or remove others during the loop, so it runs over a copy.
        auto handlers = endHandlers_;
        for (auto& entry : handlers) {
            const auto& h = entry.second;
            if (h)
                Guard("an animation's end", [&] { h(playing ? playing->name : std::string()); });
        }
    }
}

} // namespace engine
