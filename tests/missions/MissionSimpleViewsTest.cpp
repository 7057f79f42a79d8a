// The countdown label with its clock icon, and the simple mission card: its claim button or
// reward ribbon, its Destroy and Undo rewards in their places, and its claim button's press
// and click.

#include "missions/MissionSimpleView.h"
#include "missions/MissionsTimerView.h"

#include "gameui/ScreenAnswers.h"

#include "text/Text.h"
#include "ui/TouchItem.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include "support/EngineFixture.h"
#include "support/PlayedSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::Missions::MissionSimpleView;
using ::Missions::MissionsTimerView;

namespace {

class MissionsTimerViewTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Created inactive so that the text and the icon are assigned before the timer component
        // comes to life with SetActive.
        auto* root = engine::GameObject::Create("Timer", nullptr, false);
        text = engine::GameObject::Create("Text", root->transform())->AddComponent<Marvolt::Text>();
        icon = engine::GameObject::Create("Icon", root->transform());
        icon->AddComponent<engine::SpriteRenderer>();
        timer = root->AddComponent<MissionsTimerView>();
        timer->timerText = text;
        timer->timerIcon = icon;
        root->SetActive(true);
        timer->Complete.Add([this] { ++completed; });
        Step();
    }
    bool Shown() const {
        return text->enabled() && text->MeshRender()->enabled() &&
               icon->GetComponent<engine::SpriteRenderer>()->enabled();
    }
    // Not the opposite of Shown(): three switches are involved, and a state with only some of them
    // on satisfies neither. Tests therefore ask for the one they mean and do not negate the other.
    bool Hidden() const {
        return !text->enabled() && !text->MeshRender()->enabled() &&
               !icon->GetComponent<engine::SpriteRenderer>()->enabled();
    }

    Marvolt::Text* text = nullptr;
    engine::GameObject* icon = nullptr;
    MissionsTimerView* timer = nullptr;
    int completed = 0;
};

TEST_F(MissionsTimerViewTest, ItCountsDownAndCompletesOnceAtTheEnd) {
    timer->Hide();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The text is right at once, before any time
    // passes.
    timer->StartTimer(3725);
    EXPECT_TRUE(Shown()) << "the start shows the text and the icon";
    EXPECT_EQ(text->TextValue(), "01:02:05");
    // 3725 - 65.5 leaves 3659.5 seconds. The fraction is dropped, so the label shows 3659, which
    // is 01:00:59 and not 01:01:00.
    Advance(65.5f);
    EXPECT_EQ(text->TextValue(), "01:00:59");
    EXPECT_TRUE(timer->IsTimerEnabled());
    EXPECT_EQ(completed, 0);
    // Runs half a second past the 3659.5 that are left: the label stops at zero and does not go
    // below it.
    Advance(3660, 0.5f);
    EXPECT_EQ(text->TextValue(), "00:00:00");
    EXPECT_FALSE(timer->IsTimerEnabled());
    EXPECT_EQ(completed, 1);
    Advance(10);
    EXPECT_EQ(completed, 1) << "once";

    // Having completed, the timer accepts a new start; only a running countdown refuses one.
    timer->StartTimer(2);
    Advance(3);
    EXPECT_EQ(completed, 2) << "a new countdown after the end runs again";
}

TEST_F(MissionsTimerViewTest, ASecondStartWhileOneRunsIsIgnored) {
    timer->StartTimer(10);
    Advance(4.5f);
    // 5.5 seconds are left at this point. The new 100 neither replaces nor extends them, so the 6
    // seconds below are enough to finish.
    timer->StartTimer(100);
    EXPECT_EQ(text->TextValue(), "00:00:05") << "the first countdown goes on";
    Advance(6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text->TextValue(), "00:00:00");
    // Hours do not roll over into days: 93605 seconds show as 26 hours and 5 seconds.
    timer->StartTimer(26 * 3600 + 5);
    EXPECT_EQ(text->TextValue(), "26:00:05") << "the hours in total";
}

TEST_F(MissionsTimerViewTest, ShowAndHideSwitchTheTextAndTheIcon) {
    timer->Hide();
    EXPECT_TRUE(Hidden());
    timer->Show();
    EXPECT_TRUE(Shown());
    timer->StartTimer(5);
    // Hide has to follow StartTimer, because a start shows the label. The countdown goes on unseen
    // and still raises Complete.
    timer->Hide();
    Advance(6);
    EXPECT_TRUE(Hidden()) << "the countdown does not show a hidden timer again";
    EXPECT_EQ(completed, 1);
}

// Counts the click effects the card asks for.
struct CountedEffects : ScreenAnswers {
    // Keeps the positions and not just a number, so that a test can check where the effect
    // appeared.
    std::vector<engine::Vector3> clicks;
    void ClickFX(engine::Vector3 position) override { clicks.push_back(position); }
};

// Counts the card's claims and next missions.
class CountedCard : public MissionSimpleView {
public:
    // The overrides replace the card's own steps, so a click is counted without a reward being
    // given or a mission being changed.
    int claims = 0;
    int nexts = 0;
    void ClaimReward() override { ++claims; }
    void SetNextMission() override { ++nexts; }
};

class MissionSimpleViewTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        effects = std::make_shared<CountedEffects>();
        ScreenAnswers::Install(effects);
    }
    void TearDown() override {
        // Undoes the Install of SetUp before the engine fixture is taken down, so that the
        // recorder does not stay on for the next test.
        ScreenAnswers::Install(nullptr);
        EngineFixture::TearDown();
    }
    // Builds a card with its children and lets it run one step. Without a button claimButton stays
    // unset, which is the state the last test needs.
    CountedCard* Card(bool withButton = true) {
        // Inactive until every field is assigned, because the card already looks for its claim
        // button while it starts up.
        auto* root = engine::GameObject::Create("Card", nullptr, false);
        auto child = [root](const char* name, float x) {
            auto* object = engine::GameObject::Create(name, root->transform());
            // All children share y = -0.5, so a test can see that placing a reward moves it along
            // x and leaves its height alone.
            object->transform()->SetLocalPosition({x, -0.5f, 0});
            return object;
        };
        auto* card = root->AddComponent<CountedCard>();
        card->description = child("Description", 0)->AddComponent<Marvolt::Text>();
        if (withButton)
            card->claimButton = child("ClaimButton", 2.4f)->AddComponent<TouchItem>();
        card->rewardRibbon = child("Ribbon", RibbonX);
        // Both rewards start at x = 5, a place that no case expects. A correct x therefore proves
        // that the card moved them.
        card->destroyReward = child("Destroy", 5);
        card->destroyRewardCount = engine::GameObject::Create("Count", card->destroyReward->transform())
                                       ->AddComponent<Marvolt::Text>();
        card->undoReward = child("Undo", 5);
        card->undoRewardCount =
            engine::GameObject::Create("Count", card->undoReward->transform())->AddComponent<Marvolt::Text>();
        root->SetActive(true);
        Step();
        return card;
    }

    static constexpr float RibbonX = -0.4f;
    std::shared_ptr<CountedEffects> effects;
};

TEST_F(MissionSimpleViewTest, TheCardShowsItsStateAndPlacesItsRewards) {
    struct Case {
        const char* name;
        bool completed;
        int undo;
        int destroy;
        bool destroyShown;
        float destroyX;
        bool undoShown;
        float undoX;
    };
    const float ribbon = RibbonX;
    // With both rewards shown they take the fixed places -1.38 and 0.63; a single one takes the
    // ribbon's x, -0.4. A count of zero or below hides its reward, but with neither left the
    // Destroy icon stays, with the count 0. The x given for a hidden reward is not checked.
    for (const Case& c : std::vector<Case>{
             {"both, complete", true, 2, 3, true, -1.38f, true, 0.63f},
             {"both, incomplete", false, 1, 1, true, -1.38f, true, 0.63f},
             {"no undo", false, 0, 4, true, ribbon, false, 0},
             {"a negative undo", true, -1, 4, true, ribbon, false, 0},
             {"no destroy", false, 5, 0, false, 0, true, ribbon},
             {"a negative destroy", true, 5, -2, false, 0, true, ribbon},
             {"neither: the Destroy icon alone", false, 0, 0, true, ribbon, false, 0},
         }) {
        CountedCard* card = Card();
        card->SetThisMissionUI(c.completed, std::string("Task ") + c.name, c.undo, c.destroy);
        // The button and the ribbon exclude each other: a finished mission offers the claim, an
        // unfinished one shows the ribbon.
        EXPECT_EQ(card->claimButton->gameObject()->activeSelf(), c.completed) << c.name;
        EXPECT_EQ(card->rewardRibbon->activeSelf(), !c.completed) << c.name;
        EXPECT_EQ(card->description->TextValue(), std::string("Task ") + c.name);
        EXPECT_EQ(card->destroyReward->activeSelf(), c.destroyShown) << c.name;
        EXPECT_EQ(card->undoReward->activeSelf(), c.undoShown) << c.name;
        if (c.destroyShown) {
            EXPECT_FLOAT_EQ(card->destroyReward->transform()->localPosition().x, c.destroyX) << c.name;
            EXPECT_FLOAT_EQ(card->destroyReward->transform()->localPosition().y, -0.5f) << c.name;
            EXPECT_EQ(card->destroyRewardCount->TextValue(), std::to_string(c.destroy)) << c.name;
        }
        if (c.undoShown) {
            EXPECT_FLOAT_EQ(card->undoReward->transform()->localPosition().x, c.undoX) << c.name;
            EXPECT_EQ(card->undoRewardCount->TextValue(), std::to_string(c.undo)) << c.name;
        }
        // Each row builds its own card, since positions and visibility set by one row would
        // otherwise carry over into the next.
        engine::World::Destroy(card->gameObject());
        Step();
    }
}

TEST_F(MissionSimpleViewTest, ThePressShowsTheClickEffectAndTheClickSoundsAndClaims) {
    CountedCard* card = Card();
    TouchItem* button = card->claimButton.get();
    // Throws away what was played while the card was built, so the checks below see only the
    // sounds of this button.
    testing_support::TakePlayedSounds();
    button->OnDown.SafeInvoke();
    ASSERT_EQ(effects->clicks.size(), 1u);
    EXPECT_FLOAT_EQ(effects->clicks[0].x, button->transform()->position().x);
    EXPECT_FLOAT_EQ(effects->clicks[0].y, button->transform()->position().y);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "") << "the sound waits for the click";
    // The click does the rest: one sound, one claim and one step to the next mission. The effect
    // count stays at 1, as that belongs to the press.
    button->OnClick.SafeInvoke();
    EXPECT_EQ(testing_support::TakePlayedSounds(), "click");
    EXPECT_EQ(card->claims, 1);
    EXPECT_EQ(card->nexts, 1);
    EXPECT_EQ(effects->clicks.size(), 1u);
}

TEST_F(MissionSimpleViewTest, ACardWithoutItsClaimButtonSaysSoAndStillShowsItsRewards) {
    CountedCard* card = Card(false);
    // The error comes from building the card, before any mission is set on it, and is logged once.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, "Claim button not found."), 1);
    card->SetThisMissionUI(true, "Task", 2, 3);
    // The mission is complete, so the ribbon is hidden even though no button can take its place.
    EXPECT_FALSE(card->rewardRibbon->activeSelf());
    EXPECT_FLOAT_EQ(card->undoReward->transform()->localPosition().x, 0.63f);

    Card(true);
    // The log was not cleared, so a total that is still 1 means the second card added no error.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, "Claim button not found."), 1) << "not with a button";
}

} // namespace
