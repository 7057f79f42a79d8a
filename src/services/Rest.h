#pragma once
// The game server's request layer as start-up and the leaderboard reach it. The layer sends
// nothing, so it never learns that this version is outdated: the outdated-version warning is
// never due in the game. Whether the warning was shown is kept for the run only.

namespace Services {

class Rest {
public:
    // This version was checked by the server and found outdated; never in the game, as no
    // request is made.
    static bool IsVersionInvalidated();
    // The server's answer on this version: what a version check would record. Nothing in the
    // game makes one; tests use it to see the outdated-version warning.
    static void SetVersionCheck(bool checked, bool valid);
    // The outdated-version warning was shown in this run.
    static bool IsShowedVersionWarning();
    static void SetIsShowedVersionWarning(bool value);
};

} // namespace Services
