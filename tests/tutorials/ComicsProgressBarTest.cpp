// The comics' progress bar: the label and segments set at once, and a step's count that never
// reads done.

#include "tutorials/ComicsProgressBar.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "tutorials/ComicsProgressBarElement.h"
#include "tutorials/NewComics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Marvolt::Brickmoor::Tutorials::ComicsProgressBar;
using Marvolt::Brickmoor::Tutorials::NewComics;

namespace {

// Gives each test a newly built comics tree. A failed fatal assertion in SetUp keeps the test body
// from running, so the helpers can use bar without a null check.
class ComicsProgressBarTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = NewComics::Build(nullptr);
        bar = root->GetComponentInChildren<ComicsProgressBar>(true);
        ASSERT_NE(bar, nullptr);
        // The expected vectors hold four fills and the step test indexes up to _elements[3], so
        // both rely on this count.
        ASSERT_EQ(bar->_elements.size(), 4u);
    }
    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const auto& element : bar->_elements)
            fills.push_back(element->Progress());
        return fills;
    }
    std::string Label() const { return bar->_progressText->TextValue(); }
    ComicsProgressBar* bar = nullptr;
};

TEST_F(ComicsProgressBarTest, SetImmediatelyFillsTheFirstSegmentsAndClampsTheLabelToOneToAHundred) {
    struct Case {
        int current, total;
        const char* label;
        std::vector<float> fills;
    };
    // 0 of 4 would be 0% but reads 1%, while 6 of 4 would be 150% but stops at 100% with four full
    // segments.
    for (const Case& c :
         {Case{1, 4, "25%", {1, 0, 0, 0}}, Case{0, 4, "1%", {0, 0, 0, 0}}, Case{3, 4, "75%", {1, 1, 1, 0}},
          Case{4, 4, "100%", {1, 1, 1, 1}}, Case{6, 4, "100%", {1, 1, 1, 1}}}) {
        bar->SetImmediately(c.current, c.total);
        EXPECT_EQ(Label(), c.label) << c.current << "/" << c.total;
        EXPECT_EQ(Fills(), c.fills) << c.current << "/" << c.total;
    }
}

TEST_F(ComicsProgressBarTest, AStepCountsTheLabelUpAndFillsTheNextSegmentButAFullBarReadsNinetyFive) {
    struct Case {
        int from, to;
        const char* label;
        std::vector<float> fills;
    };
    // Going 3 to 4 fills the last segment yet reads 95%, unlike SetImmediately(4, 4), which reads
    // 100%.
    for (const Case& c : {Case{1, 2, "50%", {1, 1, 0, 0}}, Case{2, 3, "75%", {1, 1, 1, 0}},
                          Case{3, 4, "95%", {1, 1, 1, 1}}}) {
        // Resets label and segments, so a case doesn't inherit the previous one's end state.
        bar->SetImmediately(c.from, 4);
        bar->SetTween(c.from, c.to, 4, 0.25f);
        Advance(0.1f);
        // Index from is the segment being filled: 1 to 2 fills _elements[1], still partial at 0.1
        // of 0.25.
        EXPECT_FALSE(bar->_elements[c.from]->IsCompleted()) << c.from << ": the segment fills over the step";
        // Brings the total to 0.35, past the step's 0.25, so fills can be compared exactly.
        Advance(0.25f);
        EXPECT_EQ(Label(), c.label) << c.from << " -> " << c.to;
        EXPECT_EQ(Fills(), c.fills) << c.from << " -> " << c.to;
    }
}

} // namespace
