/*
 * Fills the sound bank from its JSON asset through two tables that pair asset keys with member
 * fields, and runs the background music as a cycle of timers and volume fades. PlayMainTheme
 * starts a track and, when there is another to change to, a timer; the timer calls OnSongEnded,
 * whose fade calls PlayMainTheme again when it completes. The booster theme and a league change
 * stop the timer and later lead back to PlayMainTheme. SoundTimer and the single fade are the
 * state these steps share.
 */
#include "foundation/GameSoundManager.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"

#include <algorithm>

namespace Marvolt::Brickmoor {

namespace {

constexpr float LowestMusicVolume = 0.3f;
constexpr float TrackChangeLead = 3.0f;  // seconds before a league track's end
constexpr float BoosterThemeLead = 1.5f; // seconds before the booster theme's end

struct BankState {
    std::unique_ptr<GameSoundManager> instance;
    bool registered = false;
};

// Registers the reset hook on the first call and again on the first call after a reset. The flag
// is set before registering, and the hook clears it last: the hook itself calls State(), which
// would register once more if the flag were already false.
BankState& State() {
    static BankState s;
    if (!s.registered) {
        s.registered = true;
        engine::Resettable::Register([] {
            State().instance.reset();
            State().registered = false;
        });
    }
    return s;
}

engine::AudioClipPtr RandomOf(const GameSoundManager::Clips& clips) {
    if (clips.empty())
        return nullptr;
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

// A JSON null counts as no clip and passes silently; any other kind than a string is logged under
// where, for example levelup[2] for a list entry.
engine::AudioClipPtr ClipFromJson(const nlohmann::json& value, const std::string& where) {
    if (value.is_null())
        return nullptr;
    if (!value.is_string()) {
        engine::Log::Warning("Sound: " + where + " is not a clip name");
        return nullptr;
    }
    return engine::Audio::Clip(value.get<std::string>());
}

} // namespace

// Each string is the key FromJson looks up, so its spelling has to match the asset. A clip member
// without a row here is not filled, and a key the asset lacks leaves the member null with no
// warning.
const std::vector<GameSoundManager::ClipField>& GameSoundManager::ClipFields() {
    static const std::vector<ClipField> fields = {
        {"bonus", &GameSoundManager::bonus},
        {"click_undo", &GameSoundManager::click_undo},
        {"level_dont_up", &GameSoundManager::level_dont_up},
        {"gameOver", &GameSoundManager::gameOver},
        {"matchedLevel10", &GameSoundManager::matchedLevel10},
        {"matchedHightLevel", &GameSoundManager::matchedHightLevel},
        {"consumableButtonUpdate", &GameSoundManager::consumableButtonUpdate},
        {"toggleOnSwipe", &GameSoundManager::toggleOnSwipe},
        {"toggleOffSwipe", &GameSoundManager::toggleOffSwipe},
        {"repaintTiles", &GameSoundManager::repaintTiles},
        {"cry", &GameSoundManager::cry},
        {"shuffle", &GameSoundManager::shuffle},
        {"mentorUp", &GameSoundManager::mentorUp},
        {"chestOff", &GameSoundManager::chestOff},
        {"chestCardConvert", &GameSoundManager::chestCardConvert},
        {"chestCoinsGain", &GameSoundManager::chestCoinsGain},
        {"chestCrystalsGain", &GameSoundManager::chestCrystalsGain},
        {"chestCardHeroNew", &GameSoundManager::chestCardHeroNew},
        {"chestCardsShowAll", &GameSoundManager::chestCardsShowAll},
        {"coinFlightSound", &GameSoundManager::coinFlightSound},
        {"click", &GameSoundManager::click},
        {"card_move", &GameSoundManager::card_move},
        {"text_app", &GameSoundManager::text_app},
        {"text_mark", &GameSoundManager::text_mark},
        {"click_back_app", &GameSoundManager::click_back_app},
        {"window_open", &GameSoundManager::window_open},
        {"window_close", &GameSoundManager::window_close},
        {"click_back", &GameSoundManager::click_back},
        {"window_dialog_open", &GameSoundManager::window_dialog_open},
        {"window_dialog_close", &GameSoundManager::window_dialog_close},
        {"hand_app", &GameSoundManager::hand_app},
        {"icone_tournament", &GameSoundManager::icone_tournament},
        {"jingle_league_win", &GameSoundManager::jingle_league_win},
        {"medal_app", &GameSoundManager::medal_app},
        {"chest_app", &GameSoundManager::chest_app},
        {"chest_move", &GameSoundManager::chest_move},
        {"chest_open", &GameSoundManager::chest_open},
        {"card_app", &GameSoundManager::card_app},
        {"card_roll", &GameSoundManager::card_roll},
        {"progress_app", &GameSoundManager::progress_app},
        {"progress_count", &GameSoundManager::progress_count},
        {"progress_key", &GameSoundManager::progress_key},
        {"card_desapp", &GameSoundManager::card_desapp},
        {"unlock_map", &GameSoundManager::unlock_map},
        {"unlock_hero", &GameSoundManager::unlock_hero},
        {"take_bonus", &GameSoundManager::take_bonus},
        {"click_start", &GameSoundManager::click_start},
        {"bonus_change", &GameSoundManager::bonus_change},
        {"bonus_destruction", &GameSoundManager::bonus_destruction},
        {"jingle_new_level", &GameSoundManager::jingle_new_level},
        {"crystal_buy_error", &GameSoundManager::crystal_buy_error},
        {"crystal_buy_loading", &GameSoundManager::crystal_buy_loading},
        {"connect_no", &GameSoundManager::connect_no},
        {"crystal_buy", &GameSoundManager::crystal_buy},
        {"count_down", &GameSoundManager::count_down},
        {"ClickBig", &GameSoundManager::ClickBig},
        {"CrystalFly", &GameSoundManager::CrystalFly},
        {"CharacterUpgrade", &GameSoundManager::CharacterUpgrade},
        {"CoverOpen", &GameSoundManager::CoverOpen},
        {"CoverMove", &GameSoundManager::CoverMove},
        {"CoverApp", &GameSoundManager::CoverApp},
        {"GiftMove", &GameSoundManager::GiftMove},
        {"JingleLeagueLose", &GameSoundManager::JingleLeagueLose},
        {"LoadingJingle", &GameSoundManager::LoadingJingle},
        {"GiftApp", &GameSoundManager::GiftApp},
        {"Build", &GameSoundManager::Build},
        {"LeagueWindowClose", &GameSoundManager::LeagueWindowClose},
        {"BoosterTheme", &GameSoundManager::BoosterTheme},
        {"DealerAppear", &GameSoundManager::DealerAppear},
        {"DealerFade", &GameSoundManager::DealerFade},
        {"DealerWindowShowed", &GameSoundManager::DealerWindowShowed},
    };
    return fields;
}

const std::vector<GameSoundManager::ClipsField>& GameSoundManager::ClipsFields() {
    static const std::vector<ClipsField> fields = {
        {"click_celland_union", &GameSoundManager::click_celland_union},
        {"levelup", &GameSoundManager::levelup},
        {"swipe_on_pool", &GameSoundManager::swipe_on_pool},
        {"heroesTurnToBuild", &GameSoundManager::heroesTurnToBuild},
        {"BootCampSounList", &GameSoundManager::BootCampSounList},
        {"QuellaSoundList", &GameSoundManager::QuellaSoundList},
        {"MedievalSoundList", &GameSoundManager::MedievalSoundList},
        {"HiTechSoundList", &GameSoundManager::HiTechSoundList},
        {"UltimateSoundList", &GameSoundManager::UltimateSoundList},
        {"DealerClickList", &GameSoundManager::DealerClickList},
    };
    return fields;
}

// The reference holds until a test's reset destroys the bank; the next call then loads a new one,
// so do not keep it across a reset.
GameSoundManager& GameSoundManager::Instance() {
    auto& s = State();
    if (!s.instance) {
        std::optional<nlohmann::json> json;
        if (engine::Resources::Exists(AssetName))
            json = engine::Resources::LoadJson(AssetName);
        if (json && json->is_object()) {
            s.instance = FromJson(*json);
        } else {
            s.instance = std::make_unique<GameSoundManager>();
            s.instance->SetName(AssetName);
            engine::Log::Info("Created new Sound");
        }
    }
    return *s.instance;
}

std::unique_ptr<GameSoundManager> GameSoundManager::FromJson(const nlohmann::json& json) {
    auto bank = std::make_unique<GameSoundManager>();
    bank->SetName(AssetName);
    if (!json.is_object())
        return bank;
    for (const auto& field : ClipFields()) {
        auto it = json.find(field.name);
        if (it != json.end())
            bank.get()->*field.clip = ClipFromJson(*it, field.name);
    }
    for (const auto& field : ClipsFields()) {
        auto it = json.find(field.name);
        if (it == json.end() || it->is_null())
            continue;
        if (!it->is_array()) {
            engine::Log::Warning(std::string("Sound: ") + field.name + " is not a list of clip names");
            continue;
        }
        // Entries that give no clip are kept as null so that later ones hold their positions: when
        // the second of three levelup names is bad, index 2 still plays the third.
        auto& clips = bank.get()->*field.clips;
        for (size_t i = 0; i < it->size(); ++i)
            clips.push_back(ClipFromJson((*it)[i], std::string(field.name) + "[" + std::to_string(i) + "]"));
    }
    return bank;
}

// The fade's completion may have captured this, so the fade is killed first; otherwise a dip could
// end by calling PlayMainTheme on a destroyed bank.
GameSoundManager::~GameSoundManager() { fade.Kill(); }

engine::AudioClipPtr GameSoundManager::SwipeRandom() const { return RandomOf(swipe_on_pool); }

engine::AudioClipPtr GameSoundManager::HeroesTurnToBuildRandom() const { return RandomOf(heroesTurnToBuild); }

void GameSoundManager::LevelUp(int index) const {
    if (levelup.empty())
        return;
    // With three clips, index 7 plays the last (2) and -1 the first (0). The empty list has to be
    // turned away before this, since the upper bound would be -1.
    index = std::clamp(index, 0, static_cast<int>(levelup.size()) - 1);
    engine::Audio::PlaySound(levelup[static_cast<size_t>(index)]);
}

// The rise to full volume comes first and replaces a dip under way, so that dip's completion
// cannot start yet another track. The playlist is then copied, because the erasing must not change
// the bank's own list.
void GameSoundManager::PlayMainTheme() {
    DoSoundFade(1, 2, nullptr);
    Clips playlist = GetNowLeagueSoundList();
    std::erase(playlist, nullptr); // a track whose file is missing was logged when the bank loaded
    if (!playlist.empty()) {
        // The last track is taken out so that it is not picked twice running: with A, B and C and
        // A played last, the choice is between B and C. A lone track stays in, or nothing would be
        // left to pick.
        if (_nowLeagueAudioClip && playlist.size() >= 2)
            std::erase(playlist, _nowLeagueAudioClip);
        if (!playlist.empty())
            _nowLeagueAudioClip = RandomOf(playlist);
    }
    engine::Audio::PlayMusic(_nowLeagueAudioClip, playlist.size() < 2);
    if (playlist.size() >= 2) {
        float length = _nowLeagueAudioClip ? _nowLeagueAudioClip->length : 0.0f;
        // A 120 s track sets the timer to 117 s; OnSongEnded then dips for 3 s, so the next track
        // starts about when this one would end.
        SoundTimer = std::make_unique<TickTimer>(
            length - TrackChangeLead, [this] { OnSongEnded(); }, nullptr);
        SoundTimer->Start();
    }
}

void GameSoundManager::OnSongEnded() {
    DoSoundFade(0.1f, 3, [this] { PlayMainTheme(); });
}

// Stopping the timer keeps a due track change from cutting into the theme. The theme is not
// looped; its own timer leads back to the league music, for a 20 s theme after 18.5 s.
void GameSoundManager::PlayBoosterTheme() {
    if (SoundTimer)
        SoundTimer->Stop();
    // A dip under way would start a league track over the theme when it ends: the theme
    // comes back up to full volume instead.
    if (fade.IsActive())
        DoSoundFade(1, 2, nullptr);
    engine::Audio::PlayMusic(BoosterTheme, false);
    float length = BoosterTheme ? BoosterTheme->length : 0.0f;
    SoundTimer = std::make_unique<TickTimer>(
        length - BoosterThemeLead, [this] { PlayMainTheme(); }, nullptr);
    SoundTimer->Start();
}

// With the timer gone, the dip is the one way to the next track; left running, the timer could
// start a second change. The playlist is asked for when the dip ends, so CurrentLeaguePlaylist
// must answer for the new league by then. A booster theme that is playing is ended the same way.
void GameSoundManager::OnLeagueChanged() {
    if (SoundTimer) {
        SoundTimer->Stop();
        SoundTimer.reset();
    }
    DoSoundFade(0.1f, 3, [this] { PlayMainTheme(); });
}

void GameSoundManager::DoSoundFade(float endValue, float duration, std::function<void()> OnComplete) {
    // The dips ask for 0.1 and so stop at 0.3.
    endValue = std::clamp(endValue, LowestMusicVolume, 1.0f);
    // Without this the old tween would go on changing the volume beside the new one and could
    // still run its completion.
    fade.Kill();
    fade = engine::Audio::TweenMusicVolume(endValue, duration);
    if (OnComplete)
        fade.OnComplete(std::move(OnComplete));
}

// The reference is passed straight on, so CurrentLeaguePlaylist must return a list that outlives
// the call, such as a member of the bank it is given. A callable that returns a copy would leave
// it dangling.
const GameSoundManager::Clips& GameSoundManager::GetNowLeagueSoundList() const {
    return CurrentLeaguePlaylist ? CurrentLeaguePlaylist(*this) : QuellaSoundList;
}

} // namespace Marvolt::Brickmoor
