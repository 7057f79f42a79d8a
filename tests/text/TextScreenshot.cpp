// Draws a scene of labels in a window and saves it as a picture: plain, coloured, wrapped
// and with inline pictures, in English and in Russian, with texts from the game's table.
// Then checks what the picture shows: glyph pixels on every label's first line, the colour
// tags' red and green, nothing but the background in the margins and between the two
// blocks, and English lines that differ from the Russian ones.
//
//   text_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "localization/LanguageId.h"
#include "localization/Texts.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Texts;
using testing_support::Checker;
using testing_support::Image;

namespace {

constexpr float kHalfHeight = 9.6f; // the camera's orthographic size
constexpr engine::Color kBackground{0.16f, 0.22f, 0.36f, 1};
constexpr float kEnglishTop = 8.5f;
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

// The picture's pixels, with the rows of world heights.
class Pixels {
public:
    explicit Pixels(const Image& image) : image_(image) {}
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    int Row(float worldY) const {
        return static_cast<int>((kHalfHeight - worldY) * image_.height / (2 * kHalfHeight));
    }
    const uint8_t* At(int x, int y) const {
        return &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
    }
    // Far from the camera's background: a glyph's pixel (or a picture's).
    bool Ink(int x, int y) const {
        const uint8_t* p = At(x, y);
        return std::abs(p[0] - kBackground.r * 255) + std::abs(p[1] - kBackground.g * 255) +
                   std::abs(p[2] - kBackground.b * 255) >
               96;
    }
    // Ink at the pixel or one of its eight neighbours.
    bool InkNear(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && x + dx < width() && y + dy >= 0 && y + dy < height() &&
                    Ink(x + dx, y + dy))
                    return true;
        return false;
    }
    // Pixels of the rows [top, bottom) that pass the test.
    template <class Test> int Count(int top, int bottom, Test test) const {
        int n = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, height()); ++y)
            for (int x = 0; x < width(); ++x)
                n += test(x, y) ? 1 : 0;
        return n;
    }

private:
    const Image& image_;
};

void CheckPicture(const Pixels& p, Checker& check) {
    // About a thousandth of the picture: a line of glyphs covers far more.
    const int some = p.width() * p.height() / 1000;
    struct Block {
        const char* language;
        float top;
    } blocks[] = {{"English", kEnglishTop}, {"Russian", kEnglishTop - kLanguageShift}};
    auto ink = [&](int x, int y) {
        return p.Ink(x, y);
    };
    for (const auto& block : blocks)
        for (const auto& label : kLabels) {
            float top = block.top - label.below;
            int glyphs = p.Count(p.Row(top), p.Row(top - label.size), ink);
            check.Expect(glyphs >= some, std::string(block.language) + " " + label.name + ": " +
                                             std::to_string(glyphs) + " glyph pixels on its first line");
        }
    for (const auto& block : blocks) {
        float top = block.top - kLabels[1].below;
        int first = p.Row(top), last = p.Row(top - kLabels[1].size);
        int red = p.Count(first, last, [&](int x, int y) {
            const uint8_t* c = p.At(x, y);
            return c[0] > 180 && c[1] < 90 && c[2] < 90;
        });
        int green = p.Count(first, last, [&](int x, int y) {
            const uint8_t* c = p.At(x, y);
            return c[1] > 150 && c[0] < 140 && c[2] < 140;
        });
        check.Expect(red >= some / 4 && green >= some / 4,
                     std::string(block.language) + " coloured labels: " + std::to_string(red) + " red and " +
                         std::to_string(green) + " green pixels");
    }
    struct Margin {
        const char* name;
        float top, bottom;
    } margins[] = {{"above the English block", 9.6f, 8.7f},
                   {"between the blocks", 0.5f, -0.3f},
                   {"below the Russian block", -8.5f, -9.6f}};
    for (const auto& m : margins) {
        int stray = p.Count(p.Row(m.top), p.Row(m.bottom), ink);
        check.Expect(stray == 0, std::string("the margin ") + m.name + " has " + std::to_string(stray) +
                                     " pixels that are not background");
    }
    // The same labels with the other language's texts: each line differs, by more than a
    // pixel's shift of the same glyphs.
    const int shift = p.Row(-kLanguageShift) - p.Row(0);
    for (const auto& label : kLabels) {
        int first = p.Row(kEnglishTop - label.below), last = p.Row(kEnglishTop - label.below - label.size);
        int differ = p.Count(first, std::min(last, p.height() - shift), [&](int x, int y) {
            return (p.Ink(x, y) && !p.InkNear(x, y + shift)) || (p.Ink(x, y + shift) && !p.InkNear(x, y));
        });
        check.Expect(differ >= some, std::string(label.name) + ": English and Russian differ in only " +
                                         std::to_string(differ) + " pixels");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "text_screenshot"))
        return rc;
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = kHalfHeight;
    cam->backgroundColor = kBackground;
    if (!Texts::document()) {
        std::fprintf(stderr, "The localization table is missing\n");
        engine::Engine::Stop();
        return 1;
    }
    Block(LanguageId::English, kEnglishTop);
    Block(LanguageId::Russian, kEnglishTop - kLanguageShift);
    Image shot;
    Checker check;
    if (!testing_support::DrawAndReadFrame(argv[1], shot, check))
        return 1;
    engine::Engine::Stop();
    check.Expect(shot.height > shot.width,
                 "a portrait picture, not " + std::to_string(shot.width) + "x" + std::to_string(shot.height));
    if (check.failures == 0)
        CheckPicture(Pixels(shot), check);
    return check.failures == 0 ? 0 : 1;
}
