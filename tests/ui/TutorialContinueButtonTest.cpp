/*
 * Fades a button's sprites and labels out and in, and checks the final alpha of each part and the
 * number of completion calls. A second test gives the button a sprite but no label: the sprite
 * still fades, yet the completion is not called.
 */
#include "ui/TutorialContinueButton.h"

#include "TouchTestScene.h"
#include "text/Text.h"

#include <gtest/gtest.h>

namespace {

class TutorialContinueButtonTest : public touch_test::TouchScene {};

TEST_F(TutorialContinueButtonTest, ShowAndHideFadeEverySpriteAndLabelThenComplete) {
    // Created inactive so that both lists are filled before the component wakes.
    auto* go = engine::GameObject::Create("Continue", nullptr, false);
    auto* button = go->AddComponent<TutorialContinueButton>();
    for (int i = 0; i < 2; ++i) {
        auto* child = engine::GameObject::Create("Part", go->transform());
        button->Sprites.push_back(child->AddComponent<engine::SpriteRenderer>());
        button->Texts.push_back(child->AddComponent<Marvolt::Text>());
    }
    go->SetActive(true);
    Step();
    const struct {
        const char* name;
        bool show;
        float alpha;
    } cases[] = {{"hide", false, 0}, {"show", true, 1}};
    for (const auto& c : cases) {
        int completions = 0;
        auto done = [&completions] {
            ++completions;
        };
        if (c.show)
            button->MakeShowAnim(0.3f, done);
        else
            button->MakeHideAnim(0.3f, done);
        // The fade lasts 0.3 s: at 0.2 s it must not have completed, at 0.4 s it must have,
        // exactly once.
        Advance(0.2f);
        EXPECT_EQ(completions, 0) << c.name;
        Advance(0.2f);
        EXPECT_EQ(completions, 1) << c.name;
        for (auto& sprite : button->Sprites)
            EXPECT_FLOAT_EQ(sprite->color.a, c.alpha) << c.name;
        // Label colours run from 0 to 255 while sprite colours run from 0 to 1, so a shown label
        // has 255.
        for (auto& text : button->Texts)
            EXPECT_EQ(text->color.a, c.alpha * 255) << c.name;
    }
}

TEST_F(TutorialContinueButtonTest, WithoutLabelsTheFadeNeverCompletes) {
    auto* go = engine::GameObject::Create("Continue");
    auto* button = go->AddComponent<TutorialContinueButton>();
    button->Sprites.push_back(go->AddComponent<engine::SpriteRenderer>());
    int completions = 0;
    button->MakeHideAnim(0.01f, [&completions] { ++completions; });
    // Twenty times the length of the fade, so the missing completion is not a matter of waiting
    // longer.
    Advance(0.2f);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(button->Sprites[0]->color.a, 0);
}

} // namespace
