/*
 * Checks the sound bank that is loaded from a JSON asset, and the music logic built on it. Loading
 * is tested against the real asset, against missing or broken ones and against fields of the wrong
 * kind. Playback is tested by advancing engine time and reading which effects and tracks the
 * recorder noted. League music, the booster theme and volume fades act on the same music channel
 * and volume, so several tests start one while another is under way and check that the later call
 * wins.
 */
#include "foundation/GameSoundManager.h"

#include "GameSoundTesting.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using engine::Audio;

namespace {

class GameSoundManagerTest : public sound_testing::GameSoundFixture {
protected:
    // The game picks this playlist as the player's league's.
    static void PickPlaylist(GameSoundManager& bank, GameSoundManager::Clips GameSoundManager::*playlist) {
        // The reference return type matters: the lambda hands back the bank's own list, which a
        // test compares by address, and not a copy.
        bank.CurrentLeaguePlaylist = [playlist](const GameSoundManager& b) -> const auto& {
            return b.*playlist;
        };
    }
};

// Every field of the bank names a clip in the asset, every clip is a file under
// assets/Sounds/, and the asset names nothing the bank does not know.
TEST_F(GameSoundManagerTest, EveryClipOfTheBankResolvesToAFileUnderSounds) {
    auto json = engine::Resources::LoadJson(GameSoundManager::AssetName);
    ASSERT_TRUE(json && json->is_object());
    auto& bank = GameSoundManager::Instance();
    std::set<std::string> known;
    // A failed ASSERT returns only from this lambda, so the remaining clips are still checked.
    auto checkClip = [](const std::string& where, const nlohmann::json& value,
                        const engine::AudioClipPtr& clip) {
        ASSERT_TRUE(value.is_string()) << where;
        auto file = engine::Resources::FindFile("Sounds/" + value.get<std::string>());
        EXPECT_TRUE(file.has_value()) << where << ": no file for " << value;
        ASSERT_NE(clip, nullptr) << where;
        EXPECT_EQ(clip->name, value.get<std::string>()) << where;
        EXPECT_GT(clip->length, 0) << where;
    };
    // The names gathered in known serve the reverse check below, which finds asset keys that no
    // field would read.
    for (const auto& field : GameSoundManager::ClipFields()) {
        known.insert(field.name);
        ASSERT_TRUE(json->contains(field.name)) << field.name << " is not in the asset";
        checkClip(field.name, (*json)[field.name], bank.*field.clip);
    }
    for (const auto& field : GameSoundManager::ClipsFields()) {
        known.insert(field.name);
        ASSERT_TRUE(json->contains(field.name)) << field.name << " is not in the asset";
        const auto& names = (*json)[field.name];
        ASSERT_TRUE(names.is_array()) << field.name;
        const auto& clips = bank.*field.clips;
        // Equal sizes are required before the loop, because names and clips are then read by the
        // same index.
        ASSERT_EQ(clips.size(), names.size()) << field.name;
        EXPECT_FALSE(clips.empty()) << field.name;
        for (size_t i = 0; i < clips.size(); ++i)
            checkClip(std::string(field.name) + "[" + std::to_string(i) + "]", names[i], clips[i]);
    }
    for (const auto& [key, value] : json->items())
        EXPECT_TRUE(known.count(key)) << key << " is not a field of the sound bank";
    EXPECT_EQ(bank.levelup.size(), 24u) << "one level-up clip per level";
    EXPECT_FALSE(logs->Has(engine::LogLevel::Warning, "")) << "loading the bank warned";
}

// An asset that is missing or is not a sound bank gives an empty bank that still plays.
TEST_F(GameSoundManagerTest, AMissingOrBrokenAssetGivesAnEmptyBankThatPlaysNothing) {
    struct Case {
        const char* name;
        const char* content; // null: no file
    };
    const Case cases[] = {{"missing", nullptr}, {"not an object", "[1, 2]"}, {"not JSON", "{ \"bonus\": "}};
    // The root is kept so that each case can put it back after pointing the engine at its own
    // directory.
    const std::string root = engine::Resources::Root();
    for (const Case& c : cases) {
        auto dir = dataDir->path() / "assets";
        // Emptying the directory keeps the Sound.json of one case from being found by the next.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (c.content)
            std::ofstream(dir / "Sound.json") << c.content;
        // Dropping the existing bank makes Instance below build a new one from the directory of
        // this case.
        engine::Resettable::ResetAll();
        engine::Resources::SetRoot(dir.string());
        logs->Clear();
        auto& bank = GameSoundManager::Instance();
        EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Created new Sound")) << c.name;
        EXPECT_EQ(bank.click, nullptr) << c.name;
        EXPECT_EQ(bank.SwipeRandom(), nullptr) << c.name;
        EXPECT_EQ(bank.HeroesTurnToBuildRandom(), nullptr) << c.name;
        bank.LevelUp(3);
        bank.PlayMainTheme();
        bank.PlayBoosterTheme();
        // Time passes so that music started late by a timer or fade would also be caught.
        Advance(3);
        EXPECT_TRUE(Recorder().Effects().empty()) << c.name;
        EXPECT_FALSE(Audio::IsMusicPlaying()) << c.name;
        engine::Resources::SetRoot(root);
    }
}

TEST_F(GameSoundManagerTest, FieldsOfTheWrongKindAreLoggedAndLeftEmpty) {
    // Three fields are wrong in different ways, and Build is valid to show that a bad field does
    // not stop the others from loading.
    auto bank = GameSoundManager::FromJson({{"click", 5},
                                            {"levelup", "levelup_0"},
                                            {"swipe_on_pool", {"swipe_on_pool_0", 3}},
                                            {"Build", "Build"}});
    EXPECT_EQ(bank->click, nullptr);
    EXPECT_TRUE(bank->levelup.empty());
    // A bad entry keeps its place as an empty clip, so the entries of the list still match the
    // asset's indexes.
    EXPECT_EQ(Names(bank->swipe_on_pool), (std::vector<std::string>{"swipe_on_pool_0", "<none>"}));
    ASSERT_NE(bank->Build, nullptr);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Sound: click is not a clip name"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Sound: levelup is not a list of clip names"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Sound: swipe_on_pool[1] is not a clip name"));
}

TEST_F(GameSoundManagerTest, LevelUpPlaysTheClipOfTheLevelClampedToTheClipsThereAre) {
    struct Case {
        int index;
        const char* clip;
    };
    // The 24 clips have indexes 0 to 23: -1 and -1000 are raised to 0, while 24 and 1000 are
    // lowered to 23.
    const Case cases[] = {{-1, "levelup_0"},  {-1000, "levelup_0"}, {0, "levelup_0"},    {7, "levelup_7"},
                          {23, "levelup_23"}, {24, "levelup_23"},   {1000, "levelup_23"}};
    auto& bank = GameSoundManager::Instance();
    for (const Case& c : cases) {
        // Clearing the recorder first means that the single effect found belongs to this call.
        Recorder().Clear();
        bank.LevelUp(c.index);
        auto effects = Recorder().Effects();
        ASSERT_EQ(effects.size(), 1u) << "index " << c.index;
        EXPECT_EQ(effects[0].clip, c.clip) << "index " << c.index;
    }
    GameSoundManager empty;
    empty.LevelUp(2); // no clips: nothing to play, and no crash
}

TEST_F(GameSoundManagerTest, RandomClipsComeFromTheirArraysAndReachEveryEntry) {
    auto& bank = GameSoundManager::Instance();
    std::set<std::string> swipes, heroes;
    // The many draws give each clip ample chance to appear. Comparing whole sets then shows both
    // that no clip is left out and that none comes from elsewhere.
    for (int i = 0; i < 200; ++i) {
        swipes.insert(bank.SwipeRandom()->name);
        heroes.insert(bank.HeroesTurnToBuildRandom()->name);
    }
    auto all = [](const GameSoundManager::Clips& clips) {
        std::set<std::string> s;
        for (const auto& c : clips)
            s.insert(c->name);
        return s;
    };
    EXPECT_EQ(swipes, all(bank.swipe_on_pool));
    EXPECT_EQ(heroes, all(bank.heroesTurnToBuild));
}

TEST_F(GameSoundManagerTest, TheGamePicksTheLeaguePlaylistAndQuellasPlaysUntilItDoes) {
    auto& bank = GameSoundManager::Instance();
    // Addresses are compared, since two playlists with equal content would otherwise look the
    // same.
    EXPECT_EQ(&bank.GetNowLeagueSoundList(), &bank.QuellaSoundList) << "nothing picks yet";
    PickPlaylist(bank, &GameSoundManager::UltimateSoundList);
    EXPECT_EQ(&bank.GetNowLeagueSoundList(), &bank.UltimateSoundList);
    bank.PlayMainTheme();
    auto ultimate = Names(bank.UltimateSoundList);
    ASSERT_EQ(MusicStarts().size(), 1u);
    // The opening track is picked at random, so the test can ask only that it belongs to the
    // chosen playlist.
    EXPECT_NE(std::find(ultimate.begin(), ultimate.end(), MusicStarts()[0].first), ultimate.end());
}

// Bootcamp's playlist has two tracks of 6 s: a random one plays once, 3 s before its end
// the music dips for 3 s, then the other one loops for good.
TEST_F(GameSoundManagerTest, ATwoTrackPlaylistPlaysOneThenLoopsTheOther) {
    auto& bank = GameSoundManager::Instance();
    PickPlaylist(bank, &GameSoundManager::BootCampSounList);
    ASSERT_EQ(bank.BootCampSounList.size(), 2u);
    bank.PlayMainTheme();
    auto starts = MusicStarts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FALSE(starts[0].second) << "the first track does not loop";
    // A timer must be waiting at this point, since it is what brings on the track change.
    ASSERT_NE(bank.SoundTimer, nullptr);
    // The dip begins at 3 s, so 2.5 s is still before it. The next 4 s lead to 6.5 s, just past
    // the change at 6 s.
    Advance(2.5f);
    EXPECT_EQ(MusicStarts().size(), 1u) << "too early for a change";
    Advance(4.0f);
    starts = MusicStarts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[1].first, starts[0].first);
    EXPECT_TRUE(starts[1].second) << "the other track loops";
    // This is the length of five tracks, so a timer left running after the loop began would have
    // caused another start.
    Advance(30.0f);
    EXPECT_EQ(MusicStarts().size(), 2u) << "no further change";
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.0f);
}

TEST_F(GameSoundManagerTest, ALongerPlaylistNeverRepeatsTheTrackJustPlayed) {
    auto& bank = GameSoundManager::Instance();
    PickPlaylist(bank, &GameSoundManager::MedievalSoundList);
    auto tracks = Names(bank.MedievalSoundList);
    ASSERT_EQ(tracks.size(), 3u);
    bank.PlayMainTheme();
    Advance(60.0f); // a change about every 6 s
    auto starts = MusicStarts();
    // A change about every 6 s makes roughly ten starts in a minute; asking for eight leaves room
    // for frame timing.
    ASSERT_GE(starts.size(), 8u);
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_FALSE(starts[i].second) << "start " << i;
        EXPECT_NE(std::find(tracks.begin(), tracks.end(), starts[i].first), tracks.end()) << "start " << i;
        if (i > 0) {
            // Only neighbours are compared, because a track may come back once another has played
            // in between.
            EXPECT_NE(starts[i].first, starts[i - 1].first) << "start " << i;
        }
    }
}

TEST_F(GameSoundManagerTest, AnEmptyPlaylistLoopsTheTrackChosenBefore) {
    auto& bank = GameSoundManager::Instance();
    PickPlaylist(bank, &GameSoundManager::MedievalSoundList);
    bank.PlayMainTheme();
    std::string chosen = MusicStarts().back().first;
    // The bank's own list is emptied after a track was chosen, so the second call finds nothing to
    // pick and falls back on the remembered track.
    bank.MedievalSoundList.clear();
    bank.PlayMainTheme();
    // The second member of a recorded start is its loop flag, true here because there is no other
    // track to change to.
    EXPECT_EQ(MusicStarts().back(), std::make_pair(chosen, true));
    EXPECT_EQ(Audio::CurrentMusic()->name, chosen);
}

TEST_F(GameSoundManagerTest, TheBoosterThemeReturnsToLeagueMusicBeforeItsEnd) {
    auto& bank = GameSoundManager::Instance();
    PickPlaylist(bank, &GameSoundManager::BootCampSounList);
    bank.PlayBoosterTheme();
    Advance(3.1f); // 5 s theme, back 1.5 s before its end (on the tick after)
    EXPECT_EQ(MusicStarts().back().first, "BoosterTheme");
    // The return is due at 5 - 1.5 = 3.5 s, and the clock now stands at 4.1 s.
    Advance(1.0f);
    auto track = MusicStarts().back().first;
    // A search limited to position 0 tests the prefix; which of the two tracks plays is left to
    // chance.
    EXPECT_EQ(track.rfind("BootCampSounList_", 0), 0u) << track;
}

TEST_F(GameSoundManagerTest, TheBoosterThemeDuringATrackChangeIsNotCutShort) {
    auto& bank = GameSoundManager::Instance();
    PickPlaylist(bank, &GameSoundManager::BootCampSounList);
    bank.PlayMainTheme();
    Advance(4.0f); // the track's timer has ended and the 3 s dip is under way
    // This guards the setup: without a dip under way the rest of the test would prove nothing.
    ASSERT_LT(Audio::MusicVolume(), 1.0f);
    size_t count = MusicStarts().size();
    bank.PlayBoosterTheme();
    // The dip was due to end at 6 s by starting the next league track. The clock now stands at 7
    // s, so a leftover completion would show up as a second new start.
    Advance(3.0f);
    EXPECT_EQ(MusicStarts().size(), count + 1) << "nothing replaced the booster theme";
    EXPECT_EQ(MusicStarts().back().first, "BoosterTheme");
    // The interrupted dip must not leave the theme playing at reduced volume.
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.0f);
    // The theme has now run 4.5 s, past its return point at 3.5 s, so league music must be back.
    Advance(1.5f);
    auto track = MusicStarts().back().first;
    EXPECT_EQ(track.rfind("BootCampSounList_", 0), 0u) << track;
}

TEST_F(GameSoundManagerTest, FadesStayBetweenThirtyPercentAndFull) {
    struct Case {
        float from, to, expected;
        const char* name;
    };
    // The target is held between 0.3 and 1, so 0.1 and -5 both become 0.3, 3 becomes 1, and 0.6
    // passes unchanged.
    const Case cases[] = {{1.0f, 0.1f, 0.3f, "a dip to 0.1"},
                          {1.0f, -5.0f, 0.3f, "below zero"},
                          {0.3f, 3.0f, 1.0f, "above full"},
                          {0.3f, 0.6f, 0.6f, "in range"}};
    auto& bank = GameSoundManager::Instance();
    for (const Case& c : cases) {
        Audio::SetMusicVolume(c.from);
        int completed = 0;
        float lowest = 1;
        bank.DoSoundFade(c.to, 1.0f, [&] { ++completed; });
        // Frames are taken one at a time so that lowest sees the volumes along the way, not just
        // the final one; together they must outlast the 1 s fade.
        for (int i = 0; i < 90; ++i) {
            Step();
            lowest = std::min(lowest, Audio::MusicVolume());
        }
        EXPECT_FLOAT_EQ(Audio::MusicVolume(), c.expected) << c.name;
        // The small margin allows for float rounding at the lower limit.
        EXPECT_GE(lowest, 0.3f - 1e-5f) << c.name;
        EXPECT_EQ(completed, 1) << c.name;
    }
}

TEST_F(GameSoundManagerTest, ANewFadeReplacesOneUnderWay) {
    auto& bank = GameSoundManager::Instance();
    std::vector<std::string> done;
    bank.DoSoundFade(0.3f, 2.0f, [&] { done.push_back("first"); });
    Advance(0.5f);
    // The first fade is 0.5 s into its 2 s when it is replaced. By 3.5 s it would have finished
    // too, so its absence from done shows that its callback was dropped rather than run early or
    // late.
    bank.DoSoundFade(1.0f, 1.0f, [&] { done.push_back("second"); });
    Advance(3.0f);
    EXPECT_EQ(done, std::vector<std::string>{"second"});
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1.0f);
}

} // namespace
