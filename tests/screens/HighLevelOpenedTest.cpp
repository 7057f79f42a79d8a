/*
 * Opens the new-level popup through PopupManager and follows it by time from its hidden start to
 * closing itself, then repeats that with a second level. Opening it also switches off the shared
 * frame's blur and mentor, so the first test checks that both return for the next popup. The
 * layout test goes round the manager and instantiates the template directly, because it needs to
 * control whether the tall-screen event comes before or after the object is made.
 */
#include "screens/HighLevelOpened.h"

#include "MentorPopupsScene.h"
#include "foundation/Loading.h"
#include "support/PlayedSounds.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/Blur.h"
#include "ui/MonologData.h"

#include <memory>
#include <string>

using Marvolt::Brickmoor::Loading::Loading;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::UI::ViewParam;

namespace {

class HighLevelOpenedTest : public mentor_test::MentorPopupsScene {
protected:
    std::shared_ptr<ViewParam> Level(int level) { return std::make_shared<ViewParam>("level", level); }
    // Reads x alone as the figure's size; 0 means it can't be seen.
    float FigureScale(HighLevelOpened* popup) const { return popup->Animation->transform()->localScale().x; }
    // Track 0 may have nothing playing, which gives an empty string instead of reading a null
    // entry.
    std::string Playing(HighLevelOpened* popup) const {
        auto entry = popup->Animation->GetCurrent(0);
        return entry ? entry->animation : std::string();
    }
};

TEST_F(HighLevelOpenedTest, ItGrowsWhileItsActionPlaysAndClosesItselfAtItsEnd) {
    // Empties the record of sounds, so that the later check sees just those played from this
    // opening on.
    testing_support::TakePlayedSounds();
    PopupManager::Open(PopupID::HighLevelOpened, Level(14));
    auto* popup = PopupManager::Get<HighLevelOpened>(PopupID::HighLevelOpened);
    ASSERT_NE(popup, nullptr);
    // These checks run with no frame since Open, so the level, the building and the zero scale
    // have to be set by the opening itself.
    EXPECT_EQ(Playing(popup), "Init");
    EXPECT_FLOAT_EQ(FigureScale(popup), 0) << "unseen while it makes ready";
    EXPECT_EQ(popup->LevelText->TextValue(), "14");
    EXPECT_EQ(popup->building->sprite, "14") << "the new building";
    EXPECT_FALSE(frame->NeedBlur);
    EXPECT_EQ(blur->NowLayer, BlurLayer::None) << "the board stays unblurred";
    EXPECT_FALSE(frame->Settings()->animationMentor->rendererEnabled) << "no mentor";

    Advance(0.35f);
    EXPECT_EQ(Playing(popup), "Action");
    Advance(0.1f);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "jingle_new_level") << "the jingle, no popup sounds";
    // The time is now 0.35 + 0.1 + 0.6 = 1.05 s, so the growth must be over while the action still
    // plays.
    Advance(0.6f);
    EXPECT_NEAR(FigureScale(popup), HighLevelOpened::ActionScale, 1e-3f);
    EXPECT_EQ(PopupManager::Opened(), PopupID::HighLevelOpened) << "shown while its action plays";

    // The action was already playing at 0.35 s, so it ends by 2.55 s at the latest; this brings
    // the time to 3.05 s.
    Advance(2); // "Action" lasts 2.2 s; no tap
    EXPECT_TRUE(PopupManager::IsQueueEmpty()) << "it closed itself";
    EXPECT_TRUE(frame->NeedBlur) << "the blur is back on for the next popup";
    EXPECT_TRUE(frame->Settings()->animationMentor->rendererEnabled) << "and the mentor";

    // Opens an ordinary popup to see that the restored blur setting takes effect and is not just a
    // flag.
    PopupManager::Open(PopupID::Monolog,
                       std::make_shared<ViewParam>(std::make_shared<Marvolt::UI::MonologData>("Next")));
    Advance(0.5f);
    EXPECT_EQ(blur->NowLayer, BlurLayer::Window) << "the next popup blurs the board";
}

TEST_F(HighLevelOpenedTest, ASecondOpeningPlaysAgainFromTheStartWithItsLevel) {
    // The popup has grown to full size by the end of the first round, so a scale of 0 at level 21
    // shows that the opening resets it.
    for (int level : {12, 21}) {
        PopupManager::Open(PopupID::HighLevelOpened, Level(level));
        auto* popup = PopupManager::Get<HighLevelOpened>(PopupID::HighLevelOpened);
        EXPECT_FLOAT_EQ(FigureScale(popup), 0) << level;
        EXPECT_EQ(popup->LevelText->TextValue(), std::to_string(level));
        Advance(4);
        EXPECT_TRUE(PopupManager::IsQueueEmpty()) << level;
    }
}

TEST_F(HighLevelOpenedTest, OnATallScreenItsContentStandsThreeUnitsHigherOnce) {
    struct Case {
        const char* name;
        int eventsBefore; // tall-screen events before the popup is made
        int eventsAfter;
    };
    const Case cases[] = {
        {"the event before creation", 1, 0},
        {"the event after creation", 0, 1},
        {"the event twice, before and after", 1, 1},
        {"the event twice after creation", 0, 2},
    };
    // Measured on a copy made before any tall-screen event, so each case is compared with the
    // unshifted height.
    float baseY = 0;
    {
        auto* plain = engine::Instantiate(Marvolt::PoolObjects::LoadTemplate(HighLevelOpened::TemplateName));
        plain->SetActive(true);
        Advance(0.2f);
        baseY = plain->GetComponent<HighLevelOpened>()->Content->localPosition().y;
        EXPECT_FALSE(plain->GetComponent<HighLevelOpened>()->IsTallLayout()) << "not tall: no shift";
        engine::Destroy(plain);
        Step();
    }
    for (const Case& c : cases) {
        // An event before creation can't reach this copy, so the copy has to learn of the tall
        // screen from the flag when it starts.
        Tutorial::Instance().IsSabre = c.eventsBefore > 0;
        for (int i = 0; i < c.eventsBefore; ++i)
            Loading::OnSabreAspectRatio();
        auto* go = engine::Instantiate(Marvolt::PoolObjects::LoadTemplate(HighLevelOpened::TemplateName));
        go->SetActive(true);
        Advance(0.2f);
        // Set before the later events are raised, so flag and event agree when the popup handles
        // them.
        Tutorial::Instance().IsSabre = true;
        for (int i = 0; i < c.eventsAfter; ++i) {
            Loading::OnSabreAspectRatio();
            Advance(0.2f);
        }
        auto* popup = go->GetComponent<HighLevelOpened>();
        // One expected height serves all four cases. A shift applied on each event would put the
        // two-event rows at baseY + 2 * TallShift.
        EXPECT_NEAR(popup->Content->localPosition().y, baseY + HighLevelOpened::TallShift, 1e-4f) << c.name;
        EXPECT_TRUE(popup->IsTallLayout()) << c.name;
        engine::Destroy(go);
        Step();
        // Each case sets the flag anew at its start; this reset leaves the shared instance not
        // tall after the last one.
        Tutorial::Instance().IsSabre = false;
    }
}

} // namespace
