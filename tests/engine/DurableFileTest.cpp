// Whole-file writes and setting unreadable files aside: at every moment of a write the
// disk holds the old image or the new one, a failed write leaves no trace, and a file set
// aside never takes the place of another.

#include "engine/DurableFile.h"
#include "engine/Clock.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::DurableFile;
using WritePoint = engine::DurableFile::WritePoint;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so the tests check separately whether a
// file exists.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is closed and its bytes are in the file before the next
// statement runs.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// This is a view of the text, which must outlive it.
std::span<const uint8_t> Bytes(const std::string& text) {
    return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

class DurableFileTest : public testing_support::EngineFixture {
protected:
    fs::path File() { return dataDir->path() / "record"; }
    fs::path Temp() { return DurableFile::TempPath(File().string()); }
};

const std::string OldImage = "the old image";
// Its length makes half a write 500 bytes and differs from that of the old image.
const std::string NewImage(1000, 'n');

struct PointCase {
    WritePoint point;
    const char* name;
    size_t tempSize;   // bytes in the temporary file at that point
    bool fileHoldsNew; // else the old image
};

// The rows stand in the order the points are reached, because the test of every point picks its
// row by the number of points seen so far. The size 0 in the last row is not compared, as the
// temporary file is gone by then.
const PointCase Points[] = {
    {WritePoint::TempOpened, "TempOpened", 0, false},
    {WritePoint::TempHalfWritten, "TempHalfWritten", 500, false},
    {WritePoint::TempWritten, "TempWritten", 1000, false},
    {WritePoint::BeforeRename, "BeforeRename", 1000, false},
    {WritePoint::AfterRename, "AfterRename", 0, true},
};

} // namespace

TEST_F(DurableFileTest, EveryPointOfAWriteLeavesTheOldImageOrTheNew) {
    Put(File(), OldImage);
    std::vector<std::string> reached;
    DurableFile::Write(File().string(), Bytes(NewImage), [&](WritePoint point, const std::string& path) {
        const PointCase& c = Points[reached.size()];
        reached.push_back(c.name);
        EXPECT_EQ(point, c.point) << c.name << ": points out of order";
        EXPECT_EQ(path, File().string()) << c.name;
        EXPECT_EQ(Read(File()), c.fileHoldsNew ? NewImage : OldImage) << c.name;
        // Sizes are read from the file system in the middle of the write, so 500 bytes at
        // TempHalfWritten means that the first half has left the writer's own buffers.
        if (c.fileHoldsNew)
            EXPECT_FALSE(fs::exists(Temp())) << c.name;
        else
            EXPECT_EQ(fs::file_size(Temp()), c.tempSize) << c.name;
    });
    // Without this count a write that skipped the last points would pass the checks in the
    // callback.
    EXPECT_EQ(reached.size(), std::size(Points));
    EXPECT_EQ(Read(File()), NewImage);
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(DurableFileTest, AWriteThatFailsBeforeTheRenameLeavesTheOldFileAndNoTemporaryOne) {
    // A type of its own shows that the callback's exception comes out of Write unchanged and is
    // not some error of the write itself.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    for (const PointCase& c : Points) {
        // After the rename the new image is in place, so an exception there can no longer bring
        // back the old one.
        if (c.fileHoldsNew)
            continue;
        Put(File(), OldImage);
        EXPECT_THROW(DurableFile::Write(File().string(), Bytes(NewImage),
                                        [&](WritePoint point, const std::string&) {
                                            if (point == c.point)
                                                throw Failure(c.name);
                                        }),
                     Failure)
            << c.name;
        EXPECT_EQ(Read(File()), OldImage) << c.name;
        EXPECT_FALSE(fs::exists(Temp())) << c.name << ": a stray temporary file";
    }
}

TEST_F(DurableFileTest, AFailedRenameReportsTheFileAndLeavesNoTemporaryFile) {
    fs::create_directories(File() / "inside"); // a folder that is not empty stands in the way
    try {
        DurableFile::Write(File().string(), Bytes(NewImage));
        // Reached when nothing was thrown; otherwise the test would pass without a failure to look
        // at.
        ADD_FAILURE() << "the write reported success";
    } catch (const engine::FileError& e) {
        EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
}

TEST_F(DurableFileTest, ALinkInPlaceOfTheTemporaryFileIsNotWrittenThrough) {
    fs::path outside = dataDir->path() / "outside";
    Put(outside, "not ours");
    // A write that opened the temporary name as it stands would follow the link and overwrite the
    // file outside.
    fs::create_symlink(outside, Temp());
    DurableFile::Write(File().string(), Bytes(NewImage));
    EXPECT_EQ(Read(outside), "not ours");
    EXPECT_EQ(Read(File()), NewImage);
    // Renaming the link itself into place would leave the record pointing outside.
    EXPECT_FALSE(fs::is_symlink(File()));
}

TEST_F(DurableFileTest, FilesSetAsideNeverTakeTheirPredecessorsPlace) {
    // The engine's clock names them: 2026-03-01 10:00:00 UTC in every test.
    const std::string base = File().string() + ".damaged-20260301T100000Z";
    const std::vector<std::string> expected = {base, base + "-2", base + "-3"};
    for (size_t i = 0; i < expected.size(); ++i) {
        Put(File(), "damage " + std::to_string(i));
        EXPECT_EQ(DurableFile::SetAside(File().string()), expected[i]) << "damage " << i;
        EXPECT_FALSE(fs::exists(File())) << "damage " << i;
    }
    // Checked after all three moves, so that a later one that overwrote an earlier file would
    // show.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Read(expected[i]), "damage " + std::to_string(i)) << expected[i];

    // From 10:00 on 1 March, 25 hours lead to 11:00 on 2 March, so both day and hour in the name
    // change, and the new name is free and needs no number.
    engine::Clock::Advance(std::chrono::hours(25));
    Put(File(), "a day later");
    EXPECT_EQ(DurableFile::SetAside(File().string()), File().string() + ".damaged-20260302T110000Z");
}

TEST_F(DurableFileTest, SettingAsideAMissingFileIsAnError) {
    EXPECT_THROW(DurableFile::SetAside(File().string()), engine::FileError);
}

TEST_F(DurableFileTest, AKeptCopyHoldsTheImageOfItsTimeAndOutlivesTheFilesNextWrite) {
    const fs::path kept = dataDir->path() / "kept";
    EXPECT_FALSE(DurableFile::KeepCopy(File().string(), kept.string())) << "nothing to keep";
    EXPECT_FALSE(fs::exists(kept));
    Put(File(), OldImage);
    // An older copy in the way must be replaced, not kept.
    Put(kept, "an older copy");
    std::vector<WritePoint> points;
    EXPECT_TRUE(
        DurableFile::KeepCopy(File().string(), kept.string(), [&](WritePoint point, const std::string& path) {
            EXPECT_EQ(path, kept.string());
            points.push_back(point);
        }));
    // KeepCopy reports just the two points around the rename, and with the path of the copy rather
    // than that of the record.
    EXPECT_EQ(points, (std::vector{WritePoint::BeforeRename, WritePoint::AfterRename}));
    DurableFile::Write(File().string(), Bytes(NewImage));
    EXPECT_EQ(Read(kept), OldImage);
    EXPECT_EQ(Read(File()), NewImage);
    EXPECT_FALSE(fs::exists(DurableFile::TempPath(kept.string())));

    // A failure before the copy is in place leaves the older copy and no temporary file.
    Put(kept, "an older copy");
    EXPECT_THROW(DurableFile::KeepCopy(File().string(), kept.string(),
                                       [](WritePoint point, const std::string&) {
                                           if (point == WritePoint::BeforeRename)
                                               throw engine::FileError("stopped");
                                       }),
                 engine::FileError);
    EXPECT_EQ(Read(kept), "an older copy");
    EXPECT_FALSE(fs::exists(DurableFile::TempPath(kept.string())));
}
