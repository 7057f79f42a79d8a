#include "chests/ChestPopup.h"

#include "chests/CardGenerator.h"
#include "chests/ChestContentFactory.h"
#include "chests/ChestContentGenerator.h"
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

// In the popup's units: the chest below the table of cards, the tap button under the chest,
// the summary above the table.
constexpr float TableY = 10.0f;
constexpr float CardGap = 3.3f;
constexpr float ChestY = 5.2f;
constexpr float TapY = 1.4f;
constexpr float SummaryY = 14.2f;
constexpr float SummaryGap = 2.0f;
constexpr float SummaryRowGap = 2.3f;
constexpr int SummaryRow = 5;

float Speed() { return ChestsSettings::Instance().SpeedAnimationOffset; }

int IntOf(const ViewParam& values, const char* key) {
    if (!values.ContainsKey(key))
        return 0;
    return std::max(0, values.Get<int>(key));
}

bool IsKnown(ChestType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(ChestType::Envelope) && value <= static_cast<int>(ChestType::Tutorial);
}

std::string ChestSpriteOf(ChestType type) {
    std::string name = ChestTypeName(type);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "Chests/chest_" + name;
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

engine::Vector3 ChestPopup::TablePlace(int i, int n) {
    const float first = -CardGap * static_cast<float>(std::max(n, 1) - 1) / 2;
    return {first + CardGap * static_cast<float>(i), 0, 0};
}

void ChestPopup::Awake() {
    Popup::Awake();
    if (TouchItem* tap = _tapButton.get())
        tap->OnClick.Add(engine::WhileAlive(this, &ChestPopup::OnTap), this);
    PopupManager::OnCloseComplete().Add(engine::WhileAlive(this, &ChestPopup::OnPopupClosed), this);
    ShowTap(false);
}

void ChestPopup::OnDestroy() {
    if (TouchItem* tap = _tapButton.get())
        tap->OnClick.RemoveOwner(this);
    PopupManager::OnCloseComplete().RemoveOwner(this);
    StopRoutines();
    Popup::OnDestroy();
}

void ChestPopup::StopRoutines() {
    if (routine_)
        engine::StopRoutine(routine_);
    routine_ = {};
}

void ChestPopup::ReadParameters(ViewParam* values) {
    valid_ = false;
    _hasAdditionalReward = false;
    _withoutHeroCheck = false;
    pendingId_ = 0;
    if (!values) {
        engine::Log::Warning("The chest popup was opened without a chest type");
        return;
    }
    if (values->Closed)
        _closed.push_back(std::exchange(values->Closed, nullptr));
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

ChestContent ChestPopup::BuildContent(const ViewParam* values) {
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
    onTable_.clear();
    wave_ = 0;
    dealt_ = 0;
    ClearSummary();
    _status = ChestPopupStatus::Locked;
    if (!valid_) {
        _startCardsCount = 0;
        if (pendingId_)
            PendingChests::Instance().Finished(pendingId_);
        return;
    }
    Services::AnalyticsCollector& analytics = Services::AnalyticsCollector::Instance();
    if (values->ContainsKey("place"))
        analytics.GlobalChestOpened(ChestTypeName(_chestType), values->Get<std::string>("place"));
    content_ = BuildContent(values);
    pendingId_ = PendingChests::Instance().WithContent(
        pendingId_, _chestType, values->ContainsKey("place") ? values->Get<std::string>("place") : "",
        content_);
    _cards = ChestContentFactory::Get(content_);
    const int pending = pendingId_;
    for (ChestCardAnimationView* card : _cards)
        card->rewarded = [pending](ChestCardAnimationView& granted) {
            PendingChests::Instance().Granted(pending, granted.Kind(), granted.Count(), granted.Hero());
        };
    CardGenerateCompelte().SafeInvoke();
    _startCardsCount = static_cast<int>(_cards.size());
    if (engine::SpriteRenderer* chest = _chestSprite.get()) {
        chest->sprite = ChestSpriteOf(_chestType);
        chest->SetEnabled(true);
    }
    if (Marvolt::Text* label = _tapLabel.get())
        label->SetTextValue(Texts::Chest_touch_for_next());
}

void ChestPopup::OnOpen() {
    Popup::OnOpen();
    if (!valid_) {
        Callbacks callbacks = std::exchange(_closed, {});
        AddOnCloseComplete([callbacks] { Run(callbacks); });
        Finish();
        return;
    }
    routine_ = engine::StartRoutine(this, Arrive());
}

engine::Routine ChestPopup::Arrive() {
    co_await engine::WaitForSeconds(ChestArrivalSeconds * Speed());
    routine_ = {};
    arrived_ = true;
    if (_startCardsCount == 0) {
        // Nothing to deal: the chest is collected at once.
        _status = ChestPopupStatus::Closed;
        CloseRewardPanel();
        co_return;
    }
    ShowTap(true);
}

void ChestPopup::ShowTap(bool shown) {
    tapShown_ = shown;
    if (TouchItem* tap = _tapButton.get()) {
        if (shown)
            tap->ShowWithChilds();
        else
            tap->HideWithChilds();
    }
}

void ChestPopup::FlyOffTable() {
    for (ChestCardAnimationView* card : onTable_)
        Marvolt::PoolObjects::Release(card);
    onTable_.clear();
}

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
            routine_ = engine::StartRoutine(this, DealWave(dealt_ > 0 ? NextWaveDelay : 0));
        }
        break;
    }
    case ChestPopupStatus::LastItem:
        ShowTap(false);
        FlyOffTable();
        StopRoutines();
        routine_ = engine::StartRoutine(this, SendChestAway());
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

engine::Routine ChestPopup::DealWave(float delay) {
    if (delay > 0)
        co_await engine::WaitForSeconds(delay);
    if (_status == ChestPopupStatus::Locked) {
        if (_chestType == ChestType::Tutorial)
            Services::AnalyticsCollector::Instance().TutorialStepComplete(16);
        if (Marvolt::Text* label = _tapLabel.get())
            label->SetTextValue(Texts::Chest_touch_for_next());
        wave_ = 0;
        _status = ChestPopupStatus::Unlocked;
        co_await engine::WaitForSeconds(NextStepDelay);
    }
    while (true) {
        if (_status == ChestPopupStatus::Unlocked && !_cards.empty()) {
            DealNext();
            if (wave_ == WaveSize && !_cards.empty()) {
                co_await engine::WaitForSeconds(FullWaveDelay);
                wave_ = 0;
                ShowTap(true);
                break;
            }
            co_await engine::WaitForSeconds(NextStepDelay);
            continue;
        }
        if (_status == ChestPopupStatus::Unlocked) {
            _status = ChestPopupStatus::LastItem;
            co_await engine::WaitForSeconds(NextStepDelay);
            continue;
        }
        if (_status == ChestPopupStatus::LastItem)
            ShowTap(true);
        break;
    }
    routine_ = {};
}

void ChestPopup::DealNext() {
    ChestCardAnimationView* card = _cards.front();
    _cards.pop_front();
    const int inWave = std::min(static_cast<int>(_cards.size()) + wave_ + 1, WaveSize);
    const int place = wave_;
    ++wave_;
    ++dealt_;
    if (engine::Transform* table = _table.get()) {
        card->transform()->SetParent(table, false);
        card->transform()->SetLocalPosition(TablePlace(place, std::max(inWave, place + 1)));
        card->transform()->SetLocalScale({1, 1, 1});
    }
    card->gameObject()->SetActive(true);
    onTable_.push_back(card);
    card->PlayInitCardAnimation();
    card->PlayOpenCardAnimation();
}

engine::Routine ChestPopup::SendChestAway() {
    co_await engine::WaitForSeconds(ChestLeaveSeconds * Speed());
    if (engine::SpriteRenderer* chest = _chestSprite.get())
        chest->SetEnabled(false);
    if (_chestType == ChestType::Tutorial)
        Services::AnalyticsCollector::Instance().TutorialStepComplete(17);
    _status = ChestPopupStatus::Closed;
    if (Marvolt::Text* label = _tapLabel.get())
        label->SetTextValue(Texts::Monolog_description_continue());
    const int items = _startCardsCount;
    for (int i = 0; i < items; ++i) {
        co_await engine::WaitForSeconds(SummaryItemSeconds * Speed());
        ShowSummaryItem(i);
    }
    routine_ = {};
    ShowTap(true);
}

void ChestPopup::ShowSummaryItem(int index) {
    engine::Transform* panel = _rewardPanel.get();
    if (!panel)
        return;
    // The content's items in the cards' order.
    struct Item {
        ChestCardKind kind;
        int count;
        HeroId hero;
    };
    std::vector<Item> items;
    const int amounts[] = {content_.coin, content_.crystal, content_.shuffle, content_.change,
                           content_.destroy};
    for (int kind = 0; kind < 5; ++kind)
        if (amounts[kind] > 0)
            items.push_back({static_cast<ChestCardKind>(kind), amounts[kind], HeroId::None});
    for (const HeroCardsEntry& entry : content_.heroes)
        items.push_back({ChestCardKind::Hero, entry.item2, entry.item1});
    if (index >= static_cast<int>(items.size()))
        return;
    if (index >= static_cast<int>(_summaryItems.size()) || !_summaryItems[static_cast<size_t>(index)]) {
        engine::Log::Warning("The chest summary has no place for item " + std::to_string(index + 1));
        return;
    }
    // Rows of up to SummaryRow items, the first row on top, each row centred.
    const int count = std::min(static_cast<int>(items.size()), static_cast<int>(_summaryItems.size()));
    const int row = index / SummaryRow;
    const int inRow = std::min(SummaryRow, count - row * SummaryRow);
    const float x = (static_cast<float>(index % SummaryRow) - static_cast<float>(inRow - 1) / 2) * SummaryGap;
    engine::Transform* item = _summaryItems[static_cast<size_t>(index)].get();
    item->SetLocalPosition({x, -SummaryRowGap * static_cast<float>(row), 0});
    const Item& shown = items[static_cast<size_t>(index)];
    std::string face = ChestContentFactory::FaceOf(shown.kind);
    if (shown.kind == ChestCardKind::Hero)
        if (auto hero = HeroesController::Instance().GetHero(shown.hero))
            face = hero->SpriteName().value_or(face);
    if (engine::SpriteRenderer* icon = _summaryIcons[static_cast<size_t>(index)].get())
        icon->sprite = face;
    if (Marvolt::Text* label = _summaryCounts[static_cast<size_t>(index)].get())
        label->SetTextValue(std::to_string(shown.count));
    item->gameObject()->SetActive(true);
    summaryShown_ = std::max(summaryShown_, index + 1);
}

void ChestPopup::ClearSummary() {
    for (const auto& item : _summaryItems)
        if (engine::Transform* place = item.get())
            place->gameObject()->SetActive(false);
    summaryShown_ = 0;
}

void ChestPopup::CloseRewardPanel() {
    if (collected_)
        return;
    collected_ = true;
    StopRoutines();
    ShowTap(false);
    ClearSummary();
    FlyOffTable();
    for (ChestCardAnimationView* card : _cards)
        Marvolt::PoolObjects::Release(card);
    _cards.clear();
    if (Marvolt::Text* label = _tapLabel.get())
        label->SetTextValue(Texts::Chest_touch_for_next());
    HeroServices::CheckHeroAndBuildingsToNotificationCount();
    PendingChests::Instance().Finished(pendingId_);
    if (_chestType == ChestType::Tutorial)
        Services::AnalyticsCollector::Instance().TutorialStepComplete(18);
    Claimed().SafeInvoke(_chestType);

    Callbacks callbacks = std::exchange(_closed, {});
    if (_hasAdditionalReward && Services::AdvertisementService::Service().IsRewardedVideoLoaded()) {
        const ChestType type = _chestType;
        After(PopupID::ChestPopup, {[this, type, callbacks] {
                  After(PopupID::ChestAdditionalPopup, callbacks);
                  PopupManager::Open(PopupID::ChestAdditionalPopup,
                                     std::make_shared<ViewParam>("chestType", type));
              }});
    } else if (_withoutHeroCheck || !WindowManager::IsStackEmpty()) {
        After(PopupID::ChestPopup, callbacks);
    } else {
        After(PopupID::ChestPopup, {[this, callbacks] {
                  if (PopupManager::IsQueueEmpty() && HeroesController::Instance().ExistHeroUnlocked()) {
                      After(PopupID::GameOverHeroUnlock, callbacks);
                      PopupManager::Open(PopupID::GameOverHeroUnlock, std::make_shared<ViewParam>());
                      return;
                  }
                  Run(callbacks);
              }});
    }
    Finish();
}

void ChestPopup::After(PopupID id, Callbacks callbacks) { afterClose_[id].push_back(std::move(callbacks)); }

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

void ChestPopup::OnClose() {
    StopRoutines();
    ShowTap(false);
    Popup::OnClose();
}

engine::GameObject* ChestPopup::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* chest = Picture(Child(root, "Chest", {0, ChestY, -0.1f}), "Chests/chest_gold", 20, "Popup");
    auto* table = Child(root, "Table", {0, TableY, -0.3f});
    auto* summary = Child(root, "Summary", {0, SummaryY, -0.3f});
    auto* tapObject = Child(root, "TapButton", {0, TapY, -0.2f});
    Picture(tapObject, "Chests/tap_button", 25, "Popup");
    TouchItem* tap = TouchArea(tapObject, {6.4f, 1.5f});
    auto* label =
        Label(Child(tapObject, "Label", {0, 0, -0.05f}), 0.62f, {255, 255, 255, 255}, 26, 6.0f, {}, "Popup");
    tap->text = label;
    auto* popup = root->AddComponent<ChestPopup>();
    for (int i = 0; i < MaxSummaryItems; ++i) {
        auto* item = Child(summary, ("Item" + std::to_string(i + 1)).c_str());
        auto* icon = Child(item, "Icon");
        icon->transform()->SetLocalScale({0.45f, 0.45f, 1});
        popup->_summaryIcons.emplace_back(Picture(icon, "Chests/card_coin", 30, "Popup"));
        popup->_summaryCounts.emplace_back(Label(Child(item, "Count", {0, -0.95f, -0.05f}), 0.55f,
                                                 {255, 255, 255, 255}, 31, 0, {}, "Popup"));
        popup->_summaryItems.emplace_back(item->transform());
        item->SetActive(false);
    }
    popup->_chestSprite = chest;
    popup->_table = table->transform();
    popup->_rewardPanel = summary->transform();
    popup->_tapButton = tap;
    popup->_tapLabel = label;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

void ChestPopup::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName, &BuildTemplate);
    ChestContentFactory::Register();
}
