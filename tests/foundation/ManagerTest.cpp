// Persisted managers: one controller per class, its record loaded lazily from the file
// named after the record class, fresh when there is none.

#include "NrbfSamples.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/Manager.h"
#include "foundation/ManagerBehaviour.h"
#include "foundation/StringExtensions.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace Marvolt::Brickmoor::Checks {

class SettingsData : public Marvolt::Data::Data {
public:
    bool MuteSound = false;
    bool ShowDialog = true;
    int32_t NewGameCount = 0;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.SettingsData")
    template <class F> static void NrbfFields(F& f) {
        f("MuteSound", &SettingsData::MuteSound);
        f("ShowDialog", &SettingsData::ShowDialog);
        f("NewGameCount", &SettingsData::NewGameCount);
    }
};

class TestSettings : public Marvolt::Manager<TestSettings, SettingsData> {
    friend class Marvolt::Manager<TestSettings, SettingsData>;
    TestSettings() = default;
};

class TournamentData : public Marvolt::Data::Data {
public:
    int32_t place = 99;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.TournamentData")
    template <class F> static void NrbfFields(F& f) { f("place", &TournamentData::place); }
};

class TestTournament : public Marvolt::ManagerBehaviour<TestTournament, TournamentData> {};

} // namespace Marvolt::Brickmoor::Checks

using namespace Marvolt::Brickmoor::Checks;
namespace fs = std::filesystem;

namespace {

class ManagerTest : public testing_support::EngineFixture {
protected:
    int created = 0;
    void Listen() {
        TestSettings::NewDataCreated().Add([this] { ++created; });
    }
    void WriteSettings(int32_t games) {
        SettingsData d;
        d.NewGameCount = games;
        Marvolt::Storage::Save(d, TestSettings::Instance().FileName());
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    }
};

} // namespace

TEST_F(ManagerTest, TheFileIsTheDigestOfTheRecordsSimpleName) {
    EXPECT_EQ(TestSettings::Instance().FileName(),
              (dataDir->path() / "e2a90a47b08aebd9346198e87cc4635e").string());
    EXPECT_EQ(TestSettings::Instance().FileName(),
              (dataDir->path() / Marvolt::StringExtensions::ToMD5("SettingsData")).string());
    EXPECT_EQ(TestTournament::MInstance()->FileName(),
              (dataDir->path() / Marvolt::StringExtensions::ToMD5("TournamentData")).string());
}

TEST_F(ManagerTest, TheFirstAccessWithoutAFileMakesAFreshRecordOnce) {
    Listen();
    SettingsData& first = TestSettings::Instance().Data();
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(first.ShowDialog) << "a fresh record is made by its constructor";
    EXPECT_EQ(&TestSettings::Instance().Data(), &first);
    EXPECT_EQ(&TestSettings::Instance(), &TestSettings::Instance());
    EXPECT_EQ(created, 1);
}

TEST_F(ManagerTest, ASavedRecordIsThereInTheNextRun) {
    TestSettings::Instance().Data().NewGameCount = 4;
    TestSettings::Instance().Save();
    Restart(); // quits (the writer drains) and starts again
    Listen();
    EXPECT_EQ(TestSettings::Instance().Data().NewGameCount, 4);
    EXPECT_EQ(created, 0);
}

TEST_F(ManagerTest, PreloadWithoutAFileLeavesNoRecord) {
    Listen();
    TestSettings::Instance().Preload();
    EXPECT_FALSE(TestSettings::Instance().HasData());
    EXPECT_EQ(created, 0);
    TestSettings::Instance().Data();
    EXPECT_EQ(created, 1);
}

TEST_F(ManagerTest, PreloadRereadsTheFileEvenWhenARecordIsHeld) {
    WriteSettings(7);
    TestSettings::Instance().Data().NewGameCount = 100;
    TestSettings::Instance().Preload();
    EXPECT_EQ(TestSettings::Instance().Data().NewGameCount, 7);
}

TEST_F(ManagerTest, AnUnreadableFileGivesAFreshRecord) {
    std::ofstream(TestSettings::Instance().FileName()) << "not a save file";
    Listen();
    logs->Clear();
    EXPECT_EQ(TestSettings::Instance().Data().NewGameCount, 0);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(logs->Texts(engine::LogLevel::Info).size(), 3u);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Marvolt.Brickmoor.Checks.SettingsData:"));
}

TEST_F(ManagerTest, ABehaviourManagerKeepsItsRecordOnPreload) {
    TournamentData saved;
    saved.place = 3;
    auto* t = TestTournament::MInstance();
    Marvolt::Storage::Save(saved, t->FileName());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    t->Preload();
    EXPECT_EQ(t->Data().place, 3);
    saved.place = 1;
    Marvolt::Storage::Save(saved, t->FileName());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    t->Preload();
    EXPECT_EQ(t->Data().place, 3) << "a second preload re-read the file";
}

TEST_F(ManagerTest, ABehaviourManagerWithoutAFileGetsAFreshRecord) {
    auto* t = TestTournament::MInstance();
    EXPECT_EQ(t->Data().place, 99);
    EXPECT_EQ(t->gameObject()->name(), "TestTournament");
    EXPECT_EQ(TestTournament::MInstance(), t);
}

TEST_F(ManagerTest, TwoBehaviourComponentsAreReplacedByOneFreshObject) {
    auto* a = engine::GameObject::Create("first");
    auto* b = engine::GameObject::Create("second");
    auto* ca = a->AddComponent<TestTournament>();
    auto* cb = b->AddComponent<TestTournament>();
    auto* t = TestTournament::MInstance();
    EXPECT_NE(t, ca);
    EXPECT_NE(t, cb);
    EXPECT_EQ(t->gameObject()->name(), "TestTournament");
    Step();
    auto all = engine::FindObjectsOfType<TestTournament>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front(), t);
    EXPECT_TRUE(engine::FindGameObject("first")) << "the components go, not their objects";
    EXPECT_TRUE(engine::FindGameObject("second"));
}

TEST_F(ManagerTest, OneBehaviourComponentInTheSceneIsTheInstance) {
    auto* go = engine::GameObject::Create("placed");
    auto* c = go->AddComponent<TestTournament>();
    EXPECT_EQ(TestTournament::MInstance(), c);
    EXPECT_EQ(go->name(), "TestTournament");
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::Component>();
    TestTournament::SetMInstance(other);
    EXPECT_EQ(TestTournament::MInstance(), c);
}

TEST_F(ManagerTest, ADamagedFileIsSetAsideAndTheFreshRecordSavedInItsPlace) {
    const std::string path = TestSettings::Instance().FileName();
    std::ofstream(path) << "not a save file";
    EXPECT_EQ(TestSettings::Instance().Data().NewGameCount, 0);
    TestSettings::Instance().Data().NewGameCount = 2;
    TestSettings::Instance().Save();
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    auto saved = Marvolt::Storage::Load<SettingsData>(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->NewGameCount, 2);
    std::ifstream aside(path + ".damaged-20260301T100000Z");
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "not a save file");
}

TEST_F(ManagerTest, AFileTheManagerCouldNotReadIsNeverSavedOver) {
    struct Case {
        const char* name;
        std::function<const std::string&()> fileName;
        std::function<void()> playAndSave; // takes the record, changes it and saves it
        std::function<bool()> changeKept;
    };
    const Case cases[] = {
        {"a plain manager", []() -> const std::string& { return TestSettings::Instance().FileName(); },
         [] {
             TestSettings::Instance().Data().NewGameCount = 3;
             TestSettings::Instance().Save();
         },
         [] {
             return TestSettings::Instance().Data().NewGameCount == 3;
         }},
        {"a behaviour manager",
         []() -> const std::string& { return TestTournament::MInstance()->FileName(); },
         [] {
             TestTournament::MInstance()->Data().place = 1;
             TestTournament::MInstance()->SaveDataAsync();
         },
         [] {
             return TestTournament::MInstance()->Data().place == 1;
         }},
    };
    for (const Case& c : cases) {
        const std::string path = c.fileName();
        fs::create_directories(fs::path(path) / "inside"); // a folder stands where the file should be
        logs->Clear();
        c.playAndSave();
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10))) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Save file \"" + path + "\"")) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "could not be read")) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Not saving \"" + path + "\"")) << c.name;
        EXPECT_TRUE(fs::is_directory(fs::path(path) / "inside")) << c.name;
        EXPECT_TRUE(c.changeKept()) << c.name << ": the game goes on with the record in memory";
    }
}
