/*
 * Exercises the level badge of a board piece: its number, its mark and the progress bar that fills
 * towards the next level. Make builds a badge by hand around a fake piece, so a test can raise the
 * piece's events itself and read the result from the label, the sprites and the log. The first
 * tests cover what is drawn for a level, a value or a score; the later ones cover hiding, layers,
 * unsubscribing and absent parts. Near the end, fake cells join badges to the merge groups, and
 * the last test measures the bar of the real piece template.
 */
#include "board/LevelIndicator.h"

#include "board/Board.h"
#include "board/BoardTemplates.h"
#include "board/ChangeLayerEventArgs.h"
#include "board/Content.h"
#include "board/IBoardCell.h"
#include "board/LevelInfo.h"
#include "board/LevelProgress.h"
#include "board/LevelProgressBar.h"
#include "board/MatchingContainer.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/World.h"
#include "foundation/Event.h"
#include "foundation/LayerHelper.h"
#include "foundation/Utf8.h"
#include "localization/Settings.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using Marvolt::Text;

namespace {

// A stand-in for the board piece: the five events the badge follows.
class FakePiece : public engine::Component {
public:
    // Carries the new layer, which the badge's parts take over. The other four events carry
    // nothing and make the badge hide.
    Marvolt::Event<const ChangeLayerEventArgs&> ChangeLayer;
    Marvolt::Event<> StartMatching;
    Marvolt::Event<> Restored;
    Marvolt::Event<> Destroying;
    Marvolt::Event<> StartMoveToCell;
};

// The badge's parts as a piece's template holds them.
struct Badge {
    engine::GameObject* piece = nullptr;
    FakePiece* content = nullptr;
    LevelIndicator* indicator = nullptr;
    // Stays null after Make(false), so Drawn, NumberShown, AllShown and AllHidden may not be
    // called on such a badge.
    Text* label = nullptr;
    engine::SpriteRenderer* mark = nullptr;
    LevelProgressBar* bar = nullptr;
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* fill = nullptr;

    std::string Drawn() const { return Marvolt::Utf8::Encode(label->drawText); }
    // Hiding the number switches off its renderer and leaves the text alone, so Drawn still
    // returns the number of a hidden badge.
    bool NumberShown() const { return label->MeshRender()->enabled(); }
    // Every part drawn (true) or none (false); anything else fails the check.
    bool AllShown() const {
        return NumberShown() && mark->enabled() && background->enabled() && fill->enabled();
    }
    // Not the opposite of AllShown: when only some parts are drawn, both return false.
    bool AllHidden() const {
        return !NumberShown() && !mark->enabled() && !background->enabled() && !fill->enabled();
    }
};

// The fill's height at 100 percent; at 50 percent the fill is 0.4 high.
constexpr float FillHeight = 0.8f;
constexpr float FillWidth = 0.3f;

class LevelIndicatorTest : public testing_support::EngineFixture {
protected:
    // Builds the piece inactive and switches it on only when every reference is set, so that no
    // component wakes up half wired. Initialization then subscribes the badge to the piece's
    // events, and one frame lets it start. With withLabel false the indicator's text stays null.
    Badge Make(bool withLabel = true) {
        Badge b;
        b.piece = engine::GameObject::Create("Content", nullptr, false);
        b.content = b.piece->AddComponent<FakePiece>();
        b.indicator = b.piece->AddComponent<LevelIndicator>();
        if (withLabel) {
            auto* labelGo = engine::GameObject::Create("Level", b.piece->transform());
            b.label = labelGo->AddComponent<Text>();
            b.label->fontList.push_back(engine::Font::LoadAsset("Fonts/DejaVuSansMono"));
            b.indicator->text = b.label;
        }
        b.mark =
            engine::GameObject::Create("Mark", b.piece->transform())->AddComponent<engine::SpriteRenderer>();
        auto* barGo = engine::GameObject::Create("ProgressBar", b.piece->transform());
        b.bar = barGo->AddComponent<LevelProgressBar>();
        b.background = engine::GameObject::Create("Background", barGo->transform())
                           ->AddComponent<engine::SpriteRenderer>();
        b.fill = engine::GameObject::Create("Progress", barGo->transform())
                     ->AddComponent<engine::SpriteRenderer>();
        // The bar shows its value by changing the sprite's size, and a sliced sprite is drawn at
        // that size.
        b.fill->drawMode = engine::SpriteDrawMode::Sliced;
        b.fill->size = {FillWidth, FillHeight};
        b.bar->spriteBackground = b.background;
        b.bar->spriteProgress = b.fill;
        b.bar->FillYSize = FillHeight;
        b.indicator->spriteMark = b.mark;
        b.indicator->ProgressBar = b.bar;
        b.piece->SetActive(true);
        b.indicator->Initialization(*b.content);
        Step(); // the badge starts
        return b;
    }
};

// Compares red, green and blue to within 0.001 and ignores alpha.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// The number's colour as the label stores it.
Marvolt::Color32 Stored(engine::Color c) { return Marvolt::Color32::From(c); }

TEST_F(LevelIndicatorTest, TheNumberAndTheColoursFollowTheLevel) {
    const engine::Color amber{1, 0.75f, 0};                  // the bar of the plain tiles
    const engine::Color orange{1, 0.381072f, 0.192f};        // the bar of the buildings
    const engine::Color brown{0.537f, 0.410805f, 0.410805f}; // the number of the plain tiles
    struct Case {
        const char* name;
        int level;
        const char* shown;
        engine::Color bar;
        engine::Color number;
    };
    const Case cases[] = {
        {"level 1", 1, "1", amber, brown},
        {"level 9, the last plain tile", 9, "9", amber, brown},
        {"level 10, the first building", 10, "10", orange, engine::Color::White()},
        {"level 24, the highest building", 24, "24", orange, engine::Color::White()},
        {"level 30 is capped at 24", 30, "24", orange, engine::Color::White()},
        {"level 0, a piece without a level", 0, "0", amber, brown},
        {"a negative level shows 0", -3, "0", amber, brown},
    };
    for (const Case& c : cases) {
        Badge b = Make();
        // Drops whatever Make logged, so that the warning check below sees only what Show reports.
        logs->Clear();
        b.indicator->Show(c.level);
        EXPECT_EQ(b.Drawn(), c.shown) << c.name;
        // Level() gives the limited level and not the argument: after Show(30) it is 24, after
        // Show(-3) it is 0.
        EXPECT_EQ(b.indicator->Level(), std::stoi(c.shown)) << c.name;
        EXPECT_TRUE(Near(b.fill->color, c.bar))
            << c.name << ": bar " << b.fill->color.r << "," << b.fill->color.g << "," << b.fill->color.b;
        EXPECT_EQ(b.label->GetColor32(), Stored(c.number)) << c.name;
        EXPECT_TRUE(b.AllShown()) << c.name;
        // Only a negative level gives this warning; level 0 is accepted without it.
        EXPECT_EQ(logs->Has(engine::LogLevel::Warning, "below 0"), c.level < 0) << c.name;
    }
}

TEST_F(LevelIndicatorTest, CrossingLevelTenChangesTheColoursBothWays) {
    Badge b = Make();
    b.indicator->Show(9);
    // Taken from the badge itself, so the return to level 9 is compared with what was really drawn
    // there.
    const engine::Color lowBar = b.fill->color;
    const Marvolt::Color32 lowNumber = b.label->GetColor32();
    b.indicator->Show(10);
    EXPECT_FALSE(Near(b.fill->color, lowBar));
    EXPECT_EQ(b.label->GetColor32(), Stored(engine::Color::White()));
    EXPECT_EQ(b.Drawn(), "10");
    b.indicator->Show(9); // an undo takes the group back under 10
    EXPECT_TRUE(Near(b.fill->color, lowBar));
    EXPECT_EQ(b.label->GetColor32(), lowNumber);
    EXPECT_EQ(b.Drawn(), "9");
}

TEST_F(LevelIndicatorTest, TheBadgeIsLightUnderTheDarkNumberAndDarkUnderTheWhiteOne) {
    // The badge's picture is light: below level 10 it is drawn as it is, under the dark number;
    // from 10 on it is tinted dark, under the white one.
    auto luminance = [](engine::Color c) {
        // The Rec. 709 weights, which add up to 1: white gives 1 and black gives 0.
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    Badge b = Make();
    // Ends on 3 after 24, so the tint also has to go back from dark to light.
    for (int level : {1, 9, 10, 24, 3}) {
        b.indicator->Show(level);
        const bool high = level >= LevelIndicator::HighLevel;
        EXPECT_TRUE(Near(b.mark->color,
                         high ? LevelIndicator::HighLevelBadgeColor() : LevelIndicator::LowLevelBadgeColor()))
            << "level " << level;
        const float badge = luminance(b.mark->color);
        const float number =
            luminance(high ? LevelIndicator::HighLevelTextColor() : LevelIndicator::LowLevelTextColor());
        // White has luminance 1, so the badge under it must stay below 0.55. The brown number
        // comes to about 0.44, so the badge under that one must be above 0.89.
        EXPECT_GT(std::abs(badge - number), 0.45f) << "level " << level << ": the number reads on the badge";
    }
    // Changed behind the indicator's back: the next Show may write the tint's red, green and blue
    // but has to leave alpha alone.
    b.mark->color.a = 0.5f;
    b.indicator->Show(12);
    EXPECT_FLOAT_EQ(b.mark->color.a, 0.5f) << "the tint keeps the badge's transparency";
}

TEST_F(LevelIndicatorTest, TheBarFillsUpwardWithTheValueKeptInsideTheBar) {
    struct Case {
        const char* name;
        float value;
        float percent;
    };
    // Values are limited to 0..100. Not-a-number needs handling of its own, because every ordering
    // comparison with it is false and a plain limit can let it through.
    const Case cases[] = {
        {"empty", 0, 0},        {"half", 50, 50},
        {"full", 100, 100},     {"150 fills completely", 150, 100},
        {"-5 is empty", -5, 0}, {"not a number is empty", std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        Badge b = Make();
        logs->Clear();
        // Starting from 37 makes the empty cases meaningful: the bar has to be emptied, and cannot
        // pass just because it was never filled.
        b.bar->SetValue(37); // a value shown before
        b.bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(b.bar->Value(), c.percent) << c.name;
        // For 150 the percentage is limited to 100, so the height is 0.8, the same as for a full
        // bar.
        EXPECT_NEAR(b.fill->size.y, c.percent / 100 * FillHeight, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(b.fill->size.x, FillWidth) << c.name << ": the width stays";
        EXPECT_EQ(logs->Has(engine::LogLevel::Warning, "not a number"), std::isnan(c.value)) << c.name;
    }
}

TEST_F(LevelIndicatorTest, TheBarShowsTheScoreOnTheWayToTheNextLevel) {
    struct Case {
        const char* name;
        int level;
        int score;
        float percent;
    };
    // The percentage is the share of the way from this level's first score to the next one's.
    // Level 3 begins at 8 and level 4 at 20, so a score of 14 gives 6 / 12 = 50 percent and 19
    // gives 11 / 12, about 91.7. From level 10 on the bar is full whatever the score.
    const Case cases[] = {
        {"level 3 just reached", 3, 8, 0},
        {"level 3 half way to 4", 3, 14, 50},
        {"level 3 one point short of 4", 3, 19, 100.0f * 11 / 12},
        {"level 9 half way to the building", 9, 67, 50},
        {"level 10 is always full", 10, 72, 100},
        {"level 24 is always full", 24, 222, 100},
        {"a score below its level's start is empty", 5, 10, 0},
    };
    for (const Case& c : cases) {
        Badge b = Make();
        b.bar->SetProgress(LevelProgress(c.level, c.level + 1, c.score));
        EXPECT_NEAR(b.bar->Value(), c.percent, 1e-3f) << c.name;
        EXPECT_NEAR(b.fill->size.y, c.percent / 100 * FillHeight, 1e-5f) << c.name;
        ASSERT_TRUE(b.bar->Progress().has_value()) << c.name;
        // Compared with a second LevelProgress built from the same arguments, so the check does
        // not depend on how the constructor stores the score.
        EXPECT_EQ(b.bar->Progress()->Score, LevelProgress(c.level, c.level + 1, c.score).Score) << c.name;
    }
    Badge b = Make();
    b.bar->SetValue(40);
    b.bar->SetProgress(std::nullopt);
    EXPECT_FALSE(b.bar->Progress().has_value());
    EXPECT_FLOAT_EQ(b.bar->Value(), 40) << "no progress leaves the fill as it was";
}

TEST_F(LevelIndicatorTest, ThePieceHidesItsBadgeWhenItStartsToMoveMergeResetOrBeDestroyed) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing and get
        // their badge as an argument.
        void (*raise)(Badge&);
    };
    const Case cases[] = {
        {"merge start",
         [](Badge& b) {
             b.content->StartMatching();
         }},
        {"reset on return to the pool",
         [](Badge& b) {
             b.content->Restored();
         }},
        {"destroy start",
         [](Badge& b) {
             b.content->Destroying();
         }},
        {"move to another cell",
         [](Badge& b) {
             b.content->StartMoveToCell();
         }},
        {"shuffle start",
         [](Badge&) {
             // The shuffle is announced by the board and not by the piece, so the badge has to
             // listen to both.
             Board::Instance()->OnShuffleStarted();
         }},
    };
    for (const Case& c : cases) {
        Badge b = Make();
        b.indicator->Show(7);
        ASSERT_TRUE(b.AllShown()) << c.name;
        c.raise(b);
        EXPECT_TRUE(b.AllHidden()) << c.name;
        EXPECT_EQ(b.Drawn(), "7") << c.name << ": the number is kept for the next show";
        // Called without a level: a hidden badge can come back without being told its number
        // again.
        b.indicator->Show();
        EXPECT_TRUE(b.AllShown()) << c.name << ": shows again";
    }
}

TEST_F(LevelIndicatorTest, TheBadgeMovesToThePiecesLayer) {
    Badge b = Make();
    const int mentor = Marvolt::LayerHelper::Mentor();
    // Were the two layers equal, the loop below would pass without anything having moved.
    ASSERT_NE(mentor, Marvolt::LayerHelper::Default());
    // There and back again, so a badge that follows only the first change fails.
    for (int layer : {mentor, Marvolt::LayerHelper::Default()}) {
        b.content->ChangeLayer(ChangeLayerEventArgs(layer));
        EXPECT_EQ(b.label->gameObject()->layer(), layer);
        EXPECT_EQ(b.mark->gameObject()->layer(), layer);
        EXPECT_EQ(b.background->gameObject()->layer(), layer);
        EXPECT_EQ(b.fill->gameObject()->layer(), layer);
    }
}

TEST_F(LevelIndicatorTest, AGoneBadgeNoLongerListensToItsPieceOrTheBoard) {
    Badge b = Make();
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* piece = other->AddComponent<FakePiece>();
    // The second call has to drop the subscriptions made by the first; otherwise one badge would
    // be hidden by the events of two pieces.
    b.indicator->Initialization(*piece); // a pooled piece taken again follows its new piece only
    EXPECT_EQ(b.content->StartMatching.Count(), 0u);
    EXPECT_EQ(piece->StartMatching.Count(), 1u);
    engine::Destroy(b.indicator);
    // Destroy takes effect with the frame, so the subscriber counts are read only after a step.
    Step();
    EXPECT_EQ(piece->StartMatching.Count(), 0u);
    EXPECT_EQ(piece->ChangeLayer.Count(), 0u);
    EXPECT_EQ(Board::Instance()->OnShuffleStarted.Count(), 0u);
    // Raised with the badge gone: a handler left behind would now run on a destroyed component.
    Board::Instance()->OnShuffleStarted();
    piece->StartMoveToCell();
}

TEST_F(LevelIndicatorTest, AMissingLabelIsReportedOnceAndTheRestOfTheBadgeWorks) {
    Badge b = Make(false);
    b.indicator->Show(12);
    b.indicator->Hide();
    b.indicator->Show(3);
    b.content->ChangeLayer(ChangeLayerEventArgs(Marvolt::LayerHelper::Mentor()));
    // Show, Hide and ChangeLayer all concern the label, yet the four calls together leave a single
    // warning.
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Text is missing"), 1);
    EXPECT_EQ(b.indicator->Level(), 3);
    EXPECT_TRUE(b.mark->enabled());
    EXPECT_TRUE(b.fill->enabled());
    // Level 3 was shown last, so the bar must have left the colour that level 12 gave it.
    EXPECT_TRUE(Near(b.fill->color, LevelIndicator::LowLevelBarColor()));
    EXPECT_EQ(b.fill->gameObject()->layer(), Marvolt::LayerHelper::Mentor());
}

TEST_F(LevelIndicatorTest, AMissingBarOrBadgeIsReportedAndSkipped) {
    Badge b = Make();
    // The parts are taken away after Make has bound the badge, so the calls below meet null
    // references on a badge that is already running.
    b.indicator->ProgressBar = nullptr;
    b.indicator->spriteMark = nullptr;
    b.indicator->Show(11);
    b.indicator->Hide();
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Progress bar is missing"), 1);
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Sprite mark is missing"), 1);
    EXPECT_EQ(b.Drawn(), "11");
    // Hide came last: the number's renderer is off, while its text still reads 11.
    EXPECT_FALSE(b.NumberShown());

    LevelProgressBar* bare = engine::GameObject::Create("Bar")->AddComponent<LevelProgressBar>();
    bare->SetValue(60);
    bare->SetColor(engine::Color::Black());
    // The value is kept even with no sprite to draw it. Setting the value and setting the colour
    // both lack the sprite, but only one warning is logged.
    EXPECT_FLOAT_EQ(bare->Value(), 60);
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Progress sprite is missing"), 1);
}

TEST_F(LevelIndicatorTest, TheNumberStaysTheSameInEveryLanguage) {
    using Marvolt::Localization::LanguageId;
    using Marvolt::Localization::Settings;
    Badge b = Make();
    b.indicator->Show(17);
    // Taken after Show, so any later rebuild must come from the language change.
    const int rebuilds = b.label->RebuildCount();
    // With two languages in a row, at least one call is a real change, whichever language was set
    // before.
    for (LanguageId language : {LanguageId::Russian, LanguageId::English}) {
        Settings::SetLanguage(language);
        ASSERT_EQ(Settings::Language(), language);
        EXPECT_EQ(b.Drawn(), "17");
    }
    EXPECT_EQ(b.label->RebuildCount(), rebuilds) << "a language change does not touch the number";
}

// A board cell holding one plain tile and its badge, for the merge groups.
class BadgeCell : public IBoardCell {
public:
    // The score is worked out from the parameter and not from level_, because score_ is declared
    // first and so is initialised before level_ has a value.
    BadgeCell(Index at, int colour, int level, LevelIndicator* badge)
        : at_(at), colour_(colour), score_(LevelInfo::GetScoreByLevel(level)), level_(level), badge_(badge) {}
    // The row of cells shared by the test, not owned here. It must be set before MatchingGroup is
    // called, which reads it without a null check.
    std::vector<BadgeCell*>* board = nullptr;

    const Index& CellIndex() const override { return at_; }
    std::shared_ptr<ContentData> CurrentContentData() const override { return nullptr; }
    bool HasContent() const override { return true; }
    int ContentType() const override { return colour_; }
    uint32_t ContentScore() const override { return score_; }
    int ContentBuildingLevel() const override { return level_; }
    // Same colour and level, side by side (enough for a row of cells).
    std::vector<IBoardCell*> MatchingGroup() override {
        std::vector<IBoardCell*> group;
        for (BadgeCell* c : *board)
            if (c->colour_ == colour_ && c->level_ == level_ && c->at_.y == at_.y)
                group.push_back(c);
        // The cell always finds itself, so a size of 1 means that it has no partner, and it then
        // reports no group at all.
        return group.size() > 1 ? group : std::vector<IBoardCell*>{};
    }
    void HideLevelIndicator() override { badge_->Hide(); }
    void ShowLevelIndicator(int level, const LevelProgress& progress) override {
        // Show takes only the level, so the progress is handed to the bar separately.
        badge_->ProgressBar->SetProgress(progress);
        badge_->Show(level);
    }

private:
    Index at_;
    int colour_;
    uint32_t score_;
    int level_;
    LevelIndicator* badge_;
};

TEST_F(LevelIndicatorTest, AMovedPieceGetsItsBadgeBackOnTheNextRefreshOfTheGroups) {
    Badge left = Make(), right = Make(), alone = Make();
    // The first two match in colour, level and row and form a group; the third differs in all
    // three and stays alone.
    BadgeCell a(Index(0, 0), 1, 3, left.indicator), c(Index(1, 0), 1, 3, right.indicator),
        d(Index(0, 1), 2, 9, alone.indicator);
    std::vector<BadgeCell*> cells{&a, &c, &d};
    for (BadgeCell* cell : cells)
        cell->board = &cells;
    // Builds a new list of cells each time it is called. It holds cells by reference, so the
    // vector has to outlive the container; being declared earlier, it does.
    MatchingContainer groups([&] { return std::vector<IBoardCell*>(cells.begin(), cells.end()); });

    groups.Refresh();
    EXPECT_TRUE(left.AllHidden()) << "only the group's anchor wears the badge";
    EXPECT_TRUE(right.AllShown());
    // Two tiles of level 3 show 4 as a group, while the single tile below keeps its own 9.
    EXPECT_EQ(right.Drawn(), "4");
    EXPECT_TRUE(alone.AllShown());
    EXPECT_EQ(alone.Drawn(), "9");

    right.content->StartMoveToCell();
    EXPECT_TRUE(right.AllHidden());
    // The cells and their group are the same as before the move. A refresh that passed over
    // unchanged groups would leave this badge hidden.
    groups.Refresh();
    EXPECT_TRUE(right.AllShown());
    EXPECT_EQ(right.Drawn(), "4");
    EXPECT_TRUE(left.AllHidden());
}

// The piece as the game makes it: its bar's fill stands on the foot of the bar's frame and
// grows upwards inside it, never hanging below or reaching above the frame.
TEST_F(LevelIndicatorTest, ThePiecesBarFillsUpwardsFromTheFootOfItsFrame) {
    engine::GameObject* go = BoardTemplates::Content(nullptr);
    go->SetActive(true);
    LevelProgressBar* bar = go->GetComponent<Content>()->ProgressBar.get();
    ASSERT_NE(bar, nullptr);
    const engine::Rect frame = bar->spriteBackground->Bounds();
    float foot = 0;
    // The value 1 has to stay first: it records the foot that every value is compared with, and
    // until then foot is 0.
    for (float value : {1.0f, 25.0f, 50.0f, 100.0f}) {
        const std::string name = "at " + std::to_string(static_cast<int>(value)) + "%";
        bar->SetValue(value);
        const engine::Rect fill = bar->spriteProgress->Bounds();
        EXPECT_GE(fill.y, frame.y) << name << ": the fill does not hang below the frame";
        EXPECT_LE(fill.yMax(), frame.yMax() + 1e-4f) << name << ": nor reach above it";
        EXPECT_NEAR(fill.height, value / 100 * bar->FillYSize, 1e-4f) << name;
        if (value == 1.0f)
            foot = fill.y;
        EXPECT_NEAR(fill.y, foot, 1e-4f) << name << ": the fill grows from the same foot";
    }
    // The gap below the fill must match the gap above a full one, to within 0.02. In a frame from
    // 0 to 1 with a full height of 0.8, the foot would belong at 0.1, leaving 0.1 at either end.
    EXPECT_NEAR(foot - frame.y, frame.yMax() - (foot + bar->FillYSize), 0.02f)
        << "a full fill sits in the middle of the frame";
}

} // namespace
