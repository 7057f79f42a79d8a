#pragma once
// An indicator on a panel of its own: the HUD's score and move counters. It takes the
// panel's picture and touch area from its own object when it wakes, answers a tap with
// nothing, and hides the panel and switches the touch area off with the label. Its hint is
// hidden whenever it is shown or hidden.

#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "gameui/Indicator.h"
#include "ui/Hint.h"
#include "ui/TouchItem.h"

template <class T> class PanelIndicator : public Indicator<T> {
public:
    // Scene data: the panel, its touch area and a hint nothing shows yet.
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<TouchItem> item;
    engine::Ref<Hint> hint;

    void SetIsVisible(bool value) override {
        Indicator<T>::SetIsVisible(value);
        if (engine::SpriteRenderer* sprite = background.get())
            sprite->SetEnabled(value);
        if (TouchItem* touch = item.get())
            if (engine::BoxCollider* collider = touch->ItemCollider())
                collider->SetEnabled(value);
        if (Hint* bubble = hint.get())
            bubble->SetIsVisible(false);
    }

    void Awake() override {
        if (!background)
            background = this->gameObject()->template GetComponent<engine::SpriteRenderer>();
        if (!item)
            item = this->gameObject()->template GetComponent<TouchItem>();
        if (TouchItem* touch = item.get())
            touch->OnClick.Add([] {}, this);
    }
    void OnDestroy() override {
        if (TouchItem* touch = item.get())
            touch->OnClick.RemoveOwner(this);
    }
};
