/*
 * Builds one card per available hero and keeps cards, pager and rarity background in step. The
 * index of a card in views is also its page number, so CurrentPage and ViewAt together lead from
 * the pager to the hero. Awake hooks the pager and makes the cards; from then on a scroll event
 * passes through OnScrolled to ShowPage, which is the place where idles start. The concrete window
 * supplies the cards through TakeView and decides when to call the plus button helpers.
 */
#include "heroes/HeroWindow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/PoolObjects.h"
#include "heroes/Hero.h"
#include "heroes/HeroStoreWay.h"
#include "heroes/HeroViewBase.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroesController.h"
#include "localization/Texts.h"
#include "store/CurrencyIndicator.h"
#include "text/Text.h"
#include "ui/ScreenFrames.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/UIScroll.h"

#include <any>
#include <string>

void HeroWindow::Awake() {
    Window::Awake();
    if (UIScroll* scroll = Scroll.get()) {
        scroll->isDynamic = true;
        // The returned id is kept because OnDestroy removes the handler by it.
        scrollHandler = scroll->OnScroll.Add(engine::WhileAlive(this, &HeroWindow::OnScrolled));
    }
    Initialization();
}

void HeroWindow::OnDestroy() {
    if (UIScroll* scroll = Scroll.get())
        scroll->OnScroll.Remove(scrollHandler);
    Window::OnDestroy();
}

void HeroWindow::Initialization() {
    engine::Transform* container = HeroViewsContainer.get();
    if (!container)
        return;
    std::vector<engine::Transform*> pages;
    const auto heroes = HeroesController::Instance().AllHeroes();
    for (size_t i = 0; i < heroes.size(); ++i) {
        // Places follow from the index: with an offset of 1000, hero 0 stands at x = 0 and hero 2
        // at x = 2000.
        HeroViewBase* view = TakeView(container, {static_cast<float>(i) * HeroViewOffset, 0, 0});
        // Stops instead of skipping: a skipped hero would leave later cards with an index that no
        // longer matches their place.
        if (!view)
            break;
        view->transform()->SetLocalScale({1, 1, 1});
        view->Initialize(heroes[i]);
        view->StopHeroIdle();
        views.push_back(view);
        pages.push_back(view->transform());
    }
    if (UIScroll* scroll = Scroll.get()) {
        scroll->Initialization(pages);
        if (!pages.empty())
            scroll->GoToPage(0);
    }
    // Read back through the pager, so an empty roster or a missing card gives null here and the
    // background stays as it was.
    if (HeroViewBase* first = ViewAt(CurrentPage()); first && first->HeroShown())
        SetBackground(first->HeroShown()->RarityType());
}

void HeroWindow::ReleaseViews() {
    // A card that is already gone yields null from its Ref and is passed over; the list is emptied
    // either way.
    for (const auto& view : views)
        if (HeroViewBase* card = view.get())
            Marvolt::PoolObjects::Release(card->gameObject());
    views.clear();
}

void HeroWindow::ReInitialization() {
    // The release has to come first, since Initialization appends to views. Otherwise the old
    // cards would keep the low indices and ViewAt would go on returning them.
    ReleaseViews();
    Initialization();
}

int HeroWindow::CurrentPage() const {
    const UIScroll* scroll = Scroll.get();
    return scroll ? scroll->PageCurrentIndex() : 0;
}

// Null means either a page outside the list or a card that no longer exists, so callers test the
// result before using it.
HeroViewBase* HeroWindow::ViewAt(int page) const {
    if (page < 0 || page >= static_cast<int>(views.size()))
        return nullptr;
    return views[static_cast<size_t>(page)].get();
}

void HeroWindow::SetBackground(HeroRarity rarity) {
    const std::string name = HeroRarityName(rarity);
    if (engine::SpriteRenderer* flat = CrystalBackground.get())
        flat->sprite = "flat_" + name;
    if (engine::SpriteRenderer* plate = RarityPlate.get())
        plate->sprite = "plate_" + name;
    if (Marvolt::Text* text = RarityPlateText.get())
        text->SetTextValue(
            Marvolt::Localization::Texts::GetTextByKey(StoreHeroesController::GetStoreHeroRarityKey(rarity)));
}

// Stops every other card before the shown one starts. A page without a card changes no background
// and starts nothing, but the other cards are still stopped.
void HeroWindow::ShowPage(int page) {
    if (HeroViewBase* shown = ViewAt(page); shown && shown->HeroShown())
        SetBackground(shown->HeroShown()->RarityType());
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroViewBase* view = ViewAt(i); view && i != page)
            view->StopHeroIdle();
    if (HeroViewBase* shown = ViewAt(page))
        shown->PlayHeroIdle();
}

void HeroWindow::OnScrolled(int page) {
    // Pager events that arrive in another state, for instance while the cards are being set up
    // before opening, start no idle and mark no hero seen.
    if (state == ViewState::Open || state == ViewState::Opening)
        ShowPage(page);
}

// Matches by id, not by object, and ends at the first match. A hero without a card, such as one
// that is not available, leaves the pager where it is.
void HeroWindow::SetNowHero(const std::shared_ptr<Hero>& hero) {
    if (!hero)
        return;
    for (int i = 0; i < ViewCount(); ++i)
        if (HeroViewBase* view = ViewAt(i);
            view && view->HeroShown() && view->HeroShown()->Id() == hero->Id()) {
            if (i != CurrentPage())
                if (UIScroll* scroll = Scroll.get())
                    scroll->GoToPage(i);
            return;
        }
}

std::shared_ptr<Hero> HeroWindow::AskedHero(const Marvolt::UI::ViewParamPtr& viewParam, const char* window) {
    if (!viewParam || !viewParam->ContainsKey("hero"))
        return nullptr;
    try {
        // any_cast wants the exact type: a plain int under "hero" throws just as a string would,
        // and ends in the warning below. A proper HeroId that the roster lacks gives null without
        // a warning.
        return HeroesController::Instance().GetHero(std::any_cast<HeroId>((*viewParam)["hero"]));
    } catch (const std::bad_any_cast&) {
        engine::Log::Warning(std::string("[") + window + "] \"hero\" is not a hero; ignored");
        return nullptr;
    }
}

void HeroWindow::ActivatePlus() {
    if (CurrencyIndicator* currency = CurrencyIndicator::Instance())
        currency->ActivatePlusButton([] { HeroStoreWay::GoToCrystalsFromPlus(); });
}

void HeroWindow::DeActivatePlus() {
    if (CurrencyIndicator* currency = CurrencyIndicator::Instance())
        currency->DeActivatePlusButton(nullptr);
}

// Sorting orders rise from the paper (19) through background, plate and text (20 to 22) to the
// arrows (26) and the close button (27), all on the "Window" layer, so a new part needs an order
// that fits between its neighbours.
void HeroWindow::BuildParts(engine::GameObject* root, HeroWindow* window, float pagesY) {
    using namespace Marvolt::UI::TemplateParts;
    window->Background = Picture(Child(root, "Background", {0, 0.2f, 0}), "Heroes/panel", 19, "Window");
    window->CrystalBackground =
        Picture(Child(root, "CrystalBackground", {0, 2.1f, -0.02f}), "flat_Common", 20, "Window");
    auto* plate = Child(root, "RarityPlate", {0, 7.45f, -0.05f});
    window->RarityPlate = Picture(plate, "plate_Common", 21, "Window");
    window->RarityPlateText =
        Label(Child(plate, "Text", {0, 0.03f, -0.02f}), 0.55f, {255, 255, 255, 255}, 22, 0, {}, "Window");
    auto* pagerRoot = Child(root, "PagerRoot", {0, pagesY, -0.1f});
    UIScroll* scroll = UIScroll::Build(pagerRoot->transform(), 4.35f);
    scroll->transform()->parent()->SetLocalPosition({0, 0, 0});
    // The arrows beside the figure.
    for (TouchItem* arrow : {scroll->leftButton.get(), scroll->rightButton.get()})
        if (arrow) {
            // Only x is kept from the pager's own layout; height and depth are replaced.
            engine::Vector3 at = arrow->transform()->localPosition();
            arrow->transform()->SetLocalPosition({at.x, 2.85f, -0.3f});
            if (auto* picture = arrow->gameObject()->GetComponent<engine::SpriteRenderer>()) {
                picture->sortingLayerName = "Window";
                picture->sortingOrder = 26;
            }
        }
    scroll->isDynamic = true;
    window->Scroll = scroll;
    window->HeroViewsContainer = scroll->transform();
    window->closeButton = Marvolt::UI::ScreenFrames::CloseButton(root, 27, "Window");
}
