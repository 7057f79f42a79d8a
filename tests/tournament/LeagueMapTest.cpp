// The league map as the player meets it, on a manual clock: the plates of league 3 and of
// Ultimate, the scroll by league, rebuilds that take their plates back from the pool, the
// board's taps held while it is open, the plain opening from the tournament window's plate
// and its way back (but not once a prestige reset has started), plate taps, the animated
// opening after a claim with and without a promotion, the first run's closing plates, and
// the tall screen's and the banner's moves.

#include "LeagueTesting.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "screens/Monolog.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "store/StoreScroll.h"
#include "text/Text.h"
#include "tournament/LeaderboardGroupHeaderView.h"
#include "tournament/LeaderboardHeaderListView.h"
#include "tournament/LeaderboardRows.h"
#include "tournament/LeagueMap.h"
#include "tournament/MapLeagueContent.h"
#include "tournament/PrestigeLeagueContent.h"
#include "tournament/ResetWindow.h"
#include "tournament/TabGlobalItemView.h"
#include "tournament/TabView.h"
#include "tournament/TournamentResultWindow.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "ui/BackManager.h"
#include "ui/FrameTestScene.h"
#include "ui/MenuManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Marvolt::PoolObjects;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using tournament_testing::MarchFirst;

// A popup that runs its opener's closed callback once it has closed, as the chest and the
// bonus-hero popups do.
template <PopupID Id> class ClosingPopup : public Marvolt::UI::Popup {
public:
    // The base class closes first, so the callback finds the popup already closed when it goes on
    // with the opener's next step. A popup opened without parameters has nothing to call, hence
    // the check.
    void OnClose() override {
        Popup::OnClose();
        if (param)
            Marvolt::UI::ViewParam::RunOnce(param->Closed);
    }
};
using ChestStandIn = ClosingPopup<PopupID::ChestPopup>;
using BonusHeroStandIn = ClosingPopup<PopupID::LeagueBonusHero>;

// The map is built late, by the first call of Map(), so a test chooses the league with InLeague
// before that. If the league changes afterwards, the plates keep showing the old one until
// OnLeagueChanged runs, either directly or through the league's event.
class LeagueMapTest : public frame_test::FrameScene {
protected:
    void SetUp() override {
        // The screens register their templates before the pool is made from the JSON that names
        // them, and the frames for windows and popups come after the pool.
        FrameScene::SetUp();
        tournament_testing::StartOfflineLeague();
        engine::Clock::Freeze(MarchFirst(19));
        LeagueMap::Register();
        WindowCurrentTournamentInfo::Register();
        LeaderboardRows::Register();
        ResetWindow::Register();
        Marvolt::PoolObjects::RegisterTemplate(TournamentResultWindow::TemplateName,
                                               &TournamentResultWindow::BuildTemplate);
        nlohmann::json pool = {{"objects",
                                {{{"template", "MapLeagueContent"}, {"count", 0}},
                                 {{"template", "TournamentPlayerInfoView"}, {"count", 0}},
                                 {{"template", "TournamentMarkedPlayerInfoView"}, {"count", 0}},
                                 {{"template", "LeaderboardGroupHeader"}, {"count", 0}},
                                 {{"template", "LeaderboardHeaderList"}, {"count", 0}},
                                 {{"template", "TournamentResultPlayerInfoView"}, {"count", 0}},
                                 {{"template", "TournamentResultMarkedPlayerInfoView"}, {"count", 0}}}},
                               {"WindowList", {"TournamentResult", "TournamentCurrentInfo", "ResetWindow"}}};
        PoolObjects::SetInstance(PoolObjects::FromJson(pool));
        PoolObjects::Instance().Init(nullptr);
        // This flag is static and outlives a test, so it is cleared for the next one.
        WindowCurrentTournamentInfo::IsGameOver = false;
        MakeWindowFrame();
        MakePopupFrame();
        // The tap phase is static as well, and one of the tests ends with the taps held. Without
        // this release a later test could start with CanTap false.
        Board::ReleaseTaps();
    }
    void TearDown() override {
        // Both events are static, while the handlers added by the derived fixture capture this.
        // Removing them by owner keeps a later event from calling into a destroyed fixture.
        // Storage then gets up to five seconds to finish its writes before the scene goes.
        LeagueMap::OnOpenAnimationComplete().RemoveOwner(this);
        PopupManager::OnOpen().RemoveOwner(this);
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        FrameScene::TearDown();
    }
    static RestLeaderboard& League() { return RestLeaderboard::Instance(); }

    // A player past the tutorial in the league, with the places of the leagues left.
    static void InLeague(LeagueType league, std::vector<int32_t> places) {
        // The tutorial flags are set before CreateFirstData, so the league table is made for a
        // player past the tutorial. That call puts the player in Quella with one finished place,
        // which is why the league and the places are set after it. The list has one entry for each
        // league left: league 3 takes two, such as {1, 4}.
        League().CreateTutorialData();
        Tutorial::SetIsGiftGiven(true);
        Tutorial::SetIsTournamentComplete(true);
        Tutorial::SetIsCompleted(true);
        League().CreateFirstData(false);
        Tournament::SetPlayerId("0");
        tournament_testing::UsePlayer(league);
        Tournament::Instance().SetCompletedTournamentPlaceList(std::move(places));
    }
    LeagueMap* Map() {
        // Built once and kept, so later calls return the same map whatever has happened to the
        // league since. The single step lets the freshly activated object start before a test
        // reads it.
        if (!map) {
            map = LeagueMap::Build(nullptr)->GetComponent<LeagueMap>();
            map->gameObject()->SetActive(true);
            Step();
        }
        return map;
    }
    // Leagues count from 1 and the list from 0. at() throws when a plate is missing, where an
    // index would read past the end.
    MapLeagueContent* Plate(int league) { return Map()->LeaguesContentList.at(league - 1).get(); }
    void OpenMap(Marvolt::UI::ViewParamPtr param = nullptr) {
        // The menu is opened by its id, so the map has to exist before the call.
        Map();
        MenuManager::Open(MenuID::LeagueMap, std::move(param));
        Step(3);
    }
    void StepUntil(const std::function<bool()>& done, float seconds = 10) {
        // Checks the condition before each frame, so one that already holds costs no time. The
        // limit counts 60 frames to the second, 600 for the default of 10. Running out of frames
        // is not reported, so callers assert the state they waited for.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
            Step();
    }
    static bool BackCollider(LeagueMap* shown) {
        // A missing collider counts as a disabled one, since in both cases the button cannot be
        // hit.
        auto* box = shown->ButtonBack->gameObject()->GetComponent<engine::BoxCollider>();
        return box && box->enabled();
    }
    static std::string States(LeagueMap* shown) {
        // One letter for each plate in list order: C is complete, N the current league, L locked
        // and - any other state. "CCNLLL" thus reads as two leagues done, the third being played
        // and three still ahead.
        std::string out;
        for (const auto& plate : shown->LeaguesContentList) {
            switch (plate->State()) {
            case MapLeagueState::Complete:
                out += "C";
                break;
            case MapLeagueState::Now:
                out += "N";
                break;
            case MapLeagueState::Locked:
                out += "L";
                break;
            default:
                out += "-";
            }
        }
        return out;
    }
    int PlateObjects() {
        int count = 0;
        // Plates with number 0 show no league and are left out, so the result can be compared with
        // the six leagues even if other plate objects exist.
        for (MapLeagueContent* plate : engine::FindObjectsOfType<MapLeagueContent>(true))
            if (plate->NowNumber != 0)
                ++count;
        return count;
    }

    LeagueMap* map = nullptr;
};

TEST_F(LeagueMapTest, ThePlatesShowTheLeaguesLeftTheCurrentOneAndThoseAhead) {
    struct Case {
        const char* name;
        LeagueType league;
        std::vector<int32_t> places;
        const char* states;
        bool prestigeOpen;
    };
    // Both place lists mix first places with others, so the crown is checked both shown and
    // hidden. Ultimate is the sixth league and therefore has five places behind it.
    const Case cases[] = {
        {"league 3", LeagueType::Medieval, {1, 4}, "CCNLLL", false},
        {"Ultimate", LeagueType::Ultimate, {1, 2, 3, 5, 1}, "CCCCCN", true},
    };
    for (const Case& c : cases) {
        InLeague(c.league, c.places);
        LeagueMap* shown = Map();
        // Needed from the second case on: the map was built for the case before, and Map() only
        // hands it back.
        shown->OnLeagueChanged();
        ASSERT_EQ(shown->LeaguesContentList.size(), 6u) << c.name;
        EXPECT_EQ(States(shown), c.states) << c.name;
        for (int league = 1; league <= 6; ++league) {
            MapLeagueContent* plate = Plate(league);
            const std::string at = std::string(c.name) + ", plate " + std::to_string(league);
            EXPECT_EQ(plate->NowNumber, league) << at;
            EXPECT_EQ(plate->LeagueNumber->TextValue(), "League " + std::to_string(league)) << at;
            EXPECT_EQ(plate->FrameBG->sprite, "League/Map/frame" + std::to_string(league)) << at;
            EXPECT_EQ(plate->FrameSprite->sprite,
                      "League/Map/" + RestLeaderboard::GetStringLeagueTypeByID(league))
                << at;
            const bool complete = plate->State() == MapLeagueState::Complete;
            const bool locked = plate->State() == MapLeagueState::Locked;
            EXPECT_EQ(plate->LeagueCompletedGO->activeSelf(), complete) << at;
            EXPECT_EQ(plate->LockAnimation->gameObject()->activeSelf(), locked) << at;
            EXPECT_EQ(plate->LeagueNumber->gameObject()->activeSelf(), !locked) << at;
            // The grey tint is judged by the red channel alone, below one half being dark.
            EXPECT_EQ(plate->FrameSprite->color.r < 0.5f, locked) << at << ": the frame greyed";
            EXPECT_EQ(plate->LeaguePlate->sprite, complete ? "League/Map/league_1"
                                                  : locked ? "League/Map/league_3"
                                                           : "League/Map/league_2")
                << at;
            if (complete) {
                // Read only for complete plates, because the current and locked leagues have no
                // entry. In league 3 the list holds two places, and index 2 would already lie past
                // its end.
                const int32_t place = c.places[static_cast<size_t>(league - 1)];
                EXPECT_EQ(plate->CompletePosition->TextValue(), std::to_string(place)) << at;
                // The crown shows only if its object is active and the sprite itself is enabled,
                // so both are asked together and the test does not care which of them hides it.
                EXPECT_EQ(plate->RankCrown->gameObject()->activeSelf() && plate->RankCrown->enabled(),
                          place == 1)
                    << at << ": the crown of a first place";
            }
            EXPECT_EQ(plate->FrameStroke->gameObject()->activeSelf(), plate->State() == MapLeagueState::Now)
                << at;
        }
        // Antiquity's bonus hero (Hero09) is earned once Antiquity is left.
        MapLeagueContent* quella = Plate(2);
        // Both cases have left league 2, so its plate must show the hero with the check mark. The
        // assertion is fatal because the hero is dereferenced a few lines below.
        ASSERT_NE(quella->BonusHero(), nullptr) << c.name;
        EXPECT_TRUE(quella->BonusHeroGO->activeSelf()) << c.name;
        EXPECT_TRUE(quella->HeroCheckBox->gameObject()->activeSelf()) << c.name;
        EXPECT_EQ(quella->HeroIcon->sprite, quella->BonusHero()->SpriteName().value()) << c.name;
        EXPECT_FALSE(Plate(1)->BonusHeroGO->activeSelf()) << c.name << ": Bootcamp has no hero";
        EXPECT_EQ(shown->PrestigeLeagueContent->IsOpen(), c.prestigeOpen) << c.name;
        EXPECT_EQ(shown->PrestigeLeagueContent->LockAnimation->gameObject()->activeSelf(), !c.prestigeOpen)
            << c.name;
    }
}

TEST_F(LeagueMapTest, TheScrollIsOneInTheFirstLeagueAndFallsAsTheLeagueRises) {
    // Starts above the largest possible value of 1, so the first league passes the check for a
    // falling value.
    float last = 2;
    for (int league = 1; league <= 6; ++league) {
        const float value = LeagueMap::ScrollValue(league, LeagueMap::ContentLength, 6);
        if (league == 1) {
            EXPECT_FLOAT_EQ(value, 1);
        }
        EXPECT_GE(value, 0) << league;
        // The value must fall strictly until it reaches 0. From there it may stay at 0 for the
        // leagues that follow, but it may not rise again.
        EXPECT_TRUE(value < last || (value == 0 && last == 0))
            << league << ": " << value << " after " << last;
        last = value;
    }
    InLeague(LeagueType::Medieval, {1, 4});
    OpenMap();
    EXPECT_FLOAT_EQ(Map()->Scroll->Value(), LeagueMap::ScrollValue(3, LeagueMap::ContentLength, 6));
    // The current plate stands where Bootcamp's stands at the scroll's end.
    const float current = Plate(3)->transform()->position().y;
    // The height of plate 3 had to be read before this line, since moving the scroll moves the
    // plates with it.
    Map()->Scroll->SetValue(1);
    EXPECT_NEAR(Plate(1)->transform()->position().y, current, 0.01f);
}

TEST_F(LeagueMapTest, RebuildsTakeTheirPlatesBackFromThePool) {
    InLeague(LeagueType::Medieval, {1, 4});
    LeagueMap* shown = Map();
    // The baseline is taken after the first build. A rebuild that made new plates would raise this
    // count, and one that gave plates back without taking them again would leave idle ones in the
    // pool, so the loop checks both.
    const int objects = static_cast<int>(engine::FindObjectsOfType<MapLeagueContent>(true).size());
    for (int i = 0; i < 5; ++i) {
        shown->OnLeagueChanged();
        EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<MapLeagueContent>(true).size()), objects)
            << "rebuild " << i;
        EXPECT_EQ(PoolObjects::IdleCount<MapLeagueContent>(), 0) << "rebuild " << i;
        EXPECT_EQ(PlateObjects(), 6) << "rebuild " << i;
    }
    // Modern is the fourth league, so after one more rebuild three plates are complete and the
    // fourth is current. Reused plates must drop the state they had before.
    tournament_testing::UsePlayer(LeagueType::Modern);
    shown->OnLeagueChanged();
    EXPECT_EQ(States(shown), "CCCNLL");
}

TEST_F(LeagueMapTest, TheBoardTakesNoTapsWhileTheMapIsOpen) {
    InLeague(LeagueType::Medieval, {1, 4});
    // Built before the check, which shows that the map's mere existence leaves the taps alone and
    // that opening it is what holds them.
    Map();
    ASSERT_TRUE(Board::CanTap);
    OpenMap();
    EXPECT_TRUE(MenuManager::IsOpen(MenuID::LeagueMap));
    EXPECT_FALSE(Board::CanTap);
    BackManager::Back();
    Step(3);
    EXPECT_FALSE(MenuManager::IsOpen(MenuID::LeagueMap));
    EXPECT_TRUE(Board::CanTap) << "given back";

    // Held by someone else before: still held after.
    Board::HoldTaps();
    OpenMap();
    BackManager::Back();
    Step(3);
    EXPECT_EQ(Board::Phase(), BoardPhase::Held);
}

TEST_F(LeagueMapTest, ATallScreenAndABannerMoveTheMapsPartsOnce) {
    InLeague(LeagueType::Medieval, {1, 4});
    LeagueMap* shown = Map();
    engine::Transform* area = shown->Scroll->transform();
    // Measured once, before the first event, and compared in both rounds. A handler that added its
    // offset again on the second event would put the area at areaY + 2 and the back button at
    // backY + 4.
    const float areaY = area->localPosition().y, length = shown->Scroll->length;
    const float backY = shown->ButtonBack->transform()->localPosition().y;
    for (int times = 0; times < 2; ++times) {
        Marvolt::Brickmoor::Loading::Loading::SabreAspectRatio().SafeInvoke();
        Services::AdvertisementService::Service().BannerShown.SafeInvoke();
        Step(30);
        EXPECT_FLOAT_EQ(shown->_content->localScale().x, 0.85f) << times;
        EXPECT_NEAR(area->localPosition().y, areaY + 1, 1e-4f) << "the plates' area rises; " << times;
        EXPECT_FLOAT_EQ(shown->Scroll->length, length - 1.5f) << times;
        EXPECT_NEAR(shown->ButtonBack->transform()->localPosition().y, backY + 2, 1e-4f)
            << "the back button clears the banner; " << times;
    }
}

TEST_F(LeagueMapTest, OnlyATapOnTheCurrentLeaguesPlateClosesTheMap) {
    InLeague(LeagueType::Medieval, {1, 4});
    OpenMap();
    // Plates 1 and 2 are complete, 4 and 6 are locked. The current plate comes last because its
    // tap closes the map.
    for (int league : {1, 2, 4, 6}) {
        Plate(league)->UiItem->OnClick.SafeInvoke();
        Step(3);
        EXPECT_TRUE(MenuManager::IsOpen(MenuID::LeagueMap)) << "plate " << league;
    }
    Plate(3)->UiItem->OnClick.SafeInvoke();
    Step(3);
    EXPECT_FALSE(MenuManager::IsOpen(MenuID::LeagueMap));
}

TEST_F(LeagueMapTest, TheResetButtonOpensThePrestigeOffer) {
    InLeague(LeagueType::Ultimate, {1, 1, 1, 1, 1});
    OpenMap();
    // Marks the touch as a drag by hand. The 30 frames that follow give a window opened by mistake
    // time to appear before the stack is checked.
    Map()->ResetButton->IsMoved = true;
    Map()->ResetButton->OnClick.SafeInvoke();
    Step(30);
    EXPECT_TRUE(WindowManager::IsStackEmpty()) << "a drag over the button opens nothing";
    Map()->ResetButton->IsMoved = false;
    Map()->ResetButton->OnClick.SafeInvoke();
    // The window does not have to be open in the frame of the tap, so the test waits for it and
    // then asserts.
    StepUntil([] { return WindowManager::IsOpen(WindowID::ResetWindow); });
    EXPECT_EQ(WindowManager::Opened(), WindowID::ResetWindow);
}

TEST_F(LeagueMapTest, TheTournamentWindowsMapButtonLeadsThereAndBackButNotAfterAReset) {
    InLeague(LeagueType::Medieval, {1, 4});
    // The header shows its map button only with a map to open, so the map is built before the
    // window.
    Map();
    auto openWindow = [this] {
        // Opens the window, gives it a second of frames to settle and returns the header plate
        // that carries the map button, or null when the window cannot be fetched.
        WindowManager::Open(WindowID::TournamentCurrentInfo, nullptr);
        StepUntil([] { return WindowManager::IsOpen(WindowID::TournamentCurrentInfo); });
        Step(60);
        auto* window = WindowManager::Get<WindowCurrentTournamentInfo>(WindowID::TournamentCurrentInfo);
        return window ? window->TabView()->TabGlobal()->LeaderBoardHeader() : nullptr;
    };
    LeaderboardHeaderListView* plate = openWindow();
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->MapButton->gameObject()->activeSelf()) << "the map is there to open";
    plate->MapButton->OnClick.SafeInvoke();
    // Waits for both halves of the change, the map opened and the window gone from the stack, as
    // they need not happen in the same frame.
    StepUntil([] { return MenuManager::IsOpen(MenuID::LeagueMap) && WindowManager::IsStackEmpty(); });
    ASSERT_TRUE(MenuManager::IsOpen(MenuID::LeagueMap));
    // The map remembers the window it was opened from, and leaving by the back button opens that
    // window again.
    EXPECT_EQ(Map()->NeedOpenWindowId(), WindowID::TournamentCurrentInfo);
    EXPECT_TRUE(Map()->CanCloseOpen()) << "a plain opening may be left at once";
    Map()->ButtonBack->OnClick.SafeInvoke();
    StepUntil([] { return WindowManager::IsOpen(WindowID::TournamentCurrentInfo); });
    EXPECT_FALSE(MenuManager::IsOpen(MenuID::LeagueMap));
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::TournamentCurrentInfo)) << "the window came back";

    Step(60);
    plate->MapButton->OnClick.SafeInvoke();
    StepUntil([] { return MenuManager::IsOpen(MenuID::LeagueMap) && WindowManager::IsStackEmpty(); });
    ASSERT_TRUE(MenuManager::IsOpen(MenuID::LeagueMap));
    // Raised by hand in place of a real reset. It must make the map forget its way back, so the
    // close that follows opens no window. The 60 frames leave time for one to show up if it did.
    ResetWindow::ResetStarted().SafeInvoke();
    MenuManager::CloseLast();
    Step(60);
    EXPECT_FALSE(MenuManager::IsOpen(MenuID::LeagueMap));
    EXPECT_TRUE(WindowManager::IsStackEmpty()) << "a reset leaves the map for the board";
    // The reset's new table rebuilds the plates in Quella.
    tournament_testing::UsePlayer(LeagueType::Quella);
    // The map listens to this event and rebuilds its plates for the league set just above.
    League().LeagueChanged.SafeInvoke();
    EXPECT_EQ(States(Map()), "CNLLLL");
}

class LeagueMapOpeningTest : public LeagueMapTest {
protected:
    void SetUp() override {
        LeagueMapTest::SetUp();
        MakePopup<ChestStandIn>("ChestPopup");
        MakePopup<BonusHeroStandIn>("LeagueBonusHero");
        // Both handlers name this as their owner, which is how the base fixture's TearDown finds
        // and removes them.
        PopupManager::OnOpen().Add([this](PopupID id) { journal.push_back("popup " + ToString(id)); }, this);
        LeagueMap::OnOpenAnimationComplete().Add([this] { journal.push_back("complete"); }, this);
    }
    template <class T> T* MakePopup(const char* name) {
        // The component is added before the object is switched on, so the popup is complete when
        // it first becomes active.
        auto* go = engine::GameObject::Create(name, nullptr, false);
        T* popup = go->AddComponent<T>();
        go->SetActive(true);
        Step();
        return popup;
    }
    // Quella finished at the rank; the results' continue claims and hands over to the map.
    void ClaimQuella(uint32_t rank) {
        InLeague(LeagueType::Quella, {1});
        tournament_testing::PlaceThePlayer(rank);
        // Built while the player is still in Quella. The claim then moves the league on, but the
        // plates keep showing the league just finished, which the animated opening starts from.
        Map();
        WindowManager::Open(WindowID::TournamentResult, nullptr);
        StepUntil([] { return WindowManager::IsOpen(WindowID::TournamentResult); });
        Step(5);
        auto* results = WindowManager::Get<TournamentResultWindow>(WindowID::TournamentResult);
        ASSERT_NE(results, nullptr);
        // This action does not run with the claim itself but when the map is left, so it comes
        // after "complete" in the journal.
        results->ClaimAction.push_back([this] { journal.push_back("claim action"); });
        results->ContinueOnClick();
        StepUntil([] { return MenuManager::IsOpen(MenuID::LeagueMap); });
        ASSERT_TRUE(MenuManager::IsOpen(MenuID::LeagueMap));
    }
    // Waits for the head popup to be open, closes it and waits for the next one or none.
    void CloseHeadPopup() {
        // Unregistered means that no popup is open. The second wait ends with an empty queue or
        // with the next popup open, so the gap between two popups, when the queue is not empty but
        // nothing is open, is not taken for the end.
        StepUntil([] { return PopupManager::Opened() != PopupID::Unregistered; }, 3);
        PopupManager::CloseLast();
        StepUntil(
            [] { return PopupManager::IsQueueEmpty() || PopupManager::Opened() != PopupID::Unregistered; },
            3);
        Step(2);
    }
    // Back and the back key leave the map only once its opening has ended.
    void ExpectBackRefused(const std::string& when) {
        // The button is tried at any stage, the back key only with no popup queued, so that it is
        // the map that has to refuse the key and not a popup above it that answers.
        Map()->ButtonBack->OnClick.SafeInvoke();
        if (PopupManager::IsQueueEmpty())
            BackManager::Back();
        Step(3);
        EXPECT_TRUE(MenuManager::IsOpen(MenuID::LeagueMap)) << when;
    }

    Marvolt::UI::ScopedScreen<ChestStandIn> chestMark{
        Marvolt::UI::PopupRegisterAttribute(PopupID::ChestPopup)};
    Marvolt::UI::ScopedScreen<BonusHeroStandIn> bonusMark{
        Marvolt::UI::PopupRegisterAttribute(PopupID::LeagueBonusHero)};
    std::vector<std::string> journal;
};

TEST_F(LeagueMapOpeningTest, APromotionPlaysMedalBonusHeroChestAndUnlockBeforeTheMapMayBeLeft) {
    // First place lies within the promoting places 1 to 6 and also earns the crown, so this one
    // claim covers the longest form of the opening.
    ClaimQuella(1);
    EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Medieval) << "claimed before the map";
    EXPECT_EQ(Map()->NowLeague(), 2) << "the plates still show the league just finished";
    EXPECT_FALSE(Map()->CanCloseOpen());
    EXPECT_FALSE(BackCollider(Map()));
    auto* reset = Map()->ResetButton->gameObject()->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(reset->enabled()) << "no reset offer during the opening";
    EXPECT_TRUE(Plate(3)->ClosedPlate->activeSelf()) << "the next sign waits under its boards";
    ExpectBackRefused("during the medal");

    // The medal writes nothing to the journal. The first entry, the bonus hero's popup, therefore
    // marks the moment at which the medal must be finished.
    StepUntil([this] { return !journal.empty(); });
    ASSERT_EQ(journal, (std::vector<std::string>{"popup LeagueBonusHero"}));
    EXPECT_TRUE(Plate(2)->LeagueCompletedGO->activeSelf()) << "the medal came first";
    EXPECT_EQ(Plate(2)->CompletePosition->TextValue(), "1");
    EXPECT_NEAR(Plate(2)->Medal->localScale().x, 1, 0.01f);
    EXPECT_TRUE(Plate(2)->RankCrown->enabled() && Plate(2)->RankCrown->color.a > 0.99f)
        << "a first place's crown";
    ExpectBackRefused("under the bonus hero");

    CloseHeadPopup();
    EXPECT_EQ(journal, (std::vector<std::string>{"popup LeagueBonusHero", "popup ChestPopup"}));
    EXPECT_EQ(Plate(3)->State(), MapLeagueState::Locked) << "unlocked only after the chest";
    CloseHeadPopup();
    ExpectBackRefused("during the unlock");
    // The unlock has no popup of its own and ends with the third entry, "complete".
    StepUntil([this] { return journal.size() == 3; });
    EXPECT_EQ(journal, (std::vector<std::string>{"popup LeagueBonusHero", "popup ChestPopup", "complete"}));
    EXPECT_EQ(Plate(3)->State(), MapLeagueState::Now);
    EXPECT_NEAR(Plate(3)->LockAnimation->localScale().x, 0, 0.01f) << "the lock has gone";
    EXPECT_NEAR(Plate(3)->ActiveLeaguePlate->color.a, 1, 0.01f);
    EXPECT_TRUE(Map()->CanCloseOpen());

    // The map may be left as soon as the opening ends, but the button's collider can follow a
    // little later, so it gets up to two seconds.
    StepUntil([this] { return BackCollider(Map()); }, 2);
    EXPECT_TRUE(BackCollider(Map())) << "the back button comes back";
    EXPECT_TRUE(reset->enabled());
    Map()->ButtonBack->OnClick.SafeInvoke();
    Step(5);
    EXPECT_FALSE(MenuManager::IsOpen(MenuID::LeagueMap));
    EXPECT_EQ(journal.back(), "claim action");
    EXPECT_EQ(Map()->NowLeague(), 3) << "rebuilt on its close";
    EXPECT_EQ(States(Map()), "CCNLLL");
}

TEST_F(LeagueMapOpeningTest, WithoutAPromotionTheCurrentPlateShakesAndThenTheMapMayBeLeft) {
    // Place 9 lies beyond the last promoting place, 6, so the player stays in Quella.
    ClaimQuella(9);
    EXPECT_EQ(League().GetNowLeagueType(), LeagueType::Quella);
    EXPECT_FALSE(Map()->CanCloseOpen());
    float turned = 0;
    // Keeps the largest turn seen on the way, because the plate may stand straight again once the
    // shake has ended. The loop stops at the first journal entry or after two seconds of frames.
    for (int i = 0; i < 120 && journal.empty(); ++i) {
        Step();
        turned = std::max(turned, std::fabs(Plate(2)->transform()->localEulerZ()));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"complete"})) << "no popup without a promotion";
    EXPECT_GT(turned, 0.1f) << "the plate shook";
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_EQ(Plate(3)->State(), MapLeagueState::Locked);
    EXPECT_TRUE(Map()->CanCloseOpen());
    StepUntil([this] { return BackCollider(Map()); }, 2);
    BackManager::Back();
    Step(5);
    EXPECT_FALSE(MenuManager::IsOpen(MenuID::LeagueMap));
}

TEST_F(LeagueMapOpeningTest, TheFirstRunsMapLocksThePlatesFromTheLastWhileItScrolls) {
    // InLeague is not used here, as it would mark the tutorial as finished and its gift as given.
    League().CreateTutorialData();
    Tournament::SetPlayerId("0");
    ASSERT_FALSE(Tutorial::IsGiftGiven());
    EXPECT_EQ(States(Map()), "NNNNNN") << "every plate shows open";
    EXPECT_FALSE(Map()->PrestigeLeagueContent->IsOpen());
    // The tutorial tournament's results claim it (into Antiquity) before the map opens.
    League().CreateFirstData(false);
    LeagueMap::OpenTutorial();
    ASSERT_TRUE(MenuManager::IsOpen(MenuID::LeagueMap));
    EXPECT_FLOAT_EQ(Map()->Scroll->Value(), 0) << "from the top";
    // Each plate locks half a second after the one above it, the first one never.
    const struct {
        // Seconds since the map opened, chosen beside the half-second steps. Plate 6 locks at 0.5,
        // so it is open at 0.4 and locked at 0.6; plate 2 is the last to lock, at 2.5. The row at
        // 4.9 shows that plate 1 stays open until the scroll is nearly done.
        float at;
        const char* states;
    } moments[] = {{0.4f, "NNNNNN"}, {0.6f, "NNNNNL"}, {1.1f, "NNNNLL"}, {1.6f, "NNNLLL"},
                   {2.1f, "NNLLLL"}, {2.6f, "NLLLLL"}, {4.9f, "NLLLLL"}};
    float elapsed = 0;
    for (const auto& moment : moments) {
        // Advance takes a span and not a moment, so only the difference is passed: 0.4 first, then
        // 0.6 - 0.4 = 0.2.
        Advance(moment.at - elapsed);
        elapsed = moment.at;
        EXPECT_EQ(States(Map()), moment.states) << "at " << moment.at << " s";
        EXPECT_LT(Map()->Scroll->Value(), 1) << "still scrolling at " << moment.at << " s";
        EXPECT_FALSE(Map()->CanCloseOpen()) << moment.at;
    }
    EXPECT_GT(Map()->Scroll->Value(), 0.5f);
    // Brings the time to 4.9 + 0.2 = 5.1 s, just past the end of the scroll.
    Advance(0.2f);
    EXPECT_FLOAT_EQ(Map()->Scroll->Value(), 1) << "down to Bootcamp in 5 s";
    // Bootcamp's medal, then the results' tutorial chest; its close unlocks Antiquity.
    StepUntil([this] { return !journal.empty(); });
    ASSERT_EQ(journal, (std::vector<std::string>{"popup ChestPopup"}));
    EXPECT_EQ(Plate(1)->CompletePosition->TextValue(), "1");
    EXPECT_EQ(Plate(2)->State(), MapLeagueState::Locked);
    CloseHeadPopup();
    StepUntil([this] { return journal.size() == 2; });
    EXPECT_EQ(journal, (std::vector<std::string>{"popup ChestPopup", "complete"}));
    EXPECT_EQ(Plate(2)->State(), MapLeagueState::Now) << "the next league unlocked";
    EXPECT_EQ(Plate(1)->State(), MapLeagueState::Complete);
    EXPECT_TRUE(Map()->CanCloseOpen());
}

} // namespace
