/*
 * Steps a menu switch through time and compares the journal of calls after each step. MakeMenu
 * ties both menus' events to one shared journal, Switch adds the transition's own two reports, and
 * TakeJournal empties the list, so each check sees just what happened since the previous one. The
 * first test runs with a fade from the pool, the second with a fresh pool that has none.
 */
#include "ui/TransitionBetweenMenu.h"

#include "ViewTestScene.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "ui/Menu.h"

using engine::LogLevel;
using Marvolt::PoolObjects;
using Marvolt::UI::Menu;
using Marvolt::UI::ScreenFade;
using Marvolt::UI::TransitionBetweenMenu;
using view_test::Journal;

namespace {

// A menu that writes down the calls its transition makes on it.
class JournalMenu : public Menu {
public:
    // Has to be set before the menu is handed to a transition: building the transition already
    // calls StartClose, which writes through this pointer.
    Journal* journal = nullptr;
    void StartClose() override { journal->push_back(gameObject()->name() + ".StartClose"); }
    void OnOpened(Marvolt::UI::ViewParamPtr) override {
        journal->push_back(gameObject()->name() + ".OnOpened");
    }
};

class TransitionBetweenMenuTest : public view_test::ViewScene {
protected:
    JournalMenu* MakeMenu(const char* name) {
        auto* menu = Make<JournalMenu>(name, false);
        menu->journal = &journal;
        // The handlers keep the pointer, not a copy of the text, so callers pass string literals,
        // which outlive every handler.
        menu->Opening.Add([this, name] { journal.push_back(std::string(name) + ".Opening"); });
        menu->Opened.Add([this, name] { journal.push_back(std::string(name) + ".Opened"); });
        menu->Closing.Add([this, name] { journal.push_back(std::string(name) + ".Closing"); });
        menu->Closed.Add([this, name] { journal.push_back(std::string(name) + ".Closed"); });
        return menu;
    }
    std::shared_ptr<TransitionBetweenMenu> Switch(JournalMenu* to, JournalMenu* from) {
        auto transition = std::make_shared<TransitionBetweenMenu>(to, from);
        transition->OnFadeInComplete.Add([this] { journal.push_back("covered"); });
        transition->OnComplete.Add([this] { journal.push_back("complete"); });
        return transition;
    }
};

TEST_F(TransitionBetweenMenuTest, TheOldMenuClosesUnderFullCoverAndTheNewOneOpensInFullView) {
    JournalMenu* game = MakeMenu("Game");
    JournalMenu* main = MakeMenu("Main");
    game->state = ViewState::Open;
    // Parked off to the side so that the swap of places shows: afterwards Main stands at 0, 0 and
    // Game has x 1000.
    main->transform()->SetPosition({1000, 1000, 0});
    auto transition = Switch(main, game);
    // Building the transition is enough to mark the old menu closed and call StartClose; Start has
    // not run yet.
    EXPECT_EQ(game->state, ViewState::Close);
    EXPECT_EQ(TakeJournal(), Journal({"Game.StartClose"}));
    transition->Start();
    transition.reset(); // the transition keeps itself alive
    ScreenFade* fade = nullptr;
    ASSERT_EQ(PoolObjects::IdleCount<ScreenFade>(), 0) << "the fade is out of the pool";

    // The steps fall on both sides of each turning point: 0.17 s is before full cover and 0.22 s
    // after it, 0.37 s is before the end and 0.42 s after it.
    Advance(0.17f);
    EXPECT_EQ(TakeJournal(), Journal{}) << "still fading in";
    Advance(0.05f);
    EXPECT_EQ(TakeJournal(), Journal({"covered", "Game.Closing", "Game.Closed", "Main.Opening"}))
        << "one step, under full cover";
    EXPECT_FLOAT_EQ(game->transform()->position().x, 1000);
    EXPECT_FLOAT_EQ(main->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(main->transform()->position().y, 0);
    EXPECT_NE(main->state, ViewState::Open) << "opens only in full view";

    Advance(0.15f);
    EXPECT_EQ(TakeJournal(), Journal{}) << "still fading out";
    Advance(0.05f);
    EXPECT_EQ(TakeJournal(), Journal({"Main.Opened", "Main.OnOpened", "complete"}));
    EXPECT_EQ(main->state, ViewState::Open);
    EXPECT_TRUE(main->isOpened);
    ASSERT_EQ(PoolObjects::IdleCount<ScreenFade>(), 1) << "the fade went back to the pool";
    fade = PoolObjects::Get<ScreenFade>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->fadeSprite()->enabled()) << "hidden between switches";
    EXPECT_FALSE(fade->OnFadeInComplete.HasHandlers()) << "the pool cleared its reports";
}

TEST_F(TransitionBetweenMenuTest, WithoutAFadeInThePoolTheMenusSwitchAtOnce) {
    // Replaced before the transition is built, so no stage of the switch can find a fade.
    PoolObjects::SetInstance(std::make_unique<PoolObjects>());
    JournalMenu* game = MakeMenu("Game");
    JournalMenu* main = MakeMenu("Main");
    auto transition = Switch(main, game);
    transition->Start();
    // No time is advanced here, so Start itself has to run the whole sequence. Game.StartClose
    // comes first because the journal was not emptied after Switch.
    EXPECT_EQ(TakeJournal(), Journal({"Game.StartClose", "covered", "Game.Closing", "Game.Closed",
                                      "Main.Opening", "Main.Opened", "Main.OnOpened", "complete"}));
    EXPECT_EQ(logs->Count(LogLevel::Warning, "ScreenFade"), 1) << "one line names the missing fade";
}

} // namespace
