// The additional chest (popup 17): the content an opening draws, the video's Gift chest, the
// social tasks with their crystals and the Gift chest after the close, the follow task that
// never took the game away, the login that fails, the cancel's report and the tall layout.

#include "chests/AdditionalChestPopup.h"

#include "ChestPopupScene.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "foundation/Application.h"
#include "foundation/Links.h"
#include "foundation/Loading.h"
#include "localization/Texts.h"
#include "missions/Missions.h"
#include "screens/MentorPopups.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "services/Facebook.h"
#include "services/FakeAds.h"
#include "services/FakeLogins.h"
#include "services/VideoAdsPopup.h"
#include "store/Store.h"
#include "tournament/Tournament.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using Type = AdditionalChestPopup::SubscribeType;
using Marvolt::Localization::Texts;

using services_testing::RefusingSdk;
using services_testing::SilentSdk;

// Each test gets a scene in which the chest popup, the mentor and the video popup can really open,
// with a fake advertisement service whose answer the test sets. Tests drive the popup through its
// buttons, step frames until the popup queue changes, then read crystals, flags and analytics
// reports. The queue, the store and the player id are reached through static calls, so a test with
// several openings has to empty the queue between them.
class AdditionalChestPopupTest : public chests_testing::ChestPopupScene {
protected:
    // The base scene comes first, since the rest builds on it. The templates are registered before
    // the pool that lists them by name is installed.
    void SetUp() override {
        ChestPopupScene::SetUp();
        AdditionalChestPopup::Register();
        MentorPopups::Register();
        Services::VideoAdsPopup::Register();
        chests_testing::InstallChestPopup({"Monolog", "VideoAdsPopup", AdditionalChestPopup::TemplateName});
        auto fake = std::make_unique<services_testing::FakeAds>();
        // The pointer is taken before the move below, which leaves the unique_ptr empty. From then
        // on the service owns the fake and the fixture only borrows it.
        ads = fake.get();
        ads->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        // The collector listens to the popups once loading has completed.
        Services::AnalyticsCollector::Instance().Initialize();
        Marvolt::Brickmoor::Loading::Loading::OnStarted();
        Marvolt::Brickmoor::Loading::Loading::OnComplete();
    }
    static Missions::MissionsPack& Flags() { return Missions::Missions::MissionsPack(); }
    static AdditionalChestPopup* Popup17() { return PopupManager::Get<AdditionalChestPopup>(); }
    // Seeds the random source so that the opening's draws choose the content wanted.
    static void SeedFor(Type wanted) {
        // Tries the seeds 1 to 499, running for each the same choice with the same login state and
        // flags that the opening will see. The result holds only while nothing else draws from the
        // random source between this call and the opening.
        for (uint64_t seed = 1; seed < 500; ++seed) {
            engine::Random::InitState(seed);
            const Type got = AdditionalChestPopup::ChooseTask(
                Tournament::IsLogined(), Flags().InstagramSubscribeComplete(),
                Flags().YoutubeSubscribeComplete(), [] { return engine::Random::Range(1, 11); });
            if (got == wanted) {
                // The trial used up draws, so the seed is set again; otherwise the opening would
                // go on from the middle of the sequence and could choose another task.
                engine::Random::InitState(seed);
                return;
            }
        }
        // Reached when the current state rules the wanted task out, for example the login for a
        // player already logged in. FAIL leaves this function only, which must return void for it.
        FAIL() << "no seed gives " << AdditionalChestPopup::SubscribeTypeName(wanted);
    }
    // Seeds directly before opening, so that the first draws after the seed are the popup's own.
    // The expectation on the task then proves that the popup chose by the same rule as SeedFor; a
    // popup drawing in another order would fail here.
    AdditionalChestPopup* Open(Type wanted) {
        SeedFor(wanted);
        PopupManager::Open(PopupID::ChestAdditionalPopup, nullptr);
        EXPECT_TRUE(RunUntil([] { return Popup17() && Popup17()->IsOpen(); }));
        AdditionalChestPopup* popup = Popup17();
        EXPECT_EQ(popup->Task(), wanted);
        return popup;
    }
    static bool Gone() { return !PopupManager::IsExistOnQueue(PopupID::ChestAdditionalPopup); }
    // Counts the reports of a name sent so far in the test. With a type given, the parameters must
    // be exactly that one pair: a report with a further parameter is not counted. Without a type,
    // any parameters will do.
    static int Sent(const std::string& name, const std::string& type = {}) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name &&
                (type.empty() || report.params == Services::AnalyticsCollector::Params{{"type", type}}))
                ++n;
        return n;
    }
    // One or zero for a chest popup anywhere in the queue, opened or still waiting. It does not
    // look at the kind of chest, which the tests read from the popup itself.
    static int GiftChestsShown() { return PopupManager::IsExistOnQueue(PopupID::ChestPopup) ? 1 : 0; }
    static int Crystals() { return Store::Instance().AllCrystal(); }
    // Plays the game going to the background and coming back, in that order. The pause has to come
    // first: a resume alone does not count as a return from the page, as the follow task without a
    // return shows.
    static void BackFromTheBrowser() {
        auto* app = Marvolt::Brickmoor::App::Application::Instance();
        app->Paused.SafeInvoke(true);
        app->Paused.SafeInvoke(false);
    }
    // Waits for the monolog heading the queue to be shown and closes it.
    void CloseMonolog() {
        // Being queued is not enough: the monolog must be the opened popup before CloseLast is
        // called. The second wait lets it leave the head of the queue, so that callers can look at
        // what follows it.
        ASSERT_TRUE(RunUntil([] { return PopupManager::Opened() == PopupID::Monolog; }));
        PopupManager::CloseLast();
        ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() != PopupID::Monolog; }));
    }
    // True while the chest popup still heads the queue with something behind it. It does not read
    // what waits there; HeadMonolog gives the text once the monolog has moved to the head.
    static bool MonologWaits() {
        return PopupManager::QueueCount() > 1 && PopupManager::Head().id() == PopupID::ChestAdditionalPopup;
    }
    // Gives an empty text when the head is another popup or carries no monolog, so that a
    // comparison with the expected text fails cleanly instead of following a null pointer.
    static std::string HeadMonolog() {
        const PopupContainer head = PopupManager::Head();
        if (head.id() != PopupID::Monolog || !head.param() || !head.param()->Monolog())
            return {};
        return head.param()->Monolog()->Message;
    }

    // Borrowed from the advertisement service; valid as long as the service keeps this fake.
    services_testing::FakeAds* ads = nullptr;
};

TEST_F(AdditionalChestPopupTest, AnOpeningTakesTheFirstTaskLeftWhoseDrawIsEven) {
    struct Case {
        const char* name;
        bool loggedIn, photoDone, videoDone;
        std::vector<int> draws;
        Type task;
        size_t drawsTaken;
    };
    // Tasks are asked in the order login, photo page, video channel, and one already done is
    // passed over without a draw. With login and photo page done and the draw 8, the first number
    // already belongs to the video channel: it is even, so Youtube is chosen after one draw. With
    // 5 and 10, the login takes the 5 and is refused, and the photo page takes the 10.
    const Case cases[] = {
        {"every task done: the plain offer, no draw", true, true, true, {}, Type::None, 0},
        {"not logged in, all draws odd", false, false, false, {1, 3, 9}, Type::None, 3},
        {"an even first draw: the login", false, false, false, {2}, Type::WeChat, 1},
        {"odd then even: the photo page", false, false, false, {5, 10}, Type::Instagram, 2},
        {"the last draw even: the video channel", false, false, false, {7, 7, 4}, Type::Youtube, 3},
        {"logged in: the photo page draws first", true, false, false, {6}, Type::Instagram, 1},
        {"only the video channel left", true, true, false, {8}, Type::Youtube, 1},
        {"only the video channel left, odd", true, true, false, {1}, Type::None, 1},
    };
    for (const Case& c : cases) {
        std::deque<int> draws(c.draws.begin(), c.draws.end());
        size_t taken = 0;
        const Type got = AdditionalChestPopup::ChooseTask(c.loggedIn, c.photoDone, c.videoDone, [&] {
            ++taken;
            // A draw beyond the list gets an odd number, which refuses the task, and is still
            // counted. One draw too many therefore shows up as a wrong count instead of a read
            // from an empty deque.
            if (draws.empty())
                return 1;
            const int d = draws.front();
            draws.pop_front();
            return d;
        });
        EXPECT_EQ(got, c.task) << c.name;
        EXPECT_EQ(taken, c.drawsTaken) << c.name;
    }
}

TEST_F(AdditionalChestPopupTest, TheWatchedVideoOpensTheGiftChestAndAFailedOneSaysSo) {
    int watched = 0;
    // The handler holds a reference to the local counter, so it is removed by its owner at the end
    // of the test, before the counter goes out of scope.
    AdditionalChestPopup::Watched().Add([&] { ++watched; }, this);
    AdditionalChestPopup* popup = Open(Type::None);
    EXPECT_TRUE(popup->WatchButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->InstContent->activeSelf());
    popup->WatchButton->OnClick.SafeInvoke();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::ChestPopup; }));
    EXPECT_TRUE(Gone());
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(chests_testing::ThePopup()->Type(), ChestType::Gift);
    // The chest is collected to the end so that it no longer heads the queue when the popup is
    // opened a second time.
    ASSERT_TRUE(chests_testing::CollectShownChests([this] { Step(); }));

    // Changes the fake that the service already holds; from here a video that is shown counts as
    // not watched.
    ads->watched = false;
    popup = Open(Type::None);
    // The first half used WatchButton; this one takes the chest's own button, so both ways to the
    // video are covered.
    popup->ChestWatchButton->OnClick.SafeInvoke();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::Monolog; }));
    EXPECT_EQ(HeadMonolog(), Texts::Reward_monolog_video_not_available());
    // Still the one from the first half: a failed video must not raise the event.
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(PopupManager::IsExistOnQueue(PopupID::ChestPopup)) << "no chest without the video";
    AdditionalChestPopup::Watched().RemoveOwner(this);
}

TEST_F(AdditionalChestPopupTest, TheLoginGrantsFifteenCrystalsThenTheGiftChestAfterTheClose) {
    ASSERT_FALSE(Tournament::IsLogined());
    AdditionalChestPopup* popup = Open(Type::WeChat);
    EXPECT_TRUE(popup->InstContent->activeSelf());
    EXPECT_FALSE(popup->WatchButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->RewardSprite->sprite, "Dealer/fb_icon");
    // Read after the opening, so that the difference below can come only from the task.
    const int before = Crystals();
    popup->SubscribeButton->OnClick.SafeInvoke();
    EXPECT_TRUE(Tournament::IsLogined()) << "the local account signs in at once";
    EXPECT_EQ(Crystals(), before + AdditionalChestPopup::TaskCrystals) << "granted at the success";
    EXPECT_EQ(Sent("global_social", "WeChat"), 1);
    // Both conditions are needed: the chest may take the head of the queue only once this popup
    // has left it.
    ASSERT_TRUE(RunUntil([] { return Gone() && PopupManager::Head().id() == PopupID::ChestPopup; }));
    EXPECT_EQ(chests_testing::ThePopup()->Type(), ChestType::Gift);
    ASSERT_TRUE(chests_testing::CollectShownChests([this] { Step(); }));

    // Logged in, the login is never offered again.
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(AdditionalChestPopup::ChooseTask(Tournament::IsLogined(), false, false,
                                                   [] { return engine::Random::Range(1, 11); }),
                  Type::WeChat);
}

TEST_F(AdditionalChestPopupTest, AFailedLoginSaysSoGivesNothingAndCanBeTriedAgain) {
    // Replaces the login SDK before the tap, so that the login asked for by the button is refused.
    Facebook::SetSdk(std::make_shared<RefusingSdk>());
    AdditionalChestPopup* popup = Open(Type::WeChat);
    const int before = Crystals();
    popup->SubscribeButton->OnClick.SafeInvoke();
    EXPECT_TRUE(MonologWaits()) << "the popup stays; the mentor says so once it is gone";
    EXPECT_FALSE(Tournament::IsLogined());
    EXPECT_EQ(Crystals(), before);
    EXPECT_EQ(Sent("global_social"), 0);
    EXPECT_FALSE(popup->TaskStarted()) << "the task button takes a tap again";

    // The second try, with the local account back, succeeds.
    Facebook::SetSdk(nullptr);
    // The same popup object is used again: a failure has to clear its started state, or this tap
    // would do nothing.
    popup->SubscribeButton->OnClick.SafeInvoke();
    EXPECT_TRUE(Tournament::IsLogined());
    EXPECT_EQ(Crystals(), before + AdditionalChestPopup::TaskCrystals);
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::Monolog; }));
    EXPECT_EQ(HeadMonolog(), Texts::Store_label_error_occured());
    // The monolog queued by the first failure stands before the chest earned by the second try, so
    // it has to be closed before the chest can reach the head.
    CloseMonolog();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::ChestPopup; }));
    EXPECT_EQ(chests_testing::ThePopup()->Type(), ChestType::Gift);
}

TEST_F(AdditionalChestPopupTest, ALoginSuccessThatLeavesNoPlayerIdGrantsNothing) {
    // With this SDK the tap starts a login that is still open afterwards, as the two assertions
    // below confirm. The test can then raise the success itself while no player id is set.
    Facebook::SetSdk(std::make_shared<SilentSdk>());
    AdditionalChestPopup* popup = Open(Type::WeChat);
    const int before = Crystals();
    popup->SubscribeButton->OnClick.SafeInvoke();
    ASSERT_TRUE(popup->TaskStarted());
    ASSERT_FALSE(Tournament::IsLogined());
    // The popup must check the login state and not rely on the event alone. Here it treats the
    // success as a failure: no crystals, no report, and the button free again.
    Tournament::LoginCompleteSuccess().SafeInvoke();
    EXPECT_EQ(Crystals(), before) << "a success without a player id is no login";
    EXPECT_EQ(Sent("global_social"), 0);
    EXPECT_FALSE(popup->TaskStarted()) << "the task can be tried again";
    EXPECT_TRUE(MonologWaits()) << "the mentor says it failed";
    EXPECT_FALSE(popup->TaskSucceeded());
}

TEST_F(AdditionalChestPopupTest, AFailedLoginWithACancelledPopupGivesNoChest) {
    Facebook::SetSdk(std::make_shared<RefusingSdk>());
    AdditionalChestPopup* popup = Open(Type::WeChat);
    popup->SubscribeButton->OnClick.SafeInvoke();
    // The failure has already queued its monolog when the cancel comes. The popup goes, the
    // monolog is still shown, and after it the queue must run empty, with no chest behind it.
    popup->CancelButton->OnClick.SafeInvoke();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::Monolog; }));
    CloseMonolog();
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    EXPECT_EQ(GiftChestsShown(), 0) << "no chest for a task that failed";
    EXPECT_EQ(Sent("bonus_popup_closed"), 1);
}

TEST_F(AdditionalChestPopupTest, AFollowTaskWithAReturnGrantsItsCrystalsAndIsDone) {
    struct Case {
        Type task;
        Marvolt::LinkPage page;
        const char* reason;
    };
    for (const Case& c : {Case{Type::Instagram, Marvolt::LinkPage::PhotoPage, "Instagram subscribe"},
                          Case{Type::Youtube, Marvolt::LinkPage::VideoChannel, "Youtube subscribe"}}) {
        const std::string name = AdditionalChestPopup::SubscribeTypeName(c.task);
        // With a player id set, the login is out of the choice and takes no draw. In the second
        // round the photo page is done as well, so the video channel is the only task left to
        // draw.
        Tournament::SetPlayerId("local-player");
        AdditionalChestPopup* popup = Open(c.task);
        EXPECT_EQ(popup->RewardSprite->sprite, "Dealer/" + name) << name;
        const int before = Crystals();
        popup->SubscribeButton->OnClick.SafeInvoke();
        // The list of opened addresses grows over both rounds, so only the last entry belongs to
        // this tap.
        EXPECT_EQ(engine::Platform::openedUrls().back(), Marvolt::Links::Address(c.page)) << name;
        // The report goes out at the tap, while the crystals and the done flag wait for the
        // return. The order of the checks around BackFromTheBrowser pins this down.
        EXPECT_EQ(Sent("global_social", name), 1) << name;
        EXPECT_EQ(Crystals(), before) << name << ": nothing before the return";
        BackFromTheBrowser();
        EXPECT_EQ(Crystals(), before + AdditionalChestPopup::TaskCrystals) << name;
        const bool done = c.task == Type::Instagram ? Flags().InstagramSubscribeComplete()
                                                    : Flags().YoutubeSubscribeComplete();
        EXPECT_TRUE(done) << name;
        ASSERT_TRUE(RunUntil([] { return Gone() && PopupManager::Head().id() == PopupID::ChestPopup; }))
            << name;
        // Empties the queue for the next round, whose popup could not reach the head behind a
        // chest.
        ASSERT_TRUE(chests_testing::CollectShownChests([this] { Step(); })) << name;
    }
}

TEST_F(AdditionalChestPopupTest, AFollowTaskWithoutAReturnStaysOfferedWithNoCrystalsAndNoChest) {
    Tournament::SetPlayerId("local-player");
    AdditionalChestPopup* popup = Open(Type::Instagram);
    const int before = Crystals();
    popup->SubscribeButton->OnClick.SafeInvoke();
    EXPECT_TRUE(popup->TaskStarted());
    // A resume without a pause before it is no return from the page.
    Marvolt::Brickmoor::App::Application::Instance()->Paused.SafeInvoke(false);
    // Closes the popup with its task started but not completed; such a task must leave neither a
    // flag nor a chest.
    popup->CancelButton->OnClick.SafeInvoke();
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    EXPECT_EQ(Crystals(), before);
    EXPECT_FALSE(Flags().InstagramSubscribeComplete()) << "still offered";
    EXPECT_EQ(GiftChestsShown(), 0);
    // A full pause and resume, which would have completed the task while the popup was open. It is
    // sent only after the queue has run empty.
    BackFromTheBrowser();
    EXPECT_EQ(Crystals(), before) << "a closed popup listens no more";
    EXPECT_EQ(Sent("bonus_popup_closed"), 1);
    EXPECT_EQ(Sent("bonus_popup_shown"), 1);
}

} // namespace

namespace {

TEST_F(AdditionalChestPopupTest, ATallScreenMovesTheLayoutUpOnce) {
    AdditionalChestPopup* popup = Open(Type::None);
    EXPECT_FLOAT_EQ(popup->LayoutParent->localPosition().y, AdditionalChestPopup::LayoutY);
    // Raises the tall-screen notice directly, so the test needs no screen of that shape. The
    // layout starts at LayoutY and must stand at zero after the steps that follow.
    Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
    Step(3);
    EXPECT_FLOAT_EQ(popup->LayoutParent->localPosition().y, 0);
}

} // namespace
