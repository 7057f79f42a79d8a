#pragma once
// The marks a touch-item field of a screen or widget may carry: what a tap on it does. A
// view item declares its marked fields in one place (ViewItem::DeclareMarkedFields), and
// wires them before its first frame.

#include "engine/AudioClip.h"
#include "ui/MenuID.h"
#include "ui/SideMenuID.h"
#include "ui/SoundType.h"
#include "ui/WindowID.h"

#include <string>
#include <utility>

namespace Marvolt::UI {

// A click reports to the view's analytics hook.
struct AnalyticsClickEventAttribute {};

// A press shows the click particle effect at the item.
struct FeedbackFXAttribute {};

// A click plays "click" (Positive) or "click_back" (Negative).
struct FeedbackSoundAttribute {
    SoundType soundType = SoundType::Positive;
    // Kept but never played: a mark made with a clip plays the Positive sound.
    engine::AudioClipPtr audioClip;

    FeedbackSoundAttribute() = default;
    explicit FeedbackSoundAttribute(SoundType soundType) : soundType(soundType) {}
    explicit FeedbackSoundAttribute(engine::AudioClipPtr audioClip) : audioClip(std::move(audioClip)) {}
};

// A click goes back one step.
struct BackButtonAttribute {};

// A click opens a menu.
struct OpenMenuAttribute {
    MenuID menuId = MenuID::Unregistered;
    bool isValid = false;

    OpenMenuAttribute() = default;
    explicit OpenMenuAttribute(MenuID menuId) : menuId(menuId) {}
};

// A click opens a side menu.
struct OpenSideMenuAttribute {
    SideMenuID sideMenuID = SideMenuID::Unregistered;
    bool isValid = false;

    OpenSideMenuAttribute() = default;
    explicit OpenSideMenuAttribute(SideMenuID sideMenuID) : sideMenuID(sideMenuID) {}
};

// A click opens a window.
struct OpenWindowAttribute {
    WindowID windowId = WindowID::Unregistered;

    OpenWindowAttribute() = default;
    explicit OpenWindowAttribute(WindowID windowId) : windowId(windowId) {}
};

// A click opens a web link in the system browser (only an https address on a host the game
// lists; see foundation/Links.h).
struct OpenUrlAttribute {
    std::string url;

    OpenUrlAttribute() = default;
    explicit OpenUrlAttribute(std::string url) : url(std::move(url)) {}
};

} // namespace Marvolt::UI
