/*
 * Runs the store tiles from tap to purchase. OnTap filters the tap and raises Click, whose
 * listener calls the virtual OnClick of the tile's kind; that checks the wallet where the kind has
 * one, asks for confirmation and ends in Buy. Each Buy spends through the Store first and stops if
 * the spend is refused. Dialogs, tweens and routines can outlast a tile, so their callbacks hold
 * an engine::Ref and do nothing once it is gone. The highlight is a punch that restarts itself
 * while the loop flag is set.
 */
#include "store/ProductView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Rendering.h"
#include "engine/Resettable.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "foundation/Loading.h"
#include "foundation/MainThreadHelper.h"
#include "gameui/ChestAnswers.h"
#include "localization/Texts.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"
#include "ui/DialogData.h"
#include "ui/MarkedFields.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include <cmath>
#include <memory>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem {

// The tile.

void ProductView::Awake() {
    // The rest position is read once, before any press moves the tile; OnTap always returns to its
    // y.
    _startPos = transform()->localPosition();
    if (TouchItem* item = button.get())
        item->OnClick.Add(engine::WhileAlive(this, &ProductView::OnTap), this);
    Click.Add(engine::WhileAlive(this, &ProductView::OnClick), this);
}

void ProductView::OnDestroy() {
    StopBounce();
    if (TouchItem* item = button.get())
        item->OnClick.RemoveOwner(this);
    _sequence.Kill();
    _press.Kill();
}

void ProductView::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(button, Marvolt::UI::FeedbackFXAttribute(),
               Marvolt::UI::FeedbackSoundAttribute(Marvolt::UI::SoundType::Positive));
    ViewItem::DeclareMarkedFields(fields);
}

void ProductView::SetCount(int value) {
    CountValue = value;
    if (Marvolt::Text* text = countText.get())
        text->SetTextValue(std::to_string(value));
}

void ProductView::SetPrice(int value) {
    PriceValue = value;
    if (Marvolt::Text* text = priceText.get())
        text->SetTextValue(std::to_string(value));
}

// Click runs before the press animation, so a tile with IsAnimated off still sells. CanClick
// blocks both.
void ProductView::OnTap() {
    TouchItem* item = button.get();
    if (!CanClick || (item && item->IsMoved))
        return;
    Click.SafeInvoke();
    if (!IsAnimated)
        return;
    // A quick second tap replaces the running press. Both ends are computed from the stored rest
    // height, not the current one, so repeated taps cannot make the tile drift: rest 1.0 goes to
    // 0.8 and back to 1.0, 0.1 s each way.
    _press.Kill();
    engine::Transform* t = transform();
    float restY = _startPos.y;
    auto down = engine::Tweens::LocalMoveY(t, restY - 0.2f, 0.1f);
    auto up = engine::Tweens::LocalMoveY(t, restY, 0.1f);
    _press = engine::Tweens::NewSequence().Append(down).Append(up).SetTarget(t);
}

void ProductView::Confirm(std::function<void()> yes) {
    auto dialog = std::make_shared<Marvolt::UI::DialogData>(
        Marvolt::Localization::Texts::Dialog_store_confirm_purchase(), MentorEmotion::Cunning);
    dialog->ClickPositive = std::move(yes);
    PopupManager::Open(PopupID::Dialog, std::make_shared<Marvolt::UI::ViewParam>(dialog));
}

// The loop flag changes at once, even during a punch. With loop true the running punch restarts by
// itself when it ends; with loop false it ends and then runs the waiting request, which gives one
// more punch. A later request replaces an earlier one that still waits.
void ProductView::AnimateBounce(bool loop) {
    _animationLoop = loop;
    if (!_sequence.IsActive()) {
        StartBounce(loop);
        return;
    }
    // During a punch the request waits for its end.
    engine::Ref<ProductView> self(this);
    _animationComplete = [self, loop](bool) {
        if (self)
            self->StartBounce(loop);
    };
}

void ProductView::StartBounce(bool loop) {
    _animationLoop = loop;
    // A restart already does what a waiting request asked for, so the request is dropped and
    // cannot add a further punch.
    _animationComplete = nullptr;
    engine::Ref<ProductView> self(this);
    auto punch = engine::Tweens::PunchScale(transform(), {0.08f, 0.08f, 1}, 1.0f, 3, 1);
    _sequence = engine::Tweens::NewSequence().Append(punch).SetTarget(transform());
    _sequence.OnComplete([self] {
        if (!self)
            return;
        // The handle is emptied first, so IsBouncing reads false when no further punch follows.
        self->_sequence = {};
        if (self->_animationLoop) {
            self->StartBounce(true);
            return;
        }
        // The request is moved out before it is called: StartBounce clears _animationComplete,
        // which would otherwise destroy the function while it runs.
        if (auto done = std::exchange(self->_animationComplete, nullptr))
            done(false);
    });
}

// Listeners leave by id, not by owner: OnTap sits on the same button event under the same owner,
// and removing the owner would make the tile deaf to taps. An id of 0 means not listening, so a
// repeated call is harmless. The running punch is not killed.
void ProductView::StopBounce() {
    _listingForBounce = false;
    if (TouchItem* item = button.get(); item && _tapStop)
        item->OnClick.Remove(_tapStop);
    if (highlightEnds.closed && _closeStop)
        highlightEnds.closed->Remove(_closeStop);
    if (highlightEnds.swipeStarted && _swipeStop)
        highlightEnds.swipeStarted->Remove(_swipeStop);
    _tapStop = _closeStop = _swipeStop = 0;
    _animationLoop = false;
}

void ProductView::ListenCloseStore() {
    // A second round of Add calls would overwrite the stored ids, and StopBounce could no longer
    // remove the first listeners.
    if (_listingForBounce)
        return;
    _listingForBounce = true;
    auto stop = engine::WhileAlive(this, &ProductView::StopBounce);
    if (TouchItem* item = button.get())
        _tapStop = item->OnClick.Add(stop, this);
    if (highlightEnds.closed)
        _closeStop = highlightEnds.closed->Add(stop, this);
    if (highlightEnds.swipeStarted)
        _swipeStop = highlightEnds.swipeStarted->Add(stop, this);
}

// Booster tiles.

namespace {

struct BoosterSale {
    const char* name;
    const char* itemType; // empty: spent with no item type
};

// Gives the analytics name and the prefix of the item type. The prefix ends in a space because Buy
// appends the count. Undo and any unlisted value share the last return.
BoosterSale SaleOf(ConsumableType type) {
    switch (type) {
    case ConsumableType::Shuffle:
        return {"shuffle", "buyShuffle "};
    case ConsumableType::Destroy:
        return {"destroy", "buyDestroy "};
    case ConsumableType::Hand:
        return {"change", "buyChange "};
    case ConsumableType::Undo:
        break;
    }
    return {"undo", ""};
}

} // namespace

// Replaces the base version, so it has to store CountValue itself; Buy reads it through Count().
void BoosterProduct::SetCount(int value) {
    CountValue = value;
    if (Marvolt::Text* text = countText.get())
        text->SetTextValue("X" + std::to_string(value));
}

bool BoosterProduct::IsEnoughCoins() const { return Store::Instance().AllCoin() >= Price(); }

void BoosterProduct::Buy() {
    BoosterSale sale = SaleOf(booster);
    // A Shuffle tile with Count 5 gives "buyShuffle 5"; an Undo tile gives an empty string.
    std::string itemType = *sale.itemType ? sale.itemType + std::to_string(Count()) : std::string();
    if (!Store::Instance().BuyForCoins(booster, Count(), Price(), itemType, "store purchase"))
        return;
    Store::Instance().SendAnalytics(sale.name, Count(), Price(), "soft");
}

// Both routes end in the same buy callback; the conversion route does not open the confirmation
// dialog here.
void BoosterProduct::OnClick() {
    engine::Ref<BoosterProduct> self(this);
    auto buy = [self] {
        if (self)
            self->Buy();
    };
    if (IsEnoughCoins()) {
        Confirm(buy);
        return;
    }
    Store::Instance().ProposeConvert(
        Price(), buy,
        [self](int missing) {
            if (self)
                self->NotEnoughCoins.SafeInvoke(missing);
        },
        nullptr);
}

// Chest tiles.

void ChestProduct::Awake() {
    ProductView::Awake();
    PlayFX();
    // Covers both orders: if the event comes later, the listener shrinks the sparkle; if IsSabre
    // is already set, the direct call does it and drops the listener.
    Loading::Loading::SabreAspectRatio().Add(engine::WhileAlive(this, &ChestProduct::ShrinkParticles), this);
    if (Tutorials::Tutorial::Instance().IsSabre)
        ShrinkParticles();
}

void ChestProduct::OnDestroy() {
    Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    Marvolt::MainThreadHelper::StopRoutineFromMainThread(_fx);
    ProductView::OnDestroy();
}

void ChestProduct::PlayFX() {
    // Stopping the previous routine first keeps a single sparkle loop per tile, however often
    // PlayFX is called.
    Marvolt::MainThreadHelper::StopRoutineFromMainThread(_fx);
    _fx = Marvolt::MainThreadHelper::StartRoutineFromMainThread(Sparkle(engine::Ref<ChestProduct>(this)));
}

// Static, with the Ref as a parameter, so the coroutine's frame holds no raw this. The tile may go
// during the wait, hence the second check before playing.
engine::Routine ChestProduct::Sparkle(engine::Ref<ChestProduct> self) {
    while (self) {
        co_await engine::WaitForSeconds(engine::Random::Range(5.0f, 10.0f));
        if (ChestProduct* chest = self.get(); chest && chest->particles)
            chest->particles->Play();
    }
}

void ChestProduct::ShrinkParticles() {
    Loading::Loading::SabreAspectRatio().RemoveOwner(this);
    // The factor multiplies the present size, so a second pass would turn 0.8 into 0.64.
    if (_shrunk)
        return;
    _shrunk = true;
    if (engine::ParticleSystem* fx = particles.get())
        for (auto* system : fx->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            system->startSize *= 0.8f;
}

bool ChestProduct::IsEnoughCrystal() const { return Store::Instance().AllCrystal() >= Price(); }

// The balance may have changed while the dialog was open, so the result of UseCrystals decides,
// not the earlier check in OnClick. A refused spend opens no chest and sends no analytics.
void ChestProduct::Buy() {
    const char* name = ChestTypeName(chestType);
    if (!Store::Instance().UseCrystals(Price(), std::string("buyChest ") + name))
        return;
    // Kept as pending until the chest popup has granted it, so a chest paid for is never lost.
    ChestAnswers::Current().Open(chestType, "BuyChest", {}, false);
    Store::Instance().SendAnalytics(name, 1, Price(), "Crystals");
}

void ChestProduct::OnClick() {
    if (!IsEnoughCrystal()) {
        // With a price of 300 and 250 crystals held, listeners get 50.
        NotEnoughCrystals.SafeInvoke(std::abs(Price() - Store::Instance().AllCrystal()));
        return;
    }
    engine::Ref<ChestProduct> self(this);
    Confirm([self] {
        if (self)
            self->Buy();
    });
}

// Coin tiles.

bool CoinProduct::IsEnoughCrystal() const { return Store::Instance().AllCrystal() >= Price(); }

void CoinProduct::Buy() {
    if (!Store::Instance().UseCrystals(Price(), "buyCoin " + std::to_string(Count())))
        return;
    Store::Instance().BuyCoins(Count(), "store purchase", false, AccrualType::Earned);
    Store::Instance().SendAnalytics("soft", Count(), Price(), "hard");
}

void CoinProduct::OnClick() {
    if (!IsEnoughCrystal()) {
        NotEnoughCrystals.SafeInvoke();
        return;
    }
    engine::Ref<CoinProduct> self(this);
    Confirm([self] {
        if (self)
            self->Buy();
    });
}

// Crystal packs.

Marvolt::Event<Pack>& CrystalProduct::CrystalClicked() {
    // Made on first use and destroyed by a reset, after which the next call makes a new one. Fetch
    // it on each use instead of keeping the reference.
    static std::unique_ptr<Marvolt::Event<Pack>> event;
    if (!event) {
        event = std::make_unique<Marvolt::Event<Pack>>();
        engine::Resettable::Register([] { event.reset(); });
    }
    return *event;
}

void CrystalProduct::Init(int index) {
    if (engine::SpriteRenderer* sprite = CrystalSprite.get())
        sprite->sprite = "Store/crystals_" + std::to_string(index);
    if (auto* label = LabelText.get())
        label->SetKey("store_crystals_label_" + std::to_string(index));
    if (engine::SpriteRenderer* plate = CountPlate.get()) {
        engine::Transform* t = plate->transform();
        engine::Vector3 scale = t->localScale();
        // Adds to the current width instead of setting a fixed one: with index 3, a scale of 1.0
        // becomes 1.3.
        t->SetLocalScale({scale.x + static_cast<float>(index) * 0.1f, scale.y, scale.z});
    }
}

void CrystalProduct::ShowBadge(const std::string& sprite, const std::string& key) {
    _badgeKey = key;
    if (engine::SpriteRenderer* badge = Bage.get()) {
        badge->gameObject()->SetActive(true);
        badge->sprite = sprite;
    }
    if (auto* text = BageText.get())
        text->SetKey(key);
}

void CrystalProduct::SetPopular() { ShowBadge("Store/popular", "store_crystals_popular"); }

void CrystalProduct::SetBestValue() { ShowBadge("Store/best_value", "store_crystals_bestValue"); }

void CrystalProduct::ListenCloseStore() {
    ProductView::ListenCloseStore();
    // The base guards its own listeners; this id guards the additional one, so it is added once
    // per highlight.
    if (_clickedStop)
        return;
    engine::Ref<CrystalProduct> self(this);
    _clickedStop = CrystalClicked().Add(
        [self](Pack id) {
            if (self)
                self->UnListen(id);
        },
        this);
}

// The pack is ignored: a tap on any crystal pack ends this tile's highlight too.
void CrystalProduct::UnListen(Pack) {
    if (_clickedStop)
        CrystalClicked().Remove(_clickedStop);
    _clickedStop = 0;
    StopBounce();
}

void CrystalProduct::OnDestroy() {
    // CrystalClicked is shared by the packs and outlives this tile, so its listener must leave
    // here.
    UnListen(PackID);
    ProductView::OnDestroy();
}

void CrystalProduct::OnClick() {
    // Raised before the purchase starts, so highlighted packs stop looping first.
    CrystalClicked().SafeInvoke(PackID);
    // The store counts packs from 1: Crystals3 has the value 2, giving 2 - 0 + 1 = 3.
    Store::Instance().PurchaseCrystalPack(static_cast<int>(PackID) - static_cast<int>(Pack::Crystals1) + 1);
}

} // namespace Marvolt::Brickmoor::StoreSystem
