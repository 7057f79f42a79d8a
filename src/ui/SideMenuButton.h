#pragma once
// One tab of the game screen's tab bar. Its tap plays the big click; what the tap opens is
// the game screen's business. Open shows the tab selected (the opened picture fades in and
// rises by 0.2, the plain one fades out), Close shows it plain again; both take
// transitionDuration and may follow each other at any time.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"

class TouchItem;

class SideMenuButton : public engine::Component {
public:
    static constexpr float RaisedY = 0.2f;

    // Where the bar's selection background stands (local to the bar) under this tab.
    engine::Vector3 selectedBackgroundPosition;
    engine::Ref<TouchItem> UiItem;
    // The selected and the plain look.
    engine::Ref<engine::SpriteRenderer> openedSprite;
    engine::Ref<engine::SpriteRenderer> closedSprite;
    float transitionDuration = 0.25f;

    void Start() override;
    void OnDestroy() override;

    virtual void Open();
    virtual void Close();

private:
    // Fades one picture in (shown from the start) or out (hidden at the end).
    void FadeTo(engine::SpriteRenderer* sprite, bool shown);
    void RaiseTo(float y);
};
