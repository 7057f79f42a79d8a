#pragma once
// The hint strip at the bottom of the game screen: one in-game hint at a time with its icon,
// a new random hint every 45 seconds (the old one slides down out of the strip in 0.5 s and
// the new one comes up in 0.4 s), and above the strip an action line on which the tutorials
// tell the player what to do next. The strip slides up once the first-run tutorial has given
// its gift; before that it only announces itself (BannerShown) at every game start. Once the
// advertising banner has appeared the hint and its icon stay hidden for the run, since that
// banner takes their place. A language change retranslates the hint and the action line.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "foundation/Event.h"

#include <string>

namespace Marvolt {
class Text;
}

class InfoBanner : public engine::Component {
public:
    // Seconds a hint stays, and the two halves of its change.
    static constexpr float HintSeconds = 45;
    static constexpr float HintOutSeconds = 0.5f;
    static constexpr float HintInSeconds = 0.4f;
    // How far the hint label travels out of the strip and back.
    static constexpr float HintTravel = 10;
    // How far the strip rises when shown, and the seconds it takes.
    static constexpr float BannerRise = 8;
    static constexpr float BannerSlideSeconds = 0.2f;
    // Local heights of the action line under the strip's group: set while the strip is up,
    // set while it is down (the same place on screen), removed.
    static constexpr float ActionShownY = -0.5f;
    static constexpr float ActionWaitingY = 7.5f;
    static constexpr float ActionRemovedY = -7;
    static constexpr float ActionSlideSeconds = 0.3f;

    // The layout, set by its template.
    engine::Ref<Marvolt::Text> _text;
    engine::Ref<engine::SpriteRenderer> _icon;
    engine::Ref<engine::Transform> _bannerGroup;
    engine::Ref<engine::Transform> _actionLine;
    engine::Ref<Marvolt::Text> _actionText;

    // The banner of the run; null before it is created and once it is gone.
    static InfoBanner* Instance();
    // The strip has slid in; also raised at every try before the tutorial gift. The same
    // event as the UI's LayoutSignals::BannerShown, which the popups' frames follow.
    static Marvolt::Event<>& BannerShown();

    bool BannerShowed() const { return _bannerShowed; }
    void SetBannerShowed(bool value) { _bannerShowed = value; }
    // Shows the text of the key on the action line and slides the line into view.
    void SetActionText(const std::string& key);
    // Slides the action line away; its key stays, so a language change still retranslates it.
    void RemoveActionText();
    // Slides the strip down out of view.
    void HideBanner();
    const std::string& ActionKey() const { return _actionKey; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void OnTallScreen();
    void OnLanguageChanged();
    void OnAdBannerShown();
    void SetHint(const std::string& text);
    // Waits delay seconds, then changes the hint and starts itself again with 45 s.
    static engine::Routine Rotation(engine::Ref<InfoBanner> banner, float delay);
    void StartRotation(float delay);
    void ChangeHint();

    bool _bannerShowed = false;
    std::string _actionKey;
    engine::Vector3 hintRest_{};

    Marvolt::HandlerId gameLoaded_ = 0;
    Marvolt::HandlerId gameStart_ = 0;
    Marvolt::HandlerId language_ = 0;
    Marvolt::HandlerId sabre_ = 0;
    Marvolt::HandlerId adBanner_ = 0;
};
