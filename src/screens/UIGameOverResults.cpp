/*
 * Shows what a finished game brought and pays out its coins. OnGameFinished stores the numbers
 * when the board reports the end, Open turns them into labels and credits the coins, and OnOpen
 * plays the counting animations. The main button then either offers a video that doubles the coins
 * or closes the window, depending on flags that Open resets and OnVideoResult changes. OnClose
 * leads on to the tournament window, or clears the board when the tournament has ended. The
 * numbers must therefore have arrived before Open runs.
 */
#include "screens/UIGameOverResults.h"

#include "board/Board.h"
#include "board/Build.h"
#include "board/GameOverEventArgs.h"
#include "board/LevelInfo.h"
#include "common/AccrualType.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/NumberExtension.h"
#include "heroes/BuildingsController.h"
#include "heroes/HeroesController.h"
#include "localization/Texts.h"
#include "screens/HeroBonusView.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "text/Text.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

BRICKMOOR_SCREEN(UIGameOverResults, WindowRegisterAttribute(WindowID::GameOverResult))

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Localization::Texts;
using namespace Marvolt::UI::TemplateParts;

// The upgrade of a building level as the results read it: the level's record in the
// building upgrades, or upgrade level 1 with no video watched when there is none.
struct BuildingUpgrade {
    int UpgradeLevel = 1;
    int ViewedAdsCount = 0;
    int NeedAdsCount = 0;
};

// Without a record the defaults stay: upgrade level 1, no videos watched, and the number of videos
// needed is asked for that level.
BuildingUpgrade UpgradeOf(int level) {
    BuildingUpgrade upgrade;
    if (const BuildData* data = BuildingsController::Instance().GetBuildData(level)) {
        upgrade.UpgradeLevel = data->UpgradeLevel;
        upgrade.ViewedAdsCount = data->ViewedAdsCount;
        upgrade.NeedAdsCount = data->NeedAdsCount;
        return upgrade;
    }
    upgrade.NeedAdsCount = LevelInfo::GetAdsCountToUpgrade(upgrade.UpgradeLevel);
    return upgrade;
}

// The coin value of one building of this level at the upgrade the player has now, cut down to a
// whole number.
double SoftFor(int level) {
    return std::trunc(static_cast<double>(LevelInfo::GetSoftForLevel(level, UpgradeOf(level).UpgradeLevel)));
}

constexpr float BarWidth = 2.6f;
constexpr float BarHeight = 0.3f;
constexpr const char* WindowLayer = "Window";
const Marvolt::Color32 Ink{58, 42, 34, 255};
const Marvolt::Color32 White{255, 255, 255, 255};

} // namespace

// Adds two separate parts. The highest building on the board pays only from level 10 on, so a
// board that ends at level 9 gives 0 for it. The score of cleared top-level buildings pays in
// proportion to the population of one such building.
int UIGameOverResults::CoinsFor(int maxLevelOnBoard, uint64_t building24LevelScore) {
    const double onBoard = maxLevelOnBoard >= 10 ? SoftFor(maxLevelOnBoard) : 0;
    // Divides in floating point and truncates only after multiplying, so part of a building counts
    // too: a score of two and a half times the population pays two and a half times the coins,
    // rounded down.
    const double cleared =
        std::trunc(static_cast<double>(building24LevelScore) /
                   LevelInfo::GetPopulationByLevel(LevelInfo::MaxLevel) * SoftFor(LevelInfo::MaxLevel));
    return static_cast<int>(onBoard) + static_cast<int>(cleared);
}

void UIGameOverResults::Awake() {
    Window::Awake();
    // A missing label is only logged; Open checks each reference again before writing to it.
    if (!_scoreText)
        engine::Log::Warning("Score label is missing");
    if (!_levelText)
        engine::Log::Warning("Level label is missing");
    // Subscribed from Awake on, not from Open, because Open already reads what this handler
    // stores. The handler captures the bare pointer, so OnDestroy must remove it, and the returned
    // token is kept for that.
    finishedHandler_ =
        Board::GameFinished().Add([this](const GameOverEventArgs& args) { OnGameFinished(args); });
    if (TouchItem* button = _x2Button.get())
        button->OnClick.Add([this] { OnX2Clicked(); }, this);
}

void UIGameOverResults::OnDestroy() {
    Board::GameFinished().Remove(finishedHandler_);
    if (TouchItem* button = _x2Button.get())
        button->OnClick.RemoveOwner(this);
    // The tweens and delayed sounds started here carry this window as their target, so one call
    // ends them all.
    engine::Tweens::Kill(this);
    Window::OnDestroy();
}

void UIGameOverResults::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(_x2Button, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    Window::DeclareMarkedFields(fields);
}

void UIGameOverResults::OnGameFinished(const GameOverEventArgs& args) {
    _scores = args.Scores;
    _scoresWithoutHeroes = args.ScoresWithoutHeroes;
    _maxLevelOnBoard = args.MaxLevel;
    // Any score from cleared top-level buildings makes the shown level the maximum, even if the
    // highest building left on the board is lower. CoinsFor still gets the level on the board,
    // since it pays the cleared ones as a part of their own.
    _maxLevel = Board::Building24LevelScore > 0 ? LevelInfo::MaxLevel : _maxLevelOnBoard;
    // The amount is fixed here once; Open credits it and OnVideoResult may double it.
    _coinsValue = HasBonus() ? CoinsFor(_maxLevelOnBoard, Board::Building24LevelScore) : 0;
}

void UIGameOverResults::SetButtonLabel(const std::string& text) {
    if (TouchItem* button = _x2Button.get())
        if (Marvolt::Text* label = button->TextMesh())
            label->SetTextValue(text);
}

// Takes a float so that a tween can move the bar smoothly, while the text shows the nearest whole
// number. With 1.4 of 4 the share is 0.35, the bar is 0.91 wide and the text reads "1/4".
void UIGameOverResults::SetProgress(float viewed, int need) {
    // A need of 0 gives an empty bar instead of a division by zero, and the clamp keeps the fill
    // within the bar when more was viewed than needed.
    const float share = need > 0 ? std::clamp(viewed / static_cast<float>(need), 0.0f, 1.0f) : 0.0f;
    if (engine::SpriteRenderer* fill = BuildingProgressFill.get()) {
        fill->size = {BarWidth * share, BarHeight};
        // An empty bar hides its fill altogether instead of drawing it at zero width.
        fill->SetEnabled(share > 0);
    }
    if (Marvolt::Text* label = BuildingProgressText.get())
        label->SetTextValue(std::to_string(static_cast<int>(std::lround(viewed))) + "/" +
                            std::to_string(need));
}

void UIGameOverResults::Open(Marvolt::UI::ViewParamPtr viewParam) {
    Window::Open(std::move(viewParam));
    if (Marvolt::UI::WindowContent* frame = WindowContent.get())
        if (WindowSettings* look = frame->Settings())
            look->SetReward();
    // Both flags are cleared at each opening, so the outcome of an earlier showing does not decide
    // what the button does now.
    _mustClose = false;
    videoPending_ = false;
    const bool bonus = HasBonus();
    // Without a bonus there is nothing to double, so the window may be closed by a tap and the
    // button says continue.
    closeOnTap_ = !bonus;
    if (!bonus)
        SetButtonLabel(Texts::Button_text_continue());
    if (engine::GameObject* group = _bonusCoins.get())
        group->SetActive(bonus);
    if (Marvolt::Text* score = _scoreText.get())
        score->SetTextValue(Marvolt::UlongExtension::ToStringCommaDelimiter(_scores));
    if (Marvolt::Text* level = _levelText.get())
        level->SetTextValue(std::to_string(_maxLevel));

    if (bonus) {
        const BuildingUpgrade upgrade = UpgradeOf(_maxLevel);
        // Kept in fields because OnOpen needs them for the bar's animation after this method has
        // returned.
        viewedAds_ = upgrade.ViewedAdsCount;
        needAds_ = upgrade.NeedAdsCount;
        // Building sprites are named by their level number, so level 12 uses the sprite "12".
        if (engine::SpriteRenderer* building = BuildingSprite.get())
            building->sprite = std::to_string(_maxLevel);
        if (Marvolt::Text* label = BuildingLevel.get())
            label->SetTextValue(std::to_string(upgrade.UpgradeLevel));
        // The bar and the coin label start at zero here, and OnOpen counts both up to their real
        // values.
        SetProgress(0, needAds_);
        // Asked once per opening. The answer sets both the label and _mustClose, so the button's
        // words and its action agree.
        const bool video = Services::AdvertisementService::Service().IsRewardedVideoLoaded();
        SetButtonLabel(video ? Texts::Button_label_freeX2() : Texts::Button_text_continue());
        if (Marvolt::Text* coins = _coinsText.get())
            coins->SetTextValue("0");
        if (!video)
            _mustClose = true;
        // Credited (and saved) now: the board's progress is gone already, and a game killed
        // while the window shows must not lose the reward.
        if (_coinsValue > 0)
            Store::Instance().BuyCoins(_coinsValue, RewardReason, false, AccrualType::Earned);
    }

    // Gets the score without the heroes' share, from which each hero's part is worked out. An
    // empty result leaves all rows to the loop below.
    std::optional<HeroesController::Shares> shares =
        HeroesController::Instance().HeroesResult(_scoresWithoutHeroes);
    size_t row = 0;
    if (shares)
        for (const auto& [hero, bonusScore] : shares->entries()) {
            // There is a fixed number of rows; heroes beyond them are left out of the list.
            if (row >= HeroBonusViews.size())
                break;
            if (HeroBonusView* view = HeroBonusViews[row].get())
                view->SetHero(hero, bonusScore);
            ++row;
        }
    // Goes on from where the first loop stopped. With two heroes shown, rows 0 and 1 stay as they
    // are and the rest are set empty, which also wipes heroes left from an earlier game.
    for (; row < HeroBonusViews.size(); ++row)
        if (HeroBonusView* view = HeroBonusViews[row].get())
            view->SetEmpty(static_cast<int>(row));

    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().gameOver);
}

void UIGameOverResults::OnOpen() {
    Window::OnOpen();
    if (HasBonus()) {
        const int need = needAds_;
        engine::Ref<UIGameOverResults> self(this);
        // The current value sits on the heap and is shared by the getter and the setter, since the
        // tween goes on after this method has returned.
        auto shown = std::make_shared<float>(0.0f);
        engine::Tweens::ToFloat([shown] { return *shown; },
                                [self, shown, need](float value) {
                                    *shown = value;
                                    if (UIGameOverResults* window = self.get())
                                        window->SetProgress(value, need);
                                },
                                static_cast<float>(viewedAds_), 0.2f)
            .SetTarget(this);
        // Only the display counts up here; the coins were credited in Open.
        CountUp(0, _coinsValue);
    }
    // Sent for every opening, with or without a bonus. The reason is "restart" only when a board
    // exists and its restart is in progress.
    Services::AnalyticsCollector::Instance().GameOverWindowOpened(
        Board::Instance() && Board::Instance()->RestartInProgress ? "restart" : "gameOver", _scores,
        _maxLevel, _maxLevelOnBoard);
}

// Runs the coin label from one amount to another in 0.3 seconds. Used from 0 at the opening and
// from the old amount to the doubled one after a video. The window is looked up through a Ref at
// each step, so a late step finds nothing to write to once it is gone.
void UIGameOverResults::CountUp(int from, int to) {
    engine::Ref<UIGameOverResults> self(this);
    auto shown = std::make_shared<int>(from);
    engine::Tweens::ToInt([shown] { return *shown; },
                          [self, shown](int value) {
                              *shown = value;
                              if (UIGameOverResults* window = self.get())
                                  if (Marvolt::Text* coins = window->_coinsText.get())
                                      coins->SetTextValue(std::to_string(value));
                          },
                          to, 0.3f)
        .SetTarget(this);
    for (engine::Transform* punched :
         {_coinsText ? _coinsText->transform() : nullptr, CoinsSprite ? CoinsSprite->transform() : nullptr})
        if (punched) {
            // An earlier punch on the same transform is ended before a new one starts, so two do
            // not pull at its scale together.
            engine::Tweens::Kill(punched, true);
            engine::Tweens::PunchScale(punched, {0.35f, 0.35f, 1}, 0.4f, 6, 0.3f);
        }
    // Six ticks at 0.05 to 0.30 seconds, the last one falling together with the end of the count.
    // The target lets OnClose silence those still waiting.
    for (int i = 1; i <= 6; ++i)
        engine::Tweens::DelayedCall(0.05f * static_cast<float>(i), [] {
            engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().progress_count);
        }).SetTarget(this);
}

void UIGameOverResults::OnX2Clicked() {
    // Ignores presses while the window is moving in or out, and further presses while a video
    // request is unanswered, which could otherwise double the coins more than once.
    if (state != ViewState::Open || videoPending_)
        return;
    if (MustClose()) {
        WindowManager::Close(WindowID::GameOverResult);
        return;
    }
    videoPending_ = true;
    engine::Ref<UIGameOverResults> self(this);
    // The answer can come after the window is gone, so both callbacks go through the Ref. The
    // second callback counts as a video not watched.
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        "X2",
        [self](bool watched) {
            if (UIGameOverResults* window = self.get())
                window->OnVideoResult(watched);
        },
        [self] {
            if (UIGameOverResults* window = self.get())
                window->OnVideoResult(false);
        });
}

void UIGameOverResults::OnVideoResult(bool watched) {
    videoPending_ = false;
    if (watched) {
        // The old amount is needed three times: as the sum to credit, as the start of the count
        // and as the base of the doubling. With 120 coins, another 120 are credited and the label
        // runs from 120 to 240.
        const int before = _coinsValue;
        _coinsValue = before * 2;
        // The second half is credited (and saved) at once, as the first was at the open.
        if (before > 0)
            Store::Instance().BuyCoins(before, RewardReason, false, AccrualType::Earned);
        CountUp(before, _coinsValue);
        Services::AdvertisementService::Service().X2RewardVideoShowed = true;
    } else {
        // The coins from the opening stay credited; the player only gets the mentor's message that
        // there is no video.
        auto monolog = std::make_shared<Marvolt::UI::MonologData>(Texts::Reward_monolog_video_not_available(),
                                                                  MentorEmotion::Panic);
        PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
    }
    // Done for both outcomes, so the offer stands once per opening: the button now reads continue
    // and the flag stays set until the next Open.
    SetButtonLabel(Texts::Button_text_continue());
    _mustClose = true;
}

void UIGameOverResults::OnClose() {
    Window::OnClose();
    closeOnTap_ = false;
    // Stops counting and ticking that would go on after a quick close.
    engine::Tweens::Kill(this);
    // With the tournament over, the flow ends here: an interstitial may be shown, the board is
    // cleared and the method returns without opening the tournament window.
    if (Tournament::Instance().IsTournamentEnded()) {
        Services::Advertisements& ads = Services::AdvertisementService::Service();
        // Skipped when no advertisement is loaded and during a player's first game before the
        // tutorials.
        if (ads.IsInterstitialLoaded() && !Tutorial::IsFirstStartGameBeforeTutorials())
            ads.ShowInterstitial(false);
        if (Board* board = Board::Instance())
            board->Clear();
        return;
    }
    WindowManager::Open(WindowID::TournamentCurrentInfo,
                        std::make_shared<Marvolt::UI::ViewParam>("gameOver", true));
}

engine::GameObject* UIGameOverResults::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    Sliced(Child(root, "Panel", {0, 0.2f, 0.1f}), "UI/Results/panel", {9.8f, 13.8f}, 1, WindowLayer);

    Label(Child(root, "ScoreCaption", {0, 5.75f, -0.05f}), 0.55f, Ink, 5, 0, "other_score", WindowLayer);
    auto* scorePlate = Child(root, "ScorePlate", {0, 4.75f, 0});
    Sliced(scorePlate, "UI/Results/score", {7.2f, 1.4f}, 2, WindowLayer);
    auto* score = Label(Child(scorePlate, "Score", {0, 0.05f, -0.05f}), 0.95f, White, 6, 0, {}, WindowLayer);

    Label(Child(root, "LevelCaption", {-1.0f, 3.3f, -0.05f}), 0.55f, Ink, 5, 0, "game_level", WindowLayer);
    auto* level = Label(Child(root, "Level", {1.4f, 3.3f, -0.05f}), 0.8f, Ink, 6, 0, {}, WindowLayer);

    auto* bonus = Child(root, "BonusCoins", {0, 1.2f, 0});
    auto* buildingObject = Child(bonus, "Building", {-2.2f, 0.3f, -0.02f});
    buildingObject->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* building = Picture(buildingObject, "12", 4, WindowLayer);
    auto* upgradeBadge = Child(bonus, "UpgradeBadge", {-0.9f, 1.1f, -0.05f});
    Picture(upgradeBadge, "level_badge", 7, WindowLayer);
    auto* upgrade =
        Label(Child(upgradeBadge, "UpgradeLevel", {0, 0.02f, -0.05f}), 0.45f, White, 8, 0, {}, WindowLayer);
    // The back is 0.12 larger than the fill each way, 2.72 by 0.42, which leaves a rim around the
    // full bar.
    auto* bar = Child(bonus, "ProgressBar", {-2.2f, -1.05f, -0.03f});
    Sliced(bar, "UI/Results/bar_back", {BarWidth + 0.12f, BarHeight + 0.12f}, 5, WindowLayer);
    auto* fill = Sliced(Child(bar, "Fill", {-BarWidth / 2, 0, -0.01f}), "UI/Results/bar_fill",
                        {BarWidth, BarHeight}, 6, WindowLayer);
    auto* progress = Label(Child(bar, "Count", {0, 0.02f, -0.05f}), 0.3f, White, 7, 0, {}, WindowLayer);
    auto* coinObject = Child(bonus, "Coin", {1.0f, 0.1f, -0.02f});
    auto* coin = Picture(coinObject, "Currency/coin", 5, WindowLayer);
    auto* coins = Label(Child(bonus, "Coins", {2.6f, 0.1f, -0.05f}), 0.9f, Ink, 6, 0, {}, WindowLayer);

    // Added before the rows are made, because the loop below puts each row's view straight into
    // its list.
    auto* window = root->AddComponent<UIGameOverResults>();
    for (int i = 0; i < HeroRows; ++i) {
        // Rows are 1.3 apart and 1.15 high, so a gap of 0.15 stays between them: the first is at
        // -1.4, the second at -2.7.
        auto* rowObject = Child(root, "HeroRow", {0, -1.4f - 1.3f * static_cast<float>(i), 0});
        Sliced(rowObject, "UI/Results/row", {8.4f, 1.15f}, 2, WindowLayer);
        auto* iconObject = Child(rowObject, "Icon", {-3.55f, 0, -0.02f});
        iconObject->transform()->SetLocalScale({0.75f, 0.75f, 1});
        auto* icon = Picture(iconObject, HeroBonusView::EmptySprite, 4, WindowLayer);
        auto* text =
            Label(Child(rowObject, "Text", {0.55f, 0.02f, -0.05f}), 0.36f, Ink, 5, 6.6f, {}, WindowLayer);
        auto* view = rowObject->AddComponent<HeroBonusView>();
        view->icon = icon;
        view->text = text;
        // The order of adding is the order in which Open fills the rows, from the top down.
        window->HeroBonusViews.emplace_back(view);
    }

    auto* buttonObject = Child(root, "X2Button", {0, -5.65f, -0.05f});
    Sliced(buttonObject, "UI/button_green", {4.8f, 1.4f}, 6, WindowLayer);
    TouchItem* button = TouchArea(buttonObject, {4.8f, 1.4f});
    button->text =
        Label(Child(buttonObject, "Label", {0, 0.08f, -0.05f}), 0.6f, White, 7, 0, {}, WindowLayer);

    window->_scoreText = score;
    window->_levelText = level;
    window->_coinsText = coins;
    window->_bonusCoins = bonus;
    window->_x2Button = button;
    window->BuildingSprite = building;
    window->CoinsSprite = coin;
    window->BuildingLevel = upgrade;
    window->BuildingProgressFill = fill;
    window->BuildingProgressText = progress;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    // Comes after all references are set, since Awake checks the score and level labels and wires
    // the button through them.
    root->SetActive(true);
    return root;
}
