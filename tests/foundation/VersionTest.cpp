/*
 * Compares the version constants built into the program with the git state of the source folder,
 * runs the CMake script that reads git on folders made for the test, and checks the style of the
 * version label. The git and CMake parts go through Output, which runs a shell command and returns
 * its trimmed text. Where git or cmake cannot answer, the checks that need them are left out.
 */
#include "foundation/Version.h"

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class VersionTest : public testing_support::EngineFixture {};

// Stands for an unknown commit. It is itself 40 hex digits, so IsCommit accepts it and a real
// commit has to be told apart by comparison.
const std::string ZeroCommit(40, '0');

std::filesystem::path SourceDir() {
    // Climbs two levels from the test data folder, so a path like root/tests/data gives root.
    return std::filesystem::path(BRICKMOOR_TEST_DATA).parent_path().parent_path();
}

// What a command prints on its standard output, with its exit status.
std::string Output(const std::string& command, int* status = nullptr) {
    std::string out;
    // The parentheses make the outer redirection cover the whole command line, while a 2>&1 inside
    // them still sends errors into the pipe.
    if (FILE* pipe = popen(("(" + command + ") 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        const int rc = pclose(pipe);
        // This is the raw value from pclose, so callers test it only against 0. If popen fails it
        // stays untouched, which is why callers start it at -1.
        if (status)
            *status = rc;
    }
    // Commands end their output with a newline; without this trim a commit or branch name would
    // never compare equal.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Demands exactly 40 hex digits, so empty output or an error message from git does not pass as a
// commit.
bool IsCommit(const std::string& text) {
    return text.size() == 40 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

TEST_F(VersionTest, TheBuildIsNumberedAndNamesItsGitRevisionAndBranch) {
    EXPECT_EQ(Version::BuildNumber, "11094");
    EXPECT_EQ(Version::IsMaster(), Version::Branch == "master");
    EXPECT_TRUE(IsCommit(Version::Commit)) << Version::Commit;
    EXPECT_FALSE(Version::Branch.empty());
    EXPECT_EQ(Version::ApplicationVersion(), engine::Platform::version());
    EXPECT_FALSE(Version::ApplicationVersion().empty());

    // Accepts .git as a folder or as a file, since exists does not care which.
    if (!std::filesystem::exists(SourceDir() / ".git")) {
        EXPECT_EQ(Version::Commit, ZeroCommit) << "outside a git checkout";
        EXPECT_EQ(Version::Branch, "develop") << "outside a git checkout";
        return;
    }
    EXPECT_NE(Version::Commit, ZeroCommit) << "a git checkout knows its commit";
    int status = -1;
    const std::string head = Output("git -C " + Quoted(SourceDir()) + " rev-parse HEAD", &status);
    // If git fails here, for example because it is not installed, the comparison with HEAD is
    // skipped rather than failed.
    if (status == 0) {
        EXPECT_EQ(Version::Commit, head) << "the commit the build was configured from is HEAD";
        // symbolic-ref fails when HEAD points straight at a commit. The second use of status
        // catches that, and the expected branch becomes "detached".
        const std::string branch =
            Output("git -C " + Quoted(SourceDir()) + " symbolic-ref --short HEAD", &status);
        EXPECT_EQ(Version::Branch, status == 0 ? branch : "detached");
    }
}

// The configure step's reading of git, run as a script over folders made for the test.
TEST_F(VersionTest, ConfigureReadsTheCommitAndBranchFromGitOrSaysItCannot) {
    int status = -1;
    Output("cmake --version", &status);
    if (status != 0)
        GTEST_SKIP() << "cmake is not on the PATH";
    const auto script = SourceDir() / "cmake" / "GitVersion.cmake";
    auto configure = [&](const std::filesystem::path& source) {
        // Output drops standard error, so it is folded in here and text the script prints on
        // either stream takes part in the comparison.
        return Output("cmake -DSOURCE_DIR=" + Quoted(source) + " -P " + Quoted(script) + " 2>&1");
    };
    // Passes the identity and first branch name with each command, so the result does not hang on
    // the user's git settings. "trunk" also differs from the fallback "develop", which shows that
    // the branch was really read.
    auto git = [&](const std::filesystem::path& repo, const std::string& args) {
        return Output("git -C " + Quoted(repo) +
                      " -c user.name=t -c user.email=t@t -c init.defaultBranch=trunk " + args);
    };

    const auto plain = dataDir->path() / "unpacked";
    std::filesystem::create_directories(plain / "src");
    EXPECT_EQ(configure(plain), "commit=" + ZeroCommit + "\nbranch=develop") << "not a git checkout";

    const auto repo = dataDir->path() / "checkout";
    std::filesystem::create_directories(repo);
    git(repo, "init -q");
    EXPECT_EQ(configure(repo), "commit=" + ZeroCommit + "\nbranch=develop") << "a checkout without commits";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // git adds the file.
    std::ofstream(repo / "file") << "x";
    git(repo, "add file");
    git(repo, "commit -q -m first");
    const std::string first = git(repo, "rev-parse HEAD");
    ASSERT_TRUE(IsCommit(first)) << "git could not make the test's commit";
    EXPECT_EQ(configure(repo), "commit=" + first + "\nbranch=trunk");
    EXPECT_EQ(configure(repo / "src"), "commit=" + ZeroCommit + "\nbranch=develop")
        << "a folder inside a checkout is not its top";

    git(repo, "checkout -q -b feature");
    std::ofstream(repo / "file") << "y";
    git(repo, "commit -q -a -m second");
    const std::string second = git(repo, "rev-parse HEAD");
    EXPECT_NE(second, first);
    EXPECT_EQ(configure(repo), "commit=" + second + "\nbranch=feature");
    git(repo, "checkout -q --detach " + first);
    EXPECT_EQ(configure(repo), "commit=" + first + "\nbranch=detached");
}

TEST_F(VersionTest, TheVersionLineStyleFollowsTheScreenHeight) {
    struct Case {
        int height;
        int fontSize;
    };
    const Case cases[] = {{1920, 32}, {1280, 21}, {1000, 17}, {2436, 41}, {59, 1}, {50, 0}};
    for (const auto& c : cases) {
        engine::Screen::SetSize(1080, c.height);
        // Each height needs a new view, because a view keeps the style from its first GuiStyle
        // call.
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
