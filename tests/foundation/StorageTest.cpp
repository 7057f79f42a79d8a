// The storage of save files: loads on the caller's thread, saves written whole by the
// writer thread, deletes and the wipe.

#include "NrbfSamples.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "support/EngineFixture.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

using namespace Marvolt::Brickmoor::Checks;
using Marvolt::Storage;
namespace fs = std::filesystem;
namespace Nrbf = Marvolt::Nrbf;

namespace {

constexpr auto kWait = std::chrono::seconds(10); // a safety net: every wait ends on a condition

// Holds the writer at the start of one file's write until released, and tells when files
// are in place. The writer's hook shares it, so it outlives a writer that goes on alone.
class WriteGate {
public:
    // The path must be spelled exactly as it is given to Save, since it is compared as text.
    explicit WriteGate(std::string held) : held_(std::move(held)) {}
    static engine::DurableFile::WriteHook Hook(std::shared_ptr<WriteGate> gate) {
        return [gate](engine::DurableFile::WritePoint point, const std::string& path) {
            gate->Reach(point, path);
        };
    }
    // Returns false when the time runs out. The flag stays set once the writer has arrived, so a
    // call that comes after the arrival returns true at once.
    bool WaitHeld(std::chrono::milliseconds within) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, within, [&] { return holding_; });
    }
    // The release is for good: a writer that reaches the held file later passes without stopping,
    // and so do further writes of that file.
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    bool WaitInPlace(const std::string& path, std::chrono::milliseconds within) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, within, [&] { return inPlace_.contains(path); });
    }

private:
    // Called through the hook in the course of a write. While it waits for the release the wait
    // gives up mutex_, so WaitHeld and Release can still take it, and jobs saved in the meantime
    // pile up behind the held one.
    void Reach(engine::DurableFile::WritePoint point, const std::string& path) {
        std::unique_lock lock(mutex_);
        if (point == engine::DurableFile::WritePoint::TempOpened && path == held_) {
            holding_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return released_; });
        }
        // Reached after the rename, so a path recorded here already holds its new image. A write
        // that fails earlier leaves no entry.
        if (point == engine::DurableFile::WritePoint::AfterRename) {
            inPlace_.insert(path);
            placed_.push_back(path);
            changed_.notify_all();
        }
    }

public:
    // The files put in place, in order (the held file's first write included).
    std::vector<std::string> Placed() {
        std::lock_guard lock(mutex_);
        return placed_;
    }

private:
    const std::string held_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool released_ = false;
    std::set<std::string> inPlace_;
    // Keeps order and repeats, unlike the set above: a path written twice appears twice, which is
    // how a test tells merged saves from separate ones.
    std::vector<std::string> placed_;
};

// dataDir is made public because the lambdas in the case tables reach it through a StorageTest
// reference, which a class derived by TEST_F may not do with a protected member.
class StorageTest : public testing_support::EngineFixture {
public:
    using EngineFixture::dataDir;
    std::string Path(const std::string& name) { return (dataDir->path() / name).string(); }
    std::vector<std::string> Infos() { return logs->Texts(engine::LogLevel::Info); }
    // The numbers are all 7, so their amount sets the length of the image while count tells one
    // image from another.
    std::shared_ptr<Sample> SampleWith(int32_t count, size_t numbers = 0) {
        auto s = std::make_shared<Sample>();
        s->Count = count;
        s->Numbers.assign(numbers, 7);
        return s;
    }
    // The copies of the file at path that were set aside.
    std::vector<fs::path> SetAside(const fs::path& path) {
        // Looks only in the file's own folder and matches on the name up to ".damaged-"; what
        // follows the dash is left open. The folder must exist, or the iterator throws.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(path.parent_path()))
            if (entry.path().filename().string().starts_with(path.filename().string() + ".damaged-"))
                found.push_back(entry.path());
        return found;
    }
    // Queues writes of other files first, so the next save is still queued for a while.
    void QueueFillers(int n) {
        // The folder has to be there first, since a save into a missing folder writes nothing. The
        // fillers have different paths, so they are not merged into one job.
        fs::create_directories(dataDir->path() / "fill");
        for (int i = 0; i < n; ++i)
            Storage::Save(*SampleWith(i), Path("fill/" + std::to_string(i)));
    }
};

} // namespace

TEST_F(StorageTest, TwoSavesOfOnePathLeaveTheSecondImage) {
    // No wait between the two saves: the second may replace the first in the queue or be written
    // after it, and the newest image has to win both ways.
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
    // The long image must be on disk before the short one is saved. Without this wait the two
    // could merge in the queue, and no longer file would ever be there to be cut down.
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    auto small = SampleWith(3, 2);
    Storage::Save(*small, path);
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    // The size is compared with a fresh encoding, because bytes left over from the 5000 numbers
    // could go unnoticed by a load that stops at the end of the record.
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
    // Save encodes the record before it returns, so the file has the count 1 and no numbers,
    // although the record held 2 and three numbers by the time the writer could get to it.
    EXPECT_EQ(loaded->Count, 1);
    EXPECT_TRUE(loaded->Numbers.empty());
}

TEST_F(StorageTest, LoadFailuresGiveNullOrTheDefault) {
    struct Case {
        const char* name;
        std::function<std::string(StorageTest&)> prepare; // returns the path to load
        bool logs;
    };
    // A missing file in an existing folder is the one silent case. A missing folder is logged like
    // a damaged file, so the two must not be folded into one check.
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
        // Cleared after the file is prepared, so the lines counted below come from this one load.
        logs->Clear();
        EXPECT_EQ(Storage::Load<Sample>(path), nullptr) << c.name;
        auto infos = Infos();
        if (c.logs) {
            // A failed load from a path logs three Info lines. The middle one is the record's full
            // class name with dots and a colon; the other two need only have some text.
            ASSERT_EQ(infos.size(), 3u) << c.name;
            EXPECT_EQ(infos[1], "Marvolt.Brickmoor.Checks.Sample:") << c.name;
            EXPECT_FALSE(infos[0].empty()) << c.name;
            EXPECT_FALSE(infos[2].empty()) << c.name;
        } else {
            EXPECT_TRUE(infos.empty()) << c.name;
        }
        // The first load may have moved a damaged file away, so this one can find nothing at the
        // path. The default is handed back in either event, and shared pointers compare by
        // address, so an equal copy would not pass.
        auto fallback = std::make_shared<Sample>();
        EXPECT_EQ(Storage::Load<Sample>(path, fallback), fallback)
            << c.name << ": not the very default object";
    }
}

TEST_F(StorageTest, LoadFromBytesAndResources) {
    logs->Clear();
    std::vector<uint8_t> junk = {1, 2, 3};
    EXPECT_EQ(Storage::Load<Sample>(std::span<const uint8_t>(junk)), nullptr);
    // A load from bytes has no path to report and logs a single line, where a load from a file
    // logs three.
    EXPECT_EQ(Infos().size(), 1u);
    auto image = Nrbf::Encode(*SampleWith(5));
    auto loaded = Storage::Load<Sample>(std::span<const uint8_t>(image));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Count, 5);
    logs->Clear();
    // A resource that does not exist gives null without a line, as a missing file does.
    EXPECT_EQ(Storage::LoadFromTextAsset<Sample>("TutorialData/NoSuchLevel/0"), nullptr);
    EXPECT_TRUE(Infos().empty());
}

TEST_F(StorageTest, ASaveIntoAMissingFolderIsAWarningNamingTheFileAndTheWriterGoesOn) {
    logs->Clear();
    Storage::Save(*SampleWith(1), Path("nowhere/file"));
    // Queued behind the failing save, so it gets to disk only if the writer survives that failure.
    Storage::Save(*SampleWith(2), Path("after"));
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Could not write \"" + Path("nowhere/file") + "\""), 1);
    // Counts lines of every level: the warning is the whole report, with nothing added by the save
    // that succeeds.
    EXPECT_EQ(logs->Lines().size(), 1u);
    auto after = Storage::Load<Sample>(Path("after"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Count, 2);
}

TEST_F(StorageTest, SavesQueuedBeforeQuitAreOnDiskWhenTheQuitHandlerReturns) {
    for (int i = 0; i < 50; ++i)
        Storage::Save(*SampleWith(i, 100), Path("quit" + std::to_string(i)));
    // Stop runs the quit handler, which has to finish the queue by itself. There is no
    // WaitForWrites here on purpose: with one, the files would be on disk whatever the handler
    // did.
    engine::Engine::Stop();
    for (int i = 0; i < 50; ++i) {
        auto loaded = Storage::Load<Sample>(Path("quit" + std::to_string(i)));
        ASSERT_TRUE(loaded) << "save " << i;
        EXPECT_EQ(loaded->Count, i) << "save " << i;
    }
    EXPECT_FALSE(logs->Has(engine::LogLevel::Warning, "storage writer"));
}

TEST_F(StorageTest, TheQuitWritesEverythingQueuedHoweverLongTheWritesTake) {
    auto gate = std::make_shared<WriteGate>(Path("fill/0"));
    Storage::SetWriteHook(WriteGate::Hook(gate));
    QueueFillers(3);
    // From here fill/0 is open but not in place, and fill/1 and fill/2 are behind it in the queue.
    ASSERT_TRUE(gate->WaitHeld(kWait)) << "the writer did not begin the first write";
    logs->Clear();
    // The quit comes while the writer is held in its first write: it waits for all three.
    std::thread quit([] { Storage::Shutdown(); });
    gate->Release();
    quit.join();
    for (int i = 0; i < 3; ++i) {
        auto loaded = Storage::Load<Sample>(Path("fill/" + std::to_string(i)));
        ASSERT_TRUE(loaded) << "filler " << i;
        EXPECT_EQ(loaded->Count, i) << "filler " << i;
    }
    EXPECT_TRUE(logs->Lines().empty());
    Storage::SetWriteHook({});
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
    // The file is removed by name, with its folder, and with everything in the data folder. In the
    // last two the queued path is only found by being somewhere below the removed folder.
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
        // Made anew for each case, because DeleteDirectory and Clear take the folder away, and a
        // save into a missing folder would leave no file even if the queued write were not
        // dropped.
        fs::create_directories(dataDir->path() / "dir");
        // Twenty writes go in front, so the save of the target is most likely still queued when
        // the removal comes.
        QueueFillers(20);
        Storage::Save(*SampleWith(1), Path(c.file));
        c.remove(*this);
        // Waiting for the queue to run dry matters: checked straight after the removal, the file
        // would be absent even if its write were still to come.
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
    // One link to a folder and one to a file: a walk that followed the first would delete "keep"
    // through it, and one that followed the second would hit the file itself.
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
    // A link given as the folder to clear is refused, unlike a link found inside it, which is
    // simply removed.
    fs::create_directory_symlink(real, dataDir->path() / "alias");
    struct Case {
        const char* name;
        std::string path;
    };
    // HOME may be unset, and a std::string cannot be built from a null pointer, hence the fallback
    // below.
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
    // The refusal of the link must come before any deletion, so the file behind it is still there.
    EXPECT_TRUE(fs::exists(real / "keep"));
}

TEST_F(StorageTest, DeletesOfMissingPathsDoNothing) {
    logs->Clear();
    Storage::Delete(Path("missing"));
    Storage::DeleteDirectory(Path("missing-dir"));
    // Both the folder and the file are missing here, which has to be as quiet as a missing file
    // alone.
    Storage::Delete(Path("missing-dir/missing"));
    EXPECT_TRUE(logs->Lines().empty());
    std::ofstream(Path("present")) << "x";
    Storage::Delete(Path("present"));
    // Checked without WaitForWrites: Delete has removed the file by the time it returns.
    EXPECT_FALSE(fs::exists(Path("present")));
}

TEST_F(StorageTest, CreatePath) {
    // No parts give no path at all, which a caller can tell apart from an empty string.
    EXPECT_EQ(Storage::CreatePath({}), std::nullopt);
    EXPECT_EQ(Storage::CreatePath({"one"}), "one");
    EXPECT_EQ(Storage::CreatePath({"a", "b", "c"}), "a/b/c");
}

TEST_F(StorageTest, UnfinishedImagesAreRemovedAtStart) {
    // Leftovers are swept when a writer starts, so a writer that is already running has to go
    // before they are laid out.
    Storage::Shutdown();
    std::string name = Marvolt::StringExtensions::ToMD5("Sample");
    fs::create_directories(dataDir->path() / "sub");
    std::ofstream(Path(name + ".tmp")) << "half";
    std::ofstream(Path("sub/" + name + ".tmp")) << "half";
    // Ends in .tmp too, but the rest of the name is not like that of a save file. The sweep goes
    // by the whole name, and it goes into subfolders as well.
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
    // This Triangle makes the record one that cannot be encoded. Save then fails before there is
    // an image to write, which is logged as "Could not save"; a failure of the disk says "Could
    // not write".
    bad.main = std::make_shared<Triangle>();
    logs->Clear();
    Storage::Save(bad, path);
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Could not save \"" + path + "\""), 1);
    EXPECT_EQ(logs->Lines().size(), 1u);
    // The good image from the first save is compared byte for byte, so even a rewrite of the same
    // length would show.
    EXPECT_EQ(ReadBytes(path), before);
}

namespace {

// What is at a path: its kind, and for a file its size and bytes.
struct OnDisk {
    fs::file_type type;
    uintmax_t size = 0;
    std::vector<uint8_t> bytes; // files under a megabyte

    // Reads the kind without following links, so a link to itself is seen as a link instead of
    // failing. For folders and links nothing more is recorded, and two of the same kind compare
    // equal.
    explicit OnDisk(const fs::path& path) : type(fs::symlink_status(path).type()) {
        if (type != fs::file_type::regular)
            return;
        size = fs::file_size(path);
        // The limit is 1048576 bytes. The 65 MiB file of the test below is compared by kind and
        // size alone, with bytes left empty on both sides.
        if (size < (1u << 20))
            bytes = ReadBytes(path.string());
    }
    bool operator==(const OnDisk&) const = default;
};

void Put(const fs::path& path, const std::vector<uint8_t>& bytes) { WriteBytes(path.string(), bytes); }

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

TEST_F(StorageTest, AFileThatCannotBeReadIsSetAsideOrKeptAndNeverWrittenOver) {
    // SetAside means the file is renamed to a ".damaged-" name and its path is free for new saves.
    // Kept means it stays where it is and saves to that path are refused.
    enum class Then { SetAside, Kept };
    struct Case {
        const char* name;
        std::string file;
        std::function<void(const fs::path&)> make;
        Then then;
        // Taken away after the snapshot; the file is then read with an ordinary user's rights.
        std::function<void(const fs::path&)> lock = nullptr;
    };
    auto noRights = [](const fs::path& p) {
        fs::permissions(p, fs::perms::none);
    };
    const Case cases[] = {
        {"an empty file", "empty", [](const fs::path& p) { Put(p, {}); }, Then::SetAside},
        {"a file in another format", "text", [](const fs::path& p) { Put(p, Text("{\"Count\": 3}")); },
         Then::SetAside},
        {"a cut-short file", "cut",
         [](const fs::path& p) {
             auto image = Nrbf::Encode(*MakeSample());
             image.resize(image.size() / 2);
             Put(p, image);
         },
         Then::SetAside},
        {"a record of another class", "other", [](const fs::path& p) { Put(p, Nrbf::Encode(Empty())); },
         Then::SetAside},
        {"a file too large to be a save file", "large",
         [](const fs::path& p) {
             // Written with one byte and then stretched to 65 << 20 = 68157440 bytes, which makes
             // a large file without writing that much data.
             Put(p, Text("x"));
             fs::resize_file(p, 65u << 20);
         },
         Then::SetAside},
        {"a folder in its place", "folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         Then::Kept},
        {"a link to itself", "loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         Then::Kept},
        {"no right to read it", "locked", [](const fs::path& p) { Put(p, Nrbf::Encode(*MakeSample())); },
         Then::Kept, noRights},
        {"damaged in a folder it cannot be moved out of", "closed/record",
         [](const fs::path& p) { Put(p, Text("junk")); }, Then::Kept,
         [](const fs::path& p) {
             // Renaming a file needs the right to write in its folder. With that right gone the
             // junk can be read and found damaged but not moved, so it ends as Kept instead of
             // SetAside.
             fs::permissions(p.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::others_read | fs::perms::others_exec);
         }},
    };
    Storage::Load<Sample>(Path("missing")); // the writer starts now, with the test's own rights
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dataDir->path() / c.file;
        fs::create_directories(path.parent_path());
        c.make(path);
        const OnDisk before(path);
        logs->Clear();
        if (c.lock) {
            c.lock(path);
            // Root ignores permission bits, so under root the locked files would load. The
            // ordinary rights last to the end of this block; the checks after it run with the
            // test's own.
            testing_support::Unprivileged user; // as a player's game reads it
            EXPECT_EQ(Storage::Load<Sample>(path.string()), nullptr) << c.name;
        } else {
            EXPECT_EQ(Storage::Load<Sample>(path.string()), nullptr) << c.name;
        }
        EXPECT_EQ(Infos().size(), 3u) << c.name;
        // Null alone does not tell a missing file from an unreadable one. This does, and it holds
        // for both outcomes.
        EXPECT_TRUE(Storage::CouldNotRead(path.string())) << c.name;

        if (c.then == Then::SetAside) {
            auto aside = SetAside(path);
            EXPECT_EQ(aside.size(), 1u) << c.name;
            // Leaves this case only: an ASSERT would end the test and skip the remaining cases,
            // and aside[0] below needs an entry.
            if (aside.size() != 1)
                continue;
            EXPECT_EQ(OnDisk(aside[0]), before) << c.name << ": the copy set aside";
            EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << c.name;
            EXPECT_EQ(logs->Count(engine::LogLevel::Warning,
                                  "Save file \"" + path.string() +
                                      "\" (Marvolt.Brickmoor.Checks.Sample) is damaged; " +
                                      "it is kept as \"" + aside[0].string() + "\""),
                      1)
                << c.name;
            // The path is free again, so a save goes through. The load that follows succeeds, and
            // the path no longer counts as unreadable.
            Storage::Save(*SampleWith(5), path.string());
            ASSERT_TRUE(Storage::WaitForWrites(kWait)) << c.name;
            auto saved = Storage::Load<Sample>(path.string());
            ASSERT_TRUE(saved) << c.name;
            EXPECT_EQ(saved->Count, 5) << c.name;
            EXPECT_FALSE(Storage::CouldNotRead(path.string())) << c.name << ": read at last";
            // The copy must outlast the new save too, since it is all that is left of the damaged
            // record.
            EXPECT_EQ(OnDisk(aside[0]), before) << c.name << ": the copy set aside after a save";
            continue;
        }
        EXPECT_TRUE(SetAside(path).empty()) << c.name;
        EXPECT_EQ(logs->Count(engine::LogLevel::Error, "Save file \"" + path.string() + "\""), 1) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "it is kept as it is and not saved over in this run"))
            << c.name;
        Storage::Save(*SampleWith(5), path.string());
        // Two refused saves, but one line in the log: the count below fails if the refusal is
        // logged at each save.
        Storage::Save(*SampleWith(6), path.string());
        ASSERT_TRUE(Storage::WaitForWrites(kWait)) << c.name;
        // The rights must be back before OnDisk can read the bytes. Only a regular file gets its
        // own rights changed: fs::permissions follows links and would throw on the one that leads
        // to itself.
        fs::permissions(path.parent_path(), fs::perms::owner_all);
        if (before.type == fs::file_type::regular)
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(OnDisk(path), before) << c.name << ": written over";
        EXPECT_EQ(logs->Count(engine::LogLevel::Error, "Not saving \"" + path.string() + "\""), 1)
            << c.name << ": each refused save logged once";
    }
}

TEST_F(StorageTest, AKeptFileThatIsRemovedOrReadAfterAllIsSavedAgain) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> free;
    };
    const Case cases[] = {
        {"deleted",
         [](const std::string& path) {
             Storage::Delete(path);
         }},
        {"read after all",
         [](const std::string& path) {
             // Mended from outside, the file loads, and it is this successful load that lifts the
             // ban on saving. Changing the rights alone is not what the test relies on.
             fs::permissions(path, fs::perms::owner_read);
             EXPECT_TRUE(Storage::Load<Sample>(path));
         }},
    };
    Storage::Load<Sample>(Path("missing"));
    for (const Case& c : cases) {
        std::string path = Path(std::string("kept-") + c.name);
        WriteBytes(path, Nrbf::Encode(*SampleWith(1)));
        fs::permissions(path, fs::perms::none);
        {
            testing_support::Unprivileged user;
            // The failed load is what marks the file as kept. Without it Storage would know of no
            // obstacle and the save below would prove nothing.
            EXPECT_EQ(Storage::Load<Sample>(path), nullptr) << c.name;
        }
        c.free(path);
        // In the second case the old file is read-only, which does not stop the save: the new
        // image is renamed over it, and that takes rights on the folder, not on the file.
        Storage::Save(*SampleWith(2), path);
        ASSERT_TRUE(Storage::WaitForWrites(kWait)) << c.name;
        fs::permissions(path, fs::perms::owner_read);
        auto saved = Storage::Load<Sample>(path);
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved->Count, 2) << c.name;
    }
}

// ---- The writer's jobs: merged, in sets, and failures ----------------------------------

namespace {

// SaveTogether takes encoded images with their paths, not records, so the contents are fixed here,
// before the set is queued.
Storage::Tuple ImageOf(int32_t count, const std::string& path) {
    Sample sample;
    sample.Count = count;
    return Storage::Tuple{Nrbf::Encode(sample), path};
}

// Gives -1 when nothing loads, which cannot be mistaken for a count, as the tests save none below
// 0. Being a real load, it also frees a kept file that has become readable.
int32_t CountIn(const std::string& path) {
    auto loaded = Storage::Load<Sample>(path);
    return loaded ? loaded->Count : -1;
}

} // namespace

TEST_F(StorageTest, SavesOfAFileQueuedMeanwhileAreWrittenOnceWithTheNewestImageInTheFirstOnesPlace) {
    auto gate = std::make_shared<WriteGate>(Path("held"));
    Storage::SetWriteHook(WriteGate::Hook(gate));
    Storage::Save(*SampleWith(0), Path("held"));
    // The writer must be inside the first write before the rest is queued. If it were still free,
    // it could write some of the saves below before newer ones replace them.
    ASSERT_TRUE(gate->WaitHeld(kWait));
    // A hundred saves shrink to two jobs: a ends with 50 and b with 100 + 50 = 150, in the places
    // their first saves took in the queue.
    for (int i = 1; i <= 50; ++i) {
        Storage::Save(*SampleWith(i), Path("a"));
        Storage::Save(*SampleWith(100 + i), Path("b"));
    }
    Storage::SaveTogether({ImageOf(1, Path("c")), ImageOf(1, Path("d"))});
    // Has the same files as the set before it, so it replaces that set as a whole and c and d both
    // go from 1 to 2.
    Storage::SaveTogether({ImageOf(2, Path("c")), ImageOf(2, Path("d"))});
    Storage::Save(*SampleWith(3), Path("c")); // not the same files as the pair: a job of its own
    gate->Release();
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    // c appears twice: first with 2 as part of the pair, then with 3 from its own save. Merging
    // that save into the pair would have put an image in c that d was not saved with.
    EXPECT_EQ(gate->Placed(), (std::vector<std::string>{Path("held"), Path("a"), Path("b"), Path("c"),
                                                        Path("d"), Path("c")}));
    EXPECT_EQ(CountIn(Path("a")), 50);
    EXPECT_EQ(CountIn(Path("b")), 150);
    EXPECT_EQ(CountIn(Path("c")), 3);
    EXPECT_EQ(CountIn(Path("d")), 2);
}

TEST_F(StorageTest, AFileOfASetThatCannotBeWrittenStopsTheFilesAfterIt) {
    struct Case {
        const char* name;
        const char* failing;       // the file whose write fails
        std::vector<int32_t> then; // what first, second and previous hold afterwards
    };
    // The copy of the old first file is written before first, and first before second. So a
    // failure at second leaves {2, 1, 1}: the copy and first are done, second still has 1. A
    // failure at the copy stops both files, and 0 stands for no copy.
    const Case cases[] = {
        {"the first file", "first", {1, 1, 1}},
        {"the second file", "second", {2, 1, 1}},
        {"the previous copy", "previous", {1, 1, 0}},
        {"none", "", {2, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files of the round before would otherwise show through, above all a copy in previous
        // where this round expects none.
        for (const char* name : {"first", "second", "previous"})
            fs::remove(Path(name));
        Storage::SaveTogether({ImageOf(1, Path("first")), ImageOf(1, Path("second"))});
        ASSERT_TRUE(Storage::WaitForWrites(kWait));
        const std::string failing = *c.failing ? Path(c.failing) : "";
        // Throws in the place of a full disk, just before the rename, when the new image is
        // complete but the file at the path is still the old one.
        Storage::SetWriteHook([failing](engine::DurableFile::WritePoint point, const std::string& path) {
            if (path == failing && point == engine::DurableFile::WritePoint::BeforeRename)
                throw std::runtime_error("No space left on device");
        });
        logs->Clear();
        Storage::SaveTogether({ImageOf(2, Path("first")), ImageOf(2, Path("second"))}, {Path("previous"), [] {
                                                                                            return true;
                                                                                        }});
        ASSERT_TRUE(Storage::WaitForWrites(kWait));
        Storage::SetWriteHook({});
        EXPECT_EQ(CountIn(Path("first")), c.then[0]);
        EXPECT_EQ(CountIn(Path("second")), c.then[1]);
        EXPECT_EQ(CountIn(Path("previous")), c.then[2] ? c.then[2] : -1);
        if (failing.empty()) {
            EXPECT_TRUE(logs->Lines().empty());
            continue;
        }
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "\"" + failing + "\""), 1);
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "No space left on device"));
        // When first or the copy fails, second is not tried and gets an Info line. When second
        // itself fails there is no file after it to report.
        if (failing != Path("second")) {
            EXPECT_EQ(logs->Count(engine::LogLevel::Info, "Not saving \"" + Path("second") + "\""), 1)
                << "each file not written has its line";
        }
    }
}

TEST_F(StorageTest, ThePreviousImageIsKeptOnlyWhenItBelongsWithTheFilesAfterIt) {
    Storage::SaveTogether({ImageOf(1, Path("first")), ImageOf(1, Path("second"))});
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    // The set asks this flag by reference, so the test changes it only after WaitForWrites, when
    // no queued set can still read it.
    bool belongs = false;
    Storage::SaveTogether({ImageOf(2, Path("first")), ImageOf(2, Path("second"))},
                          {Path("previous"), [&belongs] {
                               return belongs;
                           }});
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    EXPECT_FALSE(fs::exists(Path("previous"))) << "kept although it did not belong";
    belongs = true;
    Storage::SaveTogether({ImageOf(3, Path("first")), ImageOf(3, Path("second"))},
                          {Path("previous"), [&belongs] {
                               return belongs;
                           }});
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    // The copy is the image that first held before this set: 2, not the 3 now being written.
    EXPECT_EQ(CountIn(Path("previous")), 2);
    EXPECT_EQ(CountIn(Path("first")), 3);
    belongs = false;
    Storage::SaveTogether({ImageOf(4, Path("first")), ImageOf(4, Path("second"))},
                          {Path("previous"), [&belongs] {
                               return belongs;
                           }});
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    // The set with 4 replaced the 3 in first, but the copy stays at 2: an answer of false leaves
    // an older copy alone and does not delete it.
    EXPECT_EQ(CountIn(Path("previous")), 2) << "replaced by an image that did not belong";
}

TEST_F(StorageTest, ASetWithAKeptFileIsNotWrittenAtAll) {
    const char* names[] = {"first", "second", "previous"};
    for (const char* kept : names) {
        SCOPED_TRACE(kept);
        // Puts the name of the kept file in front, as in "first-kept-second", so a round does not
        // meet files or marks from the round before.
        auto file = [&](const char* name) {
            return Path(std::string(kept) + "-kept-" + name);
        };
        Storage::SaveTogether({ImageOf(1, file("first")), ImageOf(1, file("second"))});
        Storage::Save(*SampleWith(1), file("previous"));
        ASSERT_TRUE(Storage::WaitForWrites(kWait));
        fs::permissions(file(kept), fs::perms::none);
        {
            testing_support::Unprivileged user;
            EXPECT_EQ(Storage::Load<Sample>(file(kept)), nullptr);
        }
        // The failed load above has to have marked the file, or the sets below would be written
        // and the later failures would mislead.
        ASSERT_TRUE(Storage::IsKept(file(kept)));
        logs->Clear();
        // Saved twice to show that the refusals are logged once per file, not once per set.
        for (int i = 0; i < 2; ++i)
            Storage::SaveTogether({ImageOf(2, file("first")), ImageOf(2, file("second"))},
                                  {file("previous"), [] {
                                       return true;
                                   }});
        ASSERT_TRUE(Storage::WaitForWrites(kWait));
        fs::permissions(file(kept), fs::perms::owner_read | fs::perms::owner_write);
        // All three still hold 1, so the files that could have been written were held back along
        // with the kept one. Loading the kept file here also lifts its mark, which the last check
        // of the round looks for.
        for (const char* name : names)
            EXPECT_EQ(CountIn(file(name)), 1) << name << " was written";
        EXPECT_EQ(logs->Count(engine::LogLevel::Error, "Not saving \"" + file(kept) + "\""), 1);
        // A kept first or second has two lines, one for each file of the set, and the copy is not
        // mentioned. A kept previous adds its own line, which makes three.
        EXPECT_EQ(logs->Count(engine::LogLevel::Error, "Not saving"), std::string(kept) == "previous" ? 3 : 2)
            << "each file of the set refused once";
        EXPECT_FALSE(Storage::IsKept(file(kept))) << "read after all";
    }
}

TEST_F(StorageTest, AFileThatCannotBeWrittenWarnsOnceUntilItIsWrittenAgainAndTellsTheHandlerEachTime) {
    std::vector<std::string> told;
    std::mutex toldMutex;
    // The mutex is there because the handler may be called from the writer's thread while this one
    // is running.
    Storage::SetWriteFailureHandler([&](const std::string& path) {
        std::lock_guard lock(toldMutex);
        told.push_back(path);
    });
    bool full = true;
    // Fails with half of the image written to the temporary file, so the path itself is not
    // touched and no file appears there.
    Storage::SetWriteHook([&full](engine::DurableFile::WritePoint point, const std::string&) {
        if (full && point == engine::DurableFile::WritePoint::TempHalfWritten)
            throw std::runtime_error("No space left on device");
    });
    logs->Clear();
    for (int i = 0; i < 3; ++i) {
        Storage::Save(*SampleWith(i), Path("record"));
        // Waiting in each round keeps the three saves apart. Queued together they would merge into
        // one write and fail once instead of three times.
        ASSERT_TRUE(Storage::WaitForWrites(kWait));
    }
    // Of three failures the first is a Warning and the next two are Info, while the handler hears
    // of all three.
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, Path("record")), 1);
    EXPECT_EQ(logs->Count(engine::LogLevel::Info, Path("record")), 2);
    EXPECT_EQ(told, std::vector<std::string>(3, Path("record")));
    EXPECT_FALSE(fs::exists(Path("record")));
    // The successful write ends the run of failures: it is reported once as written again, and the
    // next failure counts as a first one.
    full = false;
    Storage::Save(*SampleWith(7), Path("record"));
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    EXPECT_EQ(CountIn(Path("record")), 7);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Save file \"" + Path("record") + "\" is written again"));
    full = true;
    Storage::Save(*SampleWith(8), Path("record"));
    ASSERT_TRUE(Storage::WaitForWrites(kWait));
    // The log has not been cleared since the start, so this is the first warning plus the new one.
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, Path("record")), 2) << "a new failure warns again";
    // The hook and the handler refer to locals of this test, so both must be taken off before it
    // returns; a later write would otherwise reach variables that are gone.
    Storage::SetWriteHook({});
    Storage::SetWriteFailureHandler({});
}
