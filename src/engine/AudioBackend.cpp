/*
 * Turns each playback call into a Record appended to one list and makes no sound. Now stamps the
 * kind, time and frame; the calling method fills in the fields its kind carries, and the rest keep
 * their defaults, so a StopEffect record still shows a volume of 1. The list grows until Clear is
 * called.
 */
#include "engine/AudioBackend.h"

#include "engine/Time.h"

namespace engine {

NullAudioBackend::Record NullAudioBackend::Now(Kind kind) const {
    Record r{kind, {}};
    r.time = Time::realtimeSinceStartup();
    r.frame = Time::frameCount();
    return r;
}

void NullAudioBackend::PlayEffect(const EffectStart& e) {
    Record r = Now(Kind::Effect);
    // A null clip is recorded under an empty name instead of being dereferenced.
    r.clip = e.clip ? e.clip->name : std::string();
    r.voice = e.voice;
    r.volume = e.volume;
    r.pitch = e.pitch;
    r.delay = e.delay;
    r.output = e.output;
    r.loop = e.loop;
    records_.push_back(r);
}

void NullAudioBackend::SetEffectOutput(uint64_t voice, float output) {
    Record r = Now(Kind::EffectOutput);
    r.voice = voice;
    r.output = output;
    records_.push_back(r);
}

void NullAudioBackend::StopEffect(uint64_t voice) {
    Record r = Now(Kind::StopEffect);
    r.voice = voice;
    records_.push_back(r);
}

void NullAudioBackend::PlayMusic(const AudioClipPtr& clip, bool loop, float output) {
    Record r = Now(Kind::Music);
    r.clip = clip ? clip->name : std::string();
    r.loop = loop;
    r.output = output;
    records_.push_back(r);
}

void NullAudioBackend::SetMusicOutput(float output) {
    Record r = Now(Kind::MusicOutput);
    r.output = output;
    records_.push_back(r);
}

void NullAudioBackend::StopMusic() { records_.push_back(Now(Kind::StopMusic)); }

std::vector<NullAudioBackend::Record> NullAudioBackend::Effects() const {
    // Returns copies, so the result stays valid when later calls add to records_.
    std::vector<Record> out;
    for (auto& r : records_)
        if (r.kind == Kind::Effect)
            out.push_back(r);
    return out;
}

} // namespace engine
