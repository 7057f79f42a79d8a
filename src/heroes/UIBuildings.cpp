/*
 * Shows the buildings as a scrolling column of pooled cards, with a reward strip for two missions
 * below it. Awake() creates the cards and subscriptions once; Open() fills the first CardsAtOpen
 * cards and OnOpen() the rest, after which ShowCardsInView() keeps active only those that overlap
 * the view. missionIndex_ steers the reward strip: 1 is collecting all buildings, 2 is upgrading
 * one to a set level, 0 means both are claimed. BuildTemplate() assembles the window's objects in
 * code and fills the references that the other methods use.
 */
#include "heroes/UIBuildings.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteData.h"
#include "gameui/MissionAnswers.h"
#include "gameui/ScreenAnswers.h"
#include "heroes/BuildCard.h"
#include "heroes/BuildingsController.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "store/StoreScroll.h"
#include "text/Text.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/ViewState.h"
#include "ui/WindowContent.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <string>

BRICKMOOR_SCREEN(UIBuildings, WindowRegisterAttribute(WindowID::Buildings))

using Marvolt::Localization::Texts;

namespace {

// The missions' pack keeps the two missions' claims.
MissionAnswers& TheMissionsPack() { return MissionAnswers::Current(); }

// Touches the object only when its state really changes, which matters because ShowCardsInView()
// calls this for the cards on every scroll step. A null part is ignored.
void SetShown(engine::GameObject* part, bool shown) {
    if (part && part->activeSelf() != shown)
        part->SetActive(shown);
}
void SetShown(engine::Component* part, bool shown) { SetShown(part ? part->gameObject() : nullptr, shown); }

} // namespace

void UIBuildings::Awake() {
    Window::Awake();
    // Guards against a second run, which would add the handlers and the cards twice.
    if (created_)
        return;
    created_ = true;
    if (!Scroll)
        engine::Log::Warning("Scroll is missing");
    // The handler captures this and sits in a controller outside the window, so its id is kept for
    // OnDestroy() to remove it.
    upgradeHandler_ = BuildingsController::Instance().BuildUpgradeLevelUp.Add(
        [this](int index, const BuildData& data) { OnBuildUpgradeLevelUp(index, data); });

    MissionAnswers& pack = TheMissionsPack();
    // The missions are taken in order: while the first is unclaimed it is the one shown, even if
    // the second is already complete.
    missionIndex_ = !pack.MissionCollectAllBuildingsClaimed()   ? 1
                    : !pack.MissionUpgradeBuildToLevelClaimed() ? 2
                                                                : 0;
    // With both missions claimed none of this is set up, and the reward parts stay hidden as the
    // template left them.
    if (missionIndex_ != 0) {
        // Has to be read before the texts below, which contain the amount.
        rewardCount_ = Marvolt::RemoteData::AllBuildingsCollectGemsCount;
        languageHandler_ = Marvolt::Localization::Settings::ChangeLanguage().Add(
            [this](Marvolt::Localization::LanguageId) { RefreshRewardNotification(); });
        if (Marvolt::Text* count = HardCount.get())
            count->SetTextValue(std::to_string(rewardCount_));
        RefreshRewardNotification();
        if (TouchItem* button = RewardButton.get())
            button->OnClick.Add(engine::WhileAlive(this, &UIBuildings::OnRewardClicked), this);
    }
    if (TouchItem* info = InfoButton.get())
        info->OnClick.Add(engine::WhileAlive(this, &UIBuildings::OnInfoClicked), this);
    for (const auto& collider : BlockingColliders)
        if (TouchItem* item = collider.get())
            item->OnClick.Add(
                [] {
                    engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().click);
                    WindowManager::Close(WindowID::Buildings);
                },
                this);
    // Which cards are active depends on the scroll position, so it is worked out again on each
    // move.
    if (Marvolt::Brickmoor::UI::StoreScroll* scroll = Scroll.get())
        scroll->Scrolled.Add([this](float) { ShowCardsInView(); }, this);

    // Cards are appended in anchor order. Later code uses a card's place in buildCards_ as its
    // building index, so this order must be kept.
    for (size_t i = 0; i < BuildPositionList.size(); ++i) {
        engine::Transform* anchor = BuildPositionList[i].get();
        if (!anchor)
            continue;
        BuildCard* card = Marvolt::PoolObjects::Get<BuildCard>(anchor, engine::Vector3{});
        if (!card)
            continue;
        // In the template the anchor's name is the building's level as text. The card takes it
        // over before Initialization() is called.
        card->gameObject()->SetName(anchor->gameObject()->name());
        // Every second card, starting with the one at index 1, gets the other background.
        if (i % 2 == 1)
            if (engine::SpriteRenderer* background = card->BackGroundSprite.get())
                background->sprite = AlternateBackground;
        card->Initialization();
        buildCards_.emplace_back(card);
    }
}

void UIBuildings::OnDestroy() {
    // Asks first, so that Instance() is not called during teardown when no controller is there.
    if (BuildingsController::HasInstance())
        BuildingsController::Instance().BuildUpgradeLevelUp.Remove(upgradeHandler_);
    Marvolt::Localization::Settings::ChangeLanguage().Remove(languageHandler_);
    Window::OnDestroy();
}

void UIBuildings::Open(Marvolt::UI::ViewParamPtr viewParam) {
    if (WindowContent)
        if (auto* settings = WindowContent->Settings())
            settings->SetReward();
    SetShown(InfoBadge.get(), true);
    Window::Open(std::move(viewParam));
    UpdateRewardElement();
    const auto& levels = StatisticsController::Instance().GetOpenLevels();
    // A copy taken at each opening; InitCard() looks levels up in it, so it must be filled before
    // the first card is set up.
    openLevels_.assign(levels.begin(), levels.end());
    // Only the first cards are filled here. The others wait for OnOpen(), and ShowCardsInView()
    // keeps them hidden until then.
    for (size_t i = 0; i < buildCards_.size(); ++i)
        if (i < CardsAtOpen)
            InitCard(i);
    ShowCardsInView();
    BuildingsController::Instance().CheckUpgradeText();
}

void UIBuildings::OnOpen() {
    Window::OnOpen();
    // Completes what Open() began, and the call after the loop can then show any later cards that
    // lie in the view.
    for (size_t i = CardsAtOpen; i < buildCards_.size(); ++i)
        InitCard(i);
    ShowCardsInView();
}

void UIBuildings::OnClose() {
    Window::OnClose();
    SetShown(InfoBadge.get(), true);
    // Back to the top, where the cards that Open() fills first are found.
    if (Marvolt::Brickmoor::UI::StoreScroll* scroll = Scroll.get())
        scroll->SetValue(0);
    // Mirrors OnOpen(): these cards are not filled again until the next opening has finished, so
    // they are hidden until then.
    for (size_t i = CardsAtOpen; i < buildCards_.size(); ++i)
        SetShown(buildCards_[i].get(), false);
}

// Gives one card its lock state, data and upgrade text. An index out of range, a card not yet
// initialized or a level without data leaves everything as it was.
void UIBuildings::InitCard(size_t index) {
    BuildCard* card = index < buildCards_.size() ? buildCards_[index].get() : nullptr;
    if (!card || !card->IsInitialized())
        return;
    const int level = card->Level();
    BuildingsController& buildings = BuildingsController::Instance();
    BuildData* data = buildings.GetBuildData(level);
    if (!data)
        return;
    // A building counts as unlocked when its level is among those copied in Open(); only then does
    // its IsNew mark reach the card.
    if (std::find(openLevels_.begin(), openLevels_.end(), level) != openLevels_.end())
        card->Unlock(data->IsNew);
    else
        card->Lock();
    // AllBuildings() is indexed from 0 while levels begin at FirstLevel, so the level FirstLevel +
    // 2 is entry 2. This needs the list to be in level order without gaps.
    const size_t at = static_cast<size_t>(level - BuildingsData::FirstLevel);
    card->SetBuildData(buildings.AllBuildings()[at]);
    card->UpgradeTextChanged(buildings.NowUpgradeText(), card->WithCoins());
}

void UIBuildings::ShowCardsInView() {
    const bool showEnded = state == ViewState::Open;
    // Heights in the window's own space: the area's, plus the scrolled content's, plus the anchor's.
    float scrolled = 0;
    if (Marvolt::Brickmoor::UI::StoreScroll* scroll = Scroll.get()) {
        scrolled = scroll->transform()->localPosition().y;
        if (engine::Transform* content = scroll->content.get())
            scrolled += content->localPosition().y;
    }
    for (size_t i = 0; i < buildCards_.size(); ++i) {
        BuildCard* card = buildCards_[i].get();
        engine::Transform* anchor = i < BuildPositionList.size() ? BuildPositionList[i].get() : nullptr;
        if (!card || !anchor)
            continue;
        // For the first anchor of the template, unscrolled, this comes to ViewTop - CardStep / 2,
        // so the card's upper edge lies exactly on ViewTop.
        const float y = scrolled + anchor->localPosition().y;
        // Tests the card's whole height for overlap, so a partly visible card stays on. With a
        // step of 2 and a view top of 5, a card at 5.5 is shown and one at 6 is not.
        const bool inView = y - CardStep / 2 < ViewTop && y + CardStep / 2 > ViewBottom;
        // Later cards also need the window to be fully open, since they have no fresh data before
        // OnOpen().
        const bool allowed = i < CardsAtOpen || showEnded;
        SetShown(card, inView && allowed);
    }
}

void UIBuildings::OnBuildUpgradeLevelUp(int index, const BuildData& data) {
    // An upgrade made while the window is open can complete the second mission, so its button may
    // have to appear now.
    if (missionIndex_ == 2)
        UpdateRewardElement();
    // An index without a card only skips the redraw; the upgrade is still reported below.
    if (index >= 0 && static_cast<size_t>(index) < buildCards_.size())
        if (BuildCard* card = buildCards_[static_cast<size_t>(index)].get()) {
            const auto& all = BuildingsController::Instance().AllBuildings();
            // Falls back to the card's own data when the list has no such entry, which still makes
            // the card redraw.
            card->SetBuildData(static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)]
                                                                       : card->Data());
        }
    Services::AnalyticsCollector::Instance().BuildingsUpgraded(index + BuildingsData::FirstLevel,
                                                               data.UpgradeLevel);
}

void UIBuildings::OnInfoClicked() {
    auto monolog =
        std::make_shared<Marvolt::UI::MonologData>(Texts::Buildings_description(), MentorEmotion::Cunning);
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
    Services::AnalyticsCollector::Instance().BuildingsDescriptionOpened();
}

void UIBuildings::OnRewardClicked() {
    if (missionIndex_ == 0)
        return;
    const bool collectAll = missionIndex_ == 1;
    // Completion is asked for again at the click, so the grant does not depend on the button
    // having been hidden in time.
    if (!(collectAll ? TheMissionsPack().MissionCollectAllBuildingsComplete()
                     : TheMissionsPack().MissionUpgradeBuildToLevelComplete()))
        return;
    // Granted and saved at the claim.
    Store::Instance().BuyCrystal(rewardCount_, collectAll ? CollectAllReason : UpgradeReason,
                                 AccrualType::Earned);
    // Hidden here because UpdateRewardElement() does nothing once missionIndex_ is 0; after the
    // second claim no later step would hide them.
    SetShown(RewardButton.get(), false);
    SetShown(RewardContent.get(), false);
    if (collectAll) {
        TheMissionsPack().SetMissionCollectAllBuildingsClaimed(true);
        // Moves on to the second mission within the same opening. The texts are renewed at once,
        // and if that mission is already complete, UpdateRewardElement() below brings the button
        // back.
        missionIndex_ = 2;
        RefreshRewardNotification();
    } else {
        TheMissionsPack().SetMissionUpgradeBuildToLevelClaimed(true);
        missionIndex_ = 0;
        // No mission text is left to translate. The id is set to 0 as it is handed over, so
        // OnDestroy() does not pass the old one again.
        Marvolt::Localization::Settings::ChangeLanguage().Remove(std::exchange(languageHandler_, 0));
    }
    UpdateRewardElement();
    // Comes last, when the claimed flags are already set.
    ScreenAnswers::Current().CheckHeroAndBuildingsToNotificationCount();
}

void UIBuildings::RefreshRewardNotification() {
    Marvolt::Text* label = RewardNotification.get();
    if (!label)
        return;
    // The button's text is the same for both missions, but it is renewed here too because it
    // depends on the language.
    if (TouchItem* button = RewardButton.get(); button && button->text)
        button->text->SetTextValue(Texts::Buildings_reward_get(std::to_string(rewardCount_) + "<q=crystal>"));
    if (missionIndex_ == 1)
        label->SetTextValue(Texts::Buildings_reward_notification1(rewardCount_));
    else if (missionIndex_ == 2)
        label->SetTextValue(Texts::Buildings_reward_notification2(
            static_cast<int>(Marvolt::RemoteData::LevelBuldingToMissionComplete), rewardCount_));
}

// Shows either the button with its amount or the text that tells what is still to be done, never
// both.
void UIBuildings::UpdateRewardElement() {
    if (missionIndex_ == 0)
        return;
    const bool complete = missionIndex_ == 1 ? TheMissionsPack().MissionCollectAllBuildingsComplete()
                                             : TheMissionsPack().MissionUpgradeBuildToLevelComplete();
    SetShown(RewardButton.get(), complete);
    SetShown(RewardContent.get(), complete);
    SetShown(RewardNotification.get(), !complete);
}

// Fills in the references that Awake() and the other methods read, so a part added here also has
// to be assigned near the end.
engine::GameObject* UIBuildings::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* L = "Window";
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* panel = Child(root, "Panel", {0, -0.1f, 0.1f});
    Sliced(panel, "Buildings/panel", {10.3f, 17.6f}, 1, L);
    // The paper takes the taps beside the cards, so that they do not close the window.
    TouchArea(panel, {10.3f, 17.6f});

    // The middle of the view, used as the scroll area's origin; the anchors below are placed
    // relative to it.
    constexpr float AreaY = (ViewTop + ViewBottom) / 2;
    auto* area = Child(root, "ScrollArea", {0, AreaY, 0});
    TouchItem* areaItem = TouchArea(area, {9.6f, ViewTop - ViewBottom});
    auto* cards = Child(area, "Cards");
    auto* scroll = area->AddComponent<Marvolt::Brickmoor::UI::StoreScroll>();
    scroll->content = cards->transform();
    scroll->area = areaItem;
    constexpr int Levels = BuildingsData::LastLevel - BuildingsData::FirstLevel + 1;
    // The distance from the first card at the top to the last at the bottom: with a step of 2, 12
    // levels and a view 10 high, 24 - 10 = 14.
    scroll->length = CardStep * Levels - (ViewTop - ViewBottom);
    auto* window = root->AddComponent<UIBuildings>();
    for (int i = 0; i < Levels; ++i) {
        const std::string name = std::to_string(BuildingsData::FirstLevel + i);
        // Subtracting AreaY turns the window height into one relative to the area. Half a step
        // puts the card's centre below the upper edge, and each further card lies one step lower.
        const float y = ViewTop - AreaY - CardStep / 2 - CardStep * static_cast<float>(i);
        window->BuildPositionList.emplace_back(Child(cards, name.c_str(), {0, y, -0.05f})->transform());
    }

    // The covers above and below the view hide the cards scrolled under them.
    auto* topCover = Child(root, "TopCover", {0, ViewTop + 1.2f, -0.3f});
    // Centred 1.2 above ViewTop and 2.4 high, the cover ends exactly at the view's upper edge.
    // Changing its height means moving its centre by half as much.
    Sliced(topCover, "Buildings/cover", {9.8f, 2.4f}, 12, L);
    TouchArea(topCover, {9.8f, 2.4f});
    // The same at the bottom: half of 3.1 is 1.55, so the upper edge lies on ViewBottom.
    auto* bottomCover = Child(root, "BottomCover", {0, ViewBottom - 1.55f, -0.3f});
    Sliced(bottomCover, "Buildings/cover", {9.8f, 3.1f}, 12, L);
    TouchArea(bottomCover, {9.8f, 3.1f});

    Picture(Child(root, "TitleBand", {0, 7.95f, -0.35f}), "MainMenu/title_band", 14, L);
    Label(Child(root, "Title", {0, 8.0f, -0.4f}), 0.8f, white, 15, 0, "windows_buyBuildingWindow_buildings",
          L);
    TouchItem* closeItem = Marvolt::UI::ScreenFrames::CloseButton(root, 16, L, {4.3f, 7.95f, -0.45f});
    auto* info = Child(root, "InfoButton", {-4.3f, 7.95f, -0.45f});
    Picture(info, "Buildings/info_button", 16, L);
    TouchItem* infoItem = TouchArea(info, {1.2f, 1.2f});
    auto* infoBadge = Child(info, "Badge", {0.38f, 0.38f, -0.02f});
    Picture(infoBadge, "UI/tab_badge", 17, L);

    // Puts the reward strip on the bottom cover: the plate, 2.5 high, spans 0.25 to 2.75 below
    // ViewBottom, inside the cover's 3.1.
    constexpr float RewardY = ViewBottom - 1.5f;
    Sliced(Child(root, "RewardPlate", {0, RewardY, -0.35f}), "Buildings/reward_plate", {9.2f, 2.5f}, 13, L);
    auto* notification =
        Label(Child(root, "RewardNotification", {0, RewardY, -0.4f}), 0.42f, ink, 15, 8.2f, {}, L);
    auto* content = Child(root, "RewardContent", {-1.9f, RewardY, -0.4f});
    auto* crystal = Child(content, "Crystal", {-0.7f, 0, 0});
    crystal->transform()->SetLocalScale({1.2f, 1.2f, 1});
    Picture(crystal, "Currency/crystal", 15, L);
    auto* hardCount = Label(Child(content, "HardCount", {0.6f, 0, -0.01f}), 0.6f, ink, 15, 0, {}, L);
    auto* rewardObject = Child(root, "RewardButton", {2.0f, RewardY, -0.4f});
    Sliced(rewardObject, "UI/button_green", {3.6f, 1.3f}, 15, L);
    TouchItem* reward = TouchArea(rewardObject, {3.6f, 1.3f});
    reward->text = Label(Child(rewardObject, "Label", {0, 0.06f, -0.02f}), 0.5f, white, 16, 0, {}, L);
    // The three reward parts start hidden, and UpdateRewardElement() turns on the fitting ones
    // while a mission is open.
    notification->gameObject()->SetActive(false);
    content->SetActive(false);
    rewardObject->SetActive(false);

    std::vector<engine::Ref<TouchItem>> colliders;
    // Two thin strips beyond the panel's upper and lower edges, at 9.2 to 9.7 from the centre;
    // Awake() makes a tap on them close the window.
    for (float y : {9.45f, -9.45f}) {
        auto* strip = Child(root, y > 0 ? "BlockingColliderTop" : "BlockingColliderBottom", {0, y, -0.1f});
        colliders.emplace_back(TouchArea(strip, {10.8f, 0.5f}));
    }

    window->Scroll = scroll;
    window->BlockingColliders = std::move(colliders);
    window->RewardNotification = notification;
    window->RewardButton = reward;
    window->InfoButton = infoItem;
    window->InfoBadge = infoBadge;
    window->RewardContent = content;
    window->HardCount = hardCount;
    window->closeButton = closeItem;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    // Kept until the references above are set, as Awake() reads them and would skip the parts it
    // finds empty.
    root->SetActive(true);
    return root;
}

// Hands the pool a builder under TemplateName, not a finished window, so it has to run before the
// template is asked for.
void UIBuildings::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return BuildTemplate(parent); });
}
