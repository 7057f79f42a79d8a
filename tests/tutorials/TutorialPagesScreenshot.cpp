// Draws the intro comics on their second page and then the "How to play" window on its second
// page in the game's window frame, saves the pictures and checks what they show: the comics'
// storm page, two golden segments of four on the bar and the label's white ink beside them
// (reading "50%"); the window's page picture, its two orange arrows, the golden marker on the
// second of three dots and no fourth dot; then the booster help window's Shuffle page.
//
//   tutorial_pages_screenshot FILE.png      (needs a display; run under xvfb-run -a; also FILE-window.png,
//   FILE-booster.png)

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "support/WindowPicture.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "tutorials/ComicsProgressBarElement.h"
#include "tutorials/ConsumableTutorialWindow.h"
#include "tutorials/NewComics.h"
#include "tutorials/TutorialWindow.h"
#include "ui/ScreenFrames.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <cstdio>
#include <memory>
#include <string>

using Marvolt::Brickmoor::Tutorials::NewComics;
using Marvolt::Brickmoor::Tutorials::TutorialWindow;
using testing_support::Checker;
using testing_support::Image;
using testing_support::Rgb;
using testing_support::ToText;

namespace {

// The mean colour of a small box around a world point.
Rgb At(const Image& shot, const engine::Camera& camera, engine::Vector3 world, int half = 3) {
    auto [x, y] = shot.PixelOf(camera, world);
    return shot.Mean(x - half, y - half, x + half + 1, y + half + 1);
}

engine::Vector3 Of(engine::Component* c, engine::Vector3 offset = {}) {
    const engine::Vector3 p = c->transform()->position();
    const float s = c->transform()->lossyScale().x;
    return {p.x + offset.x * s, p.y + offset.y * s, 0};
}

bool Gold(const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 120; }

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "tutorial_pages_screenshot"))
        return rc;
    const std::string path = argv[1];
    const std::string windowPath = testing_support::Beside(path, "-window");
    const std::string helpPath = testing_support::Beside(path, "-booster");
    engine::Camera* camera = testing_support::LayerCamera("Camera", 0, engine::LayerMask::Everything, true);
    Checker check;

    // The comics, continued once: the second page at 50 %.
    engine::GameObject* comicsObject = NewComics::Build(nullptr);
    comicsObject->SetActive(true);
    NewComics* comics = comicsObject->GetComponent<NewComics>();
    comics->Open();
    testing_support::PlayFrames(40);
    comics->_continueButton->OnClick.SafeInvoke();
    testing_support::PlayFrames(45);
    Image shot;
    if (!testing_support::DrawAndReadFrame(path.c_str(), shot, check))
        return 1;
    auto* bar = comics->_comicsProgressBar.get();
    check.Expect(bar->_progressText->TextValue() == "50%",
                 "the label reads " + bar->_progressText->TextValue());
    for (int i = 0; i < 4; ++i) {
        const Rgb segment = At(shot, *camera, Of(bar->_elements[i].get()));
        const bool full = i < 2;
        check.Expect(full ? Gold(segment) : (!Gold(segment) && segment[2] > segment[0]),
                     "segment " + std::to_string(i + 1) + (full ? " is filled gold " : " is empty ") +
                         ToText(segment));
    }
    {
        // The label's white ink where the label stands, and none just beyond it.
        const auto ink = [&](engine::Vector3 centre) {
            return shot.Count(shot.BoxOf(*camera, centre, 0.55f, 0.3f),
                              [](const Rgb& p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; });
        };
        const engine::Vector3 label = Of(bar->_progressText.get());
        const int there = ink(label), beyond = ink({label.x + 1.3f, label.y, 0});
        check.Expect(there > 40 && there > 4 * beyond, "the label's ink stands at its place (" +
                                                           std::to_string(there) + " white pixels, " +
                                                           std::to_string(beyond) + " beyond)");
    }
    {
        // The storm page: a dark, bluish sky at the top of the page, where the first page is light.
        auto* picture = comics->_tutorialPageList[1]->SpriteList.front().get();
        const Rgb sky = At(shot, *camera, Of(picture, {-3.4f, 4.7f, 0}), 4);
        check.Expect(sky[2] > sky[0] && sky[0] + sky[1] + sky[2] < 400,
                     "the storm's sky is on the page " + ToText(sky));
    }
    engine::Destroy(comicsObject);
    testing_support::PlayFrames(2);

    // The tutorial window on its second page.
    Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr)->SetActive(true);
    auto* window = TutorialWindow::Build(nullptr)->GetComponent<TutorialWindow>();
    testing_support::PlayFrames(3);
    WindowManager::Open(WindowID::Tutorial, std::make_shared<Marvolt::UI::ViewParam>("notTutorial", true));
    testing_support::PlayFrames(60);
    check.Expect(WindowManager::IsOpen(WindowID::Tutorial), "the tutorial window has opened");
    window->_rightButton->OnClick.SafeInvoke();
    testing_support::PlayFrames(40);
    check.Expect(window->PageID() == 1, "the right arrow led to the second page");
    Image windowShot;
    if (!testing_support::DrawAndReadFrame(windowPath.c_str(), windowShot, check))
        return 1;
    {
        // The second page's building (its picture's house, 2.4 right of and 0.4 below its centre).
        auto* picture = window->_tutorialPageList[1]->SpriteList.front().get();
        const Rgb house = At(windowShot, *camera, Of(picture, {2.4f, -0.4f, 0}));
        check.Expect(house[0] > house[1] + 40 && house[0] > 150,
                     "the page shows its building " + ToText(house));
    }
    for (const auto& arrow : {window->_leftButton, window->_rightButton}) {
        const Rgb c = At(windowShot, *camera, Of(arrow.get(), {0, -0.32f, 0}));
        check.Expect(c[0] > 190 && c[0] > c[1] + 50 && c[1] > 90 && c[2] < 90,
                     arrow->gameObject()->name() + " is orange " + ToText(c));
    }
    const Rgb marker = At(windowShot, *camera,
                          Of(window->_navigationItem->gameObject()->GetComponent<engine::SpriteRenderer>()));
    const engine::Vector3 second = Of(window->_navigationElementList[1].get());
    const engine::Vector3 markerAt =
        Of(window->_navigationItem->gameObject()->GetComponent<engine::SpriteRenderer>());
    check.Expect(Gold(marker) && std::abs(markerAt.x - second.x) < 0.05f,
                 "the golden marker is on the second dot " + ToText(marker));
    const auto rims = [&](engine::Vector3 centre) {
        return windowShot.Count(windowShot.BoxOf(*camera, centre, 0.3f, 0.3f),
                                [](const Rgb& p) { return p[0] < 160 && p[1] < 110 && p[2] < 80; });
    };
    const int firstDot = rims(Of(window->_navigationElementList[0].get()));
    const int fourth = rims(Of(window->transform()->Find("Dot4")));
    check.Expect(firstDot > 10 && fourth == 0, "three dots with their wooden rims, no fourth (" +
                                                   std::to_string(firstDot) + " and " +
                                                   std::to_string(fourth) + " rim pixels)");

    // The booster help window on the Shuffle page.
    WindowManager::Close(WindowID::Tutorial);
    testing_support::PlayFrames(60);
    auto* help = ConsumableTutorialWindow::Build(nullptr)->GetComponent<ConsumableTutorialWindow>();
    testing_support::PlayFrames(3);
    WindowManager::Open(WindowID::ConsumableTutorialWindow,
                        std::make_shared<Marvolt::UI::ViewParam>("consumable", "Shuffle"));
    testing_support::PlayFrames(60);
    check.Expect(help->CurrentPage() != nullptr, "the Shuffle page is shown");
    Image helpShot;
    if (!testing_support::DrawAndReadFrame(helpPath.c_str(), helpShot, check))
        return 1;
    if (help->CurrentPage()) {
        auto* picture = help->CurrentPage()->SpriteList.front().get();
        const Rgb badge = At(helpShot, *camera, Of(picture, {-0.65f, 1.29f, 0}));
        check.Expect(badge[2] > badge[0] + 30 && badge[2] > badge[1] + 60,
                     "the Shuffle badge is purple " + ToText(badge));
        const Rgb tile = At(helpShot, *camera, Of(picture, {-2.3f, -0.38f, 0}));
        check.Expect(tile[1] > tile[0] + 20 && tile[1] > tile[2] + 40,
                     "the board before has its green tile " + ToText(tile));
    }
    const Rgb button = At(helpShot, *camera, Of(help->_continueButton.get(), {-1.5f, 0, 0}));
    check.Expect(button[1] > button[0] + 40 && button[1] > button[2] + 40,
                 "the continue button is green " + ToText(button));
    engine::Engine::Stop();
    std::printf("%s\n", check.failures
                            ? "The tutorial pages' pictures are wrong."
                            : "The pictures show the comics' second page and the tutorial window.");
    return check.failures ? 1 : 0;
}
