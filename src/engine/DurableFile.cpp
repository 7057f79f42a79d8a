/*
 * Reads, replaces, duplicates and sets aside whole files through POSIX calls. Write and KeepCopy
 * both prepare the new image under the temporary name and then rename it over the target, so other
 * readers see the old image or the new one, never a part. SetAside instead moves the file itself
 * to a name nobody holds. The helpers report failure through errno, which has to be turned into
 * text before another system call can change it.
 */
#include "engine/DurableFile.h"

#include "engine/Clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace engine {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// The engine's UTC time as 20260301T100000Z.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(Clock::UtcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// False (with errno set) when the bytes could not all be written.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
        // interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename reaches the disk with its folder.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name such as "save.dat" has an empty parent, which stands for the current
    // folder.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Moves from to to unless something is at to already (false, errno EEXIST); other failures
// are false with their errno.
bool MoveNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two codes mean that the flag or the call itself is not supported; any other, EEXIST
    // included, is the final answer.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that rename: a second link cannot replace anything either.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return false;
    // Reached only where hard links are refused as well. lstat does not follow links, so even a
    // dangling link at the target counts as taken.
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

DurableFile::ReadResult DurableFile::Read(const std::string& path, uintmax_t limit) {
    using Outcome = ReadResult::Outcome;
    ReadResult result;
    auto fail = [&](Outcome outcome, std::string failure = {}) {
        result.outcome = outcome;
        result.failure = std::move(failure);
        result.bytes.clear();
        return result;
    };
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        // Saved at once, because the folder check below may overwrite errno.
        int error = errno;
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        // ENOENT is given both for a missing file and for a missing folder above it; only the
        // parent tells them apart.
        if (error == ENOENT && (parent.empty() || std::filesystem::is_directory(parent, ec)))
            return fail(Outcome::Missing);
        if (error == ENOENT || error == ENOTDIR)
            return fail(Outcome::NoFolder);
        return fail(Outcome::Unreadable, std::strerror(error));
    }
    if (!S_ISREG(st.st_mode))
        return fail(Outcome::Unreadable, "it is not a file");
    if (static_cast<uintmax_t>(st.st_size) > limit)
        return fail(Outcome::TooLarge);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(Outcome::Unreadable, ErrnoText());
    result.bytes.reserve(static_cast<size_t>(st.st_size));
    std::vector<uint8_t> chunk(64 << 10);
    for (;;) {
        ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Taken before close, which may set errno itself.
            std::string why = ErrnoText();
            ::close(fd);
            return fail(Outcome::Unreadable, why);
        }
        if (n == 0)
            break;
        result.bytes.insert(result.bytes.end(), chunk.begin(), chunk.begin() + n);
        // Checked again here because the file may have grown since stat reported its size.
        if (result.bytes.size() > limit) {
            ::close(fd);
            return fail(Outcome::TooLarge);
        }
    }
    ::close(fd);
    return result;
}

std::string DurableFile::TempPath(const std::string& path) { return path + ".tmp"; }

void DurableFile::Write(const std::string& path, std::span<const uint8_t> bytes, const WriteHook& hook) {
    const std::string temp = TempPath(path);
    auto failure = [&](const std::string& what) {
        return FileError("Could not write \"" + path + "\": " + what);
    };
    // A temporary file left by a crash, or a link in its place, is not written through.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        throw failure(ErrnoText());
    // O_EXCL makes the open fail if anything has appeared at the name since the unlink.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throw failure(ErrnoText());
    // Until the rename, every way out closes and removes the temporary file.
    struct TempGuard {
        // A reference, so the guard sees the -1 set further down and does not close the descriptor
        // twice.
        int& fd;
        const std::string& temp;
        bool armed = true;
        ~TempGuard() {
            if (!armed)
                return;
            if (fd >= 0)
                ::close(fd);
            ::unlink(temp.c_str());
        }
    } guard{fd, temp};
    auto reach = [&](WritePoint point) {
        if (hook)
            hook(point, path);
    };
    reach(WritePoint::TempOpened);
    // Split so the hook can run between the parts: 5 bytes go out as 2 and then 3, and an empty
    // image as two empty writes.
    const size_t half = bytes.size() / 2;
    if (!WriteAll(fd, bytes.first(half)))
        throw failure(ErrnoText());
    reach(WritePoint::TempHalfWritten);
    if (!WriteAll(fd, bytes.subspan(half)))
        throw failure(ErrnoText());
    reach(WritePoint::TempWritten);
    // Flushed before the rename; otherwise the new name could reach the disk ahead of its
    // contents, and a crash would leave a broken file.
    if (::fsync(fd) != 0)
        throw failure(ErrnoText());
    // Given up before close is called, since the descriptor must not be closed again even when
    // close reports an error.
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0)
        throw failure(ErrnoText());
    reach(WritePoint::BeforeRename);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        throw failure(ErrnoText());
    // The temporary name is gone now. If the hook throws after this, the new image stays in place.
    guard.armed = false;
    reach(WritePoint::AfterRename);
    SyncFolderOf(path);
}

bool DurableFile::KeepCopy(const std::string& from, const std::string& to, const WriteHook& hook) {
    const std::string temp = TempPath(to);
    auto failure = [&](const std::string& what) {
        return FileError("Could not keep \"" + from + "\" as \"" + to + "\": " + what);
    };
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        throw failure(ErrnoText());
    // The second link shares the image of from. A later Write to from puts another file under that
    // name and does not touch the shared image, so the kept copy stays as it is.
    if (::link(from.c_str(), temp.c_str()) != 0) {
        if (errno == ENOENT)
            return false;
        // These codes mean that a link cannot be made here, though a copy still may be; other
        // errors end the call.
        if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK)
            throw failure(ErrnoText());
        // A file system without second links: a copy of the image.
        ReadResult read = Read(from);
        // The file may have vanished since the link was tried.
        if (read.outcome == ReadResult::Outcome::Missing)
            return false;
        if (read.outcome != ReadResult::Outcome::Read)
            throw failure(read.failure.empty() ? "it cannot be read" : read.failure);
        Write(to, read.bytes, hook);
        return true;
    }
    auto reach = [&](WritePoint point) {
        if (hook)
            hook(point, to);
    };
    try {
        reach(WritePoint::BeforeRename);
        if (::rename(temp.c_str(), to.c_str()) != 0)
            throw failure(ErrnoText());
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    reach(WritePoint::AfterRename);
    SyncFolderOf(to);
    return true;
}

std::string DurableFile::SetAside(const std::string& path) {
    const std::string base = path + ".damaged-" + UtcStamp();
    for (int n = 1; n <= 1000; ++n) {
        // The first try has no number, the next ends in "-2", and the last in "-1000".
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (MoveNoReplace(path, target)) {
            SyncFolderOf(path);
            return target;
        }
        // Only a taken name is worth another try; any other error would meet the next name too.
        if (errno != EEXIST)
            throw FileError("Could not set \"" + path + "\" aside: " + ErrnoText());
    }
    throw FileError("Could not set \"" + path + "\" aside: every name for it is taken");
}

} // namespace engine
