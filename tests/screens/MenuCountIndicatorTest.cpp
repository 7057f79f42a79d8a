/*
 * Checks a count badge on a menu button by sending counts through the shared UIGameplay event and
 * reading back what a player would see, boiled down to one string. The table's cases run in order
 * on the same badge, so each starts from the state the last one left.
 */
#include "screens/MenuCountIndicator.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "screens/UIGameplay.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/ButtonBounceAnimation.h"

#include <gtest/gtest.h>

using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

class MenuCountIndicatorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* button = engine::GameObject::Create("MenuButton");
        bounce = button->AddComponent<ButtonBounceAnimation>();
        // Created inactive, so the text and the bounce are already assigned when SetActive(true)
        // wakes the badge.
        auto* go = engine::GameObject::Create("Badge", button->transform(), false);
        go->AddComponent<engine::MeshRenderer>();
        label = go->AddComponent<Marvolt::Text>();
        badge = go->AddComponent<MenuCountIndicator>();
        badge->_text = label;
        badge->MenuBounceAnimation = bounce;
        go->SetActive(true);
        Step();
    }
    // What the player sees of the button: the badge with its number, and whether it bounces.
    std::string Seen() const {
        // The label is read only while the badge is active, so an old number left in a hidden
        // label doesn't matter.
        std::string seen = badge->gameObject()->activeSelf() ? "badge " + label->TextValue() : "no badge";
        return seen + (bounce->IsActive() ? ", bouncing" : ", still");
    }
    ButtonBounceAnimation* bounce = nullptr;
    Marvolt::Text* label = nullptr;
    MenuCountIndicator* badge = nullptr;
};

TEST_F(MenuCountIndicatorTest, TheBadgeWaitsForTheTournamentGiftThenShowsTheCountAndBounces) {
    EXPECT_EQ(Seen(), "no badge, still") << "hidden before its first frame";
    struct Case {
        const char* name;
        bool giftGiven;
        int count;
        std::string seen;
    } cases[] = {
        {"before the gift a count changes nothing", false, 3, "no badge, still"},
        {"after the gift: 3", true, 3, "badge 3, bouncing"},
        {"after the gift: 12", true, 12, "badge 12, bouncing"},
        {"after the gift: 0", true, 0, "no badge, still"},
    };
    // Zero comes after 12, so it has a shown badge and a running bounce to switch off.
    for (const auto& c : cases) {
        Tutorial::SetIsGiftGiven(c.giftGiven);
        // No frame is stepped after the event: the badge must react within this call, with the
        // gift flag already set.
        UIGameplay::ChangeMenuNotificationCount().SafeInvoke(c.count);
        EXPECT_EQ(Seen(), c.seen) << c.name;
        if (c.giftGiven) {
            EXPECT_EQ(badge->Count, c.count) << c.name;
        }
    }
    EXPECT_EQ(bounce->transform()->localScale(), engine::Vector3(1, 1, 1))
        << "a still button at its own size";
}

} // namespace
