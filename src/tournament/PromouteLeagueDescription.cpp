/*
 * Runs the promotion bar of the league table. Start reads the league's promotion score, resets the
 * plate and hides it if the league promotes nobody. SetProgress then moves the bar from the last
 * value to the new one and, above the promotion score, fades in the arrow and changes the
 * description when the fade ends. The value last given is kept as the start of the next move, so
 * ResetProgress is needed to begin again from 0.
 */
#include "tournament/PromouteLeagueDescription.h"

#include "chests/ChestHeroCardProgressbarView.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "tournament/RestLeaderboard.h"
#include "ui/TemplateParts.h"

namespace {

using Marvolt::Localization::Texts;
constexpr const char* PlateLayer = "Window";
const Marvolt::Color32 Ink{58, 42, 34, 255};
const Marvolt::Color32 White{255, 255, 255, 255};
constexpr float BarWidth = 6.4f, BarHeight = 0.42f;

} // namespace

void PromouteLeagueDescription::Start() {
    ViewItem::Start();
    _endValue = RestLeaderboard::Instance().GetPromouteScoreForLeague();
    InitDescription(_endValue);
    ResetProgress();
    SetActiveState(_endValue != NoPromotion);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [this](Marvolt::Localization::LanguageId) { WriteDescription(); }, this);
}

void PromouteLeagueDescription::OnDestroy() {
    // The language handler captures this object directly, so it must be gone before the object is.
    // Killing the tweens also stops counting sounds that are still waiting.
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(this);
    engine::Tweens::Kill(this);
    ViewItem::OnDestroy();
}

void PromouteLeagueDescription::WriteDescription() {
    // Chosen from the current values, so a language change keeps the text that fits the score.
    if (Marvolt::Text* description = Description.get())
        description->SetTextValue(_nowValue > _endValue ? Texts::Tournament_description_makePromout()
                                                        : Texts::Tournament_description_promout());
}

void PromouteLeagueDescription::InitDescription(int endValue) {
    _endValue = endValue;
    // Written directly and not through WriteDescription, which would still compare the previous
    // score with the new end value: the score becomes 0 only in the reset below.
    if (Marvolt::Text* description = Description.get())
        description->SetTextValue(Texts::Tournament_description_promout());
    ResetProgress();
}

void PromouteLeagueDescription::ResetProgress() {
    _nowValue = 0;
    if (ChestHeroCardProgressbarView* bar = ProgressBar.get())
        bar->SetImmediately(0, _endValue);
    if (engine::SpriteRenderer* arrow = LevelUpArrow.get()) {
        // A fade-in still under way would work against this fade-out and change the description at
        // its end.
        engine::Tweens::Kill(arrow);
        engine::Tweens::Fade(arrow, 0, 0.01f).SetTarget(arrow);
    }
}

void PromouteLeagueDescription::SetProgress(int newValue) {
    // Eight ticks, from 0.02 to 0.16 seconds, accompany the start of the move. A hidden plate or
    // an unchanged score stays silent.
    if (gameObject()->activeInHierarchy() && newValue != _nowValue) {
        const auto& clip = Marvolt::Brickmoor::GameSoundManager::Instance().progress_count;
        for (int i = 1; i <= 8; ++i)
            engine::Tweens::DelayedCall(0.02f * static_cast<float>(i), [clip] {
                engine::Audio::PlaySound(clip);
            }).SetTarget(this);
    }
    // Has to come before the new value is stored, since the bar starts from the old one.
    if (ChestHeroCardProgressbarView* bar = ProgressBar.get())
        bar->SetTween(_nowValue, newValue, _endValue, BarSeconds);
    _nowValue = newValue;
    // Strictly above: with a promotion score of 1000, a score of 1000 fills the bar but brings no
    // arrow, and 1001 does. This method only raises the arrow; ResetProgress lowers it.
    if (newValue > _endValue)
        if (engine::SpriteRenderer* arrow = LevelUpArrow.get()) {
            engine::Tweens::Kill(arrow);
            // This fade belongs to the arrow, so the kill in OnDestroy, which is for the plate's
            // own tweens, does not cover it. The reference lets the callback find out whether the
            // plate still exists.
            engine::Ref<PromouteLeagueDescription> self(this);
            engine::Tweens::Fade(arrow, 1, BarSeconds).SetTarget(arrow).OnComplete([self] {
                if (PromouteLeagueDescription* plate = self.get())
                    plate->WriteDescription();
            });
        }
}

void PromouteLeagueDescription::SetActiveState(bool state) {
    CanShow = state;
    gameObject()->SetActive(state);
}

PromouteLeagueDescription* PromouteLeagueDescription::Build(engine::Transform* parent, engine::Vector3 at,
                                                            int order) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("PromouteLeagueDescription", parent, false);
    root->transform()->SetLocalPosition(at);
    auto* back = Sliced(root, "UI/Results/row", {8.8f, 1.9f}, order, PlateLayer);
    auto* description = Label(Child(root, "Description", {-0.5f, 0.45f, -0.02f}), 0.34f, Ink, order + 3, 7.2f,
                              {}, PlateLayer);
    auto* barObject = Child(root, "Bar", {-0.5f, -0.35f, -0.02f});
    // The back is 0.12 larger than the fill both ways, 6.52 by 0.54, which leaves a rim around it.
    Sliced(barObject, "UI/Results/bar_back", {BarWidth + 0.12f, BarHeight + 0.12f}, order + 2, PlateLayer);
    auto* fill = Sliced(Child(barObject, "Fill", {-BarWidth / 2, 0, -0.01f}), "UI/Results/bar_fill",
                        {BarWidth, BarHeight}, order + 3, PlateLayer);
    auto* count =
        Label(Child(barObject, "Count", {0, 0.02f, -0.02f}), 0.3f, White, order + 4, 0, {}, PlateLayer);
    auto* bar = barObject->AddComponent<ChestHeroCardProgressbarView>();
    bar->progressSprite = fill;
    bar->progressText = count;
    auto* arrowObject = Child(root, "LevelUpArrow", {3.75f, 0, -0.03f});
    arrowObject->transform()->SetLocalScale({0.9f, 0.9f, 1});
    auto* arrow = Picture(arrowObject, "Tournament/levelup_arrow", order + 4, PlateLayer);
    // Transparent from the start, so the arrow does not show before a score has passed the mark.
    arrow->color.a = 0;
    auto* plate = root->AddComponent<PromouteLeagueDescription>();
    plate->Description = description;
    plate->BackgroundSprite = back;
    plate->LevelUpArrow = arrow;
    plate->ProgressBar = bar;
    root->SetActive(true);
    return plate;
}
