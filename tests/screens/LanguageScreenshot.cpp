// From the settings window in English the player taps its language button, then taps the
// Russian card in the language window, then closes the language window: the settings window
// is back and speaks Russian. Pictures: the settings window in English (FILE-settings.png),
// the language window with the tick on the English card (FILE-english.png), the language
// window after the tap on Russian (FILE-russian.png) and the settings window again (FILE.png).
// Checks what they show: the cards' flags, the green tick on the English card and then on the
// Russian one (and no longer on the English one), the language window's title rewritten at
// once, and the settings window's title and language label in Russian with the Russian flag.
//
//   language_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "localization/LanguageId.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "screens/SettingsWindow.h"
#include "screens/UILanguage.h"
#include "support/screenshots/BlurredCameras.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/LanguageButtonIndicator.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchCamera.h"
#include "ui/TouchItem.h"
#include "ui/TouchManager.h"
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

bool Green(const uint8_t* p) { return p[1] > 150 && p[0] < 140 && p[2] < 140; }
bool Blue(const uint8_t* p) { return p[2] > 150 && p[0] < 110; }
bool Red(const uint8_t* p) { return p[0] > 170 && p[1] < 90 && p[2] < 90; }
bool Yellow(const uint8_t* p) { return p[0] > 200 && p[1] > 160 && p[2] < 80; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "language_screenshot"))
        return rc;
    if (!Texts::document()) {
        std::fprintf(stderr, "The localization table is missing\n");
        return 1;
    }
    const std::string finalPath = argv[1];
    const std::string settingsPath = testing_support::Beside(finalPath, "-settings");
    const std::string englishPath = testing_support::Beside(finalPath, "-english");
    const std::string russianPath = testing_support::Beside(finalPath, "-russian");
    Marvolt::Localization::Settings::SetLanguage(LanguageId::English);

    testing_support::BlurredCameras cameras = testing_support::CamerasUnderABlur();
    engine::Camera* windows = cameras.popups;
    windows->gameObject()->AddComponent<TouchCamera>();
    engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
    ScreenFrames::BuildWindowFrame(nullptr);
    auto* settings = SettingsWindow::Build(nullptr)->GetComponent<SettingsWindow>();
    auto* languages = UILanguage::Build(nullptr)->GetComponent<UILanguage>();
    testing_support::PlayFrames(3);

    Checker check;
    WindowManager::Open(WindowID::SettingsWindow, nullptr);
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::SettingsWindow), "the settings window has opened");
    Image settingsEnglish, english, russian, settingsRussian;
    if (!testing_support::DrawAndReadFrame(settingsPath.c_str(), settingsEnglish, check))
        return 1;
    const engine::Vector3 titleAt = settings->Title->transform()->position();
    const engine::Vector3 labelAt = settings->transform()->Find("LanguageLabel")->position();
    const engine::Vector3 flagAt = settings->_languageButton->transform()->position();

    // The player taps the language button.
    testing_support::ClickAt(*windows, flagAt, 2);
    testing_support::PlayFrames(90);
    check.Expect(WindowManager::IsOpen(WindowID::Languages),
                 "the language button opened the language window");
    if (!testing_support::DrawAndReadFrame(englishPath.c_str(), english, check))
        return 1;
    auto card = [&](const char* name) {
        auto found = languages->languageButtonsDic.find(name);
        check.Expect(found != languages->languageButtonsDic.end(), std::string("a card for ") + name);
        return found == languages->languageButtonsDic.end() ? languages->transform() : found->second.get();
    };
    engine::Transform* englishCard = card("English");
    engine::Transform* russianCard = card("Russian");
    engine::Transform* ukrainianCard = card("Ukrainian");
    engine::Transform* title = languages->transform()->Find("Title");
    auto tickOf = [&](engine::Transform* t) {
        return t->TransformPoint(UILanguage::PointerOffset);
    };
    auto flagOf = [&](engine::Transform* t) {
        return t->TransformPoint({0, 0.35f, 0});
    };
    const engine::Vector3 englishTick = tickOf(englishCard), russianTick = tickOf(russianCard);
    const engine::Vector3 russianFlag = flagOf(russianCard), ukrainianFlag = flagOf(ukrainianCard);
    const engine::Vector3 titleOfLanguages = title->position();

    // The player taps Russian.
    testing_support::ClickAt(*windows, russianCard->position(), 2);
    check.Expect(Marvolt::Localization::Settings::Language() == LanguageId::Russian,
                 "the language is Russian");
    testing_support::PlayFrames(10);
    if (!testing_support::DrawAndReadFrame(russianPath.c_str(), russian, check))
        return 1;

    // The player closes the language window: the settings window comes back.
    testing_support::ClickAt(*windows, languages->closeButton->transform()->position(), 2);
    testing_support::PlayFrames(90);
    check.Expect(WindowManager::IsOpen(WindowID::SettingsWindow), "the settings window is back");
    const std::string russianTitle = Texts::GetTextByKey("settings_label");
    check.Expect(settings->Title->TextValue() == russianTitle && russianTitle != "Settings",
                 "the settings title in Russian: " + settings->Title->TextValue());
    engine::SpriteRenderer* flag = settings->_languageButton->Button->Icon();
    check.Expect(flag && flag->sprite == "Flags/Russian", "the Russian flag on the language button");
    if (!testing_support::DrawAndReadFrame(finalPath.c_str(), settingsRussian, check))
        return 1;

    auto box = [&](const Image& shot, engine::Vector3 at, float hw, float hh) {
        return shot.BoxOf(*windows, at, hw, hh);
    };
    // The cards show their flags: Russian blue and red, Ukrainian blue and yellow.
    const double rBlue = FractionOf(english, box(english, russianFlag, 0.6f, 0.4f), Blue);
    const double rRed = FractionOf(english, box(english, russianFlag, 0.6f, 0.4f), Red);
    const double uYellow = FractionOf(english, box(english, ukrainianFlag, 0.6f, 0.4f), Yellow);
    check.Expect(rBlue > 0.1 && rRed > 0.1 && uYellow > 0.2, "the flags on the cards: " + Percent(rBlue) +
                                                                 ", " + Percent(rRed) + ", " +
                                                                 Percent(uYellow));
    // The tick: on the English card, then on the Russian card only.
    const double tickEnglishBefore = FractionOf(english, box(english, englishTick, 0.3f, 0.3f), Green);
    const double tickRussianBefore = FractionOf(english, box(english, russianTick, 0.3f, 0.3f), Green);
    const double tickEnglishAfter = FractionOf(russian, box(russian, englishTick, 0.3f, 0.3f), Green);
    const double tickRussianAfter = FractionOf(russian, box(russian, russianTick, 0.3f, 0.3f), Green);
    check.Expect(tickEnglishBefore > 0.3 && tickRussianBefore < 0.05,
                 "the tick on the English card first: " + Percent(tickEnglishBefore) + ", " +
                     Percent(tickRussianBefore));
    check.Expect(tickRussianAfter > 0.3 && tickEnglishAfter < 0.05,
                 "the tick on the Russian card after the tap: " + Percent(tickRussianAfter) + ", " +
                     Percent(tickEnglishAfter));
    const double languageTitle =
        FractionChanged(english, russian, box(english, titleOfLanguages, 2.5f, 0.45f));
    check.Expect(languageTitle > 0.03, "the language window's title rewritten: " + Percent(languageTitle));
    // The settings window in Russian.
    const double titleChanged =
        FractionChanged(settingsEnglish, settingsRussian, box(settingsEnglish, titleAt, 3.0f, 0.45f));
    const double labelChanged =
        FractionChanged(settingsEnglish, settingsRussian, box(settingsEnglish, labelAt, 1.8f, 0.35f));
    const double flagChanged =
        FractionChanged(settingsEnglish, settingsRussian, box(settingsEnglish, flagAt, 0.6f, 0.4f));
    const double flagRed = FractionOf(settingsRussian, box(settingsRussian, flagAt, 0.6f, 0.4f), Red);
    check.Expect(titleChanged > 0.03 && labelChanged > 0.03,
                 "the settings window's title and language label in Russian: " + Percent(titleChanged) +
                     ", " + Percent(labelChanged));
    check.Expect(flagChanged > 0.1 && flagRed > 0.1, "the settings window's flag is the Russian one: " +
                                                         Percent(flagChanged) + ", " + Percent(flagRed));
    // The cameras go with the scenes: stop only once every picture has been read.
    engine::Engine::Stop();
    std::printf("%s\n", check.failures ? "The language switch pictures are wrong."
                                       : "The language window switched the settings window to Russian.");
    return check.failures ? 1 : 0;
}
