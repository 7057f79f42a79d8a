#pragma once
// Files the player must never lose. A write replaces a file whole: the new image goes into a
// temporary file beside it, is flushed to disk, renamed over the old file, and the folder is
// flushed, so a crash at any moment leaves the old image or the new one, and a failed write
// leaves the old file and no temporary one. A file that cannot be read is moved aside under
// a name that no earlier copy holds, so that starting afresh never destroys it. A file's
// present image can be kept under a second name the same way, before the file is replaced.

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A file that could not be written or moved; the message names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DurableFile {
public:
    // The moments of a write at which a test may stop the program or make the write fail.
    enum class WritePoint {
        TempOpened,      // the temporary file exists and is empty
        TempHalfWritten, // half of the image is in it
        TempWritten,     // all of the image is in it, not yet flushed
        BeforeRename,    // flushed and closed; the old file is still in place
        AfterRename,     // the new image is in place; the folder is not flushed yet
    };
    using WriteHook = std::function<void(WritePoint point, const std::string& path)>;

    // What reading a whole file gave.
    struct ReadResult {
        enum class Outcome {
            Read,       // bytes holds the file
            Missing,    // no file, in a folder that exists
            NoFolder,   // a folder of the path is missing
            TooLarge,   // larger than the limit
            Unreadable, // it is there but cannot be read (rights, not a file, a loop of links)
        };
        Outcome outcome = Outcome::Read;
        std::vector<uint8_t> bytes;
        std::string failure; // why it is unreadable
    };

    // Reads the whole file at path, following links.
    static ReadResult Read(const std::string& path, uintmax_t limit = UINTMAX_MAX);
    // The temporary file that a write of path uses.
    static std::string TempPath(const std::string& path);
    // Replaces the file at path with bytes, calling the hook (if any) at each point. Throws
    // FileError on failure, leaving the old file as it was and no temporary file; whatever
    // the hook throws goes through the same clean-up.
    static void Write(const std::string& path, std::span<const uint8_t> bytes, const WriteHook& hook = {});
    // Makes the file at to hold what the file at from holds now, replacing to whole as Write
    // does: a second link to the same image where the file system allows (so no space is
    // needed), else a copy written through Write. False, and nothing changed, when there is
    // no file at from. The hook sees the points of to (BeforeRename and AfterRename for a
    // link, every point for a copy). Throws FileError on failure, leaving to as it was.
    static bool KeepCopy(const std::string& from, const std::string& to, const WriteHook& hook = {});
    // Moves the file at path to "<path>.damaged-<UTC time>" (the engine's clock, written as
    // 20260301T100000Z), or to that name with "-2", "-3" … when it is taken: never over
    // another file. Returns the new path; throws FileError when the file cannot be moved.
    static std::string SetAside(const std::string& path);
};

} // namespace engine
