// A data folder on a small file system that fills in the middle of a game: the mentor says
// once that the game cannot be saved, the game plays on, and once there is room again the
// next start resumes the last board saved before the disk filled.
//
// The small file system is a tmpfs of 4 MB mounted on the test's data folder, in a mount
// namespace of the test's own (so nothing is left mounted whatever happens to the test);
// the disk fills when a ballast file takes all its room. Where the test may not mount (no
// root), the storage writer's hook fails every write with ENOSPC while the disk is "full".

#include "foundation/startup/StartupFixture.h"

#include "board/Content.h"
#include "board/Progress.h"
#include "board/SessionController.h"
#include "engine/DurableFile.h"
#include "localization/Texts.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The data folder's disk: a real small one where the test may mount, else a full disk told
// by the storage writer's hook.
class SmallDisk {
public:
    explicit SmallDisk(fs::path folder) : folder_(std::move(folder)) {
        mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0755") == 0;
        if (!mounted_)
            why_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Real() const { return mounted_; }
    const std::string& WhyNotReal() const { return why_; }

    // No room is left: a ballast file takes what there is.
    void Fill() {
        full_ = true;
        if (!mounted_) {
            Marvolt::Storage::SetWriteHook(
                [this](engine::DurableFile::WritePoint point, const std::string& path) {
                    if (full_ && point == engine::DurableFile::WritePoint::TempHalfWritten)
                        throw engine::FileError("Could not write \"" + path + "\": " + std::strerror(ENOSPC));
                });
            return;
        }
        int fd = ::open((folder_ / "ballast").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::vector<char> chunk(64 << 10, 'x');
        while (fd >= 0) {
            ssize_t n = ::write(fd, chunk.data(), chunk.size());
            if (n > 0)
                continue;
            if (chunk.size() == 1)
                break;
            chunk.resize(chunk.size() / 2); // the last pages, down to the last byte
        }
        if (fd >= 0)
            ::close(fd);
    }
    // Room again.
    void Free() {
        full_ = false;
        std::error_code ec;
        fs::remove(folder_ / "ballast", ec);
    }

private:
    fs::path folder_;
    bool mounted_ = false;
    std::string why_;
    std::atomic<bool> full_{false};
};

class FullDiskTest : public startup_testing::StartupFixture {
protected:
    void TearDown() override {
        engine::Engine::Stop();
        disk.reset();
        StartupFixture::TearDown();
    }

    // What the player sees of the game.
    struct Seen {
        int moves = 0;
        uint64_t score = 0;
        std::string board;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    static Seen Now() {
        std::string board;
        for (Board::Cell* cell : Board::Instance()->cells) {
            Content* piece = cell->GetContent();
            board +=
                piece ? std::to_string(piece->Type()) + "/" + std::to_string(piece->Score()) + " " : "- ";
        }
        return {SessionController::Instance().Moves(), Board::LastScores, board};
    }
    // Counts the mentor's word that the game cannot be saved, from this launch on.
    void ListenForTheMonolog() {
        unhook.push_back(Hook(PopupManager::OnOpen(), [this](PopupID id) {
            if (id != PopupID::Monolog)
                return;
            const PopupContainer head = PopupManager::Head();
            const auto& param = head.param();
            if (param && param->Monolog() &&
                param->Monolog()->Message == Marvolt::Localization::Texts::Monolog_cannot_save())
                ++toldCannotSave;
        }));
    }
    // A move, with any popup that opened before or after it closed as the player closes it;
    // false when no move was made.
    bool Move() {
        auto closePopups = [this] {
            Step(); // what the other threads posted comes on the main thread
            return RunUntil(
                [] {
                    if (!PopupManager::IsQueueEmpty())
                        PopupManager::CloseLast();
                    return PopupManager::IsQueueEmpty() && Board::CanTap;
                },
                10);
        };
        const int moves = SessionController::Instance().Moves();
        return closePopups() && PlayOneMove() && closePopups() &&
               SessionController::Instance().Moves() == moves + 1;
    }

    std::unique_ptr<SmallDisk> disk;
    int toldCannotSave = 0;
};

TEST_F(FullDiskTest, TheGameWarnsOnceWhenTheDiskFillsAndResumesTheLastBoardSavedBeforeOnceThereIsRoom) {
    disk = std::make_unique<SmallDisk>(dataDir->path());
    if (!disk->Real())
        std::printf("No small file system could be mounted (%s): the storage writer's hook fills the disk\n",
                    disk->WhyNotReal().c_str());
    Restart(); // the engine starts again on the small disk
    ASSERT_TRUE(LaterStartToBoard());
    ListenForTheMonolog();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Move());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    const Seen saved = Now();
    ASSERT_EQ(saved.moves, 3);
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Warning));

    disk->Fill();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Move()) << "the game plays on";
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    }
    EXPECT_EQ(Now().moves, 7);
    EXPECT_EQ(toldCannotSave, 1) << "the mentor says it once";
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "\"" + Brickmoor::Progress::StepFilePath() + "\""), 1)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Warning));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, std::strerror(ENOSPC)));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Error));

    // The player quits with the disk still full; room comes back before the next start.
    engine::Engine::Stop();
    disk->Free();
    Launch(true);
    ASSERT_TRUE(RunToPlayableBoard()) << testing::PrintToString(journal);
    EXPECT_EQ(journal.back(), "Board.GameStart Last CanTap") << "the saved game is resumed";
    EXPECT_EQ(Now(), saved) << "the last board saved before the disk filled";
    ListenForTheMonolog();
    ASSERT_TRUE(Move());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
    EXPECT_EQ(toldCannotSave, 1) << "saved again, nothing more to say";
}

} // namespace
