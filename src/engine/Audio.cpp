/*
 * Keeps the effect voices and the single music track in one shared State and decides by frame time
 * when they start and end; the back end only carries out the result. PlaySound adds a voice and
 * starts it at once or leaves it waiting. Update starts waiting voices, drops those that ended and
 * moves the playlist on. The volume and mute setters change the State and then push the new
 * loudness to what is already playing. Nothing here takes a lock, so calls must come from one
 * thread.
 */
#include "engine/Audio.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace engine {

namespace {

// Tolerance in seconds for the comparisons in Update. A float delay of 0.1 widens to about
// 0.1000000015, so without it a frame at exactly 0.1 would miss the start and the sound would come
// a frame late.
constexpr double TimeEpsilon = 1e-5;

// One effect from request to end. Until started is set the back end knows nothing of it, startAt
// holds the planned start and endAt is still 0; StartVoice then fills in the real values.
struct Voice {
    uint64_t id = 0;
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float delay = 0;
    double startAt = 0;
    double endAt = 0;
    bool started = false;
    float output = 1;
};

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::map<std::string, AudioClipPtr> clips; // misses are kept as null
    std::vector<Voice> voices;
    uint64_t nextVoice = 1;

    AudioClipPtr music;
    bool musicLoop = false;
    bool musicPlaying = false;
    double musicStart = 0;
    std::vector<AudioClipPtr> playlist;
    size_t playlistIndex = 0;
    bool playlistLoop = false;

    float musicVolume = 1, effectsVolume = 1;
    bool musicMuted = false, effectsMuted = false;
    // Silences everything above the two mutes (a full-screen ad), leaving them as they are.
    bool muted = false;
    float lastMusicOutput = -1;
};

State& S() {
    static State s;
    return s;
}

double Now() { return Time::realtimeSinceStartup(); }

float EffectOutput(float volume) {
    auto& s = S();
    // Clamps the product, not the factors: a sound asked at 1.5 is heard at 0.75 with effects
    // volume 0.5, and at 1 with full effects volume.
    return s.muted || s.effectsMuted ? 0.0f : std::clamp(volume * s.effectsVolume, 0.0f, 1.0f);
}
float MusicOutput() {
    auto& s = S();
    return s.muted || s.musicMuted ? 0.0f : std::clamp(s.musicVolume, 0.0f, 1.0f);
}

void StartVoice(Voice& v) {
    auto& s = S();
    v.started = true;
    // The length counts from the real start, so a sound started late by a slow frame still gets
    // its full time. A 3 second clip at pitch 2 ends 1.5 seconds later; a looping one never
    // reaches its end.
    v.startAt = Now();
    double length = v.clip->length / std::max(0.01f, v.pitch);
    v.endAt = v.loop ? std::numeric_limits<double>::infinity() : v.startAt + length;
    v.output = EffectOutput(v.volume);
    EffectStart e;
    e.voice = v.id;
    e.clip = v.clip;
    e.volume = v.volume;
    e.pitch = v.pitch;
    e.loop = v.loop;
    e.delay = v.delay;
    e.output = v.output;
    s.backend->PlayEffect(e);
}

void RefreshEffectOutputs() {
    auto& s = S();
    for (auto& v : s.voices) {
        // The back end has not heard of a waiting voice yet; StartVoice works out its output from
        // the settings in force when it starts.
        if (!v.started)
            continue;
        float out = EffectOutput(v.volume);
        if (out != v.output) {
            v.output = out;
            s.backend->SetEffectOutput(v.id, out);
        }
    }
}

void RefreshMusicOutput() {
    auto& s = S();
    float out = MusicOutput();
    // Changes made while no music plays are not sent; StartMusic reads the current settings for
    // the next track.
    if (s.musicPlaying && out != s.lastMusicOutput) {
        s.lastMusicOutput = out;
        s.backend->SetMusicOutput(out);
    }
}

void StartMusic(const AudioClipPtr& clip, bool loop) {
    auto& s = S();
    s.music = clip;
    s.musicLoop = loop;
    s.musicStart = Now();
    s.musicPlaying = clip != nullptr;
    if (clip) {
        s.lastMusicOutput = MusicOutput();
        s.backend->PlayMusic(clip, loop, s.lastMusicOutput);
    }
}

} // namespace

bool SoundHandle::IsPlaying() const {
    for (auto& v : S().voices)
        if (v.id == voice_)
            return true;
    return false;
}

void SoundHandle::Stop() const { Audio::StopSound(*this); }

AudioClipPtr Audio::Clip(const std::string& name) {
    auto& s = S();
    auto it = s.clips.find(name);
    if (it != s.clips.end())
        return it->second;
    AudioClipPtr clip;
    if (auto file = Resources::FindFile("Sounds/" + name)) {
        if (auto wav = AudioClip::ReadWav(*file)) {
            wav->name = name;
            clip = std::make_shared<AudioClip>(*wav);
        } else {
            Log::Warning("The sound " + name + " is not a readable WAV file");
        }
    } else {
        Log::Warning("The sound " + name + " is missing");
    }
    // A failed lookup is stored too, so later requests return null without searching the disk or
    // warning again.
    s.clips[name] = clip;
    return clip;
}

SoundHandle Audio::PlaySound(const AudioClipPtr& clip, const SoundOptions& o) {
    if (!clip)
        return {};
    auto& s = S();
    Voice v;
    v.id = s.nextVoice++;
    v.clip = clip;
    v.volume = std::max(0.0f, o.volume.value_or(1.0f));
    v.pitch = std::max(0.01f, o.pitch.value_or(1.0f));
    v.loop = o.loop;
    v.delay = std::max(0.0f, o.delay);
    v.startAt = Now() + v.delay;
    // Has to run before the push, which copies the voice: the stored copy must carry started,
    // endAt and output.
    if (v.delay <= 0)
        StartVoice(v);
    s.voices.push_back(v);
    return SoundHandle(v.id);
}

SoundHandle Audio::PlaySound(const std::string& name, const SoundOptions& o) {
    return PlaySound(Clip(name), o);
}

void Audio::StopSound(SoundHandle sound) {
    auto& s = S();
    auto it =
        std::find_if(s.voices.begin(), s.voices.end(), [&](const Voice& v) { return v.id == sound.voice(); });
    if (it == s.voices.end())
        return;
    // Read before the erase, which invalidates the iterator. A voice still waiting is dropped
    // without a call to the back end.
    bool started = it->started;
    uint64_t id = it->id;
    s.voices.erase(it);
    if (started)
        s.backend->StopEffect(id);
}

void Audio::StopAllSounds() {
    auto& s = S();
    auto voices = std::move(s.voices);
    s.voices.clear();
    for (auto& v : voices)
        if (v.started)
            s.backend->StopEffect(v.id);
}

int Audio::PlayingSoundCount() { return static_cast<int>(S().voices.size()); }

void Audio::PlayMusic(const AudioClipPtr& clip, bool loop) {
    auto& s = S();
    // Emptied first, or Update would go on to the old list's next track once this one ends.
    s.playlist.clear();
    if (!clip) {
        StopMusic();
        return;
    }
    StartMusic(clip, loop);
}

void Audio::PlayPlaylist(std::vector<AudioClipPtr> tracks, bool loop) {
    std::erase(tracks, nullptr);
    if (tracks.empty()) {
        StopMusic();
        return;
    }
    auto& s = S();
    s.playlist = std::move(tracks);
    s.playlistIndex = 0;
    s.playlistLoop = loop;
    // A single looping track is looped by the back end. With more tracks the flag stays false,
    // since a looping track never passes the end test in Update that moves the list on.
    bool single = s.playlist.size() == 1;
    StartMusic(s.playlist[0], single && loop);
}

void Audio::StopMusic() {
    auto& s = S();
    bool was = s.musicPlaying;
    s.playlist.clear();
    s.music = nullptr;
    s.musicPlaying = false;
    if (was)
        s.backend->StopMusic();
}

AudioClipPtr Audio::CurrentMusic() { return S().musicPlaying ? S().music : nullptr; }
bool Audio::IsMusicPlaying() { return S().musicPlaying; }
float Audio::MusicTime() {
    auto& s = S();
    if (!s.musicPlaying || !s.music)
        return 0;
    double t = Now() - s.musicStart;
    // Wraps the time into the loop: 7.5 seconds into a 3 second track gives 1.5. The length test
    // keeps a zero divisor away from fmod.
    if (s.musicLoop && s.music->length > 0)
        t = std::fmod(t, static_cast<double>(s.music->length));
    return static_cast<float>(t);
}

float Audio::MusicVolume() { return S().musicVolume; }
void Audio::SetMusicVolume(float volume) {
    S().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    RefreshMusicOutput();
}
float Audio::EffectsVolume() { return S().effectsVolume; }
void Audio::SetEffectsVolume(float volume) {
    S().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    RefreshEffectOutputs();
}

Tween Audio::TweenMusicVolume(float end, float duration) {
    return Tweens::To([] { return MusicVolume(); }, [](float v) { SetMusicVolume(v); }, end, duration);
}
Tween Audio::TweenEffectsVolume(float end, float duration) {
    return Tweens::To([] { return EffectsVolume(); }, [](float v) { SetEffectsVolume(v); }, end, duration);
}

bool Audio::MusicMuted() { return S().musicMuted; }
void Audio::SetMusicMuted(bool muted) {
    S().musicMuted = muted;
    RefreshMusicOutput();
}
bool Audio::EffectsMuted() { return S().effectsMuted; }
void Audio::SetEffectsMuted(bool muted) {
    S().effectsMuted = muted;
    RefreshEffectOutputs();
}
bool Audio::Muted() { return S().muted; }
void Audio::SetMuted(bool muted) {
    S().muted = muted;
    RefreshEffectOutputs();
    RefreshMusicOutput();
}

bool Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend)
        return false;
    // The new back end is started before the old one is touched, so a failure leaves current
    // sounds and music running.
    if (!backend->Init()) {
        Log::Warning(std::string("The audio back end '") + backend->Name() +
                     "' could not start; sounds stay silent");
        return false;
    }
    auto& s = S();
    // The stops must reach the old back end, so they come before the swap. Effects are lost; the
    // music is handed to the new one.
    StopAllSounds();
    bool hadMusic = s.musicPlaying;
    if (hadMusic)
        s.backend->StopMusic();
    s.backend->Shutdown();
    s.backend = std::move(backend);
    if (hadMusic && s.music) {
        s.lastMusicOutput = MusicOutput();
        s.backend->PlayMusic(s.music, s.musicLoop, s.lastMusicOutput);
    }
    return true;
}

AudioBackend* Audio::backend() { return S().backend.get(); }
NullAudioBackend* Audio::recorder() { return dynamic_cast<NullAudioBackend*>(S().backend.get()); }

void Audio::Update() {
    auto& s = S();
    double now = Now();
    // Delayed starts, in the order asked.
    for (size_t i = 0; i < s.voices.size(); ++i) {
        Voice& v = s.voices[i];
        if (!v.started && now + TimeEpsilon >= v.startAt)
            StartVoice(v);
    }
    // started is tested first because endAt is 0 in a waiting voice. No StopEffect is sent for a
    // sound that ran out.
    std::erase_if(s.voices, [&](const Voice& v) { return v.started && now + TimeEpsilon >= v.endAt; });
    if (s.musicPlaying && !s.musicLoop && s.music && now + TimeEpsilon >= s.musicStart + s.music->length) {
        if (!s.playlist.empty() && (s.playlistIndex + 1 < s.playlist.size() || s.playlistLoop)) {
            // With three tracks, index 2 goes to (2 + 1) % 3 = 0; without playlistLoop the
            // condition above ends the music there instead.
            s.playlistIndex = (s.playlistIndex + 1) % s.playlist.size();
            StartMusic(s.playlist[s.playlistIndex], false);
        } else {
            s.musicPlaying = false;
            s.playlist.clear();
            s.backend->StopMusic();
        }
    }
}

void Audio::Reset() {
    auto& s = S();
    StopAllSounds();
    if (s.musicPlaying)
        s.backend->StopMusic();
    s.backend->Shutdown();
    // Replaces the whole State, back end included, so it comes after the old one was stopped and
    // shut down. Voice ids start again at 1.
    s = State{};
}

} // namespace engine
