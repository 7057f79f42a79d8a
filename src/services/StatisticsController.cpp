/*
 * Turns game events into saved counters, achievement unlocks and a visit check. Preload subscribes
 * once to the store, the cells, the board and the session, and the handlers keep Data() current
 * and call Unlock. The first game start runs CheckLastVisit, which stops at a window it opens and
 * is entered again when that window closes, while members such as _dailyRewardOffered and _time
 * remember what is done. CompleteCheck ends the chain and raises GameStart, which OnGameStart
 * raises at later starts.
 */
#include "services/StatisticsController.h"

#include "board/Board.h"
#include "board/BuildDestroyEventArgs.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/GameOverEventArgs.h"
#include "board/GameRetryEventArgs.h"
#include "board/GameStartEventArgs.h"
#include "board/SessionController.h"
#include "board/StepEventArgs.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "gameui/ChestAnswers.h"
#include "gameui/GameOverProgress.h"
#include "services/AnalyticsCollector.h"
#include "services/GameService.h"
#include "services/StoreAnswers.h"
#include "tutorials/Tutorial.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <array>
#include <utility>

using Marvolt::Brickmoor::Cell;
using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

struct Shared {
    Marvolt::Event<> gameStart;
    std::shared_ptr<IDailyRewardCheck> dailyReward;
};

// The state is made on first use and dropped by the registered reset, after which the next call
// builds an empty one; a reference from GameStart() must not be kept across a reset.
Shared& Statics() {
    static std::unique_ptr<Shared> state;
    if (!state) {
        state = std::make_unique<Shared>();
        engine::Resettable::Register([] { state.reset(); });
    }
    return *state;
}

// Indexed by the numeric value of Achievement, so the order here must match the enum: Destroy1 is
// value 7 and picks the eighth name.
constexpr std::array<const char*, 16> AchievementNames{
    "Moves1",   "Moves2",   "Moves3",  "TopLevel", "TenGreen", "TenYellow", "TenWhite", "Destroy1",
    "Destroy2", "Destroy3", "Change1", "Change2",  "Change3",  "Shuffle1",  "Shuffle2", "Shuffle3"};

// A lifetime total of exactly one of the thresholds unlocks the rank of that threshold.
void UnlockRank(int total, std::array<int, 3> thresholds, Achievement first) {
    // With thresholds {1, 5, 9} and first Shuffle1, a total of 5 gives rank 1 and unlocks
    // Shuffle2, while 6 matches nothing. The three ranks of a kind must stand side by side in the
    // enum, and totals must grow by one so that no threshold is jumped over.
    for (int rank = 0; rank < 3; ++rank)
        if (total == thresholds[rank])
            StatisticsController::Unlock(static_cast<Achievement>(static_cast<int>(first) + rank));
}

Marvolt::UI::ViewParamPtr ThenCheck(Marvolt::UI::ViewParamPtr param, std::function<void()> next) {
    if (!param)
        param = std::make_shared<Marvolt::UI::ViewParam>();
    param->Closed = std::move(next);
    return param;
}

// Opens a window with a close callback and answers true; a window the game has not built yet
// is passed over (false), and the caller goes on at once.
bool OpenThen(WindowID id, Marvolt::UI::ViewParamPtr param, std::function<void()> next) {
    if (!WindowManager::Get(id)) {
        engine::Log::Info(std::string("The visit check goes on: there is no ") + ToString(id) + " yet");
        return false;
    }
    WindowManager::Open(id, ThenCheck(std::move(param), std::move(next)));
    return true;
}

} // namespace

Marvolt::Event<>& StatisticsController::GameStart() { return Statics().gameStart; }

std::shared_ptr<IDailyRewardCheck> StatisticsController::DailyReward() { return Statics().dailyReward; }

void StatisticsController::InstallDailyReward(std::shared_ptr<IDailyRewardCheck> dailyReward) {
    Statics().dailyReward = std::move(dailyReward);
}

std::string StatisticsController::AchievementId(Achievement achievement, bool ios) {
    static const std::string asset = "GameServices";
    auto json = engine::Resources::LoadJson(asset);
    const char* name = AchievementNames[static_cast<size_t>(achievement)];
    if (!json || !json->is_object() || !json->contains("achievements")) {
        engine::Log::Warning("The game-services settings \"" + asset + "\" are missing or broken");
        return {};
    }
    const auto& all = (*json)["achievements"];
    auto it = all.find(name);
    const char* key = ios ? "ios" : "android";
    // Each level is checked before the next is read, so a missing entry or a non-string id ends in
    // a warning and an empty id, which Unlock takes as nothing to unlock.
    if (it == all.end() || !it->is_object() || !it->contains(key) || !(*it)[key].is_string()) {
        engine::Log::Warning(std::string("The game-services settings have no ") + key + " id for " + name);
        return {};
    }
    return (*it)[key].get<std::string>();
}

void StatisticsController::Unlock(Achievement achievement) {
    const auto platform = engine::Platform::platform();
    if (platform != engine::RuntimePlatform::IPhonePlayer && platform != engine::RuntimePlatform::Android)
        return;
    const std::string id = AchievementId(achievement, platform == engine::RuntimePlatform::IPhonePlayer);
    if (!id.empty())
        Services::GameService::Service().AchievementUnlock(id);
}

// The handlers capture this, so they must be gone before the object is. The game-over waiters were
// added without an owner and are dropped by id; the board's handlers are removed only while board_
// still points to a board.
StatisticsController::~StatisticsController() {
    Services::StoreAnswers::Current().UnsubscribeUsed(this);
    Cell::BuildDestroyComplete().RemoveOwner(this);
    Board::GameStart().RemoveOwner(this);
    Board::GameFinished().RemoveOwner(this);
    Board::StepComplete().RemoveOwner(this);
    SessionController::StepComplete().RemoveOwner(this);
    DropGameOverWaiters();
    if (Board* board = board_.get()) {
        board->OnGameRetry.RemoveOwner(this);
        board->OnMatching.RemoveOwner(this);
    }
}

void StatisticsController::SetLastVisit(DateTime time) {
    Data().LastVisit = Marvolt::Nrbf::DateTime::FromTimePoint(time);
    Save();
}

void StatisticsController::SetSubscriberLastGiveTime(DateTime time) {
    Data().SubscriberLastGiveTime = Marvolt::Nrbf::DateTime::FromTimePoint(time);
    Save();
}

void StatisticsController::Preload() {
    Manager::Preload();
    // Set on every Preload, ahead of the guard, because the callback sits in the data itself; the
    // subscriptions below are made once, or a second Preload would have each event counted twice.
    Data().BuildUnlocked = [this](int level) {
        BuildingUnlocked.SafeInvoke(level);
    };
    if (listening_)
        return;
    listening_ = true;
    Services::StoreAnswers::Current().SubscribeUsed(
        [this] {
            UnlockRank(Data().UseShuffle().Total, {1, 5, 9}, Achievement::Shuffle1);
            Save();
        },
        [this] {
            UnlockRank(Data().UseChange().Total, {1, 2, 3}, Achievement::Change1);
            Save();
        },
        this);
    Cell::BuildDestroyComplete().Add(
        [this](const Marvolt::Brickmoor::BuildDestroyEventArgs&) {
            UnlockRank(Data().UseDestroy().Total, {1, 2, 5}, Achievement::Destroy1);
            Save();
        },
        this);
    Board::GameStart().Add(
        [this](Board& board, const GameStartEventArgs& args) {
            ListenToBoard(board);
            OnGameStart(args);
        },
        this);
    // A handler of its own, so that CheckLastVisit can remove it by id while the counting handler
    // above stays. It comes second: at the first start OnGameStart finds the check still open and
    // leaves raising GameStart to CompleteCheck.
    checkHandler_ =
        Board::GameStart().Add([this](Board&, const GameStartEventArgs&) { CheckLastVisit(); }, this);
    checkListening_ = true;
    Board::GameFinished().Add(
        [this](const GameOverEventArgs&) {
            ++Data()._endSessionsCount;
            Save();
        },
        this);
    Board::StepComplete().Add(
        [this](const StepEventArgs& step) {
            Data().SetOpenLevels(step.Levels);
            if (step.MaxLevel == 24)
                Unlock(Achievement::TopLevel);
            Save();
        },
        this);
    SessionController::StepComplete().Add(
        [](int moves) {
            if (moves % 10 == 0) {
                // LastScores is clamped before the cast to int: a score of 3000000000 is reported
                // as 2147483647.
                const int score = static_cast<int>(std::min<uint64_t>(Board::LastScores, INT32_MAX));
                Services::AnalyticsCollector::Instance().GlobalStepsComplete(
                    moves, score, Services::StoreAnswers::Current().Crystals(),
                    Services::StoreAnswers::Current().Coins());
            }
            // Moves1 to Moves3 are the enum values 0 to 2, so 200 moves give 200 / 100 - 1 = 1,
            // which is Moves2.
            if (moves == 100 || moves == 200 || moves == 300)
                Unlock(static_cast<Achievement>(moves / 100 - 1));
        },
        this);
}

void StatisticsController::ListenToBoard(Board& board) {
    // Runs at every game start; adding the handlers to the same board again would count each retry
    // twice.
    if (board_.get() == &board)
        return;
    board_ = &board;
    board.OnGameRetry.Add(
        [this](Board&, const GameRetryEventArgs&) {
            auto& d = Data();
            // Only the counts of the current game go back to 0; the totals stay, as the
            // achievement thresholds are compared with them.
            d._useUndoInOneGame = d._useShuffleInOneGame = d._useDestroyInOneGame = d._useChangeInOneGame = 0;
            d._usingDestroy = false;
            ++d._resetSessionsCount;
            Save();
        },
        this);
    board.OnMatching.Add(
        [](Cell& tapped, const std::vector<Cell*>& group) {
            Content* piece = tapped.GetContent();
            if (!piece || group.size() != 9)
                return;
            switch (piece->Type()) {
            case 1:
                Unlock(Achievement::TenGreen);
                break;
            case 2:
                Unlock(Achievement::TenYellow);
                break;
            case 3:
                Unlock(Achievement::TenWhite);
                break;
            default:
                break;
            }
        },
        this);
}

void StatisticsController::OnGameStart(const GameStartEventArgs& args) {
    if (_checkLastVisitComplete)
        GameStart().SafeInvoke();
    if (args.startGameType == StartGameType::New) {
        ++Data()._startSessionsCount;
        Save();
    }
}

// Both waiters lead to CheckLastVisit, so the one that fires first must take the other off too. An
// id of 0 stands for no handler, so a second call does nothing.
void StatisticsController::DropGameOverWaiters() {
    if (dialogWaiter_) {
        if (auto* wait = dynamic_cast<GameOverProgress*>(waitedDialog_.get()))
            wait->GameOverInProgressChanged.Remove(dialogWaiter_);
        dialogWaiter_ = 0;
        waitedDialog_ = nullptr;
    }
    if (stepWaiter_) {
        Board::StepComplete().Remove(stepWaiter_);
        stepWaiter_ = 0;
    }
}

void StatisticsController::CheckLastVisit() {
    using namespace std::chrono;
    DropGameOverWaiters();
    Marvolt::UI::Popup* dialog = PopupManager::Get(PopupID::GameOverDialog);
    auto* wait = dynamic_cast<GameOverProgress*>(dialog);
    // While the game may be over no reward window is opened: the check waits on the dialog's
    // change event, when there is such a dialog, and on the next completed step, then starts from
    // the top.
    if ((wait && wait->GameOverInProgress) || (board_.get() && board_->CheckGameOver())) {
        auto again = [this] {
            CheckLastVisit();
        };
        if (wait) {
            waitedDialog_ = dialog;
            dialogWaiter_ = wait->GameOverInProgressChanged.Add(again);
        }
        stepWaiter_ = Board::StepComplete().Add([again](const StepEventArgs&) { again(); });
        return;
    }
    if (NeedGivePushReward) {
        // Cleared before the window opens, so the pass that its closing starts moves on to the
        // daily reward.
        NeedGivePushReward = false;
        if (OpenThen(WindowID::PushRewardWindow, nullptr, [this] { CheckLastVisit(); }))
            return;
    }
    const DateTime now = Marvolt::TimeManager::GetCurrentDateTime();
    auto daily = Statics().dailyReward;
    // Offered once a run: closing the window without taking the reward goes on with the check.
    if (daily && !_dailyRewardOffered && Tutorial::IsCompleted()) {
        // The day of the last claim counts from its midnight. After a claim on Monday at 15:00 the
        // reward is due from Tuesday 00:00; on Tuesday the calendar goes on, and past Wednesday
        // 00:00 the difference exceeds 48 hours and it starts again at index 0.
        const DateTime day = floor<days>(daily->LastTimeGiveReward());
        if (now - day >= hours(24)) {
            _dailyRewardOffered = true;
            if (now - day > hours(48))
                daily->SetCurrentDayIndex(0);
            daily->MakeInit();
            if (OpenThen(WindowID::DailyRewardWindow,
                         std::make_shared<Marvolt::UI::ViewParam>("Reward", true),
                         [this] { CheckLastVisit(); }))
                return;
        }
    }
    if (daily)
        daily->MakeInit();
    // Measured before SetLastVisit overwrites the old visit, and kept for later passes; otherwise,
    // after a member's chest, the absence would shrink to the time since this pass and the
    // back-home reward would be missed.
    if (_time == seconds(0))
        _time = duration_cast<seconds>(now - LastVisit());
    SetLastVisit(now);
    if (checkListening_) {
        checkListening_ = false;
        Board::GameStart().Remove(checkHandler_);
    }
    if (Services::StoreAnswers::Current().IsMember() && now - SubscriberLastGiveTime() >= hours(24) &&
        !_subscriptionGiftGiven) {
        // Flag and time are stored before the chest opens, so the pass started by its closing
        // skips this branch.
        _subscriptionGiftGiven = true;
        SetSubscriberLastGiveTime(now);
        ChestAnswers::Current().Open(
            ChestType::Subscription, "DailyRewardSubscription", [this] { CheckLastVisit(); }, false);
        return;
    }
    // Closing this window leads to CompleteCheck and not to another pass, because _time keeps its
    // 72 hours or more and would open the window again.
    if (_time >= hours(72) && OpenThen(WindowID::BackHomeRewardWindow, nullptr, [this] { CompleteCheck(); }))
        return;
    CompleteCheck();
}

void StatisticsController::CompleteCheck() {
    if (_checkLastVisitComplete)
        return;
    _checkLastVisitComplete = true;
    GameStart().SafeInvoke();
}
