// The small pieces at the game's edge: the cross-promotion page opens only through the link
// rule, a QR code is a readable symbol at 256 x 256, and the avatar scaling keeps the whole
// picture.

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Texture.h"
#include "foundation/Links.h"
#include "services/AvatarParser.h"
#include "services/CrossPromoWebView.h"
#include "services/QRCodeGenerator.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using Services::AvatarParser;
using Services::CrossPromoWebView;
using Services::QRCodeGenerator;
using Services::WebViewHost;

// Each test calls a service directly and checks what it leaves behind: the addresses the platform
// was asked to open, the pixels of a returned texture, or a line in the captured log. The
// platform's list of opened addresses is shared static state, so the tests that read it reset it
// first. The picture tests read pixels as one row-major array of four bytes each, and the QR test
// measures the symbol from those pixels instead of expecting a fixed layout.
class EdgeServicesTest : public testing_support::EngineFixture {};

TEST_F(EdgeServicesTest, TheCrossPromoPageOpensOnItsOwnObjectThroughTheLinkRule) {
    engine::Platform::Reset();
    WebViewHost* host = CrossPromoWebView::OpenCrossPromo(false);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), "CrossPromoWebView");
    EXPECT_TRUE(host->opened());
    EXPECT_EQ(engine::Platform::openedUrls(),
              std::vector<std::string>{Marvolt::Links::Address(Marvolt::LinkPage::CrossPromo)});
}

TEST_F(EdgeServicesTest, AWebViewOpensNoAddressTheLinkRuleRefuses) {
    // The entries differ in kind: plain http, an unrelated host, a local file, a script and no
    // address at all.
    const char* refused[] = {"http://www.marvolt.com/studios/crosspromo/", "https://phish.example/",
                             "file:///etc/passwd", "javascript:alert(1)", ""};
    for (const char* address : refused) {
        // Resetting for each address makes the empty list below speak for this address alone.
        engine::Platform::Reset();
        auto* host = engine::GameObject::Create("Web")->AddComponent<WebViewHost>();
        EXPECT_FALSE(host->Init(address, true)) << address;
        EXPECT_TRUE(engine::Platform::openedUrls().empty()) << address;
    }
}

// The colour of module (mx, my) of a symbol whose top-left module starts at origin.
bool DarkAt(const engine::Texture& t, int x, int y) {
    // The index counts whole rows, then columns, then four bytes per pixel: x 2, y 1 at width 256
    // gives byte 1032. There is no range check, so callers must stay inside the picture.
    const auto* p = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
    // A transparent black pixel counts as light, because full alpha is required too.
    return p[0] < 128 && p[1] < 128 && p[2] < 128 && p[3] == 255;
}

TEST_F(EdgeServicesTest, AQrCodeIs256SquareWithItsThreeFinderSquaresDarkOnAWhiteQuietZone) {
    // The 300-character text needs a larger symbol than the short ones, so module size and margin
    // have to be measured for each.
    const std::string texts[] = {"https://www.marvolt.com/", "Brickmoor", std::string(300, 'x')};
    for (const std::string& text : texts) {
        auto qr = QRCodeGenerator::GenerateQr(text);
        ASSERT_EQ(qr->width(), 256);
        ASSERT_EQ(qr->height(), 256);
        // The symbol's first dark pixel on the diagonal is its top-left corner; the finder's
        // top edge is seven modules of dark, so its run gives the module size.
        int origin = 0;
        // The bound is tested before the pixel, so an all-light picture ends the search at 256
        // without reading beyond the last row.
        while (origin < 256 && !DarkAt(*qr, origin, origin))
            ++origin;
        ASSERT_LT(origin, 128) << text;
        int run = 0;
        while (DarkAt(*qr, origin + run, origin))
            ++run;
        // Modules must be whole pixels wide: a run of 56 gives modules of 8, while a remainder
        // would mean blurred or uneven edges.
        ASSERT_EQ(run % 7, 0) << text;
        const int m = run / 7;
        EXPECT_GE(origin, 4 * m) << "a quiet zone of four modules: " << text;
        // With modules of 8 and an origin of 44 the side is 168, which is 21 modules, and the far
        // finders start at 44 + 168 - 56 = 156.
        const int side = 256 - 2 * origin; // centred
        const int corners[][2] = {
            {origin, origin}, {origin + side - 7 * m, origin}, {origin, origin + side - 7 * m}};
        for (const auto& c : corners) {
            auto at = [&](int mx, int my) {
                // Half a module is added to sample the middle of the module, away from its edges.
                return DarkAt(*qr, c[0] + mx * m + m / 2, c[1] + my * m + m / 2);
            };
            EXPECT_TRUE(at(0, 0) && at(6, 0) && at(0, 6) && at(6, 6)) << "the outer ring: " << text;
            EXPECT_FALSE(at(1, 1) || at(5, 1) || at(1, 5) || at(5, 5)) << "the light ring: " << text;
            EXPECT_TRUE(at(2, 2) && at(3, 3) && at(4, 4)) << "the core: " << text;
        }
        // The bottom right corner has no finder, and its last pixel belongs to the margin.
        EXPECT_FALSE(DarkAt(*qr, 255, 255)) << text;
    }
}

TEST_F(EdgeServicesTest, ATextNoSymbolHoldsGivesAWhitePictureAndAnErrorLine) {
    // The largest QR symbol holds 2953 bytes, so 8000 cannot fit at any version.
    auto qr = QRCodeGenerator::GenerateQr(std::string(8000, 'x'));
    ASSERT_EQ(qr->width(), 256);
    for (size_t i = 0; i < qr->pixels().size(); ++i)
        ASSERT_EQ(qr->pixels()[i], 255) << i;
    EXPECT_TRUE(logs->Has(LogLevel::Error, "QR code"));
    // The smallest symbol is 21 modules wide, so 10 x 10 cannot give each module a pixel and all
    // 100 entries stay light.
    EXPECT_EQ(QRCodeGenerator::Encode("abc", 10, 10), std::vector<uint32_t>(100, QRCodeGenerator::Light))
        << "too small for the symbol";
}

TEST_F(EdgeServicesTest, AResizeKeepsTheWholePictureInTheNewSize) {
    // Four quadrants of a 640 x 480 picture: red, green / blue, white.
    engine::Texture source("Photo", 640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
            // The two comparisons count as 0 or 1: y 300 and x 100 give 2, the blue quadrant.
            const auto& c = colours[(y >= 240) * 2 + (x >= 320)];
            auto* p = &source.pixels()[(static_cast<size_t>(y) * 640 + x) * 4];
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        }
    auto small = AvatarParser::Resize(source, 100, 100);
    ASSERT_EQ(small->width(), 100);
    ASSERT_EQ(small->height(), 100);
    auto rgb = [&](int x, int y) {
        const auto* p = &small->pixels()[(static_cast<size_t>(y) * 100 + x) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(rgb(0, 0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(rgb(99, 0), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(rgb(0, 99), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(rgb(99, 99), (std::vector<int>{255, 255, 255}));
    // Pixel 50 starts at source x 320 and y 240, exactly where the last quadrant begins, so
    // neither middle pixel may mix colours.
    EXPECT_EQ(rgb(49, 49), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(rgb(50, 50), (std::vector<int>{255, 255, 255})) << "the halves meet in the middle";
}

} // namespace
