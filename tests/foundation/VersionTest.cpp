#include "foundation/Version.h"

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

class VersionTest : public testing_support::EngineFixture {};

TEST_F(VersionTest, TheBuildIsADevelopBuildWithItsNumberAndRevision) {
    EXPECT_EQ(Version::BuildNumber, "11094");
    EXPECT_EQ(Version::Branch, "develop");
    EXPECT_FALSE(Version::IsMaster());
    EXPECT_EQ(Version::Commit.size(), 40u);
    EXPECT_TRUE(std::all_of(Version::Commit.begin(), Version::Commit.end(), [](unsigned char c) {
        return std::isxdigit(c) != 0;
    })) << Version::Commit;
    EXPECT_EQ(Version::ApplicationVersion(), engine::Platform::version());
    EXPECT_FALSE(Version::ApplicationVersion().empty());
}

TEST_F(VersionTest, TheVersionLineStyleFollowsTheScreenHeight) {
    struct Case {
        int height;
        int fontSize;
    };
    const Case cases[] = {{1920, 32}, {1280, 21}, {1000, 17}, {2436, 41}, {59, 1}, {50, 0}};
    for (const auto& c : cases) {
        engine::Screen::SetSize(1080, c.height);
        auto* go = engine::GameObject::Create("Version");
        auto* view = go->AddComponent<Version::VersionView>();
        const auto& style = view->GuiStyle();
        EXPECT_EQ(style.fontSize, c.fontSize) << "height " << c.height;
        EXPECT_EQ(style.paddingTop, c.height - c.fontSize - 5) << "height " << c.height;
        EXPECT_EQ(style.paddingLeft, 30) << "height " << c.height;
        EXPECT_EQ(style.alignment, Version::VersionView::TextAnchor::LowerLeft) << "height " << c.height;
        EXPECT_TRUE(style.bold) << "height " << c.height;
        EXPECT_EQ(style.textColor, engine::Color::White()) << "height " << c.height;
    }
}

TEST_F(VersionTest, TheStyleIsMadeOnceForTheFirstScreenSize) {
    engine::Screen::SetSize(1080, 1920);
    auto* view = engine::GameObject::Create("Version")->AddComponent<Version::VersionView>();
    const int first = view->GuiStyle().fontSize;
    engine::Screen::SetSize(1080, 1000);
    EXPECT_EQ(view->GuiStyle().fontSize, first);
}

} // namespace
