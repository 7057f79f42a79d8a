/*
 * Turns a count into a badge: above 0 the number is written and the object shown, otherwise it is
 * hidden. Start hides the object before Init, so a count that an override shows inside Init stays
 * visible.
 */
#include "screens/CountIndicator.h"

#include "engine/GameObject.h"
#include "screens/UIGameplay.h"
#include "text/Text.h"
#include "ui/ButtonBounceAnimation.h"

#include <string>

void CountIndicator::Start() {
    gameObject()->SetActive(false);
    Init();
}

void CountIndicator::OnDestroy() { UIGameplay::ChangeMenuNotificationCount().RemoveOwner(this); }

void CountIndicator::Init() {
    UIGameplay::ChangeMenuNotificationCount().Add([this](int count) { ChangeNotificationCount(count); },
                                                  this);
}

void CountIndicator::ChangeNotificationCount(int count) {
    Count = count;
    if (count > 0) {
        if (Marvolt::Text* label = _text.get())
            label->SetTextValue(std::to_string(count));
        gameObject()->SetActive(true);
    } else if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
    }
}

void CountIndicator::ShowBouncing(int count, ButtonBounceAnimation* bounce) {
    // Compared before _currentValue is replaced: after 3, a count of 3 or 4 bounces, while 2 or 0
    // does not.
    if (bounce)
        bounce->SetIsActive(count >= _currentValue && count != 0);
    _currentValue = count;
    ChangeNotificationCount(count);
}
