#pragma once
// The additional chest (popup 17), offered after a chest and by the flying visitor: a Gift
// chest for a rewarded video ("AdditionalChestPopup"), or, chosen at random among the tasks
// not yet done, a social task that earns TaskCrystals crystals and then the Gift chest when the
// popup closes: log in with the social login (the local account on this desktop, through the
// tournament's login), or follow the game's photo page or video channel (two pages of the link
// rule). Each opening draws from 1 to 10 per task in the order login, photo page, video
// channel; an even draw takes the task, and with none taken the plain offer shows.
//
// A follow task is done only when its crystals are granted: its page opened and the game
// came back from the background. A page that never takes the game away leaves the task
// offered, grants nothing and gives no chest. The login task counts as done by a player id
// that is not empty, and only a success that leaves one grants. A failed or cancelled login
// says so and can be tried again. The Gift chest follows only a task that succeeded; the
// crystals are granted and saved at once, the chest through the chest popup (kept pending).
// Cancel raises Cancelled and closes the popup. On a tall screen the layout moves up once.

#include "chests/ChestFigure.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "foundation/Event.h"
#include "ui/Popup.h"

#include <functional>
#include <string>

class TouchItem;
namespace Chests {
class RoundLightAnimation;
}
namespace Marvolt::Localization {
class MVLTextLocalizer;
}

class AdditionalChestPopup : public Marvolt::UI::Popup {
public:
    static constexpr const char* TemplateName = "ChestAdditionalPopup";
    static constexpr const char* VideoPlace = "AdditionalChestPopup";
    static constexpr int TaskCrystals = 15;
    // The chest's sound: its first play after the opening and its repeat, in seconds.
    static constexpr float ChestSoundDelay = 0.5f;
    static constexpr float ChestSoundRepeat = 2.3f;
    // The layout's place on a screen that is not tall (a tall one moves it to 0), and the paper.
    static constexpr float LayoutY = 0.6f;
    static constexpr float PaperWidth = 10.0f;
    static constexpr float PaperHeight = 10.0f;

    enum class SubscribeType : int { None = 0, Instagram = 1, Youtube = 2, WeChat = 3 };
    static std::string SubscribeTypeName(SubscribeType type);
    // The content of an opening: each task not done takes its draw (1 to 10) in turn, and the
    // first even one wins; None is the plain offer.
    static SubscribeType ChooseTask(bool loggedIn, bool photoDone, bool videoDone,
                                    const std::function<int()>& draw);

    // The video was watched; the cancel button was tapped.
    static Marvolt::Event<>& Watched();
    static Marvolt::Event<>& Cancelled();

    engine::Ref<TouchItem> CancelButton, WatchButton, ChestWatchButton, SubscribeButton;
    engine::Ref<engine::Transform> LayoutParent, RewardContent;
    engine::Ref<engine::GameObject> InstContent;
    engine::Ref<engine::SpriteRenderer> RewardSprite;
    engine::Ref<Chests::RoundLightAnimation> RoundLight;
    engine::Ref<Marvolt::Localization::MVLTextLocalizer> RewardDesc, RewardButtonLocalizer;
    engine::Ref<engine::SkeletonAnimation> ChestAnimation;

    SubscribeType Task() const { return subscribeType_; }
    // A task was started and has not failed.
    bool TaskStarted() const;
    bool TaskSucceeded() const { return taskSucceeded_; }
    const std::string& LoginSpriteName() const { return loginSprite_; }

    void Awake() override;
    void OnDestroy() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnOpen() override;
    void Close() override;
    void OnClose() override;

    void Watch();
    void StartTask();

    static engine::GameObject* BuildTemplate(engine::Transform* parent);
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void ShowTask(SubscribeType type);
    void ShowPlain();
    void SetSubscribeCollider(bool on);
    void ApplyTallLayout();
    void Unlisten();
    void OnPaused(bool paused);
    void OnLoginSuccess();
    void OnLoginFailure();
    void GrantTask(const std::string& reason);
    engine::Routine ChestSound();

    SubscribeType subscribeType_ = SubscribeType::None;
    float rewardContentY_ = 0;
    std::string loginSprite_ = "Wechat";
    bool taskSucceeded_ = false;
    bool wentAway_ = false;
    bool chestSound_ = false;
    bool tallApplied_ = false;
    engine::RoutineHandle soundRoutine_;
    Marvolt::HandlerId pausedHandler_ = 0, loginSuccessHandler_ = 0, loginFailureHandler_ = 0;
};
