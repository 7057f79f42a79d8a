// A writer killed at any moment of a save leaves the old image or the new one on disk,
// never a short file that would load as a fresh record and wipe the player.

#include "NrbfSamples.h"

#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace Marvolt::Brickmoor::Checks;
using Marvolt::Storage;
using WritePoint = engine::DurableFile::WritePoint;
namespace fs = std::filesystem;

namespace {

constexpr size_t kNumbers = 50000; // an image of about 200 kB

Sample Image(int32_t count) {
    Sample s;
    s.Count = count;
    s.Numbers.assign(kNumbers, count);
    return s;
}

class StorageCrashTest : public testing_support::EngineFixture {};

struct KillPoint {
    WritePoint point;
    const char* name;
    bool newImage; // what the file holds once the writer is killed there
};

const KillPoint KillPoints[] = {
    {WritePoint::TempOpened, "the temporary file is opened", false},
    {WritePoint::TempHalfWritten, "half of the image is written", false},
    {WritePoint::TempWritten, "the image is written, not yet flushed", false},
    {WritePoint::BeforeRename, "the image is flushed, not yet renamed", false},
    {WritePoint::AfterRename, "the image is renamed, the folder not yet flushed", true},
};

} // namespace

TEST_F(StorageCrashTest, AKilledWriterLeavesTheOldOrTheNewImage) {
    const std::string path = (dataDir->path() / Marvolt::StringExtensions::ToMD5("Sample")).string();
    Storage::Save(Image(1), path);
    ASSERT_TRUE(Storage::WaitForWrites(std::chrono::seconds(10)));
    int32_t last = 1;
    for (const KillPoint& k : KillPoints) {
        SCOPED_TRACE(k.name);
        Storage::Shutdown(); // the child starts a writer of its own
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves the next image and dies at the kill point of that write.
            Storage::SetWriteHook([&k, &path](WritePoint point, const std::string& written) {
                if (point == k.point && written == path)
                    ::raise(SIGKILL);
            });
            Storage::Save(Image(last + 1), path);
            Storage::WaitForWrites(std::chrono::seconds(10));
            ::_exit(0); // the write never reached the point
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << k.name << ": the writer did not reach the point";

        const int32_t expected = k.newImage ? last + 1 : last;
        auto loaded = Storage::Load<Sample>(path); // a new writer removes what the dead one left
        ASSERT_TRUE(loaded) << k.name << ": the save file loads as a fresh record";
        EXPECT_EQ(loaded->Count, expected) << k.name;
        ASSERT_EQ(loaded->Numbers.size(), kNumbers) << k.name;
        EXPECT_EQ(loaded->Numbers.front(), expected) << k.name << ": a torn image";
        EXPECT_EQ(loaded->Numbers.back(), expected) << k.name << ": a torn image";
        EXPECT_FALSE(fs::exists(engine::DurableFile::TempPath(path)))
            << k.name << ": the unfinished image was not removed at start";
        last = loaded->Count;
    }
}
