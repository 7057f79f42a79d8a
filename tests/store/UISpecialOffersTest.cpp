// The store's special-offer strip and the offer window over the real schedule: the scroll
// lengths by screen, the view taken and slid in, the two-offer view's inner offers bought one
// by one, the hide delay, a crystal price the player cannot pay, views handed out again, and
// the window's countdown at the run's end.

#include "store/screens/UISpecialOffers.h"

#include "FakePurchaseBackend.h"
#include "StoreSideScene.h"
#include "foundation/GameAnswers.h"
#include "localization/Settings.h"
#include "store/BonusOfferWithConsumables.h"
#include "store/EpicOffer.h"
#include "store/LegendaryOffer.h"
#include "store/SpecialOfferView.h"
#include "store/SpecialOfferViews.h"
#include "store/SpecialOffers.h"
#include "store/screens/SpecialOfferWindow.h"
#include "tutorials/Tutorial.h"
#include "ui/LayoutSignals.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include "foundation/GlobalTimer.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Marvolt::Brickmoor::StoreSystem;
using namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// Answers the two questions the layout asks about the screen. A test sets the flags and then
// installs the object, before it builds the panel that is to read them.
struct Screen : Marvolt::GameAnswers {
    bool tall = false, banner = false;
    bool IsSabre() override { return tall; }
    bool BannerShowed() override { return banner; }
};

class UISpecialOffersTest : public store_test::StoreScene {
protected:
    void SetUp() override {
        // The tutorial state is set before the base SetUp, which creates the store panel.
        Tutorial::SetIsCompleted(true);
        StoreScene::SetUp();
        SpecialOfferViews::Register();
        SpecialOfferWindow::Register();
        // The pool description lists the three view templates by name with a count of 0, and the
        // pool made from it is installed before a test starts an offer.
        nlohmann::json objects = nlohmann::json::array();
        for (const char* name : {TwoOfferView::TemplateName, BonusOfferWithConsumablesView::TemplateName,
                                 OneChestAndHardWithCardsView::TemplateName})
            objects.push_back({{"template", name}, {"count", 0}});
        auto pool = Marvolt::PoolObjects::FromJson({{"objects", objects}});
        Marvolt::PoolObjects::SetInstance(std::move(pool));
        offers = store->gameObject()->GetComponent<Marvolt::Brickmoor::StoreSystem::UISpecialOffers>();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // offers without checking it.
        ASSERT_TRUE(offers);
    }
    // Seconds of play: frames for the slides, and the schedule's countdowns ticked.
    void Play(float seconds) {
        // Whole seconds each bring one tick, and the rest passes as frames without a tick.
        // Play(1.2f) thus advances about 1.25 s but takes a single second off a countdown.
        for (int s = 0; s < static_cast<int>(seconds); ++s) {
            Advance(1.0f);
            Marvolt::GlobalTimer::Tick().SafeInvoke();
        }
        Advance(seconds - static_cast<float>(static_cast<int>(seconds)) + 0.05f);
    }
    // One Shuffle for 50 crystals, with 30 held.
    void RunACrystalPricedOffer() {
        // A price of 50 against 30 crystals held leaves the player 20 short, the number the tests
        // below expect. The offer is put into the schedule before Run starts it.
        auto offer = std::make_shared<BonusOfferWithConsumables>(0, 1, 0, 0);
        offer->AddPrice(50).AddDuration(24);
        SpecialOffers::Offers().SetOffers({offer});
        Wallets(0, 30);
        SpecialOffers::Run();
        Play(1.2f);
    }
    // Gives null when no offer is shown or when the current view is of another type, so the tests
    // check it before use.
    TwoOfferView* Two() { return dynamic_cast<TwoOfferView*>(UISpecialOffers::GetCurrentSpecialOffer()); }
    void OpenWindow() {
        SpecialOfferWindow::Build(nullptr);
        Step();
        WindowManager::Open(WindowID::SpecialOfferWindow, nullptr);
        // Opening takes several frames, so the loop waits until the window reports itself open and
        // gives up after 90.
        for (int i = 0; i < 90 && !WindowManager::IsOpen(WindowID::SpecialOfferWindow); ++i)
            Step();
        // A failure here leaves this helper but not the calling test, which therefore checks the
        // window pointer itself where it matters.
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::SpecialOfferWindow));
    }

    UISpecialOffers* offers = nullptr;
};

// An offer adds 14 to the length in every row. Against the plain 50, the banner adds 3, the high
// layout 1 more, and a tall screen takes 6 off.
TEST_F(UISpecialOffersTest, TheScrollLengthsFollowTheBannerAndTheScreen) {
    struct Case {
        const char* name;
        bool banner, high, tall;
        float with, without;
    } cases[] = {
        {"plain", false, false, false, 50, 36},
        {"after the banner", true, false, false, 53, 39},
        {"high, after the banner", true, true, false, 54, 40},
        {"tall", false, false, true, 44, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<Screen>();
        screen->banner = c.banner;
        // The answers and the high flag are in place before the panel is built, and every row
        // builds its own panel.
        screen->tall = c.tall;
        Marvolt::GameAnswers::Install(screen);
        Marvolt::UI::LayoutSignals::SetHigh(c.high);
        auto* panel = Marvolt::Brickmoor::UI::UISideStore::Build(strip->transform(), 20);
        auto* built = panel->gameObject()->GetComponent<Marvolt::Brickmoor::StoreSystem::UISpecialOffers>();
        EXPECT_EQ(built->LengthWithSpecialOffer(), c.with);
        EXPECT_EQ(built->LengthWithoutSpecialOffer(), c.without);
        // No offer has been started, so the length in use is the shorter one.
        EXPECT_EQ(built->ScrollContentLength(), c.without);
        engine::Destroy(panel->gameObject());
        Step();
    }
}

TEST_F(UISpecialOffersTest, TheStripShowsTheRunningOfferAndItsCountdown) {
    SpecialOffers::Run();
    Play(1.2f);
    TwoOfferView* view = Two();
    ASSERT_TRUE(view);
    EXPECT_TRUE(UISpecialOffers::SpecialOfferShowed());
    EXPECT_EQ(offers->ScrollContentLength(), offers->LengthWithSpecialOffer());
    // Both halves must have arrived: the strip at its end position and the ordinary content moved
    // to make room for it.
    EXPECT_EQ(offers->_specialOffersParent->localPosition().x, offers->specialOfferEndPosition.x);
    EXPECT_EQ(offers->_nonSpecialOfferContent->localPosition().y,
              offers->nonSpecialOfferContentWithSpecialOfferPosition.y);
    Play(2);
    // The offer runs for 48 hours. The first Play gave one tick and this one two, so three seconds
    // are gone.
    EXPECT_EQ(view->durationTimer->TextValue(), "47:59:57");
}

TEST_F(UISpecialOffersTest, TheInnerOffersOfTheTwoOfferViewAreBoughtOneByOneThenTheRunEnds) {
    store_testing::UsePurchases(PurchaseResult::Confirmed);
    SpecialOffers::Run();
    Play(1.2f);
    TwoOfferView* view = Two();
    ASSERT_TRUE(view);
    // The balance is read after the run has started, so the sums below hold whatever the wallet
    // held before.
    const int crystals = Store::Instance().AllCrystal();
    view->EpicOffer->OnClaimClicked();
    EXPECT_TRUE(view->EpicOffer->IsBought());
    EXPECT_FALSE(view->LegendaryOffer->IsBought());
    EXPECT_EQ(Store::Instance().AllCrystal(), crystals + 700);
    // One inner offer is still unsold, so the run has to go on; it ends with the second purchase.
    EXPECT_TRUE(SpecialOffers::Offers().IsCurrentEnabled());
    Play(1);
    EXPECT_EQ(view->durationTimer->TextValue(), "47:59:58");
    // The hide delay is 0 s before the game-start window has been shown.
    EXPECT_EQ(offers->DelayBeforeOfferHide(), 0);
    view->LegendaryOffer->OnClaimClicked();
    EXPECT_EQ(Store::Instance().AllCrystal(), crystals + 700 + 1500);
    // The run ends at once with the purchase, but the strip needs the frames played below to slide
    // out before the shorter length returns.
    EXPECT_FALSE(SpecialOffers::Offers().IsCurrentEnabled());
    Play(1.2f);
    EXPECT_FALSE(UISpecialOffers::SpecialOfferShowed());
    EXPECT_EQ(offers->ScrollContentLength(), offers->LengthWithoutSpecialOffer());
}

TEST_F(UISpecialOffersTest, ABoughtInnerOfferStartsBoughtInALaterRun) {
    // This offer is a new object and not one taken from the schedule, so the view cannot recognise
    // it by its pointer. It is recorded before Run, as a purchase from an earlier run would be.
    auto epic = std::make_shared<EpicOffer>(700, 10, 1500, ChestType::Legendary);
    SpecialOffers::Offers().AddBoughtOffer(epic);
    SpecialOffers::Run();
    Play(1.2f);
    ASSERT_TRUE(Two());
    EXPECT_TRUE(Two()->EpicOffer->IsBought());
    EXPECT_FALSE(Two()->LegendaryOffer->IsBought());
}

TEST_F(UISpecialOffersTest, ACrystalPriceThePlayerCannotPayAsksForTheCrystalsMissing) {
    RunACrystalPricedOffer();
    SpecialOfferView* view = UISpecialOffers::GetCurrentSpecialOffer();
    ASSERT_TRUE(view);
    int missing = 0;
    // The view reports how many crystals are missing, 50 - 30 = 20, and not the price.
    view->NotEnoughCrystals.Add([&](int count) { missing = count; });
    view->OnClaimClicked();
    EXPECT_EQ(missing, 20);
    EXPECT_TRUE(SpecialOffers::Offers().BoughtSpecialOffers().empty());
    Wallets(0, 50);
    // The refused claim must leave the offer on sale: the same view is claimed again, now with
    // exactly 50 crystals, and the balance ends at 0.
    view->OnClaimClicked();
    EXPECT_EQ(Store::Instance().AllCrystal(), 0);
    EXPECT_EQ(Store::Instance().ShuffleCount(), 1);
}

TEST_F(UISpecialOffersTest, AReleasedViewIsResetAndHandedOutAgain) {
    auto offer = SpecialOffers::Offers().GetOffers()[0];
    SpecialOfferView* first = SpecialOfferViews::ViewFor(offer);
    ASSERT_TRUE(first);
    // The view is given an offer and marked as bought first, so that the release has something to
    // clear. A state left over would show the next offer as already sold.
    first->SetOffer(offer);
    first->SetBoughtState();
    SpecialOfferViews::Release(first);
    EXPECT_TRUE(first->CanUse());
    EXPECT_FALSE(first->IsBought());
    EXPECT_FALSE(first->GetOffer());
    // The same pointer must come back, which shows that the view is reused and not built again.
    EXPECT_EQ(SpecialOfferViews::ViewFor(offer), first);
}

TEST_F(UISpecialOffersTest, ALanguageChangeRewritesTheBonusOffersBoosters) {
    using Marvolt::Localization::LanguageId;
    // The language is shared by the whole program, so the test sets it at the start and puts
    // English back at the end.
    Marvolt::Localization::Settings::SetLanguage(LanguageId::English);
    auto offer = SpecialOffers::Offers().GetOffers()[2];
    auto* view = dynamic_cast<BonusOfferWithConsumablesView*>(SpecialOfferViews::ViewFor(offer));
    ASSERT_TRUE(view);
    view->SetOffer(offer);
    EXPECT_EQ(view->_shuffle->TextValue(), "Shuffle x50");
    EXPECT_EQ(view->_hand->TextValue(), "Change x20");
    EXPECT_EQ(view->_crystals->TextValue(), "Crystals x500");
    Marvolt::Localization::Settings::SetLanguage(LanguageId::Russian);
    // SetOffer is not called again: the view must rewrite its texts itself when the language
    // changes.
    EXPECT_EQ(view->_destroy->TextValue(), "Снос x20");
    EXPECT_EQ(view->_shuffle->TextValue(), "Перетасовка x50");
    // This field shows the bare number, so it reads the same in both languages.
    EXPECT_EQ(view->hardCount->TextValue(), "500");
    Marvolt::Localization::Settings::SetLanguage(LanguageId::English);
}

TEST_F(UISpecialOffersTest, TheWindowShowsTheRunOutAndThePauseWaitsForItToClose) {
    // The window frame is built and made active before the window is opened.
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    SpecialOffers::Run();
    Play(1.2f);
    OpenWindow();
    auto* window = WindowManager::Get<SpecialOfferWindow>(WindowID::SpecialOfferWindow);
    ASSERT_TRUE(window && window->SpecialOfferView);
    // The window shows the countdown in its own Timer, so the view inside it must hide the one it
    // brings along.
    EXPECT_FALSE(window->SpecialOfferView->DurationTimer()->activeSelf());
    int ended = 0;
    SpecialOffers::DurationTimerComplete().Add([&] { ++ended; });
    // The clock moves and the pause signal carries the same 48 hours in seconds, as if the game
    // had been left for the whole run.
    engine::Clock::Advance(std::chrono::hours(48));
    Marvolt::GlobalTimer::SecondsChangeInPause().SafeInvoke(48 * 3600.0f);
    Step();
    EXPECT_EQ(window->Timer->TextValue(), "00:00:00");
    // The label already stands at zero, but the end is held back while the window is open, and the
    // strip keeps its offer too. Otherwise the offer would vanish under the player's eyes.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(UISpecialOffers::SpecialOfferShowed());
    WindowManager::Close(WindowID::SpecialOfferWindow);
    for (int i = 0; i < 90 && WindowManager::Opened() == WindowID::SpecialOfferWindow; ++i)
        Step();
    // Closing the window releases the held end, and it must be announced exactly once.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(window->SpecialOfferView);
}

TEST_F(UISpecialOffersTest, AnInnerOfferBoughtInTheWindowIsBoughtInTheStripToo) {
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    store_testing::UsePurchases(PurchaseResult::Confirmed);
    SpecialOffers::Run();
    Play(1.2f);
    OpenWindow();
    auto* window = WindowManager::Get<SpecialOfferWindow>(WindowID::SpecialOfferWindow);
    auto* inWindow = dynamic_cast<TwoOfferView*>(window->SpecialOfferView.get());
    // The window and the strip show the same offer through two separate views, so a purchase in
    // one has to reach the other.
    ASSERT_TRUE(inWindow && Two() && inWindow != Two());
    inWindow->EpicOffer->OnClaimClicked();
    EXPECT_TRUE(Two()->EpicOffer->IsBought());
    EXPECT_FALSE(Two()->LegendaryOffer->IsBought());
    // The balance is taken after the first purchase, so the second claim, made on the strip's
    // view, must add nothing to it.
    const int crystals = Store::Instance().AllCrystal();
    Two()->EpicOffer->OnClaimClicked();
    EXPECT_EQ(Store::Instance().AllCrystal(), crystals) << "bought once, never sold again";
    // One sale leaves one entry, although the claim was made on both views.
    EXPECT_EQ(SpecialOffers::Offers().BoughtSpecialOffers().size(), 1u);
}

TEST_F(UISpecialOffersTest, ACrystalShortageInTheWindowClosesItAndOpensTheStoreAtTheCrystals) {
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    RunACrystalPricedOffer();
    OpenWindow();
    auto* window = WindowManager::Get<SpecialOfferWindow>(WindowID::SpecialOfferWindow);
    ASSERT_TRUE(window && window->SpecialOfferView);
    window->SpecialOfferView->OnClaimClicked();
    // The shortage closes the window over several frames, so the test waits for that, up to 90
    // frames, and then runs 40 more for the store to open.
    for (int i = 0; i < 90 && WindowManager::Opened() == WindowID::SpecialOfferWindow; ++i)
        Step();
    Step(40);
    EXPECT_NE(WindowManager::Opened(), WindowID::SpecialOfferWindow);
    EXPECT_TRUE(SpecialOffers::Offers().BoughtSpecialOffers().empty());
    // The parameters the store was opened with are checked step by step, because the pointer and
    // the key must exist before the value is read.
    ASSERT_TRUE(store->param);
    EXPECT_TRUE(store->param->ContainsKey("ToCrystals"));
    ASSERT_TRUE(store->param->ContainsKey("hardCount"));
    // The shortage of 50 - 30 = 20 must survive the change of screens, since the store picks the
    // pack to highlight by it.
    EXPECT_EQ(store->param->Get<int>("hardCount"), 20);
}

} // namespace
