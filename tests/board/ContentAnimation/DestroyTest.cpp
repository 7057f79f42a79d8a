/*
 * Follows a piece's destruction from the first jolt of its tile to its return to the pool. One
 * test calls Start directly and samples the tile's scale against a table of times; the other goes
 * through BuildDestroySuccess ten times and checks that the piece and the explosion are reused
 * rather than made anew.
 */
#include "board/ContentAnimation/Destroy.h"

#include "board/BuildExplosion.h"
#include "board/ContentAnimation/AnimatedBoard.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::Tile;
using Marvolt::Brickmoor::Gameplay::ContentAnimation::Destroy;

class DestroyTest : public board_testing::AnimatedBoard {};

TEST_F(DestroyTest, TheTileJoltsThroughItsKeyframesWhileThePictureExplodesThenShrinksAway) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {__, Building(12), __, __}}, false);
    Content* piece = PieceAt(1, 0);
    engine::Transform* tile = piece->TileGo->transform();
    std::vector<std::string> order;
    float start = Now(), completedAt = -1;
    Destroy::Start(*piece, {[&] { order.push_back("first"); },
                            [&] {
                                order.push_back("second");
                                completedAt = Now() - start;
                            }});
    // Each keyframe is reached when its time has run (the chain starts with the next frame).
    struct Key {
        float at;
        engine::Vector3 scale;
    } keys[] = {{0.01f, {0.96f, 1, 1}},
                {0.06f, {1.05f, 0.7f, 0.8f}},
                {0.11f, {1.08f, 1.1f, 1.1f}},
                {0.35f, {0.96f, 1, 1}},
                {0.6f, {0.96f, 1, 1}}};
    float passed = 0;
    for (const Key& k : keys) {
        // The key times count from the start, so the clock moves by the difference, for example
        // 0.11 - 0.06 = 0.05 s.
        Advance(k.at - passed, 0.0025f);
        passed = k.at;
        engine::Vector3 s = tile->localScale();
        EXPECT_NEAR(s.x, k.scale.x, 0.03f) << "at " << k.at << " s";
        EXPECT_NEAR(s.y, k.scale.y, 0.03f) << "at " << k.at << " s";
        EXPECT_NEAR(s.z, k.scale.z, 0.03f) << "at " << k.at << " s";
    }
    // At 0.6 s the explosion is still running, since squash and clip together take 0.7 s.
    EXPECT_TRUE(order.empty()) << "the dust has not settled yet";
    Advance(0.4f, 0.0025f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"})) << "handlers in the order given";
    // The squash (0.1 s) and the explosion's clip (0.6 s), then the tile's 0.11 s.
    EXPECT_NEAR(completedAt, 0.1f + 0.6f + 0.11f, 0.03f);
    EXPECT_NEAR(tile->localScale().x, 0, 1e-4f);
    EXPECT_FALSE(piece->Build->Visible()) << "the picture vanished in the dust";
}

TEST_F(DestroyTest, DestroyedPiecesGoBackToThePoolAndTheExplosionsPoolDoesNotGrow) {
    for (int round = 0; round < 10; ++round) {
        Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(1, 4), __, __, __}}, false);
        Content* piece = PieceAt(0, 0);
        bool done = false;
        piece->BuildDestroySuccess([&] { done = true; });
        // One second outlasts the 0.81 s that the destruction takes.
        Advance(1);
        ASSERT_TRUE(done) << "round " << round;
        // Emptying the cell gives the piece back, so all 16 pieces of the 4 by 4 board count as
        // pooled.
        At(0, 0)->SetContent(nullptr);
        EXPECT_EQ(PoolContent::Count(), 16) << "round " << round;
        // One made shows that no round created another explosion, and one idle shows that it came
        // back after use.
        EXPECT_EQ(board_testing::MadeCount<BuildExplosion>(), 1) << "round " << round;
        EXPECT_EQ(Marvolt::PoolObjects::IdleCount<BuildExplosion>(), 1) << "round " << round;
        // The next use of the piece starts as a whole piece.
        EXPECT_EQ(piece->TileGo->transform()->localScale(), (engine::Vector3{1, 1, 1})) << round;
        // The pointer is still good here because a pooled piece is kept for reuse, not deleted.
        EXPECT_TRUE(piece->Build->Visible()) << round;
    }
    EXPECT_EQ(testing_support::TakePlayedSounds().find("bonus_destruction") != std::string::npos, true);
}

} // namespace
