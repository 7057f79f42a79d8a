/*
 * Keeps a button's flag picture in step with the language setting and passes the button's clicks
 * on as Click. Awake shows the current language and then subscribes to changes, and both paths end
 * in SetLanguage. OnDestroy ends the subscription.
 */
#include "ui/LanguageButtonIndicator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "localization/Settings.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Settings;

std::string LanguageButtonIndicator::FlagOf(LanguageId language) {
    return FlagFolder + Marvolt::Localization::ToString(language);
}

void LanguageButtonIndicator::Awake() {
    Button = gameObject()->GetComponent<TouchItem>();
    // The handlers test this reference, so a call after the indicator is gone does nothing.
    engine::Ref<LanguageButtonIndicator> self(this);
    if (TouchItem* button = Button.get())
        button->OnClick.Add([self] {
            if (self)
                self->OnClick();
        });
    SetLanguage(Settings::Language());
    Settings::ChangeLanguage().Add(
        [self](LanguageId language) {
            if (self)
                self->SetLanguage(language);
        },
        this);
}

void LanguageButtonIndicator::OnDestroy() {
    // The event belongs to Settings and not to this object, so the handler has to be taken off by
    // hand.
    Settings::ChangeLanguage().RemoveOwner(this);
    ViewItem::OnDestroy();
}

void LanguageButtonIndicator::SetLanguage(LanguageId language) {
    // Stored before the checks, so Language() gives the new language even when its flag cannot be
    // shown.
    _language = language;
    const std::string flag = FlagOf(language);
    TouchItem* button = Button.get();
    engine::SpriteRenderer* icon = button ? button->Icon() : nullptr;
    // The check needs the full path, such as "Sprites/Flags/English", while the icon takes the
    // name without "Sprites/". A missing button or icon ends in the same warning.
    if (!icon || !engine::Resources::Exists("Sprites/" + flag)) {
        engine::Log::Warning("Not found sprite - " + Marvolt::Localization::ToString(language));
        return;
    }
    icon->sprite = flag;
}

LanguageButtonIndicator* LanguageButtonIndicator::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    // Stays inactive until the touch item and its icon are set, because the indicator's Awake uses
    // both.
    auto* root = engine::GameObject::Create("LanguageButton", parent, false);
    Sliced(root, "UI/language_button", {1.8f, 1.4f}, 10);
    TouchItem* button = TouchArea(root, {1.8f, 1.4f});
    button->icon =
        Sliced(Child(root, "Flag", {0, 0.05f, -0.05f}), FlagOf(LanguageId::English), {1.4f, 0.96f}, 11);
    auto* indicator = root->AddComponent<LanguageButtonIndicator>();
    root->SetActive(true);
    return indicator;
}
