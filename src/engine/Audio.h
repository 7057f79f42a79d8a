#pragma once
// The audio service: sound effects by name (with delay, volume, pitch and looping), one
// music track at a time or a playlist, music and effect volumes (tweenable) and mute.
// Timing is on unscaled frame time, so delays and ends are the same in a window and headless.
// Clips are the files under assets/Sounds/, named without extension.

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/Tween.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SoundOptions {
    float delay = 0;                            // seconds before it starts
    std::optional<float> volume = std::nullopt; // the clip's own (1) when not given
    std::optional<float> pitch = std::nullopt;  // the clip's own (1) when not given
    bool loop = false;
};

// A sound effect asked for: waiting out its delay, playing, or over.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(uint64_t voice) : voice_(voice) {}
    // Waiting for its delay or playing.
    bool IsPlaying() const;
    void Stop() const;
    uint64_t voice() const { return voice_; }
    explicit operator bool() const { return voice_ != 0; }

private:
    uint64_t voice_ = 0;
};

class Audio {
public:
    // The clip of that name, loaded once; null (with one warning) when there is no such file.
    static AudioClipPtr Clip(const std::string& name);

    // A null clip plays nothing and gives an empty handle.
    static SoundHandle PlaySound(const AudioClipPtr& clip, const SoundOptions& options = {});
    static SoundHandle PlaySound(const std::string& name, const SoundOptions& options = {});
    static void StopSound(SoundHandle sound);
    static void StopAllSounds();
    static int PlayingSoundCount();

    // Replaces the music; a track that does not loop ends after its length.
    static void PlayMusic(const AudioClipPtr& clip, bool loop = true);
    // Plays the tracks one after the other, from the first; loop starts again after the last.
    static void PlayPlaylist(std::vector<AudioClipPtr> tracks, bool loop = true);
    static void StopMusic();
    static AudioClipPtr CurrentMusic();
    static bool IsMusicPlaying();
    // Seconds into the current track.
    static float MusicTime();

    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);
    // Tweens of the two volumes (targetless; kill them through the handle).
    static Tween TweenMusicVolume(float endVolume, float duration);
    static Tween TweenEffectsVolume(float endVolume, float duration);
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);
    static bool EffectsMuted();
    static void SetEffectsMuted(bool muted);
    // The global mute: silences music and effects whatever their own mutes say, and leaves
    // those as they are (they are the player's settings).
    static bool Muted();
    static void SetMuted(bool muted);

    // The back end; one that fails to start is refused with a warning (the null one stays).
    static bool SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend* backend();
    // The recording back end while it is the one in use, else null.
    static NullAudioBackend* recorder();

    // Engine side: starts sounds whose delay is over, ends those whose length has passed and
    // moves the playlist on. Once per frame.
    static void Update();
    // Stops everything, shuts the back end and goes back to a fresh null one with full
    // volumes, nothing muted and no clips cached.
    static void Reset();
};

} // namespace engine
