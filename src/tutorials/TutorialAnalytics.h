#pragma once
// What the tutorials report to analytics: the tutorial's start, each step done (its number)
// and the timing reports (a name such as "FirstTimeLaunch" or "TutorialContinueClicked1").
// Analytics stand above the tutorials, so the collector subscribes its reports to these
// events; a tutorial raises them and knows nothing of who listens.

#include "foundation/Event.h"

#include <string>

namespace Marvolt::Brickmoor::Tutorials {

class TutorialAnalytics {
public:
    // static: raised by screens that come and go (the comics, the tutorial window, the lessons)
    static Marvolt::Event<>& TutorialStarted();
    static Marvolt::Event<int>& TutorialStepComplete();
    static Marvolt::Event<const std::string&>& SendTutorialTimeInfo();

    // A continue of a page numbered from 1: its step and the time report
    // "TutorialContinueClicked{page}".
    static void PageContinued(int page);
};

} // namespace Marvolt::Brickmoor::Tutorials
