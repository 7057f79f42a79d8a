/*
 * Imitates skeletal animation with a single sprite that is moved and scaled. Build puts a
 * skeleton, this component and a child picture on one object. From then on LateUpdate copies the
 * skeleton's skin and visibility to the picture and derives its pose from the clip on track 0, so
 * callers drive the figure through the skeleton alone.
 */
#include "heroes/HeroFigure.h"

#include "engine/GameObject.h"
#include "ui/TemplateParts.h"

#include <algorithm>
#include <cmath>

HeroFigure* HeroFigure::Build(engine::GameObject* object, int order, const std::string& sortingLayer) {
    using namespace Marvolt::UI::TemplateParts;
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = SkeletonName;
    auto* figure = object->AddComponent<HeroFigure>();
    figure->skeleton = skeleton;
    figure->picture = Picture(Child(object, "Picture"), "1.10", order, sortingLayer.c_str());
    return figure;
}

void HeroFigure::LateUpdate() {
    engine::SkeletonAnimation* figure = skeleton.get();
    engine::SpriteRenderer* drawn = picture.get();
    if (!figure || !drawn)
        return;
    // An empty skin leaves the current picture in place.
    if (!figure->skin().empty() && drawn->sprite != figure->skin())
        drawn->sprite = figure->skin();
    if (drawn->enabled() != figure->rendererEnabled)
        drawn->SetEnabled(figure->rendererEnabled);
    auto entry = figure->GetCurrent(0);
    float scale = 1, lift = 0;
    // With no clip, or one of zero duration, the picture rests at scale 1 and no lift; the test
    // also guards the division.
    if (entry && entry->duration > 0) {
        const float share = std::clamp(entry->trackTime() / entry->duration, 0.0f, 1.0f);
        if (entry->animation == "appear") {
            // Grows past its size and settles.
            scale = share < 0.7f ? 1.1f * share / 0.7f : 1.1f - 0.1f * (share - 0.7f) / 0.3f;
        } else if (entry->animation.rfind("idle_", 0) == 0) {
            // One full sine wave per clip: a quarter through, the lift is 0.06 and the scale
            // 1.015; at three quarters, -0.06 and 0.985. It starts and ends at rest, so successive
            // idles join without a jump.
            const float wave = std::sin(share * 2 * 3.14159265f);
            lift = 0.06f * wave;
            scale = 1 + 0.015f * wave;
        }
    }
    engine::Transform* t = drawn->transform();
    const engine::Vector3 at{0, lift, t->localPosition().z};
    // The transform is written only when a value differs, and z keeps the depth it already had.
    if (t->localPosition().x != at.x || t->localPosition().y != at.y)
        t->SetLocalPosition(at);
    if (t->localScale().x != scale)
        t->SetLocalScale({scale, scale, 1});
}
