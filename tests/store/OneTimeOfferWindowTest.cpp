// The one-time offer: the booster it is opened for, the 100 boosters a claim grants (saved
// at the tap), the ignored second tap and the close button that grants nothing.

#include "store/OneTimeOfferWindow.h"

#include "OfferWindowsScene.h"
#include "engine/Rendering.h"
#include "services/AnalyticsCollector.h"
#include "store/OldPrice.h"
#include "text/Text.h"
#include "ui/BackManager.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Marvolt::UI::ViewParam;

// Opens the one-time offer for one booster after another, claims it by touch and compares the
// count in the store and in the saved record with the count before. A table holds what differs
// between the boosters, so one loop covers them. The second test leaves the window by its close
// button and by the back action and expects the count to stay as it was.
class OneTimeOfferWindowTest : public offer_test::OfferWindowsScene {};

// The expected labels and two ways to read the count: owned asks the live store, saved reads a
// record loaded from storage. Having both shows a grant that reached memory but was not written.
struct Case {
    const char* name;
    ConsumableType type;
    const char* title;
    const char* icon;
    std::function<int()> owned;
    std::function<int(const StoreData&)> saved;
};

// The functions read the store when called, not when the table is built. The Hand row is titled
// "Change" and counted by ChangeCount, although its icon name ends in "hand".
const Case Cases[] = {
    {"Shuffle", ConsumableType::Shuffle, "Shuffle", "OneTimeOffer/one_day_offer_shuffle",
     [] { return Store::Instance().ShuffleCount(); },
     [](const StoreData& d) {
         return d.Shuffle->Value();
     }},
    {"Destroy", ConsumableType::Destroy, "Destroy", "OneTimeOffer/one_day_offer_destroy",
     [] { return Store::Instance().DestroyCount(); },
     [](const StoreData& d) {
         return d.Destroy->Value();
     }},
    {"Change", ConsumableType::Hand, "Change", "OneTimeOffer/one_day_offer_hand",
     [] { return Store::Instance().ChangeCount(); },
     [](const StoreData& d) {
         return d.Change->Value();
     }},
    {"Undo", ConsumableType::Undo, "Undo", "OneTimeOffer/one_day_offer_undo",
     [] { return Store::Instance().UndoCount(); },
     [](const StoreData& d) {
         return d.Undo->Value();
     }},
};

TEST_F(OneTimeOfferWindowTest, AClaimGrantsAHundredOfTheBoosterOnOfferSavedAtTheTapAndClosesTheWindow) {
    for (const Case& c : Cases) {
        // Read again in each pass, so the expected value is always this count plus 100.
        const int before = c.owned();
        OpenShown(WindowID::OneTimeOffer, std::make_shared<ViewParam>("Consumable", c.type));
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::OneTimeOffer)) << c.name;
        EXPECT_EQ(offer->ConsumableName->TextValue(), c.title) << c.name;
        EXPECT_EQ(offer->ConsumableCount->TextValue(), "x100") << c.name;
        EXPECT_EQ(offer->DiscountValue->TextValue(), "-90%") << c.name;
        EXPECT_EQ(offer->ConsumableIcon->sprite, c.icon) << c.name;
        // Checks only that there is an old price, not its text.
        EXPECT_FALSE(offer->OldPrice->OldPriceValue().empty()) << c.name;

        TapItem(offer->Item.get());
        // Granted and saved before the window has finished closing.
        EXPECT_EQ(c.owned(), before + 100) << c.name;
        auto saved = Saved();
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(c.saved(*saved), before + 100) << c.name;
        // The window has had no Advance since the first tap. If this tap were accepted too, the
        // count would be before + 200.
        TapItem(offer->Item.get()); // a second tap while it closes
        Advance(1);
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::OneTimeOffer)) << c.name;
        EXPECT_EQ(c.owned(), before + 100) << c.name << ": the second tap grants nothing";
    }
    const auto& sent = Services::AnalyticsCollector::Instance().Sent();
    int shown = 0;
    for (const auto& report : sent)
        if (report.name == "gmpage_special_offer_shown")
            ++shown;
    // One report for each of the four openings. The second taps add none.
    EXPECT_EQ(shown, 4);
}

// Opens the window twice and leaves it a different way each time, with one count check at the end
// for both.
TEST_F(OneTimeOfferWindowTest, TheCloseButtonAndTheBackActionGrantNothing) {
    const int before = Store::Instance().DestroyCount();
    OpenShown(WindowID::OneTimeOffer, std::make_shared<ViewParam>("Consumable", ConsumableType::Destroy));
    TapItem(offer->closeButton.get());
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::OneTimeOffer));
    // The null parameter names no booster, so this relies on the first opening having set Destroy.
    OpenShown(WindowID::OneTimeOffer, nullptr);
    EXPECT_EQ(offer->Consumable(), ConsumableType::Destroy) << "opened without a booster it keeps the last";
    BackManager::Back();
    Advance(1);
    EXPECT_FALSE(WindowManager::IsOpen(WindowID::OneTimeOffer));
    EXPECT_EQ(Store::Instance().DestroyCount(), before);
}

} // namespace
