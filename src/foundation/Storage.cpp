/*
 * Keeps loads on the caller's thread and hands saves to one writer thread through a queue. A save
 * passes its images to the worker, which writes them in order; a load notes a file it could not
 * read in a shared table, and the writer consults that table before touching a set. The deletes
 * take matching jobs off the queue and wait out the current write before they remove files.
 * Separate mutexes guard the worker pointer, the queue, the read and write failure records, and
 * the callbacks.
 */
#include "foundation/Storage.h"

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace Marvolt {

namespace {

constexpr const char* kTempSuffix = ".tmp";   // engine::DurableFile's temporary files
constexpr uintmax_t kMaxFileSize = 64u << 20; // no save file of the game comes near this

// The form in which paths are compared and used as keys: /a/./b/ and /a/c/../b both give /a/b. It
// works on the text alone, so a path through a link or a relative path stays a different key from
// the real one.
fs::path Normal(const std::string& path) {
    fs::path p = fs::path(path).lexically_normal();
    if (p.has_parent_path() && p.filename().empty())
        p = p.parent_path();
    return p;
}

// Compares whole path elements, so /a/bc is not under /a/b. A folder is not under itself.
bool IsUnder(const fs::path& file, const fs::path& folder) {
    auto [f, d] = std::mismatch(file.begin(), file.end(), folder.begin(), folder.end());
    return d == folder.end() && f != file.end();
}

// The paths whose last load found a file it could not read.
struct Unreadable {
    bool kept = false; // left in place, so saves of it are refused in this run
    bool refusalLogged = false;
};
std::mutex unreadableMutex;
// An entry with kept false is a damaged file that was set aside: its path may be saved again, yet
// CouldNotRead still reports it. The mutex above also guards the two sets below.
std::map<fs::path, Unreadable> unreadable;
std::set<fs::path> partnerRefusalsLogged; // files refused for a kept file of their set
std::set<fs::path> failing;               // files whose last write failed

std::mutex hookMutex;
engine::DurableFile::WriteHook writeHook;
Storage::WriteFailureHandler failureHandler;

engine::DurableFile::WriteHook CurrentHook() {
    std::lock_guard lock(hookMutex);
    return writeHook;
}

// Whether a file of the set (its previous copy included) is kept, so that none of it may be
// written. Each refused file logs one error line in a run.
bool RefuseKept(const std::vector<Storage::Tuple>& files, const std::string& previous) {
    // The previous copy counts because KeepCopy would write over it. With files A and B and B
    // kept, A gets the line for a partner, B the line for an unreadable file, and neither is
    // written.
    std::vector<std::string> paths;
    for (const Storage::Tuple& file : files)
        paths.push_back(file.Item2);
    if (!previous.empty())
        paths.push_back(previous);
    std::lock_guard lock(unreadableMutex);
    auto kept = [](const std::string& path) {
        auto it = unreadable.find(Normal(path));
        return it != unreadable.end() && it->second.kept ? &it->second : nullptr;
    };
    auto first = std::find_if(paths.begin(), paths.end(), kept);
    if (first == paths.end())
        return false;
    const std::string keptPath = *first;
    for (const std::string& path : paths) {
        if (Unreadable* entry = kept(path)) {
            if (!entry->refusalLogged) {
                entry->refusalLogged = true;
                engine::Log::Error("Not saving \"" + path +
                                   "\": the file there could not be read in this run and is kept as it is");
            }
        } else if (path != previous && partnerRefusalsLogged.insert(Normal(path)).second) {
            engine::Log::Error("Not saving \"" + path + "\": it is saved together with \"" + keptPath +
                               "\", which could not be read in this run and is kept as it is");
        }
    }
    return true;
}

// Kept paths that a delete or a wipe has removed are free again.
void ForgetRemoved() {
    std::lock_guard lock(unreadableMutex);
    // Entries for files set aside stay, so CouldNotRead keeps its answer. A path whose status
    // cannot be read does not count as not_found and stays protected.
    std::erase_if(unreadable, [](const auto& entry) {
        std::error_code ec;
        return entry.second.kept && fs::symlink_status(entry.first, ec).type() == fs::file_type::not_found;
    });
}

void WriteWhole(const Storage::Tuple& job, const engine::DurableFile::WriteHook& hook) {
    try {
        engine::DurableFile::Write(job.Item2, job.Item1, hook);
    } catch (const engine::FileError& e) {
        throw StorageError(e.what());
    }
}

// The same files in the same order.
bool SameFiles(const std::vector<Storage::Tuple>& a, const std::vector<Storage::Tuple>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Storage::Tuple& x, const Storage::Tuple& y) { return x.Item2 == y.Item2; });
}

bool IsHex32(const std::string& name) {
    return name.size() == 32 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Removes the half-written images a crash may have left in the data folder.
void RemoveStrayTemps(const std::string& root) {
    std::error_code ec;
    if (root.empty() || !fs::is_directory(fs::symlink_status(root, ec)))
        return;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    // increment rewrites ec, so a failed status or removal of one entry does not end the walk; a
    // failed step does.
    for (; !ec && it != end; it.increment(ec)) {
        // Files at depths 0 to 4 are looked at; a folder at depth 5 is not entered.
        if (it.depth() > 4) {
            it.disable_recursion_pending();
            continue;
        }
        fs::file_status st = it->symlink_status(ec);
        if (ec || !fs::is_regular_file(st))
            continue;
        fs::path p = it->path();
        if (p.extension() == kTempSuffix && IsHex32(p.stem().string())) {
            fs::remove(p, ec);
            engine::Log::Info("Removed an unfinished save file: " + p.string());
        }
    }
}

} // namespace

// Owns the writer thread and its queue. writing_ is taken before queueMutex_ where both are held,
// and the queue lock is released during disk work so that saves do not wait for it. The failure
// handler runs while writing_ is held, so it must not delete, clear, wait for writes or shut down:
// those would wait for the very write that called it.
class Storage::Worker {
public:
    struct Job {
        std::vector<Tuple> files;
        KeepPrevious keep;
    };

    void Start() {
        // self_ must be set first. The thread's own reference keeps the worker alive while Run is
        // going, and Finish has to join before the last reference goes, since destroying a
        // joinable std::thread ends the program.
        thread_ = std::thread([self = self_.lock()] { self->Run(); });
    }
    // Queues the job, or gives its images to a queued job for the same files.
    void Enqueue(Job job) {
        {
            std::lock_guard lock(queueMutex_);
            auto same = std::find_if(queue_.begin(), queue_.end(),
                                     [&](const Job& queued) { return SameFiles(queued.files, job.files); });
            // With A1 and B1 queued, a new A2 leaves A2, B1. A job already taken by the writer is
            // no longer here, so the new one is appended and written after it.
            if (same != queue_.end())
                *same = std::move(job);
            else
                queue_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // Drops the queued jobs with a file whose path matches, then waits for the write in flight.
    template <class Match> void Drop(Match match) {
        {
            std::lock_guard lock(queueMutex_);
            // One matching file drops its whole set, so no partner is written without it.
            std::erase_if(queue_, [&](const Job& job) {
                return std::any_of(job.files.begin(), job.files.end(),
                                   [&](const Tuple& file) { return match(Normal(file.Item2)); });
            });
            // Dropping may empty the queue while the writer sleeps, and then nothing else would
            // wake a WaitIdle.
            if (queue_.empty() && !busy_)
                idle_.notify_all();
        }
        std::lock_guard wait(writing_);
    }
    // Waits until nothing is queued or being written; false when the wait timed out.
    bool WaitIdle(std::chrono::milliseconds timeout) {
        std::unique_lock lock(queueMutex_);
        return idle_.wait_for(lock, timeout, [this] { return (queue_.empty() && !busy_) || finished_; });
    }
    // Ends the writer once everything queued is written.
    void Finish() {
        {
            std::lock_guard lock(queueMutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    std::weak_ptr<Worker> self_;

private:
    void Run() {
        for (;;) {
            {
                std::unique_lock lock(queueMutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty())
                    break; // stopping, and everything is written
            }
            // The write lock first, then the queue's: a delete that has dropped its jobs
            // waits for this write to end.
            std::unique_lock write(writing_);
            std::unique_lock lock(queueMutex_);
            // A Drop may have emptied the queue between the wait and these locks.
            if (queue_.empty())
                continue;
            // The job leaves the queue with both locks held. Taken before writing_, it could be
            // missed by a Drop that neither finds it queued nor waits for it, and the write would
            // bring the deleted file back.
            Job job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            WriteJob(job);
            lock.lock();
            busy_ = false;
            if (queue_.empty())
                idle_.notify_all();
        }
        std::lock_guard lock(queueMutex_);
        finished_ = true;
        idle_.notify_all();
    }

    // Writes the files in order; the first that fails (or a kept one) stops the set.
    static void WriteJob(const Job& job) {
        if (RefuseKept(job.files, job.keep.path))
            return;
        const engine::DurableFile::WriteHook hook = CurrentHook();
        // Starts as the previous copy's path, so a failure in belongs or KeepCopy is reported
        // against the copy and not against a file of the set.
        std::string current = job.keep.path; // the file being written
        size_t next = 0;                     // the first file of the set not written yet
        try {
            if (!job.keep.path.empty() && !job.files.empty() && job.keep.belongs && job.keep.belongs()) {
                try {
                    engine::DurableFile::KeepCopy(job.files.front().Item2, job.keep.path, hook);
                } catch (const engine::FileError& e) {
                    throw StorageError(e.what());
                }
            }
            for (; next < job.files.size(); ++next) {
                current = job.files[next].Item2;
                WriteWhole(job.files[next], hook);
                Written(current);
            }
        } catch (const std::exception& e) {
            ReportWriteFailure(current, e);
            // With three files and a failure at the second, next is 1 and the loop names the
            // third. If the copy failed, next is 0 and current equals keep.path, so every file of
            // the set is named.
            for (size_t rest = next + (current == job.keep.path ? 0 : 1); rest < job.files.size(); ++rest)
                engine::Log::Info("Not saving \"" + job.files[rest].Item2 + "\": it is saved after \"" +
                                  current + "\", which could not be written");
        }
    }
    // A file written after failures of it is saved again.
    static void Written(const std::string& path) {
        std::lock_guard lock(unreadableMutex);
        if (failing.erase(Normal(path)))
            engine::Log::Info("Save file \"" + path + "\" is written again");
    }

    std::mutex queueMutex_;
    std::mutex writing_; // held while a job is written
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    bool finished_ = false;
    // True from taking a job to the end of its write, as an empty queue alone does not mean the
    // images are on disk.
    bool busy_ = false;
    std::thread thread_;
};

namespace {
std::mutex workerMutex;
// Callers work on a copy of this pointer, so a Shutdown that swaps it out does not destroy the
// worker under them.
std::shared_ptr<Storage::Worker> worker;

std::shared_ptr<Storage::Worker> CurrentWorker() {
    std::lock_guard lock(workerMutex);
    return worker;
}
} // namespace

void Storage::EnsureWorker() {
    std::lock_guard lock(workerMutex);
    if (worker)
        return;
    // Comes before the writer starts, since the temporary file of a write in progress would match
    // the sweep as well.
    RemoveStrayTemps(MainDirectoryName());
    worker = std::make_shared<Worker>();
    worker->self_ = worker;
    worker->Start();
    engine::Engine::AddQuitHook([] { Storage::Shutdown(); });
    engine::Resettable::Register([] {
        // The writer is ended first; its last failures would otherwise refill the sets after they
        // are cleared.
        Storage::Shutdown();
        SetWriteHook({});
        SetWriteFailureHandler({});
        std::lock_guard lock(unreadableMutex);
        unreadable.clear();
        partnerRefusalsLogged.clear();
        failing.clear();
    });
}

void Storage::Shutdown() {
    std::shared_ptr<Worker> w;
    {
        std::lock_guard lock(workerMutex);
        // Swapped out under the lock and joined outside it, so other callers are not held up while
        // the queue drains; a second call finds null and does nothing.
        w.swap(worker);
    }
    if (w)
        w->Finish();
}

bool Storage::WaitForWrites(std::chrono::milliseconds timeout) {
    auto w = CurrentWorker();
    return !w || w->WaitIdle(timeout);
}

void Storage::SetWriteHook(engine::DurableFile::WriteHook hook) {
    std::lock_guard lock(hookMutex);
    writeHook = std::move(hook);
}

void Storage::SetWriteFailureHandler(WriteFailureHandler handler) {
    std::lock_guard lock(hookMutex);
    failureHandler = std::move(handler);
}

std::string Storage::MainDirectoryName() { return engine::Platform::persistentDataPath(); }

void Storage::SaveImage(std::vector<uint8_t> image, const std::string& filePath) {
    std::vector<Tuple> files;
    files.push_back(Tuple{std::move(image), filePath});
    SaveTogether(std::move(files));
}

void Storage::SaveTogether(std::vector<Tuple> files, KeepPrevious keep) {
    EnsureWorker();
    if (files.empty())
        return;
    if (auto w = CurrentWorker())
        w->Enqueue(Worker::Job{std::move(files), std::move(keep)});
}

std::string Storage::FailureTypeName(const std::exception& e) {
    int status = 0;
    // typeid of the reference gives the thrown type, not std::exception, and __cxa_demangle
    // allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(e).name();
}

void Storage::LogLoadFailure(const std::exception& e, std::string_view recordClass) {
    engine::Log::Info(FailureTypeName(e));
    engine::Log::Info(std::string(recordClass) + ":");
    engine::Log::Info(e.what());
}

// Runs on the writer thread for a failed write and on the saving thread when Encode fails. An
// exception from the handler on the writer thread would leave Run and end the program.
void Storage::ReportWriteFailure(const std::string& filePath, const std::exception& e) {
    // A write's own failure names its file; anything else is named here.
    std::string what = dynamic_cast<const StorageError*>(&e)
                           ? std::string(e.what())
                           : "Could not save \"" + filePath + "\": " + FailureTypeName(e) + ": " + e.what();
    bool again;
    {
        std::lock_guard lock(unreadableMutex);
        again = !failing.insert(Normal(filePath)).second;
    }
    if (again)
        engine::Log::Info(what + " (again)");
    else
        engine::Log::Warning(what + "; the game goes on without saving it");
    WriteFailureHandler handler;
    {
        std::lock_guard lock(hookMutex);
        handler = failureHandler;
    }
    if (handler)
        handler(filePath);
}

std::optional<std::vector<uint8_t>> Storage::ReadFile(const std::string& filePath, Unread& unread) {
    using Outcome = engine::DurableFile::ReadResult::Outcome;
    engine::DurableFile::ReadResult read = engine::DurableFile::Read(filePath, kMaxFileSize);
    unread = Unread::Damaged; // a file that reads may still hold no record
    switch (read.outcome) {
    case Outcome::Read:
        return std::move(read.bytes);
    case Outcome::Missing:
        return std::nullopt;
    case Outcome::NoFolder:
        unread = Unread::NoFolder;
        throw StorageError("Could not find a part of the path \"" + filePath + "\"");
    case Outcome::TooLarge:
        // unread is still Damaged here, so an oversized file is set aside like one that fails to
        // decode.
        throw StorageError("\"" + filePath + "\" is too large to be a save file");
    case Outcome::Unreadable:
        break;
    }
    unread = Unread::Kept;
    throw StorageError("Could not read \"" + filePath + "\": " + read.failure);
}

void Storage::KeepUnread(const std::string& filePath, std::string_view recordClass, Unread unread,
                         const std::exception& e) {
    if (unread == Unread::NoFolder)
        return;
    const std::string file = "Save file \"" + filePath + "\" (" + std::string(recordClass) + ")";
    auto remember = [&](bool kept) {
        std::lock_guard lock(unreadableMutex);
        unreadable[Normal(filePath)].kept = kept;
    };
    auto keep = [&](const std::string& why) {
        remember(true);
        engine::Log::Error(file + " " + why + "; it is kept as it is and not saved over in this run");
    };
    if (unread == Unread::Kept)
        return keep("could not be read (" + std::string(e.what()) + ")");
    try {
        std::string aside = engine::DurableFile::SetAside(filePath);
        remember(false);
        engine::Log::Warning(file + " is damaged; it is kept as \"" + aside +
                             "\" and a fresh record is used");
    } catch (const std::exception& moved) {
        // The bytes are still at the path, so it falls back to refusing saves over them.
        keep("is damaged and could not be set aside (" + std::string(moved.what()) + ")");
    }
}

void Storage::Release(const std::string& filePath) {
    std::lock_guard lock(unreadableMutex);
    unreadable.erase(Normal(filePath));
}

bool Storage::IsKept(const std::string& filePath) {
    std::lock_guard lock(unreadableMutex);
    auto it = unreadable.find(Normal(filePath));
    return it != unreadable.end() && it->second.kept;
}

bool Storage::CouldNotRead(const std::string& filePath) {
    std::lock_guard lock(unreadableMutex);
    return unreadable.contains(Normal(filePath));
}

void Storage::Delete(const std::string& filePath) {
    EnsureWorker();
    fs::path target = Normal(filePath);
    if (auto w = CurrentWorker())
        w->Drop([&](const fs::path& p) { return p == target; });
    std::error_code ec;
    fs::file_status st = fs::symlink_status(filePath, ec);
    // A folder at this path is left alone, and a link is removed itself, not its target. remove
    // gives false with no error for a file already gone, so that stays silent.
    if (fs::is_regular_file(st) || fs::is_symlink(st))
        if (!fs::remove(filePath, ec) && ec)
            engine::Log::Info("Could not delete \"" + filePath + "\": " + ec.message());
    ForgetRemoved();
}

void Storage::DeleteDirectory(const std::string& directoryPath) {
    EnsureWorker();
    fs::path folder = Normal(directoryPath);
    if (auto w = CurrentWorker())
        w->Drop([&](const fs::path& p) { return IsUnder(p, folder); });
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is neither emptied nor removed.
    if (fs::is_directory(fs::symlink_status(directoryPath, ec))) {
        fs::remove_all(directoryPath, ec);
        if (ec)
            engine::Log::Info("Could not delete \"" + directoryPath + "\": " + ec.message());
    }
    ForgetRemoved();
}

void Storage::Clear(const std::string& storagePath) {
    EnsureWorker();
    auto refuse = [&](const std::string& why) {
        engine::Log::Warning("Storage.Clear refused " + why + ": \"" + storagePath + "\"");
    };
    if (storagePath.empty())
        return refuse("an empty path");
    std::error_code ec;
    // Made absolute before the checks, so a relative path such as . or .. is judged by the folder
    // it stands for.
    fs::path folder = Normal(fs::absolute(storagePath, ec).string());
    if (ec)
        return refuse("a path it cannot resolve");
    if (folder == folder.root_path())
        return refuse("the root of the file system");
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::error_code eq;
        // The text comparison misses a home folder reached through a link in its path; equivalent
        // compares the actual folders.
        if (Normal(home) == folder || fs::equivalent(home, folder, eq))
            return refuse("the home folder");
    }
    fs::file_status st = fs::symlink_status(folder, ec);
    if (fs::is_symlink(st))
        return refuse("a link");
    if (!fs::is_directory(st))
        return;
    if (auto w = CurrentWorker())
        w->Drop([&](const fs::path& p) {
            // A queued path may be relative while folder is absolute, so the absolute form is
            // tried as well.
            return IsUnder(p, folder) || IsUnder(Normal(fs::absolute(p, ec).string()), folder);
        });
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Its own error code, so a child that cannot be removed does not end the listing.
        std::error_code rm;
        // remove_all takes a link away itself and never what it points to.
        fs::remove_all(it->path(), rm);
        if (rm)
            engine::Log::Info("Could not delete \"" + it->path().string() + "\": " + rm.message());
    }
    if (ec)
        engine::Log::Info("Could not list \"" + storagePath + "\": " + ec.message());
    ForgetRemoved();
}

std::optional<std::string> Storage::CreatePath(const std::vector<std::string>& names) {
    if (names.empty())
        return std::nullopt;
    std::string path = names.front();
    // Plain joining: a and b give a/b where the separator is a slash, and a later name that starts
    // with a separator is appended, where the path operator / would start over from it.
    for (size_t i = 1; i < names.size(); ++i)
        path += std::string(1, fs::path::preferred_separator) + names[i];
    return path;
}

} // namespace Marvolt
