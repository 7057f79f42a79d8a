#pragma once
// The one-time offer: 100 boosters of one kind at 90 % off, offered by the no-moves dialog
// when a booster has run out. It is opened with "Consumable" (a ConsumableType; without it
// the last booster stays). A tap on the offer item claims it: the 100 boosters are granted
// at once (the store saves them) and the window closes; a second tap while it closes is
// ignored. The close button or the back action close it without a grant.

#include "engine/Ref.h"
#include "store/ConsumableType.h"
#include "ui/Window.h"

#include <string>

namespace engine {
class SpriteRenderer;
}
namespace Marvolt {
class Text;
}
class OldPrice;
class TouchItem;

class OneTimeOfferWindow : public Marvolt::UI::Window {
public:
    engine::Ref<Marvolt::Text> ConsumableName, ConsumableCount, DiscountValue;
    engine::Ref<::OldPrice> OldPrice;
    engine::Ref<engine::SpriteRenderer> ConsumableIcon;
    engine::Ref<TouchItem> Item;

    static constexpr int OfferCount = 100;

    void Start() override;
    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void Init(ConsumableType type);
    // The text key of a booster's name.
    static std::string GetConsumableName(ConsumableType type);
    // The picture of a booster on offer ("OneTimeOffer/one_day_offer_hand").
    static std::string IconSprite(ConsumableType type);
    void OnItemClicked();

    ConsumableType Consumable() const { return _consumableType; }

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool ("OneTimeOffer").
    static void Register();

protected:
    void DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) override;

private:
    void AnimateClick();
    void Grant();
    void OnOfferClosed();

    ConsumableType _consumableType = ConsumableType::Undo;
    int _consumableCount = 0;
    int _discount = 90;
    bool _canClick = true;
    bool wired_ = false;
};
