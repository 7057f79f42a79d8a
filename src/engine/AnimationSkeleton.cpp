/*
 * Runs named animations as timers on numbered tracks and reports their completions and ends
 * through callbacks. SetAnimation and AddAnimation make entries whose durations come from the
 * shared SkeletonData; Update moves each track's current entry, fires its completions and then
 * brings in the queued one. Callbacks may call back into the component, so tracks are changed
 * before End is fired and looked up again after Complete.
 */
#include "engine/AnimationSkeleton.h"

#include "engine/GameObject.h"
#include "engine/JsonAssetCache.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "engine/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

namespace {
// Keeps rounding in the summed frame times from pushing a completion to the next frame.
constexpr double TimeEpsilon = 1e-5;

} // namespace

bool SkeletonData::HasSkin(const std::string& skin) const {
    return anySkin || std::find(skins.begin(), skins.end(), skin) != skins.end();
}

std::optional<SkeletonData> SkeletonData::FromJson(const std::string& name, const nlohmann::json& j,
                                                   std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SkeletonData> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!j.is_object())
        return fail("not an object");
    SkeletonData d;
    d.name = name;
    d.defaultDuration = std::max(0.0f, j.value("defaultDuration", 1.0f));
    if (j.contains("skins")) {
        // A string other than "*" is refused, while leaving skins out altogether accepts every
        // name.
        if (j["skins"].is_string() && j["skins"] == "*")
            d.anySkin = true;
        else if (j["skins"].is_array())
            for (auto& s : j["skins"])
                d.skins.push_back(s.get<std::string>());
        else
            return fail("skins is neither a list nor \"*\"");
    } else {
        d.anySkin = true;
    }
    // An empty list means no check: SetAttachment then takes any slot name.
    if (j.contains("slots"))
        for (auto& s : j["slots"])
            d.slots.push_back(s.get<std::string>());
    if (j.contains("animations")) {
        if (!j["animations"].is_object())
            return fail("animations is not an object");
        for (auto& [n, a] : j["animations"].items()) {
            if (!a.is_object() || !a.contains("duration") || !a["duration"].is_number())
                return fail("the animation " + n + " has no duration");
            d.animations[n] = std::max(0.0f, a["duration"].get<float>());
        }
    }
    return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    return JsonAssetCache<SkeletonData>::Load("Animations/Skeletons", "skeleton", name,
                                              &SkeletonData::FromJson, [](const std::string& missing) {
                                                  // A figure that cannot be read still plays: every skin,
                                                  // default durations.
                                                  SkeletonData d;
                                                  d.name = missing;
                                                  d.anySkin = true;
                                                  return std::optional<SkeletonData>(std::move(d));
                                              });
}

// Loads on first use and again when skeletonDataAsset has changed. loadedName_ keeps the name as
// set, even when empty, so a figure that falls back to "Default" is not loaded again at each call.
const std::shared_ptr<const SkeletonData>& SkeletonAnimation::data() {
    if (!data_ || loadedName_ != skeletonDataAsset) {
        loadedName_ = skeletonDataAsset;
        data_ = SkeletonData::Load(skeletonDataAsset.empty() ? std::string("Default") : skeletonDataAsset);
    }
    return data_;
}

void SkeletonAnimation::Awake() { Initialize(false); }

// Does nothing when the figure is already loaded under the same name, unless overwrite is set.
// Otherwise tracks are dropped without End calls, and skin and attachments are cleared too.
void SkeletonAnimation::Initialize(bool overwrite) {
    if (data_ && !overwrite && loadedName_ == skeletonDataAsset)
        return;
    data_.reset();
    data();
    tracks_.clear();
    attachments_.clear();
    skin_.clear();
    if (!initialSkin.empty())
        SetSkin(initialSkin);
}

bool SkeletonAnimation::SetSkin(const std::string& skin) {
    if (!data()->HasSkin(skin)) {
        Log::Error("Skin not found: " + skin + " (skeleton " + data()->name + ")");
        return false;
    }
    skin_ = skin;
    return true;
}

void SkeletonAnimation::SetToSetupPose() { attachments_.clear(); }

bool SkeletonAnimation::SetAttachment(const std::string& slot, const std::string& attachment) {
    const auto& slots = data()->slots;
    if (!slots.empty() && std::find(slots.begin(), slots.end(), slot) == slots.end()) {
        Log::Warning("The skeleton " + data()->name + " has no slot " + slot);
        return false;
    }
    attachments_[slot] = attachment;
    return true;
}

std::string SkeletonAnimation::GetAttachment(const std::string& slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? std::string() : it->second;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, const std::string& animation, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->animation = animation;
    e->trackIndex = track;
    e->loop = loop;
    const auto& d = data();
    auto it = d->animations.find(animation);
    if (it != d->animations.end()) {
        e->duration = it->second;
    } else {
        e->duration = d->defaultDuration;
        // insert reports true only for a new name, so each unknown animation warns once per
        // component.
        if (warned_.insert(animation).second)
            Log::Warning("The skeleton " + d->name + " has no animation " + animation + "; it runs for " +
                         std::to_string(d->defaultDuration) + " s");
    }
    return e;
}

void SkeletonAnimation::Fire(const TrackEntry::Callback& cb, TrackEntry& e) {
    if (!cb)
        return;
    // The callback may assign a new function to the very member it was called from; the copy keeps
    // the running one alive.
    auto copy = cb;
    try {
        copy(e);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in a skeleton animation callback: ") + ex.what());
    }
}

void SkeletonAnimation::EndEntry(const std::shared_ptr<TrackEntry>& e) {
    if (!e || e->ended_)
        return;
    // Set before the call, so an End callback that clears or replaces tracks cannot bring a second
    // End for this entry.
    e->ended_ = true;
    Fire(e->End, *e);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& animation,
                                                            bool loop) {
    auto e = MakeEntry(track, animation, loop);
    e->startedFrame_ = Time::frameCount();
    // The new entry is in place and the old queue taken out before End is fired, so a callback
    // sees the new state. It may itself set another animation, and then the returned entry is no
    // longer current.
    Track& t = tracks_[track];
    auto old = t.current;
    auto queued = std::move(t.queue);
    t.queue.clear();
    t.current = e;
    EndEntry(old);
    for (auto& q : queued)
        EndEntry(q);
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, const std::string& animation,
                                                            bool loop, float delay) {
    Track& t = tracks_[track];
    // With nothing to wait for, the entry starts at once and delay is not used.
    if (!t.current)
        return SetAnimation(track, animation, loop);
    auto e = MakeEntry(track, animation, loop);
    e->delay = delay;
    t.queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

void SkeletonAnimation::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end())
        return;
    // Taken out of the map first, so an animation that an End callback starts on this track is not
    // erased with it.
    Track t = std::move(it->second);
    tracks_.erase(it);
    EndEntry(t.current);
    for (auto& q : t.queue)
        EndEntry(q);
}

void SkeletonAnimation::ClearTracks() {
    // ClearTrack erases from tracks_, which would break a loop over the map itself.
    std::vector<int> ids;
    for (auto& [id, t] : tracks_)
        ids.push_back(id);
    for (int id : ids)
        ClearTrack(id);
}

void SkeletonAnimation::Update() {
    if (!valid)
        return;
    float dt = Time::deltaTime() * timeScale;
    // The tracks as they stood (callbacks may change them), in room kept between frames.
    std::vector<int> ids = std::move(updateIds_);
    ids.clear();
    for (auto& [id, t] : tracks_)
        ids.push_back(id);
    for (int id : ids) {
        // A callback of an earlier track may have cleared this one.
        auto it = tracks_.find(id);
        if (it == tracks_.end() || !it->second.current)
            continue;
        auto e = it->second.current; // callbacks may replace it
        if (e->startedFrame_ == Time::frameCount())
            continue;
        // The time runs on across loops, and completions are derived from it. With a duration of
        // 0.5 and a time of 1.3, done is 2, so a looping entry that had completed once fires once
        // more.
        e->trackTime_ += dt * e->timeScale;
        int done;
        // Zero durations skip the division: a looping entry completes once per update, any other
        // just once.
        if (e->duration <= 0)
            done = e->loop ? e->completions_ + 1 : 1;
        else if (e->loop)
            done = static_cast<int>(std::floor((e->trackTime_ + TimeEpsilon) / e->duration));
        else
            done = e->trackTime_ + TimeEpsilon >= e->duration ? 1 : 0;
        while (e->completions_ < done) {
            // Counted before the callbacks, so IsComplete already holds inside them for an entry
            // that does not loop. The common handler runs even if Complete has replaced the entry.
            ++e->completions_;
            Fire(e->Complete, *e);
            Fire(onComplete_, *e);
            auto now = tracks_.find(id);
            if (now == tracks_.end() || now->second.current != e)
                break; // replaced by a callback
        }
        // A queued entry follows once the current one has run out (plus its delay).
        auto now = tracks_.find(id);
        if (now == tracks_.end() || now->second.current != e || now->second.queue.empty())
            continue;
        auto next = now->second.queue.front();
        // Measured from the current entry's start, so a looping one also gives way after its first
        // pass: duration 2 and delay 0.5 switch at 2.5. An entry queued later than that follows at
        // the next update.
        double startAt = e->duration + next->delay;
        if (e->trackTime_ + TimeEpsilon >= startAt) {
            now->second.queue.erase(now->second.queue.begin());
            now->second.current = next;
            // The new entry begins at time 0 in the next frame; time the old one ran past the
            // switch is not carried over.
            next->startedFrame_ = Time::frameCount();
            EndEntry(e);
        }
    }
    updateIds_ = std::move(ids);
}

} // namespace engine
