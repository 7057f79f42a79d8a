#pragma once
// The localizer of the game's own label: writes through TextValue, so an unchanged text costs
// nothing and a disabled label rebuilds when it is next enabled.

#include "text/Text.h"
#include "text/TextLocalizer.h"

namespace Marvolt::Localization {

class MVLTextLocalizer : public TextLocalizer<Marvolt::Text> {
public:
    void SetText(const std::string& value) override {
        if (auto* t = TextMesh())
            t->SetTextValue(value);
    }
    std::string GetText() override {
        auto* t = TextMesh();
        return t ? t->TextValue() : std::string();
    }
};

} // namespace Marvolt::Localization
