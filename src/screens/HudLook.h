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
inline const std::string BoosterShuffle = "HUD/booster_shuffle";
inline const std::string BoosterChange = "HUD/booster_change";
inline const std::string BoosterDestroy = "HUD/booster_destroy";
inline constexpr engine::Vector2 BoosterSize{2.1f, 2.1f};
inline const std::string CountBadge = "HUD/count_badge";
inline constexpr engine::Vector3 CountBadgeAt{0.72f, 0.72f, -0.05f};
inline constexpr float CountLabelSize = 0.5f;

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
