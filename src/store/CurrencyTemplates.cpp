/*
 * Builds the coin and crystal panel and its flying pieces in code, as trees of objects. The panel
 * and the pieces are created inactive, given their children and component references, and switched
 * on last, so a component wakes with its parts in place. One helper makes both counters and hands
 * back their parts, which are then stored in the indicator. The panel is made by a direct call,
 * while the pieces are made by builders registered with the object pool.
 */
#include "store/CurrencyTemplates.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "store/CoinFX.h"
#include "store/CrystalFX.h"
#include "store/CurrencyIndicator.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <string>

namespace {

using namespace Marvolt::UI::TemplateParts;

constexpr const char* CoinSprite = "Currency/coin";
constexpr const char* CrystalSprite = "Currency/crystal";
// Drawing order on the layer: the bar, the counters' plates, icons and numbers, the pieces.
constexpr int BarOrder = 40;
constexpr int PlateOrder = 41;
constexpr int IconOrder = 42;
constexpr int NumberOrder = 43;
constexpr int PieceOrder = 50;

struct CounterParts {
    engine::Transform* counter;
    engine::SpriteRenderer* icon;
    Marvolt::Text* number;
};

// A counter: its plate, the icon at its left end and the number; the whole group swells.
CounterParts Counter(engine::GameObject* panel, const char* name, float x, const char* icon) {
    // Plate, icon and number all hang on this group because its transform is the one handed to the
    // indicator for the swell; a part added beside the group would keep its size.
    auto* group = Child(panel, name, {x, 0, -0.01f});
    Sliced(Child(group, "Plate", {0.25f, 0, 0}), "Currency/counter", {2.9f, 0.8f}, PlateOrder,
           CurrencyTemplates::Layer);
    auto* iconGo = Child(group, "Icon", {-1.15f, 0.02f, -0.01f});
    auto* picture = Picture(iconGo, icon, IconOrder, CurrencyTemplates::Layer);
    auto* number = Label(Child(group, "Count", {0.4f, 0, -0.02f}), 0.56f, {255, 255, 255, 255}, NumberOrder,
                         0, {}, CurrencyTemplates::Layer);
    number->style = engine::FontStyle::Bold;
    return {group->transform(), picture, number};
}

// The returned root carries FX and stays at scale one. Scaling it multiplies the picture's own
// 0.8: a root at 1.2 draws the picture at 0.96.
template <class FX>
engine::GameObject* Piece(const char* name, const char* sprite, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent, false);
    go->AddComponent<FX>();
    // The pool gives its objects back at scale one: the picture's own object is the smaller.
    auto* picture = Child(go, "Picture");
    picture->transform()->SetLocalScale({CurrencyTemplates::PieceScale, CurrencyTemplates::PieceScale, 1});
    Picture(picture, sprite, PieceOrder, CurrencyTemplates::Layer);
    go->SetActive(true);
    return go;
}

} // namespace

CurrencyIndicator* CurrencyTemplates::Indicator(engine::Transform* parent) {
    auto* anchor = engine::GameObject::Create("CurrencyIndicator", parent);
    anchor->transform()->SetLocalPosition(AnchorPosition);

    auto* panel = engine::GameObject::Create("Panel", anchor->transform(), false);
    // Under the anchor's parent the hidden panel stands at 10.85 + 5 = 15.85. Shown, it stands at
    // 10.85 - 2 = 8.85 and covers 8.25 to 9.45, just under the screen's top edge.
    panel->transform()->SetLocalPosition({0, CurrencyIndicator::HiddenY, 0});
    auto* indicator = panel->AddComponent<CurrencyIndicator>();
    Sliced(Child(panel, "Bar"), "Currency/panel", PanelSize, BarOrder, Layer);

    CounterParts coins = Counter(panel, "Coins", -2.0f, CoinSprite);
    indicator->_coinCounterTransform = coins.counter;
    indicator->_coinSprite = coins.icon;
    indicator->_coinCountText = coins.number;
    CounterParts crystals = Counter(panel, "Crystals", 1.35f, CrystalSprite);
    indicator->_crystalCounterTransform = crystals.counter;
    indicator->_crystalSprite = crystals.icon;
    indicator->_crystalCountText = crystals.number;

    auto* plus = Child(panel, "PlusButton", {3.3f, 0.02f, -0.02f});
    Picture(plus, "Currency/plus", IconOrder, Layer)->transform()->SetLocalScale({0.8f, 0.8f, 1});
    indicator->_plusButton = TouchArea(plus, {0.8f, 0.8f});

    // The flights start in the middle of the board, outside the sliding panel.
    auto* start = Child(anchor, "FlightStart", FlightStart - AnchorPosition);
    // Subtracting the anchor's position makes the start local to the anchor: -0.6 - 10.85 =
    // -11.45, which the anchor's own 10.85 brings back to -0.6.
    indicator->_coinFxParent = start->transform();

    panel->SetActive(true);
    return indicator;
}

// The leading :: is needed: inside this class the plain name finds this method, not the component
// class.
engine::GameObject* CurrencyTemplates::CoinFX(engine::Transform* parent) {
    return Piece<::CoinFX>("CoinFX", CoinSprite, parent);
}

engine::GameObject* CurrencyTemplates::CrystalFX(engine::Transform* parent) {
    return Piece<::CrystalFX>("CrystalFX", CrystalSprite, parent);
}

void CurrencyTemplates::Register() {
    Marvolt::PoolObjects::RegisterTemplate(CoinFXName, CoinFX);
    Marvolt::PoolObjects::RegisterTemplate(CrystalFXName, CrystalFX);
}
