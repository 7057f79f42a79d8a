/*
 * Checks the "Level N!" texts that rise from a piece when its level goes up. The texts come from a
 * fixed pool: Play takes a free one, hangs it over the board, moves and fades it, and after a
 * second puts it back under the pool's own transform. The tests follow that path by the clock,
 * covering the colour, the moment a merge may go on, an empty pool, reuse, and the place of the
 * texts on the screen.
 */
#include "screens/TextLevelUp.h"

#include "board/ContentAnimation/AnimatedBoard.h"
#include "board/MatchingAnimationParam.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Tile;
using Marvolt::Brickmoor::FX::TextLevelUp;

// Gives the tests a board with a single piece, from which most of the texts start.
class TextLevelUpTest : public board_testing::AnimatedBoard {
protected:
    void SetUp() override {
        AnimatedBoard::SetUp();
        // Rows are written from the top down while PieceAt counts them from the bottom: the tile
        // stands in the third of four rows, which is row 4 - 3 = 1.
        Fill({{__, __, __, __}, {__, __, __, __}, {__, Tile(1, 3), __, __}, {__, __, __, __}}, false);
        piece = PieceAt(1, 1);
    }
    // The text in flight (the one most recently taken), or null.
    Marvolt::Text* Flying() {
        // rfind with position 0 tests whether the name begins with LevelUpText. Pooled texts keep
        // their objects, so the enabled renderer is what tells a flying one from a free one.
        for (auto* text : engine::FindObjectsOfType<Marvolt::Text>(true))
            if (text->gameObject()->name().rfind("LevelUpText", 0) == 0 && text->MeshRender()->enabled())
                return text;
        return nullptr;
    }
    Content* piece = nullptr;
};

TEST_F(TextLevelUpTest, TheColourStepsFromGreyToWhiteAcrossTheLevelsGained) {
    struct Case {
        int steps, currentStep;
        float expected;
    } cases[] = {{3, 0, 0.4f}, {3, 1, 0.695f}, {3, 2, 0.99f}, {1, 0, 0.99f}, {0, 5, 0.99f}};
    for (const Case& c : cases) {
        engine::Color color = TextLevelUp::GetCurrentColor(c.steps, c.currentStep);
        std::string name = "(" + std::to_string(c.steps) + ", " + std::to_string(c.currentStep) + ")";
        EXPECT_NEAR(color.r, c.expected, 1e-5f) << name;
        EXPECT_NEAR(color.g, c.expected, 1e-5f) << name;
        EXPECT_NEAR(color.b, c.expected, 1e-5f) << name;
        EXPECT_EQ(color.a, 1) << name;
    }
    EXPECT_EQ(TextLevelUp::GetCurrentColor(1, 0), TextLevelUp::ColorEnd);
    EXPECT_EQ(TextLevelUp::GetCurrentColor(0, 5), TextLevelUp::ColorEnd);
}

TEST_F(TextLevelUpTest, AMergesTextLetsItGoOnAfterAThirdOfASecondAndIsBackAfterASecond) {
    bool completed = false;
    float start = Now();
    float completedAt = -1;
    // Going from level 15 to 17 gains two levels. The text shows the next one, 16, which is step
    // 16 - 15 = 1 of 2 and so already has the end colour.
    Texts()->Play(MatchingAnimationParam(17, 15), piece, [&] {
        completed = true;
        completedAt = Now() - start;
    });
    Marvolt::Text* text = Flying();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TextValue(), "Level 16!") << "the level shown next";
    EXPECT_EQ(text->GetColor32(), Marvolt::Color32::From(TextLevelUp::GetCurrentColor(2, 1)));
    EXPECT_EQ(text->transform()->parent(), board->transform()) << "it flies over the board";
    EXPECT_FLOAT_EQ(text->transform()->position().x, piece->transform()->position().x);
    EXPECT_FLOAT_EQ(text->transform()->position().z, TextLevelUp::FlightZ);
    EXPECT_EQ(Texts()->FreeCount(), Texts()->TextCount() - 1);
    float startY = piece->transform()->position().y;

    // Small steps of 0.005 s keep the measured times close: the completion at 0.3 s may be off by
    // about two steps.
    Advance(0.7f, 0.005f);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(completedAt, 0.3f, 0.011f) << "whatever the flight";
    EXPECT_NEAR(text->transform()->position().y, startY + 3, 1e-3f) << "up 3 units in 0.7 s";
    EXPECT_EQ(text->GetColor32().a, 255) << "the fade follows the rise";
    // The clock goes to 0.99 s and then to 1.01 s, so the two checks stand on either side of the
    // return at 1.0 s.
    Advance(0.29f, 0.005f);
    EXPECT_TRUE(text->MeshRender()->enabled()) << "still fading";
    Advance(0.02f, 0.005f);
    EXPECT_FALSE(text->MeshRender()->enabled()) << "back after 1.0 s";
    EXPECT_EQ(text->transform()->parent(), Texts()->transform());
    EXPECT_EQ(text->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(Texts()->FreeCount(), Texts()->TextCount());
}

// This form of Play takes the level to show as it is and has no completion. Unlike a merge's text,
// which keeps its full colour for the first 0.7 s, this one is already half faded on the way up.
TEST_F(TextLevelUpTest, ATextWithoutCompletionRisesTwoAndAHalfUnitsAndFadesOverASecond) {
    Texts()->Play(12, piece);
    Marvolt::Text* text = Flying();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TextValue(), "Level 12!");
    EXPECT_EQ(text->GetColor32(), Marvolt::Color32::From(TextLevelUp::ColorEnd)) << "a hero's building";
    float startY = piece->transform()->position().y;
    Advance(0.5f, 0.005f);
    EXPECT_LT(text->GetColor32().a, 255);
    EXPECT_GT(text->GetColor32().a, 0);
    // The height is read at 0.99 s, because at one second the text goes back to the pool.
    Advance(0.49f, 0.005f);
    EXPECT_NEAR(text->transform()->position().y, startY + 2.5f, 0.02f);
    Advance(0.02f, 0.005f);
    EXPECT_FALSE(text->MeshRender()->enabled());
    EXPECT_EQ(Texts()->FreeCount(), Texts()->TextCount());
}

// The pool does not grow. A request that finds it empty is dropped, but its completion still has
// to run, or the merge waiting for it would stop.
TEST_F(TextLevelUpTest, WhileEveryTextIsInFlightARequestShowsNothingAndACompletionComesAtOnce) {
    const int count = Texts()->TextCount();
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i)
        Texts()->Play(10 + i, piece);
    EXPECT_EQ(Texts()->FreeCount(), 0);
    Texts()->Play(20, piece);
    int completions = 0;
    Texts()->Play(MatchingAnimationParam(16, 15), piece, [&] { ++completions; });
    // No time has passed since Play, so the completion must have run inside the call.
    EXPECT_EQ(completions, 1) << "the merge must not wait for a text that never comes";
    Advance(1.1f);
    EXPECT_EQ(completions, 1) << "and only once";
    EXPECT_EQ(Texts()->FreeCount(), count) << "no text was made or lost";
    EXPECT_EQ(Texts()->TextCount(), count);
}

// One text flies per round and is back before the next, as 1.05 s is longer than the flight. The
// fade leaves a text transparent, so taking it again has to restore its alpha and scale. No
// completion is given, which Play must accept.
TEST_F(TextLevelUpTest, AReturnedTextFliesAgainAsNew) {
    for (int round = 0; round < 2 * Texts()->TextCount() + 1; ++round) { // every text flies twice
        Texts()->Play(MatchingAnimationParam(5, 3), piece, nullptr);
        Marvolt::Text* text = Flying();
        ASSERT_NE(text, nullptr) << round;
        EXPECT_EQ(text->GetColor32().a, 255) << "round " << round << ": shown in full again";
        EXPECT_EQ(text->transform()->localScale(), (engine::Vector3{1, 1, 1})) << round;
        Advance(1.05f);
        EXPECT_EQ(Texts()->FreeCount(), Texts()->TextCount()) << round;
    }
}

// The drawn box of a label in the world: left, right, bottom, top.
struct Box {
    float left, right, bottom, top;
};
Box DrawnBox(Marvolt::Text* text) {
    // The limits start inside out, so the first vertex sets all four of them. A label without
    // vertices keeps them that way.
    Box box{1e9f, -1e9f, 1e9f, -1e9f};
    for (const engine::Vector3& v : text->TextMesh()->vertices) {
        // Vertices are local to the label; turning each into a world point brings in its place,
        // its scale and its parents.
        engine::Vector3 w = text->transform()->TransformPoint(v);
        box = {std::min(box.left, w.x), std::max(box.right, w.x), std::min(box.bottom, w.y),
               std::max(box.top, w.y)};
    }
    return box;
}

TEST_F(TextLevelUpTest, TextsStartWhollyInsideTheScreenAndClearOfTheTextsStillRising) {
    // The game's camera: 10.8 units wide on a portrait screen, centred on the board's middle.
    engine::Screen::SetSize(450, 800);
    auto* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    // 9.6 times 450 / 800 is 5.4, half of the 10.8 units, so a text must stay between -5.4 and
    // 5.4.
    const float halfView = camera->orthographicSize * camera->aspect();
    // The two pieces stand in the top corners, where a centred text is most likely to cross the
    // edge. The first row written is row 3 for PieceAt.
    Fill({{Tile(1, 14), __, __, Tile(1, 14)}, {__, __, __, __}, {__, __, __, __}, {__, __, __, __}}, false);
    struct Case {
        const char* name;
        int column;
    };
    for (const Case& c : {Case{"the left column", 0}, Case{"the right column", 3}}) {
        Content* edge = PieceAt(c.column, 3);
        ASSERT_NE(edge, nullptr) << c.name;
        // A merge that gains two levels shows a text for each, a bounce apart.
        Texts()->Play(MatchingAnimationParam(15, 12), edge, nullptr);
        // A quarter of a second is well within the flight, so the first text is still rising near
        // the piece when the second one starts.
        Advance(0.25f, 0.005f);
        Texts()->Play(MatchingAnimationParam(15, 13), edge, nullptr);
        std::vector<Box> boxes;
        for (auto* text : engine::FindObjectsOfType<Marvolt::Text>(true))
            if (text->gameObject()->name().rfind("LevelUpText", 0) == 0 && text->MeshRender()->enabled())
                boxes.push_back(DrawnBox(text));
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        for (const Box& box : boxes) {
            EXPECT_GE(box.left, -halfView) << c.name << ": cut off at the left edge";
            EXPECT_LE(box.right, halfView) << c.name << ": cut off at the right edge";
        }
        // Either text may come first in the list, so both orders are tried. The small allowance
        // lets boxes that just touch count as apart.
        const bool apart = boxes[0].top <= boxes[1].bottom + 1e-3f || boxes[1].top <= boxes[0].bottom + 1e-3f;
        EXPECT_TRUE(apart) << c.name << ": the two texts overlap";
        // Both texts land before the next column is tried, so it starts with a full pool and its
        // own two texts alone on the screen.
        Advance(1.1f);
        EXPECT_EQ(Texts()->FreeCount(), Texts()->TextCount()) << c.name;
    }
    // The test made this camera and tagged it as the main one, so it also removes it.
    engine::Destroy(cameraGo);
}

} // namespace
