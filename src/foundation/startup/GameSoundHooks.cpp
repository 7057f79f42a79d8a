/*
 * Connects the sound bank to the board, the cells and the league table through event handlers
 * whose ids are kept in one shared Hooks record. Initialize fills that record and hands the bank a
 * function that looks up the playlist of the current league. The handlers then play clips as the
 * events come, and the one for the first game start takes itself off. A reset removes what is
 * still connected and empties the record, after which Initialize can run again.
 */
#include "foundation/startup/GameSoundHooks.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/GameStartEventArgs.h"
#include "board/MatchingEventArgs.h"
#include "engine/Audio.h"
#include "engine/Resettable.h"
#include "tournament/RestLeaderboard.h"

namespace Marvolt::Brickmoor {

namespace {

constexpr float EffectsVolume = 0.8f;

struct Hooks {
    bool initialized = false;
    HandlerId gameStarting = 0;
    HandlerId gameStart = 0;
    HandlerId matchingStart = 0;
    HandlerId leagueChanged = 0;
};

Hooks& State() {
    static Hooks hooks;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // A reset runs once and is forgotten: the next use registers it again.
        engine::Resettable::Register([] {
            Hooks& h = State();
            Board::GameStarting().Remove(h.gameStarting);
            Board::GameStart().Remove(h.gameStart);
            Cell::MatchingStart().Remove(h.matchingStart);
            // The table is asked for only when it exists, so a reset does not call Instance()
            // without one.
            if (RestLeaderboard::HasInstance())
                RestLeaderboard::Instance().LeagueChanged.Remove(h.leagueChanged);
            // Zeroed ids and a false initialized let the next Initialize connect everything
            // afresh.
            h = Hooks{};
            registered = false;
        });
    }
    return hooks;
}

} // namespace

void GameSoundHooks::Initialize() {
    Hooks& h = State();
    if (h.initialized)
        return;
    h.initialized = true;
    // The league is read at each call, so the function stays right after a league change. The
    // declared reference return hands out the bank's own list; plain deduction would return a
    // copy.
    GameSoundManager::Instance().CurrentLeaguePlaylist = [](const GameSoundManager& bank) -> const auto& {
        return LeagueSoundList(bank, RestLeaderboard::Instance().GetNowLeagueType());
    };
    h.gameStarting = Board::GameStarting().Add(&Board_GameStarting);
    h.gameStart = Board::GameStart().Add(&Board_GameStart);
    h.matchingStart = Cell::MatchingStart().Add(&Cell_MatchingStart);
    engine::Audio::SetEffectsVolume(EffectsVolume);
    h.leagueChanged =
        RestLeaderboard::Instance().LeagueChanged.Add([] { GameSoundManager::Instance().OnLeagueChanged(); });
}

const GameSoundManager::Clips& GameSoundHooks::LeagueSoundList(const GameSoundManager& bank,
                                                               LeagueType league) {
    switch (league) {
    case LeagueType::Bootcamp:
        return bank.BootCampSounList;
    case LeagueType::Medieval:
        return bank.MedievalSoundList;
    case LeagueType::Modern:
    case LeagueType::Hitech:
        return bank.HiTechSoundList;
    case LeagueType::Ultimate:
        return bank.UltimateSoundList;
    default:
        return bank.QuellaSoundList;
    }
}

void GameSoundHooks::Board_GameStarting(const GameStartEventArgs&) {
    Hooks& h = State();
    Board::GameStarting().Remove(h.gameStarting);
    // The id goes back to 0, so a later reset does not pass on the id of a handler already
    // removed.
    h.gameStarting = 0;
    auto& bank = GameSoundManager::Instance();
    bank.DoSoundFade(0.1f, 0.1f, [&bank] { bank.PlayMainTheme(); });
}

void GameSoundHooks::Board_GameStart(Board&, const GameStartEventArgs&) {
    auto& bank = GameSoundManager::Instance();
    engine::Audio::PlaySound(bank.SwipeRandom(), {.delay = 0.1f, .volume = 0.3f});
}

void GameSoundHooks::Cell_MatchingStart(Cell&, const MatchingEventArgs&) {
    engine::Audio::PlaySound(GameSoundManager::Instance().Build);
}

} // namespace Marvolt::Brickmoor
