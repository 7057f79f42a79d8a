/*
 * Holds the build's identity strings and makes the version line's label style on first use,
 * measured from the screen height.
 */
#include "foundation/Version.h"

#include "engine/Platform.h"
#include "engine/Screen.h"

// Both come from git at configure time (cmake/GitVersion.cmake).
#ifndef BRICKMOOR_COMMIT
#define BRICKMOOR_COMMIT "0000000000000000000000000000000000000000"
#endif
#ifndef BRICKMOOR_BRANCH
#define BRICKMOOR_BRANCH "develop"
#endif

const std::string Version::BuildNumber = "11094";
const std::string Version::Commit = BRICKMOOR_COMMIT;
const std::string Version::Branch = BRICKMOOR_BRANCH;

// An exact, case-sensitive match, so the fallback branch "develop" gives false.
bool Version::IsMaster() { return Branch == "master"; }

void Version::Initialize() {}

std::string Version::ApplicationVersion() { return engine::Platform::version(); }

const Version::VersionView::GuiTextStyle& Version::VersionView::GuiStyle() {
    if (!_guiStyle) {
        const int height = engine::Screen::height();
        GuiTextStyle style;
        style.alignment = TextAnchor::LowerLeft;
        style.paddingLeft = 30;
        // 1.7% of the height, rounded down: a height of 1920 gives size 32, and the top padding
        // below becomes 1920 - 32 - 5 = 1883.
        style.fontSize = static_cast<int>(height * 1.7) / 100;
        style.bold = true;
        style.textColor = engine::Color::White();
        style.paddingTop = height - style.fontSize - 5;
        _guiStyle = style;
    }
    return *_guiStyle;
}
