/*
 * Checks that a localizer component writes the text of its key to the label on the same object and
 * rewrites it when the language setting changes. The setting and its change event are static, so
 * setup puts the language back to English before a test begins. Make builds a label with its
 * localizer, and the tests then change the key, the enabled state or the language and compare the
 * text, the rebuild count or the subscriber count.
 */
#include "TextTestSupport.h"

#include "engine/Platform.h"
#include "engine/World.h"
#include "text/MVLTextLocalizer.h"

using namespace Marvolt;
using Marvolt::Localization::LanguageId;
using Marvolt::Localization::MVLTextLocalizer;
using Marvolt::Localization::Settings;
using text_tests::TextFixture;

namespace {

class TextLocalizerTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        engine::Platform::SetSystemLanguage("English");
        Settings::SetLanguage(LanguageId::English);
    }
    struct Pair {
        Text* label;
        MVLTextLocalizer* localizer;
    };
    // An empty key is not passed to SetKey at all, so the localizer keeps its initial key and the
    // label keeps "orig".
    Pair Make(const std::string& key, bool enabled = true) {
        Text* label = Label("orig");
        auto* loc = label->gameObject()->AddComponent<MVLTextLocalizer>();
        if (!key.empty())
            loc->SetKey(key);
        loc->SetEnabled(enabled);
        return {label, loc};
    }
};

TEST_F(TextLocalizerTest, Cases) {
    struct Case {
        const char* name;
        std::function<void(Pair&)> act;
        const char* text;
        const char* key;
    } cases[] = {
        {"a key writes its text", [](Pair&) {}, "Yes", "dialog_yes"},
        {"a language change follows", [](Pair&) { Settings::SetLanguage(LanguageId::Russian); }, "Да",
         "dialog_yes"},
        {"an unknown key keeps the old key and text",
         [](Pair& p) {
             // The language change after the failed SetKey shows that the old key is still live:
             // "Да" can only come from dialog_yes.
             p.localizer->SetKey("no_such_key");
             Settings::SetLanguage(LanguageId::Russian);
         },
         "Да", "dialog_yes"},
        {"a change while disabled shows on enable",
         [](Pair& p) {
             p.localizer->SetEnabled(false);
             Settings::SetLanguage(LanguageId::Russian);
             EXPECT_EQ(p.label->TextValue(), "Yes") << "still the old language while disabled";
             p.localizer->SetEnabled(true);
         },
         "Да", "dialog_yes"},
        {"a key set while disabled is written at once",
         [](Pair& p) {
             p.localizer->SetEnabled(false);
             p.localizer->SetKey("dialog_no");
         },
         "No", "dialog_no"},
    };
    for (const auto& c : cases) {
        // Several cases end in Russian, and the next label has to start out as "Yes".
        Settings::SetLanguage(LanguageId::English);
        Pair p = Make("dialog_yes");
        c.act(p);
        EXPECT_EQ(p.label->TextValue(), c.text) << c.name;
        EXPECT_EQ(p.localizer->Key(), c.key) << c.name;
        EXPECT_EQ(p.localizer->GetText(), c.text) << c.name;
    }
}

TEST_F(TextLocalizerTest, AnEmptyKeyNeverWrites) {
    Pair p = Make("");
    // Taken after Make, so builds during creation don't count. An equal count later also rules out
    // a rebuild that wrote the same text.
    int rebuilds = p.label->RebuildCount();
    Settings::SetLanguage(LanguageId::Russian);
    p.localizer->SetEnabled(false);
    p.localizer->SetEnabled(true);
    Settings::SetLanguage(LanguageId::English);
    EXPECT_EQ(p.label->TextValue(), "orig");
    EXPECT_EQ(p.label->RebuildCount(), rebuilds);
}

TEST_F(TextLocalizerTest, DisableAndEnableLeaveOneSubscription) {
    size_t before = Settings::ChangeLanguage().Count();
    Pair p = Make("dialog_yes");
    EXPECT_EQ(Settings::ChangeLanguage().Count(), before + 1);
    for (int i = 0; i < 3; ++i) {
        p.localizer->SetEnabled(false);
        EXPECT_EQ(Settings::ChangeLanguage().Count(), before) << "disabled, round " << i;
        p.localizer->SetEnabled(true);
        EXPECT_EQ(Settings::ChangeLanguage().Count(), before + 1) << "enabled, round " << i;
    }
    // A doubled subscription would still give the right text, so the rebuild count is what reveals
    // it.
    int rebuilds = p.label->RebuildCount();
    Settings::SetLanguage(LanguageId::Russian);
    EXPECT_EQ(p.label->RebuildCount(), rebuilds + 1) << "one change, one rebuild";
    engine::World::Destroy(p.label->gameObject());
    Step();
    EXPECT_EQ(Settings::ChangeLanguage().Count(), before);
}

TEST_F(TextLocalizerTest, TheLabelIsFoundOrAdded) {
    auto* bare = engine::GameObject::Create("Bare");
    auto* loc = bare->AddComponent<MVLTextLocalizer>();
    loc->SetKey("dialog_yes");
    // The test adds no Text itself, so one found here came from the localizer.
    auto* added = bare->GetComponent<Text>();
    ASSERT_TRUE(added);
    EXPECT_EQ(loc->TextMesh(), added);
    EXPECT_EQ(added->TextValue(), "Yes");

    Pair p = Make("dialog_no");
    EXPECT_EQ(p.localizer->TextMesh(), p.label);
    EXPECT_EQ(p.label->gameObject()->GetComponents<Text>().size(), 1u);
}

} // namespace
