// A thousand floating texts and a thousand merges played one after the other on the stepped
// clock: every completion comes, and after the first round the pooled effects, the scene's
// objects and the running tweens stay as many as they were.

#include "board/BuildExplosion.h"
#include "board/ContentAnimation/AnimatedBoard.h"
#include "board/Level10FX.h"
#include "board/MatchingAnimationParam.h"
#include "board/StepEventArgs.h"
#include "engine/Tweens.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::P;
using board_testing::Tile;

class EffectsSoakTest : public board_testing::AnimatedBoard {
protected:
    struct Counts {
        int objects, dust, glows, explosions, texts, freeTexts, tweens, pieces;
        bool operator==(const Counts&) const = default;
    };
    Counts Now() {
        int objects = 0;
        engine::World::ForEachObject([&](engine::GameObject&) { ++objects; });
        return {objects,
                board_testing::MadeCount<Dust>(),
                board_testing::MadeCount<Level10FX>(),
                board_testing::MadeCount<BuildExplosion>(),
                Texts()->TextCount(),
                Texts()->FreeCount(),
                engine::Tweens::ActiveCount(),
                static_cast<int>(engine::FindObjectsOfType<Content>(true).size())};
    }
    static std::string Show(const Counts& c) {
        return "objects " + std::to_string(c.objects) + ", dust " + std::to_string(c.dust) + ", glows " +
               std::to_string(c.glows) + ", explosions " + std::to_string(c.explosions) + ", texts " +
               std::to_string(c.freeTexts) + "/" + std::to_string(c.texts) + ", tweens " +
               std::to_string(c.tweens) + ", pieces " + std::to_string(c.pieces);
    }
    // Steps until the board takes taps again, at most the seconds given.
    bool Settle(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            if (Board::CanTap)
                return true;
            Step(1, 1.0f / 30);
        }
        return Board::CanTap;
    }
};

TEST_F(EffectsSoakTest, AThousandFloatingTextsAllCompleteAndLeaveTheQueueAsItWas) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, Building(16), __, __}, {__, __, __, __}}, false);
    Content* piece = PieceAt(1, 1);
    Advance(1.2f);
    const Counts before = Now();
    int completions = 0, requests = 0;
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 100; ++i) {
            // More often than a text comes back, so some requests find every text in flight.
            Texts()->Play(MatchingAnimationParam(17, 15), piece, [&] { ++completions; });
            ++requests;
            Advance(1.0f / 15, 1.0f / 60);
        }
        Advance(1.2f);
        ASSERT_EQ(completions, requests) << "round " << round;
        EXPECT_EQ(Now(), before) << "round " << round << ": " << Show(Now()) << " against " << Show(before);
    }
    EXPECT_EQ(requests, 1000);
}

TEST_F(EffectsSoakTest, AThousandMergesAllCompleteAndThePoolsStayFlat) {
    const P y = Tile(2, 1), w = Tile(3, 1);
    // Four merges in turn: a tile gaining levels, tiles reaching level 10 (with the glow
    // before the tap), buildings reaching 15 (which wait for their text), and a merge that
    // gains nothing. The tapped cell is (0, 0); the rest is a chequer that never merges.
    struct Layout {
        const char* name;
        P a, b, c;
    } layouts[] = {
        {"three level-3 tiles", Tile(1, 3), Tile(1, 3), Tile(1, 3)},
        {"two level-9 tiles", Tile(1, 9), Tile(1, 9), y},
        {"two level-14 buildings", Building(14), Building(14), y},
        {"a level-5 tile with a level-1 tile", Tile(1, 5), Tile(1, 1), y},
    };
    int steps = 0;
    Board::StepComplete().Add([&](const StepEventArgs&) { ++steps; });
    Counts first{};
    int merges = 0;
    for (int round = 0; round < 250; ++round) {
        for (const Layout& l : layouts) {
            Fill({{w, y, w, y}, {y, w, y, w}, {w, y, w, y}, {l.a, l.b, l.c, w}});
            int settled = steps;
            ASSERT_TRUE(Board::CanTap) << l.name;
            At(0, 0)->OnClick();
            ++merges;
            ASSERT_FALSE(Board::CanTap) << l.name << ", merge " << merges << ": the tap was a merge";
            ASSERT_TRUE(Settle(4)) << l.name << ", merge " << merges << ": the merge never completed";
            ASSERT_EQ(steps, settled + 1) << l.name << ", merge " << merges;
        }
        Advance(1.2f); // the last puffs and texts come back
        if (round == 0)
            first = Now();
        else
            ASSERT_EQ(Now(), first) << "round " << round << ": " << Show(Now()) << " against " << Show(first);
    }
    EXPECT_EQ(merges, 1000);
    EXPECT_EQ(first.freeTexts, first.texts);
    EXPECT_EQ(first.pieces, 16);
}

} // namespace
