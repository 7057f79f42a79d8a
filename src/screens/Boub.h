#pragma once
// A sprite that plays keyframe chains: its local position, its angle, its scale and its
// alpha each step through their own list of (target, seconds) keys, one after another,
// independently of the other three. At rest it sits at its parent's origin, shrunk to
// nothing, in startColor and not drawn.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"

#include <utility>
#include <vector>

class Boub : public engine::Component {
public:
    static constexpr engine::Color startColor{1, 1, 1, 0.8f};

    engine::Ref<engine::SpriteRenderer> boubSprite;
    engine::Ref<engine::Renderer> boubRenderer;
    std::vector<std::pair<engine::Vector3, float>> moveParams;
    std::vector<std::pair<float, float>> rotateParams; // degrees about the view axis
    std::vector<std::pair<engine::Vector3, float>> scaleParams;
    std::vector<std::pair<float, float>> fadeParams;

    void AddMoveParam(engine::Vector3 position, float time) { moveParams.emplace_back(position, time); }
    void AddRotateParam(float rotation, float time) { rotateParams.emplace_back(rotation, time); }
    void AddScalePram(engine::Vector3 scale, float time) { scaleParams.emplace_back(scale, time); }
    void AddFadeParam(float value, float time) { fadeParams.emplace_back(value, time); }
    // The angle at once.
    void SetRotate(float rotation);
    // Drawn, and the four chains start from their first keys.
    void Play();
    // At the origin, scale zero, startColor, not drawn; the chains stop.
    void Reset();

    // Takes its sprite ("Sprite is missing") and renderer ("Renderer component is missing").
    void Awake() override;

private:
    // Tweens to key i of a list (make builds the tween), then on to the next, until the list ends.
    template <class Key, class Make>
    void Chain(std::vector<Key> Boub::*keys, engine::Tween Boub::*slot, size_t key, Make make);

    engine::Tween move_, rotate_, scale_, fade_;
};
