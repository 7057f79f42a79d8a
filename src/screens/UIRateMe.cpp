/*
 * Asks the player for a rating and sends them to a page that fits the answer. An answer button
 * closes the window through its back attribute, while its click handler only queues the follow-up
 * for the end of the closing. Open clears the previous answer and loads the stored choice into the
 * tick box, and OnChecked writes that choice back. Build must fill the references before the
 * window wakes, because Awake attaches handlers to the controls it finds there.
 */
#include "screens/UIRateMe.h"

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "foundation/Links.h"
#include "foundation/PoolObjects.h"
#include "settings/Settings.h"
#include "text/Text.h"
#include "ui/Checkbox.h"
#include "ui/MarkedFields.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowSettings.h"

BRICKMOOR_SCREEN(UIRateMe, WindowRegisterAttribute(WindowID::RateMe))

using Marvolt::Brickmoor::Settings;

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::TouchArea;

constexpr const char* Layer = "Window";

// Hands out the event and, on first use, registers a reset that drops its listeners. The reset
// also lowers the flag, so the next use registers again. Both arguments are captured by reference
// and must outlive the call, which the callers' static variables do.
Marvolt::Event<>& ResettableEvent(Marvolt::Event<>& event, bool& registered) {
    if (!registered) {
        registered = true;
        engine::Resettable::Register([&event, &registered] {
            event.Clear();
            registered = false;
        });
    }
    return event;
}

} // namespace

// Event and flag are separate statics from those in LowRated, so each event registers its own
// reset.
Marvolt::Event<>& UIRateMe::HighRated() {
    static Marvolt::Event<> event;
    static bool registered = false;
    return ResettableEvent(event, registered);
}

Marvolt::Event<>& UIRateMe::LowRated() {
    static Marvolt::Event<> event;
    static bool registered = false;
    return ResettableEvent(event, registered);
}

// The back attribute is what closes the window on an answer; without it the queued page would not
// open at that tap.
void UIRateMe::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(lowRaitingButton, Marvolt::UI::BackButtonAttribute(), Marvolt::UI::FeedbackFXAttribute(),
               Marvolt::UI::FeedbackSoundAttribute());
    fields.Add(highRaitingButton, Marvolt::UI::BackButtonAttribute(), Marvolt::UI::FeedbackFXAttribute(),
               Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void UIRateMe::Awake() {
    Window::Awake();
    if (TouchItem* low = lowRaitingButton.get())
        low->OnClick.Add(engine::WhileAlive(this, &UIRateMe::OnClickLowRaiting), this);
    if (TouchItem* high = highRaitingButton.get())
        high->OnClick.Add(engine::WhileAlive(this, &UIRateMe::OnClickHightRaiting), this);
    if (Checkbox* box = checkBox.get())
        box->OnChecked.Add(engine::WhileAlive(this, &UIRateMe::OnChecked), this);
}

// Mirrors Awake: a handler added there under this owner has to be removed here.
void UIRateMe::OnDestroy() {
    if (TouchItem* low = lowRaitingButton.get())
        low->OnClick.RemoveOwner(this);
    if (TouchItem* high = highRaitingButton.get())
        high->OnClick.RemoveOwner(this);
    if (Checkbox* box = checkBox.get())
        box->OnChecked.RemoveOwner(this);
    Window::OnDestroy();
}

void UIRateMe::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // The same window can be opened again, and an answer left from last time would make both
    // buttons ignore the tap.
    answered_ = false;
    // The setting says whether to show the window, the box says not to, so the value is negated: a
    // stored true gives an empty box.
    const bool ticked = !Settings::Instance().ShowWindowRateMe();
    if (Checkbox* box = checkBox.get())
        box->Initialize(ticked);
    ShowTick(ticked);
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* settings = frame->Settings())
            settings->SetReward();
    Window::Open(std::move(viewParam));
}

// Does not open the page itself but leaves it to the close callback. The flag is shared with the
// other answer, so the first tap on either button decides.
void UIRateMe::OnClickLowRaiting() {
    if (answered_)
        return;
    answered_ = true;
    AddOnCloseComplete(engine::WhileAlive(this, &UIRateMe::OpenMarvoltWeb));
}

void UIRateMe::OnClickHightRaiting() {
    if (answered_)
        return;
    answered_ = true;
    AddOnCloseComplete(engine::WhileAlive(this, &UIRateMe::OpenStore));
}

// Stores the opposite of the box: ticking passes true, ShowWindowRateMe becomes false, and the
// next Open computes ticked as true again.
void UIRateMe::OnChecked(bool checkState) {
    ShowTick(checkState);
    Settings::Instance().SetShowWindowRateMe(!checkState);
}

void UIRateMe::OpenStore() {
    Marvolt::Links::Open(Marvolt::LinkPage::AndroidStore);
    if (engine::Platform::platform() == engine::RuntimePlatform::IPhonePlayer)
        Marvolt::Links::Open(Marvolt::LinkPage::IosStore);
    HighRated().SafeInvoke();
}

// Runs after closing, as queued by OnClickLowRaiting; the event follows the request to open the
// page.
void UIRateMe::OpenMarvoltWeb() {
    Marvolt::Links::Open(Marvolt::LinkPage::Support);
    LowRated().SafeInvoke();
}

// Switches only the tick's renderer, so its object stays active and the box around it is
// unaffected.
void UIRateMe::ShowTick(bool ticked) {
    if (engine::SpriteRenderer* tick = Tick.get())
        tick->SetEnabled(ticked);
}

engine::GameObject* UIRateMe::Build(engine::Transform* parent) {
    using Marvolt::UI::ScreenFrames;
    const Marvolt::Color32 ink{74, 52, 40, 255};
    auto* root = engine::GameObject::Create("RateMe", parent, false);
    TouchItem* closeItem = ScreenFrames::PaperWindow(root, "rate_me_label", Layer).close;

    Picture(Child(root, "Stars", {0, 2.3f, -0.1f}), "SmallWindows/rate_stars", 21, Layer);
    Label(Child(root, "Question", {0, 0.85f, -0.1f}), 0.62f, ink, 22, 7.6f, "rate_me_do_you_like_the_game",
          Layer);
    TouchItem* high =
        ScreenFrames::AnswerButton(root, "HighRatingButton", "UI/button_green", "rate_me_positive",
                                   {1.95f, -0.9f, -0.1f}, {3.6f, 1.4f}, Layer);
    TouchItem* low = ScreenFrames::AnswerButton(root, "LowRatingButton", "UI/button_red", "rate_me_negative",
                                                {-1.95f, -0.9f, -0.1f}, {3.6f, 1.4f}, Layer);

    // The box and its tick are separate parts, which is why the window keeps both and sets the
    // tick through ShowTick.
    auto [checkbox, tick] =
        ScreenFrames::TickBox(root, {-2.6f, -2.75f, -0.1f}, 21, {2.6f, 0.02f, -0.05f}, Layer);

    auto* window = root->AddComponent<UIRateMe>();
    window->closeButton = closeItem;
    window->lowRaitingButton = low;
    window->highRaitingButton = high;
    window->checkBox = checkbox;
    window->Tick = tick;
    // Comes after the references are set, since Awake silently skips a control whose reference is
    // empty.
    root->SetActive(true);
    return root;
}

// Hands the pool a function instead of a finished window, so Build runs with the parent the pool
// supplies.
void UIRateMe::Register() {
    Marvolt::PoolObjects::RegisterTemplate("RateMe", [](engine::Transform* parent) { return Build(parent); });
}
