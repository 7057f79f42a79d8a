// The small windows around the game: the credits window starts its list once it has opened,
// stops it as it closes and opens the maker's site and the social page; the rate-me window
// opens its page only after it has finished closing, once, and stores its tick box; the update
// dialog runs its opener's OnClose once whichever button closed it and opens a store page only
// on iOS; the exit popup quits, and both its buttons are ignored during its close; the league
// description shows its own paper and its continue button goes back.

#include "MentorPopupsScene.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Rendering.h"
#include "foundation/Links.h"
#include "foundation/Loading.h"
#include "screens/CreditsScroll.h"
#include "screens/ExitDialogPopup.h"
#include "screens/LeagueDescription.h"
#include "screens/UICredits.h"
#include "screens/UIRateMe.h"
#include "screens/UpdateDialog.h"
#include "services/AnalyticsCollector.h"
#include "settings/Settings.h"
#include "text/Text.h"
#include "ui/Checkbox.h"
#include "ui/DialogData.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Marvolt::LinkPage;
using Marvolt::Links;
using Marvolt::Brickmoor::UI::UICredits;

// Adds the window frame to the popup scene, since these tests open windows as well as popups.
class SmallWindowsTest : public mentor_test::MentorPopupsScene {
protected:
    void SetUp() override {
        MentorPopupsScene::SetUp();
        windowFrame = MakeWindowFrame();
    }
    // Opens without a parameter and lets one second pass, which covers the opening animation. A
    // failed assertion leaves this helper, not the test that called it.
    void OpenWindow(WindowID id) {
        WindowManager::Open(id, nullptr);
        Advance(1);
        ASSERT_TRUE(WindowManager::IsOpen(id)) << ToString(id);
    }
    // Raises the button's own event instead of sending a touch. The click therefore arrives even
    // while a view is closing, which is what the tests of ignored taps need: the view itself has
    // to turn it down.
    static void Click(TouchItem* item) {
        ASSERT_NE(item, nullptr);
        item->OnClick.SafeInvoke();
    }
    // The addresses in the order they were asked for. Tests compare the whole list, so a page
    // opened twice or one too many fails as well.
    static std::vector<std::string> Opened() { return engine::Platform::openedUrls(); }

    // A test that calls Restart makes a new frame and sets this again before it uses it.
    Marvolt::UI::WindowContent* windowFrame = nullptr;
};

TEST_F(SmallWindowsTest, TheCreditsListRollsOnlyWhileTheWindowStandsOpen) {
    auto* credits = UICredits::Build(nullptr)->GetComponent<UICredits>();
    Step(2);
    CreditsScroll* scroll = credits->creditsScroll.get();
    EXPECT_FALSE(scroll->canvas->activeSelf()) << "the list is off until the window opens";
    EXPECT_EQ(credits->versionTextMesh->TextValue(), "v. " + engine::Platform::version());

    // A speed far from the normal one, so that the check for 1.5 after opening proves a reset and
    // not a value left alone.
    scroll->SetVelocity(30);
    WindowManager::Open(WindowID::Credits, nullptr);
    Step(1);
    EXPECT_FLOAT_EQ(scroll->Velocity(), 1.5f) << "opening resets the speed";
    Advance(1);
    ASSERT_TRUE(WindowManager::IsOpen(WindowID::Credits));
    EXPECT_TRUE(scroll->canvas->activeSelf());
    EXPECT_TRUE(scroll->Enable());
    // Measured from here and not from zero, as the list may already have moved during the opening.
    // Two seconds at 1.5 units a second give the 3.0 expected below.
    const float rolled = scroll->PositionY();
    Advance(2);
    EXPECT_NEAR(scroll->PositionY() - rolled, 3.0f, 0.05f) << "it rolls up at 1.5 units a second";

    WindowManager::Close(WindowID::Credits);
    // No frame runs between Close and this check, so the stop has to happen within the call and
    // not at the end of the animation.
    EXPECT_FALSE(scroll->Enable()) << "closing stops it at once";
    // The canvas may stay visible during the close, but the list must not move on; its position is
    // compared again a second later.
    const float stopped = scroll->PositionY();
    Advance(1);
    EXPECT_FLOAT_EQ(scroll->PositionY(), stopped);
    EXPECT_FALSE(scroll->canvas->activeSelf()) << "closed, the list is off";

    OpenWindow(WindowID::Credits);
    // OpenWindow lets one second pass, in which the list can roll 1.5 units at most. Had it gone
    // on from where it stopped, it would be past 3.
    EXPECT_LT(scroll->PositionY(), 1.6f) << "each opening starts it from the top";
}

// Both buttons are clicked while the window stays open, and the list must hold the two addresses
// in the order of the clicks.
TEST_F(SmallWindowsTest, TheCreditsButtonsOpenTheMakersSiteAndTheSocialPage) {
    auto* credits = UICredits::Build(nullptr)->GetComponent<UICredits>();
    Step(2);
    OpenWindow(WindowID::Credits);
    Click(credits->marvoltButton.get());
    Click(credits->facebookButton.get());
    EXPECT_EQ(Opened(), (std::vector<std::string>{Links::Address(LinkPage::MakerSite),
                                                  Links::Address(LinkPage::SocialPage)}));
}

// An answer closes the window first; its page, its event and its report follow once the close has
// ended. On iOS a high rating opens two pages, the Android store's address and then the iOS one,
// as the third case lists.
TEST_F(SmallWindowsTest, ARatingOpensItsPageOnlyOnceTheWindowHasClosed) {
    struct Case {
        const char* name;
        bool high;
        engine::RuntimePlatform platform;
        std::vector<LinkPage> pages;
        const char* event;
        const char* report;
    } cases[] = {
        {"low",
         false,
         engine::RuntimePlatform::Android,
         {LinkPage::Support},
         "LowRated",
         "rating_low_pressed"},
        {"high",
         true,
         engine::RuntimePlatform::Android,
         {LinkPage::AndroidStore},
         "HighRated",
         "rating_high_pressed"},
        {"high on iOS",
         true,
         engine::RuntimePlatform::IPhonePlayer,
         {LinkPage::AndroidStore, LinkPage::IosStore},
         "HighRated",
         "rating_high_pressed"},
    };
    for (const Case& c : cases) {
        // Restart gives the case an empty list of opened pages. The frame and the platform are set
        // again after it and before the window is built.
        Restart();
        windowFrame = MakeWindowFrame();
        engine::Platform::SetPlatform(c.platform);
        std::vector<std::string> events;
        // The window's events and the analytics reports go into one list, so the comparison at the
        // end also checks that the event comes before its report.
        UIRateMe::HighRated().Add([&events] { events.push_back("HighRated"); });
        UIRateMe::LowRated().Add([&events] { events.push_back("LowRated"); });
        Services::AnalyticsCollector::Instance().Initialize();
        // Analytics listens to the game once loading has completed.
        Marvolt::Brickmoor::Loading::Loading::OnStarted();
        Marvolt::Brickmoor::Loading::Loading::OnComplete();
        Services::AnalyticsCollector::NewAnalyticsCreated().Add(
            [&events](const std::string& name, const Services::AnalyticsCollector::Params&) {
                // The answers' reports (the window's own shown and closed ones aside).
                if (name.find("_pressed") != std::string::npos)
                    events.push_back("analytics " + name);
            });
        auto* rate = UIRateMe::Build(nullptr)->GetComponent<UIRateMe>();
        Step(2);
        OpenWindow(WindowID::RateMe);
        EXPECT_FALSE(windowFrame->Settings()->BackgroundSprite->enabled()) << c.name << ": its own paper";
        TouchItem* answer = c.high ? rate->highRaitingButton.get() : rate->lowRaitingButton.get();
        Click(answer);
        // One step is too short for the close to finish, so the pages and events must still be
        // empty here.
        Step(1);
        EXPECT_TRUE(Opened().empty()) << c.name << ": nothing opens while the window closes";
        EXPECT_TRUE(events.empty()) << c.name;
        // Without a guard in the window this tap would double both the page and the event.
        Click(answer); // a second tap during the close
        Advance(1);
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::RateMe)) << c.name;
        std::vector<std::string> expected;
        for (LinkPage page : c.pages)
            expected.push_back(Links::Address(page));
        EXPECT_EQ(Opened(), expected) << c.name;
        // Exactly two entries, for example "LowRated" and then "analytics rating_low_pressed"; a
        // third one from the second tap would fail.
        EXPECT_EQ(events, (std::vector<std::string>{c.event, std::string("analytics ") + c.report}))
            << c.name << ": raised once, and analytics hears of it";
    }
}

// The tick means the opposite of the stored setting: an empty box stands for ShowWindowRateMe
// true. The window starts unticked because a new player may still be asked.
TEST_F(SmallWindowsTest, TheRateMeTickBoxShowsAndStoresNotToAskAgain) {
    ASSERT_TRUE(Marvolt::Brickmoor::Settings::Instance().ShowWindowRateMe()) << "a new player may be asked";
    auto* rate = UIRateMe::Build(nullptr)->GetComponent<UIRateMe>();
    Step(2);
    OpenWindow(WindowID::RateMe);
    EXPECT_FALSE(rate->checkBox->currentState);
    EXPECT_FALSE(rate->Tick->enabled());
    // The box's event is raised directly, so currentState is not touched by a tap here; the
    // setting and the tick image must follow the event alone.
    rate->checkBox->OnChecked.SafeInvoke(true);
    EXPECT_FALSE(Marvolt::Brickmoor::Settings::Instance().ShowWindowRateMe()) << "ticked: do not show again";
    EXPECT_TRUE(rate->Tick->enabled());
    WindowManager::Close(WindowID::RateMe);
    Advance(1);
    OpenWindow(WindowID::RateMe);
    // This reads the same window object after a second opening, so the ticked state has to come
    // from the stored setting.
    EXPECT_TRUE(rate->checkBox->currentState) << "the next opening shows what is stored";
    EXPECT_TRUE(rate->Tick->enabled());
}

// Three ways of closing must end in a single OnClose call, made after the close. The store opens
// for one case alone: the update button on iOS.
TEST_F(SmallWindowsTest, TheUpdateDialogRunsItsOnCloseOnceWhicheverWayItClosed) {
    enum class Way { Update, NotNow, Back };
    struct Case {
        const char* name;
        Way way;
        engine::RuntimePlatform platform;
        bool opensStore;
    } cases[] = {
        {"update on Android", Way::Update, engine::RuntimePlatform::Android, false},
        {"update on iOS", Way::Update, engine::RuntimePlatform::IPhonePlayer, true},
        {"not now", Way::NotNow, engine::RuntimePlatform::IPhonePlayer, false},
        {"back", Way::Back, engine::RuntimePlatform::Android, false},
    };
    for (const Case& c : cases) {
        Restart();
        frame = MakePopupFrame();
        engine::Platform::SetPlatform(c.platform);
        auto* dialog = UpdateDialog::Build(nullptr)->GetComponent<UpdateDialog>();
        Step(2);
        // Counts calls instead of setting a flag, so that a second call can be told from the
        // first.
        int closes = 0;
        auto data = std::make_shared<Marvolt::UI::DialogData>(MentorEmotion::Panic);
        data->OnClose = [&closes] {
            ++closes;
        };
        // The dialog gets its OnClose through the data wrapped in the view parameter, the way a
        // real opener would hand it over.
        OpenShown(PopupID::UpdateDialog, std::make_shared<Marvolt::UI::ViewParam>(data));
        ASSERT_EQ(PopupManager::Opened(), PopupID::UpdateDialog) << c.name;
        // For Way::Back the update button is picked but never clicked; the dialog is closed
        // through OnBackPressed instead.
        TouchItem* button = c.way == Way::NotNow ? dialog->buttonNotNow.get() : dialog->buttonUpdate.get();
        if (c.way == Way::Back)
            dialog->OnBackPressed();
        else
            Click(button);
        Step(1);
        EXPECT_EQ(closes, 0) << c.name << ": not before the dialog has closed";
        // The second click must neither raise the count to 2 nor open the store again. The back
        // case has no button to repeat.
        if (c.way != Way::Back)
            Click(button); // ignored during the close
        Advance(1);
        // Unregistered is what the manager answers when no popup is open.
        EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered) << c.name;
        EXPECT_EQ(closes, 1) << c.name;
        const std::vector<std::string> store =
            c.opensStore ? std::vector<std::string>{Links::Address(LinkPage::IosStore)}
                         : std::vector<std::string>{};
        EXPECT_EQ(Opened(), store) << c.name;
    }
}

// The popup is first closed with no, and both buttons are clicked again during that close; then it
// is opened anew to show that yes still works.
TEST_F(SmallWindowsTest, TheExitPopupQuitsAndIgnoresItsButtonsDuringItsClose) {
    auto* exit = ExitDialogPopup::Build(nullptr)->GetComponent<ExitDialogPopup>();
    Step(2);
    OpenShown(PopupID::ExitDialog, nullptr);
    ASSERT_EQ(PopupManager::Opened(), PopupID::ExitDialog);
    Click(exit->negativeButton.get());
    Step(1);
    // This yes comes one step into the close. If it were obeyed, quitRequested would be true
    // below.
    Click(exit->positiveButton.get());
    Click(exit->negativeButton.get());
    Advance(1);
    EXPECT_FALSE(engine::Platform::quitRequested()) << "yes during the close does nothing";
    EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered);
    // The late clicks must not have left another popup waiting either.
    EXPECT_TRUE(PopupManager::IsQueueEmpty());

    OpenShown(PopupID::ExitDialog, nullptr);
    ASSERT_EQ(PopupManager::Opened(), PopupID::ExitDialog);
    Click(exit->positiveButton.get());
    // Checked with no step in between: the quit is requested by the click itself and does not wait
    // for a close.
    EXPECT_TRUE(engine::Platform::quitRequested());
}

TEST_F(SmallWindowsTest, TheExitPopupWithoutItsYesButtonSaysSo) {
    // The view is made by MakeView and not by the popup's own Build, so it comes without its yes
    // button and must log the warning without being opened.
    MakeView<ExitDialogPopup>("ExitDialog");
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Positive button is missing"));
}

TEST_F(SmallWindowsTest, TheLeagueDescriptionShowsItsOwnPaperAndItsContinueGoesBack) {
    auto* leagues = LeagueDescription::Build(nullptr)->GetComponent<LeagueDescription>();
    Step(2);
    OpenWindow(WindowID::LeagueDescription);
    // The window brings its own paper, so the shared frame's background has to be off while it is
    // open.
    EXPECT_FALSE(windowFrame->Settings()->BackgroundSprite->enabled());
    Click(leagues->ContinueButton.get());
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::LeagueDescription));
}

} // namespace
