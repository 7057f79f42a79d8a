/*
 * Runs the popup as a short sequence steered by _status, tapShown_ and collected_. Open clears
 * what an earlier showing left and lets BuildCard fill _cards; OnOpen then either closes at once,
 * when there is no card, or calls OnTap itself to start the deal. DealWave plays the opening and
 * passes the cards on to ChestDealing, with ShowTap as the callback that offers the tap again. The
 * player's tap comes back to OnTap, which sends the card off and ends in CloseRewardPanel, where
 * the opener's Closed callbacks are handed on and Finish is called.
 */
#include "chests/LeagueBonusHeroPopUp.h"

#include "chests/ChestContent.h"
#include "chests/ChestContentAnimationView.h"
#include "chests/ChestContentFactory.h"
#include "chests/ChestDealing.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/PoolObjects.h"
#include "gameui/ScreenAnswers.h"
#include "gameui/TournamentAnswers.h"
#include "heroes/Hero.h"
#include "heroes/HeroServices.h"
#include "heroes/HeroesController.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/PopupContent.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <algorithm>
#include <utility>

BRICKMOOR_SCREEN(LeagueBonusHeroPopUp, PopupRegisterAttribute(PopupID::LeagueBonusHero))

namespace {

using Marvolt::Localization::Texts;
using Marvolt::UI::ViewParam;

// In the popup's units (the popup stands 8 under the screen's middle).
constexpr float ContentY = 8;
constexpr float TapY = 1.4f;

} // namespace

// Reads the carriers of the animation view, not _cards, so it lists the cards laid out on the
// table; carriers without a card are skipped and a missing view gives an empty list.
std::vector<ChestCardAnimationView*> LeagueBonusHeroPopUp::TableCards() const {
    std::vector<ChestCardAnimationView*> cards;
    if (const ChestBonusAnimationView* view = _chestAnimation.get())
        for (ChestContentAnimationView* carrier : view->Carriers())
            if (ChestCardAnimationView* card = carrier->Card())
                cards.push_back(card);
    return cards;
}

void LeagueBonusHeroPopUp::Awake() {
    Popup::Awake();
    if (TouchItem* tap = _tapButton.get())
        tap->OnClick.Add(engine::WhileAlive(this, &LeagueBonusHeroPopUp::OnTap), this);
    ShowTap(false);
}

void LeagueBonusHeroPopUp::OnDestroy() {
    if (TouchItem* tap = _tapButton.get())
        tap->OnClick.RemoveOwner(this);
    StopRoutines();
    Popup::OnDestroy();
}

void LeagueBonusHeroPopUp::StopRoutines() {
    if (routine_)
        engine::StopRoutine(routine_);
    routine_ = {};
}

// tapShown_ is the gate OnTap tests, so it has to change together with the button; only OnOpen
// sets it by itself, to let its own call through while the button stays hidden.
void LeagueBonusHeroPopUp::ShowTap(bool shown) {
    tapShown_ = shown;
    ChestDealing::ShowTapButton(_tapButton.get(), shown);
}

// "showBonusHero" wins when both keys are present, and a failed search there does not fall back on
// "heroInfo". Whenever no hero is found, hero_ stays None and no card is added, which OnOpen takes
// as the sign to close.
void LeagueBonusHeroPopUp::BuildCard(const ViewParam* values) {
    hero_ = HeroId::None;
    int count = 0;
    bool granted = false;
    HeroesController& heroes = HeroesController::Instance();
    if (values && values->ContainsKey("showBonusHero")) {
        const BonusHeroProperties left = LeagueBonus(TournamentAnswers::Current().PrevLeagueType());
        // None is ruled out by hand: a hero without a bonus would equal it and be shown for a
        // league that has none.
        for (const auto& hero : heroes.AllHeroes())
            if (left != BonusHeroProperties::None && hero->heroInfo &&
                hero->heroInfo->BonusProperties == left) {
                hero_ = hero->Id();
                count = hero->CardsToUnlock();
                break;
            }
    } else if (values && values->ContainsKey("heroInfo")) {
        const auto [id, cards] = values->Get<std::pair<HeroId, int>>("heroInfo");
        if (heroes.GetHero(id) && cards > 0) {
            hero_ = id;
            count = cards;
            granted = values->ContainsKey("cardsGranted") && values->Get<bool>("cardsGranted");
        }
    }
    if (hero_ == HeroId::None)
        return;
    _cards = ChestContentFactory::Get(ChestContent(0, 0, 0, 0, 0, {{hero_, count}}));
    if (granted)
        for (ChestCardAnimationView* card : _cards)
            card->MarkGranted();
}

void LeagueBonusHeroPopUp::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // A deal left from an earlier showing must stop before _cards is released and refilled, or it
    // would go on dealing from the new cards.
    StopRoutines();
    ScreenAnswers::Current().PlayConfetti();
    if (auto* frame = PopupContent.get())
        if (auto* settings = frame->Settings())
            settings->SetReward();
    Popup::Open(viewParam);
    ViewParam* values = viewParam.get();
    // The callbacks are taken out and left null in the parameter, so that a second reader of it
    // cannot run them again. Closed waits in _closed for CloseRewardPanel, Action in opened_ for
    // OnOpen.
    if (values && values->Closed)
        _closed.push_back(std::exchange(values->Closed, nullptr));
    opened_ = values ? std::exchange(values->Action, nullptr) : nullptr;
    ShowTap(false);
    collected_ = false;
    for (ChestCardAnimationView* card : _cards)
        Marvolt::PoolObjects::Release(card);
    _cards.clear();
    wave_ = 0;
    dealt_ = 0;
    ChestContentAnimationView::Reset();
    if (ChestRewardPanelView* panel = _rewardPanel.get())
        panel->Reset();
    BuildCard(values);
    _status = ChestPopupStatus::Locked;
    _startCardsCount = static_cast<int>(_cards.size());
}

void LeagueBonusHeroPopUp::OnOpen() {
    Popup::OnOpen();
    if (auto action = std::exchange(opened_, nullptr))
        action();
    if (_startCardsCount == 0) {
        CloseRewardPanel();
        return;
    }
    if (ChestBonusAnimationView* view = _chestAnimation.get())
        view->PlayAppearAnimation(_startCardsCount);
    // The card is dealt without waiting for the player.
    tapShown_ = true;
    OnTap();
}

void LeagueBonusHeroPopUp::OnTap() {
    if (!tapShown_ || collected_)
        return;
    ChestBonusAnimationView* view = _chestAnimation.get();
    switch (_status) {
    case ChestPopupStatus::Locked:
    case ChestPopupStatus::Unlocked:
        if (view) {
            engine::Transform* t = view->transform();
            if (t->localScale() != _chestScale)
                engine::Tweens::Scale(t, _chestScale, 0.05f);
        }
        if (!_cards.empty()) {
            StopRoutines();
            // The first deal starts at once, as dealt_ is 0; with cards dealt before, the wave
            // waits NextWaveDelay.
            routine_ = engine::StartRoutine(this, DealWave(dealt_ > 0 ? ChestDealing::NextWaveDelay : 0));
        }
        ShowTap(false);
        break;
    case ChestPopupStatus::LastItem:
    case ChestPopupStatus::Closed:
        if (view) {
            // The flights start before CloseRewardPanel resets the carriers: a card tapped away
            // before its reveal has ended grants its cards on that flight.
            view->PlayOffAnimationCards();
            view->PlayOffAnimationChest();
        }
        ShowTap(false);
        CloseRewardPanel();
        break;
    }
}

bool LeagueBonusHeroPopUp::OnBackKey() {
    // Back counts as a tap only once _cards is empty and the tap is offered; during the deal it
    // does nothing.
    if (_cards.empty() && tapShown_)
        OnTap();
    return true;
}

engine::Routine LeagueBonusHeroPopUp::DealWave(float delay) {
    if (delay > 0)
        co_await engine::WaitForSeconds(delay);
    ChestBonusAnimationView* view = _chestAnimation.get();
    // This block belongs to the first wave. Setting Unlocked in it makes a later DealWave skip it
    // and go straight to DealCards.
    if (_status == ChestPopupStatus::Locked) {
        if (Marvolt::Text* label = _tapLabel.get())
            label->SetTextValue(Texts::Monolog_description_continue());
        ChestContentAnimationView::GenerateCardPosition(
            std::min(static_cast<int>(_cards.size()), ChestDealing::WaveSize));
        ChestCardAnimationView* card = ChestDealing::Take({_cards, wave_, dealt_, _status});
        if (view)
            view->PlayOpenAnimation(card, true);
        _status = ChestPopupStatus::Unlocked;
        co_await engine::WaitForSeconds(ChestDealing::NextStepDelay);
    }
    co_await ChestDealing::DealCards(
        {_cards, wave_, dealt_, _status},
        [view](ChestCardAnimationView* card) {
            if (view)
                view->PlayNextAnimation(card);
        },
        [this] { ShowTap(true); });
    routine_ = {};
}

void LeagueBonusHeroPopUp::CloseRewardPanel() {
    if (collected_)
        return;
    // Set first, so that a further tap or call returns at once and the callbacks are handed on a
    // single time until Open clears the flag.
    collected_ = true;
    StopRoutines();
    if (ChestRewardPanelView* panel = _rewardPanel.get())
        panel->Reset();
    ShowTap(false);
    if (Marvolt::Text* label = _tapLabel.get())
        label->SetTextValue(Texts::Chest_touch_for_next());
    ChestContentAnimationView::Reset();
    for (ChestCardAnimationView* card : _cards)
        Marvolt::PoolObjects::Release(card);
    _cards.clear();
    HeroServices::CheckHeroAndBuildingsToNotificationCount();
    // The closing lambda holds its own copy of the callbacks and needs nothing of the popup when
    // it runs, while _closed is left empty for the next showing. It is added before Finish, so it
    // is in place when the closing completes.
    Callbacks callbacks = std::exchange(_closed, {});
    AddOnCloseComplete([callbacks] {
        for (const auto& callback : callbacks)
            if (callback)
                callback();
    });
    Finish();
}

void LeagueBonusHeroPopUp::OnClose() {
    ScreenAnswers::Current().StopConfettiImmediately();
    StopRoutines();
    ShowTap(false);
    Popup::OnClose();
}

engine::GameObject* LeagueBonusHeroPopUp::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* content = Child(root, "BonusAnimation", {0, ContentY, -0.1f});
    auto* view = content->AddComponent<ChestBonusAnimationView>();
    view->chestContentAnimationViewParent = Child(content, "Contents", {0, 0, -0.4f})->transform();
    auto* panel = ChestRewardPanelView::Build(Child(root, "RewardPanel", {0, 13.5f, -0.3f}));
    const ChestDealing::TapButton tap = ChestDealing::BuildTapButton(root, TapY);
    auto* popup = root->AddComponent<LeagueBonusHeroPopUp>();
    popup->_chestAnimation = view;
    popup->_rewardPanel = panel;
    popup->_tapButton = tap.button;
    popup->_tapLabel = tap.label;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    // Activated last: Awake hooks _tapButton and hides it, so the fields must be filled by then.
    root->SetActive(true);
    return root;
}

void LeagueBonusHeroPopUp::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName, &BuildTemplate);
}
