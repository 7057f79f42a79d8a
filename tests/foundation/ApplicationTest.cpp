/*
 * Drives the application object through engine events and platform settings and checks what
 * reaches the game. The fixture subscribes to the pause and quit events and installs an answers
 * object, all writing to one shared list, so the order between these sources can be compared as
 * well as their presence. Screen size, platform and advertising identifier are set through static
 * engine calls before the code that reads them runs. The platform naming test works without the
 * fixture and therefore resets the platform itself.
 */
#include "foundation/Application.h"
#include "foundation/GameApplication.h"
#include "foundation/MainThreadHelper.h"

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "foundation/GameAnswers.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Marvolt::Brickmoor::App::Application;

namespace {

class ApplicationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        answers = std::make_shared<ActivationAnswers>(calls);
        Marvolt::GameAnswers::Install(answers);
        app = Application::Instance();
        // A fatal check, because the lines below dereference app; on null, SetUp returns here.
        ASSERT_NE(app, nullptr);
        app->Paused.Add([this](bool paused) { calls.push_back(paused ? "paused" : "resumed"); });
        app->Quit.Add([this] { calls.push_back("quit"); });
        Step();
    }
    void TearDown() override {
        // Uninstalled while the fixture still exists, since the answers object writes through a
        // reference to the fixture's list.
        Marvolt::GameAnswers::Install(nullptr);
        EngineFixture::TearDown();
    }
    // The game's answer to the activation: it writes it down.
    struct ActivationAnswers : Marvolt::GameAnswers {
        explicit ActivationAnswers(std::vector<std::string>& calls) : calls(calls) {}
        void ReportActivation() override { calls.push_back("activation reported"); }
        std::vector<std::string>& calls;
    };
    // Declared before answers, which refers to it: members are destroyed in reverse order, so the
    // list outlives the fixture's hold on that object.
    std::vector<std::string> calls;
    std::shared_ptr<ActivationAnswers> answers;
    Application* app = nullptr;
};

TEST_F(ApplicationTest, PauseResumeAndQuitReachTheGameInOrder) {
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    engine::Engine::Stop();
    // On a resume the activation report comes before the Paused handlers hear of it. The second
    // round shows that it is made at every resume, not just the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"paused", "activation reported", "resumed", "paused",
                                               "activation reported", "resumed", "quit"}));
    EXPECT_EQ(Application::Instance(), nullptr) << "no application object once quitting";
    // The test stopped the engine itself, so it starts it again and the fixture's teardown meets a
    // running one.
    ASSERT_TRUE(engine::Engine::Start(Config()));
}

TEST_F(ApplicationTest, WithoutAnActivationReportAResumeOnlyReachesTheGame) {
    // Replaces the answers object that SetUp installed; the resume must then cope with having
    // none.
    Marvolt::GameAnswers::Install(nullptr);
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"paused", "resumed"}));
}

TEST_F(ApplicationTest, TabletScreensAreAtMostOnePointSevenTimesAsTallAsWide) {
    // The limit is height divided by width and includes 1.7 itself: 1700 / 1000 passes and 1710 /
    // 1000 does not. 2048 / 1536 is about 1.33, a tablet, while 1920 / 1080 is about 1.78, a
    // phone.
    struct Case {
        const char* name;
        int width, height;
        bool tablet;
    } cases[] = {
        {"ipad_1536x2048", 1536, 2048, true},        {"phone_1080x1920", 1080, 1920, false},
        {"exactly_1_7", 1000, 1700, true},           {"just_above_1_71", 1000, 1710, false},
        {"tall_phone_1080x2400", 1080, 2400, false}, {"square", 1000, 1000, true},
    };
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(Application::CheckTabletResolution(), c.tablet) << c.name;
    }
}

TEST_F(ApplicationTest, ADeveloperDeviceUnlocksTheCheats) {
    const std::string Listed = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    struct Case {
        const char* name;
        std::string identifier;
        std::string error;
        bool cheats;
    } cases[] = {
        {"listed", Listed, "", true},
        {"letter_case_differs", "6f9619ff-8b86-d011-b42d-00c04fc964ff", "", true},
        {"not_listed", "00000000-0000-0000-0000-000000000001", "", false},
        {"empty_identifier", "", "", false},
        {"platform_error", Listed, "tracking is limited", false},
    };
    for (const auto& c : cases) {
        // Fetched anew each round, because the end of the round destroys the object it belongs to.
        // The app pointer from SetUp must not be used once the first round is over.
        Application* a = Application::Instance();
        a->OurIDFAList = {"11111111-2222-3333-4444-555555555555", Listed};
        // The platform_error case passes a listed identifier, so it is the error text alone that
        // keeps the cheats off there.
        engine::Platform::SetAdvertisingIdentifier(c.identifier, true, c.error);
        a->CheckOurDevice();
        Step();
        EXPECT_EQ(a->CheatsEnabled(), c.cheats) << c.name;
        engine::Destroy(a->gameObject()); // the flag starts false at every launch
        Step();
    }
}

TEST_F(ApplicationTest, AnEmptyListUnlocksNothingAndCheatsStayOnOnceEnabled) {
    app->OurIDFAList.clear();
    engine::Platform::SetAdvertisingIdentifier("6F9619FF-8B86-D011-B42D-00C04FC964FF", true, "");
    app->CheckOurDevice();
    EXPECT_FALSE(app->CheatsEnabled());
    app->EnableCheats();
    // From here the device check fails outright, which shows that a failed check does not take
    // back cheats that are already on.
    engine::Platform::SetAdvertisingIdentifier("", false, "no identifier");
    app->CheckOurDevice();
    EXPECT_TRUE(app->CheatsEnabled());
}

TEST_F(ApplicationTest, TheDeveloperDeviceListKeepsOnlyIdentifiers) {
    // Two of the six entries survive, in their order and with their letter case kept. The four
    // dropped ones are a plain word, an identifier without hyphens, a number, and one ending in G,
    // which is no hex digit; each logs its own warning.
    auto list = Application::ParseDeveloperDevices(R"({"developerDevices": [
        "6F9619FF-8B86-D011-B42D-00C04FC964FF", "abcdefab-cdef-abcd-efab-cdefabcdefab",
        "not-a-guid", "6F9619FF8B86D011B42D00C04FC964FF", 42, "6F9619FF-8B86-D011-B42D-00C04FC964FG"]})");
    EXPECT_EQ(list, (std::vector<std::string>{"6F9619FF-8B86-D011-B42D-00C04FC964FF",
                                              "abcdefab-cdef-abcd-efab-cdefabcdefab"}));
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "Developer device entry is not an identifier"), 4);

    // Unreadable text and a missing array both give an empty list and a warning of their own, not
    // an exception.
    EXPECT_TRUE(Application::ParseDeveloperDevices("{ broken").empty());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "not valid JSON"));
    EXPECT_TRUE(Application::ParseDeveloperDevices("{}").empty());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "no \"developerDevices\" array"));
}

TEST(GameApplicationTest, NamesThePlatform) {
    struct Case {
        const char* name;
        engine::RuntimePlatform runtime;
        Marvolt::Platform expected;
    } cases[] = {
        {"android", engine::RuntimePlatform::Android, Marvolt::Platform::Android},
        {"iphone", engine::RuntimePlatform::IPhonePlayer, Marvolt::Platform::iOS},
        {"desktop_player", engine::RuntimePlatform::LinuxPlayer, Marvolt::Platform::Unknown},
    };
    for (const auto& c : cases) {
        engine::Platform::SetPlatform(c.runtime);
        EXPECT_EQ(Marvolt::GameApplication::Platform(), c.expected) << c.name;
    }
    // The platform is set for the whole process, so without this the last case's value would carry
    // over into later tests.
    engine::Platform::Reset();
}

} // namespace
