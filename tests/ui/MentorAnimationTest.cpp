/*
 * Plays the mentor's appearing and disappearing and checks the completion callbacks and the blur
 * layer, once with an Animator and once without.
 */
#include "ui/MentorAnimation.h"

#include "FrameTestScene.h"
#include "engine/AnimationAnimator.h"

using engine::LogLevel;
using namespace Marvolt::UI;

namespace {

class MentorAnimationTest : public frame_test::FrameScene {};

TEST_F(MentorAnimationTest, TheMentorAppearsOverTheLightBlurAndGivesItBackAfterDisappearing) {
    // Created inactive so that the Animator and its controller are in place before MentorAnimation
    // becomes active.
    auto* go = engine::GameObject::Create("Mentor", nullptr, false);
    go->AddComponent<engine::Animator>()->controller = "MentorAnimation";
    auto* mentor = go->AddComponent<MentorAnimation>();
    go->SetActive(true);
    std::vector<std::string> ends;
    mentor->AddOnPlayOpenComplete([&] { ends.push_back("appeared"); });
    mentor->AddOnPlayCloseComplete([&] { ends.push_back("gone"); });
    mentor->PlayOpen();
    // Read before any frame passes: the blur is taken when the opening starts, not when it ends.
    EXPECT_EQ(blur->NowLayer, BlurLayer::Window);
    Advance(1);
    EXPECT_EQ(ends, std::vector<std::string>{"appeared"});
    mentor->PlayClose();
    Advance(1);
    EXPECT_EQ(ends, (std::vector<std::string>{"appeared", "gone"}));
    EXPECT_EQ(blur->NowLayer, BlurLayer::None);
    mentor->PlayClose();
    Advance(1);
    EXPECT_EQ(ends.size(), 2u) << "each end runs once";
}

TEST_F(MentorAnimationTest, WithoutAnAnimatorItReportsAnErrorAndDoesNothing) {
    auto* mentor = engine::GameObject::Create("Mentor")->AddComponent<MentorAnimation>();
    mentor->PlayOpen();
    mentor->PlayClose();
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Animator is missing"), 1);
    // Two calls were made and two errors are expected, so PlayOpen and PlayClose each report the
    // lack of an Animator, while the warning comes once.
    EXPECT_EQ(logs->Count(LogLevel::Error, "Animator is missing"), 2);
    EXPECT_EQ(blur->NowLayer, BlurLayer::None);
}

} // namespace
