/*
 * Cycles through the chest types on a key press and opens the chest popup for each.
 */
#include "chests/ChestDebugCommand.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "foundation/Application.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <memory>

void ChestDebugCommand::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::F2))
        return;
    auto* app = Marvolt::Brickmoor::App::Application::Instance();
    if (!app || !app->CheatsEnabled())
        return;
    // The type is copied before next_ moves on, so the popup gets the type that Next() announced.
    // Without cheats the method has already returned and the turn is not used up.
    const ChestType type = next_;
    const int value = static_cast<int>(type);
    // From Tutorial the turn goes back to Envelope; otherwise the next enumerator's number is
    // taken.
    next_ = static_cast<ChestType>(
        value >= static_cast<int>(ChestType::Tutorial) ? static_cast<int>(ChestType::Envelope) : value + 1);
    engine::Log::Info(std::string("Debug: opening a chest ") + ChestTypeName(type));
    PopupManager::Open(PopupID::ChestPopup, std::make_shared<Marvolt::UI::ViewParam>("chestType", type));
}
