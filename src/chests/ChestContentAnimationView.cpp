/*
 * Flies chest cards from a pooled carrier to places kept in one table that the carriers share.
 * GenerateCardPosition fills the places, Take fetches a carrier and lays out its parent for the
 * next place, and PlayFirstCardAnimation puts a card under it and starts the tweens that end in
 * Arrived, where the reveal begins. MoveCardToTablePosition advances the shared count, so Take
 * must run before the same card's move, or the parent is laid out for the following place.
 * PlayOffCardAnimation shrinks the card and releases both objects; Reset empties the table between
 * waves.
 */
#include "chests/ChestContentAnimationView.h"

#include "chests/ChestCardAnimationView.h"
#include "chests/ChestsSettings.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "foundation/LayerHelper.h"
#include "foundation/PoolObjects.h"

namespace {

// The carriers' shared table, forgotten by a test's reset.
struct Table {
    // Also the index in _positionList of the place the next card takes.
    int _cardInTableCount = 0;
    std::vector<engine::Vector3> _positionList;
    float _width = 0, _height = 0;
    float _xPositionCardCoff = 0, _yPositionCardCoff = 0;
    // A local point under the carrier, unlike the world points in _positionList.
    engine::Vector3 _firstCardPosition;
    bool _defaultValueInitialized = false;
};

// The screen is measured on the first call and the results are kept; Reset leaves them alone. On a
// 1080 × 1920 screen the ratio is 1.78, so the coefficients are about 3.91 and 8.53 and the first
// card position is about 17.2 high.
Table& Shared() {
    Table& table = engine::ProcessWide<Table>();
    if (!table._defaultValueInitialized) {
        table._width = static_cast<float>(engine::Screen::width());
        table._height = static_cast<float>(engine::Screen::height());
        const float ratio = table._width > 0 ? table._height / table._width : 1;
        table._xPositionCardCoff = ratio * 2.2f;
        table._yPositionCardCoff = ratio * 4.8f;
        table._firstCardPosition = {0, table._xPositionCardCoff * 4.4f, 0};
        table._defaultValueInitialized = true;
    }
    return table;
}

// Multiplies durations, so a larger value makes the animations slower.
float Speed() { return ChestsSettings::Instance().SpeedAnimationOffset; }

// A screen point as a world point of the main camera; without a camera, of the game's
// usual one (half height 9.6 round the origin).
engine::Vector3 ToWorld(engine::Vector3 screen) {
    if (engine::Camera* camera = engine::Camera::main())
        return camera->ScreenToWorldPoint(screen);
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    // The half width follows from the screen's shape: 9.6 × 1080 / 1920 gives x from -5.4 to 5.4.
    const float half = 9.6f;
    return {(screen.x / w - 0.5f) * 2 * half * w / h, (screen.y / h - 0.5f) * 2 * half, 0};
}

} // namespace

// Appends to the list, so places of an earlier wave stay in front unless Reset ran first. Three
// cards on a 1080 wide screen stand at x = 270, 540 and 810 before the conversion; a count of 0
// adds nothing.
void ChestContentAnimationView::GenerateCardPosition(int count) {
    Table& table = Shared();
    for (int i = 1; i <= count; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(count + 1) * table._width;
        engine::Vector3 world = ToWorld({x, 0.64f * table._height, 0});
        world.z = 0;
        table._positionList.push_back(world);
    }
}

// The count and the list are cleared together because one indexes the other.
void ChestContentAnimationView::Reset() {
    Table& table = Shared();
    table._cardInTableCount = 0;
    table._positionList.clear();
}

const std::vector<engine::Vector3>& ChestContentAnimationView::PositionList() {
    return Shared()._positionList;
}
int ChestContentAnimationView::CardInTableCount() { return Shared()._cardInTableCount; }
float ChestContentAnimationView::XPositionCardCoff() { return Shared()._xPositionCardCoff; }
float ChestContentAnimationView::YPositionCardCoff() { return Shared()._yPositionCardCoff; }
engine::Vector3 ChestContentAnimationView::FirstCardPosition() { return Shared()._firstCardPosition; }

// Drops the place's z; MoveBonusHero puts it back itself.
engine::Vector3 ChestContentAnimationView::TablePoint(engine::Vector3 place) {
    const Table& table = Shared();
    return {place.x * table._xPositionCardCoff, place.y * table._yPositionCardCoff, 0};
}

void ChestContentAnimationView::LayOut(engine::Transform* parent, float rowY) {
    if (!parent)
        return;
    const Table& table = Shared();
    // A carrier's point p lands at parent + scale × (InitialPosition + CarrierScale × p): with
    // scale = 1 / (CarrierScale × x coefficient) a place's x lands exactly, and the row's
    // height fixes the parent's.
    const float scale = 1 / (CarrierScale * table._xPositionCardCoff);
    // The y coefficient is larger than the x one, so under the common scale a row's height comes
    // out multiplied by this ratio, 4.8 / 2.2 or about 2.18. The parent's y below makes up for the
    // excess and for InitialPosition. With rowY 2.69 on 1080 × 1920, the scale is about 0.61 and
    // the parent goes to about -6.5; adding 3.35 for InitialPosition and 5.87 for the card brings
    // it back to 2.69.
    const float ratio = table._yPositionCardCoff / table._xPositionCardCoff;
    engine::Transform* above = parent->parent();
    const engine::Vector3 lossy = above ? above->lossyScale() : engine::Vector3{1, 1, 1};
    // Divided by the scale of the transforms above, so that the parent has the wanted scale in the
    // world; a zero scale above counts as 1 to avoid dividing by it.
    parent->SetLocalScale({scale / (lossy.x != 0 ? lossy.x : 1), scale / (lossy.y != 0 ? lossy.y : 1), 1});
    const engine::Vector3 at = parent->position();
    parent->SetPosition({0, rowY * (1 - ratio) - scale * InitialPosition.y, at.z});
}

float ChestContentAnimationView::CardFigureScale() {
    return Shared()._xPositionCardCoff * CardWorldScale / 0.92f;
}

// The layout holds only if the scale given is CarrierScale, since LayOut computes with that
// constant. Returns null when the pool yields no carrier.
ChestContentAnimationView* ChestContentAnimationView::Take(engine::Transform* parent, float scale) {
    const Table& table = Shared();
    const size_t next = static_cast<size_t>(table._cardInTableCount);
    // With the places used up, the parent keeps its last layout.
    if (parent && next < table._positionList.size())
        LayOut(parent, table._positionList[next].y);
    auto* carrier = Marvolt::PoolObjects::Get<ChestContentAnimationView>(parent, InitialPosition);
    if (!carrier)
        return nullptr;
    carrier->transform()->SetLocalScale({scale, scale, 1});
    carrier->MarkInUse();
    carrier->gameObject()->SetActive(true);
    return carrier;
}

void ChestContentAnimationView::Awake() { Shared(); }

ChestCardAnimationView* ChestContentAnimationView::Card() const { return _card.get(); }

void ChestContentAnimationView::InitCard(ChestCardAnimationView* card, bool bonusHero) {
    _card = card;
    if (!card)
        return;
    engine::Transform* t = card->transform();
    t->SetParent(_cardParentTransform ? _cardParentTransform.get() : transform(), false);
    _cardScaleVector = bonusHero ? engine::Vector3{1.1f, 1.1f, 1} : _defaultCardScaleVector;
    // Starts invisible; the move grows the card to _cardScaleVector, which therefore has to be
    // chosen here first.
    t->SetLocalScale({0, 0, 0});
    card->figureScale = CardFigureScale();
    t->SetLocalPosition(bonusHero ? engine::Vector3{0, -80, 0} : engine::Vector3{0, 0, 0});
    card->gameObject()->SetActive(true);
    card->PlayInitCardAnimation();
}

void ChestContentAnimationView::MoveCardToTablePosition(ChestCardAnimationView* card, bool bonusHero) {
    Table& table = Shared();
    // The first card gets offset 1, the second 0, the third -1, so each lies nearer than the one
    // before.
    SetSortingOrderOffset(1 - table._cardInTableCount);
    // Without a free place the target keeps its default value and the card still flies and is
    // revealed, so its reward is not held up.
    engine::Vector3 target;
    if (table._cardInTableCount < static_cast<int>(table._positionList.size()))
        target = table._positionList[static_cast<size_t>(table._cardInTableCount)];
    else
        engine::Log::Warning("A chest card has no table place: " +
                             std::to_string(table._cardInTableCount + 1));
    _card = card;
    if (card) {
        if (bonusHero)
            MoveBonusHero(target);
        else
            MoveNormal(target);
    }
    // Counted even for a null card, whose place then stays empty.
    ++table._cardInTableCount;
}

// Three sequences and a scale tween run side by side on the card. At speed factor 1 it grows from
// 0.1 to 0.25 s, reaches the first position at 0.22 s, waits 0.4 s and lands at 1.12 s, when
// Arrived runs. The wait is not multiplied by the factor. SetTarget ties each sequence to the
// card's transform, by which KillTweens finds it.
void ChestContentAnimationView::MoveNormal(engine::Vector3 target) {
    const Table& table = Shared();
    const float s = Speed();
    engine::Transform* t = _card->transform();
    engine::Tweens::Scale(t, _cardScaleVector, 0.15f * s).SetDelay(0.1f * s).SetEase(engine::Ease::OutCubic);
    engine::Tweens::NewSequence()
        .AppendInterval(0.25f * s)
        .Append(engine::Tweens::PunchScale(t, {0.4f, 0.4f, 1}, 0.3f * s, 2, 1))
        .Append(engine::Tweens::PunchScale(t, {-0.15f, -0.15f, 1}, 0.25f * s, 2, 1))
        .SetTarget(t);
    const engine::Vector3 place = TablePoint(target);
    engine::Ref<ChestContentAnimationView> self(this);
    engine::Tweens::NewSequence()
        .AppendInterval(0.1f * s)
        .Append(engine::Tweens::LocalMove(t, table._firstCardPosition, 0.12f * s))
        .AppendInterval(0.4f)
        .Append(engine::Tweens::LocalMove(t, place, 0.5f * s).SetEase(engine::Ease::OutBack))
        .AppendCallback([self] {
            if (auto* carrier = self.get())
                carrier->Arrived();
        })
        .SetTarget(t);
    // Read before the tweens move the card: after InitCard it is at the origin, so the punch is
    // 0.6 of the first position's height.
    const engine::Vector3 punch =
        t->localPosition() + engine::Vector3{0, table._firstCardPosition.y * 0.6f, 0};
    engine::Tweens::NewSequence()
        .AppendInterval(0.2f * s)
        .Append(engine::Tweens::PunchPosition(t, punch, 0.5f * s, 2, 1))
        .SetTarget(t);
}

// Uses fixed times, without the speed factor. The card lands at 1.1 s, while the punches that
// began at 0.9 s are still running, so the reveal starts during them.
void ChestContentAnimationView::MoveBonusHero(engine::Vector3 target) {
    engine::Transform* t = _card->transform();
    engine::Tweens::Scale(t, _cardScaleVector, 0.5f).SetDelay(0.1f).SetEase(engine::Ease::OutCubic);
    engine::Tweens::PunchScale(t, {0.5f, 0.5f, 1}, 0.75f, 2, 1).SetDelay(0.9f).SetLoops(2);
    engine::Vector3 place = TablePoint(target);
    place.z = target.z;
    engine::Ref<ChestContentAnimationView> self(this);
    engine::Tweens::LocalMove(t, place, 0.8f)
        .SetDelay(0.3f)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self] {
            if (auto* carrier = self.get())
                carrier->Arrived();
        });
}

// The card may have left the carrier by the time a flight ends; then there is nothing to reveal.
void ChestContentAnimationView::Arrived() {
    ChestCardAnimationView* card = _card.get();
    if (!card)
        return;
    Marvolt::LayerHelper::SetLayerRecursively(card->gameObject(), Marvolt::LayerHelper::Popup());
    card->PlayOpenCardAnimation();
}

void ChestContentAnimationView::PlayFirstCardAnimation(ChestCardAnimationView* card, bool bonusHero) {
    _card = card;
    // Must precede the move, which grows the card from the zero scale and to the size set here.
    InitCard(card, bonusHero);
    MoveCardToTablePosition(card, bonusHero);
}

void ChestContentAnimationView::PlayNextCardAnimation(ChestCardAnimationView* card) {
    PlayFirstCardAnimation(card, false);
}

void ChestContentAnimationView::PlayOffCardAnimation() {
    if (auto clip = Marvolt::Brickmoor::GameSoundManager::Instance().card_desapp)
        engine::Audio::PlaySound(clip);
    ChestCardAnimationView* card = _card.get();
    engine::Ref<ChestContentAnimationView> self(this);
    if (!card) {
        Marvolt::PoolObjects::Release(this);
        return;
    }
    // Stops a flight still under way, so it neither pulls against the shrinking nor calls Arrived.
    // It has to come before the new tween, which is bound to the same transform and would be
    // killed too.
    KillTweens();
    engine::Tweens::Scale(card->transform(), {0, 0, 0}, 0.2f * Speed()).OnComplete([self] {
        auto* carrier = self.get();
        if (!carrier)
            return;
        if (ChestCardAnimationView* flown = carrier->_card.get()) {
            Marvolt::LayerHelper::SetLayerRecursively(flown->gameObject(), Marvolt::LayerHelper::Mentor());
            // Cleared before the releases, so the carrier's OnReturnToPool does not release the
            // card a second time.
            carrier->_card = nullptr;
            Marvolt::PoolObjects::Release(flown);
        }
        Marvolt::PoolObjects::Release(carrier);
    });
}

void ChestContentAnimationView::KillTweens() {
    if (ChestCardAnimationView* card = _card.get())
        engine::Tweens::Kill(card->transform());
}

void ChestContentAnimationView::SetContentLayer(engine::GameObject* object, const std::string& layer) {
    Marvolt::LayerHelper::SetLayerRecursively(object, engine::LayerMask::NameToLayer(layer));
}

void ChestContentAnimationView::SetSortingOrderOffset(int offset) {
    engine::Vector3 at = transform()->localPosition();
    // Applies only the difference from the last offset, so repeated calls do not add up: going
    // from 1 to -1 moves z by -2.
    at.z += static_cast<float>(offset - _orderOffset);
    transform()->SetLocalPosition(at);
    _orderOffset = offset;
}

void ChestContentAnimationView::OnReturnToPool() {
    if (ChestCardAnimationView* card = _card.get()) {
        // A carrier taken back with its card still on it gives the card back too.
        KillTweens();
        _card = nullptr;
        Marvolt::PoolObjects::Release(card);
    }
    _canUse = true;
    // Takes the last offset out of z again, so the next use starts from 0.
    SetSortingOrderOffset(0);
}

engine::GameObject* ChestContentAnimationView::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* cards = engine::GameObject::Create("CardParent", root->transform(), true);
    auto* carrier = root->AddComponent<ChestContentAnimationView>();
    carrier->_cardParentTransform = cards->transform();
    Marvolt::LayerHelper::SetLayerRecursively(root, Marvolt::LayerHelper::Popup());
    // Activated last, once the card parent is set.
    root->SetActive(true);
    return root;
}
