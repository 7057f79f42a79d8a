#pragma once
// The language button of the main menu and the settings window: it shows the flag of the
// current language (the picture "Flags/<language>", such as "Flags/English") and follows
// every change of language; its click opens the language window.

#include "engine/Ref.h"
#include "engine/RunState.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "localization/LanguageId.h"
#include "ui/ViewItem.h"

#include <string>

class TouchItem;

struct LanguageButtonIndicatorState {
    Marvolt::Event<> Click;
    // The touch item on the same object, taken on creation; its icon shows the flag.
    engine::Ref<TouchItem> Button;
};

struct LanguageButtonIndicatorRun {
    Marvolt::Localization::LanguageId _language = Marvolt::Localization::LanguageId::Unknown;
};

class LanguageButtonIndicator : public Marvolt::UI::ViewItem,
                                public engine::RunState<LanguageButtonIndicatorState>,
                                private engine::RunState<LanguageButtonIndicatorRun> {
public:
    static constexpr const char* FlagFolder = "Flags/";

    LanguageButtonIndicator() = default;
    // A copy takes the designer's settings only: no subscribers.
    LanguageButtonIndicator(const LanguageButtonIndicator&) = default;

    Marvolt::Localization::LanguageId Language() const { return _language; }
    // Stores the language and shows its flag; a language without a flag picture logs a
    // warning and keeps the flag shown before.
    void SetLanguage(Marvolt::Localization::LanguageId language);
    void OnClick() { Click.SafeInvoke(); }

    // The flag picture of a language.
    static std::string FlagOf(Marvolt::Localization::LanguageId language);
    // The button: its frame, its flag and its touch area.
    static LanguageButtonIndicator* Build(engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;
};
