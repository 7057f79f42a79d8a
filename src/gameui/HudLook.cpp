/*
 * Builds the HUD's pictures, number labels, spark bursts and side-menu panels from the shared
 * template parts, putting them in the HUD's sorting layer. The helpers only create and set up
 * objects; showing a panel or playing a burst is left to the caller.
 */
#include "gameui/HudLook.h"

#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "ui/TemplateParts.h"

namespace HudLook {

engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& sprite, int order) {
    return Marvolt::UI::TemplateParts::Picture(go, sprite, order, Layer);
}

Marvolt::Text* NumberLabel(engine::GameObject* go, float size, Marvolt::Color32 color, int order) {
    Marvolt::Text* label = Marvolt::UI::TemplateParts::Label(go, size, color, order, 0, {}, Layer);
    label->style = engine::FontStyle::Bold;
    return label;
}

engine::ParticleSystem* Sparks(engine::GameObject* parent, const char* name, const char* sprite,
                               engine::Color color, int count) {
    auto* go = Marvolt::UI::TemplateParts::Child(parent, name, {0, 0, -0.1f});
    auto* sparks = go->AddComponent<engine::ParticleSystem>();
    sparks->sortingLayerName = Layer;
    sparks->sortingOrder = EffectOrder;
    sparks->duration = 0.1f;
    // With no steady emission, particles come only from the burst of count.
    sparks->emissionRate = 0;
    sparks->burstCount = count;
    // At speed 3.2 a spark covers about 1.4 units in its 0.45 s, gravity aside.
    sparks->startLifetime = 0.45f;
    sparks->startSpeed = 3.2f;
    sparks->startSize = 0.34f;
    sparks->sprite = sprite;
    sparks->startSpread = 180;
    sparks->startSpin = 240;
    sparks->fadeStart = 0.5f;
    sparks->gravity = 2.5f;
    sparks->startColor = color;
    sparks->shapeScale = {0.6f, 0.3f, 1};
    return sparks;
}

engine::GameObject* SidePanel(engine::Transform* strip, const char* name, float x,
                              const std::string& titleKey) {
    using namespace Marvolt::UI::TemplateParts;
    // Created inactive and returned that way, so the caller can fill the panel before switching it
    // on.
    auto* panel = engine::GameObject::Create(name, strip, false);
    panel->transform()->SetLocalPosition({x, 0, 0});
    auto* title = Child(panel, "Title", SideTitleAt);
    // This is HudLook's own Picture, which hides the one from the using directive and adds the
    // layer itself; Label comes from the template parts and must be given the layer.
    Picture(title, SideTitle, PanelOrder);
    Label(Child(title, "Label", {0, 0.05f, -0.02f}), SideTitleLabelSize, White, LabelOrder, 0, titleKey,
          Layer)
        ->style = engine::FontStyle::Bold;
    return panel;
}

} // namespace HudLook
