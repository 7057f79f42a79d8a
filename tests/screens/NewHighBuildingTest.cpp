// The new highest building's window: the congratulation and the building of its level, the
// share that asks the game screen for a picture once per opening, the share with no picture
// that shares nothing and says so, and the current tournament's window after every close.

#include "screens/NewHighBuilding.h"

#include "engine/Platform.h"
#include "engine/Rendering.h"
#include "engine/Texture.h"
#include "foundation/Loading.h"
#include "localization/Texts.h"
#include "screens/UISideGameplay.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "ui/BackManager.h"
#include "ui/FrameTestScene.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Marvolt::Localization::Texts;

// Builds the window and the tournament window it leads to, and collects what the tests compare:
// the names of the building reports in order and the number of pictures asked for. The picture
// itself is shared state in UISideGameplay, which both an opening and a close of the window reset
// to null.
class NewHighBuildingTest : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        MakeWindowFrame();
        Services::AnalyticsCollector::Instance().Initialize();
        Marvolt::Brickmoor::Loading::Loading::OnStarted();
        Marvolt::Brickmoor::Loading::Loading::OnComplete();
        Services::AnalyticsCollector::NewAnalyticsCreated().Add(
            [this](const std::string& name, const Services::AnalyticsCollector::Params&) {
                // Other analytics events are left out by their prefix, so the tests can compare
                // the whole list of reports exactly.
                if (name.starts_with("restart_building"))
                    reports.push_back(name);
            });
        window = NewHighBuilding::Build(nullptr)->GetComponent<NewHighBuilding>();
        tournament =
            WindowCurrentTournamentInfo::BuildTemplate(nullptr)->GetComponent<WindowCurrentTournamentInfo>();
        Step(2);
    }
    // The level travels under the key "level". A failed ASSERT leaves only this helper, not the
    // test that called it.
    void OpenAt(int level) {
        WindowManager::Open(WindowID::NewHighBuilding,
                            std::make_shared<Marvolt::UI::ViewParam>("level", level));
        Advance(1);
        ASSERT_TRUE(WindowManager::IsOpen(WindowID::NewHighBuilding));
    }
    // The game screen's answer: a small picture, announced.
    void AnswerCaptures() {
        // The picture is stored before the completion signal, because the share goes on inside
        // that call: the test finds the file right after the click, with no frame between. A test
        // that does not call this helper leaves the request unanswered.
        NewHighBuilding::MakeScreenShot().Add([this] {
            ++captures;
            UISideGameplay::Screenshot() = std::make_shared<engine::Texture>("Screenshot", 4, 4);
            UISideGameplay::ScreenShotComplete().SafeInvoke();
        });
    }
    static int SharedFiles() {
        const fs::path folder(engine::Platform::picturesPath());
        // The folder may not exist before the first share, and directory_iterator would throw on a
        // missing one.
        if (!fs::exists(folder))
            return 0;
        int n = 0;
        // The comparison counts as 0 or 1, so n grows by one for each file with the extension
        // ".png".
        for (const auto& entry : fs::directory_iterator(folder))
            n += entry.path().extension() == ".png";
        return n;
    }

    NewHighBuilding* window = nullptr;
    WindowCurrentTournamentInfo* tournament = nullptr;
    std::vector<std::string> reports;
    int captures = 0;
};

TEST_F(NewHighBuildingTest, OpenedAtALevelItCongratulatesAndShowsThatBuilding) {
    // Stands for a picture left from before; the opening has to clear it, or a share would send
    // the wrong building.
    UISideGameplay::Screenshot() = std::make_shared<engine::Texture>("Earlier", 2, 2);
    OpenAt(17);
    EXPECT_EQ(window->Congratulation->TextValue(), Texts::NewHigherBuilding_label_congratulation(17));
    // The comparison above would also pass if the text came back without its number, so the level
    // is looked for on its own.
    EXPECT_NE(window->Congratulation->TextValue().find("17"), std::string::npos);
    EXPECT_EQ(window->Building->sprite, "17");
    EXPECT_EQ(UISideGameplay::Screenshot(), nullptr) << "an earlier picture is dropped";
    EXPECT_EQ(reports, (std::vector<std::string>{"restart_building_popup_shown"}));
}

TEST_F(NewHighBuildingTest, AShareTakesOnePicturePerOpeningAndLeavesItInThePicturesFolder) {
    AnswerCaptures();
    OpenAt(17);
    window->ShareButton->OnClick.SafeInvoke();
    EXPECT_EQ(captures, 1) << "no picture yet: the game screen is asked for one";
    EXPECT_EQ(SharedFiles(), 1);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "ShareOnSuccess"));
    // Besides the file in the pictures folder, the share leaves one under a fixed name in the data
    // folder.
    EXPECT_TRUE(fs::exists(fs::path(dataDir->str()) / NewHighBuilding::SharedFileName));

    window->ShareButton->OnClick.SafeInvoke();
    EXPECT_EQ(captures, 1) << "the second share reuses the picture";
    // The picture is reused but each share still adds its own file, so the count goes from 1 to 2
    // while captures stays at 1.
    EXPECT_EQ(SharedFiles(), 2);

    // Closing drops the picture, so the share after the next opening finds none and has to ask
    // again.
    WindowManager::Close(WindowID::NewHighBuilding);
    Advance(1);
    OpenAt(18);
    window->ShareButton->OnClick.SafeInvoke();
    EXPECT_EQ(captures, 2) << "a new opening takes a new picture";
    EXPECT_EQ(reports,
              (std::vector<std::string>{"restart_building_popup_shown", "restart_building_popup_shared",
                                        "restart_building_popup_shared", "restart_building_popup_shown",
                                        "restart_building_popup_shared"}));
}

TEST_F(NewHighBuildingTest, AShareWithoutAPictureSharesNothingAndSaysSo) {
    OpenAt(17); // nobody answers the request for a picture
    window->ShareButton->OnClick.SafeInvoke();
    EXPECT_EQ(SharedFiles(), 0);
    EXPECT_FALSE(logs->Has(engine::LogLevel::Info, "ShareOnSuccess"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "nothing was shared"));
    // A share that fails is not reported either: the list holds the opening alone.
    EXPECT_EQ(reports, (std::vector<std::string>{"restart_building_popup_shown"}));
}

TEST_F(NewHighBuildingTest, EveryCloseLeadsToTheTournamentWindowAfterAGame) {
    enum class Way { Continue, CloseButton, Back };
    std::vector<std::string> opened;
    // IsGameOver is read at the moment the window opens, so each entry keeps the state that the
    // opening had.
    tournament->Opened.Add([&opened] {
        opened.push_back(WindowCurrentTournamentInfo::IsGameOver ? "tournament after a game" : "tournament");
    });
    for (Way way : {Way::Continue, Way::CloseButton, Way::Back}) {
        // Failure messages show the way as a number: 0 for Continue, 1 for CloseButton, 2 for
        // Back.
        const int name = static_cast<int>(way);
        opened.clear();
        OpenAt(17);
        // Set after the opening, which would have cleared it, so that the null check below proves
        // that the close dropped it.
        UISideGameplay::Screenshot() = std::make_shared<engine::Texture>("Shot", 2, 2);
        if (way == Way::Continue)
            window->ContinueButton->OnClick.SafeInvoke();
        else if (way == Way::CloseButton)
            window->closeButton->OnClick.SafeInvoke();
        else
            BackManager::Back();
        Advance(1);
        EXPECT_FALSE(WindowManager::IsOpen(WindowID::NewHighBuilding)) << name;
        // Exactly one entry: the tournament window opened once for this close, and with the
        // game-over flag set.
        EXPECT_EQ(opened, (std::vector<std::string>{"tournament after a game"})) << name;
        EXPECT_EQ(UISideGameplay::Screenshot(), nullptr) << name << ": the picture is dropped";
        // The tournament window stays until the player leaves it; leave it before the next way.
        WindowManager::Close(WindowID::TournamentCurrentInfo);
        Advance(1);
    }
    // The listener holds a reference to the local vector, so it must go before the vector does.
    tournament->Opened.Clear();
}

} // namespace
