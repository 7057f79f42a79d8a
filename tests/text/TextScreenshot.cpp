// Draws a scene of labels in a window and saves it as a picture: plain, coloured, wrapped
// and with inline pictures, in English and in Russian, with texts from the game's table.
// Then reads the picture back and checks what it shows: glyph pixels on every label's first
// line, the colour tags' red and green, nothing but the background in the margins and
// between the two blocks, and an English block that differs from the Russian one.
//
//   text_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "localization/LanguageId.h"
#include "localization/Texts.h"
#include "text/Text.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Texts;

namespace {

std::string Fill(std::string s, const char* a, const char* b) {
    for (auto [key, value] : {std::pair{"{0}", a}, std::pair{"{1}", b}})
        if (auto at = s.find(key); at != std::string::npos)
            s.replace(at, 3, value);
    return s;
}

void Label(const std::string& text, float y, float size, Marvolt::Color32 color = {}) {
    auto* go = engine::GameObject::Create("Label", nullptr, false);
    go->transform()->SetLocalPosition({0, y, 0});
    auto* t = go->AddComponent<Marvolt::Text>();
    t->size = size;
    t->autoWrap = 9.5f;
    t->breakText = false; // break at word boundaries, as the game's labels do
    t->anchor = 1;
    t->color = color;
    t->_text = text;
    go->SetActive(true);
}

constexpr float kHalfHeight = 9.6f; // the camera's orthographic size
constexpr Marvolt::Color32 kBackground{41, 56, 92, 255};
constexpr float kLanguageShift = 9.0f; // the Russian block stands this far below the English

// Each label of a block: its top below the block's top and its size.
struct LabelPlace {
    const char* name;
    float below;
    float size;
};
constexpr LabelPlace kLabels[] = {
    {"yes / no", 0, 0.9f},
    {"coloured yes and no", 1.3f, 0.9f},
    {"buildings description", 2.6f, 0.6f},
    {"reward with pictures", 6.3f, 0.6f},
};

void Block(LanguageId language, float top) {
    const auto& doc = *Texts::document();
    auto text = [&](const char* key) {
        return doc(key, language);
    };
    Label(text("dialog_yes") + " / " + text("dialog_no"), top - kLabels[0].below, kLabels[0].size);
    Label("<c=red>" + text("dialog_yes") + "</c> <c=GreenBuilding>" + text("dialog_no") + "</c> <c=Sunset>" +
              text("dialog_yes") + "</c> <c=Stripes>" + text("dialog_no") + "</c>",
          top - kLabels[1].below, kLabels[1].size, {255, 255, 160, 255});
    Label(text("buildings_description"), top - kLabels[2].below, kLabels[2].size);
    Label(Fill(text("monolog_reward_destroys_for_build"), "12", "3") + " <q=undo><q=shuffle> 5<q=coin>",
          top - kLabels[3].below, kLabels[3].size);
}

// The saved picture, read back as RGBA rows.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Marvolt::Color32 At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixel row of a world height.
    int Row(float worldY) const {
        return static_cast<int>((kHalfHeight - worldY) * height / (2 * kHalfHeight));
    }
};

bool Read(const char* path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

int Distance(Marvolt::Color32 a, Marvolt::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
bool Ink(Marvolt::Color32 c) { return Distance(c, kBackground) > 96; }

// Pixels of the rows [top, bottom) that pass the test.
template <class Test> int Count(const Picture& p, int top, int bottom, Test test) {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, p.height); ++y)
        for (int x = 0; x < p.width; ++x)
            n += test(p.At(x, y)) ? 1 : 0;
    return n;
}

// What the picture must show; prints each fault and returns how many there were.
int Check(const Picture& p) {
    int faults = 0;
    auto fault = [&](const std::string& what) {
        std::fprintf(stderr, "labels picture: %s\n", what.c_str());
        ++faults;
    };
    // About a thousandth of the picture: a line of glyphs covers far more.
    int some = p.width * p.height / 1000;
    struct Block {
        const char* language;
        float top;
    } blocks[] = {{"English", 8.5f}, {"Russian", 8.5f - kLanguageShift}};
    for (const auto& block : blocks)
        for (const auto& label : kLabels) {
            float top = block.top - label.below;
            int ink = Count(p, p.Row(top), p.Row(top - label.size), Ink);
            if (ink < some)
                fault(std::string(block.language) + " " + label.name + ": " + std::to_string(ink) +
                      " glyph pixels on its first line");
        }
    for (const auto& block : blocks) {
        float top = block.top - kLabels[1].below;
        int first = p.Row(top), last = p.Row(top - kLabels[1].size);
        int red = Count(p, first, last, [](Marvolt::Color32 c) { return c.r > 180 && c.g < 90 && c.b < 90; });
        int green =
            Count(p, first, last, [](Marvolt::Color32 c) { return c.g > 150 && c.r < 140 && c.b < 140; });
        if (red < some / 4 || green < some / 4)
            fault(std::string(block.language) + " coloured labels: " + std::to_string(red) + " red and " +
                  std::to_string(green) + " green pixels");
    }
    struct Margin {
        const char* name;
        float top, bottom;
    } margins[] = {{"above the English block", 9.6f, 8.7f},
                   {"between the blocks", 0.5f, -0.3f},
                   {"below the Russian block", -8.5f, -9.6f}};
    for (const auto& m : margins)
        if (int ink = Count(p, p.Row(m.top), p.Row(m.bottom), Ink); ink > 0)
            fault(std::string("the margin ") + m.name + " has " + std::to_string(ink) +
                  " pixels that are not background");
    if (Distance(p.At(p.width / 2, p.Row(0.1f)), kBackground) > 12)
        fault("the background between the blocks is not the camera's colour");
    // The same labels with the other language's texts: each line differs, by more than a
    // pixel's shift of the same glyphs.
    int shift = p.Row(-kLanguageShift) - p.Row(0);
    auto inkNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && x + dx < p.width && y + dy >= 0 && y + dy < p.height &&
                    Ink(p.At(x + dx, y + dy)))
                    return true;
        return false;
    };
    for (const auto& label : kLabels) {
        int first = p.Row(8.5f - label.below), last = p.Row(8.5f - label.below - label.size), differ = 0;
        for (int y = first; y < last && y + shift < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                bool english = Ink(p.At(x, y)), russian = Ink(p.At(x, y + shift));
                differ += (english && !inkNear(x, y + shift)) || (russian && !inkNear(x, y)) ? 1 : 0;
            }
        if (differ < some)
            fault(std::string(label.name) + ": English and Russian differ in only " + std::to_string(differ) +
                  " pixels");
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: text_screenshot FILE.png\n");
        return 2;
    }
    if (!engine::SdlBackend::DisplayAvailable()) {
        std::fprintf(stderr, "No display: run under xvfb-run -a\n");
        return 77;
    }
    engine::EngineConfig config;
    config.headless = false;
    config.softwareRenderer = true;
    if (!engine::Engine::Start(config, std::make_unique<engine::SdlBackend>()))
        return 1;
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = {0.16f, 0.22f, 0.36f, 1};
    if (!Texts::document()) {
        std::fprintf(stderr, "The localization table is missing\n");
        return 1;
    }
    Block(LanguageId::English, 8.5f);
    Block(LanguageId::Russian, 8.5f - kLanguageShift);
    engine::Engine::Run(3);
    bool ok = engine::Engine::backend()->SaveScreenshot(argv[1]);
    engine::Engine::Stop();
    std::printf("%s %s\n", ok ? "Screenshot written to" : "No screenshot:", argv[1]);
    Picture picture;
    if (!ok || !Read(argv[1], picture)) {
        std::fprintf(stderr, "The picture %s cannot be read\n", argv[1]);
        return 1;
    }
    if (picture.height <= picture.width) {
        std::fprintf(stderr, "Expected a portrait picture, got %dx%d\n", picture.width, picture.height);
        return 1;
    }
    return Check(picture) == 0 ? 0 : 1;
}
