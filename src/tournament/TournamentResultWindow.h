#pragma once
// The result of a finished tournament (window 7), opened by the board at the end of a game
// when the tournament's rank is known or the league's promotion score was reached. It shows
// whether the player moved up (the player's place, score and heroes on the gold paper) or not
// (the top of the table and the player's own row on the plain paper), the crystals and coins
// of the player's place group and the chest of the first group. Continue (or the back key)
// pays the currencies and saves them at once, claims the tournament, which rebuilds the league,
// and closes the window once the coins have flown to the panel (at once when none fly); then
// the league map takes over and asks for the chest (GiveChest); ClaimAction, the opener's way
// on (the board's hero choice), runs when the map closes. In a scene without the league map
// the window gives the chest itself and runs ClaimAction once the chest popup has closed.

#include "common/ChestType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "foundation/Event.h"
#include "ui/Window.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class ChestFigure;
class LeaderboardData;
class TouchItem;
class TournamentResultPlayerInfoView;
namespace Marvolt {
class Text;
}

class TournamentResultWindow : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "TournamentResult";
    static constexpr const char* RewardReason = "Tournament Reward";
    // Rows of the table shown without a promotion, above the player's own row.
    static constexpr int RowSlots = 5;
    // The longest wait for the coins' flight before the window closes anyway.
    static constexpr float FlightWaitLimit = 3;

    // Scene data.
    engine::Ref<TouchItem> _continueButton;
    engine::Ref<engine::GameObject> _movedContent, _notMovedContent;
    engine::Ref<engine::SpriteRenderer> _backGround;
    engine::Ref<Marvolt::Text> _playerInfoView, _score;
    std::vector<engine::Ref<engine::SpriteRenderer>> _heroesList;
    std::vector<engine::Ref<engine::Transform>> _playerInfoViewParentList;
    engine::Ref<engine::Transform> _markedPlayerInfoViewParent;
    engine::Ref<Marvolt::Text> _moveText;
    engine::Ref<ChestFigure> _chestAnimation;
    engine::Ref<engine::SpriteRenderer> _hardSprite, _softSprite;
    engine::Ref<Marvolt::Text> _hardCount, _softCount;

    // The final place; the largest value before a table was read.
    uint32_t Rank = std::numeric_limits<uint32_t>::max();

    // The chest was handed out (the rank).
    static Marvolt::Event<uint32_t>& ClaimReward();
    // The window has filled.
    Marvolt::Event<> ListFilled;
    // Run once when the league map closes after the claim.
    std::vector<std::function<void()>> ClaimAction;

    ChestType GetChestType() const { return _place == 0 ? ChestType::Gold : ChestType::Gift; }
    int Place() const { return _place; }
    bool IsListFilled() const { return _isListFilled; }
    bool CurrencyRewardGiven() const { return _currencyRewardGiven; }
    const std::vector<engine::Ref<TournamentResultPlayerInfoView>>& Rows() const {
        return _playerInfoViewList;
    }

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;
    // Closed only once the reward is paid, and never while the window fills.
    bool CanCloseOpen() const override { return _currencyRewardGiven && !_isListFilled; }
    bool OnBackKey() override;
    void ContinueOnClick();
    // The league map's chest step: raises Claimed and ClaimReward, clears the saved board, and
    // opens the chest of the place (Gold, or the Tutorial chest of the tutorial tournament;
    // onComplete once it has closed, and the left league's bonus hero gets its cards); a Gift
    // opens nothing and onComplete is not run.
    void GiveChest(std::function<void()> onComplete);
    engine::Vector3 GetContinueButtonPosition() const;

    // The crystals and coins of place group n (index + 1) in the player's current league; 100
    // each before the tournament tutorial's gift; none for a group outside the table.
    static int GetHardCount(int n) { return RewardOf(n).hard; }
    static int GetSoftCount(int n) { return RewardOf(n).soft; }
    struct GroupReward {
        int hard = 0, soft = 0;
    };
    static GroupReward RewardOf(int n);

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void Load();
    void Fill(const std::vector<std::shared_ptr<LeaderboardData>>& table);
    void ReleaseRows();
    void AfterClose();
    void RunClaimAction();
    void CloseAfterPaying(bool flight);

    int _place = -1;
    std::shared_ptr<LeaderboardData> _playerToday;
    bool _isListFilled = false;
    bool _isLoadingInProgress = false;
    bool _currencyRewardGiven = false;
    bool closeAsked_ = false;
    bool afterClose_ = false;
    std::vector<engine::Ref<TournamentResultPlayerInfoView>> _playerInfoViewList;
};
