/*
 * Builds a fixed window that explains the leagues: a title, the rules, six rows with badge and
 * name, a closing note and a continue button. Register hands Build to the object pool under the
 * window's name. Once open, the window has little behaviour of its own: Open selects the reward
 * look before the base class opens it, and the button works through the attributes declared for
 * it.
 */
#include "screens/LeagueDescription.h"

#include "engine/GameObject.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowSettings.h"

BRICKMOOR_SCREEN(LeagueDescription, WindowRegisterAttribute(WindowID::LeagueDescription))

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::Sliced;
using Marvolt::UI::TemplateParts::TouchArea;

constexpr const char* Layer = "Window";

// The leagues in their order: the badge's picture and the name's text key.
struct League {
    const char* badge;
    const char* key;
};
// Row order follows this table. The loop in Build counts to a literal 6, so adding or removing a
// league means changing that bound as well, and checking that the rows still fit.
constexpr League Leagues[] = {
    {"SmallWindows/league_bootcamp", "tournament_league_bootcamp"},
    {"SmallWindows/league_quella", "tournament_league_quella"},
    {"SmallWindows/league_medieval", "tournament_league_medieval"},
    {"SmallWindows/league_modern", "tournament_league_modern"},
    {"SmallWindows/league_hitech", "tournament_league_hitech"},
    {"SmallWindows/league_ultimate", "tournament_league_ultimate"},
};

} // namespace

// The class has no click handler; the button gets its back action, effect and sound from the
// attributes listed here. The base call keeps Window's own declarations.
void LeagueDescription::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(ContinueButton, Marvolt::UI::BackButtonAttribute(), Marvolt::UI::FeedbackFXAttribute(),
               Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void LeagueDescription::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // The frame and its settings may each be absent; the window then opens without the reward
    // look.
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* settings = frame->Settings())
            settings->SetReward();
    // The parameter is moved from here, so nothing after this call may read it.
    Window::Open(std::move(viewParam));
}

engine::GameObject* LeagueDescription::Build(engine::Transform* parent) {
    const Marvolt::Color32 ink{74, 52, 40, 255};
    auto* root = engine::GameObject::Create("LeagueDescription", parent, false);
    Picture(Child(root, "Panel", {0, 0, 0}), "SmallWindows/league_panel", 20, Layer);
    Label(Child(root, "Title", {0, 6.44f, -0.1f}), 0.8f, {255, 255, 255, 255}, 22, 0,
          "league_description_label", Layer);
    Label(Child(root, "Rules", {0, 4.9f, -0.1f}), 0.52f, ink, 22, 8.0f, "tournament_leagueDescription",
          Layer);
    for (int i = 0; i < 6; ++i) {
        // Rows run from 3.0 down to 3.0 - 5 * 1.35 = -3.75. At a height of 1.2 they leave gaps of
        // 0.15, and the last one ends at -4.35, above the centre of the closing note at -5.0.
        const float y = 3.0f - i * 1.35f;
        // Object names count from 1, "League1" to "League6", while the table is indexed from 0.
        auto* row = Child(root, ("League" + std::to_string(i + 1)).c_str(), {0, y, -0.1f});
        Sliced(row, "UI/list_row", {7.8f, 1.2f}, 21, Layer);
        Picture(Child(row, "Badge", {-3.1f, 0.02f, -0.05f}), Leagues[i].badge, 22, Layer);
        Label(Child(row, "Name", {0.5f, 0.02f, -0.05f}), 0.56f, ink, 22, 0, Leagues[i].key, Layer);
    }
    Label(Child(root, "MoveUp", {0, -5.0f, -0.1f}), 0.5f, ink, 22, 8.0f, "tournament_desription_leagueUp",
          Layer);
    TouchItem* next = Marvolt::UI::ScreenFrames::AnswerButton(root, "ContinueButton", "UI/button_green",
                                                              "button_text_continue", {0, -6.3f, -0.1f},
                                                              {4.1f, 1.45f}, Layer);

    auto* window = root->AddComponent<LeagueDescription>();
    window->ContinueButton = next;
    // The root is activated only after ContinueButton is set, so the component does not wake with
    // an empty field.
    root->SetActive(true);
    return root;
}

// Registers a builder instead of a finished object. The name is the same one that Build gives the
// root.
void LeagueDescription::Register() {
    Marvolt::PoolObjects::RegisterTemplate("LeagueDescription",
                                           [](engine::Transform* parent) { return Build(parent); });
}
