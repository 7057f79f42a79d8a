// The heroes button's badge counts the heroes only and keeps the button bouncing while that
// count stays above 0 and does not fall.

#include "screens/HeroCountIndicator.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "screens/UIGameplay.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "ui/ButtonBounceAnimation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets up a badge under a bouncing button and feeds it a count the test controls. The badge stays
// inactive until its label, bounce and count source are assigned.
class HeroCountIndicatorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* button = engine::GameObject::Create("HeroesButton");
        bounce = button->AddComponent<ButtonBounceAnimation>();
        auto* go = engine::GameObject::Create("Badge", button->transform(), false);
        go->AddComponent<engine::MeshRenderer>();
        label = go->AddComponent<Marvolt::Text>();
        badge = go->AddComponent<HeroCountIndicator>();
        badge->_text = label;
        badge->HeroButtonBounceAnimation = bounce;
        // Reads the fixture's field at each call, so a test changes the count by assigning
        // `heroes`.
        badge->heroCount = [this] {
            return heroes;
        };
        go->SetActive(true);
        Step();
    }
    // Joins badge, number and bounce into one string, so that a failed case shows the whole state
    // at once.
    std::string Seen() const {
        std::string seen = badge->gameObject()->activeSelf() ? "badge " + label->TextValue() : "no badge";
        return seen + (bounce->IsActive() ? ", bouncing" : ", still");
    }
    int heroes = 0;
    ButtonBounceAnimation* bounce = nullptr;
    Marvolt::Text* label = nullptr;
    HeroCountIndicator* badge = nullptr;
};

TEST_F(HeroCountIndicatorTest, TheBounceStaysWhileTheHeroesCountDoesNotFallAndIsNotZero) {
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "hidden before its first frame";
    // The rows are one sequence and can't be reordered: each is judged against the count left by
    // the row before. After "3 -> 2" stops the bounce, the remembered count is 2, so a further 2
    // is no fall and the bounce starts again.
    struct Case {
        const char* name;
        int heroes;
        std::string seen;
    } cases[] = {
        {"2 heroes", 2, "badge 2, bouncing"},     {"2 -> 3", 3, "badge 3, bouncing"},
        {"3 -> 3", 3, "badge 3, bouncing"},       {"3 -> 2", 2, "badge 2, still"},
        {"2 -> 2 again", 2, "badge 2, bouncing"}, {"2 -> 0", 0, "no badge, still"},
        {"0 -> 0", 0, "no badge, still"},
    };
    for (const auto& c : cases) {
        // Has to be set before the event, as no frame runs before the check and the badge must
        // react within the call. In the last row the event carries 5 while the badge must stay
        // hidden.
        heroes = c.heroes;
        // The menu count carries heroes and buildings together; the badge reads the heroes only.
        UIGameplay::ChangeMenuNotificationCount().SafeInvoke(c.heroes + 5);
        EXPECT_EQ(Seen(), c.seen) << c.name;
        EXPECT_EQ(badge->LastShown(), c.heroes) << c.name;
    }
}

} // namespace
