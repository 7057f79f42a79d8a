/*
 * Gathers analytics events into a queue of entries and lays them out on a panel held to a camera's
 * corner. The collector's handler calls SendEvent, which escapes and formats the event, and
 * AddNewDebug then takes an entry, fills it and puts the oldest one aside for reuse. An entry is
 * either in the queue or in free_, not in both. ChangeState switches the whole plate, while the
 * show button only slides the panel.
 */
#include "screens/DebugLogPlate.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resettable.h"
#include "screens/DebugLogElement.h"
#include "services/AnalyticsCollector.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

namespace {

constexpr const char* Layer = "Tutorial";
// The panel's size and the entries' scale on it, in world units.
constexpr float PanelWidth = 4.4f;
constexpr float PanelHeight = 6.0f;
// An entry 10 units wide becomes 4 units on the 4.4 panel, which leaves 0.2 at each side.
constexpr float EntryScale = 0.4f;

engine::Ref<DebugLogPlate>& Current() {
    static engine::Ref<DebugLogPlate> plate;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The reset clears the flag as well as the reference, so the next use registers the reset
        // again.
        engine::Resettable::Register([] {
            plate = {};
            registered = false;
        });
    }
    return plate;
}

} // namespace

DebugLogPlate* DebugLogPlate::Instance() { return Current().get(); }

void DebugLogPlate::Awake() {
    Current() = engine::Ref<DebugLogPlate>(this);
    analyticsHandler_ = Services::AnalyticsCollector::NewAnalyticsCreated().Add(
        [this](const std::string& name, const Services::AnalyticsParams& params) {
            SendEvent(name, params);
        });
    if (TouchItem* button = ShowButton.get())
        button->OnClick.Add(engine::WhileAlive(this, &DebugLogPlate::OnShowButtonClicked), this);
    gameObject()->SetActive(false);
}

void DebugLogPlate::OnDestroy() {
    Services::AnalyticsCollector::NewAnalyticsCreated().Remove(analyticsHandler_);
    if (TouchItem* button = ShowButton.get())
        button->OnClick.RemoveOwner(this);
    // A later plate may have taken this place already; its reference is then left alone.
    if (Current().get() == this)
        Current() = {};
}

// Works byte by byte: in UTF-8 the byte of "<" is not part of any longer character, so other text
// passes unchanged.
std::string DebugLogPlate::Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "\xE2\x80\xB9"; // U+2039, which opens no tag
        else
            out += c;
    }
    return out;
}

void DebugLogPlate::SendEvent(const std::string& eventName, const Services::AnalyticsParams& eventParams) {
    // An event start with level 3 reads "start( level:3)", the key in green. Only the event's own
    // name, keys and values are escaped; the colour tags added here have to stay real tags.
    _eventText = Escaped(eventName) + "(";
    for (const auto& [key, value] : eventParams)
        _eventText += " <c=GreenBuilding>" + Escaped(key) + ":</c>" + Escaped(Services::ToString(value));
    _eventText += ")";
    AddNewDebug(_eventText);
}

// A reused entry was emptied when it was put aside, so it starts out like a newly built one.
DebugLogElement* DebugLogPlate::TakeElement() {
    if (!free_.empty()) {
        DebugLogElement* element = free_.back();
        free_.pop_back();
        element->gameObject()->SetActive(true);
        return element;
    }
    return DebugLogElement::Build(Content.get(), Layer);
}

void DebugLogPlate::AddNewDebug(const std::string& text) {
    DebugLogElement* element = TakeElement();
    element->transform()->SetLocalPosition({0, 0, 0});
    // The first entry takes the changed colour, the second the base one, and so on.
    const bool changeColor = !_changeColor;
    _changeColor = !_changeColor;
    element->SetText(text, changeColor);
    ElementsQueue.push_back(element);
    // The new entry goes in before the oldest comes out, so the queue briefly holds 51. The 51st
    // event builds the last new entry; from the 52nd on the one put aside is used again.
    if (ElementsQueue.size() > MaxEntries) {
        DebugLogElement* oldest = ElementsQueue.front();
        ElementsQueue.pop_front();
        oldest->OnReturnToPool();
        oldest->gameObject()->SetActive(false);
        free_.push_back(oldest);
    }
    LayOut();
}

void DebugLogPlate::LayOut() {
    // The newest entry on top; those that no longer fit the panel are not drawn.
    float y = 0;
    // In the entries' own units the panel has (6 - 0.4) / 0.4 = 14 of height. Eight one-line
    // entries of 1.6 take 12.8 and fit; a ninth would reach 14.4.
    const float room = (PanelHeight - 0.4f) / EntryScale;
    for (auto it = ElementsQueue.rbegin(); it != ElementsQueue.rend(); ++it) {
        DebugLogElement* element = *it;
        const float height = element->Size().y;
        const bool fits = y + height <= room;
        element->gameObject()->SetActive(fits);
        element->transform()->SetLocalPosition({0, -y, 0});
        // The height is added even for an entry that does not fit, so no older, shorter one can
        // slip in below it.
        y += height;
    }
}

void DebugLogPlate::ChangeState() {
    // The camera is looked up when the plate is switched, and LateUpdate places nothing until
    // there is one.
    if (!Anchor.camera)
        Anchor.camera = engine::Ref<engine::Camera>(engine::Camera::main());
    DebugLogEnable = !DebugLogEnable;
    gameObject()->SetActive(DebugLogEnable);
    transform()->SetParent(nullptr);
    transform()->SetLocalPosition({0, 0, 0});
    if (DebugLogEnable) {
        // The entries written while hidden have laid themselves out now.
        for (DebugLogElement* element : ElementsQueue)
            element->Measure();
        LayOut();
        // Places the plate at once, as it was just moved to the origin.
        LateUpdate();
    }
}

void DebugLogPlate::OnShowButtonClicked() {
    Anchor.offset = {static_cast<float>(_showed ? _hidedXValue : _showedXValue), Anchor.offset.y};
    _offset = Anchor.offset;
    _showed = !_showed;
    LateUpdate();
}

void DebugLogPlate::LateUpdate() {
    engine::Camera* camera = Anchor.camera.get();
    if (!camera)
        return;
    // The plate's root at the camera's top-right corner; the panel slides by the offset.
    const engine::Vector3 corner = camera->ViewportToWorldPoint({1, 1, 0});
    transform()->SetPosition({corner.x, corner.y, transform()->position().z});
    // Only the panel slides; the show button hangs on the root and stays in the corner. An offset
    // of -220 puts the panel's centre 2.2 units left of the edge, half its width, so it just fits;
    // 350 puts it 3.5 units to the right, off the screen. Its centre is 3.1 units down, which
    // leaves 0.1 above it.
    if (engine::Transform* panel = transform()->Find("Panel"))
        panel->SetLocalPosition(
            {Anchor.offset.x / 100.0f, -PanelHeight / 2 - 0.1f - Anchor.offset.y / 100.0f, 0});
}

DebugLogPlate* DebugLogPlate::Build(engine::Transform* parent) {
    using Marvolt::UI::TemplateParts::Child;
    using Marvolt::UI::TemplateParts::Picture;
    using Marvolt::UI::TemplateParts::TouchArea;
    auto* root = engine::GameObject::Create("DebugLogPlate", parent, false);
    root->SetLayer(engine::LayerMask::NameToLayer("Popup"));
    auto* panel = Child(root, "Panel", {_hidedXValue / 100.0f, -PanelHeight / 2 - 0.1f, -5});
    Picture(panel, "Cheats/log_panel", 30, Layer);
    auto* content = Child(panel, "Content", {-PanelWidth / 2 + 0.2f, PanelHeight / 2 - 0.2f, -0.1f});
    content->transform()->SetLocalScale({EntryScale, EntryScale, 1});
    auto* show = Child(root, "ShowButton", {-0.5f, -0.55f, -5.2f});
    Picture(show, "Cheats/log_button", 33, Layer);
    TouchItem* showItem = TouchArea(show, {0.9f, 0.9f});
    root->SetLayerRecursively(root->layer());
    // The button must be set before the root is switched on, because Awake attaches the click
    // handler to it.
    auto* plate = root->AddComponent<DebugLogPlate>();
    plate->Content = engine::Ref<engine::Transform>(content->transform());
    plate->ShowButton = showItem;
    // Awake hides the plate: it collects from now on and shows once switched on.
    root->SetActive(true);
    return plate;
}
