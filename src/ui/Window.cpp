/*
 * Brings a window on and off the screen by moving and activating its object around an animation.
 * Awake parks it far away and registers it; Open places it and starts the show animation, whose
 * end calls OnOpen; Close starts the hide animation, whose end calls OnClose to park it again. The
 * callbacks in the parameter object fire along that path.
 */
#include "ui/Window.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "engine/Log.h"
#include "ui/ScreenRegistry.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <utility>

namespace Marvolt::UI {

namespace {
using Brickmoor::Loading::Loading;
}

void Window::Awake() {
    View::Awake();
    transform()->SetLocalPosition({1000, 1000, -10});
    WindowContent = Marvolt::UI::WindowContent::Instance();
    if (!WindowContent)
        engine::Log::Warning("Window content is missing");
    if (const WindowRegisterAttribute* mark = ScreenRegistry::WindowMark(*this)) {
        _defaultId = mark->id;
        WindowManager::Registration(this, mark);
    } else {
        engine::Log::Warning(ScreenRegistry::ClassName(typeid(*this)) + " don't have attribute WindowRegistration");
    }
    // The handler holds a bare this, so it is filed under this as owner for OnDestroy to remove.
    Loading::Complete().Add([this] { OnLoadingComplete(); }, this);
}

void Window::DeclareMarkedFields(MarkedFields& fields) {
    fields.Add(closeButton, BackButtonAttribute(), FeedbackFXAttribute(), FeedbackSoundAttribute());
    View::DeclareMarkedFields(fields);
}

void Window::OnDestroy() { Loading::Complete().RemoveOwner(this); }

void Window::OnLoadingComplete() {
    Loading::Complete().RemoveOwner(this);
    // A window whose state has already left Close stays active.
    if (state == ViewState::Close)
        gameObject()->SetActive(false);
}

void Window::Open(ViewParamPtr viewParam) {
    gameObject()->SetActive(true);
    // Passed as a copy, since the pointer is moved into ViewParam further down.
    View::Open(viewParam);
    engine::Vector3 at = transform()->position();
    transform()->SetPosition({0, 38, at.z});
    engine::Ref<Window> self(this);
    PlayOpen([self] {
        if (self)
            self->OnOpen();
    });
    ViewParam = std::move(viewParam);
    if (ViewParam)
        Marvolt::UI::ViewParam::RunOnce(ViewParam->Open);
}

void Window::OnOpen() {
    View::OnOpen();
    if (ViewParam)
        Marvolt::UI::ViewParam::RunOnce(ViewParam->Opened);
}

void Window::Close() {
    View::Close();
    engine::Ref<Window> self(this);
    PlayClose([self] {
        if (self)
            self->OnClose();
    });
    if (ViewParam)
        Marvolt::UI::ViewParam::RunOnce(ViewParam->Close);
}

void Window::OnClose() {
    // Parked and switched off before the completions run, so one that opens this window again is
    // not undone by these lines.
    engine::Vector3 at = transform()->position();
    transform()->SetPosition({1000, 1000, at.z});
    gameObject()->SetActive(false);
    View::OnClose();
    if (ViewParam)
        Marvolt::UI::ViewParam::RunOnce(ViewParam->Closed);
}

void Window::PlayOpen(Callback done) {
    // With a WindowContent the animation is left to it; only without one does the window play its
    // own sound and animator trigger. PlayClose chooses the same way.
    if (auto* frame = WindowContent.get()) {
        frame->PlayOpen(this, std::move(done));
        return;
    }
    OnClickFeedbackSound(Brickmoor::GameSoundManager::Instance().window_open);
    PlayAnimatorTrigger("popup_on", std::move(done));
}

void Window::PlayClose(Callback done) {
    if (auto* frame = WindowContent.get()) {
        frame->PlayClose(this, std::move(done));
        return;
    }
    OnClickFeedbackSound(Brickmoor::GameSoundManager::Instance().window_close);
    PlayAnimatorTrigger("popup_off", std::move(done));
}

} // namespace Marvolt::UI
