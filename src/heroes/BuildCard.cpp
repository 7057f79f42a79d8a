/*
 * Shows one building on a card and sells upgrade steps for it, for coins or for a rewarded video.
 * Initialization takes the level from the object's name and subscribes to the button, the language
 * and the controller's button text; Lock or Unlock, then SetBuildData, fill in the state. A click
 * runs Upgrade, which picks the payment by withCoins_; both ways count the step on the shared
 * BuildData and raise MakeUpgrade. Cards are pooled, so OnReturnToPool undoes the subscriptions.
 */
#include "heroes/BuildCard.h"

#include "board/Board.h"
#include "board/LevelInfo.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "foundation/GameSoundManager.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteData.h"
#include "gameui/ProgressBar.h"
#include "gameui/ScreenAnswers.h"
#include "gameui/TournamentAnswers.h"
#include "heroes/BuildingsController.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "store/Store.h"
#include "text/Text.h"
#include "ui/MenuManager.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/SideMenuManager.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"
#include "ui/WindowManager.h"

#include <charconv>
#include <cmath>

using Marvolt::Localization::Texts;

namespace {

// One pair of events serves all cards, so a step can be raised even when the card that began it is
// gone or shows another building.
struct BuildCardEvents {
    Marvolt::Event<int> makeUpgrade;
    Marvolt::Event<> upgradeFailed;
};

void OpenMonolog(const std::string& text, MentorEmotion emotion) {
    auto monolog = std::make_shared<Marvolt::UI::MonologData>(text, emotion);
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
}

// One step on a level's record: counted, then told to the controller, which completes the
// upgrade once the steps reach the need (and saves).
void TakeStep(BuildData& data, int level) {
    // Counted before the event, so that its listeners read the new total: with 4 steps of 5 taken,
    // they see 5.
    ++data.ViewedAdsCount;
    BuildCard::MakeUpgrade().SafeInvoke(level);
}

} // namespace

Marvolt::Event<int>& BuildCard::MakeUpgrade() { return engine::ProcessWide<BuildCardEvents>().makeUpgrade; }
Marvolt::Event<>& BuildCard::UpgradeFailed() { return engine::ProcessWide<BuildCardEvents>().upgradeFailed; }

BuildCard::~BuildCard() = default;

void BuildCard::OnDestroy() {
    // The handlers removed here capture a plain this, so none may outlive the card. The controller
    // can be gone first at teardown, hence the check.
    if (BuildingsController::HasInstance())
        BuildingsController::Instance().UpgradeTextChanged.Remove(textHandler_);
    Marvolt::Localization::Settings::ChangeLanguage().Remove(languageHandler_);
    WindowManager::OnClose().Remove(closeHandler_);
}

engine::Color BuildCard::FromHsv(engine::Vector3 hsv) { return engine::Color::FromHsv(hsv.x, hsv.y, hsv.z); }

// Adds the gain of the next upgrade to the present income: with Soft 120 and 150 at the next level
// the text is "120 <c=GreenBuilding>+30". A locked or fully upgraded building shows the bare
// number.
std::string BuildCard::SoftText(const BuildData& data, bool locked) {
    if (locked || data.UpgradeLevel >= BuildingsController::MaxUpgradeLevel)
        return std::to_string(data.Soft);
    const int next = static_cast<int>(LevelInfo::GetSoftForLevel(data.Level, data.UpgradeLevel + 1));
    return std::to_string(data.Soft) + " <c=GreenBuilding>+" + std::to_string(next - data.Soft);
}

void BuildCard::Initialization() {
    if (initialized_)
        return;
    // The object's name is the level's number, so whoever creates the card must name it before
    // this runs.
    const std::string& name = gameObject()->name();
    int level = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The whole name has to be a number: "10" passes, while "10a" stops before the end and an
    // overflowing number reports an error. On failure initialized_ stays false and nothing is
    // subscribed, so a later call can try again.
    if (error != std::errc() || end != name.data() + name.size()) {
        engine::Log::Warning("Name is wrong for parsing from integer.");
        return;
    }
    initialized_ = true;
    level_ = level;
    levelString_ = name;
    if (!BuildSprite)
        engine::Log::Warning("Build sprite is missing");
    if (!LevelText)
        engine::Log::Warning("Level text is missing");
    if (engine::SpriteRenderer* sprite = BuildSprite.get())
        sprite->sprite = levelString_;
    if (TouchItem* button = UpgradeButton.get()) {
        // The button's handlers hold a Ref and check it, and are added with this as their owner so
        // that OnReturnToPool can remove them by owner.
        engine::Ref<BuildCard> self(this);
        button->OnClick.Add(
            [self] {
                // A click the scrolling content carried away is no click.
                if (self && !(self->UpgradeButton && self->UpgradeButton->IsMoved))
                    self->Upgrade();
            },
            this);
        button->OnDown.Add(
            [self] {
                if (!self || !self->UpgradeButton)
                    return;
                engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().click);
                ScreenAnswers::Current().ClickFX(self->UpgradeButton->transform()->position());
            },
            this);
    }
    RefreshLevelText();
    // The language handler renews the level text and the button's text, which depends on whether
    // the button is enabled. Its handle is kept because removal needs it.
    languageHandler_ =
        Marvolt::Localization::Settings::ChangeLanguage().Add([this](Marvolt::Localization::LanguageId) {
            RefreshLevelText();
            SetButtonText(itemEnabled_ ? BuildingsController::Instance().NowUpgradeText()
                                       : Texts::Building_locked());
        });
    textHandler_ = BuildingsController::Instance().UpgradeTextChanged.Add(
        [this](const std::string& text, bool withCoins) { UpgradeTextChanged(text, withCoins); });
}

void BuildCard::RefreshLevelText() {
    if (Marvolt::Text* label = LevelText.get())
        label->SetTextValue(Texts::Game_level_n(level_));
}

// Also restores the plain picture after an earlier Lock. A new building keeps its badge until the
// buildings window closes.
void BuildCard::Unlock(bool isNew) {
    if (engine::SpriteRenderer* sprite = BuildSprite.get())
        sprite->sprite = levelString_;
    locked_ = false;
    SetUpgradeItemEnabled(true);
    if (engine::GameObject* badge = NewSprite.get())
        badge->SetActive(isNew);
    if (isNew)
        WaitForWindowClose();
}

// The locked picture is named by the level plus "lock", so level 10 shows "10lock".
void BuildCard::Lock() {
    if (engine::SpriteRenderer* sprite = BuildSprite.get())
        sprite->sprite = levelString_ + "lock";
    locked_ = true;
    SetUpgradeItemEnabled(false);
    if (engine::GameObject* badge = NewSprite.get())
        badge->SetActive(false);
}

// Keeps at most one close handler per card, however often Unlock(true) is called while it waits.
void BuildCard::WaitForWindowClose() {
    if (waitingForClose_)
        return;
    waitingForClose_ = true;
    closeHandler_ = WindowManager::OnClose().Add([this](WindowID id) {
        if (id != WindowID::Buildings)
            return;
        // Removes itself once the right window has closed, and leaves 0 in closeHandler_ so that
        // the later clean-up does not use a spent handle.
        WindowManager::OnClose().Remove(std::exchange(closeHandler_, 0));
        waitingForClose_ = false;
        if (engine::GameObject* badge = NewSprite.get())
            badge->SetActive(false);
        BuildingsController::Instance().BuildingNewSeen(level_);
    });
}

// Call it after Lock or Unlock: the income text and canUpgrade_ are worked out from locked_ here,
// and Unlock does not renew the income text. A null record leaves the labels as they were.
void BuildCard::SetBuildData(std::shared_ptr<BuildData> data) {
    data_ = std::move(data);
    if (!data_)
        return;
    const BuildData& d = *data_;
    if (Marvolt::Text* label = UpgradeLevelText.get())
        label->SetTextValue(Texts::Buildings_upgradeLevel(d.UpgradeLevel));
    if (Marvolt::Text* label = SoftCount.get())
        label->SetTextValue(SoftText(d, locked_));
    const bool atMax = d.UpgradeLevel >= BuildingsController::MaxUpgradeLevel;
    if (::ProgressBar* bar = ProgressBar.get()) {
        if (atMax) {
            // The order matters: SetProgress writes its own "100/100" into the label, which the
            // maximum level's text then replaces.
            bar->SetProgress(Missions::Progress(0, 100, 100));
            if (bar->text)
                bar->text->SetTextValue(Texts::Hero_label_max_level());
        } else {
            bar->SetProgress(Missions::Progress(0, d.NeedAdsCount, d.ViewedAdsCount));
        }
    }
    if (TouchItem* button = UpgradeButton.get())
        button->gameObject()->SetActive(!atMax);
    canUpgrade_ = !locked_ && !atMax;
}

// Sets everything that tells an open card from a locked one: the lock, the button's colour,
// whether it can be pressed, and its text.
void BuildCard::SetUpgradeItemEnabled(bool enabled) {
    itemEnabled_ = enabled;
    if (engine::GameObject* lock = LockAnimation.get())
        lock->SetActive(!enabled);
    if (engine::SpriteRenderer* sprite = UpgradeButtonSprite.get())
        sprite->color = FromHsv(enabled ? EnabledHsv : DisabledHsv);
    if (TouchItem* button = UpgradeButton.get())
        button->SetCanPressed(enabled);
    SetButtonText(enabled ? BuildingsController::Instance().NowUpgradeText() : Texts::Building_locked());
    // Without a record this stays false; SetBuildData works it out again when the record arrives.
    canUpgrade_ = enabled && data_ && data_->UpgradeLevel < BuildingsController::MaxUpgradeLevel;
}

void BuildCard::SetButtonText(const std::string& text) {
    TouchItem* button = UpgradeButton.get();
    if (!button || !button->text)
        return;
    // Sets the text only when it differs, so a repeated notice from the controller does not touch
    // the label.
    if (button->text->TextValue() != text)
        button->text->SetTextValue(text);
}

// The way of paying is stored even while the card is locked, so it is already right when the
// building is unlocked; only the text stays "locked".
void BuildCard::UpgradeTextChanged(const std::string& text, bool withCoins) {
    withCoins_ = withCoins;
    SetButtonText(locked_ ? Texts::Building_locked() : text);
}

// The click's entry point. canUpgrade_ is false for a locked or fully upgraded building, so
// neither payment can start there.
void BuildCard::Upgrade() {
    if (!canUpgrade_ || !data_)
        return;
    if (withCoins_)
        UpgradeForCoins();
    else
        UpgradeForVideo();
}

void BuildCard::UpgradeForCoins() {
    const int cost = Marvolt::RemoteData::BuildingsUpgradeCost;
    Store& store = Store::Instance();
    // Coins equal to the cost are enough. With fewer, the store proposes a conversion, and the
    // step is bought in its callback if the card still exists.
    if (store.AllCoin() >= cost) {
        BuyStepForCoins();
        return;
    }
    engine::Ref<BuildCard> self(this);
    store.ProposeConvert(
        cost,
        [self] {
            if (self)
                self->BuyStepForCoins();
        },
        &BuildCard::GoToStore, nullptr);
}

void BuildCard::BuyStepForCoins() {
    if (!data_)
        return;
    // The store refuses a price the coins cannot cover: then no step is taken.
    if (!Store::Instance().UseCoins(Marvolt::RemoteData::BuildingsUpgradeCost, CoinReason))
        return;
    // Comes after the payment, so a refused price leaves the count unchanged.
    OneStep();
    BuildingsController::Instance().CheckUpgradeText();
}

void BuildCard::UpgradeForVideo() {
    engine::Ref<BuildCard> self(this);
    // The record and the level are captured beside the card, because a pooled card may show
    // another building by the time the video ends. The shared pointer keeps the record alive until
    // then.
    std::shared_ptr<BuildData> data = data_;
    const int level = level_;
    Services::AdvertisementService::Service().ShowRewardVideoPopup(
        VideoPlacement,
        [self, data, level](bool watched) {
            if (!watched) {
                UpgradeFailed().SafeInvoke();
                OpenMonolog(Texts::Reward_monolog_video_not_available(), MentorEmotion::Panic);
                return;
            }
            // The step is the player's once the video was watched, card or not.
            if (self && self->data_ == data)
                self->OneStep();
            else if (data)
                TakeStep(*data, level);
        },
        nullptr);
}

void BuildCard::OneStep() {
    if (!data_)
        return;
    // A copy of the pointer, since the event raised by TakeStep can lead to SetBuildData and
    // replace data_. Comparing the two afterwards shows whether the card still displays the same
    // record; the level check keeps the maximum level's label from being overwritten.
    std::shared_ptr<BuildData> data = data_;
    TakeStep(*data, level_);
    // The upgrade's completion has refreshed the card already; else the bar shows the step.
    if (data_ == data && data->UpgradeLevel < BuildingsController::MaxUpgradeLevel)
        if (::ProgressBar* bar = ProgressBar.get())
            bar->SetProgress(Missions::Progress(0, data->NeedAdsCount, data->ViewedAdsCount));
}

// Needs no card, as it works only on the global managers. Once the tournament is complete the
// player gets a message and the store stays closed.
void BuildCard::GoToStore(int missingCrystals) {
    if (TournamentAnswers::Current().IsTournamentComplete()) {
        OpenMonolog(Texts::Monolog_upgrade_tournamentComplete(), MentorEmotion::Cunning);
        return;
    }
    // Has to be asked before CloseLast below, which can change the opened window.
    if (WindowManager::Opened() == WindowID::HeroChoose)
        if (Board* board = Board::Instance())
            board->IsStartNewGameAwaiting = true;
    if (!WindowManager::IsStackEmpty())
        WindowManager::CloseLast();
    if (!MenuManager::IsStackEmpty())
        MenuManager::CloseLast();
    // The number of missing crystals travels to the store menu under the key "hardCount".
    auto param = std::make_shared<Marvolt::UI::ViewParam>("ToCrystals", true);
    param->Add("hardCount", missingCrystals);
    SideMenuManager::Open(SideMenuID::Store, param);
}

// Unlike OnDestroy this also takes the button's handlers off, because the button lives on in the
// pool and the next Initialization adds them again; left in place, one click would run Upgrade
// twice.
void BuildCard::OnReturnToPool() {
    if (BuildingsController::HasInstance())
        BuildingsController::Instance().UpgradeTextChanged.Remove(textHandler_);
    Marvolt::Localization::Settings::ChangeLanguage().Remove(languageHandler_);
    WindowManager::OnClose().Remove(closeHandler_);
    if (TouchItem* button = UpgradeButton.get()) {
        button->OnClick.RemoveOwner(this);
        button->OnDown.RemoveOwner(this);
    }
    ResetRunState();
}

// Builds the card's objects in code and wires them into the component's fields. The labels created
// with an empty key get their text later, from RefreshLevelText, SetBuildData and SetButtonText.
engine::GameObject* BuildCard::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    constexpr const char* L = "Window";
    const Marvolt::Color32 ink{74, 52, 40, 255};
    const Marvolt::Color32 white{255, 255, 255, 255};
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* background = Sliced(Child(root, "Background", {0, 0, 0.05f}), "Buildings/card", {9.0f, 2.2f}, 3, L);

    auto* buildObject = Child(root, "Build", {-3.4f, 0.05f, -0.02f});
    buildObject->transform()->SetLocalScale({0.58f, 0.58f, 1});
    // The picture "10" only holds the place until Initialization sets the one for the card's own
    // level.
    auto* build = Picture(buildObject, "10", 5, L);
    auto* lock = Child(root, "Lock", {-2.55f, -0.55f, -0.04f});
    Picture(lock, "Buildings/lock", 7, L);
    auto* badge = Child(root, "New", {-3.9f, 0.72f, -0.05f});
    Picture(badge, "Buildings/new_badge", 7, L);
    Label(Child(badge, "Label", {0, 0.02f, -0.01f}), 0.26f, white, 8, 0, "building_new", L);
    badge->SetActive(false);

    auto* level = Label(Child(root, "Level", {-0.85f, 0.62f, -0.03f}), 0.44f, ink, 6, 0, {}, L);
    auto* upgradeLevel = Label(Child(root, "UpgradeLevel", {-0.85f, 0.05f, -0.03f}), 0.34f, ink, 6, 0, {}, L);
    auto* coin = Child(root, "Coin", {-1.95f, -0.6f, -0.03f});
    coin->transform()->SetLocalScale({0.45f, 0.45f, 1});
    Picture(coin, "Currency/coin", 6, L);
    auto* soft = Label(Child(root, "Soft", {-0.7f, -0.6f, -0.03f}), 0.38f, ink, 6, 0, {}, L);

    constexpr float BarWidth = 3.0f, BarHeight = 0.36f;
    auto* barObject = Child(root, "ProgressBar", {2.75f, 0.5f, -0.03f});
    auto* barBack = Sliced(barObject, "UI/Results/bar_back", {BarWidth + 0.12f, BarHeight + 0.12f}, 5, L);
    // Placed at the bar's left end, x = -1.5. With the scale 3 / 100 = 0.03, a fill of 40 percent
    // is 40 * 0.03 = 1.2 wide out of 3.
    auto* fillObject = Child(barObject, "Fill", {-BarWidth / 2, 0, -0.01f});
    // The bar counts 100 wide: its fill's object is scaled to the bar.
    fillObject->transform()->SetLocalScale({BarWidth / 100, 1, 1});
    auto* fill = Sliced(fillObject, "UI/Results/bar_fill", {0, BarHeight}, 6, L);
    auto* barText = Label(Child(barObject, "Count", {0, 0.02f, -0.03f}), 0.28f, white, 7, 0, {}, L);
    auto* bar = barObject->AddComponent<::ProgressBar>();
    bar->spriteBackground = barBack;
    bar->spriteProgress = fill;
    bar->text = barText;

    auto* buttonObject = Child(root, "UpgradeButton", {2.75f, -0.45f, -0.03f});
    auto* buttonSprite = Sliced(buttonObject, "Buildings/upgrade_button", {3.0f, 0.95f}, 5, L);
    TouchItem* button = TouchArea(buttonObject, {3.0f, 0.95f});
    button->text = Label(Child(buttonObject, "Label", {0, 0.04f, -0.03f}), 0.36f, white, 7, 0, {}, L);

    // The component is added once its parts exist, and its references are set before the root is
    // activated below.
    auto* card = root->AddComponent<BuildCard>();
    card->BuildSprite = build;
    card->BackGroundSprite = background;
    card->NewSprite = badge;
    card->LockAnimation = lock;
    card->LevelText = level;
    card->SoftCount = soft;
    card->UpgradeLevelText = upgradeLevel;
    card->UpgradeButton = button;
    card->ProgressBar = bar;
    card->UpgradeButtonSprite = buttonSprite;
    Marvolt::UI::ScreenFrames::PutOnPopupLayer(root);
    root->SetActive(true);
    return root;
}

// Has to run before a card is requested from the pool by TemplateName.
void BuildCard::Register() {
    Marvolt::PoolObjects::RegisterTemplate(TemplateName,
                                           [](engine::Transform* parent) { return BuildTemplate(parent); });
}
