#pragma once
// While it lives, the calling thread reaches files as an ordinary user would, so that a file
// without read rights, or a folder without write rights, really refuses it: a test running
// as root takes the file rights of "nobody" for this thread (threads it starts inherit them;
// start the ones it needs first), any other user keeps its own.

#include <sys/fsuid.h>
#include <unistd.h>

namespace testing_support {

class Unprivileged {
public:
    Unprivileged() : root_(::geteuid() == 0) {
        if (root_) {
            ::setfsgid(Nobody);
            ::setfsuid(Nobody);
        }
    }
    ~Unprivileged() {
        if (root_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    static constexpr unsigned Nobody = 65534;
    bool root_;
};

} // namespace testing_support
