/*
 * Carries a popup through its life: registered and parked on creation, activated and animated on
 * open, parked and deactivated once the close animation has ended. Open and Close start an
 * animation and return; OnOpen and OnClose run from its end callback. The Open state is not set
 * here but by the popup manager, through a callback it adds before opening.
 */
#include "ui/Popup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"
#include "foundation/Loading.h"
#include "engine/Log.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"

#include <utility>

namespace Marvolt::UI {

namespace {
using Brickmoor::Loading::Loading;

// Moves the object away in x and y but keeps its z, and with it its depth.
void Park(engine::Transform* transform) {
    engine::Vector3 at = transform->position();
    transform->SetPosition({1000, 1000, at.z});
}
} // namespace

void Popup::Awake() {
    View::Awake();
    Park(transform());
    Loading::Complete().Add([this] { OnLoadingComplete(); }, this);
    // The frame publishes itself in its own Awake, so a popup created earlier finds none and uses
    // its own animator.
    PopupContent = Marvolt::UI::PopupContent::Instance();
    if (!PopupContent)
        engine::Log::Warning("Popup content is missing");
    else if (!Settings)
        Settings = PopupContent->Settings();
    if (const PopupRegisterAttribute* mark = ScreenRegistry::PopupMark(*this)) {
        PopupManager::Registration(this, mark);
        _defaultId = mark->id;
    } else {
        engine::Log::Warning(ScreenRegistry::ClassName(typeid(*this)) + " don't have attribute PopupRegistration");
    }
}

void Popup::OnDestroy() { Loading::Complete().RemoveOwner(this); }

void Popup::OnLoadingComplete() {
    // Unsubscribing first makes this a one-time step; a popup already opening or open stays
    // active.
    Loading::Complete().RemoveOwner(this);
    if (state == ViewState::Close)
        gameObject()->SetActive(false);
}

bool Popup::SpeaksMentor(const ViewParamPtr& viewParam) {
    return viewParam && (viewParam->Dialog() || viewParam->Monolog());
}

void Popup::Open(ViewParamPtr viewParam) {
    state = ViewState::Opening;
    gameObject()->SetActive(true);
    // Read before the move below, which leaves viewParam empty.
    bool speaks = SpeaksMentor(viewParam);
    View::Open(std::move(viewParam));
    auto& sounds = Brickmoor::GameSoundManager::Instance();
    // The animation may outlast the popup, so its callback holds a Ref and does nothing once the
    // popup is gone.
    engine::Ref<Popup> self(this);
    PlayOpenAnimation(
        [self] {
            if (self)
                self->OnOpen();
        },
        speaks ? sounds.window_dialog_open : sounds.window_open);
}

void Popup::OnOpen() {
    View::OnOpen();
    if (param)
        ViewParam::RunOnce(param->Opened);
}

void Popup::Close() {
    View::Close();
    auto& sounds = Brickmoor::GameSoundManager::Instance();
    engine::Ref<Popup> self(this);
    PlayCloseAnimation(
        [self] {
            if (self)
                self->OnClose();
        },
        SpeaksMentor(param) ? sounds.window_dialog_close : sounds.window_close);
}

void Popup::OnClose() {
    isOpened = false;
    // Hidden before View::OnClose, so whatever that sets off finds this popup out of the way.
    Park(transform());
    gameObject()->SetActive(false);
    View::OnClose();
}

void Popup::Skip(ViewParamPtr) {}

void Popup::PlayOpenAnimation(Callback done, const engine::AudioClipPtr& soundUp) {
    if (auto* frame = PopupContent.get()) {
        frame->PlayOpenAnimation(this, std::move(done), soundUp);
        return;
    }
    OnClickFeedbackSound(soundUp);
    PlayAnimatorTrigger("popup_on", std::move(done));
}

void Popup::PlayCloseAnimation(Callback done, const engine::AudioClipPtr& soundDown) {
    if (auto* frame = PopupContent.get()) {
        frame->PlayCloseAnimation(this, std::move(done), soundDown);
        return;
    }
    OnClickFeedbackSound(soundDown);
    PlayAnimatorTrigger("popup_off", std::move(done));
}

} // namespace Marvolt::UI
