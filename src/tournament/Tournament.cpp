/*
 * Runs the tournament as steps that can be put off: a method that cannot go on stores a handler
 * for the awaited event in waiters_ and returns, and that event drops the waits and calls a method
 * again from its top. StartTournament leads to StartTimer, and the end of the time to
 * TournamentComplete, which raises Complete; Claim then moves the start and has the league
 * rebuilt. Score submission, login and the id check run beside this and depend on PlayerId, which
 * login fills in. Outcomes leave through the static events.
 */
#include "tournament/Tournament.h"

#include "board/Board.h"
#include "board/GameOverEventArgs.h"
#include "board/StepEventArgs.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/Application.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/RemoteData.h"
#include "foundation/TickTimer.h"
#include "gameui/GameOverProgress.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "tournament/RestLeaderboard.h"
#include "tutorials/Tutorial.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <utility>

using Marvolt::Brickmoor::App::Application;
using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

struct Events {
    Marvolt::Event<uint32_t> complete;
    Marvolt::Event<> claimed;
    Marvolt::Event<> loginSuccess;
    Marvolt::Event<> loginFailure;
    Marvolt::Event<> rankStarted;
    Marvolt::Event<uint32_t> rankSuccess;
    Marvolt::Event<> rankFailure;
    Marvolt::Event<> ended;
    Marvolt::Event<float> timerTick;
};

// The set is made on first use and again on the first use after a reset. A reset destroys the
// events, so fetch one through its accessor each time instead of keeping a reference.
Events& TheEvents() {
    static std::unique_ptr<Events> events;
    if (!events) {
        events = std::make_unique<Events>();
        engine::Resettable::Register([] { events.reset(); });
    }
    return *events;
}

// The board's score is wider than the int the league takes. It is capped, so 3,000,000,000 is sent
// as 2,147,483,647 and cannot turn negative.
int BoardScore() { return static_cast<int>(std::min<uint64_t>(Board::LastScores, INT32_MAX)); }

// The no-moves dialog's wait (the dialog made on first use); null without the dialog.
GameOverProgress* TheGameOverWait() { return PopupManager::Get<GameOverProgress>(PopupID::GameOverDialog); }

bool IsSeparator(unsigned char c) { return c == ' ' || c == '-' || c == '_' || c == '\''; }

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8)
        return 4;
    // Bytes from 0xF8 up fail the test above and land here, where they count as 1. So 0xE4 gives 3
    // and 0xF9 gives 1.
    if (c >= 0xE0)
        return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0)
        return 2;
    return 1;
}

} // namespace

// ---- Reward ----------------------------------------------------------------------------------

std::optional<Tournament::Reward> operator+(const std::optional<Tournament::Reward>& a,
                                            const std::optional<Tournament::Reward>& b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return Tournament::Reward(a->undoCount + b->undoCount, a->shuffleCount + b->shuffleCount);
}

void Tournament::Reward::Rewarding(uint32_t undo, uint32_t shuffle) {
    if (undo > 0)
        Store::Instance().BuyUndo(static_cast<int>(undo), "login facebook");
    if (shuffle > 0)
        Store::Instance().BuyShuffle(static_cast<int>(shuffle), "login facebook");
}

// ---- Events ----------------------------------------------------------------------------------

Marvolt::Event<uint32_t>& Tournament::Complete() { return TheEvents().complete; }
Marvolt::Event<>& Tournament::Claimed() { return TheEvents().claimed; }
Marvolt::Event<>& Tournament::LoginCompleteSuccess() { return TheEvents().loginSuccess; }
Marvolt::Event<>& Tournament::LoginCompleteFailure() { return TheEvents().loginFailure; }
Marvolt::Event<>& Tournament::RankUpdatedStarted() { return TheEvents().rankStarted; }
Marvolt::Event<uint32_t>& Tournament::RankUpdatedSuccess() { return TheEvents().rankSuccess; }
Marvolt::Event<>& Tournament::RankUpdatedFailure() { return TheEvents().rankFailure; }
Marvolt::Event<>& Tournament::Ended() { return TheEvents().ended; }
Marvolt::Event<float>& Tournament::TimerTick() { return TheEvents().timerTick; }

void Tournament::UpdateRank(uint32_t rank) { RankUpdatedSuccess().SafeInvoke(rank); }
void Tournament::UpdateFailedRank() { RankUpdatedFailure().SafeInvoke(); }

// ---- The record ------------------------------------------------------------------------------

void Tournament::Preload() { ManagerBehaviour::Preload(); }

Tournament::DateTime Tournament::LastStartOfDay() {
    using namespace std::chrono;
    const DateTime now = Marvolt::TimeManager::GetCurrentDateTime();
    // At 09:30 on the 10th this gives 18:00 on the 10th, which is still ahead, so the result is
    // 18:00 on the 9th. At 20:00 on the 10th it stays 18:00 on the 10th.
    DateTime start = floor<days>(now) + hours(18);
    if (start > now)
        start -= days(1);
    return start;
}

// A record without an id reads as the empty string, which IsLogined takes as not logged in.
std::string Tournament::PlayerId() { return Instance().Data().PlayerId.value_or(std::string()); }

void Tournament::SetPlayerId(const std::string& id) { Instance().Data().PlayerId = id; }

void Tournament::SetCompletedTournamentPlaceList(std::vector<int32_t> places) {
    Data().CompletedTournamentPlaceList = std::move(places);
}

int32_t Tournament::GetPlaceCompletedTournamentLeague(int id) {
    const auto& places = Data().CompletedTournamentPlaceList;
    if (id < 0 || static_cast<size_t>(id) >= places.size())
        return 0;
    return places[static_cast<size_t>(id)];
}

Tournament::DateTime Tournament::StartTournamentTime() {
    const Marvolt::Nrbf::DateTime& start = Data().StartTime;
    if (start.ticks < Marvolt::Nrbf::DateTime::kUnixEpochTicks)
        return DateTime{};
    return start.ToTimePoint();
}

void Tournament::SetStartTournamentTime(DateTime time) {
    Data().StartTime = Marvolt::Nrbf::DateTime::FromTimePoint(time);
    SaveDataAsync();
    // Only a running countdown is restarted. One that TournamentComplete has stopped stays stopped
    // until StartTimer is called again.
    if (_timer && !_timer->IsStopped())
        StartTimer();
}

void Tournament::SetIsTournamentEnded(bool ended) {
    // The flag is stored before Ended is raised, so handlers already read the new state, and the
    // save comes after them.
    Data().IsTournamentEnded = ended;
    if (ended)
        Ended().SafeInvoke();
    SaveDataAsync();
}

void Tournament::SetIsTournamentComplete(bool complete) {
    // Set ahead of the call below, so that handlers of Ended already find the tournament complete.
    _isTournamentComplete = complete;
    SetIsTournamentEnded(complete);
}

int Tournament::TournamentLength() { return Marvolt::RemoteData::TournamentLength; }

float Tournament::SecondsLeft() {
    return std::chrono::duration<float>(EndTournamentTime() - Marvolt::TimeManager::GetCurrentDateTime())
        .count();
}

Tournament::DateTime Tournament::EndTournamentTime() {
    return StartTournamentTime() + std::chrono::hours(TournamentLength());
}

// ---- Waiting ---------------------------------------------------------------------------------

void Tournament::DropWaiters() {
    // The list is emptied before the first drop runs, so each drop runs once, and a wait added in
    // the meantime lands in the new list and is kept.
    auto drops = std::exchange(waiters_, {});
    for (auto& drop : drops)
        drop();
}

namespace {

// Adds a handler that drops every waiter of the tournament and then retries; returns its drop.
template <class... A>
std::function<void()> AddRetry(Marvolt::Event<A...>& event, Tournament* self, void (Tournament::*retry)(),
                               std::function<bool(A...)> when = {}) {
    // The returned drop keeps a bare pointer to the event, so it may only run while the event
    // exists. Waits on an event that can go away earlier need a guard around the drop, as the
    // game-over dialog's have.
    Marvolt::Event<A...>* source = &event;
    const Marvolt::HandlerId id = event.Add([self, retry, when](A... args) {
        // A call that the filter turns down leaves every waiter in place, so the wait goes on.
        if (when && !when(args...))
            return;
        // Dropping comes before the retry because the retry may put itself off again: dropping
        // afterwards would remove the wait it has just added.
        self->DropWaitersForRetry();
        (self->*retry)();
    });
    return [source, id] {
        source->Remove(id);
    };
}

} // namespace

// Public because AddRetry is a free function and cannot reach the private DropWaiters.
void Tournament::DropWaitersForRetry() { DropWaiters(); }

// ---- The lifecycle ---------------------------------------------------------------------------

Tournament::Tournament() = default;
// Defined here, where TickTimer is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Tournament::~Tournament() = default;

void Tournament::Start() {
    if (Tutorial::IsCompleted()) {
        // The wait is kept in waiters_, so a StartTournament called from elsewhere first cancels
        // it and the tournament is not started a second time by the next GameStart. With neither
        // condition met, nothing is started here.
        waiters_.push_back(AddRetry(StatisticsController::GameStart(), this, &Tournament::StartTournament));
    } else if (Tutorial::IsGiftGiven()) {
        StartTournament();
    }
    // A login keeps its MAX_TIME_TO_CONNECT: with none it could wait for ever.
}

void Tournament::OnDestroy() {
    // The waiting handlers hold a bare pointer to this object, so they have to go before it does.
    DropWaiters();
    StopToTryConnect();
    if (_timer)
        _timer->Stop();
    // These three take off the handlers that OnGameLoad added with this object as owner; they are
    // not in waiters_.
    StatisticsController::GameStart().RemoveOwner(this);
    Board::StepComplete().RemoveOwner(this);
    Board::GameFinished().RemoveOwner(this);
}

void Tournament::StartTournament() {
    // This may be called directly while an earlier wait is pending. Dropping that one first keeps
    // a single wait at a time.
    DropWaiters();
    if (!Application::CheckInternetConnection()) {
        waiters_.push_back(AddRetry(Application::HasInternet(), this, &Tournament::StartTournament));
        return;
    }
    if (GameOverProgress* wait = TheGameOverWait(); wait && wait->GameOverInProgress) {
        // The awaited event is reached through the dialog, which may be gone before the wait is
        // dropped. The Ref tells whether it is still there, and without it the drop does nothing.
        engine::Ref<Marvolt::UI::Popup> held(dynamic_cast<Marvolt::UI::Popup*>(wait));
        auto drop = AddRetry(wait->GameOverInProgressChanged, this, &Tournament::StartTournament);
        waiters_.push_back([held, drop] {
            if (held.get())
                drop();
        });
        return;
    }
    RestLeaderboard::Instance().StartBotTimer();
    StartTimer();
}

void Tournament::StartTimer() {
    const float left = SecondsLeft();
    // Only a time already past completes at once; exactly 0 seconds left still goes through a
    // countdown.
    if (left < 0) {
        TournamentComplete();
        return;
    }
    if (_timer)
        _timer->Stop();
    _timer = std::make_unique<Marvolt::TickTimer>(
        left, [this] { TournamentComplete(); }, [](float seconds) { TimerTick().SafeInvoke(seconds); });
    _timer->Start();
}

// A retry runs this again from the top, so the obstacles are tested afresh and the wait can pass
// from one to the next: network, dialog, finished board, offer window. Until
// Tutorial::IsTournamentComplete holds, none of them is looked at and the rank is taken straight
// away.
void Tournament::TournamentComplete() {
    // The countdown may be the caller: it is stopped, and kept until the next one replaces it.
    if (_timer)
        _timer->Stop();
    DropWaiters();
    SetIsTournamentEnded(true);
    RestLeaderboard& league = RestLeaderboard::Instance();
    if (Tutorial::IsTournamentComplete()) {
        if (!Application::CheckInternetConnection()) {
            league.SetTodayResult();
            waiters_.push_back(AddRetry(Application::HasInternet(), this, &Tournament::TournamentComplete));
            return;
        }
        if (GameOverProgress* wait = TheGameOverWait(); wait && wait->GameOverInProgress) {
            engine::Ref<Marvolt::UI::Popup> held(dynamic_cast<Marvolt::UI::Popup*>(wait));
            auto dropChange =
                AddRetry(wait->GameOverInProgressChanged, this, &Tournament::TournamentComplete);
            waiters_.push_back([held, dropChange] {
                if (held.get())
                    dropChange();
            });
            // Two waits stand side by side here: the dialog's change or a step on the board,
            // whichever comes first. The retry drops both, so the other does not fire later.
            waiters_.push_back(AddRetry(Board::StepComplete(), this, &Tournament::TournamentComplete));
            return;
        }
        if (Board* board = Board::Instance(); board && board->IsGameOver) {
            // The next game's start starts the tournament again, whose time is up.
            waiters_.push_back(
                AddRetry(StatisticsController::GameStart(), this, &Tournament::StartTournament));
            return;
        }
        if (WindowManager::IsOpen(WindowID::SpecialOfferWindow)) {
            // OnClose reports windows by id, and closing another one must not end the wait. The
            // type is spelled out because AddRetry deduces its argument types from this parameter
            // too, and a bare lambda would not match.
            const std::function<bool(WindowID)> offerClosed = [](WindowID id) {
                return id == WindowID::SpecialOfferWindow;
            };
            waiters_.push_back(
                AddRetry(WindowManager::OnClose(), this, &Tournament::TournamentComplete, offerClosed));
            return;
        }
    }
    // Ended already (above): Ended is not raised a second time.
    _isTournamentComplete = true;
    league.StopBotsTimer();
    league.GetPlayerRank(
        [this](uint32_t rank) {
            // Stored before Complete is raised, so that handlers can read RankInLastTournament.
            // Without a rank there is no failure callback, and Complete is not raised.
            _rankInLastTournament = rank;
            Complete().SafeInvoke(rank);
        },
        nullptr);
    SaveDataAsync();
}

void Tournament::Claim() {
    using namespace std::chrono;
    SetIsTournamentComplete(false);
    RestLeaderboard& league = RestLeaderboard::Instance();
    // No row of the player's: no place, so nobody is promoted and nothing is appended.
    uint32_t rank = 0;
    // The callback writes to a local that is read right below, so this relies on GetPlayerRank
    // calling back before it returns. It also has to come before the league is rebuilt, while the
    // old table still gives the final rank.
    league.GetPlayerRank([&rank](uint32_t found) { rank = found; }, nullptr);
    _rankInLastTournament = rank;
    Services::AnalyticsCollector::Instance().GlobalTournamentClaimed(rank);
    auto& data = Data();
    // Marks this tournament as dealt with: CheckTournamentById then finds a difference of 0 for
    // the same id and looks for no result.
    data.TournamentIdCompleted = data.TournamentId;

    SetStartTournamentTime(StartTournamentTime() + hours(TournamentLength()));
    // With a length of 24 and a start at 18:00 on the 10th, a claim at 20:00 on the 11th gives a
    // start at 18:00 on the 11th with 22 hours left. A claim at 09:00 on the 13th finds that one
    // over as well, so the start becomes 18:00 on the 12th.
    if (SecondsLeft() < 0)
        SetStartTournamentTime(LastStartOfDay());

    if (Tutorial::IsTournamentComplete()) {
        // There is no league above this one, so whatever the rank, no place is added to the list.
        if (league.GetNowLeagueTypeString() == "Ultimate") {
            league.CreateUltimateLeagueWithCurrentData();
            return;
        }
        const bool hitech = league.GetNowLeagueType() == LeagueType::Hitech;
        // Ranks 1 to 6 move up and anything else plays the same league again: 6 is appended to the
        // list and promoted, 7 is not, nor is 0, which stands for no row. From Hitech the way up
        // is Ultimate, hence the separate call.
        if (rank == 0 || rank > 6) {
            league.SetNowDataToNewTournament(hitech);
        } else {
            data.CompletedTournamentPlaceList.push_back(static_cast<int32_t>(rank));
            if (hitech)
                league.CreateUltimateLeague();
            else
                league.CreateDataToNewTournament();
        }
    } else {
        // The limit of 6 does not apply before the tutorial's tournament is complete: a rank of 9
        // is appended too.
        if (rank != 0)
            data.CompletedTournamentPlaceList.push_back(static_cast<int32_t>(rank));
        league.CreateFirstData(false);
    }
    SaveDataAsync();
    // Lets CheckTournamentById ask for the table's id again.
    _isChecked = false;
    RankUpdatedStarted().SafeInvoke();
}

void Tournament::OnClaimed() { Claimed().SafeInvoke(); }

// ---- Score submission ------------------------------------------------------------------------

void Tournament::OnGameLoad() {
    // A second call would add the handlers again, and each score would be sent twice.
    if (loaded_)
        return;
    loaded_ = true;
    StatisticsController::GameStart().Add(
        [] {
            // The day's tournament is brought up to date before the score goes out to it.
            RestLeaderboard::Instance().UpdateTodayTournament();
            SendScores();
        },
        this);
    Board::StepComplete().Add(
        [this](const StepEventArgs&) {
            // Count is tested before it is raised, so with a StepCountForUpdate of 2 the steps 1,
            // 3 and 5 submit, at counts 0, 2 and 4. It is a divisor and must not be 0.
            if (Count % StepCountForUpdate == 0) {
                SendScores();
                if (IsLogined())
                    CheckTournamentById();
            }
            ++Count;
        },
        this);
    Board::GameFinished().Add([](const GameOverEventArgs&) { Count = 0; }, this);
}

void Tournament::SendScores() {
    if (!IsLogined()) {
        // Without a row the outcome is a failure at once, and RankUpdatedStarted is not raised for
        // it.
        UpdateFailedRank();
        return;
    }
    RankUpdatedStarted().SafeInvoke();
    Tournament& self = Instance();
    RestLeaderboard& league = RestLeaderboard::Instance();
    // The first submission after completion uses the league's unoptimized send. _isFirst is
    // cleared only by an answer with a rank, so a failed one is tried this way again next time.
    if (self._isTournamentComplete && self._isFirst) {
        league.SendScoreWithoutOptimization(PlayerId(), BoardScore(), [](RestLeaderboard::Row row) {
            if (row && row->Rank != 0) {
                Instance()._isFirst = false;
                UpdateRank(row->Rank);
            } else {
                UpdateFailedRank();
            }
        });
        return;
    }
    league.SendScore(
        PlayerId(), BoardScore(),
        [](RestLeaderboard::Row row, bool fromCache) {
            // While the tournament runs, a cached row is not used for the rank, which is looked up
            // through GetPlayerRank instead. A fresh row, or one that comes after completion,
            // gives its own rank.
            if (!fromCache || Instance()._isTournamentComplete) {
                if (row)
                    UpdateRank(row->Rank);
                else
                    UpdateFailedRank();
                return;
            }
            RestLeaderboard::Instance().GetPlayerRank(
                [](uint32_t rank) {
                    if (rank != 0)
                        UpdateRank(rank);
                    else
                        UpdateFailedRank();
                },
                nullptr);
        },
        false);
}

// ---- Login -----------------------------------------------------------------------------------

engine::Routine Tournament::LoginTimeout(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    Tournament& self = Instance();
    if (!self.loginRunning_)
        co_return;
    // The handle is cleared first because FinishLogin calls StopToTryConnect, which would
    // otherwise stop this very routine while it is running.
    self.loginRoutine_ = {};
    engine::Log::Warning("Login failure: no answer within " + std::to_string(static_cast<int>(seconds)) +
                         " s");
    self.FinishLogin(false);
    Services::AnalyticsCollector::Instance().OnWeChatLoginFailed("timeout");
}

void Tournament::Login() {
    Tournament& self = Instance();
    // Ends an earlier attempt together with its timeout, which could otherwise fail the new one
    // too early.
    self.StopToTryConnect();
    self.loginRunning_ = true;
    const uint64_t attempt = ++self.loginAttempt_;
    self.loginRoutine_ =
        Marvolt::MainThreadHelper::StartRoutineFromMainThread(LoginTimeout(self.MAX_TIME_TO_CONNECT));
    // An answer after the wait (or after StopToTryConnect, or to an earlier attempt) is dropped.
    auto live = [attempt] {
        // Both tests are needed. If attempt 1 timed out and attempt 2 is running, a late answer to
        // 1 finds loginRunning_ true, but its number 1 is not 2, so it is dropped.
        Tournament& t = Instance();
        return t.loginRunning_ && t.loginAttempt_ == attempt;
    };
    Services::SocialManager::Service().Login(
        [live](const std::string&) {
            if (live())
                Instance().OnLoginSuccess();
        },
        [live](const std::string& reason) {
            if (!live())
                return;
            Instance().OnLoginFailed("Login failure");
            Services::AnalyticsCollector::Instance().OnWeChatLoginFailed(reason);
        },
        [live](const std::string& reason) {
            if (!live())
                return;
            // A cancelled login ends like a failed one, with LoginCompleteFailure; only the log
            // text differs.
            Instance().OnLoginFailed("Login canceled");
            Services::AnalyticsCollector::Instance().OnWeChatLoginFailed(reason);
        });
}

void Tournament::StopToTryConnect() {
    if (loginRoutine_)
        Marvolt::MainThreadHelper::StopRoutineFromMainThread(loginRoutine_);
    loginRoutine_ = {};
    // From here on the answers still to come are taken as late, even those of the latest attempt.
    loginRunning_ = false;
}

void Tournament::FinishLogin(bool success) {
    // Stopped before the event is raised, so a handler may call Login again without its new
    // attempt being cancelled here.
    StopToTryConnect();
    if (success)
        LoginCompleteSuccess().SafeInvoke();
    else
        LoginCompleteFailure().SafeInvoke();
}

void Tournament::OnLoginFailed(const std::string& log) {
    engine::Log::Info(log);
    FinishLogin(false);
}

void Tournament::OnLoginSuccess() {
    // The time limit covers the social service's answer only; the league requests below run after
    // it has been lifted.
    StopToTryConnect();
    _userInfo = Services::SocialManager::Service().UserInfoModel();
    if (!_userInfo) {
        engine::Log::Warning("Login failure: the login gave no profile");
        FinishLogin(false);
        return;
    }
    Services::AnalyticsCollector::Instance().OnWeChatLoginSuccess(*_userInfo);
    // The callbacks below may run after this method has returned, and a further login may replace
    // _userInfo by then, so they carry their own copy.
    const Services::UserInfoModel profile = *_userInfo;
    RestLeaderboard& league = RestLeaderboard::Instance();
    league.GetPlayerToday(
        profile.openid,
        [this](RestLeaderboard::Row row) {
            if (!row) {
                UpdateFailedRank();
                FinishLogin(false);
                return;
            }
            // The id is stored before FinishLogin, so handlers of LoginCompleteSuccess find
            // IsLogined true. CheckTournamentById needs it as well and therefore comes last.
            SetPlayerId(row->UserId);
            SaveDataAsync();
            FinishLogin(true);
            UpdateRank(row->Rank);
            CheckTournamentById();
        },
        [this, profile] {
            // Without an openid there is nothing to register the row under.
            if (profile.openid.empty()) {
                FinishLogin(false);
                return;
            }
            const std::string name = DisplayName(profile.nickname);
            RestLeaderboard::Instance().RegistrationPlayer(
                profile.openid, name,
                [this, name](const std::string& id) {
                    // An empty id would read as not logged in, so it counts as a failed
                    // registration and is not stored.
                    if (id.empty()) {
                        engine::Log::Warning("[Tournament] Failed registration new user, name: " + name +
                                             ", id: " + id);
                        FinishLogin(false);
                        return;
                    }
                    engine::Log::Info("[Tournament] Success registration new user, name: " + name +
                                      ", id: " + id);
                    SetPlayerId(id);
                    SaveDataAsync();
                    FinishLogin(true);
                },
                profile.headimgurl);
        });
}

// Walks the nickname one UTF-8 sequence at a time. "Ann--b  7!" becomes "ANN-B 7": the second "-"
// and the second space repeat the character before them, and "!" is neither a letter, a digit nor
// a separator. Two different separators in a row both stay.
std::string Tournament::DisplayName(const std::string& nickname) {
    std::string name;
    size_t kept = 0;
    unsigned char before = 0;
    // The limit counts characters, not bytes: 30 letters of three bytes each make a name of 90
    // bytes.
    for (size_t i = 0; i < nickname.size() && kept < 30;) {
        const auto c = static_cast<unsigned char>(nickname[i]);
        // A nickname cut off in the middle of a sequence yields the bytes it still has, and the
        // index does not run past the end.
        const size_t length = std::min(SequenceLength(c), nickname.size() - i);
        if (c >= 0x80) {
            // A letter of another script: kept whole.
            name.append(nickname, i, length);
            ++kept;
        } else if (std::isalnum(c)) {
            name += static_cast<char>(std::toupper(c));
            ++kept;
        } else if (IsSeparator(c) && (i == 0 || c != before)) {
            name += static_cast<char>(c);
            ++kept;
        }
        // Dropped characters are remembered too, so in "-!-" the second "-" follows "!" and is
        // kept.
        before = c;
        i += length;
    }
    return name;
}

// ---- The tournament-id check -----------------------------------------------------------------

void Tournament::CheckTournamentById() {
    if (_isChecked || !IsLogined())
        return;
    // Set before the request goes out, so the score steps that come before its answer do not start
    // a second check.
    _isChecked = true;
    RestLeaderboard& league = RestLeaderboard::Instance();
    league.GetTournamentId([this, &league](int64_t id) {
        if (id == -1)
            return;
        auto& data = Data();
        data.TournamentId = id;
        // With no tournament claimed so far, the current one becomes the baseline: the difference
        // is 0 and no past result is looked for.
        if (!data.TournamentIdCompleted)
            data.TournamentIdCompleted = id;
        SaveDataAsync();
        // If 41 was the last one claimed and the table says 42, one tournament has ended since and
        // its result is looked up. If the table says 45, the difference is 4: no result is fetched
        // and the record simply moves to 45.
        const int64_t difference = *data.TournamentId - *data.TournamentIdCompleted;
        if (difference == 1) {
            league.SendScoreWithoutOptimization(
                PlayerId(), BoardScore(), [this, &league](RestLeaderboard::Row row) {
                    if (!row) {
                        // The score was not accepted, so the check is opened again and a later
                        // score step can repeat it.
                        _isChecked = false;
                        return;
                    }
                    league.GetTable(
                        LeaderboardType::Yesterday,
                        [this](const RestLeaderboard::Rows& rows) {
                            const std::string player = PlayerId();
                            auto own = std::find_if(rows.begin(), rows.end(),
                                                    [&](const auto& r) { return r && r->UserId == player; });
                            auto& record = Data();
                            if (own != rows.end()) {
                                SetIsTournamentComplete(true);
                                // Set before Complete is raised, for handlers that read
                                // RankInLastTournament. TournamentIdCompleted is left for Claim to
                                // move, so until then a later check still finds a difference of 1.
                                _rankInLastTournament = (*own)->Rank;
                                Complete().SafeInvoke((*own)->Rank);
                                // Has the next score sent by the unoptimized way in SendScores.
                                _isFirst = true;
                            } else {
                                // The player has no row in the ended tournament, so there is
                                // nothing to claim and it is marked as done.
                                record.TournamentIdCompleted = record.TournamentId;
                                SaveDataAsync();
                            }
                            _isChecked = false;
                        },
                        [] { engine::Log::Error("Failed check tournament"); });
                });
        } else if (difference != 0) {
            data.TournamentIdCompleted = data.TournamentId;
            SaveDataAsync();
        }
    });
}
