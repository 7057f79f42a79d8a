/*
 * Plays effects and music through Audio, which in a headless run passes them to a recording
 * backend, and reads the records to learn what would have been heard. A record keeps both the
 * volume asked for and the output, which also reflects the channel volume and the mutes. Delays,
 * clip ends and volume tweens advance only as a test runs frames, so each test acts, moves time
 * and then reads the records.
 */
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

class AudioTest : public testing_support::EngineFixture {
protected:
    // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    NullAudioBackend& Recorder() {
        auto* r = Audio::recorder();
        EXPECT_NE(r, nullptr);
        return *r;
    }
};

TEST_F(AudioTest, HeadlessRunsRecordEffectsWithDelayAndVolume) {
    ASSERT_NE(Audio::recorder(), nullptr);
    // Output is the sound's own volume times this one: 1 x 0.8 = 0.8 for "click" and 0.25 x 0.8 =
    // 0.2 for "cry".
    Audio::SetEffectsVolume(0.8f);
    Audio::PlaySound("click");
    Audio::PlaySound("text_mark", {.delay = 0.05f});
    Audio::PlaySound("cry", {.volume = 0.25f});
    // Designated initialisers must follow the order in which the fields are declared; fields left
    // out keep their defaults.
    Audio::PlaySound("bonus", {.delay = 0.4f, .volume = 0.3f, .pitch = 1.5f});

    // This is a copy, so it has to be fetched again after time has moved.
    auto effects = Recorder().Effects();
    ASSERT_EQ(effects.size(), 2u); // the delayed ones wait
    EXPECT_EQ(effects[0].clip, "click");
    EXPECT_FLOAT_EQ(effects[0].volume, 1);
    EXPECT_FLOAT_EQ(effects[0].output, 0.8f);
    EXPECT_EQ(effects[1].clip, "cry");
    EXPECT_FLOAT_EQ(effects[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(effects[1].output, 0.2f);

    // A default frame is 1/60 s. Two frames make about 0.033 s, short of the 0.05 s delay, and the
    // third reaches it.
    Step(2);
    EXPECT_EQ(Recorder().Effects().size(), 2u);
    Step(1); // 0.05 s
    effects = Recorder().Effects();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[2].clip, "text_mark");
    EXPECT_FLOAT_EQ(effects[2].delay, 0.05f);
    // The record carries the time at which the sound started, not the time at which it was
    // requested.
    EXPECT_NEAR(effects[2].time, 0.05, 1e-4);

    // 0.05 s have already passed, so 0.35 s more reach the 0.4 s delay of "bonus".
    Advance(0.35f);
    effects = Recorder().Effects();
    ASSERT_EQ(effects.size(), 4u);
    EXPECT_EQ(effects[3].clip, "bonus");
    EXPECT_FLOAT_EQ(effects[3].delay, 0.4f);
    EXPECT_FLOAT_EQ(effects[3].volume, 0.3f);
    EXPECT_FLOAT_EQ(effects[3].pitch, 1.5f);
    EXPECT_NEAR(effects[3].time, 0.4, 1e-4);
}

TEST_F(AudioTest, DelaysRunOnUnscaledTime) {
    // Scaled time stands still from here, so a delay counted on it would never run out.
    Time::SetTimeScale(0);
    Audio::PlaySound("click", {.delay = 0.1f});
    Advance(0.1f);
    EXPECT_EQ(Recorder().Effects().size(), 1u);
}

TEST_F(AudioTest, EffectsEndAfterTheirLengthUnlessLooping) {
    auto clip = Audio::Clip("click");
    ASSERT_NE(clip, nullptr);
    ASSERT_GT(clip->length, 0);
    SoundHandle once = Audio::PlaySound(clip);
    SoundHandle looped = Audio::PlaySound("hand_app", {.loop = true});
    EXPECT_TRUE(once.IsPlaying());
    // The extra 0.02 s is longer than one frame of 1/60 s, so rounding to whole frames cannot
    // leave the clip unfinished.
    Advance(clip->length + 0.02f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
    auto& records = Recorder().records();
    EXPECT_EQ(records.back().kind, NullAudioBackend::Kind::StopEffect);
    // A handle keeps its voice number after Stop, which lets the record be matched to the sound
    // that was stopped.
    EXPECT_EQ(records.back().voice, looped.voice());
}

TEST_F(AudioTest, MuteAndVolumesReachPlayingSounds) {
    SoundHandle s = Audio::PlaySound("hand_app", {.volume = 0.5f, .loop = true});
    Audio::SetEffectsMuted(true);
    // Muting sends a new output for the sound already playing instead of waiting for the next one
    // to start.
    EXPECT_FLOAT_EQ(Recorder().records().back().output, 0);
    Audio::PlaySound("click");
    EXPECT_FLOAT_EQ(Recorder().Effects().back().output, 0);
    Audio::SetEffectsMuted(false);
    Audio::SetEffectsVolume(0.5f);
    // No output is negative, so -1 remains only if no record matches, and the check then fails.
    float last = -1;
    // "click" may be playing too and get records of its own, so the voice is compared as well. The
    // last match must be 0.5 x 0.5 = 0.25.
    for (auto& r : Recorder().records())
        if (r.kind == NullAudioBackend::Kind::EffectOutput && r.voice == s.voice())
            last = r.output;
    EXPECT_FLOAT_EQ(last, 0.25f);

    Audio::PlayMusic(Audio::Clip("BootCampSounList_0"));
    Audio::SetMusicMuted(true);
    EXPECT_EQ(Recorder().records().back().kind, NullAudioBackend::Kind::MusicOutput);
    EXPECT_FLOAT_EQ(Recorder().records().back().output, 0);
    EXPECT_TRUE(Audio::MusicMuted());
}

TEST_F(AudioTest, TheGlobalMuteSilencesEverythingAndLeavesTheOwnMutesAlone) {
    SoundHandle looped = Audio::PlaySound("hand_app", {.loop = true});
    Audio::PlayMusic(Audio::Clip("BootCampSounList_0"));
    Audio::SetMusicMuted(true);
    // Finds the latest output of one kind. Music records are matched by kind alone, so callers
    // pass 0 as the voice for them.
    auto lastOutput = [this](NullAudioBackend::Kind kind, uint64_t voice) {
        float last = -1;
        for (auto& r : Recorder().records())
            if (r.kind == kind && (kind == NullAudioBackend::Kind::MusicOutput || r.voice == voice))
                last = r.output;
        return last;
    };
    // The global mute is a separate switch laid over the two channel mutes. It forces the output
    // to 0 without changing what EffectsMuted and MusicMuted report.
    Audio::SetMuted(true);
    EXPECT_TRUE(Audio::Muted());
    EXPECT_FLOAT_EQ(lastOutput(NullAudioBackend::Kind::EffectOutput, looped.voice()), 0);
    Audio::PlaySound("click");
    EXPECT_FLOAT_EQ(Recorder().Effects().back().output, 0) << "a new sound starts silent";
    EXPECT_FALSE(Audio::EffectsMuted()) << "the player's own switches are untouched";
    EXPECT_TRUE(Audio::MusicMuted());

    // Lifting it brings the effect back to 1, while the music stays at 0 until its own mute is
    // lifted too.
    Audio::SetMuted(false);
    EXPECT_FLOAT_EQ(lastOutput(NullAudioBackend::Kind::EffectOutput, looped.voice()), 1);
    EXPECT_FLOAT_EQ(lastOutput(NullAudioBackend::Kind::MusicOutput, 0), 0) << "music stays muted by its own";
    Audio::SetMusicMuted(false);
    EXPECT_FLOAT_EQ(lastOutput(NullAudioBackend::Kind::MusicOutput, 0), 1);
}

TEST_F(AudioTest, MusicVolumeTweensLikeAnyValue) {
    Audio::PlayMusic(Audio::Clip("QuellaSoundList_0"));
    Audio::SetMusicVolume(1);
    bool done = false;
    Audio::TweenMusicVolume(0.3f, 3).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    // Half of the 3 s tween from 1 to 0.3 gives 1 - 0.7 x 0.5 = 0.65. Frames of 0.125 s are exact
    // in binary, so the sums do not drift.
    Advance(1.5f, 0.125f);
    EXPECT_NEAR(Audio::MusicVolume(), 0.65f, 1e-5f);
    Advance(1.5f, 0.125f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.3f);
    // The tween has to reach the backend as well as the stored volume.
    EXPECT_FLOAT_EQ(Recorder().records().back().output, 0.3f);
}

TEST_F(AudioTest, MusicEndsOrLoopsAndPlaylistsMoveOn) {
    auto a = Audio::Clip("BootCampSounList_0");
    auto b = Audio::Clip("BootCampSounList_1");
    ASSERT_TRUE(a && b);
    Audio::PlayMusic(a, false);
    EXPECT_EQ(Audio::CurrentMusic(), a);
    Advance(a->length + 0.1f, 0.05f);
    EXPECT_FALSE(Audio::IsMusicPlaying());

    // With looping on, the list runs a, b and then a again; the two Advance calls below each carry
    // it past one change.
    Audio::PlayPlaylist({a, b}, true);
    Advance(a->length + 0.1f, 0.05f);
    EXPECT_EQ(Audio::CurrentMusic(), b);
    Advance(b->length, 0.05f);
    EXPECT_EQ(Audio::CurrentMusic(), a);
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    EXPECT_EQ(Recorder().records().back().kind, NullAudioBackend::Kind::StopMusic);
}

TEST_F(AudioTest, AMissingClipPlaysNothingAndWarnsOnce) {
    EXPECT_FALSE(Audio::PlaySound("no_such_clip"));
    EXPECT_FALSE(Audio::PlaySound("no_such_clip"));
    // The missing name is remembered after the first attempt: the second also plays nothing but
    // adds no warning.
    EXPECT_EQ(logs->Count(LogLevel::Warning, "no_such_clip"), 1);
    EXPECT_TRUE(Recorder().Effects().empty());
}

// Every clip the sound bank names has a readable file.
TEST_F(AudioTest, EveryNamedClipResolves) {
    auto manifest = Resources::LoadJson("Sounds/clips");
    ASSERT_TRUE(manifest.has_value());
    std::vector<std::string> names;
    for (auto& n : (*manifest)["effects"])
        names.push_back(n);
    for (auto& n : (*manifest)["music"])
        names.push_back(n);
    // These groups hold named lists of clips, one level deeper than the flat "effects" and "music"
    // arrays.
    for (const char* group : {"arrays", "lists", "playlists"})
        for (auto& [key, list] : (*manifest)[group].items())
            for (auto& n : list)
                names.push_back(n);
    // Guards against a manifest that parses but names almost nothing, which would let the loop
    // below pass without real checks.
    EXPECT_GT(names.size(), 100u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto clip = Audio::Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f);
        EXPECT_EQ(clip->name, name);
    }
    for (auto& n : (*manifest)["playlists"]["BootCampSounList"])
        EXPECT_GT(Audio::Clip(n)->length, 3.0f) << n; // a track changes 3 s before its end
    EXPECT_GT(Audio::Clip("BoosterTheme")->length, 1.5f);
}

} // namespace
