/*
 * Hands the pool the build function of each hero template, so that a later PoolObjects::Get can
 * make the view. Nothing is built here; Register must run before the hero screens ask for their
 * parts.
 */
#include "heroes/HeroTemplates.h"

#include "foundation/PoolObjects.h"
#include "heroes/AdsHeroUpgradeView.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroSkillDescriptionView.h"
#include "heroes/HeroUpgradeView.h"
#include "heroes/HeroView.h"
#include "heroes/HeroViewMenu.h"
#include "heroes/UIGameOverHeroUnlock.h"
#include "heroes/UIHeroChoose.h"
#include "heroes/UIHeroMenu.h"

void HeroTemplates::Register() {
    using Marvolt::PoolObjects;
    PoolObjects::RegisterTemplate(UIHeroChoose::TemplateName, &UIHeroChoose::Build);
    PoolObjects::RegisterTemplate(UIHeroMenu::TemplateName, &UIHeroMenu::Build);
    // This popup does its own registration instead of giving a name and a builder here.
    UIGameOverHeroUnlock::Register();
    PoolObjects::RegisterTemplate(HeroView::TemplateName, &HeroView::BuildTemplate);
    PoolObjects::RegisterTemplate(HeroViewMenu::TemplateName, &HeroViewMenu::BuildTemplate);
    PoolObjects::RegisterTemplate(HeroEquipView::TemplateName, &HeroEquipView::BuildTemplate);
    PoolObjects::RegisterTemplate(HeroUpgradeView::TemplateName, &HeroUpgradeView::BuildTemplate);
    // Has a name of its own beside HeroUpgradeView, because HeroViewBase asks the pool for one
    // class or the other by the hero's AdsHero flag.
    PoolObjects::RegisterTemplate(AdsHeroUpgradeView::TemplateName, &AdsHeroUpgradeView::BuildTemplate);
    PoolObjects::RegisterTemplate(HeroSkillDescriptionView::TemplateName,
                                  &HeroSkillDescriptionView::BuildTemplate);
}
