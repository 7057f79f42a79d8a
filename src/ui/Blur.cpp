/*
 * Keeps a list of blur claims and drives one camera effect from it. StartEffect and StopEffect
 * edit the list, compare the result with NowLayer, the layer now on display, and touch the effect
 * only when the look has to change. Both also move the window container between its two drawing
 * layers to match the claims. The elastic fades work only while NowLayer is None, and the Fast
 * calls drive the effect without recording a claim.
 */
#include "ui/Blur.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "ui/WindowContent.h"

#include <algorithm>
#include <utility>

namespace Marvolt::UI {

namespace {
std::function<Blur*()>& Provider() {
    static std::function<Blur*()> provider;
    return provider;
}

void Run(const Blur::Callback& callback) {
    if (callback)
        callback();
}
} // namespace

Blur* Blur::Scene() { return Provider() ? Provider()() : nullptr; }

void Blur::SetSceneProvider(std::function<Blur*()> provider) { Provider() = std::move(provider); }

void Blur::Start() {
    engine::Camera* camera = cameraMenu.get();
    if (!camera) {
        engine::Log::Warning("Camera menu is missing");
        return;
    }
    auto* effect = camera->gameObject()->GetComponent<ImageEffect::GaussianBlur>();
    if (!effect)
        effect = camera->gameObject()->AddComponent<ImageEffect::GaussianBlur>();
    _blurCameraMenu = effect;
    effect->SetEnabled(false);
}

// Relies on the numeric order of BlurLayer: claims of Window and Menu give Menu, and an empty list
// gives None.
BlurLayer Blur::Strongest() const {
    BlurLayer strongest = BlurLayer::None;
    for (BlurLayer claim : claims_)
        strongest = std::max(strongest, claim);
    return strongest;
}

bool Blur::IsMenuLayerActive() const {
    return std::find(claims_.begin(), claims_.end(), BlurLayer::Menu) != claims_.end();
}

void Blur::EnableEffect(bool enabled) {
    if (auto* effect = _blurCameraMenu.get())
        effect->SetEnabled(enabled);
}

// Menu claims don't count here: with Menu alone the container goes to its own window layer, with
// Menu and Window together to the default one.
void Blur::PlaceWindowContainer() {
    WindowContent* windows = WindowContent::Instance();
    if (!windows)
        return;
    bool overWindow = std::any_of(claims_.begin(), claims_.end(), [](BlurLayer claim) {
        return claim == BlurLayer::Window || claim == BlurLayer::Chest;
    });
    if (overWindow)
        windows->SetLayerDefault();
    else
        windows->SetLayerWindow();
}

void Blur::FadeInLayer(BlurLayer layer, Callback complete) {
    auto* effect = _blurCameraMenu.get();
    if (!effect) {
        Run(complete);
        return;
    }
    effect->SetEnabled(true);
    switch (layer) {
    case BlurLayer::Window:
        effect->FadeIn(_baseColor, std::move(complete), WindowBlur);
        break;
    case BlurLayer::Menu:
        effect->FadeIn(_baseColor, std::move(complete), MenuBlur);
        break;
    case BlurLayer::Chest:
        effect->FadeIn(ChestColor, std::move(complete), ChestBlur);
        break;
    case BlurLayer::None:
        Run(complete);
        break;
    }
}

void Blur::ShowLayerNow(BlurLayer layer) {
    auto* effect = _blurCameraMenu.get();
    if (!effect)
        return;
    effect->FadeOut();
    effect->SetEnabled(false);
    effect->SetEnabled(true);
    // The effect's own full strength, in the layer's tint.
    effect->FadeIn();
    // The tint is set after the fade call, which is given no colour of its own.
    effect->Material()->color = layer == BlurLayer::Chest ? ChestColor : _baseColor;
}

// The container is moved only when the fade has ended, so it keeps its drawing layer while the
// blur is still visible. The caller's callback runs even if this object has gone or a new claim
// has come in meanwhile.
void Blur::FadeOutAll(Callback complete) {
    auto* effect = _blurCameraMenu.get();
    if (!effect) {
        PlaceWindowContainer();
        Run(complete);
        return;
    }
    engine::Ref<Blur> self(this);
    effect->FadeOut([self, complete = std::move(complete)] {
        // A claim made while the fade ran keeps the effect on.
        if (self && self->Strongest() == BlurLayer::None) {
            self->EnableEffect(false);
            self->PlaceWindowContainer();
        }
        Run(complete);
    });
}

void Blur::StartEffect(BlurLayer layer, Callback OnComplete) {
    if (layer == BlurLayer::None) {
        Run(OnComplete);
        return;
    }
    // Recorded even when a stronger layer hides it, so that StopEffect can fall back to it. With
    // Menu on display, a Window start adds its claim, moves the container and completes at once
    // without a fade.
    claims_.push_back(layer);
    if (layer < NowLayer) {
        PlaceWindowContainer();
        Run(OnComplete);
        return;
    }
    NowLayer = layer;
    PlaceWindowContainer();
    FadeInLayer(layer, std::move(OnComplete));
}

// Gives back the newest claim of the layer, or the newest Chest claim if there is none of that
// layer. A stop that finds neither changes nothing but still runs its callback.
void Blur::StopEffect(BlurLayer layer, Callback OnComplete) {
    auto claim = std::find(claims_.rbegin(), claims_.rend(), layer);
    if (claim == claims_.rend())
        claim = std::find(claims_.rbegin(), claims_.rend(), BlurLayer::Chest);
    if (claim == claims_.rend()) {
        Run(OnComplete);
        return;
    }
    // A reverse iterator's base() points one element past it, hence the step forward first. With
    // Window, Menu, Window held, stopping Window erases the last entry.
    claims_.erase(std::next(claim).base());
    BlurLayer strongest = Strongest();
    if (strongest == NowLayer) {
        PlaceWindowContainer();
        Run(OnComplete);
        return;
    }
    NowLayer = strongest;
    if (strongest == BlurLayer::None) {
        FadeOutAll(std::move(OnComplete));
        return;
    }
    PlaceWindowContainer();
    // A weaker layer appears without a timed fade: when Chest ends over Menu, the menu look is set
    // and the callback runs straight away.
    ShowLayerNow(strongest);
    Run(OnComplete);
}

void Blur::FadeInElastic(float k) {
    auto* effect = _blurCameraMenu.get();
    if (NowLayer != BlurLayer::None || !effect)
        return;
    effect->SetEnabled(true);
    effect->FadeInElastic(k);
}

void Blur::FadeOutElastic(Callback complete) {
    auto* effect = _blurCameraMenu.get();
    if (NowLayer != BlurLayer::None || !effect) {
        Run(complete);
        return;
    }
    engine::Ref<Blur> self(this);
    effect->FadeOutElastic([self, complete = std::move(complete)] {
        // A layer may have been started during the fade; its blur must not be switched off by this
        // late callback.
        if (self && self->NowLayer == BlurLayer::None)
            self->EnableEffect(false);
        Run(complete);
    });
}

// Leaves claims_ and NowLayer as they are; only the effect is switched off.
void Blur::FadeOutNow() {
    if (auto* effect = _blurCameraMenu.get()) {
        effect->SetEnabled(false);
        effect->FadeOutNow();
    }
}

void Blur::FadeOutGameOverAndConsumable() {
    if (NowLayer == BlurLayer::None)
        FadeOutNow();
}

void Blur::StartMenuLayer(Callback OnComplete) {
    // Recorded before the effect is looked up, so IsMenuLayerActive reports the claim even without
    // a camera effect.
    claims_.push_back(BlurLayer::Menu);
    auto* effect = _blurCameraMenu.get();
    if (!effect) {
        Run(OnComplete);
        return;
    }
    effect->SetEnabled(true);
    effect->FadeIn(std::move(OnComplete));
}

void Blur::FastStartMenuLayer(Callback OnComplete) {
    if (auto* effect = _blurCameraMenu.get()) {
        effect->SetEnabled(true);
        effect->FadeIn();
    }
    Run(OnComplete);
}

void Blur::FastStopMenuLayer(Callback OnComplete) {
    if (auto* effect = _blurCameraMenu.get()) {
        effect->FadeOut();
        effect->SetEnabled(false);
    }
    Run(OnComplete);
}

// No claim is made, so the container is moved directly here, and FastStopWindowLayer moves it
// back.
void Blur::FastStartWindowLayer(Callback OnComplete) {
    if (WindowContent* windows = WindowContent::Instance())
        windows->SetLayerDefault();
    FastStartMenuLayer(std::move(OnComplete));
}

void Blur::FastStopWindowLayer(Callback OnComplete) {
    if (WindowContent* windows = WindowContent::Instance())
        windows->SetLayerWindow();
    FastStopMenuLayer(std::move(OnComplete));
}

} // namespace Marvolt::UI
