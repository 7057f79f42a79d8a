#pragma once
// A view item that shows one number in a label: the HUD's score and move counters and the
// tournament's rank button. It holds the value it was given last; the kinds redraw their
// label when a new one comes. Hiding switches the label's renderer off.

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "text/Text.h"
#include "ui/ViewItem.h"

template <class T> class Indicator : public Marvolt::UI::ViewItem {
public:
    // Scene data: the label.
    engine::Ref<Marvolt::Text> text;

    virtual void SetIsVisible(bool value) {
        Marvolt::Text* label = text.get();
        if (!label) {
            engine::Log::Warning("Text is missing");
            return;
        }
        if (engine::MeshRenderer* renderer = label->MeshRender())
            renderer->SetEnabled(value);
        isVisible = value;
    }
    virtual bool IsVisible() const { return isVisible; }
    virtual void SetValue(T value) { currentValue = value; }
    virtual T Value() const { return currentValue; }

protected:
    T currentValue{};
    bool isVisible = true;
};
