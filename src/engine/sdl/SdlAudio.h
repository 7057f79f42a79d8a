#pragma once
// The SDL2_mixer audio driver of window builds: effects on mixer channels, music as one
// mixer track. Opens the audio device itself (any SDL audio driver, the dummy one included).

#include "engine/AudioBackend.h"

#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    bool Init() override;
    void Shutdown() override;
    void PlayEffect(const EffectStart& effect) override;
    void SetEffectOutput(uint64_t voice, float output) override;
    void StopEffect(uint64_t voice) override;
    void PlayMusic(const AudioClipPtr& clip, bool loop, float output) override;
    void SetMusicOutput(float output) override;
    void StopMusic() override;
    const char* Name() const override { return "SDL2_mixer"; }

    // Mixer channels playing now, and effects started since Init.
    int PlayingChannels() const;
    int EffectsStarted() const { return effectsStarted_; }
    bool MusicPlaying() const;

private:
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(uint64_t voice) const;

    bool open_ = false;
    bool ownsSubsystem_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    std::map<int, uint64_t> channelVoice_;
    int effectsStarted_ = 0;
};

} // namespace engine
