#pragma once
// The one place that reads and writes the game's save files. A load reads the file on the
// caller's thread; a save takes the record's image at once and hands the bytes to one
// background writer, so no game code waits for a file. The writer replaces a file whole
// (engine::DurableFile), so a crash leaves either the old image or the new one. A file that
// cannot be read is never written over by a fresh record: it is set aside or kept.
//
// The writer wakes when a job arrives. A job still queued when a newer one for the same files
// comes takes the newer images in its place in the queue, so only the newest image of a file
// is written and a burst of saves costs one write per file. Jobs for different files keep no
// order among themselves once merged: files that must agree with each other are saved in one
// job (SaveTogether), whose files are written in their order, each only once the one before
// it is in place. When the game quits, the writer writes everything still queued and ends.

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/Nrbf.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Marvolt {

// A file that could not be read or written; its message names the file.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Storage {
public:
    // One file of a job: the image (Item1) and the full path of its file (Item2).
    struct Tuple {
        std::vector<uint8_t> Item1;
        std::string Item2;
    };
    // Before the first file of a set is replaced, the image it holds on disk is kept as path
    // (engine::DurableFile::KeepCopy), but only when belongs, asked on the writer thread right
    // then, finds that image to belong with the other files of the set as they are on disk.
    // So the kept copy and the files after the first always make a whole set, whichever
    // moment a crash or a full disk stops the writer at.
    struct KeepPrevious {
        std::string path;
        std::function<bool()> belongs;
    };
    class Worker;

    // The application's persistent data folder.
    static std::string MainDirectoryName();

    // Queues the record's image for the writer and returns at once; any thread. A record
    // that cannot be saved, or a file that cannot be written, is a warning naming the file,
    // and the file is left as it was.
    template <Nrbf::Record T> static void Save(const T& data, const std::string& filePath) {
        std::vector<uint8_t> image;
        if (Encode(data, filePath, image))
            SaveImage(std::move(image), filePath);
    }
    // The record's image into image; false (with the warning) when it cannot be made.
    template <Nrbf::Record T>
    static bool Encode(const T& data, const std::string& filePath, std::vector<uint8_t>& image) {
        try {
            image = Nrbf::Encode(data);
            return true;
        } catch (const std::exception& e) {
            ReportWriteFailure(filePath, e);
            return false;
        }
    }
    template <Nrbf::Record T> static void Save(const std::shared_ptr<T>& data, const std::string& filePath) {
        if (data)
            Save(*data, filePath);
    }
    // Queues an image made elsewhere.
    static void SaveImage(std::vector<uint8_t> image, const std::string& filePath);
    // Queues files that must agree with each other as one job: written in the order given,
    // and when one cannot be written (or one of them is kept, see Load) none after it is, so
    // a later file never lands without the ones before it. A newer job for the same files
    // replaces one still queued, as a whole.
    static void SaveTogether(std::vector<Tuple> files, KeepPrevious keep = {});

    // Whether saves of the path are refused in this run, its file kept as it could not be read.
    static bool IsKept(const std::string& filePath);

    // Reads one record from the file; null when the file does not exist (silently) or
    // cannot be read (three info lines: the failure's type, the record's class and ":", the
    // failure's message). The file that could not be read is never lost: a damaged one is
    // set aside under a new name (a warning names it); one that could not be read for
    // another reason (no permission, a folder in its place, a loop of links) is left as it
    // is, an error says so, and no save of this run writes over it.
    template <Nrbf::Record T> static std::shared_ptr<T> Load(const std::string& filePath) {
        return Load<T>(filePath, std::shared_ptr<T>());
    }
    // As above, with defaultData itself in place of null.
    template <Nrbf::Record T>
    static std::shared_ptr<T> Load(const std::string& filePath, std::shared_ptr<T> defaultData) {
        EnsureWorker();
        Unread unread = Unread::Damaged; // what a failure below means for the file
        try {
            std::optional<std::vector<uint8_t>> bytes = ReadFile(filePath, unread);
            std::shared_ptr<T> record = bytes ? Nrbf::Decode<T>(*bytes) : defaultData;
            Release(filePath);
            return record;
        } catch (const std::exception& e) {
            LogLoadFailure(e, T::NrbfClass().fullName);
            KeepUnread(filePath, T::NrbfClass().fullName, unread, e);
            return defaultData;
        }
    }
    // Whether the last load of the path found a file there that it could not read (one set
    // aside or kept), as an owner tells a damaged save from a first run.
    static bool CouldNotRead(const std::string& filePath);
    // Reads one record from bytes; null (and one info line, the message) on any failure.
    template <Nrbf::Record T> static std::shared_ptr<T> Load(std::span<const uint8_t> bytes) {
        EnsureWorker();
        try {
            return Nrbf::Decode<T>(bytes);
        } catch (const std::exception& e) {
            engine::Log::Info(e.what());
            return nullptr;
        }
    }
    // Reads one record from the built-in resource at path; null when there is none.
    template <Nrbf::Record T> static std::shared_ptr<T> LoadFromTextAsset(const std::string& path) {
        EnsureWorker();
        std::optional<std::vector<uint8_t>> bytes = engine::Resources::LoadBytes(path);
        if (!bytes)
            return nullptr;
        return Load<T>(std::span<const uint8_t>(*bytes));
    }

    // These also drop the queued writes of the paths they remove, so that an older queued
    // write cannot bring a removed file back.
    static void Delete(const std::string& filePath);
    static void DeleteDirectory(const std::string& directoryPath);
    // Empties the folder (every file and every subfolder with its contents); the folder
    // stays. Refuses an empty path, the file-system root, the home folder and a link; never
    // follows a link inside it.
    static void Clear(const std::string& storagePath);

    // The names joined with the path separator; nothing for no names.
    static std::optional<std::string> CreatePath(const std::vector<std::string>& names);

    // Waits until every queued write is on disk; false when the wait timed out.
    static bool WaitForWrites(std::chrono::milliseconds timeout);
    // Writes everything still queued and ends the writer; the quit handler. Each file that
    // could not be written has its log line. The next use of Storage starts a new writer.
    static void Shutdown();

    // The type name of a failure, as the log lines give it.
    static std::string FailureTypeName(const std::exception& e);

    // For tests: the writer calls the hook at each named point of every file it writes (to
    // stop the program there, or to make the write fail); empty removes it, and so does a
    // test's reset.
    static void SetWriteHook(engine::DurableFile::WriteHook hook);
    // Called on the writer thread with the path of every file that could not be written
    // (after its warning), so that the game can tell the player; empty removes it, and so
    // does a test's reset.
    using WriteFailureHandler = std::function<void(const std::string& filePath)>;
    static void SetWriteFailureHandler(WriteFailureHandler handler);

private:
    // What a file that could not be read is: damaged (its bytes are no record), kept (it
    // could not be read, so nothing is known of its bytes), or not there because a folder
    // of its path is missing.
    enum class Unread { Damaged, Kept, NoFolder };

    static void EnsureWorker();
    // Nothing when there is no file; throws when it cannot be read, with unread set to why.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& filePath, Unread& unread);
    // Sets a damaged file aside or protects a kept one from this run's saves.
    static void KeepUnread(const std::string& filePath, std::string_view recordClass, Unread unread,
                           const std::exception& e);
    // The path was read or is free: saves may write it.
    static void Release(const std::string& filePath);
    static void LogLoadFailure(const std::exception& e, std::string_view recordClass);
    // The warning for a file that could not be written (an info line when the same file
    // failed before without a write in between), and the failure handler.
    static void ReportWriteFailure(const std::string& filePath, const std::exception& e);
};

} // namespace Marvolt
