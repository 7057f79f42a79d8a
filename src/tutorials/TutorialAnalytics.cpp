/*
 * Holds the tutorial's analytics events in one process-wide object, so listeners stay subscribed
 * while the screens that raise them come and go.
 */
#include "tutorials/TutorialAnalytics.h"

#include "engine/Resettable.h"

namespace Marvolt::Brickmoor::Tutorials {

namespace {

struct TutorialAnalyticsEvents {
    Marvolt::Event<> started;
    Marvolt::Event<int> stepComplete;
    Marvolt::Event<const std::string&> timeInfo;
};

TutorialAnalyticsEvents& Events() { return engine::ProcessWide<TutorialAnalyticsEvents>(); }

} // namespace

Marvolt::Event<>& TutorialAnalytics::TutorialStarted() { return Events().started; }
Marvolt::Event<int>& TutorialAnalytics::TutorialStepComplete() { return Events().stepComplete; }
Marvolt::Event<const std::string&>& TutorialAnalytics::SendTutorialTimeInfo() { return Events().timeInfo; }

void TutorialAnalytics::PageContinued(int page) {
    TutorialStepComplete().SafeInvoke(page);
    // The text is a temporary that lives only for this call, so a listener that needs it later
    // must copy it.
    SendTutorialTimeInfo().SafeInvoke("TutorialContinueClicked" + std::to_string(page));
}

} // namespace Marvolt::Brickmoor::Tutorials
