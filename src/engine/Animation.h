#pragma once
// The clip player of a scene object: plays named clips (AnimationClip) one at a time, calls
// the handlers registered for the clips' named events, and the end callback given to Play
// when a clip that does not loop ends. Steps in its Update on scaled time (or unscaled).

#include "engine/AnimationClip.h"
#include "engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Animation : public Component {
public:
    using Handler = std::function<void()>;

    std::string clip;               // the default clip
    bool playAutomatically = false; // plays the default clip when the component starts
    float speed = 1;
    bool unscaledTime = false;

    // Plays the default clip.
    bool Play();
    // Starts the clip from its beginning (replacing the one playing, whose end callback is
    // dropped); false, with a warning, when there is no such clip.
    bool Play(const std::string& name, Handler onEnd = {});
    void Stop();
    bool IsPlaying() const { return playback_.playing(); }
    bool IsPlaying(const std::string& name) const;
    // The clip playing or played last.
    std::string currentClip() const;
    float time() const { return playback_.time(); }

    // Handlers of the clips' events by function name; returns an id for RemoveEventHandler.
    int AddEventHandler(const std::string& function, Handler handler);
    void RemoveEventHandler(int id);
    // Raised with the clip's name whenever a clip that does not loop ends.
    int AddEndHandler(std::function<void(const std::string& clip)> handler);

    void Start() override;
    void Update() override;

protected:
    ClipPlayback playback_;

private:
    AnimationEventHandlers handlers_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> endHandlers_;
    Handler onEnd_;
    int nextId_ = 1;
};

} // namespace engine
