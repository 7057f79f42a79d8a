// The window build's audio driver, run on SDL's dummy audio device (SDL_AUDIODRIVER=dummy).
#include "engine/Audio.h"
#include "engine/sdl/SdlAudio.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

class SdlAudioTest : public testing_support::EngineFixture {};

TEST_F(SdlAudioTest, PlaysAClipOnTheMixer) {
    // A driver already named in the environment is kept, and the dummy one is filled in only when
    // the variable is unset.
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = std::make_unique<SdlAudioBackend>();
    // Taken before the move, which leaves backend empty. Ownership passes to Audio, while sdl
    // stays as a plain pointer for reading the driver's own counters.
    SdlAudioBackend* sdl = backend.get();
    ASSERT_TRUE(Audio::SetBackend(std::move(backend)));
    ASSERT_EQ(Audio::backend(), sdl);
    EXPECT_EQ(Audio::recorder(), nullptr);

    SoundHandle click = Audio::PlaySound("click", {.volume = 0.5f});
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_EQ(sdl->EffectsStarted(), 1);
    EXPECT_GE(sdl->PlayingChannels(), 1);
    Audio::PlaySound("bonus", {.delay = 0.05f});
    // The delayed sound counts as started only once its 0.05 has run out, so these frames have to
    // pass before the count goes from 1 to 2.
    Step(3);
    EXPECT_EQ(sdl->EffectsStarted(), 2);

    Audio::PlayMusic(Audio::Clip("BoosterTheme"), true);
    EXPECT_TRUE(sdl->MusicPlaying());
    Audio::SetMusicVolume(0.3f);
    Audio::StopMusic();
    EXPECT_FALSE(sdl->MusicPlaying());
    Audio::StopAllSounds();
    // One more frame runs after the stops, so a warning logged while they take effect would be
    // caught as well.
    Step(1);
    EXPECT_FALSE(logs->Has(LogLevel::Warning, "could not"));
}

TEST_F(SdlAudioTest, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string restore = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-sound-device", 1);
    auto backend = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend* sdl = backend.get();
    ASSERT_TRUE(Audio::SetBackend(std::move(backend))) << "the silent driver stands in";
    SoundHandle click = Audio::PlaySound("click");
    EXPECT_TRUE(click.IsPlaying()) << "sounds still run their course";
    EXPECT_EQ(sdl->EffectsStarted(), 1);
    EXPECT_EQ(logs->Count(LogLevel::Info, "the game plays silently"), 1);
    EXPECT_TRUE(logs->Texts(LogLevel::Warning).empty()) << "a machine without sound is no fault";
    Audio::StopAllSounds();
    // The backend is detached before the variable is put back, and sdl is not used after this.
    Audio::SetBackend(nullptr);
    if (restore.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
}

} // namespace
