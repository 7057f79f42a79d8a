/*
 * Drives whole frames and records what happens in them: which hooks run, in which phase and order,
 * and whether Run paces a frame, waits after it or goes straight on. Hooks write names into a
 * local list or count their runs, and Step plays one frame so the record can be compared. The last
 * test swaps the fixture's engine for one with a back end that counts the calls made to it.
 */
#include "engine/Engine.h"
#include "engine/Backend.h"
#include "engine/Platform.h"
#include "support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
class EngineTest : public testing_support::EngineFixture {};
} // namespace

TEST_F(EngineTest, FrameHooksRunByPhaseInTheOrderTheyWereAdded) {
    std::vector<std::string> heard;
    // Added with the last phase first, so that the order of adding alone cannot give the expected
    // result.
    Engine::AddHook(FramePhase::EndOfFrame, [&] { heard.push_back("end"); });
    Engine::AddHook(FramePhase::AfterUpdate, [&] { heard.push_back("after update 1"); });
    Engine::AddHook(FramePhase::BeforeUpdate, [&] { heard.push_back("before update"); });
    Engine::AddHook(FramePhase::AfterLateUpdate, [&] { heard.push_back("after late update"); });
    Engine::AddHook(FramePhase::AfterUpdate, [&] { heard.push_back("after update 2"); });
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"before update", "after update 1", "after update 2",
                                               "after late update", "end"}));
}

// Three hooks a, b, c of one phase, where a changes the hooks while the phase runs.
TEST_F(EngineTest, HooksChangedDuringTheirPassTakeEffectAsTheyAreMade) {
    // Filled as the hooks are added; a reads it by reference when it runs, by which time b's id is
    // known.
    struct Ids {
        int a = 0, b = 0;
    };
    struct Case {
        const char* name;
        std::function<void(const Ids&, std::vector<std::string>&)> whenARuns;
        std::vector<std::string> firstFrame, secondFrame;
    };
    const Case cases[] = {
        {"a removes b, which comes later: b does not run",
         [](const Ids& ids, auto&) { Engine::RemoveHook(ids.b); },
         {"a", "c"},
         {"a", "c"}},
        {"a removes itself: it ran this once",
         [](const Ids& ids, auto&) { Engine::RemoveHook(ids.a); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a adds a hook: it runs from the next frame on",
         [](const Ids&, std::vector<std::string>& heard) {
             // heard is cleared between the frames, so it holds just "a" here in both of them and
             // each adds a hook. The one added in the second frame would first run in a third,
             // which leaves a single "new".
             if (heard.size() == 1)
                 Engine::AddHook(FramePhase::AfterUpdate, [&heard] { heard.push_back("new"); });
         },
         {"a", "b", "c"},
         {"a", "b", "c", "new"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        Ids ids;
        ids.a = Engine::AddHook(FramePhase::AfterUpdate, [&] {
            heard.push_back("a");
            c.whenARuns(ids, heard);
        });
        ids.b = Engine::AddHook(FramePhase::AfterUpdate, [&] { heard.push_back("b"); });
        Engine::AddHook(FramePhase::AfterUpdate, [&] { heard.push_back("c"); });
        Step();
        EXPECT_EQ(heard, c.firstFrame) << c.name;
        heard.clear();
        Step();
        EXPECT_EQ(heard, c.secondFrame) << c.name;
        Restart(); // a fresh engine has no hooks
        heard.clear();
        Step();
        EXPECT_TRUE(heard.empty()) << c.name << ": hooks outlived the engine";
    }
}

TEST_F(EngineTest, RemovingAHookTwiceOrAnUnknownIdChangesNothing) {
    int runs = 0;
    int id = Engine::AddHook(FramePhase::BeforeUpdate, [&] { ++runs; });
    // Steps of 1 and 10 tell the hooks apart: a total of 10 means that just this one ran, 11 would
    // mean both.
    int other = Engine::AddHook(FramePhase::BeforeUpdate, [&] { runs += 10; });
    Engine::RemoveHook(id);
    Engine::RemoveHook(id);
    Engine::RemoveHook(12345);
    Step();
    EXPECT_EQ(runs, 10);
    Engine::RemoveHook(other);
    Step();
    EXPECT_EQ(runs, 10);
}

namespace {
// A back end that counts how Run spaces its frames: paced at the frame rate, or a wait for
// events after a frame that drew nothing.
class PacingBackend final : public Backend {
public:
    bool Init(const EngineConfig&) override { return true; }
    void PollEvents() override {}
    // The result tells Run whether the frame drew anything.
    bool Render() override { return draws; }
    bool IsHeadless() const override { return false; }
    double NowSeconds() const override { return 0; }
    void Pace(int) override { ++paced; }
    void WaitForEvents(double) override { ++waited; }
    bool draws = true;
    int paced = 0, waited = 0;
};
} // namespace

TEST_F(EngineTest, FramesAskedForBackToBackAreNotHeldToTheFrameRate) {
    Engine::Stop();
    auto owned = std::make_unique<PacingBackend>();
    // The engine takes over the back end, so this pointer is for use before the Stop further down.
    PacingBackend* backend = owned.get();
    ASSERT_TRUE(Engine::Start(Config(), std::move(owned)));
    Engine::Run(4);
    EXPECT_EQ(backend->paced, 4) << "drawn frames follow the frame rate";
    Engine::SetFramesBackToBack(true);
    Engine::Run(4);
    EXPECT_EQ(backend->paced, 4) << "back to back, the next frame starts at once";
    // A frame that drew nothing, in the player's loop (no frame count), still waits.
    backend->draws = false;
    int frames = 0;
    // Run without a count goes on until asked to quit, which this hook does in its third frame.
    const int hook = Engine::AddHook(FramePhase::EndOfFrame, [&frames] {
        if (++frames == 3)
            Platform::Quit();
    });
    Engine::Run();
    Engine::RemoveHook(hook);
    // The counter has run since the start, so 3 also shows that the eight drawn frames waited for
    // nothing.
    EXPECT_EQ(backend->waited, 3) << "a wait after each frame that drew nothing";
    Engine::Stop();
    ASSERT_TRUE(Engine::Start(Config(), std::make_unique<PacingBackend>()));
    EXPECT_FALSE(Engine::FramesBackToBack()) << "a new start paces again";
}
