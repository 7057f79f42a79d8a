/*
 * Takes popups through opening and closing in the way their manager does and compares the order of
 * events with a journal. TakeJournal also empties the journal, so each comparison covers just what
 * happened since the one before, and Advance lets the animations finish in between. The last test
 * looks at popups at start-up, when the loading event hides those that are not open.
 */
#include "ui/Popup.h"

#include "ViewTestScene.h"
#include "engine/Transform.h"
#include "foundation/Loading.h"

using engine::LogLevel;
using Marvolt::UI::Popup;

namespace {

class PopupTest : public view_test::ViewScene {};

TEST_F(PopupTest, OpenAndCloseRunOnlyTheOpenedCallbackOfTheParameters) {
    struct Case {
        const char* name;
        bool animated;
    } cases[] = {{"with animator", true}, {"without animator", false}};
    for (const auto& c : cases) {
        auto* popup = Make<Popup>(std::string("VideoAdsPopup ") + c.name, c.animated);
        Record(popup);
        auto param = RecordedParam();

        OpenAsManager(popup, param);
        EXPECT_EQ(popup->state, ViewState::Opening) << c.name;
        EXPECT_TRUE(popup->gameObject()->activeSelf()) << c.name;
        EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening"})) << c.name;
        Advance(2);
        EXPECT_EQ(TakeJournal(), view_test::Journal({"complete.open", "Opened", "param.Opened"})) << c.name;
        EXPECT_TRUE(popup->isOpened) << c.name;

        // The test marks the popup closed itself, so the closing that follows starts from the
        // state Close.
        popup->state = ViewState::Close;
        CloseAsManager(popup);
        EXPECT_EQ(TakeJournal(), view_test::Journal({"Closing"})) << c.name;
        Advance(2);
        EXPECT_EQ(TakeJournal(), view_test::Journal({"complete.close", "Closed"})) << c.name;
        EXPECT_FALSE(popup->isOpened) << c.name;
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << c.name;
        EXPECT_FLOAT_EQ(popup->transform()->position().x, 1000) << c.name;
        EXPECT_FLOAT_EQ(popup->transform()->position().y, 1000) << c.name;
        // The popup runs and clears only Opened; the other three callbacks must still be set after
        // a full open and close.
        EXPECT_TRUE(param->Open && param->Close && param->Closed) << c.name << ": left to the screen";

        // Passes the same parameters again, so a callback that had not been cleared would show up
        // as a second "param.Opened".
        OpenAsManager(popup, param);
        Advance(2);
        EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening", "complete.open", "Opened"}))
            << c.name << ": Opened was used up";
        // Without an animator each open and close warns once, and two opens with one close make 3.
        EXPECT_EQ(logs->Count(LogLevel::Warning, "Animator is missing"), c.animated ? 0 : 3) << c.name;
        logs->Clear();
    }
}

TEST_F(PopupTest, StartsUnregisteredAndHidesAtStartUpUnlessOpen) {
    auto* closed = Make<Popup>("Closed");
    auto* open = Make<Popup>("Open");
    EXPECT_EQ(closed->ID(), PopupID::Unregistered);
    EXPECT_FALSE(closed->IsSkip());
    EXPECT_FALSE(closed->RedirectedID().has_value());
    EXPECT_EQ(closed->RedirectedData(), nullptr);
    EXPECT_FLOAT_EQ(closed->transform()->position().x, 1000);
    // Has to come before the loading event, which would otherwise find both popups closed and hide
    // them both.
    open->Open(nullptr);
    Marvolt::Brickmoor::Loading::Loading::Complete().SafeInvoke();
    EXPECT_FALSE(closed->gameObject()->activeSelf());
    EXPECT_TRUE(open->gameObject()->activeSelf()) << "an opening popup stays";
}

} // namespace
