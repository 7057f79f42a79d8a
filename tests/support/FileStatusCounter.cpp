/*
 * Defines the stat functions in the test program, so calls reach these versions first; each notes
 * the path and then forwards to the next definition. Note drops calls from other threads,
 * remembers the path, and adds to the figures only while counting is on. One shared State holds it
 * all, and Watch must run before anything is noted.
 */
#include "support/FileStatusCounter.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <string>
#include <thread>
#include <unordered_set>

namespace testing_support::FileStatusCounter {

namespace {

// The two atomics are read by every thread that calls a stat function. The other fields have no
// lock: Note touches them only on the watched thread, so Count and the readers belong on that
// thread too.
struct State {
    std::atomic<std::thread::id> watched{};
    std::atomic<bool> noting{false};
    bool counting = false;
    long calls = 0;
    long repeated = 0;
    std::unordered_set<std::string> asked;
    std::vector<std::string> repeatedPaths;
};

State& S() {
    // Built on first use, so a stat call made while other globals are still being constructed
    // finds it ready.
    static State s;
    return s;
}

// A name look-up by the watched thread (an fstat of an open file asks for no name).
void Note(int dirfd, const char* path) {
    State& s = S();
    // An empty path is skipped because with AT_EMPTY_PATH it asks about the descriptor itself.
    if (!s.noting.load(std::memory_order_relaxed) || !path || !*path ||
        s.watched.load(std::memory_order_relaxed) != std::this_thread::get_id())
        return;
    // Relative names under different folder descriptors stay apart: "a" under descriptor 5 becomes
    // "5:a". Paths are compared as spelled, so "a" and "./a" count as two.
    std::string key = dirfd == AT_FDCWD ? std::string(path) : std::to_string(dirfd) + ":" + path;
    // Remembering comes before the counting check: a path asked while counting is off and again
    // once it is on gives one call and one repeat.
    const bool asked = !s.asked.insert(key).second;
    if (!s.counting)
        return;
    ++s.calls;
    if (!asked)
        return;
    ++s.repeated;
    // Every repeat adds an entry, so a path asked three times appears twice.
    if (s.repeatedPaths.size() < 8)
        s.repeatedPaths.push_back(std::move(key));
}

template <class Function> Function Next(const char* name) {
    // RTLD_NEXT searches the libraries after this one; calling the function by name would only
    // re-enter the wrapper.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

void Watch() {
    State& s = S();
    // Noting goes off while the record is cleared and comes back last, once the new thread is set.
    s.noting = false;
    s.calls = 0;
    s.repeated = 0;
    s.asked.clear();
    s.repeatedPaths.clear();
    s.counting = true;
    s.watched = std::this_thread::get_id();
    s.noting = true;
}

void Count(bool on) { S().counting = on; }
void Stop() { S().noting = false; }
long Calls() { return S().calls; }
long Repeated() { return S().repeated; }
std::vector<std::string> RepeatedPaths() { return S().repeatedPaths; }

} // namespace testing_support::FileStatusCounter

// The stat family, counted and then passed on to the C library's own.
using testing_support::FileStatusCounter::Note;

extern "C" {

int stat(const char* __restrict path, struct stat* __restrict buf) noexcept {
    // The static makes the look-up happen once per wrapper.
    static auto next = testing_support::FileStatusCounter::Next<int (*)(const char*, struct stat*)>("stat");
    // Noted before the call is made, so paths that turn out not to exist count as well.
    Note(AT_FDCWD, path);
    return next(path, buf);
}

int lstat(const char* __restrict path, struct stat* __restrict buf) noexcept {
    static auto next = testing_support::FileStatusCounter::Next<int (*)(const char*, struct stat*)>("lstat");
    Note(AT_FDCWD, path);
    return next(path, buf);
}

int fstatat(int dirfd, const char* __restrict path, struct stat* __restrict buf, int flags) noexcept {
    static auto next =
        testing_support::FileStatusCounter::Next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    Note(dirfd, path);
    return next(dirfd, path, buf, flags);
}

// Code built for large files calls the 64-named functions, which therefore need wrappers of their
// own.
int stat64(const char* __restrict path, struct stat64* __restrict buf) noexcept {
    static auto next =
        testing_support::FileStatusCounter::Next<int (*)(const char*, struct stat64*)>("stat64");
    Note(AT_FDCWD, path);
    return next(path, buf);
}

int lstat64(const char* __restrict path, struct stat64* __restrict buf) noexcept {
    static auto next =
        testing_support::FileStatusCounter::Next<int (*)(const char*, struct stat64*)>("lstat64");
    Note(AT_FDCWD, path);
    return next(path, buf);
}

int fstatat64(int dirfd, const char* __restrict path, struct stat64* __restrict buf, int flags) noexcept {
    static auto next =
        testing_support::FileStatusCounter::Next<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
    Note(dirfd, path);
    return next(dirfd, path, buf, flags);
}

int statx(int dirfd, const char* __restrict path, int flags, unsigned int mask,
          struct statx* __restrict buf) noexcept {
    static auto next =
        testing_support::FileStatusCounter::Next<int (*)(int, const char*, int, unsigned int, struct statx*)>(
            "statx");
    Note(dirfd, path);
    return next(dirfd, path, flags, mask, buf);
}

} // extern "C"
