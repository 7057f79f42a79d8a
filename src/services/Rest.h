#pragma once
// The game server's request layer as start-up and the leaderboard reach it. The layer sends
// nothing, so it never learns that this version is outdated: the outdated-version warning is
// never due. Whether the warning was shown is kept for the run only.

namespace Services {

class Rest {
public:
    // This version was found outdated by the server; never, as no request is made.
    static bool IsVersionInvalidated() { return false; }
    // The outdated-version warning was shown in this run.
    static bool IsShowedVersionWarning();
    static void SetIsShowedVersionWarning(bool value);
};

} // namespace Services
