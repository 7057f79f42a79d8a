/*
 * Runs the tournament's league from a saved record, with generated opponents in place of other
 * players. Users holds the opponents and Today holds the same row objects, plus the player's once
 * UpdateTodayTournament has put it in, so a score changed through one list shows in the other.
 * Score updates go through UpdateTodayTournament, which sorts, ranks, saves and then raises
 * TournamentTodayUpdated. A new tournament is built by one of several methods that set the league
 * and the quotas first, then draw opponents, then start their timers, because the draws read the
 * league, the start time and the quotas. The ids of opponents come from two pools; an opponent
 * that leaves is either kept in CachedUsers with its id or gives its id back.
 */
#include "tournament/RestLeaderboard.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "foundation/Application.h"
#include "heroes/HeroesController.h"
#include "localization/Texts.h"
#include "store/MembershipState.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace {
using Marvolt::TimeManager;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// Uniform integer from min to max, both included.
int Draw(int min, int max) { return engine::Random::Range(min, max + 1); }

// The seconds between the tournament's start and the network clock's now.
double SecondsSinceStart() {
    // The absolute value makes a start that lies ahead count like one that has passed: 300 seconds
    // either way give 300.
    return std::abs(std::chrono::duration<double>(TimeManager::GetCurrentDateTime() -
                                                  Tournament::Instance().StartTournamentTime())
                        .count());
}

// An opponent's number, when its id is one.
std::optional<int> IdNumber(const std::string& userId) {
    // The whole text has to be a number: 57 is accepted, while 57a and the mentor's id give
    // nothing.
    int value = 0;
    auto [end, ec] = std::from_chars(userId.data(), userId.data() + userId.size(), value);
    if (ec != std::errc() || end != userId.data() + userId.size())
        return std::nullopt;
    return value;
}

// Converting a double beyond the range of int is undefined in C++, so the value is limited before
// the cast.
int ClampToInt(double value) {
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                       static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// The equipped heroes as a row's three slots.
std::vector<HeroId> EquippedSlots() {
    // Goes through a Heroes object to get the list in the form that a row's Heroes compares and
    // stores.
    Heroes slots;
    slots.SetHeroes(HeroesController::Instance().EquippedHeroes());
    return slots.HeroList;
}

// Rows must not be null. The sort is stable and ranks are not shared: scores of 500, 300 and 300
// get ranks 1, 2 and 3, with the two equal rows in the order they came in.
void SortByScore(RestLeaderboard::Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Score() > b->Score(); });
    uint32_t rank = 1;
    for (const auto& row : rows)
        row->Rank = rank++;
}

const char* const kNamesAsset = "Tournament/OpponentNames";
// The sizes expected of the two lists. Shorter ones are reported once per load and used all the
// same.
constexpr size_t kFirstNames = 220, kSurnames = 150;

// A missing key or a value that is not an array gives an empty list; entries that are empty or not
// text are left out.
std::vector<std::string> NameList(const nlohmann::json& json, const char* key) {
    std::vector<std::string> names;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array())
        return names;
    for (const auto& entry : *it)
        if (entry.is_string() && !entry.get<std::string>().empty())
            names.push_back(entry.get<std::string>());
    return names;
}

struct NameTables {
    std::vector<std::string> first, last;
};

NameTables& Names() {
    static std::optional<NameTables> tables;
    if (!tables) {
        // Filled before the asset is read, so a failed load leaves empty tables and is not tried
        // again at every name. The reset hook empties the optional, and the next call loads anew.
        tables.emplace();
        engine::Resettable::Register([] { tables.reset(); });
        if (auto json = engine::Resources::LoadJson(kNamesAsset); json && json->is_object()) {
            tables->first = NameList(*json, "FirstNames");
            tables->last = NameList(*json, "Surnames");
        }
        if (tables->first.size() < kFirstNames || tables->last.size() < kSurnames)
            engine::Log::Error("The opponent names \"" + std::string(kNamesAsset) + "\" hold " +
                               std::to_string(tables->first.size()) + " first names and " +
                               std::to_string(tables->last.size()) + " surnames instead of " +
                               std::to_string(kFirstNames) + " and " + std::to_string(kSurnames) +
                               ": opponents are named from what there is");
    }
    return *tables;
}

// Any entry but the last; the last only when it is alone; -1 for none.
int DrawButLast(size_t size) {
    if (size == 0)
        return -1;
    // The upper end of Range is left out: 5 entries give Range(0, 4), so 0 to 3, and a single
    // entry gives Range(0, 0), so 0.
    return engine::Random::Range(0, static_cast<int>(size) - 1);
}

// The id leaves the pool as it is handed out, which keeps two rows from holding the same one. An
// empty pool gives -1, so callers that need a real id test the pool beforehand.
int TakeFromPool(std::vector<int32_t>& pool) {
    int index = DrawButLast(pool.size());
    if (index < 0)
        return -1;
    int id = pool[static_cast<size_t>(index)];
    pool.erase(pool.begin() + index);
    return id;
}
} // namespace

// ---- League values ---------------------------------------------------------------------------

const std::vector<RestLeaderboard::LeagueValues>& RestLeaderboard::LeagueTable() {
    static const std::vector<LeagueValues> table = {
        {LeagueType::Bootcamp, LeagueType::Quella, 999'999'999, 0.023f, 1, "tournament_league_bootcamp"},
        {LeagueType::Quella, LeagueType::Medieval, 4'000'000, 0.023f, 1, "tournament_league_quella"},
        {LeagueType::Medieval, LeagueType::Modern, 17'000'000, 0.046f, 6, "tournament_league_medieval"},
        {LeagueType::Modern, LeagueType::Hitech, 40'000'000, 5.0f, 100, "tournament_league_modern"},
        {LeagueType::Hitech, LeagueType::Ultimate, 45'000'000, 7.0f, 200, "tournament_league_hitech"},
        {LeagueType::Ultimate, LeagueType::Ultimate, 999'999'999, 9.0f, 300, "tournament_league_ultimate"},
    };
    return table;
}

const RestLeaderboard::LeagueValues& RestLeaderboard::ValuesOf(LeagueType league) {
    // Static, because a reference to it is returned; a league outside the table gets these values
    // instead of a dangling reference.
    static const LeagueValues none{LeagueType::None, LeagueType::None, 999'999'999, 0.023f, 1, ""};
    for (const auto& values : LeagueTable())
        if (values.league == league)
            return values;
    return none;
}

// Before the player has a row the league counts as Bootcamp, and the values that depend on it
// follow suit.
LeagueType RestLeaderboard::GetNowLeagueType() {
    const auto& row = Data().PlayerToday;
    return row ? row->LeagueType : LeagueType::Bootcamp;
}

std::string RestLeaderboard::GetNowLeagueTypeString() {
    return GetStringLeagueTypeByID(GetNowLeagueTypeValue());
}

int RestLeaderboard::GetLeagueIDByName(LeagueType league) {
    int id = static_cast<int>(league);
    return id >= 1 && id <= 6 ? id : 0;
}

// The ids 1 to 6 stand for Bootcamp to Ultimate in order; anything else becomes None.
LeagueType RestLeaderboard::GetLeagueTypeByID(int id) {
    return id >= 1 && id <= 6 ? static_cast<LeagueType>(id) : LeagueType::None;
}

// Fixed names for comparisons, not for display: ResetWindow compares the result with Ultimate. The
// translated name comes from GetLocalizedLeague.
std::string RestLeaderboard::GetStringLeagueTypeByID(int id) {
    static const char* const names[] = {"Bootcamp", "Quella", "Medieval", "Modern", "Hitech", "Ultimate"};
    return id >= 1 && id <= 6 ? names[id - 1] : std::string();
}

std::string RestLeaderboard::GetLocalizedLeague(int id) {
    LeagueType league = GetLeagueTypeByID(id);
    if (league == LeagueType::None)
        return {};
    return Marvolt::Localization::Texts::GetTextByKey(ValuesOf(league).textKey);
}

int RestLeaderboard::PlayerPrestigeValue() {
    const auto& row = Data().PlayerToday;
    return row ? row->Prestige() : 0;
}

// Counts down, because the field holds how many more opponents may still turn inactive. The change
// is saved at once, so a restart does not give the quota back.
void RestLeaderboard::NotActiveBotAdded() {
    --Data().NotActiveBots;
    Save();
}

void RestLeaderboard::SuperBotsAdded() {
    --Data().SuperBots;
    Save();
}

// ---- The record ------------------------------------------------------------------------------

RestLeaderBoardCache& RestLeaderboard::Data() {
    // A newly loaded record is a different object, so comparing addresses shows when it has to be
    // mended. The pointer is stored first, so a call of Data() during the mending would return at
    // once instead of starting it again.
    auto& data = Manager::Data();
    if (&data != mended_) {
        mended_ = &data;
        MendLoaded(data);
    }
    return data;
}

void RestLeaderboard::MendLoaded(RestLeaderBoardCache& data) {
    // The builders write through TodayTournament without testing it, so a record without one gets
    // an empty one here.
    if (!data.TodayTournament)
        data.TodayTournament = std::make_shared<TournamentData>();
    // True for ids in the range of the generated opponents, which leaves out the player's 0 and
    // the mentor.
    auto numbered = [](const Row& row) {
        auto id = row ? IdNumber(row->UserId) : std::nullopt;
        return id && *id >= FirstNamedId && *id <= LastId;
    };
    // Takes the opponents back from the table as the same objects, not as copies, so both lists go
    // on sharing their rows.
    if (data.Users.empty())
        for (const auto& row : data.Today)
            if (numbered(row) && row->IsBot)
                data.Users.push_back(row);
    // A record without any rows is a new one, whose pools are filled by CreateTutorialData; pools
    // that both still hold ids need no repair.
    bool hasRows = data.PlayerToday || !data.Today.empty() || !data.CachedUsers.empty();
    if (!hasRows || (!data.IdList.empty() && !data.NotAuthorizeID.empty()))
        return;
    // Collects the ids in use, cached opponents included, so the refill cannot give one of them to
    // a second row.
    std::set<int> held;
    for (const auto* rows : {&data.Today, &data.Users, &data.CachedUsers})
        for (const auto& row : *rows)
            if (numbered(row))
                held.insert(*IdNumber(row->UserId));
    // Touches just an empty pool. If all of its ids are held, the pool stays empty, which
    // GetUsersForTournament copes with.
    auto refill = [&](std::vector<int32_t>& pool, int first, int last) {
        if (!pool.empty())
            return;
        for (int id = first; id <= last; ++id)
            if (!held.count(id))
                pool.push_back(id);
    };
    refill(data.IdList, FirstNamedId, FirstNotLoggedInId - 1);
    refill(data.NotAuthorizeID, FirstNotLoggedInId, LastId);
}

// ---- Queries ---------------------------------------------------------------------------------

void RestLeaderboard::GetPlayerToday(const std::string& id, const std::function<void(Row)>& success,
                                     const std::function<void()>& notFound) {
    // Answers from the record before returning; a row under a different id counts as not found.
    Row row = Data().PlayerToday;
    if (row && row->UserId == id) {
        engine::Log::Info("player from cache");
        if (success)
            success(row);
    } else if (notFound) {
        notFound();
    }
}

namespace {
// The rank is read from the row in the table, not from PlayerToday, so a player who is missing
// from Today has no rank.
std::optional<uint32_t> RankOf(const RestLeaderBoardCache& data) {
    if (!data.PlayerToday)
        return std::nullopt;
    for (const auto& row : data.Today)
        if (row && row->UserId == data.PlayerToday->UserId)
            return row->Rank;
    return std::nullopt;
}
} // namespace

// Reports 0 for a player without a place, whereas the overload below returns 1 in that case. The
// failure callback is not used.
void RestLeaderboard::GetPlayerRank(const std::function<void(uint32_t)>& success,
                                    const std::function<void()>&) {
    uint32_t rank = RankOf(Data()).value_or(0);
    if (success)
        success(rank);
}

uint32_t RestLeaderboard::GetPlayerRank() { return RankOf(Data()).value_or(1); }

void RestLeaderboard::GetTable(LeaderboardType type, const std::function<void(const Rows&)>& success,
                               const std::function<void()>&, bool) {
    auto& data = Data();
    // Tested before the snapshot is touched, so a call without a receiver does not use it up.
    if (!success)
        return;
    if (type == LeaderboardType::Today) {
        // The snapshot is handed out once: it is moved into a local, cleared in the record and
        // saved before the callback runs. A further call, even from within the callback, gets the
        // live table.
        if (!data.TodayResult.empty()) {
            Rows snapshot = std::move(data.TodayResult);
            data.TodayResult.clear();
            Save();
            success(snapshot);
        } else {
            success(data.Today);
        }
    } else if (type == LeaderboardType::Yesterday) {
        success(data.Yesterday);
    }
}

void RestLeaderboard::GetTournamentId(const std::function<void(int64_t)>& complete) {
    const auto& tournament = Data().TodayTournament;
    if (complete)
        complete(tournament && tournament->TournamentId ? *tournament->TournamentId : 0);
}

// ---- Updates ---------------------------------------------------------------------------------

void RestLeaderboard::SendScore(const std::string&, int score, const std::function<void(Row, bool)>& success,
                                bool) {
    // Once the tutorial tournament is done a score needs a connection; without one the answer is a
    // null row and nothing is stored. During the tutorial the test is passed over.
    if (Tutorial::IsTournamentComplete() &&
        !Marvolt::Brickmoor::App::Application::CheckInternetConnection()) {
        if (success)
            success(nullptr, false);
        return;
    }
    Row row = Data().PlayerToday;
    if (row) {
        // An equal score goes through too, which lets a changed line-up reach the row. A lower
        // score leaves the row alone but still answers with it.
        if (score >= row->Score()) {
            row->SetScore(score);
            auto equipped = EquippedSlots();
            if (!row->Heroes)
                row->Heroes = std::make_shared<Heroes>();
            if (!row->Heroes->Equal(equipped))
                row->Heroes->SetHeroes(equipped);
            UpdateTodayTournament();
        }
        if (success)
            success(row, true);
        return;
    }
    // No row yet: the player is registered first. RegistrationPlayer calls back before it returns,
    // when the new row is in the record, so the callback fetches it from there; the local row is
    // null.
    RegistrationPlayer(
        "0", "you",
        [this, score, success](const std::string&) {
            Row registered = Data().PlayerToday;
            registered->SetScore(score);
            if (success)
                success(registered, false);
        },
        "default");
}

void RestLeaderboard::SendScoreWithoutOptimization(const std::string&, int score,
                                                   const std::function<void(Row)>& success) {
    auto answer = [&](Row row) {
        if (success)
            success(std::move(row));
    };
    if (Tutorial::IsTournamentComplete() && !Marvolt::Brickmoor::App::Application::CheckInternetConnection())
        return answer(nullptr);
    Row row = Data().PlayerToday;
    if (!row)
        return answer(nullptr);
    // A score below the stored one changes nothing, and the stored row is the answer.
    if (score < row->Score())
        return answer(row);
    row->SetScore(score);
    // The answer goes out before UpdateTodayTournament here, so a receiver must not count on a
    // fresh Rank; SendScore answers after it. The line-up is left as it is.
    answer(row);
    UpdateTodayTournament();
}

void RestLeaderboard::RegistrationPlayer(const std::string& id, const std::string& name,
                                         const std::function<void(const std::string&)>& complete,
                                         const std::string& photoUrl) {
    auto& data = Data();
    LeagueType league = LeagueType::Bootcamp;
    int score = 0, prestige = 0;
    // Registering again, under a new id for instance, keeps league, score and prestige. The old
    // row is removed by pointer, because UpdateTodayTournament searches by the new id and would
    // leave the old one in the table.
    if (Row old = data.PlayerToday) {
        league = old->LeagueType;
        score = old->Score();
        prestige = old->Prestige();
        data.Today.erase(std::remove(data.Today.begin(), data.Today.end(), old), data.Today.end());
    }
    auto lineUp = std::make_shared<Heroes>();
    lineUp->SetHeroes(HeroesController::Instance().EquippedHeroes());
    auto row = std::make_shared<LeaderboardData>(0, id, name, score, lineUp, photoUrl);
    row->IsBot = false;
    row->SuperBotsCoff = 1;
    // A prestige earned before a login is kept.
    row->SetPrestige(prestige);
    row->LeagueType = league;
    row->IsSubscribed = IsMember();
    row->Rank = 0;
    // PlayerToday and the table get the same object, so a score set on one is seen in the other.
    data.PlayerToday = row;
    data.Today.push_back(row);
    Tournament::SetPlayerId(id);
    // Turns the Rank of 0 into a real place, then saves and informs the listeners, all before
    // complete is called.
    UpdateTodayTournament();
    if (complete)
        complete(id);
}

void RestLeaderboard::UpdateTodayTournament() {
    auto& data = Data();
    if (data.PlayerToday) {
        auto& today = data.Today;
        // Replaces whatever row has the player's id by PlayerToday itself, and adds it when a
        // rebuild has left it out. It goes to the end, so after the stable sort the player stands
        // below opponents with an equal score.
        auto own = std::find_if(today.begin(), today.end(), [&](const auto& row) {
            return row && row->UserId == data.PlayerToday->UserId;
        });
        if (own != today.end())
            today.erase(own);
        today.push_back(data.PlayerToday);
    }
    // Saved before the event is raised, so listeners find the new ranks already stored.
    TodayTournamentSort(data.Today, [this] {
        Save();
        TournamentTodayUpdated().SafeInvoke();
    });
}

// The list is taken by value, so passing Data().Today and assigning to it below do not get in each
// other's way. Null rows go first, because the sort dereferences each one.
void RestLeaderboard::TodayTournamentSort(Rows list, const std::function<void()>& complete) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    SortByScore(list);
    Data().Today = std::move(list);
    if (complete)
        complete();
}

// Stores copies of the rows, so opponents that go on scoring do not alter the result GetTable will
// hand out.
void RestLeaderboard::SetTodayResult() {
    auto& data = Data();
    data.TodayResult = Copies(data.Today);
}

void RestLeaderboard::StartBotTimer() {
    auto& data = Data();
    // Refreshed ahead of the test below, so the player's membership is brought up to date even
    // when no timer is started.
    if (data.PlayerToday)
        data.PlayerToday->IsSubscribed = IsMember();
    // The opponents stand still until the gift of the tutorial has been given and once the
    // tournament has ended.
    if (!Tutorial::IsGiftGiven() || Tournament::Instance().IsTournamentEnded())
        return;
    // A row's update may re-sort the table: the opponents are walked as they were.
    Rows opponents = data.Users;
    for (const auto& row : opponents)
        row->StartBotTimer(0);
}

void RestLeaderboard::StopBotsTimer() {
    for (const auto& row : Data().Users)
        row->StopTimer();
}

// Moves each start back, so more time seems to have passed: 30 minutes turn a start at 12:00 into
// 11:30. A copy of the list is walked, as in StartBotTimer.
void RestLeaderboard::RemoveTimeFromBots(int minutes) {
    Rows opponents = Data().Users;
    for (const auto& row : opponents)
        row->SetStartTimerTime(row->StartTimerTime() - std::chrono::minutes(minutes));
}

bool RestLeaderboard::IsMember() { return MembershipState::Instance().IsMember(); }

void RestLeaderboard::SubscribeBuyed() { OnSubscriptionChanged(true); }

// Saves in either case; without a player's row there is just nothing to mark, and StartBotTimer
// sets the flag later.
void RestLeaderboard::OnSubscriptionChanged(bool value) {
    if (auto row = Data().PlayerToday)
        row->IsSubscribed = value;
    Save();
}

// ---- Opponents -------------------------------------------------------------------------------

RestLeaderboard::Rows RestLeaderboard::GetUsersForTournament(int count, bool) {
    // May return fewer rows than asked for when the pools and the cache run dry. The league, the
    // start time and the record's pools must be up to date before the call.
    Rows rows;
    if (count <= 0)
        return rows;
    auto& data = Data();
    const double s = SecondsSinceStart();
    const auto start = Tournament::Instance().StartTournamentTime();
    const int league = GetNowLeagueTypeValue();
    const float coff = GetNowLeagueScoreCoff();
    enum class Kind { Named, NotLoggedIn, Returning };
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        // During the first 120 seconds a newcomer gets -1. Later the score grows with the time
        // passed: 3600 seconds, a draw of 2 and a coefficient of 5 give 36000.
        int score = s <= 120 ? -1 : ClampToInt(std::floor(s * engine::Random::Range(0.1f, 20.0f) * coff));
        Kind kind;
        if (!data.IdList.empty()) {
            // While named ids last, 75 of the 100 draws give a named opponent and 25 one that is
            // not logged in; if that second pool is empty, the named kind takes over.
            kind = Draw(0, 99) % 4 != 0 ? Kind::Named : Kind::NotLoggedIn;
            if (kind == Kind::NotLoggedIn && data.NotAuthorizeID.empty())
                kind = Kind::Named;
        } else {
            // Without named ids it is an even draw between a new opponent that is not logged in
            // and a returning one. The tests that follow swap a kind that has run out for the
            // other, and the place is skipped when both have.
            kind = Draw(0, 9) % 2 == 1 ? Kind::NotLoggedIn : Kind::Returning;
            if (kind == Kind::NotLoggedIn && data.NotAuthorizeID.empty())
                kind = Kind::Returning;
            if (kind == Kind::Returning && data.CachedUsers.empty())
                kind = Kind::NotLoggedIn;
            if (kind == Kind::NotLoggedIn && data.NotAuthorizeID.empty()) {
                ++missing;
                continue;
            }
        }
        Row row;
        if (kind == Kind::Named) {
            std::string name = RandomDisplayedName();
            row = std::make_shared<LeaderboardData>(0, std::to_string(RandomBotID()), name, score,
                                                    std::make_shared<Heroes>(league));
        } else if (kind == Kind::NotLoggedIn) {
            row = GenerateNotLoginedBot(score);
        } else {
            const int n = static_cast<int>(data.CachedUsers.size());
            // Leaving opponents are added at the back of the cache, so the range keeps off the
            // latest ones: 20 cached and 9 wanted give 0 to 9.
            int index = n > count ? Draw(0, n - count - 2) : Draw(0, n - 2);
            // Needed for small caches: a single entry makes the call Draw(0, -1), and the index
            // has to stay within the list.
            index = std::clamp(index, 0, n - 1);
            row = Copy(*data.CachedUsers[static_cast<size_t>(index)], false);
            // Taken out of the cache, so the same opponent cannot be drawn twice for one table.
            data.CachedUsers.erase(data.CachedUsers.begin() + index);
        }
        // True for 0, 3, 6 and 9, so for 4 of the 10 values.
        row->IsSubscribed = Draw(0, 9) % 3 == 0;
        row->SetTimerStart(start);
        rows.push_back(row);
    }
    if (missing > 0)
        engine::Log::Warning("The league has no free opponent left: " + std::to_string(missing) +
                             " opponent(s) fewer join the table");
    return rows;
}

std::string RestLeaderboard::RandomDisplayedName() {
    const NameTables& names = Names();
    const auto& today = Data().Today;
    auto draw = [&] {
        int first = DrawButLast(names.first.size());
        int last = DrawButLast(names.last.size());
        std::string name = first < 0 ? std::string() : names.first[static_cast<size_t>(first)];
        // Either list may be empty: the space is added just when there is a first name, and with
        // both empty the name is empty.
        if (last >= 0)
            name += (name.empty() ? "" : " ") + names.last[static_cast<size_t>(last)];
        return name;
    };
    std::string name = draw();
    // Short tables may hold no name that is still free: the draws are bounded.
    for (int attempt = 0; attempt < 100 && !today.empty(); ++attempt) {
        bool shown = std::any_of(today.begin(), today.end(),
                                 [&](const auto& row) { return row && row->DisplayedName == name; });
        if (!shown)
            break;
        // After 100 further draws the last name is taken even if the table already shows it.
        name = draw();
    }
    return name;
}

int RestLeaderboard::RandomBotID() { return TakeFromPool(Data().IdList); }

int RestLeaderboard::GetFreeID() { return TakeFromPool(Data().NotAuthorizeID); }

// The number in the name is derived from the id: 120 gives player 14760. The photo value default
// is what Classify later goes by to return the id to its pool.
RestLeaderboard::Row RestLeaderboard::GenerateNotLoginedBot(int score) {
    int id = GetFreeID();
    return std::make_shared<LeaderboardData>(0, std::to_string(id), "player " + std::to_string(id * 123),
                                             score, std::make_shared<Heroes>(GetNowLeagueTypeValue()),
                                             "default");
}

// ---- Table rebuilds --------------------------------------------------------------------------

RestLeaderboard::Row RestLeaderboard::Copy(const LeaderboardData& row, bool cached) {
    auto copy = std::make_shared<LeaderboardData>(row, cached);
    copy->SetTimerStart(Tournament::Instance().StartTournamentTime());
    return copy;
}

void RestLeaderboard::Classify(LeaderboardData& row) {
    // Stopped first, so a row that has left no longer updates itself.
    row.StopTimer();
    auto& data = Data();
    // An opponent with a photo value other than default is kept whole in the cache, and its id
    // stays taken. For the others the row is dropped and just the id goes back.
    if (row.PhotoUrl != "default") {
        data.CachedUsers.push_back(Copy(row, true));
        return;
    }
    auto id = IdNumber(row.UserId);
    if (!id) {
        engine::Log::Error("The leaving opponent \"" + row.UserId + "\" has no id to give back");
        return;
    }
    // The search keeps an id from entering the pool twice, which would let two rows share it.
    if (std::find(data.NotAuthorizeID.begin(), data.NotAuthorizeID.end(), *id) == data.NotAuthorizeID.end())
        data.NotAuthorizeID.push_back(*id);
}

// Three conditions together: more than 120 seconds from the start, quota left, and a SuperBotsCoff
// of 1, so a row with another coefficient is passed over.
bool RestLeaderboard::MayBeInactive(const LeaderboardData& row, double seconds) {
    return seconds > 120 && NeedNotActiveBots() && row.SuperBotsCoff == 1;
}

// The delay is as long as the whole tournament, so the score set here stands for its duration.
// With a league coefficient of 6 it lies between 60 and 29994. The quota is lowered last.
void RestLeaderboard::MakeInactive(LeaderboardData& row) {
    row.StartBotTimer(Tournament::TournamentLength() * 3600);
    row.SetScore(GetNowLeagueCoff() * Draw(10, 4999));
    NotActiveBotAdded();
}

void RestLeaderboard::TimingDraw(LeaderboardData& row) {
    // 80 of the 100 draws start after 10 to 29 seconds; the rest join late.
    if (Draw(0, 99) % 5 != 0) {
        row.StartBotTimer(Draw(10, 29));
        return;
    }
    row.SetScore(-1);
    // The delay is measured from the tournament's start, not from now: a start 600 seconds ago
    // gives -600, and with a draw of 1800 the row waits 1200 seconds.
    const auto toStart = std::chrono::duration_cast<std::chrono::seconds>(
        Tournament::Instance().StartTournamentTime() - TimeManager::GetCurrentDateTime());
    row.StartBotTimer(static_cast<int>(toStart.count()) + Draw(1800, 17999));
}

// The start has to be set first, because SetScoresForTime works from it to make up for the time
// already passed.
void RestLeaderboard::CatchUp(LeaderboardData& row) {
    row.SetStartTimerTime(Tournament::Instance().StartTournamentTime());
    row.SetScoresForTime();
}

// Brings a normal league to 14 opponents, which makes 15 rows with the player.
void RestLeaderboard::TrimAndTopUp(RestLeaderBoardCache& data) {
    if (data.Users.size() > 14 || data.Today.size() > 15) {
        // The rows cut off leave the league like any other leaving row.
        for (size_t i = 14; i < data.Users.size(); ++i)
            Classify(*data.Users[i]);
        if (data.Users.size() > 14)
            data.Users.resize(14);
        // Leaves the table with opponents alone; UpdateTodayTournament is what puts the player's
        // row in.
        data.Today = data.Users;
    }
    // With 11 opponents left 3 are drawn. The table can stay short if no free opponent remains.
    if (data.Users.size() <= 13) {
        Rows more = GetUsersForTournament(14 - static_cast<int>(data.Users.size()));
        data.Users.insert(data.Users.end(), more.begin(), more.end());
        data.Today = data.Users;
    }
}

// Both 0 and -1 count as new, so late joiners from TimingDraw are included.
void RestLeaderboard::CollectNewPlayers(RestLeaderBoardCache& data) {
    data.NewPlayers.clear();
    for (const auto& row : data.Today)
        if (row->Score() <= 0)
            data.NewPlayers.push_back(row);
}

void RestLeaderboard::CreateTutorialData() {
    // The flag is set as the last step, so a run that was cut short is repeated from the start.
    if (Tutorial::TournamentDataCreated())
        return;
    auto& data = Data();
    data.PrevLeagueType = LeagueType::Bootcamp;
    data.TodayTournament->TournamentId = 0;
    // Both pools are filled completely, which fits because no opponent holds an id at this point.
    data.IdList.clear();
    for (int id = FirstNamedId; id < FirstNotLoggedInId; ++id)
        data.IdList.push_back(id);
    data.NotAuthorizeID.clear();
    for (int id = FirstNotLoggedInId; id <= LastId; ++id)
        data.NotAuthorizeID.push_back(id);
    data.Users.clear();
    // The mentor is put into Today but not into Users, so no timer is started for it and it is not
    // classified as a leaving opponent.
    data.Today = {std::make_shared<LeaderboardData>(1, "mentor", "Stone Bob", 10000,
                                                    std::make_shared<Heroes>(3), true)};
    data.Yesterday.clear();
    TodayTournamentSort(data.Today, nullptr);
    // Adds the player to the mentor's table; a new player starts with 0 and so stands second,
    // below the 10000.
    RegistrationPlayer("0", "you", nullptr, "default");
    Save();
    // The player's id is kept with the row it names.
    Tournament::Instance().SaveDataAsync();
    Tutorial::SetTournamentDataCreated(true);
}

void RestLeaderboard::CreateFirstData(bool afterReset) {
    auto& tournament = Tournament::Instance();
    if (tournament.CompletedTournamentPlaceList().empty())
        tournament.SetCompletedTournamentPlaceList({1});
    auto& data = Data();
    Row player = data.PlayerToday;
    if (afterReset) {
        // This is the event of this class, not the window of the same name. It is raised while the
        // old table is still in place.
        ResetComplete.SafeInvoke();
        StopBotsTimer();
        data.Today.clear();
        data.Yesterday.clear();
        if (player) {
            player->SetPrestige(player->Prestige() + 1);
            if (!player->Heroes)
                player->Heroes = std::make_shared<Heroes>();
            // In a prestige reset the heroes have been unequipped by now, so the row's slots are
            // emptied with them.
            player->Heroes->SetHeroes(HeroesController::Instance().EquippedHeroes());
        }
    }
    // The opponents of the table left behind leave the league.
    for (const auto& row : data.Users)
        Classify(*row);
    // The opponents have just been classified, so their ids and cached rows are open to the draw
    // below.
    data.Users.clear();
    if (player)
        player->SetScore(0);
    // Set ahead of GetUsersForTournament, which works out scores and timers from it.
    tournament.SetStartTournamentTime(Tournament::LastStartOfDay());
    data.TodayTournament->TournamentId = 0;
    // The league too must be set before the draw, since the coefficient and the line-ups of the
    // opponents depend on it.
    if (player)
        player->LeagueType = LeagueType::Quella;
    // Quotas for the new table, needed by CreateBaseData when it decides which opponents are
    // inactive.
    data.NotActiveBots = 3;
    data.SuperBots = 2;
    CreateBaseData(GetUsersForTournament(14), false);
    tournament.StartTimer();
    LeagueChanged.SafeInvoke();
    Save();
}

void RestLeaderboard::CreateBaseData(Rows users, bool ultimate) {
    auto& data = Data();
    const double s = SecondsSinceStart();
    data.Today.clear();
    data.Yesterday.clear();
    data.Users = users;
    Rows yesterday;
    // Yesterday's rows are copied before the loop below changes scores and starts timers, and they
    // get line-ups of their own.
    for (const auto& row : users) {
        Row copy = Copy(*row, false);
        copy->Heroes = std::make_shared<Heroes>(3);
        yesterday.push_back(copy);
    }
    for (const auto& row : users) {
        if (MayBeInactive(*row, s))
            MakeInactive(*row);
        else
            TimingDraw(*row);
        data.Today.push_back(row);
    }
    // The Ultimate league keeps its larger number of opponents, so it is not cut to 14.
    if (!ultimate)
        TrimAndTopUp(data);
    SortByScore(data.Today);
    // Gives the copies the ranks that the calculation below needs.
    SortByScore(yesterday);
    for (const auto& row : yesterday) {
        int64_t score = row->Score();
        // The factor grows down the table: ranks 1 and 2 are doubled and rank 3 is tripled, so
        // 1000 at rank 3 becomes 3000. It is worked out in 64 bits and then limited to int.
        row->SetScore(ClampToInt(
            static_cast<double>(score + score * static_cast<int64_t>(std::ceil(row->Rank * 0.5)))));
    }
    // Sorted again because the factors can change the order: 1000 at rank 2 becomes 2000, but 900
    // at rank 3 becomes 2700.
    SortByScore(yesterday);
    data.Yesterday = std::move(yesterday);
    CollectNewPlayers(data);
    Save();
}

void RestLeaderboard::CarryOverAndBuild(int newOpponents, bool ultimate) {
    auto& data = Data();
    const double s = SecondsSinceStart();
    // Drawn before the old opponents are classified, so none of those leaving now can come
    // straight back.
    Rows list = GetUsersForTournament(newOpponents);
    // The table is walked as it stood: a carried row's catch-up re-sorts it.
    Rows top(data.Today.begin(), data.Today.begin() + std::min<size_t>(6, data.Today.size()));
    std::set<std::string> carried;
    for (const auto& row : top) {
        // The player's own row is not carried over, so with the player among the first six at most
        // five opponents stay.
        if (!row->IsBot)
            continue;
        Row copy = Copy(*row, true);
        copy->SetNowScore(0);
        copy->Heroes = std::make_shared<Heroes>(3);
        if (s > 120) {
            // An opponent that would sit the tournament out inactive leaves with the others.
            if (MayBeInactive(*copy, s))
                continue;
            CatchUp(*copy);
        }
        list.push_back(copy);
        // Just the rows that were really copied are noted; one skipped above is treated as leaving
        // in the next loop.
        carried.insert(row->UserId);
    }
    // Every other opponent leaves; the named ones may come back, but not into this table.
    Rows leaving;
    for (const auto& row : data.Users)
        if (row->IsBot && !carried.count(row->UserId))
            leaving.push_back(row);
    Rows named;
    // Opponents without a photo of their own give their ids back now, for use by TrimAndTopUp. The
    // named ones are held until the table is built, because that step also draws from the cache;
    // their timers are stopped here already.
    for (const auto& row : leaving) {
        row->StopTimer();
        if (row->PhotoUrl != "default")
            named.push_back(row);
        else
            Classify(*row);
    }
    CreateBaseData(list, ultimate);
    Tournament::Instance().StartTimer();
    LeagueChanged.SafeInvoke();
    for (const auto& row : named)
        Classify(*row);
    Save();
}

void RestLeaderboard::CreateDataToNewTournament() {
    engine::Log::Info("Create data to new tournament");
    auto& data = Data();
    data.TodayTournament->TournamentId = 0;
    LeagueType now = GetNowLeagueType();
    data.PrevLeagueType = now;
    // One league up, for instance from 4, Modern, to 5, Hitech. None leads to Bootcamp, and
    // Ultimate, which has builders of its own, leads to None here.
    LeagueType next = now == LeagueType::None ? LeagueType::Bootcamp
                      : static_cast<int>(now) >= 1 && static_cast<int>(now) <= 5
                          ? static_cast<LeagueType>(static_cast<int>(now) + 1)
                          : LeagueType::None;
    if (auto player = data.PlayerToday) {
        player->SetScore(0);
        player->LeagueType = next;
    }
    // The higher the league, the fewer inactive opponents: 2 in Quella, 1 in Medieval, 0 from
    // Modern on.
    data.NotActiveBots = std::clamp(4 - static_cast<int>(next), 0, 10);
    data.SuperBots = 2;
    // Up to 6 carried opponents join the 9 new ones, and CreateBaseData evens the number out to
    // 14.
    CarryOverAndBuild(9, false);
}

void RestLeaderboard::CreateUltimateLeague() {
    engine::Log::Info("Create Ultimate League");
    auto& data = Data();
    data.TodayTournament->TournamentId = 0;
    data.PrevLeagueType = GetNowLeagueType();
    if (auto player = data.PlayerToday) {
        player->SetScore(0);
        player->LeagueType = LeagueType::Ultimate;
    }
    data.NotActiveBots = 0;
    data.SuperBots = 5;
    // 40 to 59 new opponents plus those carried over; the flag keeps them from being trimmed.
    CarryOverAndBuild(Draw(40, 59), true);
}

// Starts another tournament in the same league. With last set, the opponents stay; otherwise those
// in the first six places are replaced.
void RestLeaderboard::SetNowDataToNewTournament(bool last) {
    engine::Log::Info("Set now data");
    auto& data = Data();
    const double s = SecondsSinceStart();
    data.TodayTournament->TournamentId = 0;
    data.NotActiveBots = std::clamp(4 - GetNowLeagueTypeValue(), 0, 10);
    data.PrevLeagueType = GetNowLeagueType();
    data.SuperBots = 2;
    // Copied before Today is changed, with the player's row and its final score.
    data.Yesterday = Copies(data.Today);
    if (!last) {
        int count = 0;
        // Works with the ranks as last sorted, which the removals do not alter. The player is not
        // in Users, so with the player in third place 5 opponents leave and 5 are drawn.
        for (uint32_t place = 1; place <= 6; ++place) {
            auto inToday = std::find_if(data.Today.begin(), data.Today.end(),
                                        [&](const auto& row) { return row->Rank == place; });
            if (inToday != data.Today.end())
                data.Today.erase(inToday);
            auto inUsers = std::find_if(data.Users.begin(), data.Users.end(),
                                        [&](const auto& row) { return row->Rank == place; });
            if (inUsers != data.Users.end()) {
                // Classified before the erase, which would invalidate the iterator.
                Classify(**inUsers);
                data.Users.erase(inUsers);
                ++count;
            }
        }
        AddOpponents(data, GetUsersForTournament(count));
    }
    // Fills Today again from Users, so the trimming that follows sees the same opponents in both
    // lists.
    RestartOpponents(s);
    TrimAndTopUp(data);
    StartRebuiltTable(data);
    Save();
}

void RestLeaderboard::CreateUltimateLeagueWithCurrentData() {
    engine::Log::Info("Create Ultimate League with current data");
    auto& data = Data();
    const double s = SecondsSinceStart();
    data.TodayTournament->TournamentId = 0;
    data.NotActiveBots = 0;
    data.PrevLeagueType = LeagueType::Ultimate;
    data.SuperBots = 5;
    data.Yesterday = Copies(data.Today);
    int count = 0;
    // The row that slides into a removed row's place is passed over.
    for (size_t i = 0; i < data.Users.size(); ++i) {
        // 4 of the 10 values make an opponent leave.
        if (Draw(0, 9) % 3 == 0) {
            Classify(*data.Users[i]);
            data.Users.erase(data.Users.begin() + static_cast<std::ptrdiff_t>(i));
            ++count;
        }
    }
    // The table may grow or shrink: 20 leavers and a draw of -10 bring 10 newcomers. At 0 or below
    // nobody joins.
    int joining = count + Draw(-10, 9);
    if (joining > 0) {
        AddOpponents(data, GetUsersForTournament(joining));
    }
    RestartOpponents(s);
    StartRebuiltTable(data);
    LeagueChanged.SafeInvoke();
    Save();
}

// New row objects, so later changes to the source rows do not reach them; null entries are
// dropped.
RestLeaderboard::Rows RestLeaderboard::Copies(const Rows& rows) {
    Rows copies;
    for (const auto& row : rows)
        if (row)
            copies.push_back(Copy(*row, false));
    return copies;
}

// Both lists get the same objects, which keeps scores set through Users visible in Today.
void RestLeaderboard::AddOpponents(RestLeaderBoardCache& data, const Rows& rows) {
    data.Today.insert(data.Today.end(), rows.begin(), rows.end());
    data.Users.insert(data.Users.end(), rows.begin(), rows.end());
}

// The newcomers are collected before UpdateTodayTournament puts the player back, whose score has
// just been set to 0 and would otherwise count as new.
void RestLeaderboard::StartRebuiltTable(RestLeaderBoardCache& data) {
    SortByScore(data.Today);
    if (data.PlayerToday)
        data.PlayerToday->SetScore(0);
    Tournament::Instance().StartTimer();
    CollectNewPlayers(data);
    UpdateTodayTournament();
}

void RestLeaderboard::RestartOpponents(double s) {
    auto& data = Data();
    // Empties the table, the player's row included; the opponents are added back one by one and
    // the player later by StartRebuiltTable.
    data.Today.clear();
    Rows opponents = data.Users;
    for (const auto& row : opponents) {
        row->SetScore(0);
        row->SetNowScore(0);
        if (s > 120) {
            // An inactive opponent skips TimingDraw, which would replace its long delay with a
            // short one.
            if (MayBeInactive(*row, s)) {
                MakeInactive(*row);
                data.Today.push_back(row);
                continue;
            }
            // Gives the row the points for the time since the start, as its score was set to 0
            // above.
            CatchUp(*row);
        }
        data.Today.push_back(row);
        TimingDraw(*row);
    }
}

// The event is shared by all callers. The reset hook drops its handlers and clears the flag, so
// the next use registers the hook again.
Marvolt::Event<>& RestLeaderboard::TournamentTodayUpdated() {
    static Marvolt::Event<> event;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            event.Clear();
            registered = false;
        });
    }
    return event;
}
