// Plays the game scene in a window with the music muted in the player's settings: a click on
// the game screen's menu button opens the main menu over the game (FILE-open.png), and a
// click on the sound switch's knob mutes what the player hears (FILE.png). Checks what the
// pictures show: the game dimmed behind the menu's veil, the menu's paper and its wooden title
// band, the sound and mentor switches on (green tracks, knobs on the right) and the music
// switch off (a grey track, its knob on the left), as stored; after the click the audio's
// effects are muted, stored so, and the sound switch is drawn off while the others stay.
//
//   main_menu_screenshot FILE.png      (needs a display; run under xvfb-run -a)

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/startup/GameHooks.h"
#include "foundation/startup/GameSceneWindow.h"
#include "screens/SwitchTemplate.h"
#include "screens/UIGameplay.h"
#include "screens/UIMain.h"
#include "settings/Settings.h"
#include "support/window/WindowTest.h"
#include "ui/MenuManager.h"
#include "ui/Toggle.h"
#include "ui/TouchItem.h"

#include <cstdio>
#include <string>

using Marvolt::Brickmoor::Settings;
using Marvolt::Brickmoor::UI::UIMain;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Percent;
using testing_support::Rgb;

namespace {

bool Paper(const Rgb& p) { return p[0] > 225 && p[1] > 205 && p[2] > 140 && p[2] < 235; }
bool Wood(const Rgb& p) { return p[0] > 80 && p[0] < 190 && p[1] > 45 && p[1] < 130 && p[2] < 90; }
bool White(const Rgb& p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }
bool Green(const Rgb& p) { return p[1] > 150 && p[1] - p[0] > 40 && p[1] - p[2] > 40; }
bool Grey(const Rgb& p) {
    return p[0] > 120 && p[0] < 190 && std::abs(p[0] - p[2]) < 30 && std::abs(p[0] - p[1]) < 20;
}

template <class Accept> double Share(const Image& shot, const Image::Box& b, Accept accept) {
    const int area = std::max(1, (b[2] - b[0]) * (b[3] - b[1]));
    return static_cast<double>(shot.Count(b, accept)) / area;
}

double Brightness(const Rgb& p) { return (p[0] + p[1] + p[2]) / 3; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "main_menu_screenshot", 5))
        return rc;
    const std::string mutedPath = argv[1];
    const std::string openPath = testing_support::Beside(mutedPath, "-open");
    Checker check;
    auto stop = [] {
        engine::Engine::Stop();
        engine::Resettable::ResetAll();
        return 1;
    };
    Marvolt::Brickmoor::Startup::InstallGameHooks();
    // A player past the tutorials: the HUD whole, not the tutorial tournament's.
    startup_testing::PastTheTutorials();
    engine::Camera* cam = startup_testing::StartGameScene(check);
    if (!cam)
        return 1;
    Settings::SetMuteSound(false);
    Settings::SetMuteMusic(true);
    Settings::Instance().SetIsShowMentorAll(false); // the switch's report "on": the mentor shown
    UIGameplay* game = UIGameplay::Instance();
    UIMain* menu = UIMain::Instance();
    check.Expect(game && menu, "the game scene holds the game screen and the main menu");
    if (!game || !menu)
        return stop();
    const engine::Vector3 cellAt = Board::GetCell(Index(0, 3))->Position();
    Image before;
    if (!testing_support::DrawAndReadFrame(testing_support::Beside(mutedPath, "-game").c_str(), before,
                                           check))
        return stop();

    testing_support::ClickAt(*cam, game->MenuButton->transform()->position());
    for (int i = 0; i < 120 && !MenuManager::IsOpen(MenuID::Main); ++i)
        testing_support::PlayFrames(1);
    testing_support::PlayFrames(10);
    check.Expect(MenuManager::IsOpen(MenuID::Main), "the menu button opens the main menu");
    Image open, muted;
    if (!testing_support::DrawAndReadFrame(openPath.c_str(), open, check))
        return stop();

    Toggle* sound = menu->SoundToggle.get();
    testing_support::ClickAt(*cam, sound->button->transform()->position());
    testing_support::PlayFrames(40); // switching off reports after its half second
    check.Expect(engine::Audio::EffectsMuted(), "the sound switch mutes the game's sound effects");
    check.Expect(Settings::MuteSound(), "and stores the mute in the player's settings");
    check.Expect(engine::Audio::MusicMuted(), "the music stays muted");
    check.Expect(!sound->currentState, "the sound switch is off");
    if (!testing_support::DrawAndReadFrame(mutedPath.c_str(), muted, check))
        return stop();

    auto box = [&](const Image& shot, engine::Vector3 at, float halfWidth, float halfHeight) {
        return shot.BoxOf(*cam, at, halfWidth, halfHeight);
    };
    auto knobAt = [](Toggle* t, bool on) {
        return t->transform()->TransformPoint(on ? SwitchTemplate::KnobOn : SwitchTemplate::KnobOff);
    };
    const engine::Vector3 panelAt = menu->_backgroundSprite->transform()->position();
    const engine::Vector3 bandAt = menu->transform()->Find("TitleBand")->position();
    // Where each switch's track and knob places stand, taken while the menu stands.
    struct Switch {
        const char* name;
        bool onWhenOpened, onAfter;
        engine::Vector3 track, knobOn, knobOff;
    };
    auto places = [&](const char* name, Toggle* t, bool opened, bool after) {
        return Switch{name, opened, after, t->transform()->position(), knobAt(t, true), knobAt(t, false)};
    };
    const Switch switches[] = {places("sound", sound, true, false),
                               places("music", menu->MusicToggle.get(), false, false),
                               places("mentor", menu->MentorToggle.get(), true, true)};
    // The veil: the game beside the panel is darker than before the menu.
    const engine::Vector3 besideAt{-5.2f, 8.8f, 0};
    const double dimmed = Brightness(open.Mean(box(open, besideAt, 0.2f, 0.4f)));
    const double lit = Brightness(before.Mean(box(before, besideAt, 0.2f, 0.4f)));
    check.Expect(dimmed < lit * 0.75, "the veil dims the game beside the menu: " + std::to_string(lit) +
                                          " -> " + std::to_string(dimmed));
    const double cellChange = testing_support::Distance(before.Mean(box(before, cellAt, 0.3f, 0.3f)),
                                                        open.Mean(box(open, cellAt, 0.3f, 0.3f)));
    check.Expect(cellChange > 40, "the board is under the menu: " + std::to_string(cellChange));
    const double paper = Share(open, box(open, {panelAt.x, panelAt.y - 7.0f, 0}, 3.5f, 0.3f), Paper);
    check.Expect(paper > 0.7, "the menu's paper: " + Percent(paper));
    const double band = Share(open, box(open, bandAt, 2.4f, 0.3f), Wood);
    const double letters = Share(open, box(open, bandAt, 2.4f, 0.3f), White);
    check.Expect(band > 0.3 && letters > 0.03,
                 "the white title on the wooden band: " + Percent(band) + ", " + Percent(letters));
    for (const Image* shot : {&open, &muted}) {
        const bool after = shot == &muted;
        for (const Switch& s : switches) {
            const bool on = after ? s.onAfter : s.onWhenOpened;
            const std::string what = std::string(after ? "after the click, " : "opened, ") + "the " + s.name +
                                     " switch " + (on ? "on" : "off");
            const double track = on ? Share(*shot, box(*shot, s.track, 1.0f, 0.3f), Green)
                                    : Share(*shot, box(*shot, s.track, 1.0f, 0.3f), Grey);
            const double knob = Share(*shot, box(*shot, on ? s.knobOn : s.knobOff, 0.25f, 0.25f), White);
            const double elsewhere = Share(*shot, box(*shot, on ? s.knobOff : s.knobOn, 0.25f, 0.25f), White);
            check.Expect(track > 0.25 && knob > 0.4 && elsewhere < 0.2,
                         what + ": its track " + Percent(track) + ", the knob " + Percent(knob) +
                             " and not " + Percent(elsewhere));
        }
    }
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::printf("%s\n", check.failures
                            ? "The main menu pictures are wrong."
                            : "The main menu stands over the game and its sound switch mutes the game.");
    return check.failures ? 1 : 0;
}
