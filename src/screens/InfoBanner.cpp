/*
 * Drives the hint strip from events that Start subscribes to: game load, language change, tall
 * screen and advertising banner. A game load leads to Show, which raises the strip and starts the
 * hint rotation, or waits for the next game start if the tutorial gift is still to come. The
 * rotation renews itself: a timed routine calls ChangeHint, and the end of its second tween starts
 * the next wait. Handler ids are kept so that OnDestroy can unsubscribe, and 0 marks a
 * subscription that is not held.
 */
#include "screens/InfoBanner.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Tweens.h"
#include "foundation/Application.h"
#include "foundation/Loading.h"
#include "foundation/MainThreadHelper.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"
#include "ui/LayoutSignals.h"

#include <optional>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Localization::Texts;
namespace Loading = Marvolt::Brickmoor::Loading;

struct BannerState {
    engine::Ref<InfoBanner> instance;
};

// Creates the shared state on first use. The reset callback registered with it empties the
// optional, so the next call starts again with no banner.
BannerState& State() {
    static std::optional<BannerState> state;
    if (!state) {
        state.emplace();
        engine::Resettable::Register([] { state.reset(); });
    }
    return *state;
}

} // namespace

InfoBanner* InfoBanner::Instance() { return State().instance.get(); }

// The screens' frames lay themselves out by the banner too, so it is the UI's own event.
Marvolt::Event<>& InfoBanner::BannerShown() { return Marvolt::UI::LayoutSignals::BannerShown(); }

void InfoBanner::Awake() { State().instance = this; }

void InfoBanner::Start() {
    // Recorded before any hint animation moves the label, since ChangeHint computes both of its
    // heights from this value.
    if (Marvolt::Text* text = _text.get())
        hintRest_ = text->transform()->localPosition();
    if (Board* board = Board::Instance())
        gameLoaded_ = board->OnGameLoaded.Add([this] { Show(); });
    language_ = Marvolt::Localization::Settings::ChangeLanguage().Add(
        [this](Marvolt::Localization::LanguageId) { OnLanguageChanged(); });
    sabre_ = Loading::Loading::SabreAspectRatio().Add([this] { OnTallScreen(); });
    // Covers a tall-screen event that fired before this component started. The subscription above
    // must come first, because OnTallScreen removes it through sabre_.
    if (Tutorial::Instance().IsSabre)
        OnTallScreen();
    adBanner_ = Services::AdvertisementService::Service().BannerShown.Add([this] { OnAdBannerShown(); });
    if (Marvolt::Brickmoor::App::Application::CheckTabletResolution()) {
        transform()->SetLocalScale({1.33f, 1.1f, 1});
        if (engine::Transform* group = _bannerGroup.get())
            engine::Tweens::LocalMoveY(group, group->localPosition().y - 0.2f, 0.1f);
    }
}

void InfoBanner::OnDestroy() {
    if (Board* board = engine::FindObjectOfType<Board>())
        board->OnGameLoaded.Remove(gameLoaded_);
    Board::GameStart().Remove(gameStart_);
    Marvolt::Localization::Settings::ChangeLanguage().Remove(language_);
    Loading::Loading::SabreAspectRatio().Remove(sabre_);
    Services::AdvertisementService::Service().BannerShown.Remove(adBanner_);
    // Another banner may have taken the slot in its own Awake by now; clearing it without this
    // check would lose that one.
    if (State().instance.get() == this)
        State().instance = nullptr;
}

void InfoBanner::OnTallScreen() {
    Loading::Loading::SabreAspectRatio().Remove(sabre_);
    sabre_ = 0;
    // Narrower on a tall screen, and flat: the strip's parts keep their drawing order by
    // their sorting orders.
    transform()->SetLocalScale({0.9f, 1, 0});
}

void InfoBanner::Show() {
    if (!Tutorial::IsGiftGiven()) {
        // Before the tutorial's gift: only announce, and try again at the next game start.
        BannerShown().SafeInvoke();
        // A held id means a retry is already waiting, so a second game load does not add another
        // handler.
        if (!gameStart_)
            gameStart_ = Board::GameStart().Add([this](Board&, const GameStartEventArgs&) {
                Board::GameStart().Remove(gameStart_);
                // The id has to be 0 before Show runs: if the gift is still missing, Show
                // subscribes again only when no id is held.
                gameStart_ = 0;
                Show();
            });
        return;
    }
    _bannerShowed = true;
    SetHint(Texts::ingameHints().RandomNext());
    // The rise is relative: from the template's -8 the group ends at 0. HideBanner takes the same
    // distance off again.
    if (engine::Transform* group = _bannerGroup.get())
        engine::Tweens::LocalMoveY(group, group->localPosition().y + BannerRise, BannerSlideSeconds);
    StartRotation(HintSeconds);
    BannerShown().SafeInvoke();
}

void InfoBanner::SetHint(const std::string& text) {
    if (Marvolt::Text* label = _text.get())
        label->SetTextValue(text);
    else
        engine::Log::Warning("Text is missing");
}

// Static and given a Ref, because the banner may be destroyed during the wait. In that case the
// chain simply ends here.
engine::Routine InfoBanner::Rotation(engine::Ref<InfoBanner> banner, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (InfoBanner* b = banner.get())
        b->ChangeHint();
}

void InfoBanner::StartRotation(float delay) {
    Marvolt::MainThreadHelper::StartRoutineFromMainThread(Rotation(engine::Ref<InfoBanner>(this), delay));
}

void InfoBanner::ChangeHint() {
    Marvolt::Text* label = _text.get();
    if (!label) {
        // Without a label there is nothing to animate, but the wait is started again so that the
        // rotation does not stop.
        StartRotation(HintSeconds);
        return;
    }
    engine::Transform* t = label->transform();
    engine::Ref<InfoBanner> self(this);
    engine::Tweens::Kill(t);
    // Both heights are absolute, so interrupted tweens cannot make the label drift. With the
    // template's rest height of -1.45 it goes down to -11.45 and comes back to -1.45.
    engine::Tweens::LocalMoveY(t, hintRest_.y - HintTravel, HintOutSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            InfoBanner* b = self.get();
            Marvolt::Text* hint = b ? b->_text.get() : nullptr;
            if (!hint)
                return;
            // The text is swapped at the lowest point, while the label is out of the strip.
            b->SetHint(Texts::ingameHints().RandomNext());
            engine::Tweens::LocalMoveY(hint->transform(), b->hintRest_.y, HintInSeconds).OnComplete([self] {
                if (InfoBanner* again = self.get())
                    again->StartRotation(HintSeconds);
            });
        });
}

void InfoBanner::OnLanguageChanged() {
    // The current hint is not translated in place; a random one is drawn again. The action line is
    // looked up by its stored key and so keeps its meaning.
    SetHint(Texts::ingameHints().RandomNext());
    if (!_actionKey.empty())
        if (Marvolt::Text* action = _actionText.get())
            action->SetTextValue(Texts::GetTextByKey(_actionKey));
}

// Acts on the first event only, then unsubscribes. The rotation is not stopped; it goes on with
// the label's object switched off.
void InfoBanner::OnAdBannerShown() {
    Services::AdvertisementService::Service().BannerShown.Remove(adBanner_);
    adBanner_ = 0;
    if (Marvolt::Text* text = _text.get())
        text->gameObject()->SetActive(false);
    if (engine::SpriteRenderer* icon = _icon.get())
        icon->gameObject()->SetActive(false);
}

void InfoBanner::HideBanner() {
    _bannerShowed = false;
    if (engine::Transform* group = _bannerGroup.get())
        engine::Tweens::LocalMoveY(group, group->localPosition().y - BannerRise, BannerSlideSeconds);
}

void InfoBanner::SetActionText(const std::string& key) {
    _actionKey = key;
    if (Marvolt::Text* action = _actionText.get())
        action->SetTextValue(Texts::GetTextByKey(key));
    // The line moves inside the group, so its height depends on where the group is. With the strip
    // down the group is at -8, and -8 + 7.5 gives the same -0.5 as a raised group at 0.
    if (engine::Transform* line = _actionLine.get())
        engine::Tweens::LocalMoveY(line, _bannerShowed ? ActionShownY : ActionWaitingY, ActionSlideSeconds);
}

void InfoBanner::RemoveActionText() {
    if (engine::Transform* line = _actionLine.get())
        engine::Tweens::LocalMoveY(line, ActionRemovedY, ActionSlideSeconds);
}
