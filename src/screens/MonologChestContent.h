#pragma once
// The mentor tells what a chest may hold: opened with the view parameter "ChestType", it
// shows above him the chest's title ("Gold chest contents:") and below it one row per
// thing the chest may hold at the player's league (coins, crystals, hero cards), two to a
// line, each a pooled ChestContentDescriptionItemView. Things a chest never holds (a
// maximum of 0) are left out; a single line is moved down to the middle of the box. The
// rows go back to the pool when the monolog has closed. Opening it reports
// "store_chest_info_shown" to analytics.

#include "chests/ChestContentDescriptionItemView.h"
#include "common/ChestType.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/MonologBase.h"

#include <vector>

namespace Marvolt {
class Text;
}

class MonologChestContent : public Marvolt::UI::MonologBase {
public:
    static constexpr const char* TemplateName = "MonologChestContent";
    // How far a single line moves down.
    static constexpr float SingleRowShift = -1.6f;

    // The lines of rows, from the top.
    std::vector<engine::Ref<engine::Transform>> _containers;
    engine::Ref<Marvolt::Text> _message;
    ChestType _selectedChestType = ChestType::Gift;
    // The rows shown now.
    std::vector<engine::Ref<ChestContentDescriptionItemView>> itemViews;

    // The title of a chest type's contents; "Chest content:" for a type without one.
    static std::string TitleOf(ChestType type);

    void Start() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;
    void SetContent(ChestType type);
    // Every row back to the pool.
    void Release();

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
};
