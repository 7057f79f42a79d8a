/*
 * Subscribes to the hero shop, the scroll and the board, then fills the tiles once, when the
 * board's game is loaded. From there the shop's events drive the hero cards: a rotation's end
 * redraws them, a tick rewrites the countdown. A claim takes the free card away after its popup
 * has closed. Requests to show crystals or chests come from open parameters, tiles short of
 * currency or the plus button, and run as a scroll tween whose completion leads to the bounce.
 * Handlers are added with this menu as owner, which OnDestroy uses to remove them.
 */
#include "store/screens/UISideStore.h"

#include "store/screens/UISpecialOffers.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Tweens.h"
#include "foundation/Application.h"
#include "foundation/FloatExtension.h"
#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteData.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroesController.h"
#include "localization/Texts.h"
#include "services/AnalyticsCollector.h"
#include "store/CurrencyIndicator.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "ui/BageNotificator.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <algorithm>
#include <memory>
#include <string>

BRICKMOOR_SCREEN(Marvolt::Brickmoor::UI::UISideStore, SideMenuRegisterAttribute(SideMenuID::Store))

namespace Marvolt::Brickmoor::UI {

using namespace StoreSystem;
using Tutorials::Tutorial;

// Wiring.

void UISideStore::Awake() {
    SideMenu::Awake();
    auto& shop = StoreHeroesController::Instance();
    // The lambdas below hold this Ref instead of a bare pointer and test it first, so an event
    // fired after the menu is gone does nothing.
    engine::Ref<UISideStore> self(this);
    shop.FreeHeroAvailableStateChanged.Add(
        [self](bool available) {
            if (self)
                self->SetFreeCardBadge(available);
        },
        this);
    shop.OnTimerCompleted.Add(engine::WhileAlive(this, &UISideStore::OnRotationCompleted), this);
    shop.OnTimerTicked.Add(
        [self](float seconds) {
            if (self)
                self->OnTimerTicked(seconds);
        },
        this);
    Loading::Loading::SabreAspectRatio().Add(engine::WhileAlive(this, &UISideStore::ApplyTallLayout), this);
    // The event reports only a later change; a flag that is already set is applied here.
    // ApplyTallLayout itself prevents a second run.
    if (Tutorial::Instance().IsSabre)
        ApplyTallLayout();
    if (StoreScroll* scroll = Scroll.get())
        scroll->Scrolled.Add(
            [self](float value) {
                if (self)
                    self->OnScrolled(value);
            },
            this);
    if (TouchItem* debug = _heroTimerHourRemover.get()) {
        debug->OnClick.Add(engine::WhileAlive(this, &UISideStore::ShortenRotation), this);
        auto* app = App::Application::Instance();
        debug->gameObject()->SetActive(app && app->CheatsEnabled());
    }
}

void UISideStore::Start() {
    SideMenu::Start();
    WaitForTheBoard();
}

// Either the game is already loaded and the fill runs now, or a handler waits for the event. A
// nonzero gameLoaded_ marks a pending wait and loaded_ a finished fill, so a repeated call adds no
// second handler.
void UISideStore::WaitForTheBoard() {
    Board* board = Board::Instance();
    if (!board || loaded_ || gameLoaded_)
        return;
    if (board->IsGameLoaded) {
        OnGameLoaded();
        return;
    }
    gameLoaded_ = board->OnGameLoaded.Add(engine::WhileAlive(this, &UISideStore::OnGameLoaded), this);
}

void UISideStore::OnDestroy() {
    if (StoreHeroesController::HasInstance()) {
        auto& shop = StoreHeroesController::Instance();
        shop.FreeHeroAvailableStateChanged.RemoveOwner(this);
        shop.OnTimerCompleted.RemoveOwner(this);
        shop.OnTimerTicked.RemoveOwner(this);
    }
    Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    if (Board* board = Board::Instance())
        board->OnGameLoaded.RemoveOwner(this);
    // Covers a menu destroyed between a free-card claim and the close of its popup, when
    // ReturnFreeCard has not yet removed the handler.
    PopupManager::OnCloseComplete().RemoveOwner(this);
    SideMenu::OnDestroy();
}

// The fill.

int UISideStore::GetCrystalCount(int index) {
    return index >= 0 && index <= 5 ? Store::HardCountPack(index + 1) : 0;
}

Pack UISideStore::GetCrystalProductId(int index) {
    // Relies on Crystals1 to Crystals6 being consecutive in Pack: index 3 gives Crystals1 + 3, the
    // fourth pack.
    return index >= 0 && index <= 5 ? static_cast<Pack>(static_cast<int>(Pack::Crystals1) + index)
                                    : Pack::Crystals1;
}

void UISideStore::OnGameLoaded() {
    using Marvolt::RemoteData;
    // Callable from outside as well as by the event; the flag keeps a second call from adding the
    // tiles' handlers and the pooled cards again.
    if (loaded_)
        return;
    loaded_ = true;
    if (Board* board = Board::Instance(); board && gameLoaded_)
        board->OnGameLoaded.Remove(gameLoaded_);
    gameLoaded_ = 0;
    if (Chest1Product)
        Chest1Product->SetPrice(RemoteData::middleChestCostHard);
    if (Chest2Product)
        Chest2Product->SetPrice(RemoteData::highChestCostHard);
    if (Chest3Product)
        Chest3Product->SetPrice(RemoteData::legendaryChestCostHard);

    // The packs, sorted by their counts (equal counts keep their slot order).
    _crystalsList.clear();
    for (size_t i = 0; i < CrystalParents.size(); ++i) {
        auto* pack = CrystalParents[i]
                         ? CrystalParents[i]->gameObject()->GetComponentInChildren<CrystalProduct>(true)
                         : nullptr;
        if (!pack) {
            engine::Log::Error("[UISideStore] crystal slot " + std::to_string(i) + " holds no pack");
            continue;
        }
        // Count, product and number all come from the slot index, before the sort: slot 2 gets
        // GetCrystalCount(2), Crystals3 and Init(3). The sort then reorders only the list, not the
        // packs on screen.
        pack->SetCount(GetCrystalCount(static_cast<int>(i)));
        pack->PackID = GetCrystalProductId(static_cast<int>(i));
        pack->Init(static_cast<int>(i) + 1);
        _crystalsList.push_back(pack);
    }
    std::stable_sort(_crystalsList.begin(), _crystalsList.end(),
                     [](const auto& a, const auto& b) { return a->Count() < b->Count(); });
    // Positions in the sorted list, not slots, choose the badges: index 2 is the third smallest
    // pack, index 5 the largest. With fewer packs index 5 would lie outside the list.
    if (_crystalsList.size() == 6) {
        _crystalsList[2]->SetPopular();
        _crystalsList[5]->SetBestValue();
    } else {
        engine::Log::Error("[UISideStore] the layout has " + std::to_string(_crystalsList.size()) +
                           " crystal packs, not six: no badges");
    }

    struct Booster {
        ProductView* tile;
        int price;
    };
    const Booster boosters[] = {{ShuffleProduct.get(), RemoteData::shuffleCost10},
                                {UndoProduct.get(), RemoteData::undoCost10},
                                {ChangeProduct.get(), RemoteData::changeCost10},
                                {DestroyProduct.get(), RemoteData::destroyCost10}};
    for (const auto& b : boosters)
        if (b.tile) {
            b.tile->SetCount(10);
            b.tile->SetPrice(b.price);
        }
    // The event set up in Awake reports changes; the state the shop already has is read here.
    SetFreeCardBadge(StoreHeroesController::Instance().IsFreeHeroAvailable());

    // Chests and boosters only. The crystal packs stay in _crystalsList, so a loop over views does
    // not reach them.
    views.clear();
    for (ProductView* tile : std::initializer_list<ProductView*>{
             Chest1Product.get(), Chest2Product.get(), Chest3Product.get(), UndoProduct.get(),
             ChangeProduct.get(), DestroyProduct.get(), ShuffleProduct.get()})
        if (tile)
            views.push_back(tile);

    // Holds the addresses of this menu's Closed event and the scroll's SwipeStarted (null without
    // a scroll), so the tiles depend on both objects staying alive.
    HighlightEnds ends{&Closed, Scroll ? &Scroll->SwipeStarted : nullptr};
    // Shared by chests, boosters and hero cards. The number they pass becomes hardCount, so 30
    // leads to the smallest pack with at least 30 crystals.
    auto toCrystals = [self = engine::Ref<UISideStore>(this)](int missing) {
        if (self)
            self->ScrollToCrystals(missing);
    };
    for (auto& tile : views)
        tile->highlightEnds = ends;
    for (auto& pack : _crystalsList)
        pack->highlightEnds = ends;
    for (ChestProduct* chest : {Chest1Product.get(), Chest2Product.get(), Chest3Product.get()})
        if (chest)
            chest->NotEnoughCrystals.Add(toCrystals, this);
    for (BoosterProduct* booster : std::initializer_list<BoosterProduct*>{
             UndoProduct.get(), ChangeProduct.get(), DestroyProduct.get(), ShuffleProduct.get()})
        if (booster)
            booster->NotEnoughCoins.Add(toCrystals, this);

    // The hero cards, vacant until the tutorial is complete; then the rotation runs.
    _heroesList.clear();
    // Written as i + 1 < size() because size() - 1 would wrap around on an empty list. Four slots
    // give three cards, placed at first in slots 0 to 2.
    for (size_t i = 0; i + 1 < HeroesParentList.size(); ++i) {
        auto* view = Marvolt::PoolObjects::Get<StoreHeroView>(HeroesParentList[i].get(), {0, 0, 0});
        if (!view)
            continue;
        view->NotEnoughCoins.Add(toCrystals, this);
        view->Init(nullptr);
        _heroesList.emplace_back(view);
    }
    if (Tutorial::IsCompleted()) {
        FillHeroCards();
        auto& shop = StoreHeroesController::Instance();
        shop.StartSellTimer();
        // The time left shows at once, not at the countdown's first tick.
        OnTimerTicked(static_cast<float>(std::max(0.0, shop.SellTimerSecondsLeft())));
    }
}

// Cards take the shop's current heroes in order, and a card past the end of that list gets none.
// The free card is set up last, which moves the hero cards one slot on.
void UISideStore::FillHeroCards() {
    auto& shop = StoreHeroesController::Instance();
    const std::vector<HeroId> now = shop.NowHeroes();
    for (size_t i = 0; i < _heroesList.size(); ++i)
        if (StoreHeroView* view = _heroesList[i].get())
            view->Init(i < now.size() ? HeroesController::Instance().GetHero(now[i]) : nullptr);
    if (shop.IsFreeHeroAvailable())
        SetUpFreeCard();
}

// With four slots and three cards, shift 1 sends cards 0, 1, 2 to slots 1, 2, 3, and shift 0 sends
// them back to 0, 1, 2. A card whose target lies past the last slot stays where it is.
void UISideStore::PlaceHeroCards(size_t shift) {
    for (size_t i = 0; i < _heroesList.size(); ++i)
        if (StoreHeroView* view = _heroesList[i].get(); view && i + shift < HeroesParentList.size())
            view->PlaceAt(HeroesParentList[i + shift].get());
}

void UISideStore::SetUpFreeCard() {
    if (HeroesParentList.empty() || !HeroesParentList[0])
        return;
    // A view still held is reused, for instance when a rotation ends while the claim's popup is
    // open, so the menu holds at most one free card.
    if (!_freeHeroView)
        _freeHeroView = Marvolt::PoolObjects::Get<StoreFreeHeroView>(HeroesParentList[0].get(), {0, 0, 0});
    StoreFreeHeroView* free = _freeHeroView.get();
    if (!free)
        return;
    auto [hero, count] = StoreHeroesController::Instance().FreeHero();
    free->Init(hero, count);
    // The view may be a reused one; a handler left on it would run OnFreeCardClaimed twice for one
    // claim.
    free->HeroClaimed.Clear();
    free->HeroClaimed.Add(
        [self = engine::Ref<UISideStore>(this)](std::pair<HeroId, int> pack) {
            if (self)
                self->OnFreeCardClaimed(pack);
        },
        this);
    PlaceHeroCards(1);
}

void UISideStore::OnFreeCardClaimed(std::pair<HeroId, int> pack) {
    Services::AnalyticsCollector::Instance().StoreFreeHeroCardCollected(ToString(pack.first), pack.second);
    // Granted and marked taken at the tap, so a quit before the popup has closed loses nothing
    // and claims nothing twice; the taken mark hides the badge.
    Store::Instance().BuyHeroCard(pack.first, pack.second);
    StoreHeroesController::Instance().SetFreeHeroAvailable(false);
    // A nonzero id means a handler is already waiting, so another claim before the popup closes
    // adds no second one. It is in place before the popup opens, so the close cannot be missed.
    if (!claimPopupClosed_)
        claimPopupClosed_ = PopupManager::OnCloseComplete().Add(
            [self = engine::Ref<UISideStore>(this)](PopupID id) {
                if (self && id == PopupID::LeagueBonusHero)
                    self->ReturnFreeCard();
            },
            this);
    auto param = std::make_shared<Marvolt::UI::ViewParam>("heroInfo", pack);
    param->Add("cardsGranted", true);
    PopupManager::Open(PopupID::LeagueBonusHero, param);
}

void UISideStore::ReturnFreeCard() {
    // Removed and zeroed ahead of the early return, so that the next claim can subscribe again in
    // either case.
    PopupManager::OnCloseComplete().Remove(claimPopupClosed_);
    claimPopupClosed_ = 0;
    // A rotation that ended meanwhile has set the view up for its own free card.
    if (StoreHeroesController::Instance().IsFreeHeroAvailable())
        return;
    if (StoreFreeHeroView* free = _freeHeroView.get())
        Marvolt::PoolObjects::Release(free);
    // Cleared after the release so that SetUpFreeCard asks the pool for a view instead of using
    // one already given back.
    _freeHeroView = nullptr;
    PlaceHeroCards(0);
}

// The rotation.

void UISideStore::OnRotationCompleted() {
    auto& shop = StoreHeroesController::Instance();
    // The order matters: the bought list is emptied before the draw, and FillHeroCards reads the
    // heroes the draw has left in the shop.
    shop.SetBoughtHeroes({});
    shop.RandomHeroesCard();
    FillHeroCards();
    shop.StartSellTimer();
}

void UISideStore::OnTimerTicked(float seconds) {
    if (Marvolt::Text* timer = HeroesTimer.get())
        timer->SetTextValue(FloatExtension::ToTimeFormat(seconds));
}

void UISideStore::ShortenRotation() {
    auto& shop = StoreHeroesController::Instance();
    double left = shop.SellTimerSecondsLeft();
    if (left <= 5)
        return;
    // The step shrinks as the end nears: with 7200 s left it is 60 minutes, with 700 s it is 10
    // and leaves 100 s, with 100 s it is 1 and leaves 40 s. One more press then passes the end.
    int64_t minutes = left >= 3600 ? 60 : left >= 600 ? 10 : 1;
    Marvolt::Nrbf::DateTime start = shop.StartSellTimerTime();
    // A tick is 100 ns, so a second has 10,000,000 and ten minutes 6,000,000,000. Moving the start
    // back makes more of the wait count as passed.
    start.ticks -= minutes * 60 * 10000000LL;
    shop.SetStartSellTimerTime(start);
    shop.StartSellTimer();
}

void UISideStore::SetFreeCardBadge(bool available) {
    BageNotificator* badge = _bageNotificator.get();
    if (!badge)
        return;
    if (available) {
        badge->ShowWithText("1");
    } else {
        badge->SetText("");
        badge->SetShow(false);
    }
}

// Opening and closing.

void UISideStore::Open(Marvolt::UI::ViewParamPtr viewParam) {
    SideMenu::Open(viewParam);
    if (viewParam) {
        // Stays empty if the key is absent or holds another type, and the fallbacks below then
        // decide: -1 bounces all packs, 0 is met by the first pack of the sorted list.
        std::optional<int> hardCount;
        if (viewParam->ContainsKey("hardCount")) {
            try {
                hardCount = std::any_cast<int>((*viewParam)["hardCount"]);
            } catch (const std::bad_any_cast&) {
                engine::Log::Warning("[UISideStore] \"hardCount\" is not a number; ignored");
            }
        }
        if (viewParam->ContainsKey("ToCrystals"))
            ScrollToCrystals(hardCount.value_or(-1));
        if (viewParam->ContainsKey("ToCoins"))
            ScrollToCrystals(hardCount.value_or(0));
        if (viewParam->ContainsKey("ToChests"))
            ScrollToChest();
    }
    if (CurrencyIndicator* indicator = CurrencyIndicator::Instance()) {
        engine::Ref<UISideStore> self(this);
        indicator->ActivatePlusButton([self] {
            if (self)
                self->ScrollToCrystals(-1);
        });
    }
}

void UISideStore::Close() {
    if (CurrencyIndicator* indicator = CurrencyIndicator::Instance())
        indicator->DeActivatePlusButton(nullptr);
    SideMenu::Close();
}

void UISideStore::OnClose() {
    SideMenu::OnClose();
    Closed.SafeInvoke();
    if (StoreScroll* scroll = Scroll.get()) {
        // The tween goes first; left running, it would carry the scroll away from 0 again.
        engine::Tweens::Kill(scroll);
        scroll->SetValue(0);
    }
}

void UISideStore::ScrollToCrystals(int hardCount) {
    StoreScroll* scroll = Scroll.get();
    if (!scroll)
        return;
    engine::Ref<UISideStore> self(this);
    scroll->TweenTo(CrystalsScroll, ScrollSeconds).OnComplete([self, hardCount] {
        if (!self)
            return;
        // Packs still bouncing from an earlier request are stopped, so only the newest request
        // stays highlighted.
        for (auto& pack : self->_crystalsList)
            pack->StopBounce();
        if (hardCount == -1) {
            self->BounceCrystals();
            return;
        }
        // The list is sorted upwards, so the first match is the smallest sufficient pack: with
        // counts 50, 120 and 300, a request for 100 picks 120. If no pack is large enough, none
        // bounces.
        for (auto& pack : self->_crystalsList)
            if (pack->Count() >= hardCount) {
                pack->ListenCloseStore();
                pack->AnimateBounce(true);
                return;
            }
    });
}

// Steps 0, 1 and 2 start after 0, 0.1 and 0.2 s and bounce packs 0 and 3, 1 and 4, 2 and 5 of the
// sorted list. An index the list does not have is skipped.
void UISideStore::BounceCrystals() {
    engine::Ref<UISideStore> self(this);
    for (size_t step = 0; step < 3; ++step)
        engine::Tweens::DelayedCall(0.1f * static_cast<float>(step), [self, step] {
            if (!self)
                return;
            for (size_t i : {step, step + 3})
                if (i < self->_crystalsList.size())
                    self->_crystalsList[i]->AnimateBounce(false);
        }).SetTarget(this);
}

void UISideStore::ScrollToChest() {
    StoreScroll* scroll = Scroll.get();
    if (!scroll)
        return;
    // An offer on show above the chests pushes them further down.
    engine::Ref<UISideStore> self(this);
    const float chests =
        StoreSystem::UISpecialOffers::SpecialOfferShowed() ? ChestsScrollWithOffer : ChestsScroll;
    scroll->TweenTo(chests, ScrollSeconds).OnComplete([self] {
        if (!self)
            return;
        // The hint opens once the scroll has arrived, and the chests bounce only after the
        // player's tap to continue.
        auto monolog = std::make_shared<Marvolt::UI::MonologData>(
            Marvolt::Localization::Texts::Ingame_hint_chests_hero(), MentorEmotion::Normal);
        monolog->OnClickTapToContinue = [self] {
            if (self)
                self->BounceChests();
        };
        PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
    });
}

void UISideStore::BounceChests() {
    engine::Ref<UISideStore> self(this);
    ProductView* chests[] = {Chest1Product.get(), Chest2Product.get(), Chest3Product.get()};
    for (int i = 0; i < 3; ++i) {
        engine::Ref<ProductView> chest(chests[i]);
        engine::Tweens::DelayedCall(0.1f * static_cast<float>(i), [chest] {
            if (chest)
                chest->AnimateBounce(false);
        }).SetTarget(this);
    }
}

// views is empty until OnGameLoaded has filled it, so an earlier call changes nothing.
void UISideStore::EnableClick() {
    for (auto& tile : views)
        tile->EnableClick();
}

void UISideStore::DisableClick() {
    for (auto& tile : views)
        tile->DisableClick();
}

// Layout: the build is in UISideStoreLayout.cpp.

void UISideStore::ApplyTallLayout() {
    if (tall_)
        return;
    tall_ = true;
    Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    // Scaling by 0.8 about the centre lowers the top of the 16-unit-high area from 8 to 6.4; the
    // shift of 1.6 brings it back to 8.
    if (engine::Transform* content = ContentParentTransform.get()) {
        content->SetLocalScale({0.8f, 0.8f, 1});
        content->SetLocalPosition({0, 1.6f, 0});
    }
}

void UISideStore::OnScrolled(float value) {
    if (engine::Transform* background = BackGround.get()) {
        // Scroll events can arrive faster than the 0.01 s tween ends, and two tweens would pull at
        // the same transform. At value 0.7 the background heads for y -2.1.
        engine::Tweens::Kill(background);
        engine::Tweens::LocalMoveY(background, -3.0f * value, 0.01f);
    }
    StoreScroll::FollowBottomPlate(value, _bottomPlateParent.get(), _bottomPlateContentParent.get(),
                                   _bottomPlate.get());
}

void UISideStore::InitBottomPlate() {
    if (StoreScroll* scroll = Scroll.get())
        scroll->PlaceBottomPlate(_bottomPlateParent.get(), _bottomPlateContentParent.get());
}

} // namespace Marvolt::Brickmoor::UI
