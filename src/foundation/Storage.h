#pragma once
// The one place that reads and writes the game's save files. A load reads the file on the
// caller's thread; a save takes the record's image at once and hands the bytes to one
// background writer, so no game code waits for a file. The writer replaces a file whole
// (engine::DurableFile), so a crash leaves either the old image or the new one. A file that
// cannot be read is never written over by a fresh record: it is set aside or kept. When the
// game quits, the writer writes what is still queued (at most 5 s) and ends.

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/Nrbf.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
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
    // A job of the writer: the image (Item1) and the full path of its file (Item2).
    struct Tuple {
        std::vector<uint8_t> Item1;
        std::string Item2;
    };
    class Worker;

    // The application's persistent data folder.
    static std::string MainDirectoryName();

    // Queues the record's image for the writer and returns at once; any thread. A record
    // that cannot be saved logs two lines (the failure's type and message) and leaves its
    // file untouched.
    template <Nrbf::Record T> static void Save(const T& data, const std::string& filePath) {
        std::vector<uint8_t> image;
        try {
            image = Nrbf::Encode(data);
        } catch (const std::exception& e) {
            LogWriteFailure(e);
            return;
        }
        SaveImage(std::move(image), filePath);
    }
    template <Nrbf::Record T> static void Save(const std::shared_ptr<T>& data, const std::string& filePath) {
        if (data)
            Save(*data, filePath);
    }
    // Queues an image made elsewhere.
    static void SaveImage(std::vector<uint8_t> image, const std::string& filePath);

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
    // Writes what is still queued (for at most the bound) and ends the writer; the quit
    // handler. The next use of Storage starts a new writer.
    static void Shutdown(std::chrono::milliseconds bound = std::chrono::seconds(5));

    // The type name of a failure, as the log lines give it.
    static std::string FailureTypeName(const std::exception& e);

    // For tests: the writer calls the hook at each named point of every file it writes (to
    // stop the program there, or to make the write fail); empty removes it, and so does a
    // test's reset.
    static void SetWriteHook(engine::DurableFile::WriteHook hook);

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
    static void LogWriteFailure(const std::exception& e);
};

} // namespace Marvolt
