#pragma once
// The window and popup frames as the game builds them, with the scene's blur on a menu
// camera, for the tests of the frames and of the screens shown in them.

#include "TouchTestScene.h"
#include "engine/GameObject.h"
#include "foundation/GameAnswers.h"
#include "ui/Blur.h"
#include "ui/LayoutSignals.h"
#include "ui/PopupContent.h"
#include "ui/ScreenFrames.h"
#include "ui/WindowContent.h"

#include <memory>

namespace frame_test {

class FrameScene : public touch_test::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        auto* cam = engine::GameObject::Create("MenuCamera");
        menuCamera = cam->AddComponent<engine::Camera>();
        auto* go = engine::GameObject::Create("Blur", nullptr, false);
        blur = go->AddComponent<Marvolt::UI::Blur>();
        blur->cameraMenu = menuCamera;
        go->SetActive(true);
        engine::Ref<Marvolt::UI::Blur> scene(blur);
        Marvolt::UI::Blur::SetSceneProvider([scene] { return scene.get(); });
        Step();
    }
    void TearDown() override {
        Marvolt::UI::Blur::SetSceneProvider(nullptr);
        Marvolt::GameAnswers::Install(nullptr);
        Marvolt::UI::LayoutSignals::SetHigh(false);
        TouchScene::TearDown();
    }

    Marvolt::UI::PopupContent* MakePopupFrame() {
        auto* go = Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
        go->SetActive(true);
        Step();
        return go->GetComponent<Marvolt::UI::PopupContent>();
    }
    Marvolt::UI::WindowContent* MakeWindowFrame() {
        auto* go = Marvolt::UI::ScreenFrames::BuildWindowFrame(nullptr);
        go->SetActive(true);
        Step();
        return go->GetComponent<Marvolt::UI::WindowContent>();
    }
    // A view of class T on a new object, woken after setUp ran on it.
    template <class T, class SetUp> T* MakeView(const char* name, SetUp setUp) {
        auto* go = engine::GameObject::Create(name, nullptr, false);
        T* view = go->AddComponent<T>();
        setUp(view);
        go->SetActive(true);
        Step();
        return view;
    }
    template <class T> T* MakeView(const char* name) {
        return MakeView<T>(name, [](T*) {});
    }

    engine::Camera* menuCamera = nullptr;
    Marvolt::UI::Blur* blur = nullptr;
};

} // namespace frame_test
