#pragma once
// Keeps a label's text equal to its key's text in the current language: written when the
// key is set, on every enabling, and on every language change while enabled. A key that the
// table lacks is ignored, so the label keeps what it showed. A label object without a text
// component of the kind's type gets one on first use.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "localization/Settings.h"
#include "localization/Texts.h"

#include <string>

namespace Marvolt::Localization {

template <class TextMeshComponent> class TextLocalizer : public engine::Component {
public:
    // Scene data: the component to write (may be left empty) and the key (empty writes nothing).
    engine::Ref<TextMeshComponent> textMesh;
    std::string key;

    TextLocalizer() = default;
    TextLocalizer(const TextLocalizer& o) : Component(o), textMesh(o.textMesh), key(o.key) {}
    ~TextLocalizer() override { Unsubscribe(); }

    virtual void SetText(const std::string& value) = 0;
    virtual std::string GetText() = 0;

    TextMeshComponent* TextMesh() {
        if (auto* t = textMesh.get())
            return t;
        if (!gameObject())
            return nullptr;
        auto* t = gameObject()->template GetComponent<TextMeshComponent>();
        if (!t)
            t = gameObject()->template AddComponent<TextMeshComponent>();
        textMesh = t;
        return t;
    }

    const std::string& Key() const { return key; }
    void SetKey(const std::string& value) {
        const auto* doc = Texts::document();
        if (!doc || !doc->ContainsKey(value))
            return;
        key = value;
        SetText((*doc)(value, Settings::Language()));
    }

    void OnEnable() override {
        if (!subscription_)
            subscription_ =
                Settings::ChangeLanguage().Add([this](LanguageId l) { Settings_ChangeLanguage(l); }, this);
        WriteKeyText();
    }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    // The text is read in the current language, which is the argument when the event is raised.
    virtual void Settings_ChangeLanguage(LanguageId) { WriteKeyText(); }
    // Authoring hooks; the game never calls them.
    virtual void UpdateKey_DontCall() {}
    virtual void Preview_DontCall(LanguageId) {}

private:
    void WriteKeyText() {
        const auto* doc = Texts::document();
        if (key.empty() || !doc)
            return;
        SetText((*doc)(key, Settings::Language()));
    }
    void Unsubscribe() {
        if (subscription_)
            Settings::ChangeLanguage().Remove(subscription_);
        subscription_ = 0;
    }
    HandlerId subscription_ = 0;
};

} // namespace Marvolt::Localization
