/*
 * Shows a chest as a flat picture that follows the state of a skeleton component. Build puts the
 * skeleton, this view and a child picture on one object. From then on LateUpdate reads the
 * skeleton's animation, skin and visibility and derives the picture, the jump and the counter
 * badge from them. To change what is drawn, change the skeleton: a sprite set directly on the
 * picture is overwritten.
 */
#include "chests/ChestFigure.h"

#include "chests/ChestAnimationView.h"

#include "engine/GameObject.h"
#include "ui/TemplateParts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

// The name is put in lower case: "Common" gives "Chests/chest_common", or
// "Chests/chest_common_open" when open. "default" and an empty skin both draw the gift.
std::string ChestFigure::PictureOf(const std::string& skin, bool open) {
    // A number names the chest type whose picture it draws.
    const bool number = !skin.empty() && std::all_of(skin.begin(), skin.end(),
                                                     [](unsigned char c) { return std::isdigit(c); });
    // Only one or two digits are read as a type, which also keeps std::stoi in range; a longer
    // number is used as a picture name as it stands.
    const std::string drawn =
        number && skin.size() < 3
            ? ChestAnimationView::GetChestSkinString(static_cast<ChestType>(std::stoi(skin)))
            : skin;
    std::string name = drawn == "default" || drawn.empty() ? "gift" : drawn;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "Chests/chest_" + name + (open ? "_open" : "");
}

ChestFigure* ChestFigure::Build(engine::GameObject* object, const std::string& figure, int order,
                                const std::string& sortingLayer) {
    using namespace Marvolt::UI::TemplateParts;
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = figure;
    auto* view = object->AddComponent<ChestFigure>();
    view->skeleton = skeleton;
    // This is just the starting picture, closed; LateUpdate replaces it once the skeleton's skin
    // asks for another.
    view->picture =
        Picture(Child(object, "Picture"), PictureOf(figure == "Gift" ? "default" : "Common", false), order,
                sortingLayer.c_str());
    return view;
}

void ChestFigure::LateUpdate() {
    engine::SkeletonAnimation* figure = skeleton.get();
    engine::SpriteRenderer* drawn = picture.get();
    if (!figure || !drawn)
        return;
    // Track 0 may have no animation. That counts as an empty name, which closes the chest below.
    auto entry = figure->GetCurrent(0);
    const std::string animation = entry ? entry->animation : std::string();
    // An animation named in neither branch leaves open_ as it was, so a chest stays open or closed
    // through it.
    if (animation == "Open" || animation == "ContentAppear" || animation == "ContentAppearFinish")
        open_ = true;
    else if (animation == "Init" || animation == "Jump" || animation.empty())
        open_ = false;
    const std::string name = PictureOf(figure->skin(), open_);
    if (drawn->sprite != name)
        drawn->sprite = name;
    const bool visible = figure->rendererEnabled && figure->valid;
    if (drawn->enabled() != visible)
        drawn->SetEnabled(visible);
    // The jump: up and down once a loop, squeezed at the bottom.
    float lift = 0, squeeze = 1;
    // The entry can be used without a null test because the name "Jump" can only have come from
    // it. The duration test prevents a division by zero.
    if (animation == "Jump" && entry->duration > 0) {
        // Share is the part of the current loop, from 0 to 1. With a duration of 0.8 and a track
        // time of 1.0 it is 0.25, the sine is about 0.71, the lift about 0.25 and the squeeze
        // about 0.98.
        const float share = std::fmod(entry->trackTime(), entry->duration) / entry->duration;
        lift = 0.35f * std::abs(std::sin(share * 3.14159265f));
        squeeze = 1 - 0.06f * (1 - std::abs(std::sin(share * 3.14159265f)));
    }
    engine::Transform* t = drawn->transform();
    // Outside a jump lift is 0 and squeeze 1, so these steps also bring the picture back to rest
    // when a jump is cut short.
    if (t->localPosition().y != lift)
        t->SetLocalPosition({0, lift, t->localPosition().z});
    if (t->localScale().y != squeeze)
        t->SetLocalScale({1, squeeze, 1});
    // The badge is optional. It shows only while it is asked for, the skeleton is drawn and its
    // COUNTER slot has an attachment.
    if (engine::Transform* badge = counter.get()) {
        const bool shown =
            counterShown && figure->rendererEnabled && !figure->GetAttachment("COUNTER").empty();
        if (badge->gameObject()->activeSelf() != shown)
            badge->gameObject()->SetActive(shown);
    }
}
