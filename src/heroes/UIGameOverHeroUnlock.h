#pragma once
// The hero unlock popup (popup 22): the heroes unlocked and not yet announced, one after
// another in one opening: the figure's "appear", then "idle_1" or "idle_2" in turn, over the
// background of the hero's rarity ("flat_..."), with the hero's name, its skill lines,
// confetti, and buttons to go on (the next hero, or the popup's close after the last), close
// and share. Opened with no hero waiting it closes at once. Each opening lifts the popup
// frame's open position by 10 and each close lowers it again. Share saves the hero's picture
// as a PNG in the player's pictures folder and says where.

#include "common/HeroId.h"
#include "engine/AnimationSkeleton.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/RunState.h"
#include "foundation/Event.h"
#include "ui/Popup.h"

#include <string>

class TouchItem;
class UnlockedHeroSkillsDescriptionsView;

namespace Marvolt {
class Text;
}

struct UIGameOverHeroUnlockState {
    bool idleLoop = false;
    HeroId heroId = HeroId::None;
    bool closing = false;
    bool raised = false;
    bool empty = false;
    int shown = 0;
    std::string sharedPath;
    Marvolt::HandlerId continueHandler = 0, closeHandler = 0, shareHandler = 0;
};

class UIGameOverHeroUnlock : public Marvolt::UI::Popup, public engine::RunState<UIGameOverHeroUnlockState> {
public:
    static constexpr const char* TemplateName = "GameOverHeroUnlock";
    static constexpr float OpenRaise = 10;

    engine::Ref<TouchItem> ContinueButton;
    engine::Ref<TouchItem> CloseButton;
    engine::Ref<TouchItem> ShareButton;
    engine::Ref<engine::SpriteRenderer> HeroSprite;
    engine::Ref<engine::SpriteRenderer> RarityBG;
    engine::Ref<::UnlockedHeroSkillsDescriptionsView> SkillsDescriptions;
    engine::Ref<Marvolt::Text> HeroName;
    engine::Ref<engine::SkeletonAnimation> Animation;

    HeroId Shown() const { return heroId; }
    // Heroes shown in this opening.
    int ShownCount() const { return shown; }
    bool ShareShown() const;
    // The copy of the last shared picture, empty when none was saved.
    const std::string& SharedPath() const { return sharedPath; }

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;
    bool OnBackKey() override;

    void Continue();
    void Share();
    void ShareOnSuccess();

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

private:
    void ShowNext();
    void PlayIdle();
    void Lift(bool up);
};
