/*
 * Checks how a tall screen reaches the parts that have a tall layout. CheckAspectRatio sets the
 * tutorial's IsSabre flag and raises the SabreAspectRatio event each time it finds the screen
 * tall. A part made before the check learns of it through the event, a part made later through the
 * flag, and both must apply the layout exactly once although the check runs twice.
 */
#include "foundation/startup/LoadingSequence.h"

#include "foundation/Loading.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Marvolt::HandlerId;
using Marvolt::Brickmoor::Loading::Loading;
using Marvolt::Brickmoor::Loading::LoadingSequence;
using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

// A screen part with a tall layout, hooked the way every such part hooks it.
class TallLayoutPart : public engine::Component {
public:
    int applied = 0;
    void Awake() override {
        // The hook comes before the flag is read because OnSabreAspectRatio removes the handler by
        // its id. In the other order the removal would find no hook, and the one added afterwards
        // would apply the layout again at the next event.
        handler = Loading::SabreAspectRatio().Add([this] { OnSabreAspectRatio(); });
        if (Tutorial::Instance().IsSabre)
            OnSabreAspectRatio();
    }

private:
    void OnSabreAspectRatio() {
        // Unhooking on the first call is what keeps the count at 1 when the event is raised again.
        Loading::SabreAspectRatio().Remove(handler);
        ++applied;
    }
    HandlerId handler = 0;
};

class LoadingSequenceTest : public testing_support::EngineFixture {};

} // namespace

TEST_F(LoadingSequenceTest, EachCheckWritesTheTutorialsFlagAndRaisesTheEventOnATallScreen) {
    struct Case {
        int width, height;
        bool tall;
    };
    // Which sizes are tall is LoadingTest's table; here the flag and the event follow it.
    const Case cases[] = {{1080, 2160, true}, {1440, 3200, true}, {1080, 2159, false}, {2160, 1080, false}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        // Each case needs a fresh start: the flag must read false again, and the handler added
        // below refers to a counter that lives for this turn of the loop only.
        Restart();
        int raised = 0;
        Loading::SabreAspectRatio().Add([&] { ++raised; });
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_FALSE(Tutorial::Instance().IsSabre) << name << ": false at launch";
        LoadingSequence::CheckAspectRatio();
        LoadingSequence::CheckAspectRatio(); // start-up checks twice
        EXPECT_EQ(Tutorial::Instance().IsSabre, c.tall) << name;
        // The event is not held back once the flag is set: two checks raise it twice at 1080x2160,
        // and not at all at 1080x2159, one pixel short of twice the width.
        EXPECT_EQ(raised, c.tall ? 2 : 0) << name;
    }
}

TEST_F(LoadingSequenceTest, ATallLayoutIsAppliedOnceWhetherThePartCameBeforeOrAfterTheEvent) {
    engine::Screen::SetSize(1080, 2160);
    auto* early = engine::GameObject::Create("Early")->AddComponent<TallLayoutPart>();
    // Setting the screen's size alone applies nothing; the check has to run first.
    EXPECT_EQ(early->applied, 0);

    LoadingSequence::CheckAspectRatio();
    auto* late = engine::GameObject::Create("Late")->AddComponent<TallLayoutPart>();
    LoadingSequence::CheckAspectRatio(); // at completion, the event comes again

    EXPECT_EQ(early->applied, 1) << "handled once although raised twice";
    EXPECT_EQ(late->applied, 1) << "created after the event, it reads IsSabre";
    // Both parts have unhooked themselves, the late one during its own Awake.
    EXPECT_FALSE(Loading::SabreAspectRatio().HasHandlers());
}

TEST_F(LoadingSequenceTest, OnAScreenThatIsNotTallNoPartTakesTheTallLayout) {
    engine::Screen::SetSize(1080, 1920);
    auto* early = engine::GameObject::Create("Early")->AddComponent<TallLayoutPart>();
    LoadingSequence::CheckAspectRatio();
    auto* late = engine::GameObject::Create("Late")->AddComponent<TallLayoutPart>();
    LoadingSequence::CheckAspectRatio();
    EXPECT_EQ(early->applied, 0);
    EXPECT_EQ(late->applied, 0);
    EXPECT_FALSE(Tutorial::Instance().IsSabre);
}
