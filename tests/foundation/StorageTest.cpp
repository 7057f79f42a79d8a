// The storage of save files: loads on the caller's thread, saves written whole by the
// writer thread, deletes and the wipe.

#include "NrbfSamples.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using namespace Marvolt::Brickmoor::Checks;
using Marvolt::Storage;
namespace fs = std::filesystem;
namespace Nrbf = Marvolt::Nrbf;

namespace {

constexpr auto kWait = std::chrono::seconds(10);

class StorageTest : public testing_support::EngineFixture {
public:
    using EngineFixture::dataDir;
    std::string Path(const std::string& name) { return (dataDir->path() / name).string(); }
    std::vector<std::string> Infos() { return logs->Texts(engine::LogLevel::Info); }
    std::shared_ptr<Sample> SampleWith(int32_t count, size_t numbers = 0) {
        auto s = std::make_shared<Sample>();
        s->Count = count;
        s->Numbers.assign(numbers, 7);
        return s;
    }
    // Queues writes of other files first, so the next save is still queued for a while.
    void QueueFillers(int n) {
        fs::create_directories(dataDir->path() / "fill");
        for (int i = 0; i < n; ++i)
            Storage::Save(*SampleWith(i), Path("fill/" + std::to_string(i)));
    }
};

} // namespace

TEST_F(StorageTest, TwoSavesOfOnePathLeaveTheSecondImage) {
    std::string path = Path(Marvolt::StringExtensions::ToMD5("Sample"));
    Storage::Save(*SampleWith(1), path);
    Storage::Save(*SampleWith(2), path);
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    auto loaded = Storage::Load<Sample>(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Count, 2);
}

TEST_F(StorageTest, AShorterImageLeavesAFileOfExactlyItsLength) {
    std::string path = Path("shorter");
    Storage::Save(*SampleWith(1, 5000), path);
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    auto small = SampleWith(3, 2);
    Storage::Save(*small, path);
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    EXPECT_EQ(fs::file_size(path), Nrbf::Encode(*small).size());
    auto loaded = Storage::Load<Sample>(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Count, 3);
    EXPECT_EQ(loaded->Numbers, small->Numbers);
}

TEST_F(StorageTest, SaveTakesTheImageWhenItIsCalled) {
    std::string path = Path("image");
    QueueFillers(5);
    auto s = SampleWith(1);
    Storage::Save(*s, path);
    s->Count = 2; // the owner goes on changing its record while the job waits
    s->Numbers = {1, 2, 3};
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    auto loaded = Storage::Load<Sample>(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Count, 1);
    EXPECT_TRUE(loaded->Numbers.empty());
}

TEST_F(StorageTest, LoadFailuresGiveNullOrTheDefault) {
    struct Case {
        const char* name;
        std::function<std::string(StorageTest&)> prepare; // returns the path to load
        bool logs;
    };
    const Case cases[] = {
        {"a missing file", [](StorageTest& t) { return t.Path("missing"); }, false},
        {"an empty file",
         [](StorageTest& t) {
             std::ofstream(t.Path("empty")).close();
             return t.Path("empty");
         },
         true},
        {"a file in another format",
         [](StorageTest& t) {
             std::ofstream(t.Path("text")) << "{\"Count\": 3}";
             return t.Path("text");
         },
         true},
        {"a cut-short file",
         [](StorageTest& t) {
             auto image = Nrbf::Encode(*MakeSample());
             image.resize(image.size() / 2);
             WriteBytes(t.Path("cut"), image);
             return t.Path("cut");
         },
         true},
        {"a record of another class",
         [](StorageTest& t) {
             WriteBytes(t.Path("other"), Nrbf::Encode(Empty()));
             return t.Path("other");
         },
         true},
        {"a missing folder", [](StorageTest& t) { return t.Path("nowhere/file"); }, true},
        {"a folder in place of the file",
         [](StorageTest& t) {
             fs::create_directories(t.Path("folder"));
             return t.Path("folder");
         },
         true},
    };
    for (const auto& c : cases) {
        std::string path = c.prepare(*this);
        logs->Clear();
        EXPECT_EQ(Storage::Load<Sample>(path), nullptr) << c.name;
        auto infos = Infos();
        if (c.logs) {
            ASSERT_EQ(infos.size(), 3u) << c.name;
            EXPECT_EQ(infos[1], "Marvolt.Brickmoor.Checks.Sample:") << c.name;
            EXPECT_FALSE(infos[0].empty()) << c.name;
            EXPECT_FALSE(infos[2].empty()) << c.name;
        } else {
            EXPECT_TRUE(infos.empty()) << c.name;
        }
        auto fallback = std::make_shared<Sample>();
        EXPECT_EQ(Storage::Load<Sample>(path, fallback), fallback)
            << c.name << ": not the very default object";
    }
}

TEST_F(StorageTest, LoadFromBytesAndResources) {
    logs->Clear();
    std::vector<uint8_t> junk = {1, 2, 3};
    EXPECT_EQ(Storage::Load<Sample>(std::span<const uint8_t>(junk)), nullptr);
    EXPECT_EQ(Infos().size(), 1u);
    auto image = Nrbf::Encode(*SampleWith(5));
    auto loaded = Storage::Load<Sample>(std::span<const uint8_t>(image));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Count, 5);
    logs->Clear();
    EXPECT_EQ(Storage::LoadFromTextAsset<Sample>("TutorialData/NoSuchLevel/0"), nullptr);
    EXPECT_TRUE(Infos().empty());
}

TEST_F(StorageTest, ASaveIntoAMissingFolderLogsTwoLinesAndTheWriterGoesOn) {
    logs->Clear();
    Storage::Save(*SampleWith(1), Path("nowhere/file"));
    Storage::Save(*SampleWith(2), Path("after"));
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    EXPECT_EQ(Infos().size(), 2u);
    auto after = Storage::Load<Sample>(Path("after"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Count, 2);
}

TEST_F(StorageTest, SavesQueuedBeforeQuitAreOnDiskWhenTheQuitHandlerReturns) {
    for (int i = 0; i < 50; ++i)
        Storage::Save(*SampleWith(i, 100), Path("quit" + std::to_string(i)));
    engine::Engine::Stop();
    for (int i = 0; i < 50; ++i) {
        auto loaded = Storage::Load<Sample>(Path("quit" + std::to_string(i)));
        ASSERT_TRUE(loaded) << "save " << i;
        EXPECT_EQ(loaded->Count, i) << "save " << i;
    }
    EXPECT_FALSE(logs->Has(engine::LogLevel::Warning, "storage writer"));
}

TEST_F(StorageTest, TheQuitWaitIsBounded) {
    QueueFillers(300);
    logs->Clear();
    Storage::Shutdown(std::chrono::milliseconds(0));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "The storage writer did not finish within 0 ms"));
    // The old writer goes on alone; let it finish before the folder goes.
    for (int i = 0; i < 1000 && !fs::exists(Path("fill/299")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Storage::Save(*SampleWith(9), Path("next")); // a new writer starts
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    EXPECT_TRUE(Storage::Load<Sample>(Path("next")));
}

TEST_F(StorageTest, RemovingAPathDropsItsQueuedWrites) {
    struct Case {
        const char* name;
        std::string file;
        std::function<void(StorageTest&)> remove;
    };
    const Case cases[] = {
        {"Delete", "target",
         [](StorageTest& t) {
             Storage::Delete(t.Path("target"));
         }},
        {"DeleteDirectory", "dir/target",
         [](StorageTest& t) {
             Storage::DeleteDirectory(t.Path("dir"));
         }},
        {"Clear", "dir/target",
         [](StorageTest& t) {
             Storage::Clear(t.dataDir->str());
         }},
    };
    for (const auto& c : cases) {
        fs::create_directories(dataDir->path() / "dir");
        QueueFillers(20);
        Storage::Save(*SampleWith(1), Path(c.file));
        c.remove(*this);
        ASSERT_TRUE(Storage::WaitForWrites(kWait)) << c.name;
        EXPECT_FALSE(fs::exists(Path(c.file))) << c.name << ": a queued write brought the file back";
    }
}

TEST_F(StorageTest, ClearEmptiesTheFolderAndKeepsIt) {
    fs::path root = dataDir->path() / "data";
    fs::create_directories(root / "a" / "b");
    std::ofstream(root / "one") << "1";
    std::ofstream(root / "a" / "two") << "2";
    std::ofstream(root / "a" / "b" / "three") << "3";
    // A link inside leads out of the folder: the link goes, what it points to stays.
    fs::path outside = dataDir->path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep") << "keep";
    fs::create_directory_symlink(outside, root / "link");
    fs::create_symlink(outside / "keep", root / "filelink");
    Storage::Clear(root.string());
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_TRUE(fs::is_empty(root));
    EXPECT_TRUE(fs::exists(outside / "keep"));
}

TEST_F(StorageTest, ClearRefusesDangerousPaths) {
    fs::path real = dataDir->path() / "real";
    fs::create_directories(real);
    std::ofstream(real / "keep") << "keep";
    fs::create_directory_symlink(real, dataDir->path() / "alias");
    struct Case {
        const char* name;
        std::string path;
    };
    const char* home = std::getenv("HOME");
    const Case cases[] = {
        {"an empty path", ""},
        {"the root", "/"},
        {"the root, spelled longer", "/./"},
        {"the home folder", home ? home : "/root"},
        {"a link", (dataDir->path() / "alias").string()},
    };
    for (const auto& c : cases) {
        logs->Clear();
        Storage::Clear(c.path);
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Storage.Clear refused")) << c.name;
    }
    EXPECT_TRUE(fs::exists(real / "keep"));
}

TEST_F(StorageTest, DeletesOfMissingPathsDoNothing) {
    logs->Clear();
    Storage::Delete(Path("missing"));
    Storage::DeleteDirectory(Path("missing-dir"));
    Storage::Delete(Path("missing-dir/missing"));
    EXPECT_TRUE(logs->Lines().empty());
    std::ofstream(Path("present")) << "x";
    Storage::Delete(Path("present"));
    EXPECT_FALSE(fs::exists(Path("present")));
}

TEST_F(StorageTest, CreatePath) {
    EXPECT_EQ(Storage::CreatePath({}), std::nullopt);
    EXPECT_EQ(Storage::CreatePath({"one"}), "one");
    EXPECT_EQ(Storage::CreatePath({"a", "b", "c"}), "a/b/c");
}

TEST_F(StorageTest, UnfinishedImagesAreRemovedAtStart) {
    Storage::Shutdown();
    std::string name = Marvolt::StringExtensions::ToMD5("Sample");
    fs::create_directories(dataDir->path() / "sub");
    std::ofstream(Path(name + ".tmp")) << "half";
    std::ofstream(Path("sub/" + name + ".tmp")) << "half";
    std::ofstream(Path("notes.tmp")) << "not ours";
    EXPECT_EQ(Storage::Load<Sample>(Path(name)), nullptr); // the first use starts the writer
    EXPECT_FALSE(fs::exists(Path(name + ".tmp")));
    EXPECT_FALSE(fs::exists(Path("sub/" + name + ".tmp")));
    EXPECT_TRUE(fs::exists(Path("notes.tmp")));
}

TEST_F(StorageTest, ARecordThatCannotBeSavedLeavesItsFileUntouched) {
    std::string path = Path("drawing");
    Storage::Save(*MakeDrawing(), path);
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    auto before = ReadBytes(path);
    Drawing bad;
    bad.main = std::make_shared<Triangle>();
    logs->Clear();
    Storage::Save(bad, path);
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    EXPECT_EQ(Infos().size(), 2u);
    EXPECT_EQ(ReadBytes(path), before);
}
