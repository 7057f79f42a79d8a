/*
 * Checks how the sound hooks join the board's and the leaderboard's events to the sound bank. A
 * test calls Initialize, raises an event by hand, moves the clock with Advance and then reads
 * which music started and which effects the recorder holds. The handlers hang on events that
 * belong to classes and not to objects, so the fixture clears them after each test. Delays and
 * dips pass only as Advance is called, which lets a test look at the moment before a sound starts
 * as well as after it.
 */
#include "foundation/startup/GameSoundHooks.h"

#include "../GameSoundTesting.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "engine/GameObject.h"
#include "tournament/RestLeaderboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using engine::Audio;
using Marvolt::Brickmoor::GameSoundHooks;

namespace {

class GameSoundHooksTest : public sound_testing::GameSoundFixture {
protected:
    // The events are cleared before the base class takes the engine down. A handler left on them
    // would answer the next test's events as well, and a count of one start could become two.
    void TearDown() override {
        Board::ClearStaticEvents();
        Marvolt::Brickmoor::Cell::MatchingStart().Clear();
        EngineFixture::TearDown();
    }
    // Replaces the player's row for today with one that has just the league filled in. It does not
    // raise LeagueChanged: a test that needs the change noticed raises it itself.
    static void SetLeague(LeagueType league) {
        auto row = std::make_shared<LeaderboardData>();
        row->LeagueType = league;
        RestLeaderboard::Instance().Data().PlayerToday = row;
    }
};

TEST_F(GameSoundHooksTest, EachLeagueHasItsPlaylist) {
    auto& bank = GameSoundManager::Instance();
    GameSoundHooks::Initialize();
    struct Case {
        LeagueType league;
        // The address of the bank's own list, so the checks below compare which list is chosen and
        // not what it holds.
        const GameSoundManager::Clips* playlist;
        const char* name;
    };
    const Case cases[] = {
        {LeagueType::None, &bank.QuellaSoundList, "None"},
        {LeagueType::Bootcamp, &bank.BootCampSounList, "Bootcamp"},
        {LeagueType::Quella, &bank.QuellaSoundList, "Quella"},
        {LeagueType::Medieval, &bank.MedievalSoundList, "Medieval"},
        {LeagueType::Modern, &bank.HiTechSoundList, "Modern"},
        {LeagueType::Hitech, &bank.HiTechSoundList, "Hitech"},
        {LeagueType::Ultimate, &bank.UltimateSoundList, "Ultimate"},
        {static_cast<LeagueType>(42), &bank.QuellaSoundList, "unknown 42"},
    };
    // This has to come before the loop, because SetLeague gives the player a row. No row means
    // Bootcamp, while a row with the league None means the Quella list.
    EXPECT_EQ(&bank.GetNowLeagueSoundList(), &bank.BootCampSounList) << "a player without a row";
    for (const Case& c : cases) {
        SetLeague(c.league);
        EXPECT_EQ(&bank.GetNowLeagueSoundList(), c.playlist) << c.name;
        // The same choice asked for directly, without the leaderboard in between.
        EXPECT_EQ(&GameSoundHooks::LeagueSoundList(bank, c.league), c.playlist) << c.name;
    }
}

TEST_F(GameSoundHooksTest, ALeagueChangeDuringTheBoosterThemeDipsAndReturnsToLeagueMusic) {
    auto& bank = GameSoundManager::Instance();
    GameSoundHooks::Initialize();
    bank.PlayMainTheme();
    bank.PlayBoosterTheme();
    EXPECT_EQ(MusicStarts().back(), std::make_pair(std::string("BoosterTheme"), false));
    SetLeague(LeagueType::Ultimate);
    RestLeaderboard::Instance().LeagueChanged.SafeInvoke();
    EXPECT_EQ(bank.SoundTimer, nullptr) << "the booster timer is stopped";
    // The dip is caught midway: after 2.5 seconds the volume lies between 0.3 and 0.5 and the old
    // theme is still the last one started. One more second, 3.5 in all, brings the league's music.
    Advance(2.5f);
    EXPECT_EQ(MusicStarts().back().first, "BoosterTheme") << "still dipping";
    EXPECT_LT(Audio::MusicVolume(), 0.5f) << "the dip is under way";
    EXPECT_GE(Audio::MusicVolume(), 0.3f);
    Advance(1.0f);
    auto starts = MusicStarts();
    auto ultimate = Names(bank.UltimateSoundList);
    // Any clip of the Ultimate list will do, as the test does not fix which one is picked.
    EXPECT_NE(std::find(ultimate.begin(), ultimate.end(), starts.back().first), ultimate.end())
        << starts.back().first;
    size_t count = starts.size();
    Advance(2.0f); // the booster theme's own end would have come here
    EXPECT_EQ(MusicStarts().size(), count) << "the stopped booster timer never fired";
}

TEST_F(GameSoundHooksTest, BoardEventsStartTheMusicOnceAndPlayTheBoardSounds) {
    GameSoundHooks::Initialize();
    GameSoundHooks::Initialize(); // a second call adds nothing
    // Also shows that the second call does not scale the volume again: 0.8 applied twice would
    // read 0.64.
    EXPECT_FLOAT_EQ(Audio::EffectsVolume(), 0.8f);

    Board::GameStarting()(GameStartEventArgs::LastGame());
    EXPECT_TRUE(MusicStarts().empty()) << "the music waits for the short dip";
    Advance(0.2f);
    ASSERT_EQ(MusicStarts().size(), 1u);
    Board::GameStarting()(GameStartEventArgs::NewGame());
    Advance(0.2f);
    EXPECT_EQ(MusicStarts().size(), 1u) << "only the run's first game start starts the music";

    Recorder().Clear();
    Board::GameStart()(*Board::Instance(), GameStartEventArgs::NewGame());
    // Longer than the effect's own delay of 0.1 seconds, which is checked below.
    Advance(0.2f);
    auto effects = Recorder().Effects();
    ASSERT_EQ(effects.size(), 1u);
    // Finding the prefix at position 0 means the name starts with it; the ending is left open.
    EXPECT_EQ(effects[0].clip.rfind("swipe_on_pool_", 0), 0u) << effects[0].clip;
    EXPECT_FLOAT_EQ(effects[0].delay, 0.1f);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.3f);

    Recorder().Clear();
    auto* object = engine::GameObject::Create("Cell");
    auto* cell = object->AddComponent<Marvolt::Brickmoor::Cell>();
    Marvolt::Brickmoor::Cell::MatchingStart()(*cell, MatchingEventArgs{});
    effects = Recorder().Effects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].clip, "Build");
    EXPECT_FLOAT_EQ(effects[0].volume, 1.0f);
}

// Each test (and each start of the game in one process) starts from nothing: after every
// reset the hooks come back whole, with their volume and their board handlers.
TEST_F(GameSoundHooksTest, EveryResetLeavesTheHooksToBeMadeAgainWhole) {
    for (int round = 1; round <= 3; ++round) {
        const std::string name = "round " + std::to_string(round);
        // Full volume first, so that the 0.8 below can come only from this round's Initialize.
        Audio::SetEffectsVolume(1);
        GameSoundHooks::Initialize();
        EXPECT_FLOAT_EQ(Audio::EffectsVolume(), 0.8f) << name;
        Board::GameStarting()(GameStartEventArgs::NewGame());
        Advance(0.2f);
        EXPECT_EQ(MusicStarts().size(), 1u) << name << ": the first game start starts the music";
        // The fixture's own steps, called by hand. Each round ends with SetUp, so the TearDown
        // that the test framework runs at the end has a fixture to take down.
        TearDown();
        SetUp();
    }
}

} // namespace
