/*
 * Checks the tutorial's saved flags, its run-time switches, its events, its queue of levels and
 * the making of its one finger. Flags go through static getters and setters over one record; the
 * first read in a run loads the record from its file, and setters write it back. Restart plays the
 * part of a relaunch, so a value read after it must have come from the file. For that reason a
 * test puts the file in place, or removes it, and adds its listeners before it reads the first
 * flag.
 */
#include "tutorials/Tutorial.h"

#include "board/Board.h"
#include "board/SessionController.h"
#include "foundation/Nrbf.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "support/EngineFixture.h"
#include "tutorials/Finger.h"
#include "tutorials/TutorialRecordSamples.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::Tutorials::Finger;
using Marvolt::Brickmoor::Tutorials::Level;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// One saved flag or counter: its property, its first-launch value and another value.
struct Flag {
    const char* name;
    // Values travel as int, so that switches and counters fit in one table; a switch reads as 0 or
    // 1.
    std::function<int()> get;
    std::function<void(int)> set;
    int fresh;
    // Has to differ from the first-launch value, or the relaunch test would pass without anything
    // having been saved.
    int other;
};

// The other value is the opposite of the first-launch one: IsFirstOpen starts true, so its entry
// holds fresh 1 and other 0.
template <class Get, class Set> Flag BoolFlag(const char* name, Get get, Set set, bool fresh) {
    return {name, [get] { return get() ? 1 : 0; }, [set](int v) { set(v != 0); }, fresh ? 1 : 0,
            fresh ? 0 : 1};
}
// A counter has no natural opposite, so the caller names the second value, as 5 for
// TournamentFlag, which starts at 1.
template <class Get, class Set> Flag IntFlag(const char* name, Get get, Set set, int fresh, int other) {
    return {name, [get] { return get(); }, [set](int v) { set(v); }, fresh, other};
}

// The table behind the first-launch and relaunch tests; a saved flag is covered by them only if it
// has an entry here. The vector is made once and handed out by reference, so an entry keeps its
// address from call to call, which the relaunch test relies on.
const std::vector<Flag>& Flags() {
    using T = Tutorial;
    static const std::vector<Flag> flags = {
        BoolFlag("IsCompleted", T::IsCompleted, T::SetIsCompleted, false),
        BoolFlag("IsGiftGiven", T::IsGiftGiven, T::SetIsGiftGiven, false),
        BoolFlag("IsFirstStartGameBeforeTutorials", T::IsFirstStartGameBeforeTutorials,
                 T::SetIsFirstStartGameBeforeTutorials, true),
        BoolFlag("IsFirstCloseWindowBeforeTutorials", T::IsFirstCloseWindowBeforeTutorials,
                 T::SetIsFirstCloseWindowBeforeTutorials, false),
        BoolFlag("IsTournamentComplete", T::IsTournamentComplete, T::SetIsTournamentComplete, false),
        BoolFlag("IsTournamentPositionUpComplete", T::IsTournamentPositionUpComplete,
                 T::SetIsTournamentPositionUpComplete, false),
        BoolFlag("IsFirstMatchingHelpComplete", T::IsFirstMatchingHelpComplete,
                 T::SetIsFirstMatchingHelpComplete, false),
        BoolFlag("SwipeCompleted", T::SwipeCompleted, T::SetSwipeCompleted, false),
        BoolFlag("ShuffleTutorialCompleted", T::ShuffleTutorialCompleted, T::SetShuffleTutorialCompleted,
                 false),
        BoolFlag("DestroyTutorialCompleted", T::DestroyTutorialCompleted, T::SetDestroyTutorialCompleted,
                 false),
        BoolFlag("UndoTutorialCompleted", T::UndoTutorialCompleted, T::SetUndoTutorialCompleted, false),
        BoolFlag("ChangeTutorialCompleted", T::ChangeTutorialCompleted, T::SetChangeTutorialCompleted, false),
        BoolFlag("IsEasyMissionCompleted", T::IsEasyMissionCompleted, T::SetIsEasyMissionCompleted, false),
        IntFlag("PositionUpCount", T::PositionUpCount, T::SetPositionUpCount, 0, 3),
        IntFlag("FirstMatchingStepsCount", T::FirstMatchingStepsCount, T::SetFirstMatchingStepsCount, 0, 12),
        BoolFlag("IsFirstOpen", T::IsFirstOpen, T::SetIsFirstOpen, true),
        BoolFlag("IsMovieTutorialCompleted", T::IsMovieTutorialCompleted, T::SetIsMovieTutorialCompleted,
                 false),
        BoolFlag("TournamentDataCreated", T::TournamentDataCreated, T::SetTournamentDataCreated, false),
        IntFlag("TournamentFlag", T::TournamentFlag, T::SetTournamentFlag, 1, 5),
    };
    return flags;
}

class TutorialTest : public testing_support::EngineFixture {
protected:
    // Pending writes are waited for before the fixture goes, so that a late one cannot land in the
    // next test. Board's events are static and would otherwise keep their handlers beyond this
    // test.
    void TearDown() override {
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        Board::ClearStaticEvents();
        EngineFixture::TearDown();
    }
    // The file is named by the MD5 of the record class's name, so renaming the class would lose
    // the players' saves.
    static std::string FilePath() {
        return (std::filesystem::path(Marvolt::Storage::MainDirectoryName()) /
                Marvolt::StringExtensions::ToMD5("TutorialData"))
            .string();
    }
    // Saving finishes in the background, so the queue is drained first. Without the wait, a file
    // not yet written would look like one that was never asked for.
    static bool FileWritten() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return std::filesystem::exists(FilePath());
    }
    // Puts raw bytes where the record is expected, creating the folder if need be and replacing
    // what was there. An empty vector leaves a file of length zero, which is a different case from
    // no file.
    static void WriteFile(const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(std::filesystem::path(FilePath()).parent_path());
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void ExpectFresh(const std::string& what) {
        for (const Flag& f : Flags())
            EXPECT_EQ(f.get(), f.fresh) << what << ": " << f.name;
    }
};

TEST_F(TutorialTest, TheRecordFileIsNamedAfterTheRecordClass) {
    EXPECT_EQ(Tutorial::Instance().FileName(), FilePath());
    // The name alone would not show that the file is really used, so a flag is set and the file
    // looked for at that path.
    Tutorial::SetSwipeCompleted(true);
    EXPECT_TRUE(FileWritten());
}

TEST_F(TutorialTest, AFirstLaunchAndAnUnreadableSaveGiveTheFirstLaunchFlags) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        // Whether the load must log a warning: a missing file is an ordinary first launch and
        // stays quiet, a file that cannot be read does not.
        bool warned;
    };
    // The damage comes in several kinds: bytes that are no record, no bytes at all, a real record
    // cut at half its length, and a well-formed record of another class, which decodes but is not
    // the one wanted.
    const Case cases[] = {
        {"no file", [] {}, false},
        {"garbage",
         [] {
             WriteFile({0x42, 0x13, 0x00, 0x99, 0x7f});
         },
         true},
        {"empty file", [] { WriteFile({}); }, true},
        {"cut short",
         [] {
             auto bytes = Marvolt::Nrbf::Encode(*tutorials_testing::MakeSampleTutorialData());
             bytes.resize(bytes.size() / 2);
             WriteFile(bytes);
         },
         true},
        {"another record in the file", [] { WriteFile(Marvolt::Nrbf::Encode(SessionData())); }, true},
    };
    for (const auto& c : cases) {
        Restart();
        std::filesystem::remove(FilePath());
        c.prepare();
        logs->Clear();
        int created = 0;
        // The listener goes in before the first flag is read, because that read makes the new
        // record. ExpectFresh then reads every flag in the table, and the count must still be 1.
        Tutorial::NewDataCreated().Add([&] { ++created; });
        ExpectFresh(c.name);
        EXPECT_EQ(created, 1) << c.name;
        EXPECT_EQ(logs->Has(engine::LogLevel::Warning, "tutorial flags could not be read"), c.warned)
            << c.name;
        // The game goes on: the next flag set writes a sound file over the damaged one.
        Tutorial::SetSwipeCompleted(true);
        // After the relaunch the flag can only come from the file, so this shows that the damaged
        // one was replaced by one that reads.
        Restart();
        EXPECT_TRUE(Tutorial::SwipeCompleted()) << c.name << ": saved again after the fresh start";
        EXPECT_EQ(Tutorial::TournamentFlag(), 1) << c.name;
    }
}

TEST_F(TutorialTest, ADamagedRecordOfAPlayerPastTheFirstLeagueIsTakenAsACompleteFirstRun) {
    for (bool established : {false, true}) {
        Restart();
        WriteFile({0x42, 0x13, 0x00, 0x99, 0x7f});
        int asked = 0;
        // The hook that tells whether the player is past the first league. It is set before the
        // first read because the load asks it while it deals with the damaged file.
        Tutorial::EstablishedPlayer() = [&asked, established] {
            ++asked;
            return established;
        };
        logs->Clear();
        const std::string name = established ? "established" : "new";
        // This first read loads the record, asks the hook once and fills the flags; the checks
        // below read the result.
        EXPECT_EQ(Tutorial::IsCompleted(), established) << name;
        EXPECT_EQ(asked, 1) << name;
        EXPECT_EQ(Tutorial::IsTournamentComplete(), established) << name;
        EXPECT_EQ(Tutorial::IsGiftGiven(), established) << name;
        EXPECT_EQ(Tutorial::SwipeCompleted(), established) << name << ": no comics again";
        EXPECT_EQ(Tutorial::IsFirstStartGameBeforeTutorials(), !established) << name;
        // A first run taken as complete gets the flag 6, a new start the first-launch value 1.
        EXPECT_EQ(Tutorial::TournamentFlag(), established ? 6 : 1) << name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, established ? "the first run is taken as complete"
                                                                     : "starts from the beginning"))
            << name;
    }
    // A missing file is a first launch whatever the league says.
    Restart();
    std::filesystem::remove(FilePath());
    // The hook answers true here and the flags still start afresh: it counts only for a file that
    // is there but cannot be read.
    Tutorial::EstablishedPlayer() = [] {
        return true;
    };
    EXPECT_FALSE(Tutorial::IsCompleted());
}

TEST_F(TutorialTest, EveryFlagSurvivesARelaunch) {
    for (const Flag& f : Flags()) {
        Restart();
        // Each flag starts without a file, so the value read after the relaunch can only come from
        // its own setter's write.
        std::filesystem::remove(FilePath());
        f.set(f.other);
        EXPECT_EQ(f.get(), f.other) << f.name << ": read at once";
        Restart();
        EXPECT_EQ(f.get(), f.other) << f.name << ": after a relaunch";
        for (const Flag& g : Flags()) {
            // Entries are told apart by address, which works because both loops walk the same
            // static table.
            if (&g == &f)
                continue;
            // Catches a setter or a saved field that is wired to a neighbour: the flag itself
            // might read back well while another one changed.
            EXPECT_EQ(g.get(), g.fresh) << f.name << ": left " << g.name << " alone";
        }
    }
}

TEST_F(TutorialTest, SettingAnOnlyOnChangeFlagToItsValueWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        // The first-launch value of the flag, which the setter is given first.
        bool stored;
    };
    const Case cases[] = {
        {"IsFirstStartGameBeforeTutorials", Tutorial::SetIsFirstStartGameBeforeTutorials, true},
        {"IsFirstCloseWindowBeforeTutorials", Tutorial::SetIsFirstCloseWindowBeforeTutorials, false},
    };
    for (const auto& c : cases) {
        Restart();
        std::filesystem::remove(FilePath());
        // No file exists yet, so the mere presence of one afterwards proves a write.
        c.set(c.stored);
        EXPECT_FALSE(FileWritten()) << c.name << ": the same value";
        c.set(!c.stored);
        EXPECT_TRUE(FileWritten()) << c.name << ": a new value";
    }
    // The other flags save whatever they are given.
    Restart();
    std::filesystem::remove(FilePath());
    // False is already the value of IsCompleted on a first launch, and yet it is saved.
    Tutorial::SetIsCompleted(false);
    EXPECT_TRUE(FileWritten()) << "IsCompleted";
}

TEST_F(TutorialTest, APositionUpCountIsSavedWhenItChangesSoAQuitKeepsIt) {
    // 0 is the first-launch count, so this is no change.
    Tutorial::SetPositionUpCount(0);
    EXPECT_FALSE(FileWritten()) << "the same count writes nothing";
    Tutorial::SetPositionUpCount(2);
    EXPECT_TRUE(FileWritten()) << "a new count is saved";
    Restart();
    EXPECT_EQ(Tutorial::PositionUpCount(), 2) << "kept over a quit";
    EXPECT_FALSE(Tutorial::IsTournamentPositionUpComplete()) << "nothing else written";
}

TEST_F(TutorialTest, TheOldInstanceCallsStillReadTheSavedFlags) {
    // The setters are static, so a call through the instance reaches the same saved flags as a
    // call through the class.
    Tutorial::Instance().SetIsCompleted(true);
    Tutorial::Instance().SetSwipeCompleted(true);
    // A plain member of the instance and no part of the saved record, so the relaunch brings it
    // back to false.
    Tutorial::Instance().IsSabre = true;
    Restart();
    EXPECT_TRUE(Tutorial::Instance().IsCompleted());
    EXPECT_TRUE(Tutorial::Instance().SwipeCompleted());
    EXPECT_FALSE(Tutorial::Instance().IsSabre) << "the tall-screen flag is for one run";
}

TEST_F(TutorialTest, RunTimeSwitchesAreForgottenAtRelaunch) {
    // These three are held in memory only; each is set and read back first, so that the false
    // after the relaunch means something.
    Tutorial::SetAfterComics(true);
    Tutorial::SetIsMissionTutorialInProgress(true);
    Tutorial::SetIsTournamentPositionTutorialInProgress(true);
    EXPECT_TRUE(Tutorial::AfterComics());
    EXPECT_TRUE(Tutorial::IsMissionTutorialInProgress());
    EXPECT_TRUE(Tutorial::IsTournamentPositionTutorialInProgress());
    Restart();
    EXPECT_FALSE(Tutorial::AfterComics());
    EXPECT_FALSE(Tutorial::IsMissionTutorialInProgress());
    EXPECT_FALSE(Tutorial::IsTournamentPositionTutorialInProgress());
}

TEST_F(TutorialTest, CompletionEventsReachTheirListeners) {
    // One list for all four listeners, so the order of the events is checked as well as their
    // arrival.
    std::vector<std::string> heard;
    Tutorial::Completed().Add([&] { heard.push_back("completed"); });
    Tutorial::CompleteLevel().Add([&](int level) { heard.push_back("level " + std::to_string(level)); });
    Tutorial::MissionTutorialCompleted().Add([&] { heard.push_back("mission"); });
    Tutorial::TournamentPositionTutorialCompleted().Add([&] { heard.push_back("position"); });
    Tutorial::Instance().OnCompleted();
    Tutorial::Instance().OnCompleteLevel(3);
    Tutorial::MissionTutorialCompleted().SafeInvoke();
    Tutorial::TournamentPositionTutorialCompleted().SafeInvoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"completed", "level 3", "mission", "position"}));
    // Raising without listeners is harmless.
    Restart();
    Tutorial::Instance().OnCompleted();
    Tutorial::Instance().OnCompleteLevel(3);
}

// A level that does nothing and is known only by its number, so a test can tell which queued level
// it was handed.
class NumberedLevel : public Level {
public:
    explicit NumberedLevel(int number) : number_(number) {}
    bool IsComplete() const override { return false; }
    int LevelNumber() const override { return number_; }
    void Start() override {}

private:
    int number_;
};

TEST_F(TutorialTest, NextLevelTakesTheQueuedLevelsUntilTheSequenceIsComplete) {
    // A record of its own, apart from the one Tutorial keeps, so neither the file nor the saved
    // flags play a part.
    TutorialData data;
    EXPECT_EQ(data.NextLevel(), nullptr) << "no level queued";
    data.Levels.push_back(std::make_shared<NumberedLevel>(3));
    data.Levels.push_back(std::make_shared<NumberedLevel>(4));
    auto first = data.NextLevel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LevelNumber(), 3);
    data.IsComplete = true;
    EXPECT_EQ(data.NextLevel(), nullptr) << "a completed record hands out no level";
    // Two were queued and level 3 was taken, so level 4 is left. The refused call must not have
    // removed it.
    EXPECT_EQ(data.Levels.size(), 1u) << "and keeps its queue";

    // The queue is never saved.
    auto loaded = Marvolt::Nrbf::Decode<TutorialData>(Marvolt::Nrbf::Encode(data));
    // One level was still queued when the record was encoded, so an empty queue here shows that it
    // was left out; IsComplete shows that the rest came through.
    EXPECT_TRUE(loaded->Levels.empty());
    EXPECT_TRUE(loaded->IsComplete);
}

TEST_F(TutorialTest, LoadMakesOneFingerParkedOffScreen) {
    EXPECT_FALSE(Tutorial::Instance().Finger) << "no finger before Load";
    Tutorial::Load();
    Finger* finger = Tutorial::Instance().Finger.get();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->transform()->position(), engine::Vector3(1000, 1000, 0));
    Tutorial::Load();
    // The step gives a wrongly made second finger the time to appear before the fingers are
    // counted.
    Step();
    EXPECT_EQ(Tutorial::Instance().Finger.get(), finger) << "a second Load keeps the finger";
    EXPECT_EQ(engine::FindObjectsOfType<Finger>(true).size(), 1u) << "and makes no second one";

    engine::Destroy(finger->gameObject());
    // The destroy has taken effect after this step, and the instance's handle then reads null by
    // itself. The local pointer is not to be used from here on.
    Step();
    EXPECT_FALSE(Tutorial::Instance().Finger) << "a destroyed finger reads null";
    Tutorial::Load();
    EXPECT_TRUE(Tutorial::Instance().Finger) << "and the next Load makes a new one";
}

// The readers of the flags see the saved state of the previous run.
TEST_F(TutorialTest, TheGatesFollowTheSavedFlagsAfterARelaunch) {
    struct Case {
        const char* name;
        bool swipeCompleted;
        bool completed;
        bool fadeSkipped;    // the start-up fade runs its action at once after the comics
        int sessionsCounted; // games count as sessions only after the first-run sequence
    };
    const Case cases[] = {
        {"first launch", false, false, false, 0},
        {"comics seen, sequence running", true, false, true, 0},
        {"sequence complete", true, true, true, 1},
    };
    for (const auto& c : cases) {
        Restart();
        std::filesystem::remove(FilePath());
        if (c.swipeCompleted)
            Tutorial::SetSwipeCompleted(true);
        if (c.completed)
            Tutorial::SetIsCompleted(true);
        // The second relaunch matters: the gates must follow the flags read from the file, not
        // those just set in memory.
        Restart();

        // The gate start-up gives the screen fade (tests/foundation/startup/GameHooksTest).
        EXPECT_EQ(Tutorial::SwipeCompleted(), c.fadeSkipped) << c.name;

        auto& session = SessionController::Instance();
        // The session is loaded and a new game announced by hand. Only in the case with the
        // sequence complete does the count go from 0 to 1.
        session.OnGameLoad();
        Board::NewGameStarting()(NewGameStartingEventArgs());
        EXPECT_EQ(session.SessionsPlayedCount(), c.sessionsCounted) << c.name;
        // Takes the handlers off Board's static events before the next case loads a session again.
        Board::ClearStaticEvents();
    }
}

} // namespace
