#pragma once
// The views of the kinds of special offer, one pooled template each ("TwoOfferView" …). The
// two-offer view holds the legendary and the epic offer side by side, built afresh at every
// showing and each bought through its own button; one already bought (in the pack's bought
// list) shows its bought plate, and once both are bought the container is claimed, which ends
// its run. The views whose texts come from the localization table write them again when the
// language changes.

#include "engine/Rendering.h"
#include "store/SpecialOfferView.h"

#include <memory>

namespace Marvolt::Brickmoor::StoreSystem {

// The chest picture every offer view shows.
inline constexpr const char* OfferChestSprite = "SpecialOffers/epic_chest";

// Crystals and a chest: the inner views of the two-offer view.
class CrystalsAndChestView : public SpecialOfferView {
public:
    engine::Ref<Marvolt::Text> hardCount;
    engine::Ref<engine::SpriteRenderer> hardSprite, chestSprite;

protected:
    void ShowCrystalsAndChest(int crystals);
};

class LegendaryOfferView : public CrystalsAndChestView {
public:
    static constexpr const char* TemplateName = "LegendaryOfferView";
    bool CanShow(const Offer& offer) const override;

protected:
    void Initialize() override;
};

class EpicOfferView : public CrystalsAndChestView {
public:
    static constexpr const char* TemplateName = "EpicOfferView";
    bool CanShow(const Offer& offer) const override;

protected:
    void Initialize() override;
};

class TwoOfferView : public SpecialOfferView {
public:
    static constexpr const char* TemplateName = "TwoOfferView";
    engine::Ref<LegendaryOfferView> LegendaryOffer;
    engine::Ref<EpicOfferView> EpicOffer;

    bool CanShow(const Offer& offer) const override;
    // An inner offer was bought through its own button.
    void OnOfferClaimed(Offer& inner);

protected:
    void Initialize() override;
    void OnReturn() override;

private:
    void Unfollow();
    // The inner offers in the pack's bought list wear their bought plates.
    void ShowBought();
};

// Texts that follow the language while a view shows its offer.
class LocalizedOfferView : public SpecialOfferView {
protected:
    void Initialize() override;
    void OnReturn() override;
    virtual void SetTexts() = 0;

private:
    bool following_ = false;
};

class OneChestAndHardWithCardsView : public LocalizedOfferView {
public:
    static constexpr const char* TemplateName = "OneChestAndHardWithCardsView";
    engine::Ref<Marvolt::Text> hardCount;
    engine::Ref<engine::SpriteRenderer> hardSprite, chestSprite;
    engine::Ref<Marvolt::Text> _legendaryChest, _crystals, _rareCards, _legendaryCards;

    bool CanShow(const Offer& offer) const override;

protected:
    void Initialize() override;
    void SetTexts() override;
};

class BonusOfferWithConsumablesView : public LocalizedOfferView {
public:
    static constexpr const char* TemplateName = "BonusOfferWithConsumablesView";
    engine::Ref<Marvolt::Text> hardCount;
    engine::Ref<engine::SpriteRenderer> _handSprite, _shuffleSprite, _destroySprite;
    engine::Ref<Marvolt::Text> _hand, _crystals, _destroy, _shuffle;

    bool CanShow(const Offer& offer) const override;

protected:
    void Initialize() override;
    void SetTexts() override;
};

class StartPackOneChestPlusSoftView : public SpecialOfferView {
public:
    static constexpr const char* TemplateName = "StartPackOneChestPlusSoftView";
    engine::Ref<engine::SpriteRenderer> chestSprite, softSprite;
    engine::Ref<Marvolt::Text> softCountText;

    bool CanShow(const Offer& offer) const override;

protected:
    void Initialize() override;
};

// The views' templates (SpecialOfferViewLayout.cpp), known to the object pool by the names
// above; the strip and the window take a view for an offer through ViewFor.
struct SpecialOfferViews {
    static void Register();
    // A new view of the offer's kind from the pool, or null (none for the kind, or no offer).
    static SpecialOfferView* ViewFor(const std::shared_ptr<SpecialOffersSystem::SpecialOffer>& offer);
    static void Release(SpecialOfferView* view);
};

} // namespace Marvolt::Brickmoor::StoreSystem
