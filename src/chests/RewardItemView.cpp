/*
 * Shows or hides one item of a strip and fills its icon and count. Build makes the item with the
 * coin icon, which stays until SetCard puts a hero's picture in its place. SetCard writes its
 * count through SetMonet, and an empty icon or counter reference is skipped.
 */
#include "chests/RewardItemView.h"

#include "heroes/Hero.h"

#include "text/Text.h"
#include "ui/TemplateParts.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

#include <string>

void RewardItemView::SetEnabled(bool enabled) { gameObject()->SetActive(enabled); }

bool RewardItemView::Enabled() const { return gameObject()->activeSelf(); }

void RewardItemView::SetCard(HeroId hero, int count) {
    if (engine::SpriteRenderer* picture = icon.get())
        if (std::optional<std::string> sprite = Hero::GetSpriteName(hero))
            picture->sprite = *sprite;
    SetMonet(count);
}

// Leaves the icon as it is, so an item that has shown a hero keeps that hero's picture.
void RewardItemView::SetMonet(int count) {
    if (Marvolt::Text* text = counter.get())
        text->SetTextValue(std::to_string(count));
}

// The parts are layered by order: with order 10 the icon is at 10, the marker at 11 and the count
// at 12, so the number stays on top.
RewardItemView* RewardItemView::Build(engine::Transform* parent, const char* name, engine::Vector3 at,
                                      const char* layer, int order) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(name, parent, false);
    root->transform()->SetLocalPosition(at);
    auto* iconObject = Child(root, "Icon", {0, 0.25f, -0.01f});
    iconObject->transform()->SetLocalScale({0.6f, 0.6f, 1});
    auto* view = root->AddComponent<RewardItemView>();
    view->icon = Picture(iconObject, CoinIcon, order, layer);
    view->counterMarker = Picture(Child(root, "CounterMarker", {0, -0.45f, -0.02f}), "Rewards/counter_marker",
                                  order + 1, layer);
    view->counter = Label(Child(root, "Counter", {0, -0.43f, -0.03f}), 0.34f, {255, 255, 255, 255}, order + 2,
                          0, {}, layer);
    view->counter->style = engine::FontStyle::Bold;
    root->SetActive(true);
    return view;
}
