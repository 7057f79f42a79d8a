#pragma once
// The game's sound bank: the designer asset "Sound" that names every clip the game plays,
// one music playlist per league, and the background music: a random track of the current
// league's playlist, changed with a volume dip near the end of each track, the booster theme
// that interrupts it, and a new playlist when the league changes. Other screens take clips
// from it and play them through engine::Audio. The bank names nothing of the game: start-up
// connects it to the league table and the board (foundation/startup/GameSoundHooks).
// Main thread only.
//
// The asset is JSON: each field names its clip (a file under assets/Sounds/, without
// extension), each array or list field names its clips in order.

#include "engine/AudioClip.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "foundation/TickTimer.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Marvolt::Brickmoor {

class GameSoundManager : public engine::Object {
public:
    static constexpr const char* AssetName = "Sound";
    using Clips = std::vector<engine::AudioClipPtr>;

    // Single clips; null where the asset names none or the clip file is missing.
    engine::AudioClipPtr bonus, click_undo, level_dont_up, gameOver, matchedLevel10, matchedHightLevel;
    engine::AudioClipPtr consumableButtonUpdate, toggleOnSwipe, toggleOffSwipe, repaintTiles, cry, shuffle;
    engine::AudioClipPtr mentorUp, chestOff, chestCardConvert, chestCoinsGain, chestCrystalsGain,
        chestCardHeroNew;
    engine::AudioClipPtr chestCardsShowAll, coinFlightSound, click, card_move, text_app, text_mark;
    engine::AudioClipPtr click_back_app, window_open, window_close, click_back, window_dialog_open,
        window_dialog_close;
    engine::AudioClipPtr hand_app, icone_tournament, jingle_league_win, medal_app, chest_app, chest_move;
    engine::AudioClipPtr chest_open, card_app, card_roll, progress_app, progress_count, progress_key;
    engine::AudioClipPtr card_desapp, unlock_map, unlock_hero, take_bonus, click_start, bonus_change;
    engine::AudioClipPtr bonus_destruction, jingle_new_level, crystal_buy_error, crystal_buy_loading,
        connect_no, crystal_buy;
    engine::AudioClipPtr count_down, ClickBig, CrystalFly, CharacterUpgrade, CoverOpen, CoverMove;
    engine::AudioClipPtr CoverApp, GiftMove, JingleLeagueLose, LoadingJingle, GiftApp, Build;
    engine::AudioClipPtr LeagueWindowClose, BoosterTheme, DealerAppear, DealerFade, DealerWindowShowed;

    // Clip arrays: levelup is indexed by level.
    Clips click_celland_union, levelup, swipe_on_pool, heroesTurnToBuild;
    // The league playlists and the dealer's clicks.
    Clips BootCampSounList, QuellaSoundList, MedievalSoundList, HiTechSoundList, UltimateSoundList,
        DealerClickList;

    // Ends the current league track or the booster theme; null when none runs.
    std::unique_ptr<TickTimer> SoundTimer;
    // The league track chosen last.
    engine::AudioClipPtr _nowLeagueAudioClip;

    // The bank, loaded from the asset "Sound" on first use; an empty bank (logged) when the
    // asset is missing or is not a sound bank. Lives for the run (a test's reset forgets it).
    static GameSoundManager& Instance();
    // The bank an asset describes; a field of the wrong kind is logged and left empty.
    static std::unique_ptr<GameSoundManager> FromJson(const nlohmann::json& json);

    // A random swipe clip; null when there is none.
    engine::AudioClipPtr SwipeRandom() const;
    // A random clip of a hero turning a piece into a building; null when there is none.
    engine::AudioClipPtr HeroesTurnToBuildRandom() const;
    // Plays the level-up clip of that level, clamped to the clips there are.
    void LevelUp(int index) const;

    // Starts a league track at full volume; with two or more tracks, a timer changes it
    // 3 s before its end, never to the track just played.
    void PlayMainTheme();
    void OnSongEnded();
    // Interrupts the league music with the booster theme, back to a league track 1.5 s
    // before its end.
    void PlayBoosterTheme();
    void OnLeagueChanged();

    // Tweens the music volume to endValue clamped to [0.3, 1], then runs OnComplete. A new
    // fade replaces one under way (whose completion then never runs).
    void DoSoundFade(float endValue, float duration, std::function<void()> OnComplete);
    // The playlist of the player's current league, as CurrentLeaguePlaylist picks it.
    const Clips& GetNowLeagueSoundList() const;
    // Picks the playlist of the player's current league; start-up connects it to the league
    // table. Unset, every call gets QuellaSoundList.
    std::function<const Clips&(const GameSoundManager&)> CurrentLeaguePlaylist;

    // Every single-clip and clip-list field with its name in the asset.
    struct ClipField {
        const char* name;
        engine::AudioClipPtr GameSoundManager::*clip;
    };
    struct ClipsField {
        const char* name;
        Clips GameSoundManager::*clips;
    };
    static const std::vector<ClipField>& ClipFields();
    static const std::vector<ClipsField>& ClipsFields();

    ~GameSoundManager() override;

private:
    engine::Tween fade;
};

} // namespace Marvolt::Brickmoor
