#pragma once
// The special-offer window (window 9): the running offer in a view of its kind, with the
// time its run has left. The store strip opens it, once per launch, while it shows an offer.
// A claim closes it; when the run ends while it is open it shows "00:00:00" and stays until
// the player closes it (the pause starts then). An offer priced in crystals the player lacks
// closes it and opens the store at its crystal packs with the crystals missing.

#include "engine/Ref.h"
#include "store/SpecialOffer.h"
#include "text/Text.h"
#include "ui/Window.h"

#include <memory>
#include <string>

namespace Marvolt::Brickmoor::StoreSystem {

class SpecialOfferView;

class SpecialOfferWindow : public Marvolt::UI::Window {
public:
    static constexpr const char* TemplateName = "SpecialOfferWindow";

    // The offer shown and its view; none while closed.
    std::shared_ptr<SpecialOffersSystem::SpecialOffer> SpecialOffer;
    engine::Ref<StoreSystem::SpecialOfferView> SpecialOfferView;
    // Layout: where the view stands, and the window's countdown.
    engine::Ref<engine::Transform> OfferParent;
    engine::Ref<Marvolt::Text> Timer;

    void Open(Marvolt::UI::ViewParamPtr viewParam) override;
    void OnClose() override;
    void TimerOnTick(float seconds);
    void TimerOnComplete();
    void OnOfferTimerTick(const std::string& text);
    void OnClaimed(SpecialOffersSystem::SpecialOffer& offer);
    // Closes the window, then opens the store at its crystal packs with hardCount missing.
    void GoToShop(int hardCount);
    // The sorting layer of the object's renderers and of all below it, their orders moved by
    // shift (a view stands over the window's paper).
    static void SetLayer(engine::GameObject* object, const char* layer, int shift);
    static constexpr int ViewOrderShift = 20;

    static engine::GameObject* Build(engine::Transform* parent);
    // Makes the window's template known to the object pool.
    static void Register();
};

} // namespace Marvolt::Brickmoor::StoreSystem
