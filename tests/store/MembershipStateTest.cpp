// The player's membership: held from the start, and told only when it changes.

#include "store/MembershipState.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks that the membership is held at the start and again after a restart, and that the change
// event is raised only when the value differs from the current one.
class MembershipStateTest : public testing_support::EngineFixture {};

TEST_F(MembershipStateTest, ThePlayerHoldsItAndOnlyAChangeIsTold) {
    MembershipState& state = MembershipState::Instance();
    EXPECT_TRUE(state.IsMember());
    std::vector<bool> told;
    state.Changed.Add([&](bool member) { told.push_back(member); });
    state.SetIsMember(true);
    state.SetIsMember(false);
    state.SetIsMember(false);
    state.SetIsMember(true);
    // Four sets give two calls: true over true and the second false are silent.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    Restart();
    EXPECT_TRUE(MembershipState::Instance().IsMember()) << "each run starts as a member";
}

} // namespace
