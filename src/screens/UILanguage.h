#pragma once
// The language window: one card per language the game shows, the languages of the
// localization table first and then those still to come. Each card's object is named after
// its language ("English"); a tick marks the current language's card and moves to the card
// the player picks. A language of the table is switched to at once, so every label on screen
// follows in the same frame; any other language shows the mentor's "coming soon" monolog,
// raises LanguageUnsupported with its name and leaves the language as it was.

#include "engine/Ref.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class TouchItem;

class UILanguage : public Marvolt::UI::Window {
public:
    // The asset that lists the further languages the window shows.
    static constexpr const char* LanguagesAsset = "Localization/LanguageWindow";
    // Where the tick sits on a card.
    static constexpr engine::Vector3 PointerOffset{1.3f, -1.2f, 0};

    std::vector<engine::Ref<TouchItem>> languageButtons;
    // The cards by object name, filled on creation.
    std::map<std::string, engine::Ref<engine::Transform>> languageButtonsDic;
    engine::Ref<engine::Transform> languagePointer;

    // Raised with the language's name when the player picks one the table lacks ("Unknown"
    // for a card whose name is no language).
    static Marvolt::Event<const std::string&>& LanguageUnsupported();

    // Wires every card: its press shows the click effect, its click plays the click sound and
    // picks its language.
    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;

    // Puts the tick on the current language's card.
    void MovePointer();
    void MovePointer(engine::Transform* buttonTransform);
    void OnClickLanguageButton(TouchItem* item);
    bool IsPointerValid() const;

    // The languages the window shows: the table's, then the asset's others, each once.
    static std::vector<std::string> OfferedLanguages();
    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("Languages").
    static void Register();
};
