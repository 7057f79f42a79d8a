#pragma once
// The strip at the top of the store that shows the running special offer. When an offer
// starts it takes the offer's view from the pool, moves the rest of the store down, makes the
// scroll longer and slides the view in from the left; every second it shows the run's time
// left; when the run ends (or the offer is bought) it waits its hide delay, slides the view
// out, gives it back and puts the store as it was. Every slide, move and length change takes
// 0.5 s. Once per launch, at the first start of play that allows it, it opens the offer window
// (after a side menu or a popup under way has closed). It lives beside the store side menu
// and is the one strip (Instance).
//
// The scroll's content length is counted as the store's own: 36 without an offer and 50 with
// one; the hint banner adds 3 (4 on a high screen), a tall screen makes them 30 and 44.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "store/SpecialOffer.h"
#include "text/Text.h"

#include <memory>

namespace Marvolt::Brickmoor::UI {
class UISideStore;
}

namespace Marvolt::Brickmoor::StoreSystem {

class SpecialOfferView;

class UISpecialOffers : public engine::Component {
public:
    static constexpr float AnimationDuration = 0.5f;
    // How far an offer on show pushes the rest of the store down, in world units, and how far
    // the store's scroll travels for one unit of content length.
    static constexpr float StripHeight = 4.8f;
    static constexpr float TravelPerLength = StripHeight / 14.0f;

    // Layout; the positions are the template's (the store's layout sets its own).
    engine::Ref<engine::Transform> _specialOffersParent;
    engine::Ref<engine::Transform> _nonSpecialOfferContent;
    engine::Ref<Marvolt::Text> _delayTimerText;
    engine::Vector3 specialOfferStartPosition{-20, 0.5f, 0};
    engine::Vector3 specialOfferEndPosition{0.25f, 0.5f, 0};
    engine::Vector3 nonSpecialOfferContentWithSpecialOfferPosition{0, -25, 0};
    engine::Vector3 nonSpecialOfferContentWithoutSpecialOfferPosition{0, -12, 0};

    static UISpecialOffers* Instance();
    // A view is shown.
    static bool SpecialOfferShowed();
    // The view shown, or null.
    static SpecialOfferView* GetCurrentSpecialOffer();

    float ScrollContentLength() const { return _scrollContentLength; }
    float LengthWithSpecialOffer() const { return _scrollContentLengthWithSpecialOffer; }
    float LengthWithoutSpecialOffer() const { return _scrollContentLengthWithoutSpecialOffer; }
    float DelayBeforeOfferHide() const { return _delayBeforeOfferHide; }

    // The game-start step that opens the offer window once per launch.
    void ShowSpecialOfferWindow();
    void ShowSpecialOffer();

    void OnDelayTimerComplete(const std::shared_ptr<SpecialOffersSystem::SpecialOffer>& offer);
    void OnDurationTimerTick(float seconds);
    void OnDurationTimerComplete();
    void OnDelayTimerTick(float seconds);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBannerShown();
    void OnSabreAspectRatio();
    void OnShowComplete();
    void SlideOut();
    void OnHideComplete();
    void TweenLength(float to, bool placePlate);
    void SetLength(float length);
    UI::UISideStore* Store() const;

    SpecialOfferView* _specialOfferView = nullptr;
    float _scrollContentLengthWithSpecialOffer = 50;
    float _scrollContentLengthWithoutSpecialOffer = 36;
    float _scrollContentLength = 36;
    float _delayBeforeOfferHide = 0;
    int lengthGeneration_ = 0;
};

} // namespace Marvolt::Brickmoor::StoreSystem
