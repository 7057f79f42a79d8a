#pragma once
// The tutorial manager: the first-run and feature tutorials' flags and the run-time state
// that several screens read, such as whether the screen is tall.

#include "foundation/Singleton.h"

namespace Marvolt::Brickmoor::Tutorials {

class Tutorial : public Marvolt::Singleton<Tutorial> {
public:
    // Run-time state, never saved.

    // The screen is tall (height / width at least 2). Written by start-up at each tall-screen
    // check, before Loading.SabreAspectRatio is raised; false at launch.
    bool IsSabre = false;

    // The first-run tutorial has been completed.
    bool IsCompleted() const { return isCompleted_; }
    void SetIsCompleted(bool value) { isCompleted_ = value; }

    // The intro comics have been closed once (the swipe tutorial is done); from then on the
    // screen fades that hide start-up are skipped.
    bool SwipeCompleted() const { return swipeCompleted_; }
    void SetSwipeCompleted(bool value) { swipeCompleted_ = value; }

private:
    friend class Marvolt::Singleton<Tutorial>;
    Tutorial();

    bool isCompleted_ = false;
    bool swipeCompleted_ = false;
};

} // namespace Marvolt::Brickmoor::Tutorials
