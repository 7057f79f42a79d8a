#pragma once
// A monolog screen for tests and the soak, in place of the game's own (which plays its
// opening and closing in the popup frame): it shows and hides at once and stays open until
// something closes it, running its data's callbacks as a monolog does. Monolog places one on
// the popup queue's list of screens.

#include "engine/GameObject.h"
#include "ui/MonologBase.h"
#include "ui/PopupID.h"
#include "ui/RegisterAttributes.h"
#include "ui/ScreenRegistry.h"

#include <optional>

namespace board_testing {

class TestMonolog : public Marvolt::UI::MonologBase {
public:
    // Declares the class as the monolog screen while the holder lives, and makes one.
    class Screen {
    public:
        TestMonolog* Add() {
            if (!declared_)
                declared_.emplace(Marvolt::UI::PopupRegisterAttribute(PopupID::Monolog));
            auto* go = engine::GameObject::Create("Monolog", nullptr, false);
            auto* monolog = go->AddComponent<TestMonolog>();
            go->SetActive(true);
            return monolog;
        }

    private:
        std::optional<Marvolt::UI::ScopedScreen<TestMonolog>> declared_;
    };

protected:
    void PlayOpenAnimation(Callback done, const engine::AudioClipPtr&) override { done(); }
    void PlayCloseAnimation(Callback done, const engine::AudioClipPtr&) override { done(); }
};

} // namespace board_testing
