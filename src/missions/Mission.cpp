/*
 * Holds what the mission kinds share: raising events, finishing and returning to the pool,
 * cooldown arithmetic and texts. Finish stamps ChangingTime, SecondsLeft measures the wait from
 * that stamp, and ForceComplete clears it. Stamp and measurement both take their time from
 * DeviceNow, so they can be compared. The kinds supply the difficulty and the listening through
 * virtual methods.
 */
#include "missions/Mission.h"

#include "missions/DestroyCellCountOfLevel.h"
#include "missions/HoldSteps.h"
#include "missions/MakeLevel.h"
#include "missions/MatchTileCountWithType.h"
#include "missions/UseChange.h"
#include "missions/UseDestroy.h"
#include "missions/UseShuffle.h"
#include "missions/UseUndo.h"

#include "foundation/Application.h"
#include "foundation/RemoteData.h"
#include "localization/LanguageId.h"
#include "localization/LocalizationDocument.h"
#include "localization/Texts.h"

#include "engine/Clock.h"

#include <cmath>
#include <vector>

namespace Missions {

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;

std::vector<Marvolt::Localization::FormatArg> Args(std::initializer_list<std::string> args) {
    return std::vector<Marvolt::Localization::FormatArg>(args.begin(), args.end());
}

} // namespace

// The concrete kinds the saved-record code is told of; a new kind has to be added to this list.
const Marvolt::Nrbf::Subtypes<Mission>& Mission::NrbfSubtypes() {
    static const auto subtypes =
        Marvolt::Nrbf::Subtypes<Mission>::Of<HoldSteps, MakeLevel, MatchTileCountWithType,
                                             DestroyCellCountOfLevel, UseUndo, UseShuffle, UseDestroy,
                                             UseChange>();
    return subtypes;
}

void Mission::Complete() { Completed.SafeInvoke(*this); }

// Finished keeps its handlers, so whoever listens for it need not subscribe again after a claim.
void Mission::Reset() {
    Updated.Clear();
    Completed.Clear();
}

void Mission::Update() { Updated.SafeInvoke(*this); }

// The stamp and the flag are set before the event goes out, so a handler of Finished can already
// read the cooldown.
void Mission::Finish() {
    ChangingTime = DeviceNow();
    IsFinished = true;
    StopListening();
    Finished.SafeInvoke(*this);
}

// Completed is still raised here, because Reset drops its handlers only afterwards. Finished is
// not raised.
void Mission::ForceComplete() {
    Complete();
    StopListening();
    Reset();
    IsFinished = false;
    ChangingTime = {};
}

float Mission::SecondsLeft() const {
    double hours = 0;
    // The cheats replace the remote hours for each difficulty: 1/60 of an hour is 60 seconds.
    if (CheatsEnabled())
        hours = 1.0 / 60.0;
    else {
        switch (Difficulty()) {
        case ::Missions::Difficulty::Hard:
            hours = Marvolt::RemoteData::missionHardGrantCooldown.value();
            break;
        case ::Missions::Difficulty::Normal:
            hours = Marvolt::RemoteData::missionNormalGrantCooldown.value();
            break;
        case ::Missions::Difficulty::Easy:
            hours = Marvolt::RemoteData::missionEasyGrantCooldown.value();
            break;
        }
    }
    return SecondsUntil(ChangingTime, hours);
}

// Example: with 1.5 hours the end lies 54,000,000,000 ticks after from; one hour later
// 18,000,000,000 ticks remain, which gives 1800 seconds.
float Mission::SecondsUntil(Marvolt::Nrbf::DateTime from, double hours) {
    // In whole ticks, so that a wait of whole hours ends on its second (a double of today's
    // ticks is off by a hundred of them), and a moment of 0 ticks gives a huge negative
    // number rather than an overflow of the clock's nanoseconds.
    const int64_t end = from.ticks + static_cast<int64_t>(std::llround(hours * 3600.0 * TicksPerSecond));
    return static_cast<float>(static_cast<double>(end - DeviceNow().ticks) / TicksPerSecond);
}

// Both the remote switch and the application must agree; while there is no application the answer
// is no.
bool Mission::CheatsEnabled() {
    if (!Marvolt::RemoteData::cheatsEnabled.value())
        return false;
    auto* app = Marvolt::Brickmoor::App::Application::Instance();
    return app && app->CheatsEnabled();
}

// Local time, not UTC, so a saved moment must be compared only with another value made here.
Marvolt::Nrbf::DateTime Mission::DeviceNow() {
    return Marvolt::Nrbf::DateTime::FromTimePoint(engine::Clock::LocalNow(),
                                                  Marvolt::Nrbf::DateTime::Kind::Local);
}

// Does not raise Updated: the caller follows with Update, as HoldSteps does.
void Mission::SetCount(int32_t& count, int32_t value) {
    count = value;
    if (Progress)
        Progress->ValueCurrent = value;
}

// Passes on at most two arguments; a text with more needs a further case here.
std::string Mission::Text(std::string_view key, std::initializer_list<std::string> args) {
    using Marvolt::Localization::Texts;
    const std::string* a = args.begin();
    switch (args.size()) {
    case 0:
        return Texts::GetTextByKey(key);
    case 1:
        return Texts::FormatText(key, {a[0]});
    default:
        return Texts::FormatText(key, {a[0], a[1]});
    }
}

std::string Mission::EnglishText(std::string_view key, std::initializer_list<std::string> args) {
    const auto* document = Marvolt::Localization::Texts::document();
    // With no texts loaded the key itself stands in for the text.
    if (!document)
        return std::string(key);
    const auto formatArgs = Args(args);
    return (*document)(key, Marvolt::Localization::LanguageId::English, formatArgs);
}

} // namespace Missions
