#pragma once
// The player's settings for the whole run (saved in SettingsData): sound and music muted,
// whether the booster confirmation dialogs and the rate-me window are shown, the
// notification consent flags and a few one-time flags. Every setter saves the whole record
// at once. The settings also decide when a booster's confirmation dialog is skipped and
// count the new games that pace the rate-me and membership windows: at every other new game
// after the tutorial they open the membership offer when nothing else is on screen.
//
// The mute flags are applied to the audio's effect and music volumes when they are set and
// when the record is read at start-up. The membership offer's three-day rule counts from
// the last time the offer was shown, when the count of games toward it starts again.
//
// IsShowMentorAll's setter writes the negation of its value into ShowDialog: it takes what
// a toggle's Switched event delivers (true when switched off), so a mentor toggle switched on
// shows the dialogs. Its getter reads ShowDialog as it is.

#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "settings/SettingsData.h"

#include <optional>
#include <string>

class Board;
class GameStartEventArgs;

namespace Marvolt::Brickmoor {

class Settings : public Marvolt::Manager<Settings, SettingsData> {
public:
    // Lifetime uses of a booster below which its confirmation dialog is still shown.
    static constexpr int DialogUsesLimit = 3;
    // Days the membership offer waits after it was shown.
    static constexpr double SubscriptionDays = 3.0;
    // New games after which the membership offer may come again.
    static constexpr int SubscriptionGameCount = 4;
    // The rate-me window may come at every this many new games.
    static constexpr int RateMeGameInterval = 15;

    // Static events, raised with the new value.
    static Event<bool>& NotificationDialogShowedChanged();
    static Event<bool>& NotificationSubscribeChanged();
    static Event<bool>& ToggleMuteMusic();
    static Event<bool>& ToggleMuteSound();
    // Raised with the new ShowDialog.
    static Event<bool>& ToggleMentorAll();

    ~Settings() override;

    // The setters of the two mute flags store, raise their event, apply the flag to the
    // audio and save.
    static bool MuteSound();
    static void SetMuteSound(bool value);
    static bool MuteMusic();
    static void SetMuteMusic(bool value);
    // Store, save, then raise their event.
    static bool IsNotificationSubscribe();
    static void SetIsNotificationSubscribe(bool value);
    static bool IsNotificationDialogShowed();
    static void SetIsNotificationDialogShowed(bool value);
    static bool IsRewardedForLoginFacebook();
    static void SetIsRewardedForLoginFacebook(bool value);

    bool ShowDialog();
    void SetShowDialog(bool value);
    // Reads ShowDialog; the setter stores its negation (see above), raises ToggleMentorAll
    // with the new ShowDialog and saves.
    bool IsShowMentorAll();
    void SetIsShowMentorAll(bool value);
    bool ShowWindowRateMe();
    void SetShowWindowRateMe(bool value);
    bool ShowMonologRewardForSteps();
    void SetShowMonologRewardForSteps(bool value);
    bool ShowMonologRewardForHightLevel();
    void SetShowMonologRewardForHightLevel(bool value);
    std::optional<std::string> LeaderboardUserId();
    void SetLeaderboardUserId(std::optional<std::string> value);
    int GameCountToShowSubscription();
    void SetGameCountToShowSubscription(int value);
    int NewGameCount();

    // True while the lifetime uses of that booster are below DialogUsesLimit.
    bool ShowDialogForDestroy();
    bool ShowDialogForChange();
    bool ShowDialogForShuffle();
    // Whether a booster's confirmation dialog is skipped (the booster acts at once): the
    // dialogs are switched off and one is owned (Destroy: switched off, whatever is owned), a
    // dealer boost runs, nothing on the board can match, or the booster was used
    // DialogUsesLimit times.
    bool IsShuffleDialogSkipped();
    bool IsChangeDialogSkipped();
    bool IsDestroyDialogSkipped();

    // SubscriptionGameCount games counted and SubscriptionDays passed since the offer was
    // last shown.
    bool NeedShowSubscription();
    // NeedShowSubscription, else a multiple of RateMeGameInterval new games (0 too) while
    // the rate-me window is allowed.
    bool MustShowSubscriptionOrRateWindow();
    // The membership offer is on its way to the screen: its days count from now and its
    // games from 0 (saved).
    void SubscriptionShown();

    // Reads the record now, applies the mute flags to the audio and starts counting the
    // board's game starts.
    void Preload() override;
    // A new game after the tutorial counts toward both windows; at every other one the
    // membership offer opens when the free-gift lesson is done, the tournament runs and no
    // popup or window is up.
    void BoardOnGameStarted(Board& sender, const GameStartEventArgs& e);

private:
    friend class Marvolt::Manager<Settings, SettingsData>;
    Settings() = default;

    static SettingsData& Record() { return Instance().Data(); }
    // The whole days, fractional, since the membership offer was last shown.
    double DaysSinceSubscriptionShown();
    static void ApplyMute();

    uint64_t gameStartHandler_ = 0;
};

} // namespace Marvolt::Brickmoor
