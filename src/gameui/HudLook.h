#pragma once
// The look of the game screen's HUD, in one place: the names of its pictures (drawn by
// tools/art/make_hud_pictures.py), their sizes and places on the portrait screen in world
// units, the sorting layer and orders they draw in, and the few helpers every HUD part
// builds its pictures, labels and sparks with.

#include "engine/Math.h"
#include "text/Text.h"

#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace HudLook {

// Every HUD picture draws in this sorting layer, above the board's pieces.
inline constexpr const char* Layer = "GUI";
inline constexpr int PanelOrder = 0;
inline constexpr int IconOrder = 2;
inline constexpr int LabelOrder = 4;
inline constexpr int BadgeOrder = 6;
inline constexpr int BadgeLabelOrder = 8;
inline constexpr int EffectOrder = 10;

// Text colours.
inline constexpr Marvolt::Color32 White{255, 255, 255, 255};
inline constexpr Marvolt::Color32 Cream{255, 243, 214, 255};
inline constexpr Marvolt::Color32 Ink{58, 42, 34, 255};
inline constexpr engine::Color SparkGold{1.0f, 0.79f, 0.24f, 1};
inline constexpr engine::Color SparkWhite{1, 1, 1, 1};

// The score panel (the top middle) and the move counter beside it.
inline const std::string ScorePanel = "HUD/score_panel";
inline constexpr engine::Vector2 ScorePanelSize{4.8f, 1.7f};
inline const std::string ScoreStar = "HUD/score_star";
inline constexpr engine::Vector3 ScoreStarAt{-1.75f, 0.05f, -0.01f};
inline constexpr engine::Vector3 ScoreLabelAt{0.4f, 0.02f, -0.02f};
inline constexpr float ScoreLabelSize = 0.95f;
inline const std::string StepsPanel = "HUD/steps_panel";
inline constexpr engine::Vector2 StepsPanelSize{2.5f, 1.1f};
inline const std::string StepsIcon = "HUD/steps_icon";
inline constexpr engine::Vector3 StepsIconAt{-0.72f, 0.02f, -0.01f};
inline constexpr engine::Vector3 StepsLabelAt{0.32f, 0.0f, -0.02f};
inline constexpr float StepsLabelSize = 0.6f;

// The booster buttons: a rounded tile with the booster's picture and a count badge.
inline const std::string BoosterUndo = "HUD/booster_undo";
inline const std::string BoosterShuffle = "HUD/booster_shuffle";
inline const std::string BoosterChange = "HUD/booster_change";
inline const std::string BoosterDestroy = "HUD/booster_destroy";
inline constexpr engine::Vector2 BoosterSize{2.1f, 2.1f};
inline const std::string CountBadge = "HUD/count_badge";
inline constexpr engine::Vector3 CountBadgeAt{0.72f, 0.72f, -0.05f};
inline constexpr float CountLabelSize = 0.5f;

// The rank button: a plate with a cup and the player's place.
inline const std::string RankPanel = "HUD/rank_panel";
inline constexpr engine::Vector2 RankPanelSize{2.5f, 1.1f};
inline const std::string RankIcon = "HUD/rank_icon";
inline constexpr engine::Vector3 RankIconAt{-0.72f, 0.02f, -0.01f};
inline constexpr engine::Vector3 RankLabelAt{0.32f, 0.0f, -0.02f};
inline constexpr float RankLabelSize = 0.6f;

// The round buttons.
inline const std::string MenuButton = "HUD/menu_button";
inline constexpr float MenuButtonSize = 1.26f;
inline const std::string RetryButton = "HUD/retry_button";
inline constexpr float RetryButtonSize = 1.1f;
inline const std::string RouletteButton = "HUD/roulette_button";
inline constexpr float RouletteButtonSize = 1.26f;
// The ring of free-spin lights round the roulette button's wheel.
inline constexpr float RouletteLightsRadius = 0.46f;
inline constexpr float RouletteLightScale = 0.32f;
inline const std::string CancelButton = "HUD/cancel_button";
inline constexpr float CancelButtonSize = 1.1f;

// Where the HUD's parts stand on the portrait screen (10.8 x 19.2 units, the board's tray
// from y 4.7 down to -5.6 and the tab bar below -7.7). The top group: the menu button and the
// rank button in the top corners, the score between them, the move counter under the score,
// the retry and roulette buttons beside it. The bottom group: the four booster buttons (Undo,
// Shuffle, Change, Destroy) between the board and the tab bar.
inline constexpr engine::Vector3 MenuButtonAt{-4.5f, 8.5f, 0};
inline constexpr engine::Vector3 ScoreAt{0, 8.35f, 0};
inline constexpr engine::Vector3 RankAt{3.95f, 8.5f, 0};
inline constexpr engine::Vector3 StepsAt{0, 6.75f, 0};
inline constexpr engine::Vector3 RetryAt{-4.5f, 6.75f, 0};
inline constexpr engine::Vector3 RouletteAt{4.5f, 6.75f, 0};
inline constexpr engine::Vector3 CancelAt{4.55f, 5.45f, -0.5f};
// The free gift's button under the retry button, its countdown under it.
inline constexpr engine::Vector3 FreeGiftAt{-4.5f, 5.5f, 0};
inline constexpr float BoostersY = -6.68f;
inline constexpr float BoosterSpacing = 2.45f;
inline constexpr float BoosterScale = 0.86f;

// A shared picture: the frame marks its area (11 x 16 units from y 9.4 down to -6.6, its
// pivot on the board's middle), the golden border runs round it and the logo stands under
// the board.
inline const std::string ScreenshotFrame = "HUD/screenshot_frame";
inline const std::string ScreenshotBorder = "HUD/screenshot_border";
inline constexpr engine::Vector2 ScreenshotFrameSize{11, 16};
inline constexpr engine::Vector3 ScreenshotFrameAt{0, -0.42f, 0};
inline constexpr engine::Vector3 ScreenshotBorderAt{0, 1.4f, -0.6f};
inline const std::string ShareLogo = "logo_share";
inline constexpr engine::Vector3 ShareLogoAt{0, -5.92f, -0.5f};
inline constexpr float ShareLogoScale = 0.42f;

// The title ribbon of the store's and the missions' side menus.
inline const std::string SideTitle = "HUD/side_title";
inline constexpr engine::Vector3 SideTitleAt{0, 8.2f, 0};
inline constexpr float SideTitleLabelSize = 0.7f;

// A side menu's panel, inactive, at x along the side-menu strip: its title ribbon showing the
// text of the key.
engine::GameObject* SidePanel(engine::Transform* strip, const char* name, float x,
                              const std::string& titleKey);

// A picture on the object in the HUD's layer.
engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& sprite, int order);
// A bold label for numbers, white unless told otherwise.
Marvolt::Text* NumberLabel(engine::GameObject* go, float size, Marvolt::Color32 color = White,
                           int order = LabelOrder);
// A short burst of particles showing the picture (an effect's spark or star) on a child of
// the object, still until played.
engine::ParticleSystem* Sparks(engine::GameObject* parent, const char* name, const char* sprite,
                               engine::Color color, int count);
inline constexpr const char* Spark = "FX/spark";
inline constexpr const char* Star = "FX/star";

} // namespace HudLook
