#pragma once
// The skeletal animation of a figure (mentor, heroes, chests): skins by name, animations on
// tracks that loop or complete, a setup pose and slots. There are no bones to draw; the
// figure's data (assets/Animations/Skeletons/<name>.json) gives each animation's duration,
// so completions come after the same times in a window and headless:
//
//   {"skins": ["default", "skin_1"], "slots": ["COUNTER"], "defaultDuration": 1,
//    "animations": {"3": {"duration": 2.0}, "Init": {"duration": 0.5}}}
//
// "skins": "*" accepts any skin name. An animation the data does not name runs for
// defaultDuration (with a warning once), so a figure always completes.

#include "engine/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct SkeletonData {
    std::string name;
    bool anySkin = false;
    std::vector<std::string> skins;
    std::vector<std::string> slots;
    std::map<std::string, float> animations; // name -> duration
    float defaultDuration = 1;

    bool HasSkin(const std::string& skin) const;
    // The figure of that name, read once; a missing one is an empty figure taking any skin.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);
    static std::optional<SkeletonData> FromJson(const std::string& name, const nlohmann::json& json,
                                                std::string* error = nullptr);
};

// One animation set on a track.
class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry&)>;

    std::string animation;
    int trackIndex = 0;
    bool loop = false;
    float duration = 0;
    float timeScale = 1;
    float delay = 0; // for queued entries: seconds after the previous one ends

    // Each completion (every loop, or once at the end of one that does not loop).
    Callback Complete;
    // When the entry is replaced or its track cleared.
    Callback End;

    float trackTime() const { return static_cast<float>(trackTime_); }
    int completions() const { return completions_; }
    bool IsComplete() const { return !loop && completions_ > 0; }

private:
    friend class SkeletonAnimation;
    double trackTime_ = 0;
    int completions_ = 0;
    bool ended_ = false;
    int64_t startedFrame_ = -1;
};

class SkeletonAnimation : public Component {
public:
    std::string skeletonDataAsset; // the figure's name
    std::string initialSkin;
    float timeScale = 1;
    // Drawn or not (the figure has no picture of its own; screens read this).
    bool rendererEnabled = true;
    // A figure marked invalid is neither updated nor applied.
    bool valid = true;

    // Loads the figure again (overwrite: even when loaded), with the initial skin and no
    // animation.
    void Initialize(bool overwrite = false);
    // False (with an error) for a skin the figure does not have; the skin is kept.
    bool SetSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }
    void SetToSetupPose();
    // Empties a slot ("" attachment) or shows an attachment in it.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    std::string GetAttachment(const std::string& slot) const;

    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    // Queued after the track's current entry ends (plus delay).
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop,
                                             float delay = 0);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // Every completion of any track.
    void SetCompleteHandler(TrackEntry::Callback handler) { onComplete_ = std::move(handler); }

    const std::shared_ptr<const SkeletonData>& data();
    void Awake() override;
    void Update() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& animation, bool loop);
    void EndEntry(const std::shared_ptr<TrackEntry>& e);
    void Fire(const TrackEntry::Callback& cb, TrackEntry& e);

    std::shared_ptr<const SkeletonData> data_;
    std::string loadedName_;
    std::string skin_;
    std::map<int, Track> tracks_;
    std::vector<int> updateIds_; // room for Update's list of tracks
    std::map<std::string, std::string> attachments_;
    std::set<std::string> warned_;
    TrackEntry::Callback onComplete_;
};

} // namespace engine
