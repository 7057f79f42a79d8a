/*
 * Builds the description bubble and checks that its text and background are switched on and off
 * together. A second test uses a bare component with no label, where setting the text must log an
 * error.
 */
#include "ui/Description.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

namespace {

class DescriptionTest : public testing_support::EngineFixture {};

TEST_F(DescriptionTest, ShowsItsTextOverItsBubbleAndHidesBoth) {
    Description* bubble = Description::Build(nullptr);
    bubble->SetText("Three heroes");
    EXPECT_EQ(bubble->text->TextValue(), "Three heroes");
    auto* label = bubble->text->gameObject()->GetComponent<engine::Renderer>();
    bubble->Hide();
    EXPECT_FALSE(bubble->background->enabled());
    EXPECT_FALSE(label->enabled());
    bubble->Show();
    EXPECT_TRUE(bubble->background->enabled());
    EXPECT_TRUE(label->enabled());
}

TEST_F(DescriptionTest, WithoutALabelTheTextIsRefusedWithAnError) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Description>();
    bare->SetText("x");
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "[Description] Text is missing"));
    // Nothing is asserted after this call: the test only requires that showing a bubble without
    // its parts returns normally.
    bare->Show();
}

} // namespace
