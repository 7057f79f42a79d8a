/*
 * Checks how one item of a chest's content list is drawn: the text made from its range, and the
 * icon pair and scale picked by its kind. The text comes from a static function and is tested
 * without a view, while the icons are read from a view built from the template and filled by Init.
 */
#include "chests/ChestContentDescriptionItemView.h"

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

using Item = ChestContentDescriptionItemType;

namespace {

class ChestContentDescriptionItemViewTest : public testing_support::EngineFixture {};

TEST_F(ChestContentDescriptionItemViewTest, TheCountSaysWhatTheChestMayHold) {
    struct Case {
        const char* name;
        Range range;
        const char* text;
    };
    // A range holds the minimum, the maximum and the probability in percent. Below 100 the chest
    // may hold none, so the lower end becomes 0: {1, 3, 30} reads 0-3. Equal ends give one number,
    // so {3, 3, 100} reads 3 and {0, 0, 20} reads 0, not 0-0.
    const Case cases[] = {
        {"maybe some", {1, 3, 30}, "0-3"},
        {"maybe, a fixed amount", {2, 2, 50}, "0-2"},
        {"surely, a range", {20, 40, 100}, "20-40"},
        {"surely, a fixed amount", {3, 3, 100}, "3"},
        {"never", {0, 0, 20}, "0"},
        {"surely none", {0, 0, 100}, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChestContentDescriptionItemView::CountText(c.range), c.text) << c.name;
}

TEST_F(ChestContentDescriptionItemViewTest, EveryKindHasItsShippedIconAndScale) {
    auto* go = ChestContentDescriptionItemView::BuildTemplate(nullptr);
    auto* view = go->GetComponent<ChestContentDescriptionItemView>();
    struct Case {
        Item kind;
        const char* background;
        const char* foreground;
        float scale;
    };
    // A null foreground means that the kind has a background only, drawn at full scale.
    const Case cases[] = {
        {Item::Soft, "shop_card_soft-hard", "resource_bar_coin", 0.7f},
        {Item::Hard, "shop_card_soft-hard", "resource_bar_crystal", 0.7f},
        {Item::Destroy, "shop_card_cons", "batch_icon_destroy", 0.7f},
        {Item::Undo, "shop_card_cons", "batch_icon_undo", 0.7f},
        {Item::Shuffle, "shop_card_cons", "batch_icon_shuffle", 0.7f},
        {Item::CardCommon, "card_back_common", nullptr, 1},
        {Item::CardRare, "card_back_rare", nullptr, 1},
        {Item::CardEpic, "card_back_epic", nullptr, 1},
    };
    for (const Case& c : cases) {
        const int kind = static_cast<int>(c.kind);
        // The same view takes every kind in turn, so Init must also undo the last one: going from
        // Shuffle to CardCommon it has to hide the foreground and bring the scale from 0.7 back to
        // 1.
        view->Init(c.kind, {1, 4, 100});
        EXPECT_EQ(view->icon->sprite, c.background) << kind;
        EXPECT_FLOAT_EQ(view->icon->transform()->localScale().x, c.scale) << kind;
        EXPECT_EQ(view->foregroundIcon->enabled(), c.foreground != nullptr) << kind;
        // A string must not be compared with a null pointer, so kinds without a foreground skip
        // this check.
        if (c.foreground) {
            EXPECT_EQ(view->foregroundIcon->sprite, c.foreground) << kind;
        }
        EXPECT_EQ(view->text->TextValue(), "1-4") << kind;
        for (const char* picture : {c.background, c.foreground})
            if (picture) {
                EXPECT_FALSE(engine::Sprites::Get(picture).picture.empty()) << picture << " is shipped";
            }
    }
}

} // namespace
