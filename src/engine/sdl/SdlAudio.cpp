#include "engine/sdl/SdlAudio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if BRICKMOOR_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr int Channels = 32;
int MixVolume(float output) {
    return static_cast<int>(std::lround(std::clamp(output, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioBackend::~SdlAudioBackend() { Shutdown(); }

namespace {

#if BRICKMOOR_HAVE_ALSA
// ALSA writes its own lines to the terminal when it finds no sound card; while the device is
// opened they are dropped (the opening's result is logged by the game).
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA keeps quiet for the scope's life.
class QuietSoundLibrary {
public:
    QuietSoundLibrary() {
#if BRICKMOOR_HAVE_ALSA
        snd_lib_error_set_handler(&QuietAlsa);
#endif
    }
    ~QuietSoundLibrary() {
#if BRICKMOOR_HAVE_ALSA
        snd_lib_error_set_handler(nullptr);
#endif
    }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;
};

// Starts SDL's audio with the named driver (null: SDL's own choice) and opens the mixer on it.
bool OpenMixer(const char* driver, bool& ownsSubsystem, std::string& error) {
    QuietSoundLibrary quiet;
    if (driver)
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        ownsSubsystem = true;
    }
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        if (ownsSubsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem = false;
        return false;
    }
    return true;
}
} // namespace

bool SdlAudioBackend::Init() {
    if (open_)
        return true;
    std::string error;
    if (!OpenMixer(nullptr, ownsSubsystem_, error)) {
        // A machine without a sound device (a server, a virtual display) plays silently on
        // SDL's dummy driver: every sound still runs its course, none is heard.
        std::string dummyError;
        if (!OpenMixer("dummy", ownsSubsystem_, dummyError)) {
            Log::Warning("The audio device could not be opened: " + error +
                         "; nor the silent one: " + dummyError);
            return false;
        }
        Log::Info("No sound device (" + error + "): the game plays silently");
    }
    Mix_AllocateChannels(Channels);
    open_ = true;
    effectsStarted_ = 0;
    return true;
}

void SdlAudioBackend::Shutdown() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_)
        if (chunk)
            Mix_FreeChunk(chunk);
    for (auto& [path, m] : music_)
        if (m)
            Mix_FreeMusic(m);
    chunks_.clear();
    music_.clear();
    channelVoice_.clear();
    Mix_CloseAudio();
    if (ownsSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    open_ = false;
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.path);
    if (it != chunks_.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    if (!chunk)
        Log::Warning("The sound " + clip.name + " could not be loaded: " + Mix_GetError());
    chunks_[clip.path] = chunk;
    return chunk;
}

int SdlAudioBackend::ChannelOf(uint64_t voice) const {
    for (auto& [channel, v] : channelVoice_)
        if (v == voice && Mix_Playing(channel))
            return channel;
    return -1;
}

void SdlAudioBackend::PlayEffect(const EffectStart& e) {
    if (!open_ || !e.clip)
        return;
    Mix_Chunk* chunk = Chunk(*e.clip);
    if (!chunk)
        return;
    // SDL2_mixer has no pitch control: the clip plays at its own speed.
    int channel = Mix_PlayChannel(-1, chunk, e.loop ? -1 : 0);
    if (channel < 0)
        return; // every channel busy: the effect is dropped
    Mix_Volume(channel, MixVolume(e.output));
    channelVoice_[channel] = e.voice;
    ++effectsStarted_;
}

void SdlAudioBackend::SetEffectOutput(uint64_t voice, float output) {
    int channel = open_ ? ChannelOf(voice) : -1;
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(output));
}

void SdlAudioBackend::StopEffect(uint64_t voice) {
    int channel = open_ ? ChannelOf(voice) : -1;
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice_.erase(channel);
    }
}

void SdlAudioBackend::PlayMusic(const AudioClipPtr& clip, bool loop, float output) {
    if (!open_ || !clip)
        return;
    Mix_Music*& m = music_[clip->path];
    if (!m) {
        m = Mix_LoadMUS(clip->path.c_str());
        if (!m) {
            Log::Warning("The music " + clip->name + " could not be loaded: " + Mix_GetError());
            return;
        }
    }
    Mix_VolumeMusic(MixVolume(output));
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudioBackend::SetMusicOutput(float output) {
    if (open_)
        Mix_VolumeMusic(MixVolume(output));
}

void SdlAudioBackend::StopMusic() {
    if (open_)
        Mix_HaltMusic();
}

int SdlAudioBackend::PlayingChannels() const { return open_ ? Mix_Playing(-1) : 0; }
bool SdlAudioBackend::MusicPlaying() const { return open_ && Mix_PlayingMusic(); }

} // namespace engine
