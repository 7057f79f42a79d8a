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
#include <fstream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace Marvolt {

namespace {

constexpr const char* kTempSuffix = ".tmp";
constexpr uintmax_t kMaxFileSize = 64u << 20; // no save file of the game comes near this

fs::path Normal(const std::string& path) {
    fs::path p = fs::path(path).lexically_normal();
    if (p.has_parent_path() && p.filename().empty())
        p = p.parent_path();
    return p;
}

bool IsUnder(const fs::path& file, const fs::path& folder) {
    auto [f, d] = std::mismatch(file.begin(), file.end(), folder.begin(), folder.end());
    return d == folder.end() && f != file.end();
}

std::string ErrnoText() { return std::strerror(errno); }

// Writes the image next to the file, flushes it and renames it over the file.
void WriteWhole(const Storage::Tuple& job) {
    const std::string& path = job.Item2;
    std::string temp = path + kTempSuffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw StorageError("Could not write \"" + path + "\": " + ErrnoText());
    auto fail = [&](const std::string& what) {
        std::string message = "Could not write \"" + path + "\": " + what;
        ::close(fd);
        ::unlink(temp.c_str());
        throw StorageError(message);
    };
    const uint8_t* p = job.Item1.data();
    size_t left = job.Item1.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(ErrnoText());
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        fail(ErrnoText());
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        throw StorageError("Could not write \"" + path + "\": " + ErrnoText());
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string message = "Could not write \"" + path + "\": " + ErrnoText();
        ::unlink(temp.c_str());
        throw StorageError(message);
    }
    // The rename itself reaches the disk with the folder.
    std::string folder = fs::path(path).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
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
    for (; !ec && it != end; it.increment(ec)) {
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

class Storage::Worker {
public:
    void Start() {
        thread_ = std::thread([self = self_.lock()] { self->Run(); });
    }
    void Enqueue(Tuple job) {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(job));
    }
    // Drops the queued jobs whose path matches, then waits for the write in flight.
    template <class Match> void Drop(Match match) {
        {
            std::lock_guard lock(queueMutex_);
            std::erase_if(queue_, [&](const Tuple& job) { return match(Normal(job.Item2)); });
        }
        std::lock_guard wait(writing_);
    }
    bool Idle() {
        std::lock_guard lock(queueMutex_);
        return queue_.empty() && !busy_;
    }
    void Stop() {
        {
            std::lock_guard lock(queueMutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }
    bool WaitFinished(std::chrono::milliseconds bound) {
        std::unique_lock lock(queueMutex_);
        return done_.wait_for(lock, bound, [this] { return finished_; });
    }
    size_t Queued() {
        std::lock_guard lock(queueMutex_);
        return queue_.size();
    }
    std::thread& thread() { return thread_; }
    std::weak_ptr<Worker> self_;

private:
    void Run() {
        for (;;) {
            bool stopping;
            {
                std::unique_lock lock(queueMutex_);
                wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopping_; });
                stopping = stopping_;
            }
            // One job per pass; when stopping, every job left, in order.
            do {
                // The write lock first, then the queue's: a delete that has dropped its
                // jobs waits for this write to end.
                std::unique_lock write(writing_);
                std::unique_lock lock(queueMutex_);
                if (queue_.empty())
                    break;
                Tuple job = std::move(queue_.front());
                queue_.pop_front();
                busy_ = true;
                lock.unlock();
                try {
                    WriteWhole(job);
                } catch (const std::exception& e) {
                    LogWriteFailure(e);
                }
                lock.lock();
                busy_ = false;
            } while (stopping);
            if (stopping)
                break;
        }
        std::lock_guard lock(queueMutex_);
        finished_ = true;
        done_.notify_all();
    }

    std::mutex queueMutex_;
    std::mutex writing_; // held while a file is written
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Tuple> queue_;
    bool stopping_ = false;
    bool finished_ = false;
    bool busy_ = false;
    std::thread thread_;
};

namespace {
std::mutex workerMutex;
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
    RemoveStrayTemps(MainDirectoryName());
    worker = std::make_shared<Worker>();
    worker->self_ = worker;
    worker->Start();
    engine::Engine::AddQuitHook([] { Storage::Shutdown(); });
    engine::Resettable::Register([] { Storage::Shutdown(); });
}

void Storage::Shutdown(std::chrono::milliseconds bound) {
    std::shared_ptr<Worker> w;
    {
        std::lock_guard lock(workerMutex);
        w.swap(worker);
    }
    if (!w)
        return;
    w->Stop();
    if (w->WaitFinished(bound)) {
        w->thread().join();
        return;
    }
    engine::Log::Warning("The storage writer did not finish within " + std::to_string(bound.count()) +
                         " ms; " + std::to_string(w->Queued()) + " queued files were not written");
    w->thread().detach(); // it keeps itself alive until it ends
}

bool Storage::WaitForWrites(std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto w = CurrentWorker();
        if (!w || w->Idle())
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string Storage::MainDirectoryName() { return engine::Platform::persistentDataPath(); }

void Storage::SaveImage(std::vector<uint8_t> image, const std::string& filePath) {
    EnsureWorker();
    if (auto w = CurrentWorker())
        w->Enqueue(Tuple{std::move(image), filePath});
}

std::string Storage::FailureTypeName(const std::exception& e) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(e).name();
}

void Storage::LogLoadFailure(const std::exception& e, std::string_view recordClass) {
    engine::Log::Info(FailureTypeName(e));
    engine::Log::Info(std::string(recordClass) + ":");
    engine::Log::Info(e.what());
}

void Storage::LogWriteFailure(const std::exception& e) {
    engine::Log::Info(FailureTypeName(e));
    engine::Log::Info(e.what());
}

std::optional<std::vector<uint8_t>> Storage::ReadFile(const std::string& filePath) {
    std::error_code ec;
    fs::file_status st = fs::status(filePath, ec);
    if (!fs::exists(st)) {
        fs::path parent = fs::path(filePath).parent_path();
        if (parent.empty() || fs::is_directory(parent, ec))
            return std::nullopt;
        throw StorageError("Could not find a part of the path \"" + filePath + "\"");
    }
    if (!fs::is_regular_file(st))
        throw StorageError("\"" + filePath + "\" is not a file");
    uintmax_t size = fs::file_size(filePath, ec);
    if (ec)
        throw StorageError("Could not read \"" + filePath + "\": " + ec.message());
    if (size > kMaxFileSize)
        throw StorageError("\"" + filePath + "\" is too large to be a save file");
    std::ifstream in(filePath, std::ios::binary);
    if (!in)
        throw StorageError("Could not open \"" + filePath + "\"");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<uintmax_t>(in.gcount()) != size)
        throw StorageError("Could not read \"" + filePath + "\"");
    return bytes;
}

void Storage::Delete(const std::string& filePath) {
    EnsureWorker();
    fs::path target = Normal(filePath);
    if (auto w = CurrentWorker())
        w->Drop([&](const fs::path& p) { return p == target; });
    std::error_code ec;
    fs::file_status st = fs::symlink_status(filePath, ec);
    if (fs::is_regular_file(st) || fs::is_symlink(st))
        if (!fs::remove(filePath, ec) && ec)
            engine::Log::Info("Could not delete \"" + filePath + "\": " + ec.message());
}

void Storage::DeleteDirectory(const std::string& directoryPath) {
    EnsureWorker();
    fs::path folder = Normal(directoryPath);
    if (auto w = CurrentWorker())
        w->Drop([&](const fs::path& p) { return IsUnder(p, folder); });
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(directoryPath, ec))) {
        fs::remove_all(directoryPath, ec);
        if (ec)
            engine::Log::Info("Could not delete \"" + directoryPath + "\": " + ec.message());
    }
}

void Storage::Clear(const std::string& storagePath) {
    EnsureWorker();
    auto refuse = [&](const std::string& why) {
        engine::Log::Warning("Storage.Clear refused " + why + ": \"" + storagePath + "\"");
    };
    if (storagePath.empty())
        return refuse("an empty path");
    std::error_code ec;
    fs::path folder = Normal(fs::absolute(storagePath, ec).string());
    if (ec)
        return refuse("a path it cannot resolve");
    if (folder == folder.root_path())
        return refuse("the root of the file system");
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::error_code eq;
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
            return IsUnder(p, folder) || IsUnder(Normal(fs::absolute(p, ec).string()), folder);
        });
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code rm;
        // remove_all takes a link away itself and never what it points to.
        fs::remove_all(it->path(), rm);
        if (rm)
            engine::Log::Info("Could not delete \"" + it->path().string() + "\": " + rm.message());
    }
    if (ec)
        engine::Log::Info("Could not list \"" + storagePath + "\": " + ec.message());
}

std::optional<std::string> Storage::CreatePath(const std::vector<std::string>& names) {
    if (names.empty())
        return std::nullopt;
    std::string path = names.front();
    for (size_t i = 1; i < names.size(); ++i)
        path += std::string(1, fs::path::preferred_separator) + names[i];
    return path;
}

} // namespace Marvolt
