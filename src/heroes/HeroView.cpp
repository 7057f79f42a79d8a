/*
 * Adds the equip button to the shared hero card. Initialize lets the base set up the card, then
 * takes an equip view from the pool and passes its events on as the card's own. The equip view
 * belongs to the card until ReleaseEquip hands it back, on the next Initialize or on return to the
 * pool.
 */
#include "heroes/HeroView.h"

#include "foundation/PoolObjects.h"
#include "heroes/Hero.h"
#include "heroes/HeroAnimationView.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroUpgradeView.h"
#include "tutorials/Tutorial.h"

using Marvolt::Brickmoor::Tutorials::Tutorial;

// A locked ads hero has its button in the middle, at x = 0; any other has it at x = 2.5.
engine::Vector3 HeroView::UpgradePosition(const Hero& shown) const {
    if (shown.heroInfo && shown.heroInfo->AdsHero && shown.IsLocked())
        return {0, -0.5f, 0};
    return {2.5f, -0.5f, 0};
}

void HeroView::Initialize(std::shared_ptr<Hero> shown) {
    // Done first, so a card set up again gives back its former equip view before taking another.
    ReleaseEquip();
    HeroViewBase::Initialize(shown);
    if (!HeroShown())
        return;
    auto* equip = Marvolt::PoolObjects::Get<HeroEquipView>(transform(), HeroEquipView::LeftPosition);
    heroEquip_.ref = equip;
    if (!equip)
        return;
    equip->transform()->SetLocalScale({1, 1, 1});
    equip->Initialize(HeroShown());
    engine::Ref<HeroView> self(this);
    // The hero is read when the event is raised, so listeners get the one the card shows at that
    // moment.
    equip->Equipped.Add([self] {
        if (HeroView* view = self.get())
            view->HeroEquipped.SafeInvoke(view->HeroShown());
    });
    equip->UnEquipped.Add([self] {
        if (HeroView* view = self.get())
            view->HeroUnEquipped.SafeInvoke(view->HeroShown());
    });
}

// An ads hero's button stood in the middle while locked and moves to the usual place; for other
// heroes the position stays the same.
void HeroView::OnUnlocked() {
    if (HeroUpgradeView* upgrade = HeroUpgrade())
        upgrade->transform()->SetLocalPosition({2.5f, -0.5f, 0});
}

void HeroView::StopHeroIdle() {
    HeroViewBase::StopHeroIdle();
    if (Tutorial::IsCompleted())
        MarkSeen();
}

void HeroView::Equip() {
    if (HeroEquipView* equip = heroEquip_.get())
        equip->Equip();
}

void HeroView::UnEquip() {
    if (HeroEquipView* equip = heroEquip_.get())
        equip->UnEquip();
}

void HeroView::ReleaseEquip() {
    if (HeroEquipView* equip = heroEquip_.get()) {
        // Cleared before release, or the next card to take this view would also report to this
        // one.
        equip->Equipped.Clear();
        equip->UnEquipped.Clear();
        Marvolt::PoolObjects::Release(equip);
    }
    heroEquip_.ref = nullptr;
}

void HeroView::OnReturnToPool() {
    ReleaseEquip();
    HeroEquipped.Clear();
    HeroUnEquipped.Clear();
    HeroViewBase::OnReturnToPool();
}
