/*
 * Follows the connection notice from hidden to shown and back, and checks when its refresh button
 * can be used. Show starts a pop animation, the button appears at its end if it was asked for, and
 * a tap on it raises ClickRefresh, which the fixture counts.
 */
#include "ui/NoConnectIndicator.h"

#include "TouchTestScene.h"
#include "support/PlayedSounds.h"
#include "text/Text.h"
#include "ui/ViewItem.h"

#include <gtest/gtest.h>

namespace {

class NoConnectIndicatorTest : public touch_test::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        notice = NoConnectIndicator::Build(nullptr);
        notice->ClickRefresh.Add([this] { ++refreshes; });
        Step();
    }
    void TearDown() override { TouchScene::TearDown(); }
    TouchItem* Button() const { return notice->buttonRefresh.get(); }
    // The button must be both visible and touchable. A false result means at least one of the two
    // is off, not necessarily both.
    bool ButtonShown() const {
        return Button()->ItemRenderer()->enabled() && Button()->ItemCollider()->enabled();
    }
    bool NoticeShown() const {
        return notice->spriteNetworkIcon->enabled() && notice->spriteExclamation->enabled() &&
               notice->_mentor->enabled() &&
               notice->_noInternet->gameObject()->GetComponent<engine::Renderer>()->enabled() &&
               notice->_description->gameObject()->GetComponent<engine::Renderer>()->enabled();
    }
    engine::Vector2 ButtonAt() const {
        engine::Vector3 p = Button()->transform()->position();
        return {p.x, p.y};
    }

    NoConnectIndicator* notice = nullptr;
    int refreshes = 0;
};

TEST_F(NoConnectIndicatorTest, TheNoticeStartsHidden) {
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(notice->spriteNetworkIcon->enabled());
    EXPECT_FALSE(notice->_mentor->enabled());
}

TEST_F(NoConnectIndicatorTest, WithoutTheRefreshButtonTheButtonNeverShows) {
    notice->Show(false);
    EXPECT_TRUE(NoticeShown());
    // Looks after every step, so a button that flashed up for a single frame would also fail.
    for (int i = 0; i < 40; ++i) {
        Step();
        ASSERT_FALSE(ButtonShown()) << "frame " << i;
    }
    // The hidden button still has a position, so the tap lands where it would stand and must have
    // no effect.
    Tap(ButtonAt());
    EXPECT_EQ(refreshes, 0);
}

TEST_F(NoConnectIndicatorTest, TheIconPopsAndTheRefreshButtonComesAtTheEnd) {
    notice->Show(true);
    // The icon grows from nothing while the exclamation mark shrinks from double size and fades
    // in; both finish at scale 1.
    EXPECT_EQ(notice->spriteNetworkIcon->transform()->localScale(), (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(notice->spriteExclamation->transform()->localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(notice->spriteExclamation->color.a, 0);
    Advance(0.1f);
    EXPECT_FALSE(ButtonShown()) << "not during the pop";
    // 0.25 s after Show the button is there; the scales are checked at 0.55 s, when the pop has
    // settled.
    Advance(0.15f);
    EXPECT_TRUE(ButtonShown());
    Advance(0.3f);
    EXPECT_EQ(notice->spriteNetworkIcon->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(notice->spriteExclamation->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(notice->spriteExclamation->color.a, 1);
}

TEST_F(NoConnectIndicatorTest, HiddenDuringItsPopTheNoticeShowsNoButtonAfterwards) {
    notice->Show(true);
    Advance(0.1f);
    // Hidden at 0.1 s, before the button is due. The half second that follows passes the moment
    // when an unfinished pop would have brought it up.
    notice->Hide();
    Advance(0.5f);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(notice->spriteNetworkIcon->enabled());
}

TEST_F(NoConnectIndicatorTest, RefreshPlaysTheClickAndItsEffectAndAsksForALoad) {
    std::vector<engine::Vector3> effects;
    Marvolt::UI::ViewItem::ClickEffect().Add([&](engine::Vector3 at) { effects.push_back(at); });
    notice->Show(true);
    Advance(0.3f);
    // Empties the record of sounds, so that the later take holds the tap's sound alone.
    testing_support::TakePlayedSounds();
    Tap(ButtonAt());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "click");
    // Must stop the test when the count is wrong, since the next check reads effects[0].
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0], Button()->transform()->position());
    notice->Hide();
    EXPECT_FALSE(ButtonShown());
}

TEST_F(NoConnectIndicatorTest, ItsTextsComeFromTheTable) {
    EXPECT_EQ(notice->_noInternet->TextValue(), "No internet connection");
    EXPECT_EQ(notice->_description->TextValue(), "Could not load the tournament. Check your connection.");
}

} // namespace
