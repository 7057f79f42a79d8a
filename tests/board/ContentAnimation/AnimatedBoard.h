#pragma once
// The live board with the game screen's effects in the scene (dust, floating texts, fade,
// shake), for tests of the pieces' animations: what they start, when, and what they leave.

#include "board/Dust.h"
#include "board/LiveBoard.h"
#include "engine/Time.h"
#include "foundation/PoolObjects.h"
#include "screens/EffectTemplates.h"
#include "screens/TextLevelUp.h"
#include "screens/VisualEffect.h"
#include "support/PlayedSounds.h"
#include "text/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace board_testing {

// The objects of a pooled class made for playing, idle or in use (the pool's template left out).
template <class T> std::vector<T*> Made() {
    std::vector<T*> out;
    for (T* t : engine::FindObjectsOfType<T>(true))
        if (t->transform()->root()->gameObject()->name() != "PoolTemplates")
            out.push_back(t);
    return out;
}
template <class T> int MadeCount() { return static_cast<int>(Made<T>().size()); }

class AnimatedBoard : public LiveBoard {
protected:
    void SetUp() override {
        LiveBoard::SetUp();
        effects = EffectTemplates::Effects();
        Step();
        testing_support::TakePlayedSounds();
    }

    Marvolt::Brickmoor::FX::TextLevelUp* Texts() const { return effects->levelUpTextFX.get(); }

    // The floating texts now in flight, as they read.
    std::vector<std::string> TextsInFlight() const {
        std::vector<std::string> out;
        for (auto* text : engine::FindObjectsOfType<Marvolt::Text>(true))
            if (text->gameObject()->name().rfind("LevelUpText", 0) == 0 && text->MeshRender()->enabled())
                out.push_back(text->TextValue());
        return out;
    }

    // Steps the seconds frame by frame and gives every floating text that took off meanwhile,
    // in order.
    std::vector<std::string> AdvanceCollectingTexts(float seconds, float dt = 1.0f / 60.0f) {
        std::vector<std::string> took;
        std::vector<const Marvolt::Text*> flying;
        double passed = 0;
        while (passed + 1e-6 < seconds) {
            Step(1, dt);
            passed += dt;
            std::vector<const Marvolt::Text*> now;
            for (auto* text : engine::FindObjectsOfType<Marvolt::Text>(true))
                if (text->gameObject()->name().rfind("LevelUpText", 0) == 0 &&
                    text->MeshRender()->enabled()) {
                    now.push_back(text);
                    if (std::find(flying.begin(), flying.end(), text) == flying.end())
                        took.push_back(text->TextValue());
                }
            flying = now;
        }
        return took;
    }

    // Puffs played so far, by all of them.
    static int DustPlays() {
        int plays = 0;
        for (Dust* dust : engine::FindObjectsOfType<Dust>(true))
            plays += static_cast<int>(dust->Plays());
        return plays;
    }

    static float Now() { return engine::Time::time(); }

    VisualEffect* effects = nullptr;
};

} // namespace board_testing
