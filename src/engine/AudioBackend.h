#pragma once
// Where sounds go: a driver that plays them (SDL2_mixer in a window) or the recording null
// back end of headless runs. The audio service decides what plays when; a back end only
// starts, changes and stops voices and the one music track.

#include "engine/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One sound effect as it starts.
struct EffectStart {
    uint64_t voice = 0;
    AudioClipPtr clip;
    float volume = 1; // the clip's share as asked (1 when not given)
    float pitch = 1;
    bool loop = false;
    float delay = 0;  // as asked; the effect starts when it is over
    float output = 1; // what is heard: volume × effects volume, 0 while muted
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False when the device cannot be opened (the service then keeps the null back end).
    virtual bool Init() { return true; }
    virtual void Shutdown() {}
    virtual void PlayEffect(const EffectStart& effect) = 0;
    virtual void SetEffectOutput(uint64_t voice, float output) = 0;
    virtual void StopEffect(uint64_t voice) = 0;
    virtual void PlayMusic(const AudioClipPtr& clip, bool loop, float output) = 0;
    virtual void SetMusicOutput(float output) = 0;
    virtual void StopMusic() = 0;
    virtual const char* Name() const = 0;
};

// Plays nothing and keeps a list of everything asked of it, with the time it was asked.
class NullAudioBackend final : public AudioBackend {
public:
    enum class Kind { Effect, EffectOutput, StopEffect, Music, MusicOutput, StopMusic };
    struct Record {
        Kind kind;
        std::string clip;
        uint64_t voice = 0;
        float volume = 1;
        float pitch = 1;
        float delay = 0;
        float output = 1;
        bool loop = false;
        double time = 0; // unscaled seconds since the engine started
        int64_t frame = 0;
    };

    void PlayEffect(const EffectStart& effect) override;
    void SetEffectOutput(uint64_t voice, float output) override;
    void StopEffect(uint64_t voice) override;
    void PlayMusic(const AudioClipPtr& clip, bool loop, float output) override;
    void SetMusicOutput(float output) override;
    void StopMusic() override;
    const char* Name() const override { return "null"; }

    const std::vector<Record>& records() const { return records_; }
    // The effects started, in order (a shorthand over records()).
    std::vector<Record> Effects() const;
    void Clear() { records_.clear(); }

private:
    Record Now(Kind kind) const;
    std::vector<Record> records_;
};

} // namespace engine
