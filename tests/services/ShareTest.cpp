// Sharing a picture on the desktop: a PNG is copied into the pictures folder (made when
// missing) under the game's own numbered name, never over an earlier one; what is no PNG, or
// a folder that cannot take it, is refused with an error line and leaves nothing behind.

#include "services/Share.h"

#include "services/NativeSharing.h"

#include "engine/Capture.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Texture.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using Services::Share;

class ShareTest : public testing_support::EngineFixture {
protected:
    // Only names the folder and does not create it, so the tests can use it to check whether
    // sharing did.
    fs::path pictures() const { return fs::path(engine::Platform::picturesPath()); }
    // Writes a real PNG, three pixels high, into the test's data folder. The width is the
    // caller's, so that two pictures can differ in their bytes.
    std::string WritePicture(const std::string& name, int width) {
        engine::Texture picture("Shot", width, 3);
        const std::string path = (dataDir->path() / name).string();
        EXPECT_TRUE(engine::Capture::WritePng(picture, path));
        return path;
    }
    static std::string Bytes(const fs::path& path) {
        // Opened as binary so that the comparison sees the exact bytes. A file that cannot be
        // opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ShareTest, APictureIsCopiedIntoTheMadePicturesFolderUnderNumberedNamesOfItsOwn) {
    // Fatal, because with the folder already there the test could not show that sharing creates
    // it.
    ASSERT_FALSE(fs::exists(pictures())) << "the test's folder starts missing";
    const std::string first = WritePicture("a.png", 4);
    // A different width from the first, 7 against 4, so the byte comparisons below would notice if
    // one picture were saved under both names.
    const std::string second = WritePicture("b.png", 7);
    const std::string savedFirst = Share::SharePicture(first);
    const std::string savedSecond = Share::SharePicture(second);
    EXPECT_EQ(fs::path(savedFirst), pictures() / "Brickmoor 1.png");
    // The same call finds number 1 taken and moves on to 2 instead of writing over it.
    EXPECT_EQ(fs::path(savedSecond), pictures() / "Brickmoor 2.png") << "an earlier picture is kept";
    EXPECT_EQ(Bytes(savedFirst), Bytes(first));
    EXPECT_EQ(Bytes(savedSecond), Bytes(second));
    EXPECT_TRUE(fs::exists(first)) << "the source stays";
}

TEST_F(ShareTest, WhatIsNoPngOrCannotBeSavedIsRefusedWithAnErrorLine) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // file is shared.
    std::ofstream(dataDir->path() / "notes.txt") << "not a picture";
    const std::string png = WritePicture("shot.png", 4);
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"an empty path", ""},
        {"a missing file", (dataDir->path() / "missing.png").string()},
        {"a folder", dataDir->str()},
        {"a text file", (dataDir->path() / "notes.txt").string()},
    };
    for (const Case& c : cases) {
        // The log is not cleared between cases, so each one compares with the count taken just
        // before it and must add an error line of its own.
        const int before = logs->Count(LogLevel::Error, "");
        EXPECT_EQ(Share::SharePicture(c.path), "") << c.name;
        EXPECT_GT(logs->Count(LogLevel::Error, ""), before) << c.name;
    }
    // Must come before the next step, which puts a file at this very path. It shows that the
    // source is judged before the folder is made.
    EXPECT_FALSE(fs::exists(pictures())) << "nothing was made for a refused picture";

    // A pictures "folder" that is a file cannot take the picture.
    std::ofstream(pictures()) << "in the way";
    EXPECT_EQ(Share::SharePicture(png), "");
    // The error has to name the pictures path, so that a reader of the log can tell which place
    // refused the picture.
    EXPECT_GE(logs->Count(LogLevel::Error, pictures().string()), 1);
    EXPECT_EQ(Bytes(pictures()), "in the way") << "nothing lost";
}

TEST_F(ShareTest, APictureSharedWithATextIsWrittenAsSharePngAndLandsInThePicturesFolder) {
    engine::Texture picture("Shot", 5, 3);
    // The texture takes two steps: it is written as Share.png in the data folder, then that file
    // is shared like any other picture. The result is the path of the copy.
    const std::string saved = Services::NativeSharing::ShareScreenshotWithText("Look at my city", picture);
    EXPECT_EQ(fs::path(Services::NativeSharing::pathToScreenshot()), dataDir->path() / "Share.png");
    EXPECT_EQ(fs::path(saved), pictures() / "Brickmoor 1.png");
    EXPECT_EQ(Bytes(saved), Bytes(Services::NativeSharing::pathToScreenshot()));
    EXPECT_TRUE(logs->Has(LogLevel::Info, "with the text: Look at my city"));

    // The file has to go first, since a directory cannot be made where a file of that name stands.
    // With the directory there, the next attempt to write the picture fails.
    fs::remove(Services::NativeSharing::pathToScreenshot());
    fs::create_directory(Services::NativeSharing::pathToScreenshot()); // in the way
    bool completed = false;
    // The callback belongs to success alone: a failed write returns false and leaves it uncalled.
    EXPECT_FALSE(Services::NativeSharing::SaveTextureToFile(picture, [&completed] { completed = true; }));
    EXPECT_FALSE(completed) << "nothing is shared when the picture could not be written";
    EXPECT_EQ(Services::NativeSharing::ShareScreenshotWithText("again", picture), "");
    // Number 1 is taken by the first share, so 2 is the name a wrongly continued share would have
    // used.
    EXPECT_FALSE(fs::exists(pictures() / "Brickmoor 2.png"));
}

} // namespace
