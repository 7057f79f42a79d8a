/*
 * Runs a chest from its opening parameters to its follow-up popup as a state machine over _status.
 * Open reads the parameters, fixes the content and builds the cards; OnOpen brings the chest in,
 * and Arrived allows the first tap. From then on OnTap moves things along: it starts DealWave,
 * sends the chest away or collects, while events of the chest and the summary panel report when
 * the next tap may come. The pending entry, held by pendingId_, follows the chest from Open to
 * CloseRewardPanel. Opener callbacks wait in afterClose_ until the right popup has closed.
 */
#include "chests/ChestPopup.h"

#include "chests/CardGenerator.h"
#include "chests/ChestContentAnimationView.h"
#include "chests/ChestContentFactory.h"
#include "chests/ChestContentGenerator.h"
#include "chests/ChestDealing.h"
#include "chests/ChestsSettings.h"
#include "chests/PendingChests.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/PoolObjects.h"
#include "heroes/HeroServices.h"
#include "heroes/HeroesController.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"
#include "ui/PopupContent.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <string>
#include <utility>

BRICKMOOR_SCREEN(ChestPopup, PopupRegisterAttribute(PopupID::ChestPopup))

namespace {

using Marvolt::Localization::Texts;
using Marvolt::UI::ViewParam;

// In the popup's units (the popup stands 8 under the screen's middle): the chest under the
// middle, the summary where the cards lay, the tap button at the bottom.
constexpr float ChestY = 4.8f;
constexpr float TapY = 1.4f;
constexpr float SummaryY = 13.5f;
constexpr float SummaryScale = 1;

// A missing key and a negative number both count as 0, so a fixed content can leave out what it
// does not give.
int IntOf(const ViewParam& values, const char* key) {
    if (!values.ContainsKey(key))
        return 0;
    return std::max(0, values.Get<int>(key));
}

// Relies on Envelope and Tutorial being the lowest and highest values of the enum; a type added
// outside that range would be refused as unknown.
bool IsKnown(ChestType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(ChestType::Envelope) && value <= static_cast<int>(ChestType::Tutorial);
}

// The popup's static events, forgotten by a test's reset.
struct ChestPopupEvents {
    Marvolt::Event<ChestType> claimed;
    Marvolt::Event<> cardGenerateCompelte;
};

ChestPopupEvents& StaticEvents() { return engine::ProcessWide<ChestPopupEvents>(); }

} // namespace

Marvolt::Event<ChestType>& ChestPopup::Claimed() { return StaticEvents().claimed; }
Marvolt::Event<>& ChestPopup::CardGenerateCompelte() { return StaticEvents().cardGenerateCompelte; }

std::vector<ChestCardAnimationView*> ChestPopup::TableCards() const {
    std::vector<ChestCardAnimationView*> cards;
    if (const ChestAnimationView* chest = _chestAnimation.get())
        for (ChestContentAnimationView* carrier : chest->Carriers())
            if (ChestCardAnimationView* card = carrier->Card())
                cards.push_back(card);
    return cards;
}

int ChestPopup::SummaryShown() const {
    int shown = 0;
    for (const auto& item : ChestRewardPanelView::Items())
        if (const ChestRewardPanelItemView* view = item.get(); view && view->IsShown())
            ++shown;
    return shown;
}

// Subscribes with this object as the owner, which is how OnDestroy finds the subscriptions again.
// A handler added here needs its RemoveOwner there.
void ChestPopup::Awake() {
    Popup::Awake();
    if (TouchItem* tap = _tapButton.get())
        tap->OnClick.Add(engine::WhileAlive(this, &ChestPopup::OnTap), this);
    PopupManager::OnCloseComplete().Add(engine::WhileAlive(this, &ChestPopup::OnPopupClosed), this);
    if (ChestAnimationView* chest = _chestAnimation.get()) {
        chest->AppearAnimationComplete.Add(engine::WhileAlive(this, &ChestPopup::Arrived), this);
        chest->DisappearAnimationComplete.Add(engine::WhileAlive(this, &ChestPopup::ChestGone), this);
    }
    if (ChestRewardPanelView* panel = _rewardPanel.get())
        panel->Showed.Add(
            [this] {
                // Showed may arrive when the chest is already collected; the button must not come
                // back then.
                if (_status == ChestPopupStatus::Closed && !collected_)
                    ShowTap(true);
            },
            this);
    ShowTap(false);
}

void ChestPopup::OnDestroy() {
    if (TouchItem* tap = _tapButton.get())
        tap->OnClick.RemoveOwner(this);
    PopupManager::OnCloseComplete().RemoveOwner(this);
    if (ChestAnimationView* chest = _chestAnimation.get()) {
        chest->AppearAnimationComplete.RemoveOwner(this);
        chest->DisappearAnimationComplete.RemoveOwner(this);
    }
    if (ChestRewardPanelView* panel = _rewardPanel.get())
        panel->Showed.RemoveOwner(this);
    StopRoutines();
    Popup::OnDestroy();
}

void ChestPopup::StopRoutines() {
    if (routine_)
        engine::StopRoutine(routine_);
    routine_ = {};
}

// Fills the fields for one opening and sets valid_ only at the end, so each early return leaves
// the opening invalid. The Closed callback and the pending id are read before the chest type is
// checked, because an invalid opening still has to run the one and finish the other.
void ChestPopup::ReadParameters(ViewParam* values) {
    valid_ = false;
    _hasAdditionalReward = false;
    _withoutHeroCheck = false;
    pendingId_ = 0;
    if (!values) {
        engine::Log::Warning("The chest popup was opened without a chest type");
        return;
    }
    // The exchange empties the callback in the parameters, so this popup alone holds it from here
    // on.
    if (values->Closed)
        _closed.push_back(std::exchange(values->Closed, nullptr));
    // The presence of this key is enough, whatever its value, while "withoutHeroCheck" must also
    // be true.
    _hasAdditionalReward = values->ContainsKey("additionalReward");
    _withoutHeroCheck = values->ContainsKey("withoutHeroCheck") && values->Get<bool>("withoutHeroCheck");
    if (values->ContainsKey("pendingChest"))
        pendingId_ = values->Get<int>("pendingChest");
    if (!values->ContainsKey("chestType")) {
        engine::Log::Warning("The chest popup was opened without a chest type");
        return;
    }
    _chestType = values->Get<ChestType>("chestType");
    if (!IsKnown(_chestType)) {
        engine::Log::Warning("The chest popup was opened with the unknown chest type " +
                             std::to_string(static_cast<int>(_chestType)));
        return;
    }
    valid_ = true;
}

// The first source that applies wins: the content stored with the pending chest, then fixed cards,
// then fixed consumables, then a generated content for the type. An opening with both fixed keys
// therefore gets the cards. The caller passes non-null values, since an opening without parameters
// is already invalid.
ChestContent ChestPopup::BuildContent(const ViewParam* values) {
    // An owed chest whose content was dealt when it was granted shows that very content.
    if (pendingId_)
        if (const PendingChest* owed = PendingChests::Instance().Find(pendingId_); owed && owed->HasContent)
            return PendingChests::ContentOf(*owed);
    if (values->ContainsKey("initForCards")) {
        CardGenerator::Cards cards = CardGenerator::Instance().FixedCards(
            IntOf(*values, "commonCards"), IntOf(*values, "rareCards"), IntOf(*values, "epicCards"));
        return ChestContent(cards.coins, 0, 0, 0, 0, std::move(cards.heroes));
    }
    if (values->ContainsKey("initForConsumables"))
        return ChestContent(IntOf(*values, "coin"), IntOf(*values, "crystal"), IntOf(*values, "shuffle"),
                            IntOf(*values, "change"), IntOf(*values, "destroy"), {});
    return ChestContentGenerator::Generate(_chestType);
}

// Clears what an earlier opening left, then prepares the whole chest before anything is shown.
// afterClose_ is deliberately not cleared here: its callbacks may still wait for another popup to
// close.
void ChestPopup::Open(Marvolt::UI::ViewParamPtr viewParam) {
    StopRoutines();
    if (TouchItem* tap = _tapButton.get())
        tap->Hide();
    tapShown_ = false;
    arrived_ = false;
    collected_ = false;
    if (auto* frame = PopupContent.get())
        if (auto* settings = frame->Settings())
            settings->SetReward();
    Popup::Open(viewParam);
    ViewParam* values = viewParam.get();
    ReadParameters(values);
    content_ = {};
    _cards.clear();
    wave_ = 0;
    dealt_ = 0;
    ChestContentAnimationView::Reset();
    if (ChestRewardPanelView* panel = _rewardPanel.get())
        panel->Reset();
    _status = ChestPopupStatus::Locked;
    if (!valid_) {
        _startCardsCount = 0;
        // A chest that cannot be shown is also taken off the pending list; 0 means there is no
        // entry.
        if (pendingId_)
            PendingChests::Instance().Finished(pendingId_);
        return;
    }
    Services::AnalyticsCollector& analytics = Services::AnalyticsCollector::Instance();
    if (values->ContainsKey("place"))
        analytics.GlobalChestOpened(ChestTypeName(_chestType), values->Get<std::string>("place"));
    content_ = BuildContent(values);
    // Stores the dealt content with the pending chest and takes the id to use from now on. Opening
    // that id again finds this content in BuildContent and does not generate another.
    pendingId_ = PendingChests::Instance().WithContent(
        pendingId_, _chestType, values->ContainsKey("place") ? values->Get<std::string>("place") : "",
        content_);
    _cards = ChestContentFactory::Get(content_);
    // Copied so that a card reports to its own chest even if pendingId_ has changed by the time
    // its reward is granted.
    const int pending = pendingId_;
    for (ChestCardAnimationView* card : _cards)
        card->rewarded = [pending](ChestCardAnimationView& granted) {
            PendingChests::Instance().Granted(pending, granted.Kind(), granted.Count(), granted.Hero());
        };
    CardGenerateCompelte().SafeInvoke();
    _startCardsCount = static_cast<int>(_cards.size());
    if (ChestAnimationView* chest = _chestAnimation.get())
        chest->Init(_chestType);
    if (ChestRewardPanelView* panel = _rewardPanel.get())
        panel->Init(content_);
    if (Marvolt::Text* label = _tapLabel.get())
        label->SetTextValue(Texts::Chest_touch_for_next());
}

void ChestPopup::OnOpen() {
    Popup::OnOpen();
    if (!valid_) {
        // Handed over before Finish, so that the callbacks are in place when the close completes.
        // Taking them out of _closed keeps them from running again after a later opening.
        Callbacks callbacks = std::exchange(_closed, {});
        AddOnCloseComplete([callbacks] { Run(callbacks); });
        Finish();
        return;
    }
    // Without a chest view no completion event would come, so the arrival is reported directly.
    if (ChestAnimationView* chest = _chestAnimation.get())
        chest->PlayAppearAnimation(_startCardsCount);
    else
        Arrived();
}

// Called by the chest's event or straight from OnOpen; arrived_ makes a second call harmless,
// which would otherwise show the tap button in the middle of the dealing.
void ChestPopup::Arrived() {
    if (arrived_ || collected_)
        return;
    arrived_ = true;
    if (_startCardsCount == 0) {
        // Nothing to deal: the chest is collected at once.
        _status = ChestPopupStatus::Closed;
        CloseRewardPanel();
        return;
    }
    ShowTap(true);
}

// tapShown_ is what OnTap and OnBackKey go by, so the button should be shown and hidden through
// here to keep both in step.
void ChestPopup::ShowTap(bool shown) {
    tapShown_ = shown;
    ChestDealing::ShowTapButton(_tapButton.get(), shown);
}

void ChestPopup::FlyOffTable() {
    if (ChestAnimationView* chest = _chestAnimation.get())
        chest->PlayOffAnimationCards();
}

// One button serves every stage, and _status decides what the tap means. Hiding the button clears
// tapShown_, so a second tap during the dealing or the chest's departure is dropped by the first
// check.
void ChestPopup::OnTap() {
    if (!tapShown_ || !arrived_ || collected_)
        return;
    switch (_status) {
    case ChestPopupStatus::Locked:
    case ChestPopupStatus::Unlocked: {
        FlyOffTable();
        ShowTap(false);
        if (!_cards.empty()) {
            StopRoutines();
            // The first wave starts at once because dealt_ is still 0; later waves wait
            // NextWaveDelay, which leaves time for the cards before them to fly off.
            routine_ = engine::StartRoutine(this, DealWave(dealt_ > 0 ? NextWaveDelay : 0));
        }
        break;
    }
    case ChestPopupStatus::LastItem:
        ShowTap(false);
        FlyOffTable();
        StopRoutines();
        if (ChestAnimationView* chest = _chestAnimation.get())
            chest->PlayOffAnimationChest();
        else
            ChestGone();
        break;
    case ChestPopupStatus::Closed:
        CloseRewardPanel();
        break;
    }
}

bool ChestPopup::OnBackKey() {
    // Ignored while cards are dealt; a tap once every card is out and the button shows.
    if (_cards.empty() && tapShown_)
        OnTap();
    return true;
}

// Deals one wave as a routine held in routine_. The block for Locked belongs to the first wave: it
// opens the chest and moves to Unlocked, so later waves go straight to the dealing.
engine::Routine ChestPopup::DealWave(float delay) {
    if (delay > 0)
        co_await engine::WaitForSeconds(delay);
    if (_status == ChestPopupStatus::Locked) {
        if (_chestType == ChestType::Tutorial)
            Services::AnalyticsCollector::Instance().TutorialStepComplete(16);
        if (Marvolt::Text* label = _tapLabel.get())
            label->SetTextValue(Texts::Chest_touch_for_next());
        wave_ = 0;
        // Places are laid out for the first wave, at most WaveSize: 2 cards get 2 places, 5 cards
        // get 3.
        ChestContentAnimationView::GenerateCardPosition(std::min(static_cast<int>(_cards.size()), WaveSize));
        if (ChestAnimationView* chest = _chestAnimation.get())
            chest->PlayOpenAnimation();
        _status = ChestPopupStatus::Unlocked;
        co_await engine::WaitForSeconds(NextStepDelay);
    }
    co_await ChestDealing::DealCards(
        {_cards, wave_, dealt_, _status}, [this](ChestCardAnimationView* card) { DealNext(card); },
        [this] { ShowTap(true); });
    // The routine has run to its end, so the handle is dropped and StopRoutines has nothing to
    // stop.
    routine_ = {};
}

void ChestPopup::DealNext(ChestCardAnimationView* card) {
    if (ChestAnimationView* chest = _chestAnimation.get()) {
        chest->PlayNextAnimation(card);
        return;
    }
    // Without the chest view the card is revealed where it lies.
    card->gameObject()->SetActive(true);
    card->PlayInitCardAnimation();
    card->PlayOpenCardAnimation();
}

// Acts only in LastItem, so a departure event at another stage, or a repeated one, changes
// nothing.
void ChestPopup::ChestGone() {
    if (_status != ChestPopupStatus::LastItem || collected_)
        return;
    if (_chestType == ChestType::Tutorial)
        Services::AnalyticsCollector::Instance().TutorialStepComplete(17);
    _status = ChestPopupStatus::Closed;
    if (Marvolt::Text* label = _tapLabel.get())
        label->SetTextValue(Texts::Monolog_description_continue());
    // The panel's Showed event brings the tap button back; without a panel it is shown here, or
    // the chest could not be collected.
    if (ChestRewardPanelView* panel = _rewardPanel.get())
        panel->Show();
    else
        ShowTap(true);
}

// Collects the chest once: collected_ is set before anything else, so a repeated call returns at
// once. The table is cleared and the cards are released before the pending entry is finished,
// since cards on the table may still have a reward to grant and report to that entry. The
// follow-up is chosen last and is only noted in afterClose_; it runs when the close is reported.
void ChestPopup::CloseRewardPanel() {
    if (collected_)
        return;
    collected_ = true;
    StopRoutines();
    ShowTap(false);
    if (ChestRewardPanelView* panel = _rewardPanel.get())
        panel->Reset();
    FlyOffTable();
    ChestContentAnimationView::Reset();
    for (ChestCardAnimationView* card : _cards)
        Marvolt::PoolObjects::Release(card);
    _cards.clear();
    if (Marvolt::Text* label = _tapLabel.get())
        label->SetTextValue(Texts::Chest_touch_for_next());
    HeroServices::CheckHeroAndBuildingsToNotificationCount();
    PendingChests::Instance().Finished(pendingId_);
    if (_chestType == ChestType::Tutorial)
        Services::AnalyticsCollector::Instance().TutorialStepComplete(18);
    // Raised before the popup closes, so its listeners hear of the chest before the opener's
    // callbacks run.
    Claimed().SafeInvoke(_chestType);

    // Moved into a local that the closures copy, so the callbacks of this opening stay apart from
    // those of the next.
    Callbacks callbacks = std::exchange(_closed, {});
    if (_hasAdditionalReward && Services::AdvertisementService::Service().IsRewardedVideoLoaded()) {
        const ChestType type = _chestType;
        After(PopupID::ChestPopup, {[this, type, callbacks] {
                  // The callbacks are noted for the additional popup before it opens, so its close
                  // cannot be missed.
                  After(PopupID::ChestAdditionalPopup, callbacks);
                  PopupManager::Open(PopupID::ChestAdditionalPopup,
                                     std::make_shared<ViewParam>("chestType", type));
              }});
    } else if (_withoutHeroCheck || !WindowManager::IsStackEmpty()) {
        After(PopupID::ChestPopup, callbacks);
    } else {
        After(PopupID::ChestPopup, {[this, callbacks] {
                  // Checked when the chest popup has closed, because other popups may have been
                  // queued in the meantime.
                  if (PopupManager::IsQueueEmpty() && HeroesController::Instance().ExistHeroUnlocked()) {
                      After(PopupID::GameOverHeroUnlock, callbacks);
                      PopupManager::Open(PopupID::GameOverHeroUnlock, std::make_shared<ViewParam>());
                      return;
                  }
                  Run(callbacks);
              }});
    }
    // Must come after the branches above: the close event looks up afterClose_, and a follow-up
    // added later would wait for the next close of this popup.
    Finish();
}

// Keeps one queue for each popup id, with one entry used up by each close. If two entries wait for
// the same id, the first close runs the older one and the second close the other.
void ChestPopup::After(PopupID id, Callbacks callbacks) { afterClose_[id].push_back(std::move(callbacks)); }

// Hears the close of every popup and ignores ids for which nothing waits. The entry is taken off
// the queue before it runs, because a callback may call After or open a popup and must not meet
// its own entry again.
void ChestPopup::OnPopupClosed(PopupID id) {
    auto it = afterClose_.find(id);
    if (it == afterClose_.end() || it->second.empty())
        return;
    Callbacks callbacks = std::move(it->second.front());
    it->second.pop_front();
    Run(callbacks);
}

void ChestPopup::Run(const Callbacks& callbacks) {
    for (const auto& callback : callbacks)
        if (callback)
            callback();
}

// Stops the dealing too, as the routine would otherwise go on after a close that came in the
// middle of a wave.
void ChestPopup::OnClose() {
    StopRoutines();
    ShowTap(false);
    if (ChestAnimationView* chest = _chestAnimation.get())
        chest->SetCloseState();
    Popup::OnClose();
}

// The references are set before the root is activated, because Awake subscribes through them and
// skips those that are null.
engine::GameObject* ChestPopup::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* chest = ChestAnimationView::Build(Child(root, "ChestAnimation", {0, ChestY, -0.1f}));
    auto* panel = Child(root, "RewardPanel", {0, SummaryY, -0.3f});
    panel->transform()->SetLocalScale({SummaryScale, SummaryScale, 1});
    auto* summary = ChestRewardPanelView::Build(panel);
    const ChestDealing::TapButton tap = ChestDealing::BuildTapButton(root, TapY);
    auto* popup = root->AddComponent<ChestPopup>();
    popup->_chestAnimation = chest;
    popup->_rewardPanel = summary;
    popup->_tapButton = tap.button;
    popup->_tapLabel = tap.label;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void ChestPopup::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName, &BuildTemplate);
    ChestContentFactory::Register();
}
