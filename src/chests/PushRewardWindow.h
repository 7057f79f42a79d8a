#pragma once
// The push reward window (window 30), opened by the visit check when the statistics ask for a
// push reward: it reads the statistics' parameter string (PushReward) and shows a row per
// reward above 0 (coins, common cards, crystals, rare cards: the icon, the count and its
// description), stacked from the top; a reward of 0, and every reward of a string that was
// refused (a warning says why), has no row. The claim (the claim button, the close button, a
// tap beside the window or the back key) credits the coins and crystals at once as earned
// (reason "PushReward"), then closes the window, or with cards opens the chest popup with
// them (a Legendary chest, "initForCards", "withoutHeroCheck", "place" "PushReward"; kept as
// a pending chest from the claim on) and closes the window once the popup has closed. Each
// opening claims once.

#include "chests/PushReward.h"
#include "engine/Ref.h"
#include "engine/RunState.h"
#include "ui/Window.h"

#include <array>
#include <map>
#include <string>

class TouchItem;

namespace engine {
class GameObject;
}
namespace Marvolt {
class Text;
}

struct PushRewardWindowState {
    std::map<std::string, int> parameters;
    int coins = 0, commonCards = 0, crystals = 0, rareCards = 0;
    bool claimed = false;
};

class PushRewardWindow : public Marvolt::UI::Window, public engine::RunState<PushRewardWindowState> {
public:
    static constexpr const char* TemplateName = "PushRewardWindow";
    static constexpr const char* Reason = "PushReward";
    // Where the rows stand, from the top.
    static constexpr std::array<float, 4> RowY{2.3f, 0.85f, -0.6f, -2.05f};

    engine::Ref<TouchItem> ClaimButton;
    engine::Ref<Marvolt::Text> CoinText, CommonCardsText, CrystalText, RareCardsText;
    engine::Ref<Marvolt::Text> CoinDescText, CommonCardsDescText, CrystalDescText, RareCardsDescText;

    int Coins() const { return coins; }
    int CommonCards() const { return commonCards; }
    int Crystals() const { return crystals; }
    int RareCards() const { return rareCards; }
    // The row of a count text (its parent), or null.
    static engine::GameObject* RowOf(Marvolt::Text* countText);

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    bool OnBackKey() override;
    void OnBackPressed() override;
    void BackButton() override;
    // Grants and closes (once per opening).
    void Claim();

    static engine::GameObject* Build(engine::Transform* parent);
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void ShowRewards();
};
