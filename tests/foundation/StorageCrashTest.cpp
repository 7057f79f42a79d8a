// A writer killed in the middle of a save leaves the old image or the new one on disk,
// never a short file that would load as a fresh record and wipe the player.

#include "NrbfSamples.h"

#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Marvolt::Brickmoor::Checks;
using Marvolt::Storage;
namespace fs = std::filesystem;

namespace {

constexpr size_t kNumbers = 200000; // an image of about 800 kB, so a write takes a while

Sample Image(int32_t count) {
    Sample s;
    s.Count = count;
    s.Numbers.assign(kNumbers, count);
    return s;
}

class StorageCrashTest : public testing_support::EngineFixture {};

} // namespace

TEST_F(StorageCrashTest, AKilledWriterLeavesTheOldOrTheNewImage) {
    std::string path = (dataDir->path() / Marvolt::StringExtensions::ToMD5("Sample")).string();
    Storage::Save(Image(0), path);
    ASSERT_TRUE(Storage::WaitForWrites(std::chrono::seconds(10)));
    int32_t last = 0;
    int killedMidWrite = 0;
    for (int round = 0; round < 30; ++round) {
        Storage::Shutdown(); // the child starts its own writer
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int32_t i = last + 1;; ++i) {
                Storage::Save(Image(i), path);
                Storage::WaitForWrites(std::chrono::seconds(10));
            }
        }
        // Once the child is writing, kill it at points spread over the next few writes.
        for (int i = 0; i < 100000 && !fs::exists(path + ".tmp"); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds((round * 7919) % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (fs::exists(path + ".tmp"))
            ++killedMidWrite;

        auto loaded = Storage::Load<Sample>(path);
        ASSERT_TRUE(loaded) << "round " << round << ": the save file loads as a fresh record";
        EXPECT_GE(loaded->Count, last) << "round " << round << ": an older image came back";
        ASSERT_EQ(loaded->Numbers.size(), kNumbers) << "round " << round;
        EXPECT_EQ(loaded->Numbers.front(), loaded->Count) << "round " << round << ": a torn image";
        EXPECT_EQ(loaded->Numbers.back(), loaded->Count) << "round " << round << ": a torn image";
        EXPECT_FALSE(fs::exists(path + ".tmp"))
            << "round " << round << ": the unfinished image was not removed at start";
        last = loaded->Count;
    }
    EXPECT_GT(last, 0) << "the child never finished a save";
    EXPECT_GT(killedMidWrite, 0) << "no kill landed in the middle of a write";
}
