/*
 * Turns a picture a little each frame while its flag is set; SetIsVisible switches that flag and
 * the renderer together.
 */
#include "ui/LoadingProcess.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/TemplateParts.h"

engine::Renderer* LoadingProcess::Renderer() {
    if (!renderer)
        renderer = gameObject()->GetComponent<engine::Renderer>();
    return renderer.get();
}

void LoadingProcess::SetIsVisible(bool value) {
    if (engine::Renderer* r = Renderer())
        r->SetEnabled(value);
    // Stored even when no renderer was found, so Update turns the object all the same.
    isVisible = value;
}

void LoadingProcess::Update() {
    // Scaled by frame time: a frame of 0.02 s turns the picture by -2 degrees.
    if (isVisible)
        transform()->Rotate(-DegreesPerSecond * engine::Time::deltaTime());
}

LoadingProcess* LoadingProcess::Build(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("LoadingProcess", parent, false);
    Marvolt::UI::TemplateParts::Sliced(go, "UI/loading_process", {0.9f, 0.9f}, 10);
    auto* spinner = go->AddComponent<LoadingProcess>();
    go->SetActive(true);
    return spinner;
}
