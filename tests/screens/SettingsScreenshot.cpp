// Shows the settings window open in its frame over the blurred scene, first in English
// (FILE-english.png), then in Russian after the language was switched while it stood open
// (FILE.png). Checks what the pictures show: the window's own paper and wooden title band,
// the white title on the band, the two switches on (their green tracks, the knobs on the
// right) with the sound and music icons, the language button's flag; then that switching
// the language changed the title and the language label on screen and the flag (the Russian
// flag's white, blue and red stripes) while the switches stayed as they were.
//
//   settings_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Rendering.h"
#include "localization/LanguageId.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "screens/SettingsWindow.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/Blur.h"
#include "ui/LanguageButtonIndicator.h"
#include "ui/ScreenFrames.h"
#include "ui/Toggle.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Texts;
using testing_support::Checker;
using testing_support::FractionChanged;
using testing_support::FractionOf;
using testing_support::Image;
using testing_support::Percent;
using namespace Marvolt::UI;

namespace {

bool Paper(const uint8_t* p) { return p[0] > 235 && p[1] > 215 && p[2] > 150 && p[2] < 240; }
bool Wood(const uint8_t* p) { return p[0] > 80 && p[0] < 190 && p[1] > 45 && p[1] < 130 && p[2] < 90; }
bool White(const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }
bool Green(const uint8_t* p) { return p[1] > 150 && p[0] < 140 && p[2] < 140; }
bool Blue(const uint8_t* p) { return p[2] > 150 && p[0] < 110; }
bool Red(const uint8_t* p) { return p[0] > 170 && p[1] < 90 && p[2] < 90; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "settings_screenshot"))
        return rc;
    if (!Texts::document()) {
        std::fprintf(stderr, "The localization table is missing\n");
        return 1;
    }
    const std::string russianPath = argv[1];
    const std::string englishPath = testing_support::Beside(russianPath, "-english");
    Marvolt::Localization::Settings::SetLanguage(LanguageId::English);

    engine::Camera* windows = testing_support::CamerasUnderABlur().popups;
    ScreenFrames::BuildWindowFrame(nullptr);
    auto* window = SettingsWindow::Build(nullptr)->GetComponent<SettingsWindow>();
    testing_support::PlayFrames(3);

    Checker check;
    WindowManager::Open(WindowID::SettingsWindow, nullptr);
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::SettingsWindow), "the window has opened");
    check.Expect(window->Title->TextValue() == "Settings",
                 "the English title: " + window->Title->TextValue());
    Image english, russian;
    if (!testing_support::DrawAndReadFrame(englishPath.c_str(), english, check))
        return 1;

    Marvolt::Localization::Settings::SetLanguage(LanguageId::Russian);
    testing_support::PlayFrames(5);
    const std::string russianTitle = Texts::GetTextByKey("settings_label");
    check.Expect(window->Title->TextValue() == russianTitle && russianTitle != "Settings",
                 "the Russian title: " + window->Title->TextValue());
    engine::SpriteRenderer* flag = window->_languageButton->Button->Icon();
    check.Expect(flag && flag->sprite == "Flags/Russian", "the Russian flag on the language button");
    if (!testing_support::DrawAndReadFrame(russianPath.c_str(), russian, check))
        return 1;

    auto at = [&](engine::Transform* t, float halfWidth, float halfHeight) {
        return english.BoxOf(*windows, t->position(), halfWidth, halfHeight);
    };
    auto child = [&](const char* name) {
        engine::Transform* t = window->transform()->Find(name);
        check.Expect(t != nullptr, std::string("the window has its ") + name);
        return t ? t : window->transform();
    };
    engine::Transform* panel = child("Panel");
    engine::Transform* title = window->Title->transform();
    engine::Transform* languageLabel = child("LanguageLabel");
    engine::Transform* sound = window->_soundToggle->transform();
    engine::Transform* music = window->_musicToggle->transform();
    engine::Transform* flagAt = window->_languageButton->transform();

    for (const Image* shot : {&english, &russian}) {
        const char* name = shot == &english ? "English" : "Russian";
        // The paper between the language row and the foot of the panel.
        engine::Vector3 p = panel->position();
        const double paper =
            FractionOf(*shot, shot->BoxOf(*windows, {p.x, p.y - 2.6f, p.z}, 3.6f, 0.4f), Paper);
        check.Expect(paper > 0.8, std::string(name) + ": the window's paper: " + Percent(paper));
        const double band = FractionOf(*shot, at(title, 3.0f, 0.45f), Wood);
        const double letters = FractionOf(*shot, at(title, 3.0f, 0.45f), White);
        check.Expect(band > 0.35 && letters > 0.04 && letters < 0.45,
                     std::string(name) + ": the white title on the wooden band: " + Percent(band) + ", " +
                         Percent(letters));
        for (engine::Transform* t : {sound, music}) {
            const double track = FractionOf(*shot, at(t, 1.1f, 0.4f), Green);
            const double knob = FractionOf(
                *shot, shot->BoxOf(*windows, t->TransformPoint({0.7f, 0.05f, 0}), 0.3f, 0.3f), White);
            check.Expect(track > 0.3 && knob > 0.4, std::string(name) + ": a switch on, its knob right: " +
                                                        Percent(track) + ", " + Percent(knob));
        }
    }
    const double titleChanged = FractionChanged(english, russian, at(title, 3.0f, 0.45f));
    const double labelChanged = FractionChanged(english, russian, at(languageLabel, 1.8f, 0.35f));
    check.Expect(titleChanged > 0.03 && labelChanged > 0.03,
                 "the language change rewrote the title and the language label on screen: " +
                     Percent(titleChanged) + ", " + Percent(labelChanged));
    const double switchesChanged = FractionChanged(english, russian, at(sound, 1.2f, 0.5f));
    check.Expect(switchesChanged < 0.01, "the switches stayed as they were: " + Percent(switchesChanged));
    const double blue = FractionOf(russian, at(flagAt, 0.6f, 0.4f), Blue);
    const double red = FractionOf(russian, at(flagAt, 0.6f, 0.4f), Red);
    const double flagChanged = FractionChanged(english, russian, at(flagAt, 0.6f, 0.4f));
    check.Expect(blue > 0.1 && red > 0.1 && flagChanged > 0.1,
                 "the Russian flag's blue and red stripes, changed from the English flag: " + Percent(blue) +
                     ", " + Percent(red) + ", " + Percent(flagChanged));
    // The transforms and the camera above belong to the scene: it goes only after the last look.
    engine::Engine::Stop();
    std::printf("%s\n", check.failures
                            ? "The settings window pictures are wrong."
                            : "The settings window shows its switches and speaks Russian after the switch.");
    return check.failures ? 1 : 0;
}
