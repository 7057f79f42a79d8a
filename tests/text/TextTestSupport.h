#pragma once
// Labels for the text tests: made on an inactive object so that settings are in place
// before the label's first rebuild, in a monospaced font so that widths are easy to reason
// about (every glyph advances by the same amount).

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "foundation/Utf8.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <functional>
#include <string>

namespace text_tests {

inline std::shared_ptr<engine::Font> Mono() { return engine::Font::LoadAsset("Fonts/DejaVuSansMono"); }

class TextFixture : public testing_support::EngineFixture {
protected:
    // A label with the given settings; its first rebuild runs when its object activates.
    Marvolt::Text* Label(const std::string& text, const std::function<void(Marvolt::Text&)>& configure = {},
                         bool mono = true) {
        auto* go = engine::GameObject::Create("Label", nullptr, false);
        auto* label = go->AddComponent<Marvolt::Text>();
        if (mono)
            label->fontList.push_back(Mono());
        label->_text = text;
        if (configure)
            configure(*label);
        go->SetActive(true);
        return label;
    }
    // Advance of one monospaced character of size 1.
    float MonoAdvance() {
        auto f = Mono();
        f->RequestCharactersInTexture(U"a", 64);
        engine::CharacterInfo ci;
        f->GetCharacterInfo(U'a', ci, 64);
        return ci.advance / 64.0f;
    }
    static std::string Drawn(const Marvolt::Text& t) { return Marvolt::Utf8::Encode(t.hyphenedText); }
};

} // namespace text_tests
