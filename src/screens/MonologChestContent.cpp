/*
 * Opening picks the chest type, sets the title and lets SetContent fill the lines with pooled rows
 * before the base class opens the popup; closing hands the rows back through Release. itemViews
 * links the two: what SetContent adds to it, Release returns and clears. BuildTemplate makes the
 * lines, so their number there limits how many rows can be shown.
 */
#include "screens/MonologChestContent.h"

#include "chests/ChestContentDescriptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/PoolObjects.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"

BRICKMOOR_SCREEN(MonologChestContent, PopupRegisterAttribute(PopupID::MonologChestContent))

namespace {

using Marvolt::Localization::Texts;
using Marvolt::UI::ScreenFrames;

// In the popup's units (the origin is the bottom of the message box, 10.8 units high in
// the chest-content look).
constexpr float TitleY = 9.55f;
constexpr float FirstRowY = 7.4f;
constexpr float RowGap = 2.9f;
constexpr int RowCount = 3;
constexpr float ItemX = 2.45f;

} // namespace

std::string MonologChestContent::TitleOf(ChestType type) {
    switch (type) {
    case ChestType::Envelope:
        return Texts::Chest_label_content_envelope();
    case ChestType::Box:
        return Texts::Chest_label_content_box();
    case ChestType::Gold:
        return Texts::Chest_label_content_gold();
    case ChestType::Gift:
        return Texts::Chest_label_content_gift();
    case ChestType::Legendary:
        return Texts::Chest_label_content_legendary();
    default:
        return "Chest content:";
    }
}

void MonologChestContent::Start() {
    if (!_message)
        engine::Log::Warning("Message is missing");
    if (_containers.empty())
        engine::Log::Warning("Chest content rows are missing");
    MonologBase::Start();
}

void MonologChestContent::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (PopupSettings* look = Settings.get())
        look->SetChestContentDescription();
    // Without the parameter the type last set on this object stays, which is Gift at first.
    if (viewParam && viewParam->ContainsKey("ChestType"))
        _selectedChestType = viewParam->Get<ChestType>("ChestType");
    if (Marvolt::Text* title = _message.get())
        title->SetTextValue(TitleOf(_selectedChestType));
    SetContent(_selectedChestType);
    MonologBase::Open(viewParam);
    Services::AnalyticsCollector::Instance().StoreChestContentInfoShowed(_selectedChestType);
}

// Adds rows without returning earlier ones, so Release has to run between two calls, as it does on
// closing.
void MonologChestContent::SetContent(ChestType type) {
    for (const auto& container : _containers)
        if (engine::Transform* line = container.get()) {
            // The first line may still be moving down from the last opening. Without ending that
            // tween first, it could pull the line away again after the reset.
            engine::Tweens::Kill(line);
            line->SetLocalPosition({0, 0, 0});
        }
    // Filtered before the layout, because the places depend on how many rows are really shown, not
    // on how many the data lists.
    std::vector<std::pair<ChestContentDescriptionItemType, Range>> shown;
    for (const auto& item : ChestContentDescriptions::GetChestContentData(type).items)
        if (item.second.max != 0)
            shown.push_back(item);
    for (size_t i = 0; i < shown.size(); ++i) {
        const size_t line = i / 2;
        if (line >= _containers.size() || !_containers[line]) {
            engine::Log::Warning("The chest content has more rows than its lines");
            break;
        }
        // Two to a line, a lone last one in the middle.
        const bool alone = i % 2 == 0 && i + 1 == shown.size();
        // With three rows, the first two stand at -2.45 and 2.45 on the first line, and the third
        // (i = 2, the last) at 0 on the second.
        const float x = alone ? 0 : (i % 2 == 0 ? -ItemX : ItemX);
        auto* view = Marvolt::PoolObjects::Get<ChestContentDescriptionItemView>(_containers[line].get(),
                                                                                {x, 0, 0}, {1, 1, 1});
        if (!view)
            break;
        itemViews.emplace_back(view);
        view->Init(shown[i].first, shown[i].second);
    }
    // One or two rows use just the first line. Its resting y is 0 within its place, so the shift
    // serves directly as the target.
    if (shown.size() <= 2 && !_containers.empty())
        if (engine::Transform* first = _containers.front().get())
            engine::Tweens::LocalMoveY(first, SingleRowShift, 0.1f);
}

void MonologChestContent::OnClose() {
    MonologBase::OnClose();
    Release();
}

void MonologChestContent::Release() {
    // A reference that no longer gives a row is skipped. Clearing the list afterwards keeps a
    // second call from returning the same row twice.
    for (const auto& view : itemViews)
        if (ChestContentDescriptionItemView* row = view.get())
            Marvolt::PoolObjects::Release(row);
    itemViews.clear();
}

engine::GameObject* MonologChestContent::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    using namespace Marvolt::UI::TemplateParts;
    auto* label =
        Label(Child(root, "Title", {0, TitleY, -0.1f}), 0.66f, {74, 52, 40, 255}, 20, 9.0f, {}, "Popup");
    auto* monolog = root->AddComponent<MonologChestContent>();
    for (int i = 0; i < RowCount; ++i) {
        // A line's place, and the line itself, which starts at its place.
        const std::string name = "Line" + std::to_string(i + 1);
        auto* place = Child(root, name.c_str(), {0, FirstRowY - RowGap * static_cast<float>(i), -0.1f});
        // With the height held by the place, SetContent can reset and shift the line with the same
        // local values whichever line it is.
        auto* line = Child(place, "Rows");
        monolog->_containers.emplace_back(line->transform());
    }
    monolog->_message = label;
    ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}
