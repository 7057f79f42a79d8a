#include "tournament/Tournament.h"

#include "board/Board.h"
#include "board/GameOverEventArgs.h"
#include "board/StepEventArgs.h"
#include "engine/Resettable.h"
#include "foundation/RemoteData.h"
#include "foundation/TickTimer.h"
#include "tournament/RestLeaderboard.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

struct Events {
    Marvolt::Event<uint32_t> complete;
    Marvolt::Event<> ended;
    Marvolt::Event<float> timerTick;
};

Events& TheEvents() {
    static std::unique_ptr<Events> events;
    if (!events) {
        events = std::make_unique<Events>();
        engine::Resettable::Register([] { events.reset(); });
    }
    return *events;
}

} // namespace

Tournament::Tournament() {
    _data->StartTime = Marvolt::Nrbf::DateTime::FromTimePoint(Marvolt::TimeManager::GetCurrentDateTime());
}

Tournament::DateTime Tournament::LastStartOfDay() {
    using namespace std::chrono;
    const DateTime now = Marvolt::TimeManager::GetCurrentDateTime();
    DateTime start = floor<days>(now) + hours(18);
    if (start > now)
        start -= days(1);
    return start;
}

std::string Tournament::PlayerId() { return Instance()._data->PlayerId.value_or(std::string()); }

void Tournament::SetPlayerId(const std::string& id) { Instance()._data->PlayerId = id; }

void Tournament::SetCompletedTournamentPlaceList(std::vector<int32_t> places) {
    _data->CompletedTournamentPlaceList = std::move(places);
}

Marvolt::Event<uint32_t>& Tournament::Complete() { return TheEvents().complete; }
Marvolt::Event<>& Tournament::Ended() { return TheEvents().ended; }
Marvolt::Event<float>& Tournament::TimerTick() { return TheEvents().timerTick; }

void Tournament::SetStartTournamentTime(DateTime time) {
    _data->StartTime = Marvolt::Nrbf::DateTime::FromTimePoint(time);
    if (_timer && !_timer->IsStopped())
        StartTimer();
}

void Tournament::SetIsTournamentEnded(bool ended) {
    _isTournamentEnded = ended;
    if (ended)
        Ended().SafeInvoke();
}

void Tournament::StartTimer() {
    const float left = SecondsLeft();
    if (left < 0) {
        TournamentComplete();
        return;
    }
    _timer = std::make_unique<Marvolt::TickTimer>(
        left, [this] { TournamentComplete(); }, [](float seconds) { TimerTick().SafeInvoke(seconds); });
    _timer->Start();
}

void Tournament::TournamentComplete() {
    // The countdown may be the caller: it is stopped, and kept until the next one replaces it.
    if (_timer)
        _timer->Stop();
    SetIsTournamentEnded(true);
}

int Tournament::TournamentLength() { return Marvolt::RemoteData::TournamentLength; }

float Tournament::SecondsLeft() const {
    auto end = StartTournamentTime() + std::chrono::hours(TournamentLength());
    return std::chrono::duration<float>(end - Marvolt::TimeManager::GetCurrentDateTime()).count();
}

Tournament::DateTime Tournament::EndTournamentTime() const {
    return StartTournamentTime() + std::chrono::hours(TournamentLength());
}

Tournament::~Tournament() {
    Board::StepComplete.Remove(stepHandler_);
    Board::GameFinished.Remove(finishedHandler_);
}

void Tournament::OnGameLoad() {
    if (stepHandler_)
        return;
    stepHandler_ = Board::StepComplete.Add([this](const StepEventArgs&) {
        if (Count % StepCountForUpdate == 0)
            SendScores();
        ++Count;
    });
    finishedHandler_ = Board::GameFinished.Add([this](const GameOverEventArgs&) { Count = 0; });
}

void Tournament::SendScores() {
    auto& league = RestLeaderboard::Instance();
    auto row = league.GetPlayerToday();
    if (!row)
        return;
    const int score = static_cast<int>(std::min<uint64_t>(Board::LastScores, INT32_MAX));
    league.SendScore(row->UserId, score, nullptr);
}
