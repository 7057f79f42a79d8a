// Draws a scene of labels in a window and saves it as a picture: plain, coloured, wrapped
// and with inline pictures, in English and in Russian, with texts from the game's table.
//
//   text_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "localization/LanguageId.h"
#include "localization/Texts.h"
#include "text/Text.h"

#include <cstdio>
#include <string>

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

void Block(LanguageId language, float top) {
    const auto& doc = *Texts::document();
    auto text = [&](const char* key) {
        return doc(key, language);
    };
    Label(text("dialog_yes") + " / " + text("dialog_no"), top, 0.9f);
    Label("<c=red>" + text("dialog_yes") + "</c> <c=GreenBuilding>" + text("dialog_no") + "</c> <c=Sunset>" +
              text("dialog_yes") + "</c> <c=Stripes>" + text("dialog_no") + "</c>",
          top - 1.3f, 0.9f, {255, 255, 160, 255});
    Label(text("buildings_description"), top - 2.6f, 0.6f);
    Label(Fill(text("monolog_reward_destroys_for_build"), "12", "3") + " <q=undo><q=shuffle> 5<q=coin>",
          top - 6.3f, 0.6f);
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
    Block(LanguageId::Russian, -0.5f);
    engine::Engine::Run(3);
    bool ok = engine::Engine::backend()->SaveScreenshot(argv[1]);
    engine::Engine::Stop();
    std::printf("%s %s\n", ok ? "Screenshot written to" : "No screenshot:", argv[1]);
    return ok ? 0 : 1;
}
