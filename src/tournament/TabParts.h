#pragma once
// What the tournament window's tabs share: showing or hiding one of their parts, and the
// mentor's word with what follows its close.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace TabParts {

inline void SetShown(engine::Component* part, bool shown) {
    if (part && part->gameObject()->activeSelf() != shown)
        part->gameObject()->SetActive(shown);
}

inline void Monolog(const std::string& text, MentorEmotion emotion, MentorAlign align,
                    std::function<void()> closed) {
    auto monolog = std::make_shared<Marvolt::UI::MonologData>(text, emotion, align);
    monolog->OnClickTapToContinue = std::move(closed);
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
}

} // namespace TabParts
