/*
 * Chains short idle clips into a running sequence and keeps the figure's skin in step with its
 * hero. PlayIdle sets the playing flag and starts one clip; the clip's completion callback calls
 * PlayNext again until StopIdle clears the flag. Initialize stops the idling before it swaps the
 * hero, so PlayIdle has to be called again afterwards.
 */
#include "heroes/HeroAnimationView.h"

#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroServices.h"

std::string HeroAnimationView::SkinOf(const Hero& hero) {
    const std::string sprite = hero.SpriteName().value_or(std::string());
    return hero.IsLocked() && hero.AvailableCardsCount() == 0 ? sprite + "_lock" : sprite;
}

void HeroAnimationView::Start() {
    // The handler holds a Ref rather than a bare this, and its id is kept so that OnDestroy can
    // remove it.
    cardHandler = HeroServices::AddCard().Add([self = engine::Ref<HeroAnimationView>(this)](HeroId id, int) {
        if (HeroAnimationView* view = self.get(); view && view->hero && view->hero->Id() == id)
            view->SetSkin();
    });
}

void HeroAnimationView::OnDestroy() { HeroServices::RemoveAddCard(std::exchange(cardHandler, 0)); }

void HeroAnimationView::Initialize(std::shared_ptr<Hero> shown) {
    StopIdle();
    hero = std::move(shown);
    SetSkin();
}

void HeroAnimationView::SetSkin() {
    engine::SkeletonAnimation* figure = animation.get();
    if (!figure || !hero)
        return;
    figure->SetSkin(SkinOf(*hero));
}

void HeroAnimationView::PlayIdle() {
    playing = true;
    PlayNext();
}

void HeroAnimationView::StopIdle() {
    // The flag drops before the track is cleared, so a Complete callback arriving from here on
    // starts no further clip.
    playing = false;
    if (engine::SkeletonAnimation* figure = animation.get())
        figure->ClearTrack(0);
}

void HeroAnimationView::PlayNext() {
    engine::SkeletonAnimation* figure = animation.get();
    if (!figure || !hero || !playing)
        return;
    const bool first = engine::Random::Range(0, 100) < 50;
    const char* name = hero->IsLocked() ? (first ? "idle_6" : "idle_5") : (first ? "idle_4" : "idle_3");
    // Played once, not looped, so that Complete can draw the next clip with the locked state read
    // afresh.
    auto entry = figure->SetAnimation(0, name, false);
    if (entry)
        entry->Complete = [self = engine::Ref<HeroAnimationView>(this)](engine::TrackEntry&) {
            if (HeroAnimationView* view = self.get(); view && view->playing)
                view->PlayNext();
        };
}
