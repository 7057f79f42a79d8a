/*
 * Shows the free spins left as lit lights on a ring and makes them blink in a repeating cycle.
 * Start hooks up the two events and runs Refresh, which stops the running cycle, sets the lights
 * and starts Blink. Blink schedules its own end and then a rest, whose completion calls Blink
 * again. Either a delayed call or the countdown in pause carries the cycle on, so StopAll has to
 * end both before a new one begins.
 */
#include "chests/RouletteButtonLightsController.h"

#include "board/Board.h"
#include "chests/RouletteController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "ui/TemplateParts.h"

#include <cmath>
#include <string>

void RouletteButtonLightsController::Start() {
    // The handlers hold a Ref and check it, so a call after the component is gone does nothing.
    engine::Ref<RouletteButtonLightsController> self(this);
    countHandler = RouletteController::Instance().SpinForAdsCountChanged.Add([self](int count) {
        if (self)
            self->Refresh(count);
    });
    gameHandler = Board::GameStarting().Add([self](const GameStartEventArgs&) {
        if (self)
            self->Refresh(RouletteController::Instance().SpinForAdsCount());
    });
    Refresh(RouletteController::Instance().SpinForAdsCount());
}

void RouletteButtonLightsController::OnDestroy() {
    StopAll();
    // Asked first, so that the teardown does not call Instance when there is no controller.
    if (RouletteController::HasInstance())
        RouletteController::Instance().SpinForAdsCountChanged.Remove(countHandler);
    Board::GameStarting().Remove(gameHandler);
}

void RouletteButtonLightsController::StopAll() {
    if (pause)
        pause->Stop();
    pause.reset();
    // Ends the delayed calls that Blink has given this as their target; without it an old cycle
    // would go on beside the new one.
    engine::Tweens::Kill(this);
    for (const auto& light : RouletteLights)
        if (RouletteLight* l = light.get(); l && l->IsLit())
            l->StopAnim();
}

// With 2 spins left and 6 lights, lit is 4 and lights 0 to 3 go on; with 4 spins lit is 8 and the
// whole ring is on.
void RouletteButtonLightsController::Refresh(int count) {
    StopAll();
    lastCount = count;
    const int lit = 2 * count;
    for (size_t i = 0; i < RouletteLights.size(); ++i)
        if (RouletteLight* light = RouletteLights[i].get()) {
            light->StopAnim();
            light->SetState(static_cast<int>(i) < lit);
        }
    if (LitCount() > 0)
        Blink();
}

int RouletteButtonLightsController::LitCount() const {
    int lit = 0;
    for (const auto& light : RouletteLights)
        if (const RouletteLight* l = light.get(); l && l->IsLit())
            ++lit;
    return lit;
}

void RouletteButtonLightsController::Blink() {
    for (const auto& light : RouletteLights)
        if (RouletteLight* l = light.get(); l && l->IsLit())
            l->MakeRandomLightAnim(0.1f, 0.15f, 0.05f, 0.2f);
    engine::Ref<RouletteButtonLightsController> self(this);
    engine::Tweens::DelayedCall(BlinkSeconds, [self] {
        RouletteButtonLightsController* lights = self.get();
        if (!lights)
            return;
        for (const auto& light : lights->RouletteLights)
            if (RouletteLight* l = light.get())
                l->StopAnim();
        // The end of Range is left out, hence the + 1 to reach MaxPause.
        const int seconds = engine::Random::Range(MinPause, MaxPause + 1);
        lights->pause = std::make_unique<Marvolt::TickTimer>(
            static_cast<float>(seconds),
            [self] {
                if (RouletteButtonLightsController* again = self.get()) {
                    // The countdown that calls this stays alive until its completion is over.
                    engine::Tweens::DelayedCall(0, [self] {
                        if (RouletteButtonLightsController* l = self.get())
                            l->pause.reset();
                    }).SetTarget(again);
                    // At this point pause still holds the finished countdown. The zero-delay call
                    // above empties it well before this blinking ends and puts a new countdown in.
                    again->Blink();
                }
            },
            nullptr);
        lights->pause->Start();
    }).SetTarget(this);
}

RouletteButtonLightsController*
RouletteButtonLightsController::Build(engine::GameObject* button, float radius, float lightScale, int count) {
    std::string layer = "Default";
    int order = 1;
    if (auto* picture = button->GetComponent<engine::SpriteRenderer>()) {
        layer = picture->sortingLayerName;
        order = picture->sortingOrder + 1;
    }
    auto* ring = engine::GameObject::Create("RouletteLights", button->transform(), false);
    ring->transform()->SetLocalPosition({0, 0, -0.05f});
    auto* controller = ring->AddComponent<RouletteButtonLightsController>();
    // For 6 lights, i = 0 gives 90 degrees, straight up, and i = 1 gives 30 degrees, to the right
    // of it.
    for (int i = 0; i < count; ++i) {
        // Clockwise from the top.
        const float angle = 3.14159265f * (0.5f - 2.0f * static_cast<float>(i) / static_cast<float>(count));
        engine::GameObject* light = RouletteLight::Build(ring->transform(), layer, order);
        light->SetName("Light" + std::to_string(i));
        light->transform()->SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
        light->transform()->SetLocalScale({lightScale, lightScale, 1});
        controller->RouletteLights.push_back(light->GetComponent<RouletteLight>());
    }
    // Activated after the list is filled, since the Refresh that Start runs goes through
    // RouletteLights.
    ring->SetActive(true);
    return controller;
}
