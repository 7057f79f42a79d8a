/*
 * Builds the cheat window and runs its buttons. Build creates the object tree and hands each label
 * and button to the component, Awake wires the clicks, and OnDestroy takes them off again. Score
 * presses pass through AddScore and RemoveScore, which keep the window's own running total and
 * then send the amount out through two static events, so this code never touches the board
 * directly. The debug state and the last visit live in other objects and are read afresh each time
 * their label is written.
 */
#include "screens/UICheats.h"

#include "board/PoolContent.h"
#include "engine/GameObject.h"
#include "engine/Resettable.h"
#include "foundation/NumberExtension.h"
#include "foundation/PoolObjects.h"
#include "foundation/Version.h"
#include "screens/DebugLogPlate.h"
#include "services/StatisticsController.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/WindowContent.h"
#include "ui/WindowSettings.h"

#include <chrono>
#include <cstdio>

BRICKMOOR_SCREEN(UICheats, WindowRegisterAttribute(WindowID::Cheats))

namespace {

using Marvolt::UI::TemplateParts::Child;
using Marvolt::UI::TemplateParts::Label;
using Marvolt::UI::TemplateParts::Picture;
using Marvolt::UI::TemplateParts::TouchArea;

constexpr const char* Layer = "Window";
constexpr Marvolt::Color32 Ink{74, 52, 40, 255};

// A process-wide event whose listeners a test's reset forgets.
Marvolt::Event<uint64_t>& Forgotten(Marvolt::Event<uint64_t>& event, bool& registered) {
    // Registers the reset callback once per event. The callback also lowers the flag, so the first
    // use after a reset registers again.
    if (!registered) {
        registered = true;
        // The callback holds references to both arguments, so they must outlive it. The two
        // callers pass function-local statics for that reason.
        engine::Resettable::Register([&event, &registered] {
            event.Clear();
            registered = false;
        });
    }
    return event;
}

} // namespace

// The event is created at the first call, so a listener can subscribe before any cheat window
// exists and whatever the order of static initialisation.
Marvolt::Event<uint64_t>& UICheats::ScoreAdd() {
    static Marvolt::Event<uint64_t> event;
    static bool registered = false;
    return Forgotten(event, registered);
}

Marvolt::Event<uint64_t>& UICheats::ScoreRemove() {
    static Marvolt::Event<uint64_t> event;
    static bool registered = false;
    return Forgotten(event, registered);
}

void UICheats::Awake() {
    Window::Awake();
    // Skips a button that was not set. The second argument of Add marks this window as the owner,
    // which is what OnDestroy removes the handlers by.
    auto wire = [this](engine::Ref<TouchItem>& item, void (UICheats::*handler)()) {
        if (TouchItem* button = item.get())
            button->OnClick.Add(engine::WhileAlive(this, handler), this);
    };
    wire(EasyMatching, &UICheats::OnEasyMatching);
    wire(EnableDebug, &UICheats::OnDebugEnableChanged);
    wire(Remove10Hour, &UICheats::OnRemove10Hour);
    struct Amount {
        engine::Ref<TouchItem>* button;
        uint64_t score;
        bool add;
    };
    // The add1mButton row adds ten million, as its "+10M" label says, while remove1mButton takes
    // off one million. Undoing one press of the former therefore takes ten presses of the latter.
    for (const Amount& a :
         {Amount{&add100kButton, 100000, true}, Amount{&add1mButton, 10000000, true},
          Amount{&remove10Button, 10, false}, Amount{&remove100Button, 100, false},
          Amount{&remove1kButton, 1000, false}, Amount{&remove10kButton, 10000, false},
          Amount{&remove100kButton, 100000, false}, Amount{&remove1mButton, 1000000, false}})
        if (TouchItem* button = a.button->get()) {
            // The score and the direction are copied into the handler because the row they come
            // from is a temporary that is gone after the loop. The window is held through a Ref
            // and checked at each press.
            button->OnClick.Add(
                [self = engine::Ref<UICheats>(this), score = a.score, add = a.add] {
                    if (UICheats* window = self.get())
                        add ? window->AddScore(score) : window->RemoveScore(score);
                },
                this);
        }
    if (Marvolt::Text* version = Version.get()) {
        char text[128];
        // The leading :: is needed: inside this class plain Version is the label member, which
        // hides the global Version. Text beyond 127 characters would be cut off by snprintf.
        std::snprintf(text, sizeof text, "Version: v.%s (%s)", ::Version::ApplicationVersion().c_str(),
                      ::Version::BuildNumber.c_str());
        version->SetValue(text);
    }
    ShowDebugState();
    ShowAddedScore();
}

void UICheats::OnDestroy() {
    // Has to name the same eleven buttons that Awake wires. A button added there must be added
    // here too, or its handler stays behind.
    for (engine::Ref<TouchItem>* item :
         {&EasyMatching, &EnableDebug, &Remove10Hour, &add100kButton, &add1mButton, &remove10Button,
          &remove100Button, &remove1kButton, &remove10kButton, &remove100kButton, &remove1mButton})
        if (TouchItem* button = item->get())
            button->OnClick.RemoveOwner(this);
    Window::OnDestroy();
}

void UICheats::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* settings = frame->Settings())
            settings->SetReward();
    Window::Open(std::move(viewParam));
    // Read again at every opening, since the stored visit can change while the window is closed.
    ShowLastVisit();
}

// The total and its label are updated before the event goes out, so a listener that asks for
// AddedScore sees the new sum.
void UICheats::AddScore(uint64_t score) {
    addedScore += score;
    ShowAddedScore();
    ScoreAdd().SafeInvoke(score);
}

void UICheats::RemoveScore(uint64_t score) {
    // The total is unsigned and would wrap round below zero. A press that is too large is dropped
    // whole: with 100000 added, the -1M button changes nothing and sends no event.
    if (addedScore < score)
        return;
    addedScore -= score;
    ShowAddedScore();
    ScoreRemove().SafeInvoke(score);
}

void UICheats::OnDebugEnableChanged() {
    if (DebugLogPlate* plate = DebugLogPlate::Instance())
        plate->ChangeState();
    // The label is written from the plate's own flag after the change, not from a copy kept here,
    // so the two cannot drift apart.
    ShowDebugState();
}

// Only switches the flag on; a second press changes nothing. The flag is static, so it outlasts
// this window.
void UICheats::OnEasyMatching() { PoolContent::EasyMatching = true; }

void UICheats::OnRemove10Hour() {
    StatisticsController& statistics = StatisticsController::Instance();
    // Counts from the stored visit rather than from the present time, so presses add up: three of
    // them move it back thirty hours.
    statistics.SetLastVisit(statistics.LastVisit() - std::chrono::hours(10));
    ShowLastVisit();
}

std::string UICheats::DateTimeText(engine::Clock::TimePoint time) {
    using namespace std::chrono;
    // Splits the time into a calendar day and the remainder within that day. Rounding down, not
    // towards zero, keeps the remainder positive for times before the clock's epoch too. No time
    // zone is applied here.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    // The 24-hour value becomes a 12-hour one in the print below: 0 gives 12 AM, 12 gives 12 PM
    // and 13 gives 1 PM.
    const int hour = static_cast<int>(clock.hours().count());
    char text[64];
    std::snprintf(text, sizeof text, "%u/%u/%d %d:%02d:%02d %s", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  hour % 12 == 0 ? 12 : hour % 12, static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), hour < 12 ? "AM" : "PM");
    return text;
}

void UICheats::ShowLastVisit() {
    if (Marvolt::Text* label = NowLastVisitTime.get())
        label->SetValue("Now LastVisit Time: " + DateTimeText(StatisticsController::Instance().LastVisit()));
}

void UICheats::ShowDebugState() {
    DebugLogPlate* plate = DebugLogPlate::Instance();
    // With no plate present the state reads as off and the button says "Debug: Disable".
    const bool on = plate && plate->DebugLogEnable;
    // The text is looked up by the child name "Label", so the name given in Build must stay the
    // same.
    if (TouchItem* button = EnableDebug.get())
        if (engine::Transform* label = button->transform()->Find("Label"))
            if (auto* text = label->gameObject()->GetComponent<Marvolt::Text>())
                text->SetValue(std::string("Debug: ") + (on ? "Enable" : "Disable"));
}

void UICheats::ShowAddedScore() {
    if (Marvolt::Text* label = totalAddedScoreText.get())
        label->SetValue("Score added: " + Marvolt::UlongExtension::ToStringKilloFormat(addedScore));
}

engine::GameObject* UICheats::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto [title, closeItem] = Marvolt::UI::ScreenFrames::PaperWindow(root, {}, Layer);
    title->SetValue("Cheats");

    // Makes one centred text line at the given height; the three lines stand 0.55 apart.
    auto line = [root](const char* name, float y) {
        return Label(Child(root, name, {0, y, -0.1f}), 0.36f, Ink, 22, 8.4f, {}, Layer);
    };
    Marvolt::Text* version = line("Version", 3.15f);
    Marvolt::Text* added = line("AddedScore", 2.6f);
    Marvolt::Text* lastVisit = line("LastVisit", 2.05f);

    // A button: its picture, its touch area and its label ("Label").
    auto button = [root](const char* name, const char* sprite, const char* text, engine::Vector3 at) {
        auto* go = Child(root, name, at);
        Picture(go, sprite, 21, Layer);
        TouchItem* item = TouchArea(go, {2.5f, 0.9f});
        Label(Child(go, "Label", {0, 0.02f, -0.05f}), 0.32f, {255, 255, 255, 255}, 22, 0, {}, Layer)
            ->SetValue(text);
        return item;
    };
    constexpr const char* Blue = "Cheats/button_blue";
    constexpr const char* Green = "Cheats/button_green";
    constexpr const char* Red = "Cheats/button_red";
    TouchItem* easy = button("EasyMatching", Blue, "Easy match", {-2.7f, 1.1f, -0.1f});
    // This text is only a start value: ShowDebugState replaces it when the window awakes.
    TouchItem* debug = button("EnableDebug", Blue, "Debug: Disable", {0, 1.1f, -0.1f});
    TouchItem* hours = button("Remove10Hour", Blue, "Visit -10h", {2.7f, 1.1f, -0.1f});
    TouchItem* add100k = button("Add100k", Green, "+100K", {-1.3f, 0.0f, -0.1f});
    TouchItem* add1m = button("Add1m", Green, "+10M", {1.3f, 0.0f, -0.1f});
    TouchItem* remove[6];
    // Names, texts and the assignments to the window's fields further down go by the same index,
    // so the three must be kept in one order.
    const char* removeNames[6] = {"Remove10", "Remove100", "Remove1k", "Remove10k", "Remove100k", "Remove1m"};
    const char* removeTexts[6] = {"-10", "-100", "-1K", "-10K", "-100K", "-1M"};
    // Lays the six out in two rows of three. For i = 4 the column is 1 and the row is 1, which
    // gives x = 0 and y = -2.2.
    for (int i = 0; i < 6; ++i)
        remove[i] = button(
            removeNames[i], Red, removeTexts[i],
            {-2.7f + static_cast<float>(i % 3) * 2.7f, -1.1f - static_cast<float>(i / 3) * 1.1f, -0.1f});

    // The component's references are filled while the root is not yet switched on, because Awake
    // wires the buttons and writes the labels through them.
    auto* window = root->AddComponent<UICheats>();
    window->closeButton = closeItem;
    window->Version = version;
    window->totalAddedScoreText = added;
    window->NowLastVisitTime = lastVisit;
    window->EasyMatching = easy;
    window->EnableDebug = debug;
    window->Remove10Hour = hours;
    window->add100kButton = add100k;
    window->add1mButton = add1m;
    window->remove10Button = remove[0];
    window->remove100Button = remove[1];
    window->remove1kButton = remove[2];
    window->remove10kButton = remove[3];
    window->remove100kButton = remove[4];
    window->remove1mButton = remove[5];
    root->SetActive(true);
    return root;
}

void UICheats::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return Build(parent); });
}
