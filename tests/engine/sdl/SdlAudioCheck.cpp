// The window build's audio driver, run on SDL's dummy audio device (SDL_AUDIODRIVER=dummy).
#include "engine/Audio.h"
#include "engine/sdl/SdlAudio.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

class SdlAudioTest : public testing_support::EngineFixture {};

TEST_F(SdlAudioTest, PlaysAClipOnTheMixer) {
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend* sdl = backend.get();
    ASSERT_TRUE(Audio::SetBackend(std::move(backend)));
    ASSERT_EQ(Audio::backend(), sdl);
    EXPECT_EQ(Audio::recorder(), nullptr);

    SoundHandle click = Audio::PlaySound("click", {.volume = 0.5f});
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_EQ(sdl->EffectsStarted(), 1);
    EXPECT_GE(sdl->PlayingChannels(), 1);
    Audio::PlaySound("bonus", {.delay = 0.05f});
    Step(3);
    EXPECT_EQ(sdl->EffectsStarted(), 2);

    Audio::PlayMusic(Audio::Clip("BoosterTheme"), true);
    EXPECT_TRUE(sdl->MusicPlaying());
    Audio::SetMusicVolume(0.3f);
    Audio::StopMusic();
    EXPECT_FALSE(sdl->MusicPlaying());
    Audio::StopAllSounds();
    Step(1);
    EXPECT_FALSE(logs->Has(LogLevel::Warning, "could not"));
}

} // namespace
