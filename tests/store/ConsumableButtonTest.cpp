/*
 * Checks how a booster button shows its count: falls appear at once, while rises count up with a
 * sound and a scale punch. Three buttons share one animation controller that lets a single
 * count-up play at a time and keeps the others waiting. Tests call Initialize for the starting
 * count and SetCount for the change, then step frames and read the label, scale and recorded
 * sounds. Reading the sounds also empties the record, so where a test drains it decides which
 * count-ups it sees later. The remaining tests cover taps, the attention pulse with its layer
 * change, and a button with no counter.
 */
#include "store/ConsumableButton.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/LayerHelper.h"
#include "gameui/HudLook.h"
#include "store/ConsumableButtonAnimationComtroller.h"
#include "support/EngineFixture.h"
#include "support/PlayedSounds.h"
#include "text/Text.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/TouchItem.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::TakePlayedSounds;

namespace {

// Empty screens are enough here: the button's choice between animating and showing at once depends
// on which registered screens are open, not on what they contain.
class GameScreen : public Marvolt::UI::Menu {};
class HeroChooseStandIn : public Marvolt::UI::Window {};

class ConsumableButtonTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The game screen must exist and be open before any count changes, since a rise with that
        // screen closed skips the animation.
        engine::GameObject::Create("Game")->AddComponent<GameScreen>();
        shuffle = ConsumableButton::Build(nullptr, "Shuffle", HudLook::BoosterShuffle, {0, 0, 0});
        change = ConsumableButton::Build(nullptr, "Change", HudLook::BoosterChange, {3, 0, 0});
        destroy = ConsumableButton::Build(nullptr, "Destroy", HudLook::BoosterDestroy, {-3, 0, 0});
        Step();
        // Without an open game screen every count-up test would fail for a reason unrelated to the
        // button, so setup stops here.
        ASSERT_TRUE(MenuManager::IsOpen(MenuID::Game));
        // Drops sounds recorded during setup; some tests compare the record with an empty string.
        TakePlayedSounds();
    }
    static std::string Shown(ConsumableButton* button) { return button->Text->TextValue(); }
    // The record is one string, so this counts occurrences of the count-up's name in it, moving
    // one character past each hit to find the next.
    static int CountUps(const std::string& sounds) {
        int n = 0;
        for (size_t at = sounds.find("consumableButtonUpdate"); at != std::string::npos;
             at = sounds.find("consumableButtonUpdate", at + 1))
            ++n;
        return n;
    }
    // Steps until no count-up plays, noting which button each count-up sound belonged to.
    std::vector<std::string> PlayOut(float seconds) {
        std::vector<std::string> order;
        // Runs for the whole time given, even if the last count-up ends earlier; 0.7 s is about 42
        // steps.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Step();
            const int sounds = CountUps(TakePlayedSounds());
            // The sound record doesn't say which button played, so the name comes from whichever
            // button is animating after that step. Two buttons animating together would both be
            // added, and the expected order would no longer match.
            for (int i = 0; i < sounds; ++i)
                for (ConsumableButton* b : {shuffle, change, destroy})
                    if (b->AnimationInProgress())
                        order.push_back(b->gameObject()->name());
        }
        return order;
    }

    // Registered as members so that both screen types are known before SetUp creates the game
    // screen.
    Marvolt::UI::ScopedScreen<GameScreen> gameMark{Marvolt::UI::MenuRegisterAttribute(MenuID::Game, true)};
    Marvolt::UI::ScopedScreen<HeroChooseStandIn> heroChooseMark{
        Marvolt::UI::WindowRegisterAttribute(WindowID::HeroChoose)};
    ConsumableButton *shuffle = nullptr, *change = nullptr, *destroy = nullptr;
};

TEST_F(ConsumableButtonTest, AFallShowsAtOnceSilentlyAndNoneLeftShowsPlus) {
    // An unchanged count, 3 to 3, belongs with the falls: only a real rise may animate.
    const struct {
        const char* name;
        int from, to;
        const char* shown;
    } cases[] = {{"5 to 4", 5, 4, "4"}, {"2 to 0", 2, 0, "+"}, {"3 to 3", 3, 3, "3"}};
    for (const auto& c : cases) {
        shuffle->Initialize(c.from, 0);
        shuffle->SetCount(c.to, 0);
        EXPECT_EQ(Shown(shuffle), c.shown) << c.name;
        EXPECT_EQ(shuffle->Count(), c.to) << c.name;
        EXPECT_FALSE(shuffle->AnimationInProgress()) << c.name;
        // Gives a wrongly started animation five frames to make a sound or change the scale.
        Step(5);
        EXPECT_EQ(TakePlayedSounds(), "") << c.name;
        EXPECT_FLOAT_EQ(shuffle->transform()->localScale().x, 1) << c.name << ": no punch";
    }
}

TEST_F(ConsumableButtonTest, ARiseCountsUpInAThirdOfASecondWithSoundAndPunch) {
    shuffle->Initialize(2, 0);
    EXPECT_EQ(Shown(shuffle), "2");
    // The total is the sum of both arguments, 3 + 2 = 5, so this is a rise from 2.
    shuffle->SetCount(3, 2);
    EXPECT_TRUE(shuffle->AnimationInProgress());
    EXPECT_EQ(shuffle->Count(), 5);
    bool punched = false;
    std::vector<int> seen;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        // An empty count is shown as "+", which std::stoi can't parse, so it is read as 0.
        seen.push_back(std::stoi(Shown(shuffle) == "+" ? "0" : Shown(shuffle)));
        // Remembers that the scale rose at some point, because the punch may be over by the last
        // frame.
        punched = punched || shuffle->transform()->localScale().x > 1.05f;
    }
    // From the last count-up's value (none yet: 0), climbing, at 5 by 0.3 s.
    EXPECT_LT(seen[3], 5);
    // Index i holds the label after i + 1 steps of 1/60 s: seen[3] is at about 0.07 s, seen[11] at
    // 0.2 s and seen[19] at 0.33 s, just past the 0.3 s count-up.
    EXPECT_GT(seen[5], 0);
    EXPECT_LT(seen[11], 5);
    EXPECT_EQ(seen[19], 5);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1]) << "frame " << i;
    EXPECT_TRUE(punched);
    EXPECT_EQ(CountUps(TakePlayedSounds()), 1);
    // The punch outlasts the number, ending after 0.5 s; with the 20 frames above this reaches
    // about 0.63 s.
    Advance(0.3f);
    EXPECT_FALSE(shuffle->AnimationInProgress());
    EXPECT_FLOAT_EQ(shuffle->transform()->localScale().x, 1) << "back at its scale";
    EXPECT_EQ(shuffle->CurrentCount(), 5);
}

TEST_F(ConsumableButtonTest, ARiseWhileAnotherScreenCoversTheGameShowsAtOnce) {
    auto* heroChoose = engine::GameObject::Create("HeroChoose")->AddComponent<HeroChooseStandIn>();
    Step();
    const struct {
        const char* name;
        bool heroChooseOpen;
        bool gameOpen;
    } cases[] = {{"the hero choice is open", true, true}, {"the game screen is not open", false, false}};
    for (const auto& c : cases) {
        // Sets the states directly, so each case has its exact mix of open and closed screens
        // without playing an opening or closing.
        heroChoose->state = c.heroChooseOpen ? ViewState::Open : ViewState::Close;
        MenuManager::mainMenu()->state = c.gameOpen ? ViewState::Open : ViewState::Close;
        // The first case leaves the count at 5, so it goes back to 2 to make SetCount(5) a rise
        // again.
        change->Initialize(2, 0);
        change->SetCount(5);
        EXPECT_EQ(Shown(change), "5") << c.name;
        EXPECT_FALSE(change->AnimationInProgress()) << c.name;
        Step(3);
        EXPECT_EQ(TakePlayedSounds(), "") << c.name;
    }
}

TEST_F(ConsumableButtonTest, RisesDuringACountUpLeadToOneMoreCountUpToTheNewest) {
    shuffle->Initialize(2, 0);
    shuffle->SetCount(5);
    Step(6);
    // Takes the first count-up's sound out of the record, so PlayOut below reports only what
    // follows it.
    EXPECT_EQ(CountUps(TakePlayedSounds()), 1);
    // Three rises while the first count-up still runs: they are merged into one pending update,
    // and the values 6 and 7 get no count-up of their own.
    shuffle->SetCount(6);
    shuffle->SetCount(7);
    shuffle->SetCount(8);
    EXPECT_TRUE(shuffle->HasPendingUpdate());
    std::vector<std::string> order = PlayOut(2.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"Shuffle"})) << "one further count-up";
    EXPECT_EQ(Shown(shuffle), "8");
    EXPECT_EQ(shuffle->Count(), 8);
}

TEST_F(ConsumableButtonTest, RisesOfSeveralButtonsPlayOneAfterAnotherEachOnce) {
    shuffle->Initialize(1, 0);
    change->Initialize(1, 0);
    destroy->Initialize(1, 0);
    shuffle->SetCount(3);
    change->SetCount(4);
    EXPECT_TRUE(shuffle->AnimationInProgress());
    EXPECT_FALSE(change->AnimationInProgress()) << "Change waits for Shuffle";
    // A waiting button keeps its old label until its turn comes.
    EXPECT_EQ(Shown(change), "1");
    // Shuffle's punch ends after 0.5 s; Change plays next, and Destroy rises meanwhile.
    std::vector<std::string> order = PlayOut(0.7f);
    EXPECT_TRUE(change->AnimationInProgress());
    destroy->SetCount(6);
    std::vector<std::string> rest = PlayOut(2.0f);
    // Both parts are needed: Shuffle and Change start during the first 0.7 s, Destroy only in the
    // second part.
    order.insert(order.end(), rest.begin(), rest.end());
    EXPECT_EQ(order, (std::vector<std::string>{"Shuffle", "Change", "Destroy"}))
        << "every rise once, one at a time";
    EXPECT_EQ(Shown(shuffle), "3");
    EXPECT_EQ(Shown(change), "4");
    EXPECT_EQ(Shown(destroy), "6");
    // The controller is shared by all buttons, so it must end with nobody playing and nobody
    // waiting.
    EXPECT_FALSE(ConsumableButtonAnimationComtroller::Instance().Playing().has_value());
    EXPECT_EQ(ConsumableButtonAnimationComtroller::Instance().Waiting(), 0u);
}

TEST_F(ConsumableButtonTest, AWaitingButtonCountsOnlyToItsNewestTotal) {
    shuffle->Initialize(1, 0);
    change->Initialize(1, 0);
    shuffle->SetCount(2);
    change->SetCount(3);
    change->SetCount(9);
    // The second rise updates the place Change already has in the queue and doesn't add another.
    EXPECT_EQ(ConsumableButtonAnimationComtroller::Instance().Waiting(), 1u);
    EXPECT_EQ(PlayOut(2.0f), (std::vector<std::string>{"Shuffle", "Change"}));
    EXPECT_EQ(Shown(change), "9");
}

TEST_F(ConsumableButtonTest, TheFirstCountUpStartsFromZeroAfterInitialize) {
    destroy->Initialize(5, 0);
    // Initialize sets the label to 5 but not the value a count-up starts from. The first count-up
    // therefore climbs from 0 to 6, and the label drops below 5 after one frame.
    destroy->SetCount(6);
    Step();
    EXPECT_LT(std::stoi(Shown(destroy)), 5) << "the count-up starts from 0, not from the label";
    Advance(0.35f);
    EXPECT_EQ(Shown(destroy), "6");
}

TEST_F(ConsumableButtonTest, ATapMarksTheBoardAsThePlaceOfUseAndIsRaised) {
    int clicks = 0;
    shuffle->OnClick.Add([&] { ++clicks; });
    // Starts from a different place, so the GameBoard found afterwards must have been set by the
    // tap.
    ConsumableButton::LastPlaceOfUse = ConsumableLastPlaceOfUse::GameOverDialog;
    shuffle->Item->OnClick.SafeInvoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ConsumableButton::LastPlaceOfUse, ConsumableLastPlaceOfUse::GameBoard);
    EXPECT_EQ(ToString(ConsumableLastPlaceOfUse::ConsumableExpended), "ConsumableExpended");
}

TEST_F(ConsumableButtonTest, RaisedAboveTheBlurItPulsesNearerAndComesBackToItsPlace) {
    const int popup = Marvolt::LayerHelper::Popup();
    const int normal = Marvolt::LayerHelper::Default();
    // Kept as the reference for every z check below: the raise is a shift of 10 from here, and
    // lowering must undo it exactly.
    const engine::Vector3 home = destroy->transform()->localPosition();
    destroy->SetButtonGuiLayer(popup, false);
    EXPECT_TRUE(destroy->AttentionPlaying());
    EXPECT_FLOAT_EQ(destroy->transform()->localPosition().z, home.z - 10);
    EXPECT_EQ(destroy->gameObject()->layer(), popup);
    EXPECT_EQ(destroy->Text->gameObject()->layer(), popup) << "its children with it";
    bool pulsed = false;
    // Half a second of frames; the pulse goes up and down, so it is enough that one frame shows
    // the larger scale.
    for (int i = 0; i < 30; ++i) {
        Step();
        pulsed = pulsed || destroy->transform()->localScale().x > 1.01f;
    }
    EXPECT_TRUE(pulsed);
    // Going back to the normal layer must undo all three effects of the raise: pulse, scale and z
    // shift.
    destroy->SetButtonGuiLayer(normal, false);
    EXPECT_FALSE(destroy->AttentionPlaying());
    EXPECT_FLOAT_EQ(destroy->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(destroy->transform()->localPosition().z, home.z);
    EXPECT_EQ(destroy->gameObject()->layer(), normal);

    // The button is on the normal layer and not raised, so moving to another layer must not shift
    // z back a second time.
    destroy->SetButtonGuiLayer(Marvolt::LayerHelper::Mentor(), false);
    EXPECT_FLOAT_EQ(destroy->transform()->localPosition().z, home.z) << "no raise, no shift back";
    destroy->SetButtonGuiLayer(popup, true);
    EXPECT_FALSE(destroy->AttentionPlaying()) << "without animation only the layer moves";
    EXPECT_FLOAT_EQ(destroy->transform()->localPosition().z, home.z);
    EXPECT_EQ(destroy->CurrentLayer(), popup);
}

TEST_F(ConsumableButtonTest, APulsePlayedOnceStopsAtTheEndOfItsRound) {
    bool done = false;
    change->PlayOnceAttentionAnimation([&] { done = true; });
    EXPECT_TRUE(change->AttentionPlaying());
    Advance(0.5f);
    // Together with the check at 1.1 s this places the end of a single round between 0.5 s and 1.1
    // s. The callback, the stop and the return to scale 1 must all have happened by then.
    EXPECT_FALSE(done);
    Advance(0.6f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(change->AttentionPlaying());
    EXPECT_FLOAT_EQ(change->transform()->localScale().x, 1);
}

TEST_F(ConsumableButtonTest, AButtonWithoutACounterSaysSo) {
    auto* go = engine::GameObject::Create("Bare");
    // Added as a bare component and not through Build, so nothing gives it a counter; the warning
    // is expected without any step.
    go->AddComponent<ConsumableButton>();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Counter is missing"));
}

} // namespace
