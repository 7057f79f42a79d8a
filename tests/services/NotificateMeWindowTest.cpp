// The notify-me window: a yes saves the consent at the tap and, once the window has closed,
// reports it (the onboarding form while the tutorial runs) before the reminders start; a no
// saves that the player declined and only reports it.

#include "services/NotificateMeWindow.h"

#include "foundation/Loading.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "services/NotificationManager.h"
#include "services/ReminderFile.h"
#include "tutorials/Tutorial.h"
#include "ui/FrameTestScene.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Marvolt::NotificationManager;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Services::NotificateMeWindow;

// The test opens the real window through the window manager, taps an answer and follows what
// reaches the analytics, the saved consent and the reminder file. Analytics events and the
// permission event go into one shared list, so their order relative to each other is checked as
// well as their presence. Every case restarts first and then builds its frame, window and
// subscriptions anew.
class NotificateMeWindowTest : public frame_test::FrameScene {};

TEST_F(NotificateMeWindowTest, AYesStartsTheRemindersAfterTheCloseAndANoOnlyReports) {
    struct Case {
        const char* name;
        bool yes;
        bool tutorialDone;
        std::vector<std::string> expected;
    } cases[] = {
        {"yes", true, true, {"analytics notification_popup_green_clicked", "reminders planned"}},
        {"yes in the tutorial",
         true,
         false,
         {"analytics onboarding_notification_green_clicked", "reminders planned"}},
        {"no", false, true, {"analytics notification_popup_red_clicked"}},
        {"no in the tutorial", false, false, {"analytics onboarding_notification_red_clicked"}},
    };
    for (const Case& c : cases) {
        Restart();
        Marvolt::UI::WindowContent* frame = MakeWindowFrame();
        // Consent starts as the opposite of the answer, so finding it equal to the answer later
        // proves that the tap wrote it.
        NotificationManager::SetCanShowNotification(!c.yes);
        Tutorial::SetIsCompleted(c.tutorialDone);
        std::vector<std::string> events;
        Services::AnalyticsCollector::Instance().Initialize();
        Marvolt::Brickmoor::Loading::Loading::OnStarted();
        Marvolt::Brickmoor::Loading::Loading::OnComplete();
        // Subscribing after the collector's start and the loading steps keeps whatever those raise
        // out of the list.
        Services::AnalyticsCollector::NewAnalyticsCreated().Add(
            [&events](const std::string& name, const Services::AnalyticsCollector::Params&) {
                // Only click events are kept, since the list is compared whole and any other event
                // would break the match.
                if (name.find("_clicked") != std::string::npos)
                    events.push_back("analytics " + name);
            });
        NotificationManager::RequestNotificationPermissions().Add(
            [&events] { events.push_back("reminders planned"); });
        auto* window = NotificateMeWindow::Build(nullptr)->GetComponent<NotificateMeWindow>();
        Step(2);
        WindowManager::Open(WindowID::NotificateMe, nullptr);
        Advance(1);
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::NotificateMe)) << c.name;
        EXPECT_FALSE(frame->Settings()->BackgroundSprite->enabled()) << c.name << ": its own paper";

        // A no is expected to leave this count as it was, so it is taken before the tap.
        const size_t plannedBefore = NotificationManager::DesktopReminders()->Planned().size();
        TouchItem* answer = c.yes ? window->PositiveButton.get() : window->NegativeButton.get();
        answer->OnClick.SafeInvoke();
        EXPECT_EQ(NotificationManager::CanShowNotification(), c.yes)
            << c.name << ": the answer is saved at once";
        // Only a yes is held to silence here; when a no reports before the close is not pinned
        // down.
        if (c.yes) {
            EXPECT_TRUE(events.empty()) << c.name << ": nothing else until the window has closed";
        }
        // The exact comparison of the list below fails if this tap reports or asks for permission
        // a second time.
        answer->OnClick.SafeInvoke(); // a second tap during the close
        Advance(1);
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::NotificateMe)) << c.name;
        EXPECT_EQ(events, c.expected) << c.name;
        Services::ReminderFile* reminders = NotificationManager::DesktopReminders();
        ASSERT_NE(reminders, nullptr);
        EXPECT_EQ(reminders->Planned().size(), c.yes ? 3u : plannedBefore)
            << c.name << ": a yes starts the three come-back reminders (the three-day one cancelled again)";
    }
}

} // namespace
