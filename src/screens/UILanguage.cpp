/*
 * Builds and runs the language window: a grid of cards, with a pointer on the card of the current
 * language. Build makes one card for each name from OfferedLanguages and activates the window
 * last; Awake then wires the cards and indexes them by object name. That name is the link between
 * the parts: it is the language's name, which MovePointer looks up and OnClickLanguageButton
 * checks against the text table. A tap either switches the language or, if the table lacks it,
 * opens a popup and raises LanguageUnsupported.
 */
#include "screens/UILanguage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "foundation/PoolObjects.h"
#include "localization/LanguageId.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/LanguageButtonIndicator.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <algorithm>

BRICKMOOR_SCREEN(UILanguage, WindowRegisterAttribute(WindowID::Languages))

using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Texts;

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::Sliced;
using Marvolt::UI::TemplateParts::TouchArea;

constexpr const char* Layer = "Window";
constexpr float CardWidth = 2.6f;
constexpr float CardHeight = 2.5f;
constexpr float ColumnStep = 3.0f;
constexpr float RowStep = 3.0f;
constexpr float FirstRowY = 3.0f;
constexpr int Columns = 3;

// Each language's name as its speakers write it.
std::string OwnName(const std::string& language) {
    // A language missing here is shown under the name it came with, so a new one works without an
    // entry.
    static const std::map<std::string, std::string> names = {
        {"English", "English"},      {"Russian", "Русский"}, {"German", "Deutsch"},
        {"French", "Français"},      {"Spanish", "Español"}, {"Italian", "Italiano"},
        {"Portuguese", "Português"}, {"Polish", "Polski"},   {"Ukrainian", "Українська"}};
    auto found = names.find(language);
    return found == names.end() ? language : found->second;
}

// The card's object name must stay the plain language name: Awake uses it as the key and a tap
// reads it back. The same name picks the flag picture, while the visible label comes from OwnName.
// Flag and label are drawn one order above the card, 22 over 21.
TouchItem* BuildCard(engine::GameObject* root, const std::string& language, engine::Vector3 at) {
    auto* card = Child(root, language.c_str(), at);
    Picture(card, "SmallWindows/language_card", 21, Layer);
    TouchItem* item = TouchArea(card, {CardWidth, CardHeight});
    item->icon =
        Sliced(Child(card, "Flag", {0, 0.35f, -0.05f}), "Flags/" + language, {1.6f, 1.1f}, 22, Layer);
    item->text = Label(Child(card, "Name", {0, -0.75f, -0.05f}), 0.42f, {74, 52, 40, 255}, 22, 0, {}, Layer);
    item->text->SetTextValue(OwnName(language));
    return item;
}

} // namespace

Marvolt::Event<const std::string&>& UILanguage::LanguageUnsupported() {
    static Marvolt::Event<const std::string&> event;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // A reset drops the subscribers and clears the flag, so the next call registers the reset
        // again.
        engine::Resettable::Register([] {
            event.Clear();
            registered = false;
        });
    }
    return event;
}

// The table's languages come first, in the table's order, and the asset adds those the table
// lacks. A table of English and Russian with an asset of Russian, German, German gives English,
// Russian, German, because the search also sees names just added.
std::vector<std::string> UILanguage::OfferedLanguages() {
    std::vector<std::string> names;
    for (LanguageId language : Texts::GetAvailableLanguages())
        names.push_back(Marvolt::Localization::ToString(language));
    const auto asset = engine::Resources::LoadJson(LanguagesAsset);
    // The order of the tests matters: the asset must exist before it is dereferenced, and be an
    // object before it is indexed by name.
    if (!asset || !asset->is_object() || !(*asset)["languages"].is_array()) {
        engine::Log::Warning(std::string("The language list ") + LanguagesAsset +
                             " is missing or damaged; the window shows the table's languages only");
        return names;
    }
    for (const auto& entry : (*asset)["languages"]) {
        // Other values are skipped, since reading them as a string would throw.
        if (!entry.is_string())
            continue;
        const std::string name = entry.get<std::string>();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

void UILanguage::Awake() {
    Window::Awake();
    // The handlers keep Refs and test self before using the window, instead of relying on a raw
    // pointer.
    engine::Ref<UILanguage> self(this);
    for (const engine::Ref<TouchItem>& entry : languageButtons) {
        TouchItem* button = entry.get();
        if (!button) {
            engine::Log::Warning("Language button not found");
            continue;
        }
        engine::Ref<TouchItem> item(button);
        button->OnDown.Add(
            [self, item] {
                if (self)
                    self->FXOnDown(item.get());
            },
            this);
        button->OnClick.Add(
            [self, item] {
                if (!self)
                    return;
                self->PositiveSoundOnClick();
                self->OnClickLanguageButton(item.get());
            },
            this);
        // Two cards with the same name would share this entry and the later would win;
        // OfferedLanguages adds no asset name twice.
        languageButtonsDic[button->gameObject()->name()] = button->transform();
    }
}

void UILanguage::OnDestroy() {
    for (const engine::Ref<TouchItem>& entry : languageButtons)
        if (TouchItem* button = entry.get()) {
            button->OnDown.RemoveOwner(this);
            button->OnClick.RemoveOwner(this);
        }
    Window::OnDestroy();
}

// The pointer is placed at each opening, so it also follows a language that was changed elsewhere
// while the window was closed.
void UILanguage::Open(Marvolt::UI::ViewParamPtr viewParam) {
    Window::Open(std::move(viewParam));
    MovePointer();
}

bool UILanguage::IsPointerValid() const {
    if (languagePointer)
        return true;
    engine::Log::Warning("Pointer not found.");
    return false;
}

// Starts from the language in the settings. If it has no card, or the card is gone, a warning is
// logged and the pointer stays where it was.
void UILanguage::MovePointer() {
    if (!IsPointerValid())
        return;
    const std::string name = Marvolt::Localization::ToString(Marvolt::Localization::Settings::Language());
    auto found = languageButtonsDic.find(name);
    if (found == languageButtonsDic.end() || !found->second) {
        engine::Log::Warning("Not exist buttons name - " + name);
        return;
    }
    MovePointer(found->second.get());
}

void UILanguage::MovePointer(engine::Transform* buttonTransform) {
    if (!IsPointerValid() || !buttonTransform)
        return;
    engine::Transform* pointer = languagePointer.get();
    // The parent is changed first because the position and scale set next are relative to it; the
    // pointer then sits alike on whichever card it marks.
    pointer->SetParent(buttonTransform, false);
    pointer->SetLocalPosition(PointerOffset);
    pointer->SetLocalScale({1, 1, 1});
}

// ContainsLanguage fills language when the table has the card's name. The window is not closed
// here after a choice. For a language without texts, the pointer and the setting stay as they
// were.
void UILanguage::OnClickLanguageButton(TouchItem* item) {
    if (!item)
        return;
    LanguageId language = LanguageId::Unknown;
    if (Texts::ContainsLanguage(item->gameObject()->name(), language)) {
        MovePointer(item->transform());
        Marvolt::Localization::Settings::SetLanguage(language);
        return;
    }
    PopupManager::Open(PopupID::Monolog,
                       std::make_shared<Marvolt::UI::ViewParam>(
                           std::make_shared<Marvolt::UI::MonologData>(Texts::Monolog_coming_soon())));
    LanguageUnsupported().SafeInvoke(Marvolt::Localization::ToString(language));
}

engine::GameObject* UILanguage::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Languages", parent, false);
    Label(Child(root, "Title", {0, Marvolt::UI::ScreenFrames::CloseButtonY, -0.1f}), 0.8f,
          {255, 255, 255, 255}, 22, 0, "languages_label", Layer);
    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 23, Layer);

    auto* window = root->AddComponent<UILanguage>();
    const std::vector<std::string> languages = OfferedLanguages();
    for (size_t i = 0; i < languages.size(); ++i) {
        // Cards fill row by row. The sixth, i = 5, gets column 2 and row 1, so x = (2 - 1) * 3 = 3
        // and y = 3 - 1 * 3 = 0. The "column - 1" centres three columns around x = 0 and must
        // change along with Columns.
        const int column = static_cast<int>(i) % Columns;
        const int row = static_cast<int>(i) / Columns;
        window->languageButtons.emplace_back(
            BuildCard(root, languages[i], {(column - 1) * ColumnStep, FirstRowY - row * RowStep, -0.1f}));
    }
    // Starts under the root at order 24, above the cards and the close button; Open moves it onto
    // a card.
    auto* pointer = Child(root, "LanguagePointer", {0, 0, -0.2f});
    Picture(pointer, "SmallWindows/language_pointer", 24, Layer);
    window->languagePointer = pointer->transform();
    window->closeButton = closeItem;
    // Must stay last: Awake goes through languageButtons, and cards added after it would have no
    // handlers and no entry for the pointer.
    root->SetActive(true);
    return root;
}

// Registers the builder alone; no window is made until the template is asked for.
void UILanguage::Register() {
    Marvolt::PoolObjects::RegisterTemplate("Languages",
                                           [](engine::Transform* parent) { return Build(parent); });
}
