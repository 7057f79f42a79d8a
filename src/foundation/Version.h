#pragma once
// The build's identity: its number, source revision and branch, and an on-screen view that
// knows the text style a version line is drawn in.

#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>
#include <string>

class Version {
public:
    static const std::string BuildNumber;
    // The git revision and branch the build was configured from ("detached" off any branch);
    // outside a git checkout forty zeros and "develop".
    static const std::string Commit;
    static const std::string Branch;

    static bool IsMaster();
    static void Initialize();
    // The application's own version ("1.2.3"), as the platform reports it.
    static std::string ApplicationVersion();

    // A corner view of the version line; it draws nothing by itself.
    class VersionView : public engine::Component {
    public:
        enum class TextAnchor { UpperLeft, LowerLeft };
        // The immediate-mode label style of the line.
        struct GuiTextStyle {
            TextAnchor alignment = TextAnchor::UpperLeft;
            int paddingLeft = 0;
            int paddingTop = 0;
            int fontSize = 0;
            bool bold = false;
            engine::Color textColor = engine::Color::Black();
        };

        // Made once, for the screen size of the first call.
        const GuiTextStyle& GuiStyle();

    private:
        std::optional<GuiTextStyle> _guiStyle;
        std::string _versionInfo;
    };
};
