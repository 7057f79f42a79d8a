/*
 * Runs the tip cards beside the board on a simulated clock and checks which card is shown, how
 * long it stays and what it says. Make builds the cards and can shorten the set, a game start
 * shows the first card, and Seconds moves time on and records the changes. The shown card is taken
 * out of the manager's ItemList, so that card and the spares together make up the set. Make has to
 * come before the first game start.
 */
#include "screens/ReferenceBoard.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/GlobalTimer.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Storage.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "screens/HintTemplates.h"
#include "screens/ReferenceManager.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/LayoutSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

class ReferenceBoardTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        Marvolt::GlobalTimer::Start();
        gameBoard = Board::Instance();
    }
    void TearDown() override {
        // Pending storage writes get up to five seconds to finish before the base fixture is torn
        // down.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }
    // The tip cards with the first `cards` cards of the set (all of them by default).
    void Make(int cards = -1) {
        // The step comes before the manager is used, so that its list is there to be cut. A
        // negative count keeps the whole set. A count above the set's size would append empty
        // entries, since resize also grows a list.
        tips = HintTemplates::TipCards();
        Step();
        ReferenceManager* manager = ReferenceManager::Instance();
        ASSERT_NE(manager, nullptr);
        if (cards >= 0)
            manager->ItemList.resize(static_cast<size_t>(cards));
    }
    void GameStart() { Board::GameStart().SafeInvoke(*gameBoard, GameStartEventArgs::NewGame()); }
    // Null until the first game start.
    ReferenceItem* Shown() const { return tips->NowReference.get(); }
    // Whole seconds of the global tick, recording each change of the shown card with its time.
    void Seconds(int n) {
        // The card is looked at once per whole second, so a stay is measured to the second. A test
        // that reads the changes sets last to the shown card first; otherwise that card would be
        // recorded as a change.
        for (int i = 0; i < n; ++i) {
            Advance(1.0f, 0.25f);
            ++clock;
            if (Shown() != last) {
                last = Shown();
                changes.push_back({clock, last});
            }
        }
    }
    struct Change {
        int second;
        ReferenceItem* card;
    };

    Board* gameBoard = nullptr;
    ReferenceBoard* tips = nullptr;
    // Runs on through the whole test and is not reset between the cases of a loop.
    int clock = 0;
    ReferenceItem* last = nullptr;
    std::vector<Change> changes;
};

TEST_F(ReferenceBoardTest, TheFirstGameStartShowsACardBesideTheBoardAndTheOthersWaitOffScreen) {
    Make();
    Seconds(5);
    EXPECT_EQ(Shown(), nullptr) << "no card before the first game";
    GameStart();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->transform()->parent(), tips->ReferenceElementParent.get());
    EXPECT_EQ(Shown()->transform()->position(), HintTemplates::CardPosition);
    ReferenceManager* manager = ReferenceManager::Instance();
    // One card fewer than the set, because the shown card has left the list.
    EXPECT_EQ(manager->ItemList.size(), HintTemplates::Cards.size() - 1);
    for (const auto& spare : manager->ItemList) {
        EXPECT_EQ(spare->transform()->parent(), manager->ElementParent.get());
        EXPECT_EQ(spare->transform()->position(), HintTemplates::SparePosition);
    }
    const std::string rule = Shown()->TextList.front()->TextValue();
    EXPECT_FALSE(rule.empty()) << "the card shows its rule";
}

TEST_F(ReferenceBoardTest, SuccessiveCardsAlwaysDifferAndEachStaysSixtyToOneHundredTwentySeconds) {
    Make();
    GameStart();
    last = Shown();
    // This entry is the start, not a change: it gives the first card's stay its beginning at
    // second 0.
    changes.push_back({0, last});
    Seconds(60 * 120);
    // 7200 seconds with stays of at most 120 hold at least 60 changes, and the starting entry
    // makes 61.
    ASSERT_GE(changes.size(), 61u) << "a change at least every two minutes";
    std::set<ReferenceItem*> seen;
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_NE(changes[i].card, changes[i - 1].card) << "change " << i;
        int stayed = changes[i].second - changes[i - 1].second;
        EXPECT_GE(stayed, ReferenceBoard::MinSeconds) << "change " << i;
        EXPECT_LE(stayed, ReferenceBoard::MaxSeconds) << "change " << i;
        // The loop begins at entry 1, so the card shown first counts only once it has come up
        // again.
        seen.insert(changes[i].card);
    }
    EXPECT_EQ(seen.size(), HintTemplates::Cards.size()) << "every card comes up";
    EXPECT_EQ(ReferenceManager::Instance()->ItemList.size(), HintTemplates::Cards.size() - 1)
        << "one card shown, the others spare";
}

TEST_F(ReferenceBoardTest, ALaterGameStartNeitherChangesTheCardNorRestartsTheCountdown) {
    Make();
    GameStart();
    ReferenceItem* first = Shown();
    // TimerSeconds is the full length of the countdown, not the time left: it still reads the same
    // after 30 seconds.
    const int length = tips->TimerSeconds();
    ASSERT_GE(length, ReferenceBoard::MinSeconds);
    Seconds(30);
    GameStart();
    EXPECT_EQ(Shown(), first) << "the second game keeps the card";
    EXPECT_EQ(tips->TimerSeconds(), length);
    // 30 seconds have passed, so this stops one second short of the end. With a length of 75: 30 +
    // 44 = 74, and the single second after it reaches 75.
    Seconds(length - 31);
    EXPECT_EQ(Shown(), first) << "one second before the first countdown ends";
    Seconds(1);
    EXPECT_NE(Shown(), first) << "the card changes when the first countdown ends, " << length << " s in";
}

TEST_F(ReferenceBoardTest, TheNumberOfCardsInTheSet) {
    struct Case {
        const char* name;
        int cards;
    };
    for (const Case& c : {Case{"one card keeps its card", 1}, Case{"two cards alternate", 2}}) {
        SCOPED_TRACE(c.name);
        Make(c.cards);
        GameStart();
        ReferenceItem* first = Shown();
        ASSERT_NE(first, nullptr);
        last = first;
        // The clock still holds the seconds of the case before, so the starting entry takes its
        // present value instead of 0.
        changes.assign({{clock, first}});
        Seconds(10 * ReferenceBoard::MaxSeconds);
        // With no spare to change to, the card stays, and the record keeps just its starting
        // entry.
        if (c.cards == 1) {
            EXPECT_EQ(Shown(), first);
            EXPECT_EQ(changes.size(), 1u);
            EXPECT_TRUE(ReferenceManager::Instance()->ItemList.empty());
        } else {
            ASSERT_GE(changes.size(), 6u);
            // Even entries must match entry 0 and odd ones entry 1, so change 4 is compared with 0
            // and change 5 with 1. Entry 1 is compared with itself, which is why the check after
            // the loop that the two differ is needed.
            for (size_t i = 1; i < changes.size(); ++i)
                EXPECT_EQ(changes[i].card, changes[i % 2].card) << "change " << i;
            EXPECT_NE(changes[0].card, changes[1].card);
        }
        // The streamed part runs only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(logs->Texts(LogLevel::Error).empty()) << logs->Texts(LogLevel::Error).front();
        EXPECT_TRUE(logs->Texts(LogLevel::Warning).empty()) << logs->Texts(LogLevel::Warning).front();
        // The next case calls Make again, so the old cards are destroyed and a step is run first.
        engine::Destroy(tips->gameObject());
        Step();
    }
}

TEST_F(ReferenceBoardTest, EveryCardOfTheSetShowsItsRuleInEachLanguageOfTheTable) {
    using Marvolt::Localization::Settings;
    using Marvolt::Localization::Texts;
    Make();
    GameStart();
    // The shown card and the spares, in the set's order.
    std::vector<ReferenceItem*> cards{Shown()};
    for (const auto& spare : ReferenceManager::Instance()->ItemList)
        cards.push_back(spare.get());
    ASSERT_EQ(cards.size(), HintTemplates::Cards.size());
    for (const HintTemplates::Card& card : HintTemplates::Cards)
        EXPECT_TRUE(Texts::document()->ContainsKey(card.key)) << card.key;
    const std::vector<Marvolt::Localization::LanguageId>& languages = Texts::document()->Languages();
    // With a single language the count at the end could not show that the texts change.
    ASSERT_GE(languages.size(), 2u);
    std::set<std::string> seen;
    for (Marvolt::Localization::LanguageId language : languages) {
        Settings::SetLanguage(language);
        Step();
        for (ReferenceItem* item : cards) {
            const std::string& shown = item->TextList.front()->TextValue();
            // A card's text may be any rule of the set in this language; which card holds which
            // rule is not checked here. Two cards with the same rule would show in the final
            // count.
            const bool fromTheSet = std::any_of(HintTemplates::Cards.begin(), HintTemplates::Cards.end(),
                                                [&](const HintTemplates::Card& card) {
                                                    return shown == (*Texts::document())(card.key, language);
                                                });
            EXPECT_TRUE(fromTheSet) << "\"" << shown << "\" is a rule of the set in language "
                                    << static_cast<int>(language);
            seen.insert(shown);
        }
    }
    // The set of texts drops duplicates, so with 5 cards and 2 languages it must hold 10; one rule
    // left untranslated would make it 9.
    EXPECT_EQ(seen.size(), HintTemplates::Cards.size() * languages.size())
        << "every rule differs in each language";
}

TEST_F(ReferenceBoardTest, OnATallScreenEverySpareCardIsSmallerBeforeTheFirstIsShown) {
    struct Case {
        const char* name;
        bool sabre; // the loading found the screen tall
        bool high;  // the game screen has taken its tall layout
    };
    const float small = ReferenceManager::TallScreenScale;
    for (const Case& c : {Case{"a tall screen", true, false}, Case{"the tall game screen", false, true},
                          Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        // Both flags are set before Make, because the cards take their scale while they are being
        // made.
        Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre = c.sabre;
        Marvolt::UI::LayoutSignals::SetHigh(c.high);
        Make();
        // Switched off at once: the small scale has to stay although the signal is gone.
        Marvolt::UI::LayoutSignals::SetHigh(false);
        ASSERT_EQ(ReferenceManager::Instance()->ItemList.size(), HintTemplates::Cards.size());
        for (const auto& spare : ReferenceManager::Instance()->ItemList)
            EXPECT_EQ(spare->transform()->localScale(), (engine::Vector3{small, small, small}));
        // Showing a card moves it to another parent, and its local scale must come through
        // unchanged.
        GameStart();
        EXPECT_EQ(Shown()->transform()->localScale(), (engine::Vector3{small, small, small}));
        engine::Destroy(tips->gameObject());
        Step();
    }
}

} // namespace
