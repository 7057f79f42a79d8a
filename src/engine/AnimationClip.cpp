/*
 * Parses clips from JSON, poses an object tree at a given time and moves one clip along the frame
 * clock. FromJson checks and sorts keys and events, and Sample and ClipPlayback::Advance lean on
 * that order. Start poses the object at time 0; Advance then adds time, samples the clip and hands
 * the names of events it passed to a callback. AnimationEventHandlers turns such names into calls,
 * but it and ClipPlayback do not know each other, so their owner has to join them.
 */
#include "engine/AnimationClip.h"

#include "engine/GameObject.h"
#include "engine/JsonAssetCache.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "engine/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <map>

namespace engine {

namespace {

// Slack in seconds for comparing summed frame times. Three steps of 0.1f add up to slightly less
// than 0.3f, so without it a clip of 0.3 s would end a frame late.
constexpr double TimeEpsilon = 1e-5;

struct PropertyName {
    const char* name;
    ClipProperty property;
    int components;
};
// The component count picks how FromJson reads a key: 0 takes a string, 1 a number or boolean, 3
// or more an array.
const PropertyName Properties[] = {
    {"localPosition", ClipProperty::LocalPosition, 3},
    {"localPosition.x", ClipProperty::LocalPositionX, 1},
    {"localPosition.y", ClipProperty::LocalPositionY, 1},
    {"localPosition.z", ClipProperty::LocalPositionZ, 1},
    {"localScale", ClipProperty::LocalScale, 3},
    {"localScale.x", ClipProperty::LocalScaleX, 1},
    {"localScale.y", ClipProperty::LocalScaleY, 1},
    {"localEulerZ", ClipProperty::LocalEulerZ, 1},
    {"color", ClipProperty::Color, 4},
    {"alpha", ClipProperty::Alpha, 1},
    {"sprite", ClipProperty::Sprite, 0},
    {"active", ClipProperty::Active, 1},
};

// Compares the name with ToString of each Ease from Linear to InOutBounce, so an ease is found
// only if its enumerator lies in that range.
std::optional<Ease> EaseByName(const std::string& name) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
        if (name == ToString(static_cast<Ease>(e)))
            return static_cast<Ease>(e);
    return std::nullopt;
}

bool Held(ClipProperty p) { return p == ClipProperty::Sprite || p == ClipProperty::Active; }

} // namespace

std::optional<AnimationClip> AnimationClip::FromJson(const std::string& name, const nlohmann::json& j,
                                                     std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<AnimationClip> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!j.is_object() || !j.contains("length") || !j["length"].is_number())
        return fail("no length");
    AnimationClip clip;
    clip.name = name;
    clip.length = std::max(0.0f, j["length"].get<float>());
    clip.loop = j.value("loop", false);
    if (j.contains("curves")) {
        for (const auto& c : j["curves"]) {
            ClipCurve curve;
            curve.path = c.value("path", std::string());
            std::string prop = c.value("property", std::string());
            const PropertyName* found = nullptr;
            for (const auto& p : Properties)
                if (prop == p.name)
                    found = &p;
            if (!found)
                return fail("unknown property '" + prop + "'");
            curve.property = found->property;
            std::string ease = c.value("ease", std::string("Linear"));
            if (ease == "step") {
                curve.step = true;
            } else if (auto e = EaseByName(ease)) {
                curve.ease = *e;
            } else {
                return fail("unknown ease '" + ease + "'");
            }
            // A held property steps even when the file names an ease for it.
            curve.step = curve.step || Held(curve.property);
            // Sample reads the first key without a check, so a curve without keys must be refused
            // here.
            if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty())
                return fail("a curve of '" + prop + "' has no keys");
            for (const auto& k : c["keys"]) {
                if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                    return fail("a key of '" + prop + "' is not [time, value]");
                ClipKey key;
                key.time = k[0].get<float>();
                const auto& v = k[1];
                if (found->components == 0) {
                    if (!v.is_string())
                        return fail("a key of '" + prop + "' is not a name");
                    key.text = v.get<std::string>();
                } else if (found->components == 1) {
                    if (v.is_boolean())
                        key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
                    else if (v.is_number())
                        key.value[0] = v.get<float>();
                    else
                        return fail("a key of '" + prop + "' is not a number");
                } else {
                    // A color may leave out its alpha: [1, 0.5, 0] passes the check and gets 1 as
                    // its fourth value.
                    if (!v.is_array() || static_cast<int>(v.size()) < std::min(found->components, 3))
                        return fail("a key of '" + prop + "' has too few numbers");
                    for (int i = 0; i < found->components; ++i)
                        key.value[i] = i < static_cast<int>(v.size()) ? v[i].get<float>() : 1.0f;
                }
                curve.keys.push_back(key);
            }
            // Stable, so keys with equal times keep the file's order. Sample takes the last of
            // them, which lets two keys at 0.2 make a sudden jump.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
            clip.curves.push_back(std::move(curve));
        }
    }
    if (j.contains("events")) {
        for (const auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string())
                return fail("an event has no function");
            // Playback would not reach an event past the end, so one at 0.5 in a clip of 0.4 s is
            // moved to 0.4.
            clip.events.push_back({std::clamp(e.value("time", 0.0f), 0.0f, clip.length), e["function"]});
        }
        // Advance walks the events with a single index and needs them in time order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& name) {
    return JsonAssetCache<AnimationClip>::Load("Animations/Clips", "animation clip", name,
                                               &AnimationClip::FromJson);
}

// Before its first key a curve gives that key's value, and after the last key the last one's.
// Curves are applied in list order, so a later one on the same property wins. A path that finds no
// child is skipped without a message.
void AnimationClip::Sample(GameObject* root, float t) const {
    if (!root)
        return;
    for (const auto& c : curves) {
        Transform* target = c.path.empty() ? root->transform() : root->transform()->Find(c.path);
        if (!target)
            continue;
        // The key at or before t, and the one after.
        size_t i = 0;
        while (i + 1 < c.keys.size() && c.keys[i + 1].time <= t)
            ++i;
        const ClipKey& a = c.keys[i];
        float v[4] = {a.value[0], a.value[1], a.value[2], a.value[3]};
        // Here this key is earlier than t and the next one later, so the duration given to the
        // ease is above zero. Linear keys [0, 0] and [0.2, 1] give 0.25 at t = 0.05.
        if (!c.step && i + 1 < c.keys.size() && t > a.time) {
            const ClipKey& b = c.keys[i + 1];
            float e = easing::Evaluate(c.ease, t - a.time, b.time - a.time);
            for (int k = 0; k < 4; ++k)
                v[k] = a.value[k] + (b.value[k] - a.value[k]) * e;
        }
        auto* sprite = target->gameObject()->GetComponent<SpriteRenderer>();
        // Read anew for each curve, so separate x and y curves combine instead of undoing each
        // other.
        Vector3 p = target->localPosition();
        Vector3 s = target->localScale();
        switch (c.property) {
        case ClipProperty::LocalPosition:
            target->SetLocalPosition({v[0], v[1], v[2]});
            break;
        case ClipProperty::LocalPositionX:
            target->SetLocalPosition({v[0], p.y, p.z});
            break;
        case ClipProperty::LocalPositionY:
            target->SetLocalPosition({p.x, v[0], p.z});
            break;
        case ClipProperty::LocalPositionZ:
            target->SetLocalPosition({p.x, p.y, v[0]});
            break;
        case ClipProperty::LocalScale:
            target->SetLocalScale({v[0], v[1], v[2]});
            break;
        case ClipProperty::LocalScaleX:
            target->SetLocalScale({v[0], s.y, s.z});
            break;
        case ClipProperty::LocalScaleY:
            target->SetLocalScale({s.x, v[0], s.z});
            break;
        case ClipProperty::LocalEulerZ:
            target->SetLocalEulerZ(v[0]);
            break;
        case ClipProperty::Color:
            if (sprite)
                sprite->color = Color{v[0], v[1], v[2], v[3]};
            break;
        case ClipProperty::Alpha:
            if (sprite)
                sprite->color.a = v[0];
            break;
        case ClipProperty::Sprite:
            if (sprite)
                sprite->sprite = a.text;
            break;
        case ClipProperty::Active:
            // The animated object's own active state is left alone; only children are switched.
            if (target != root->transform())
                target->gameObject()->SetActive(v[0] != 0);
            break;
        }
    }
}

int AnimationEventHandlers::Add(const std::string& function, Handler handler) {
    int id = nextId_++;
    handlers_.push_back({id, function, std::move(handler)});
    return id;
}

void AnimationEventHandlers::Remove(int id) {
    std::erase_if(handlers_, [id](const Named& n) { return n.id == id; });
}

void AnimationEventHandlers::Raise(const std::string& function) const {
    // Iterates over a copy, as a handler may change handlers_. One removed meanwhile still runs
    // this time, and one added waits for the next Raise.
    auto handlers = handlers_;
    for (auto& h : handlers) {
        if (h.function != function || !h.handler)
            continue;
        try {
            h.handler();
        } catch (const std::exception& e) {
            Log::Error("Exception in the animation event " + function + ": " + e.what());
        }
    }
}

// Events at time 0 are not raised here but by the first Advance that moves the clip. A null clip
// leaves the playback stopped.
void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, GameObject* root, bool loop) {
    clip_ = std::move(clip);
    time_ = 0;
    loops_ = 0;
    nextEvent_ = 0;
    loop_ = loop;
    playing_ = clip_ != nullptr;
    startedFrame_ = Time::frameCount();
    if (clip_)
        clip_->Sample(root, 0);
}

bool ClipPlayback::Advance(float dt, GameObject* root, const EventFn& onEvent) {
    if (!playing_ || !clip_ || startedFrame_ == Time::frameCount())
        return false;
    // Also keeps the old clip alive while its events are walked, and gives the check after each
    // event something to compare with.
    auto keep = clip_; // events may start another clip
    double length = keep->length;
    time_ += std::max(0.0f, dt);
    // Each turn plays up to the clip's end or the current time. A looping clip of 0.4 s that moves
    // from 0.3 by 0.6 stands at 0.9: it wraps twice, leaving 0.5 and then 0.1, and is last sampled
    // at 0.1.
    for (;;) {
        // A looping clip of length 0 must not wrap, since subtracting 0 would keep this loop
        // running forever.
        bool wrapped = loop_ && length > 0 && time_ + TimeEpsilon >= length;
        bool ended = !loop_ && time_ + TimeEpsilon >= length;
        double upTo = (wrapped || ended) ? length : time_;
        keep->Sample(root, static_cast<float>(upTo));
        while (nextEvent_ < keep->events.size() && keep->events[nextEvent_].time <= upTo + TimeEpsilon) {
            const std::string fn = keep->events[nextEvent_++].function;
            if (onEvent)
                onEvent(fn);
            if (clip_ != keep || !playing_)
                return false; // an event changed what plays
        }
        // Clearing playing_ makes later calls return false, so the end is reported once per Start.
        if (ended) {
            playing_ = false;
            time_ = length;
            ++loops_;
            return true;
        }
        if (!wrapped)
            return false;
        // Next loop: its events up to the new time.
        time_ = std::max(0.0, time_ - length);
        // The slack can wrap a little early, such as at 0.399995 of 0.4, hence the floor at 0 just
        // before. Events at the start of the new loop are raised in this same call.
        ++loops_;
        nextEvent_ = 0;
    }
}

} // namespace engine
