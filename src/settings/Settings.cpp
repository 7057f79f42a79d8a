/*
 * Serves the player's choices from the saved record and decides from them, the live game facts and
 * the clock which dialogs and offers appear. Setters change the record first, so a listener that
 * reads it back sees the new value. Preload has to run before new games are counted, because it
 * attaches the handler to the board's game start. That handler advances two counters: one paces
 * the rate-me window and every other offer, the other feeds NeedShowSubscription.
 */
#include "settings/Settings.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/TimeManager.h"
#include "settings/SettingsFacts.h"
#include "tutorials/Tutorial.h"
#include "ui/PopupManager.h"
#include "ui/WindowID.h"
#include "ui/WindowManager.h"

#include <chrono>
#include <memory>

namespace Marvolt::Brickmoor {

namespace {

// Kept outside Settings so that listeners can attach through the static accessors without touching
// the saved record.
struct SettingsEvents {
    Event<bool> notificationDialogShowedChanged, notificationSubscribeChanged, toggleMuteMusic,
        toggleMuteSound, toggleMentorAll;
};

// Process-wide; a test's reset forgets every listener.
SettingsEvents& Events() { return engine::ProcessWide<SettingsEvents>(); }

using Tutorials::Tutorial;

bool DealerBoostRunning() { return SettingsFacts::Current().DealerBoostRunning(); }

} // namespace

Event<bool>& Settings::NotificationDialogShowedChanged() { return Events().notificationDialogShowedChanged; }
Event<bool>& Settings::NotificationSubscribeChanged() { return Events().notificationSubscribeChanged; }
Event<bool>& Settings::ToggleMuteMusic() { return Events().toggleMuteMusic; }
Event<bool>& Settings::ToggleMuteSound() { return Events().toggleMuteSound; }
Event<bool>& Settings::ToggleMentorAll() { return Events().toggleMentorAll; }

// The handler captures this, so it must be detached before the object goes away.
Settings::~Settings() { Board::GameStart().Remove(gameStartHandler_); }

bool Settings::MuteSound() { return Record().MuteSound; }
void Settings::SetMuteSound(bool value) {
    Record().MuteSound = value;
    // Listeners run before the audio changes and before the save; the notification setters below
    // save first and raise their event last.
    ToggleMuteSound().SafeInvoke(value);
    ApplyMute();
    Instance().Save();
}

bool Settings::MuteMusic() { return Record().MuteMusic; }
void Settings::SetMuteMusic(bool value) {
    Record().MuteMusic = value;
    ToggleMuteMusic().SafeInvoke(value);
    ApplyMute();
    Instance().Save();
}

bool Settings::IsNotificationSubscribe() { return Record().IsNotificationSubscribe; }
void Settings::SetIsNotificationSubscribe(bool value) {
    Record().IsNotificationSubscribe = value;
    Instance().Save();
    NotificationSubscribeChanged().SafeInvoke(value);
}

bool Settings::IsNotificationDialogShowed() { return Record().IsNotificationDialogShowed; }
void Settings::SetIsNotificationDialogShowed(bool value) {
    Record().IsNotificationDialogShowed = value;
    Instance().Save();
    NotificationDialogShowedChanged().SafeInvoke(value);
}

bool Settings::IsRewardedForLoginFacebook() { return Record().IsRewardedForLoginFacebook; }
void Settings::SetIsRewardedForLoginFacebook(bool value) {
    Record().IsRewardedForLoginFacebook = value;
    Instance().Save();
}

bool Settings::ShowDialog() { return Data().ShowDialog; }
void Settings::SetShowDialog(bool value) {
    Data().ShowDialog = value;
    Save();
}

bool Settings::IsShowMentorAll() { return Data().ShowDialog; }
void Settings::SetIsShowMentorAll(bool value) {
    // The getter's result passed back here flips the flag: true stores false, and listeners then
    // receive false.
    Data().ShowDialog = !value;
    ToggleMentorAll().SafeInvoke(Data().ShowDialog);
    Save();
}

bool Settings::ShowWindowRateMe() { return Data().ShowDialogRateMe; }
void Settings::SetShowWindowRateMe(bool value) {
    Data().ShowDialogRateMe = value;
    Save();
}

bool Settings::ShowMonologRewardForSteps() { return Data().ShowMonologRewardForSteps; }
void Settings::SetShowMonologRewardForSteps(bool value) {
    Data().ShowMonologRewardForSteps = value;
    Save();
}

bool Settings::ShowMonologRewardForHightLevel() { return Data().ShowMonologRewardForHightLevel; }
void Settings::SetShowMonologRewardForHightLevel(bool value) {
    Data().ShowMonologRewardForHightLevel = value;
    Save();
}

std::optional<std::string> Settings::LeaderboardUserId() { return Data().LeaderboardUserId; }
void Settings::SetLeaderboardUserId(std::optional<std::string> value) {
    Data().LeaderboardUserId = std::move(value);
    Save();
}

int Settings::GameCountToShowSubscription() { return Data().GameCountToShowSubscription; }
void Settings::SetGameCountToShowSubscription(int value) {
    Data().GameCountToShowSubscription = value;
    Save();
}

int Settings::NewGameCount() { return Data().NewGameCount; }

bool Settings::ShowDialogForDestroy() {
    // With a limit of 3, the dialog still shows at 0, 1 or 2 uses and stops at the third.
    return SettingsFacts::Current().UseDestroyTotalCount() < DialogUsesLimit;
}
bool Settings::ShowDialogForChange() {
    return SettingsFacts::Current().UseChangeTotalCount() < DialogUsesLimit;
}
bool Settings::ShowDialogForShuffle() {
    return SettingsFacts::Current().UseShuffleTotalCount() < DialogUsesLimit;
}

bool Settings::IsShuffleDialogSkipped() {
    // Switching the dialogs off is not enough while no shuffle is owned: with 1 lifetime use, no
    // boost and a board that can match, the dialog still appears. At 3 uses it is skipped whatever
    // the switch says.
    return (!ShowDialog() && SettingsFacts::Current().IsShuffleAvailable()) || DealerBoostRunning() ||
           Board::IsNothingMatching || !ShowDialogForShuffle();
}

bool Settings::IsChangeDialogSkipped() {
    return (!ShowDialog() && SettingsFacts::Current().IsChangeAvailable()) || DealerBoostRunning() ||
           Board::IsNothingMatching || !ShowDialogForChange();
}

bool Settings::IsDestroyDialogSkipped() {
    // Ownership is not asked here, so switching the dialogs off skips this one even with none
    // owned.
    return !ShowDialog() || DealerBoostRunning() || Board::IsNothingMatching || !ShowDialogForDestroy();
}

double Settings::DaysSinceSubscriptionShown() {
    // The ratio makes one unit 86400 seconds, so 36 hours gives 1.5. A clock set back before the
    // stored time gives a negative number, which fails the three-day tests.
    const auto elapsed = TimeManager::GetCurrentDateTime() - Data().LastSubscriptionShowTime.ToTimePoint();
    return std::chrono::duration<double, std::ratio<86400>>(elapsed).count();
}

bool Settings::NeedShowSubscription() {
    // Games are counted only once three days have passed, so this turns true at the fourth new
    // game after the wait, not at the fourth since the offer.
    return Data().GameCountToShowSubscription >= SubscriptionGameCount &&
           DaysSinceSubscriptionShown() >= SubscriptionDays;
}

bool Settings::MustShowSubscriptionOrRateWindow() {
    if (NeedShowSubscription())
        return true;
    // The remainder is 0 at 15, 30, 45 and so on. The count moves only when a new game starts, so
    // repeated calls between games give the same answer.
    return Data().NewGameCount % RateMeGameInterval == 0 && ShowWindowRateMe();
}

void Settings::SubscriptionShown() {
    Data().LastSubscriptionShowTime = Nrbf::DateTime::FromTimePoint(TimeManager::GetCurrentDateTime());
    // Both values restart together; otherwise games counted for the previous offer would shorten
    // the wait for the next one.
    Data().GameCountToShowSubscription = 0;
    Save();
}

// Applies both flags from the record, so it must run after the record has changed.
void Settings::ApplyMute() {
    engine::Audio::SetEffectsMuted(Record().MuteSound);
    engine::Audio::SetMusicMuted(Record().MuteMusic);
}

void Settings::Preload() {
    // The record has to be loaded before the mute flags are applied below.
    Manager::Preload();
    // The warning needs both a missing record and a read failure reported by storage, so a missing
    // record alone stays silent.
    if (!_data && Storage::CouldNotRead(FileName()))
        engine::Log::Warning("SettingsData: the player settings could not be read; they start afresh");
    ApplyMute();
    // An id of 0 means not attached. Without this check a second Preload would count every game
    // twice.
    if (!gameStartHandler_)
        gameStartHandler_ = Board::GameStart().Add(
            [this](Board& sender, const GameStartEventArgs& e) { BoardOnGameStarted(sender, e); });
}

void Settings::BoardOnGameStarted(Board&, const GameStartEventArgs& e) {
    // Leaves before either counter moves, so tutorial games and starts of any other type count
    // toward nothing.
    if (!Tutorial::IsCompleted() || e.startGameType != StartGameType::New)
        return;
    // A fresh record is dated three days back, so its first new game already counts here.
    if (DaysSinceSubscriptionShown() >= SubscriptionDays)
        SetGameCountToShowSubscription(GameCountToShowSubscription() + 1);
    // Counted before the parity test, so the offer can open at games 2, 4 and 6. If something
    // blocks it at game 2, the next chance is game 4.
    ++Data().NewGameCount;
    Save();
    // Exactly 0 seconds left still passes; only a negative time blocks the offer.
    // NeedShowSubscription plays no part in this choice.
    if (Data().NewGameCount % 2 != 0 || !Tutorial::IsMovieTutorialCompleted() ||
        SettingsFacts::Current().TournamentSecondsLeft() < 0 || !::PopupManager::IsQueueEmpty() ||
        !::WindowManager::IsStackEmpty())
        return;
    // Saved before the window opens, which also clears the count raised a few lines above.
    SubscriptionShown();
    SettingsFacts::Current().ReportMembershipOfferShown();
    ::WindowManager::Open(WindowID::MembershipPropose, nullptr);
}

} // namespace Marvolt::Brickmoor
