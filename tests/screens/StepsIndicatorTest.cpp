/*
 * Checks the move counter's panel: how a number is shortened for its label, and how hiding acts on
 * label, background and touch area together. Each test builds its own indicator and reads the
 * parts directly.
 */
#include "screens/StepsIndicator.h"

#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "ui/TouchItem.h"

#include <gtest/gtest.h>

namespace {

class StepsIndicatorTest : public testing_support::EngineFixture {};

TEST_F(StepsIndicatorTest, MovesShowInShortForm) {
    StepsIndicator* indicator = StepsIndicator::Build(nullptr, {});
    // Below 1000 the number is shown as it is. Above that it is divided and zeros at the end are
    // dropped: 1234 gives 1.23K, 2500000 gives 2.5M.
    const struct {
        int moves;
        const char* shown;
    } cases[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1K"}, {1234, "1.23K"}, {2500000, "2.5M"}};
    for (const auto& c : cases) {
        indicator->SetValue(c.moves);
        EXPECT_EQ(indicator->text->TextValue(), c.shown) << c.moves << " moves";
        EXPECT_EQ(indicator->Value(), c.moves);
    }
}

TEST_F(StepsIndicatorTest, HidingHidesThePanelAndSwitchesTheTouchAreaOff) {
    StepsIndicator* indicator = StepsIndicator::Build(nullptr, {});
    // Hiding comes first, because an indicator starts out visible.
    for (bool visible : {false, true}) {
        indicator->SetIsVisible(visible);
        EXPECT_EQ(indicator->IsVisible(), visible);
        EXPECT_EQ(indicator->text->MeshRender()->enabled(), visible);
        EXPECT_EQ(indicator->background->enabled(), visible);
        EXPECT_EQ(indicator->item->ItemCollider()->enabled(), visible);
    }
}

TEST_F(StepsIndicatorTest, WithoutALabelHidingWarnsAndChangesNothing) {
    StepsIndicator* indicator = StepsIndicator::Build(nullptr, {});
    // With no label the call must give up before it changes the visible state.
    indicator->text = nullptr;
    indicator->SetIsVisible(false);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Text is missing"));
    EXPECT_TRUE(indicator->IsVisible());
}

} // namespace
