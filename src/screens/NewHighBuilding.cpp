/*
 * Shows the building of the level it is opened with and runs the sharing exchange with the game
 * screen. OnShare uses a stored capture at once; otherwise it subscribes to the completion event,
 * raises MakeScreenShot and shares when the capture comes. waiting_ holds that subscription's id
 * and is 0 when there is none; StopWaiting is what ends a wait. The capture itself is kept in
 * UISideGameplay, not in the window.
 */
#include "screens/NewHighBuilding.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "screens/UISideGameplay.h"
#include "services/AnalyticsCollector.h"
#include "services/Share.h"
#include "text/Text.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"
#include "ui/WindowSettings.h"

BRICKMOOR_SCREEN(NewHighBuilding, WindowRegisterAttribute(WindowID::NewHighBuilding))

namespace {

using Marvolt::Localization::Texts;
using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::TouchArea;

constexpr const char* Layer = "Window";

struct Events {
    Marvolt::Event<> makeScreenShot;
};

} // namespace

// One event for the whole process, so the window and whoever takes the picture need no reference
// to each other.
Marvolt::Event<>& NewHighBuilding::MakeScreenShot() { return engine::ProcessWide<Events>().makeScreenShot; }

void NewHighBuilding::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(ContinueButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    fields.Add(ShareButton, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void NewHighBuilding::Awake() {
    Window::Awake();
    if (TouchItem* go = ContinueButton.get())
        go->OnClick.Add(engine::WhileAlive(this, &NewHighBuilding::OnContinue), this);
    if (TouchItem* share = ShareButton.get())
        share->OnClick.Add(engine::WhileAlive(this, &NewHighBuilding::OnShare), this);
}

void NewHighBuilding::OnDestroy() {
    // The completion event does not belong to the window, so a handler still waiting there has to
    // be taken off here.
    StopWaiting();
    if (TouchItem* go = ContinueButton.get())
        go->OnClick.RemoveOwner(this);
    if (TouchItem* share = ShareButton.get())
        share->OnClick.RemoveOwner(this);
    Window::OnDestroy();
}

void NewHighBuilding::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* settings = frame->Settings())
            settings->SetReward();
    // Without a level, the earlier level, text, building and capture all stay, and no opening is
    // reported.
    if (viewParam && viewParam->ContainsKey("level")) {
        UISideGameplay::Screenshot() = nullptr;
        level_ = viewParam->Get<int>("level");
        if (Marvolt::Text* text = Congratulation.get())
            text->SetTextValue(Texts::NewHigherBuilding_label_congratulation(level_));
        // The building pictures are named by level: level 10 shows the sprite "10".
        if (engine::SpriteRenderer* building = Building.get())
            building->sprite = std::to_string(level_);
        Services::AnalyticsCollector::Instance().NewHighLevelBuildingWindowOpened(level_);
    }
    // The parameter is moved away here, so it must not be read after this call.
    Window::Open(std::move(viewParam));
}

void NewHighBuilding::OnClose() {
    // Ends the wait first, so that a capture arriving after the close does not start a share.
    StopWaiting();
    Window::OnClose();
    WindowManager::Open(WindowID::TournamentCurrentInfo,
                        std::make_shared<Marvolt::UI::ViewParam>("gameOver", true));
    UISideGameplay::Screenshot() = nullptr;
}

void NewHighBuilding::OnContinue() { WindowManager::Close(WindowID::NewHighBuilding); }

void NewHighBuilding::OnShare() {
    if (UISideGameplay::Screenshot()) {
        Share();
        return;
    }
    // A new tap replaces a wait still pending, so one capture is not shared twice.
    StopWaiting();
    engine::Ref<NewHighBuilding> self(this);
    waiting_ = UISideGameplay::ScreenShotComplete().Add(
        [self] {
            if (NewHighBuilding* window = self.get())
                window->Share();
        },
        this);
    // The handler has to be in place and its id stored before this call, because the answer may
    // come while the call is still running.
    MakeScreenShot().SafeInvoke();
    // An answer during the call has already run Share, which set waiting_ back to 0. A value other
    // than 0 means that no capture was announced before the call returned, and the wait ends here.
    if (waiting_ != 0)
        Share(); // nobody took the picture: the share says so
}

// Does nothing without a pending wait, so callers need not check first. Setting the id to 0 keeps
// it from being removed twice.
void NewHighBuilding::StopWaiting() {
    if (waiting_ != 0)
        UISideGameplay::ScreenShotComplete().Remove(waiting_);
    waiting_ = 0;
}

std::string NewHighBuilding::Share() {
    // Comes before the picture check, because OnShare reads the cleared id as the sign that the
    // share has already been handled.
    StopWaiting();
    // Holding its own pointer keeps the picture alive until the share is done, even if the stored
    // capture is cleared meanwhile.
    const std::shared_ptr<engine::Texture> picture = UISideGameplay::Screenshot();
    if (!picture) {
        engine::Log::Warning("The new building's picture could not be taken: nothing was shared");
        return {};
    }
    // Reported before the outcome is known, so it counts shares begun with a picture, not only
    // those that succeeded.
    Services::AnalyticsCollector::Instance().NewHighLevelBuildingShared(level_);
    engine::Log::Info("Shared text: " + Texts::NewHigherBuilding_label_share(level_));
    const std::string shared = Services::Share::ShareAndTell(
        *picture, engine::Platform::persistentDataPath() + "/" + SharedFileName);
    if (!shared.empty())
        engine::Log::Info("ShareOnSuccess");
    return shared;
}

engine::GameObject* NewHighBuilding::Build(engine::Transform* parent) {
    using Marvolt::UI::ScreenFrames;
    const Marvolt::Color32 ink{74, 52, 40, 255};
    auto* root = engine::GameObject::Create("NewHighBuilding", parent, false);
    TouchItem* closeItem = ScreenFrames::PaperWindow(root, "newHigherBuilding_label_new", Layer).close;

    Picture(Child(root, "Light", {0, 1.3f, -0.05f}), "Sharing/building_light", 21, Layer);
    // This picture stands only until Open puts in the one for the level.
    engine::SpriteRenderer* building = Picture(Child(root, "Building", {0, 1.3f, -0.1f}), "10", 22, Layer);
    Marvolt::Text* text =
        Label(Child(root, "Congratulation", {0, -1.2f, -0.1f}), 0.62f, ink, 22, 7.6f, {}, Layer);
    TouchItem* share = ScreenFrames::AnswerButton(root, "ShareButton", "UI/button_blue", "other_share",
                                                  {-1.95f, -3.0f, -0.1f}, {3.6f, 1.4f}, Layer);
    TouchItem* go =
        ScreenFrames::AnswerButton(root, "ContinueButton", "UI/button_green", "button_text_continue",
                                   {1.95f, -3.0f, -0.1f}, {3.6f, 1.4f}, Layer);

    auto* window = root->AddComponent<NewHighBuilding>();
    window->closeButton = closeItem;
    window->ContinueButton = go;
    window->ShareButton = share;
    window->Congratulation = text;
    window->Building = building;
    // Follows the field assignments, because Awake adds its click handlers only to buttons that
    // are already set.
    root->SetActive(true);
    return root;
}

void NewHighBuilding::Register() {
    Marvolt::PoolObjects::RegisterTemplate("NewHighBuilding",
                                           [](engine::Transform* parent) { return Build(parent); });
}
