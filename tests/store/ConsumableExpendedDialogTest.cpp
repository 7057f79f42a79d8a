/*
 * Opens the four dialogs offered when a booster has run out and plays through every way to leave
 * them: watching a video, buying a pack of one or three, or cancelling. A table gives each
 * dialog's prices, video allowance and report name, so most tests run the same steps for all four.
 * Tests set the wallets and used videos before Open, tap a button, then compare balances, the
 * popup queue and the reported purchase. Wallets, booster counts and the popup queue carry over
 * between passes of a loop, so each pass sets or clears what it depends on.
 */
#include "store/ConsumableExpendedDialog.h"

#include "ExpendedScene.h"
#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "foundation/RemoteData.h"
#include "foundation/RemoteSettings.h"
#include "localization/Texts.h"
#include "store/ConsumableButton.h"
#include "store/ConverterDialog.h"
#include "text/Text.h"
#include "ui/BackManager.h"
#include "ui/DialogData.h"
#include "ui/MonologData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using Marvolt::UI::ViewParam;

// One row per booster dialog. pack1 and pack3 are coin prices, and count points to the store
// getter for that booster.
struct Kind {
    const char* name;
    PopupID id;
    int (Store::*count)();
    int pack1, pack3;
    // Videos that may be watched per game. Tests turn it into a used count: with 3 allowed and 1
    // left, 2 are marked as used.
    int allowance;
    // The name used in the purchase report. The cancel event may use another one: Change reports
    // "change" here but "hand" there.
    const char* analytics;
    // Selects the dialogs whose button positions the row test checks; Undo is left out of it.
    bool rowLayout;
};

const Kind Kinds[] = {
    {"Undo", PopupID::DialogUndoExpended, &Store::UndoCount, 160, 450, 3, "undo", false},
    {"Shuffle", PopupID::DialogShuffleExpended, &Store::ShuffleCount, 160, 450, 10, "shuffle", true},
    {"Destroy", PopupID::DialogDestroyExpended, &Store::DestroyCount, 350, 950, 5, "destroy", true},
    {"Change", PopupID::DialogChangeExpended, &Store::ChangeCount, 350, 950, 5, "change", true},
};

class ConsumableExpendedDialogTest : public expended_test::ExpendedScene {
protected:
    void SetUp() override {
        ExpendedScene::SetUp();
        // A static flag outlives the test that sets it, so it is cleared before and after each
        // test.
        Board::IsNothingMatching = false;
    }
    void TearDown() override {
        Board::IsNothingMatching = false;
        ExpendedScene::TearDown();
    }
    // The parameter can carry the action to run after a booster is credited; without one the
    // dialog opens with null.
    ConsumableExpendedDialog* Open(const Kind& kind, std::shared_ptr<ViewParam> param = nullptr) {
        return OpenShown<ConsumableExpendedDialog>(kind.id, std::move(param));
    }
    // Uses up videos of this game for the booster.
    static void UseVideos(const Kind& kind, int used) {
        // Held by reference so that the assignment reaches the running session and not a copy.
        auto& data = SessionController::Instance().Data();
        switch (kind.id) {
        case PopupID::DialogUndoExpended:
            data.countVideoForUseUndo = used;
            break;
        case PopupID::DialogShuffleExpended:
            data.countVideoForUseShuffle = used;
            break;
        case PopupID::DialogDestroyExpended:
            data.countVideoForUseDestroy = used;
            break;
        // The default branch stands for the Change dialog. Another row in Kinds would end up on
        // this counter too unless it gets its own case here and in VideosUsed.
        default:
            data.countVideoForUseChange = used;
            break;
        }
    }
    static int VideosUsed(const Kind& kind) {
        auto& data = SessionController::Instance().Data();
        switch (kind.id) {
        case PopupID::DialogUndoExpended:
            return data.countVideoForUseUndo;
        case PopupID::DialogShuffleExpended:
            return data.countVideoForUseShuffle;
        case PopupID::DialogDestroyExpended:
            return data.countVideoForUseDestroy;
        default:
            return data.countVideoForUseChange;
        }
    }
    static int Boosters(const Kind& kind) { return (S().*kind.count)(); }
    static bool VideoShown(ConsumableExpendedDialog* dialog) {
        return dialog->_adsVideoButton->gameObject()->activeInHierarchy();
    }
    static float X(TouchItem* item) { return item->transform()->localPosition().x; }
    static float VideoX(ConsumableExpendedDialog* dialog) {
        // Reads the parent's position, because the row places the video button through its parent,
        // while the pack buttons are placed directly.
        return dialog->_adsVideoButton->transform()->parent()->localPosition().x;
    }
    // The conversion dialog's answer, as the player gives it.
    void AnswerConversion(bool yes) {
        ASSERT_EQ(PopupManager::Opened(), PopupID::ConvertDialog);
        auto* converter = PopupManager::Get<ConverterDialog>(PopupID::ConvertDialog);
        ASSERT_NE(converter, nullptr);
        TapOn(yes ? converter->positiveButton.get() : converter->negativeButton.get());
    }
};

TEST_F(ConsumableExpendedDialogTest, TheRowTakesThreeButtonsWithAVideoAndTwoWithout) {
    for (const Kind& kind : Kinds) {
        if (!kind.rowLayout)
            continue;
        for (bool video : {true, false}) {
            // Set before Open, since the row is laid out according to whether a video is ready at
            // that moment.
            ads->loaded = video;
            auto* dialog = Open(kind);
            ASSERT_NE(dialog, nullptr) << kind.name;
            EXPECT_EQ(VideoShown(dialog), video) << kind.name;
            if (video) {
                // Three buttons stand 4.1 apart, at 1.9, 6.0 and 10.1. Without the video the two
                // packs move to 3.55 and 8.35, which is 4.8 apart.
                EXPECT_FLOAT_EQ(VideoX(dialog), 1.9f) << kind.name;
                EXPECT_FLOAT_EQ(X(dialog->_buyPack1Button.get()), 6.0f) << kind.name;
                EXPECT_FLOAT_EQ(X(dialog->_buyPack3Button.get()), 10.1f) << kind.name;
            } else {
                EXPECT_FLOAT_EQ(X(dialog->_buyPack1Button.get()), 3.55f) << kind.name;
                EXPECT_FLOAT_EQ(X(dialog->_buyPack3Button.get()), 8.35f) << kind.name;
            }
            EXPECT_EQ(dialog->_buyPack1Button->text->TextValue(), std::to_string(kind.pack1)) << kind.name;
            EXPECT_EQ(dialog->_buyPack3Button->text->TextValue(), std::to_string(kind.pack3)) << kind.name;
            // Opening the dialog is enough to mark it as the place of use; nothing has been tapped
            // yet.
            EXPECT_EQ(ConsumableButton::LastPlaceOfUse, ConsumableLastPlaceOfUse::ConsumableExpended)
                << kind.name;
            BackManager::Back();
            Advance(1);
            // A dialog still in the queue would get in the way of the next Open, so the test stops
            // here.
            ASSERT_TRUE(PopupManager::IsQueueEmpty()) << kind.name;
        }
    }
}

// What each tap does, from the wallets and the videos left: the booster credited, the coins
// and crystals after, the popup that follows, and the purchase reported.
TEST_F(ConsumableExpendedDialogTest, EachTapFromTheWalletsAndTheVideosLeft) {
    enum class Tap { Video, Pack1, Pack3, Cancel };
    struct Case {
        const char* name;
        int coins, crystals;
        int videosLeft;
        Tap tap;
        bool videoShown;
        int boosters;
        // Coins and crystals after, as the price asks (-1: the pack's price taken from coins).
        int coinsAfter, crystalsAfter;
        PopupID next;
        const char* currency; // the purchase's report, or none
    };
    // The cases are rebuilt for each dialog because their wallets depend on its prices: a "pack of
    // 1 short of coins" is 159 coins for Undo and 349 for Destroy.
    for (const Kind& kind : Kinds) {
        const Case cases[] = {
            {"video", 0, 0, 1, Tap::Video, true, 1, 0, 0, PopupID::Unregistered, "ads"},
            {"no video left", 0, 0, 0, Tap::Video, false, 0, 0, 0, PopupID::Unregistered, nullptr},
            {"pack of 1 with coins", kind.pack1, 0, 1, Tap::Pack1, true, 1, 0, 0, PopupID::Unregistered,
             "soft"},
            {"pack of 3 with coins", kind.pack3 + 5, 0, 0, Tap::Pack3, false, 3, 5, 0, PopupID::Unregistered,
             "soft"},
            {"pack of 1 short of coins", kind.pack1 - 1, 10, 1, Tap::Pack1, true, 0, kind.pack1 - 1, 10,
             PopupID::ConvertDialog, nullptr},
            {"cancel", 1000, 0, 1, Tap::Cancel, true, 0, 1000, 0, PopupID::Unregistered, nullptr},
        };
        for (const Case& c : cases) {
            const std::string where = std::string(kind.name) + ", " + c.name;
            Wallets(c.coins, c.crystals);
            // Converts videos left into videos used: Shuffle allows 10, so 1 left means 9 used,
            // and 0 left hides the button.
            UseVideos(kind, kind.allowance - c.videosLeft);
            bought.clear();
            auto* dialog = Open(kind);
            ASSERT_NE(dialog, nullptr) << where;
            EXPECT_EQ(VideoShown(dialog), c.videoShown) << where;
            TouchItem* button = c.tap == Tap::Video   ? dialog->_adsVideoButton.get()
                                : c.tap == Tap::Pack1 ? dialog->_buyPack1Button.get()
                                : c.tap == Tap::Pack3 ? dialog->_buyPack3Button.get()
                                                      : dialog->_closeButton.get();
            // With no video left there is no button to tap, so the dialog is closed with Back and
            // the checks below confirm that nothing was granted. A video needs the longer
            // VideoSettle before its result can be read.
            if (c.videoShown || c.tap != Tap::Video)
                TapOn(button, c.tap == Tap::Video ? VideoSettle : 1);
            else
                BackManager::Back(), Advance(1);
            EXPECT_EQ(Boosters(kind), c.boosters) << where;
            // In the short case the wallet must be untouched while the conversion dialog waits for
            // an answer.
            EXPECT_EQ(S().AllCoin(), c.coinsAfter) << where;
            EXPECT_EQ(S().AllCrystal(), c.crystalsAfter) << where;
            EXPECT_EQ(PopupManager::Opened(), c.next) << where;
            if (c.currency) {
                // Stops before front() is called on an empty list.
                ASSERT_EQ(bought.size(), 1u) << where;
                auto [item, count, cost, currency] = bought.front();
                EXPECT_EQ(item, kind.analytics) << where;
                EXPECT_EQ(count, c.boosters) << where;
                // A video is reported with a cost of 0, a pack with its full coin price.
                EXPECT_EQ(cost, c.tap == Tap::Video   ? 0
                                : c.tap == Tap::Pack1 ? kind.pack1
                                                      : kind.pack3)
                    << where;
                EXPECT_EQ(currency, c.currency) << where;
            } else {
                EXPECT_TRUE(bought.empty()) << where;
            }
            // Leave the wallets and the queue empty for the next case.
            while (!PopupManager::IsQueueEmpty()) {
                // Repeats until the queue is empty because closing one popup can bring up another,
                // as a declined conversion reopens the booster's dialog.
                BackManager::Back();
                Advance(1);
            }
            Wallets(0, 0);
            S().ClearConsumables();
        }
    }
}

TEST_F(ConsumableExpendedDialogTest, OnlyAWatchedVideoCountsAgainstTheAllowance) {
    for (const Kind& kind : Kinds) {
        UseVideos(kind, 0);
        // The video is loaded and can be started but isn't watched to the end, so neither the
        // allowance nor the booster count may change.
        ads->watched = false;
        auto* dialog = Open(kind);
        TapOn(dialog->_adsVideoButton.get(), VideoSettle);
        EXPECT_EQ(VideosUsed(kind), 0) << kind.name;
        EXPECT_EQ(Boosters(kind), 0) << kind.name;
        // The mentor says no video could be shown.
        ASSERT_EQ(PopupManager::Opened(), PopupID::Monolog) << kind.name;
        auto monolog = PopupManager::Head().param()->Monolog();
        // Needed before the message and emotion are read through this pointer.
        ASSERT_TRUE(monolog) << kind.name;
        EXPECT_EQ(monolog->Message, Marvolt::Localization::Texts::Reward_monolog_video_not_available())
            << kind.name;
        EXPECT_EQ(monolog->Emotion, MentorEmotion::Panic) << kind.name;
        BackManager::Back();
        Advance(1);
        // The same dialog again, now with a completed video: both counters go from 0 to 1.
        ads->watched = true;
        dialog = Open(kind);
        TapOn(dialog->_adsVideoButton.get(), VideoSettle);
        EXPECT_EQ(VideosUsed(kind), 1) << kind.name;
        EXPECT_EQ(Boosters(kind), 1) << kind.name;
        S().ClearConsumables();
    }
}

TEST_F(ConsumableExpendedDialogTest, AVideoGoneSinceTheOpenGetsTheMonologInEveryDialog) {
    for (const Kind& kind : Kinds) {
        // Set again on every pass, because the previous one ends with no video loaded.
        ads->loaded = true;
        auto* dialog = Open(kind);
        ASSERT_TRUE(VideoShown(dialog)) << kind.name;
        // The button is already visible when the video disappears, so the tap has to check again
        // and not rely on what was true at opening.
        ads->loaded = false;
        TapOn(dialog->_adsVideoButton.get(), VideoSettle);
        // No video was even started, unlike one that is started but not finished.
        EXPECT_EQ(ads->shown, 0) << kind.name;
        EXPECT_EQ(Boosters(kind), 0) << kind.name;
        EXPECT_EQ(PopupManager::Opened(), PopupID::Monolog) << kind.name;
        BackManager::Back();
        Advance(1);
    }
}

TEST_F(ConsumableExpendedDialogTest, TheCallersContinuationRunsOnceTheBoosterIsCredited) {
    for (const Kind& kind : Kinds) {
        for (bool video : {true, false}) {
            const std::string where = std::string(kind.name) + (video ? ", video" : ", pack");
            // Exactly one pack's price, so the pack branch can pay without a conversion.
            Wallets(kind.pack1, 0);
            UseVideos(kind, 0);
            auto param = std::make_shared<ViewParam>();
            // The -1 tells an action that never ran apart from one that ran before the booster
            // arrived, which would record 0.
            int runs = 0, boostersThen = -1;
            bool closedThen = false;
            // Records the state at the moment of the call. The action may want to use the booster
            // at once, so the credit and the closing of the dialog must both come first.
            param->Action = [&, kind] {
                ++runs;
                boostersThen = Boosters(kind);
                closedThen = !PopupManager::IsExistOnQueue(kind.id);
            };
            auto* dialog = Open(kind, param);
            TapOn(video ? dialog->_adsVideoButton.get() : dialog->_buyPack1Button.get(),
                  video ? VideoSettle : 1);
            EXPECT_EQ(runs, 1) << where;
            EXPECT_EQ(boostersThen, 1) << where;
            EXPECT_TRUE(closedThen) << where;
            // The next pass expects exactly 1 booster at the moment of the call, so this one is
            // removed.
            S().ClearConsumables();
        }
    }
}

TEST_F(ConsumableExpendedDialogTest, ADeclinedConversionReopensTheSameDialogWithTheSameContinuation) {
    for (const Kind& kind : Kinds) {
        // Exactly 17 coins short, the worth of one crystal. For Undo that is 433 coins; after
        // conversion 433 + 17 = 450 pays for the pack, leaving 0 coins and 4 of 5 crystals.
        Wallets(kind.pack3 - 17, 5);
        auto param = std::make_shared<ViewParam>();
        int runs = 0;
        param->Action = [&runs] {
            ++runs;
        };
        auto* dialog = Open(kind, param);
        TapOn(dialog->_buyPack3Button.get());
        AnswerConversion(false);
        ASSERT_EQ(PopupManager::Opened(), kind.id) << kind.name;
        // Compares pointers: the reopened dialog must carry the same parameter object, or the
        // caller's action would be lost.
        EXPECT_EQ(PopupManager::Head().param(), param) << kind.name;
        EXPECT_EQ(S().AllCrystal(), 5) << kind.name;
        // Declining isn't a purchase, so the action must still be waiting for the second attempt.
        EXPECT_EQ(runs, 0) << kind.name;
        // Accepted the second time: one crystal converts and the pack is bought.
        TapOn(dialog->_buyPack3Button.get());
        AnswerConversion(true);
        EXPECT_EQ(Boosters(kind), 3) << kind.name;
        EXPECT_EQ(S().AllCrystal(), 4) << kind.name;
        EXPECT_EQ(S().AllCoin(), 0) << kind.name;
        // One run in total, although the dialog was opened twice with the same action.
        EXPECT_EQ(runs, 1) << kind.name;
        EXPECT_TRUE(PopupManager::IsQueueEmpty()) << kind.name;
        S().ClearConsumables();
    }
}

TEST_F(ConsumableExpendedDialogTest, ShortOfCrystalsTooTheMentorSaysSoAndNothingIsBought) {
    const Kind& kind = Kinds[3];
    // The Change pack costs 350, so 340 coins are missing; at 17 each that takes 20 crystals, and
    // there is only 1.
    Wallets(10, 1);
    auto* dialog = Open(kind);
    TapOn(dialog->_buyPack1Button.get());
    // Accepting can't help here: no partial conversion may happen, so both wallets must end as
    // they started.
    AnswerConversion(true);
    ASSERT_EQ(PopupManager::Opened(), PopupID::Monolog);
    BackManager::Back();
    Advance(1);
    EXPECT_EQ(Boosters(kind), 0);
    EXPECT_EQ(S().AllCoin(), 10);
    EXPECT_EQ(S().AllCrystal(), 1);
}

TEST_F(ConsumableExpendedDialogTest, OneOpeningGrantsAtMostOnce) {
    for (const Kind& kind : Kinds) {
        // Enough coins for several packs, so a second purchase could only be stopped by the dialog
        // itself and not by an empty wallet.
        Wallets(10000, 0);
        auto* dialog = Open(kind);
        // Positions are read before the first tap, because that tap already starts the purchase
        // and the closing of the dialog.
        engine::Vector3 video = dialog->_adsVideoButton->transform()->position();
        engine::Vector3 pack = dialog->_buyPack3Button->transform()->position();
        Tap({pack.x, pack.y});
        // No time is advanced between the taps, so the second and third arrive right after the
        // purchase. Neither may start a video or buy another pack.
        Tap({video.x, video.y});
        Tap({pack.x, pack.y});
        Advance(1);
        EXPECT_EQ(Boosters(kind), 3) << kind.name;
        EXPECT_EQ(S().AllCoin(), 10000 - kind.pack3) << kind.name;
        EXPECT_EQ(ads->shown, 0) << kind.name;
        EXPECT_TRUE(PopupManager::IsQueueEmpty()) << kind.name;
        S().ClearConsumables();
    }
}

TEST_F(ConsumableExpendedDialogTest, TheCancelIsReportedWithTheBoostersName) {
    std::vector<std::string> names;
    // Collects the names in the order they are raised, so one comparison covers both the names and
    // a single report per cancel.
    ConsumableExpendedDialog::CancelClicked() += [&names](const std::string& name) {
        names.push_back(name);
    };
    for (const Kind& kind : Kinds)
        TapOn(Open(kind)->_closeButton.get());
    // The order follows Kinds. The last name is "hand", not the "change" used in that dialog's
    // purchase reports.
    EXPECT_EQ(names, (std::vector<std::string>{"undo", "shuffle", "destroy", "hand"}));
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

// The temporary stream is destroyed at the end of its statement, which closes the file, so the
// prices are on disk before the dialog opens.
TEST_F(ConsumableExpendedDialogTest, ThePricesAreTheRemoteSettingsAndTheCoinsTellWhatIsAffordable) {
    // Prices kept from an earlier run's remote settings, other than the shipped 160 and 450.
    std::ofstream(std::filesystem::path(engine::Platform::persistentDataPath()) /
                  Marvolt::RemoteSettings::CacheFileName)
        << R"({"shuffle1Cost": 200, "shuffle3Cost": 500})";
    // The Shuffle row, matching the two keys written to the file above.
    const Kind& kind = Kinds[1];
    auto* dialog = Open(kind);
    EXPECT_EQ(dialog->Pack1Cost(), 200);
    EXPECT_EQ(dialog->Pack3Cost(), 500);
    // The wallet changes while the dialog is open, so the answers must come from the current coins
    // and not from those at opening.
    Wallets(199, 0);
    EXPECT_FALSE(dialog->CanBuyPack1()) << "one coin short of the remote price";
    // A wallet equal to the price is enough: 200 covers the single booster at 200 but not the pack
    // of three at 500.
    Wallets(200, 0);
    EXPECT_TRUE(dialog->CanBuyPack1());
    EXPECT_FALSE(dialog->CanBuyPack3());
}

} // namespace
