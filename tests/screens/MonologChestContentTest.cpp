/*
 * Opens the mentor's chest popup for several chest types and checks its rows, title, analytics
 * report and the frame around it. The fixture fills a shared table of contents, and the popup
 * turns a chest's items into pooled row views spread over three lines. Openings go through the
 * popup queue and reuse one popup object, so several tests close it and open it again to see that
 * nothing carries over.
 */
#include "screens/MonologChestContent.h"

#include "MentorPopupsScene.h"
#include "chests/ChestContentDescriptions.h"
#include "chests/ChestsSettings.h"
#include "engine/Transform.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"

#include <string>
#include <vector>

using Item = ChestContentDescriptionItemType;
using Marvolt::PoolObjects;
using Marvolt::UI::ViewParam;

namespace {

class MonologChestContentTest : public mentor_test::MentorPopupsScene {
protected:
    void SetUp() override {
        MentorPopupsScene::SetUp();
        // What each chest holds, for the player's row; ranges with a maximum of 0 never show.
        ChestDescriptionsData table;
        // The table is made for the player's current row, so the popup finds these chests whatever
        // that row is.
        table.League = ChestsSettings::CurrentRow();
        // Gift lists four things but shows two. CardRare has 100 as its third number and still
        // gets no row, so the maximum alone decides.
        table.chests[ChestType::Gift].items = {{Item::Soft, {20, 40, 100}},
                                               {Item::Hard, {0, 0, 0}},
                                               {Item::CardCommon, {2, 2, 100}},
                                               {Item::CardRare, {0, 0, 100}}};
        table.chests[ChestType::Envelope].items = {
            {Item::Soft, {30, 60, 100}}, {Item::Hard, {1, 3, 30}}, {Item::CardCommon, {3, 3, 100}}};
        table.chests[ChestType::Gold].items = {{Item::Soft, {150, 300, 100}},
                                               {Item::Hard, {5, 10, 100}},
                                               {Item::CardCommon, {8, 8, 100}},
                                               {Item::CardRare, {2, 2, 100}},
                                               {Item::CardEpic, {1, 1, 25}}};
        table.chests[ChestType::Box].items = {{Item::Soft, {0, 0, 100}}, {Item::CardEpic, {0, 0, 0}}};
        ChestContentDescriptions::data() = table;
    }
    MonologChestContent* Open(ChestType type) {
        return OpenShown<MonologChestContent>(PopupID::MonologChestContent,
                                              std::make_shared<ViewParam>("ChestType", type));
    }
    void Close() {
        // Closing needs time to finish, so callers can look at the returned rows and the frame's
        // look only after the Advance.
        PopupManager::CloseLast();
        Advance(1);
    }
    // Counts children of the line's transform, so a row handed back to the pool must also leave
    // its line.
    static int RowsUnder(const engine::Ref<engine::Transform>& line) { return line->childCount(); }
};

TEST_F(MonologChestContentTest, ThingsTwoToALineAndASingleLineMovedDown) {
    struct Case {
        const char* name;
        ChestType type;
        std::vector<int> rowsPerLine;
        float firstLineY;
    };
    // The first line moves when the things fit on one line: two for Gift, and also none for Box.
    // Envelope's three spill onto a second line, so its first line stays at 0.
    const Case cases[] = {
        {"two things", ChestType::Gift, {2, 0, 0}, MonologChestContent::SingleRowShift},
        {"three things", ChestType::Envelope, {2, 1, 0}, 0},
        {"five things", ChestType::Gold, {2, 2, 1}, 0},
        {"nothing it may hold", ChestType::Box, {0, 0, 0}, MonologChestContent::SingleRowShift},
    };
    for (const Case& c : cases) {
        MonologChestContent* monolog = Open(c.type);
        ASSERT_NE(monolog, nullptr) << c.name;
        // An assert rather than an expect, because the loop below indexes three containers.
        ASSERT_EQ(monolog->_containers.size(), 3u) << c.name;
        for (size_t line = 0; line < 3; ++line) {
            EXPECT_EQ(RowsUnder(monolog->_containers[line]), c.rowsPerLine[line])
                << c.name << ", line " << line;
            EXPECT_FLOAT_EQ(monolog->_containers[line]->localPosition().y, line == 0 ? c.firstLineY : 0)
                << c.name << ", line " << line;
        }
        int shown = 0;
        for (int n : c.rowsPerLine)
            shown += n;
        // The views kept by the popup must match the rows on the lines, for example 2 + 2 + 1 = 5
        // for Gold.
        EXPECT_EQ(static_cast<int>(monolog->itemViews.size()), shown) << c.name;
        Close();
    }
}

TEST_F(MonologChestContentTest, EachRowShowsItsThingAndHowMany) {
    MonologChestContent* monolog = Open(ChestType::Envelope);
    ASSERT_EQ(monolog->itemViews.size(), 3u);
    // Background sprite and amount for each row, in table order. Hard is 1 to 3 with 30 as its
    // third number and reads "0-3", since the chest may hold none; three common cards have equal
    // ends and read as a single "3".
    const char* expected[][2] = {
        {"shop_card_soft-hard", "30-60"}, {"shop_card_soft-hard", "0-3"}, {"card_back_common", "3"}};
    for (size_t i = 0; i < 3; ++i) {
        ChestContentDescriptionItemView* row = monolog->itemViews[i].get();
        EXPECT_EQ(row->icon->sprite, expected[i][0]) << "row " << i;
        EXPECT_EQ(row->text->TextValue(), expected[i][1]) << "row " << i;
    }
    // Soft and hard share a background sprite, so the foreground icon is what tells them apart.
    EXPECT_EQ(monolog->itemViews[0]->foregroundIcon->sprite, "resource_bar_coin");
    EXPECT_EQ(monolog->itemViews[1]->foregroundIcon->sprite, "resource_bar_crystal");
    EXPECT_FALSE(monolog->itemViews[2]->foregroundIcon->enabled()) << "a hero card has nothing on it";
}

TEST_F(MonologChestContentTest, ClosingReturnsEveryRowAndTheNextOpeningStartsFromEmptyLines) {
    // The pool starts with one idle row. Gold needs five, so four more are created, and after
    // closing the idle count is four higher than here.
    const int idleBefore = PoolObjects::IdleCount<ChestContentDescriptionItemView>();
    MonologChestContent* monolog = Open(ChestType::Gold);
    ASSERT_EQ(monolog->itemViews.size(), 5u);
    Close();
    // The popup object outlives its closing, so the same pointer is still read here and after the
    // later openings.
    EXPECT_TRUE(monolog->itemViews.empty());
    EXPECT_EQ(PoolObjects::IdleCount<ChestContentDescriptionItemView>(), idleBefore + 4)
        << "the idle row and four new ones wait in the pool: all five rows are back";
    for (const auto& line : monolog->_containers)
        EXPECT_EQ(RowsUnder(line), 0);

    // Gift fills a single line, so this opening leaves the first line shifted for the next one to
    // put back.
    Open(ChestType::Gift);
    Close();
    // Opened for another type: the moved line stands at its place again before its move.
    PopupManager::Open(PopupID::MonologChestContent,
                       std::make_shared<ViewParam>("ChestType", ChestType::Envelope));
    // Read before any time passes: the line must be reset during Open itself, not once the popup
    // has finished opening.
    EXPECT_FLOAT_EQ(monolog->_containers[0]->localPosition().y, 0) << "at once";
    Advance(1);
    EXPECT_FLOAT_EQ(monolog->_containers[0]->localPosition().y, 0) << "and it stays for three things";
    EXPECT_EQ(RowsUnder(monolog->_containers[0]), 2);
    EXPECT_EQ(RowsUnder(monolog->_containers[1]), 1);
    // Five idle rows less the three for Envelope leaves two; a newly created row would make this
    // count too high.
    EXPECT_EQ(PoolObjects::IdleCount<ChestContentDescriptionItemView>(), idleBefore + 4 - 3)
        << "the rows came from the pool";
}

TEST_F(MonologChestContentTest, TheTitleNamesTheChestAndTheOpeningIsReported) {
    std::vector<std::string> reported;
    using Services::AnalyticsCollector;
    AnalyticsCollector::NewAnalyticsCreated().Add(
        [&](const std::string& name, const AnalyticsCollector::Params& params) {
            // Each parameter becomes its own entry, so a second report or an extra parameter would
            // break the exact comparison at the end.
            for (const auto& [key, value] : params)
                reported.push_back(name + " " + key + " " + Services::ToString(value));
        });
    struct Case {
        ChestType type;
        std::string title;
    };
    // Subscription has no entry in the fixture's table and gets the general title without a chest
    // name.
    const Case cases[] = {{ChestType::Gold, MonologChestContent::TitleOf(ChestType::Gold)},
                          {ChestType::Subscription, "Chest content:"}};
    // Gold's expected title comes from TitleOf itself, so this literal is what pins the actual
    // wording.
    EXPECT_EQ(cases[0].title, "Gold chest contents:");
    for (const Case& c : cases) {
        MonologChestContent* monolog = Open(c.type);
        EXPECT_EQ(monolog->_message->TextValue(), c.title) << ChestTypeName(c.type);
        Close();
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"store_chest_info_shown type Gold",
                                                  "store_chest_info_shown type Subscription"}));
}

TEST_F(MonologChestContentTest, TheMentorStandsHighInTheMiddleOverATallBox) {
    Open(ChestType::Gold);
    PopupSettings* look = frame->Settings();
    EXPECT_FLOAT_EQ(look->mentor->localPosition().x, 0);
    EXPECT_FLOAT_EQ(look->mentor->localPosition().y, 2.67f);
    // The box height is 270 in the frame's own units, turned into world size by boxUnit.
    EXPECT_FLOAT_EQ(look->spriteMessageBox->size.y, 270 * look->boxUnit);
    Close();
    EXPECT_FLOAT_EQ(look->mentor->localPosition().y, -1.95f) << "the frame's own look once it has closed";
}

} // namespace
