/*
 * Plays the intro comics page by page and, after the last page, arranges for the first board to be
 * filled. Build wires up the pages, panel, bar and button; Awake hides them and sets the bar to
 * its first segment; Open fades in the background and then calls ShowPage. Each accepted click
 * runs OnContinue, which fades the page out, raises _pageID and leads to ShowPage again, or closes
 * the comics on the last page. _canClick gates this loop, so clicks count only once the button has
 * faded in. Animation callbacks hold a Ref and test it, as the comics may be gone by then.
 */
#include "tutorials/NewComics.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "foundation/Loading.h"
#include "text/Text.h"
#include "tutorials/ComicsProgressBarElement.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialAnalytics.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <memory>
#include <string>

namespace Marvolt::Brickmoor::Tutorials {

namespace {

using UI::TemplateParts::Child;
using UI::TemplateParts::Label;
using UI::TemplateParts::Picture;

constexpr const char* Layer = "Tutorial";
constexpr int PageCount = 3;

engine::Ref<NewComics>& Current() {
    static engine::Ref<NewComics> current;
    return current;
}

// The first board is dealt once start-up is complete, and the tutorial tournament begins on
// it; the handler removes itself.
HandlerId& StartupHandler() {
    static HandlerId id = 0;
    return id;
}

void OnLoadingComplete() {
    // The stored id goes back to 0 as the handler is removed, so StartupHandler does not keep an
    // id that is no longer registered.
    Loading::Loading::Complete().Remove(std::exchange(StartupHandler(), 0));
    Board::FillBoardAfterTutorial();
}

void FadeSprite(engine::SpriteRenderer* sprite, float alpha, float duration) {
    if (sprite)
        engine::Tweens::Fade(sprite, alpha, duration);
}

void MoveY(engine::Transform* t, float by) {
    if (!t)
        return;
    engine::Vector3 p = t->localPosition();
    p.y += by;
    t->SetLocalPosition(p);
}

} // namespace

NewComics* NewComics::Instance() { return Current().get(); }

// Copies the wired parts and the duration only. The page reached, the click flag and the
// remembered background alpha are left out, so a copy does not take over another comics' progress.
NewComics::NewComics(const NewComics& other)
    : ViewItem(other), _continueButton(other._continueButton), _tutorialPageList(other._tutorialPageList),
      _globalBg(other._globalBg), _pageBg(other._pageBg), _panelBottomSprite(other._panelBottomSprite),
      _panelGradient(other._panelGradient), _panelGameObject(other._panelGameObject),
      _comicsProgressBar(other._comicsProgressBar), MovingObjects(other.MovingObjects),
      _animationDuration(other._animationDuration) {}

void NewComics::Awake() {
    Current() = this;
    if (_continueButton)
        _continueButton->OnClick.Add([this] { OnContinue(); }, this);
    // While this flag is set, FinishUnfinishedFirstRun leaves the first run alone, even after
    // Close has set SwipeCompleted.
    Tutorial::SetAfterComics(true);
    for (auto& page : _tutorialPageList)
        if (page)
            page->Init();
    // Read before the loop below sets the alpha to 0: ShowPage fades back to this value, 0.95 as
    // Build sets it, and not to 1.
    if (_pageBg)
        _defaultPageBGFade = _pageBg->color.a;
    if (_continueButton)
        _continueButton->MakeHideAnim(0.01f, nullptr);
    for (auto* sprite : {_globalBg.get(), _pageBg.get(), _panelBottomSprite.get(), _panelGradient.get()})
        if (sprite)
            sprite->color.a = 0;
    if (_panelGameObject)
        _panelGameObject->SetActive(false);
    if (_comicsProgressBar) {
        _comicsProgressBar->Init();
        // The page about to be shown already counts, so the bar starts at one segment rather than
        // none.
        _comicsProgressBar->SetImmediately(1, SegmentCount);
    }
    if (Loading::Loading::IsTallScreen(engine::Screen::width(), engine::Screen::height()))
        PlaceForTallScreen();
}

void NewComics::PlaceForTallScreen() {
    if (_comicsProgressBar)
        MoveY(_comicsProgressBar->transform(), 1);
    for (auto& moving : MovingObjects)
        MoveY(moving.get(), -2);
    for (auto& page : _tutorialPageList)
        if (page)
            for (auto& text : page->TextList)
                if (text)
                    MoveY(text->transform(), -2);
}

void NewComics::OnDestroy() {
    if (_continueButton)
        _continueButton->OnClick.RemoveOwner(this);
    // Cleared only if it still points here, since another comics may have taken the place in its
    // own Awake.
    if (Current().get() == this)
        Current() = nullptr;
}

void NewComics::Open() {
    TutorialAnalytics::TutorialStarted().SafeInvoke();
    TutorialAnalytics::SendTutorialTimeInfo().SafeInvoke("FirstTimeLaunch");
    engine::Ref<NewComics> self(this);
    auto showFirst = [self] {
        NewComics* comics = self.get();
        if (!comics)
            return;
        const float d = comics->_animationDuration;
        if (comics->_panelGameObject)
            comics->_panelGameObject->SetActive(true);
        if (comics->_comicsProgressBar)
            comics->_comicsProgressBar->MakeFade(1, d);
        comics->ShowPage();
    };
    FadeSprite(_panelGradient.get(), 1, _animationDuration);
    // The panel, the bar and the first page wait for the background's fade to end. Without a
    // background there is no tween to report an end, so the step runs directly.
    if (_globalBg)
        engine::Tweens::Fade(_globalBg.get(), 1, _animationDuration).OnComplete(showFirst);
    else
        showFirst();
}

// The page background and the bottom panel back, the page shown and the continue button,
// which is accepted again once it has faded in.
void NewComics::ShowPage() {
    const float d = _animationDuration;
    FadeSprite(_pageBg.get(), _defaultPageBGFade, d);
    FadeSprite(_panelBottomSprite.get(), 1, d);
    if (_pageID < static_cast<int>(_tutorialPageList.size()) && _tutorialPageList[_pageID])
        _tutorialPageList[_pageID]->MakeShowAnim(d);
    engine::Ref<NewComics> self(this);
    if (_continueButton)
        _continueButton->MakeShowAnim(d, [self] {
            if (NewComics* comics = self.get())
                comics->_canClick = true;
        });
    else
        _canClick = true;
}

void NewComics::OnContinue() {
    // Clicks during a fade are dropped, and lowering the flag at once makes a quick double click
    // count for one page.
    if (!_canClick)
        return;
    _canClick = false;
    TutorialAnalytics::PageContinued(_pageID + 1);
    // An empty list counts as one page, so the first click closes the comics and the indexing
    // below is not reached. With three pages, _pageID 0 and 1 go on and 2 closes.
    const int count = _tutorialPageList.empty() ? 1 : static_cast<int>(_tutorialPageList.size());
    if (_pageID >= count - 1) {
        // An earlier subscription is removed first so that the board is not filled twice, and the
        // new one is in place before Close raises Closed.
        Loading::Loading::Complete().Remove(StartupHandler());
        StartupHandler() = Loading::Loading::Complete().Add(&OnLoadingComplete);
        Close();
        return;
    }
    const float d = _animationDuration;
    // _pageID still names the page being left: leaving the first page, 0, takes the bar from 1
    // segment to 2.
    if (_comicsProgressBar)
        _comicsProgressBar->SetTween(_pageID + 1, _pageID + 2, SegmentCount, d);
    FadeSprite(_pageBg.get(), 0, d);
    FadeSprite(_panelBottomSprite.get(), 0, d);
    if (_tutorialPageList[_pageID])
        _tutorialPageList[_pageID]->MakeHideAnim(d);
    // Raised after the old page has been told to hide and before next can run, because ShowPage
    // reads it to choose the page.
    ++_pageID;
    engine::Ref<NewComics> self(this);
    auto next = [self] {
        if (NewComics* comics = self.get())
            comics->ShowPage();
    };
    // The button's hide animation times the change: it is given the same duration as the fades
    // above, and its end brings in the next page.
    if (_continueButton)
        _continueButton->MakeHideAnim(d, next);
    else
        next();
}

void NewComics::Close() {
    // Set before Closed is raised, so that its listeners already find the comics marked as seen.
    Tutorial::SetSwipeCompleted(true);
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
    Closed.SafeInvoke();
}

engine::GameObject* NewComics::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* comics = root->AddComponent<NewComics>();
    comics->_globalBg = Picture(Child(root, "GlobalBg", {0, 0, 1}), "Comics/background", 0, Layer);
    comics->_pageBg = Picture(Child(root, "PageBg", {0, 1.6f, 0.5f}), "Comics/page_bg", 1, Layer);
    comics->_pageBg->color.a = 0.95f;

    const Marvolt::Color32 ink{58, 42, 34, 255};
    for (int i = 1; i <= PageCount; ++i) {
        auto* pageObject = Child(root, ("Page" + std::to_string(i)).c_str(), {0, 0, 0.4f});
        auto* page = pageObject->AddComponent<TutorialPage>();
        // The identifier counts from 0 like _pageID, while the picture and text names count from
        // 1: page 0 uses Comics/page_1 and comics_text_page1.
        page->Identificator = i - 1;
        page->SpriteList.push_back(Picture(Child(pageObject, "Picture", {0, 2.4f, 0}),
                                           "Comics/page_" + std::to_string(i), 2, Layer));
        page->TextList.push_back(Label(Child(pageObject, "Text", {0, -4.1f, -0.05f}), 0.58f, ink, 3, 8.8f,
                                       "comics_text_page" + std::to_string(i), Layer));
        comics->_tutorialPageList.push_back(page);
    }

    auto* panel = Child(root, "Panel", {0, -7.9f, 0.3f});
    comics->_panelGameObject = panel;
    comics->MovingObjects.push_back(panel->transform());
    comics->_panelBottomSprite = Picture(Child(panel, "Bottom", {0, 0, 0}), "Comics/panel_bottom", 4, Layer);
    comics->_panelGradient =
        Picture(Child(panel, "Gradient", {0, 2.3f, 0}), "Comics/panel_gradient", 4, Layer);

    auto* barObject = Child(panel, "ProgressBar", {0, 1.0f, -0.1f});
    auto* bar = barObject->AddComponent<ComicsProgressBar>();
    for (int i = 0; i < SegmentCount; ++i) {
        // Segments stand 1.62 apart from the left: x is -3.25, then -1.63, then -0.01 and so on.
        auto* segment =
            Child(barObject, ("Segment" + std::to_string(i + 1)).c_str(), {-3.25f + 1.62f * i, 0, 0});
        auto* element = segment->AddComponent<ComicsProgressBarElement>();
        element->BGSprite = Picture(segment, "Comics/bar_segment_bg", 6, Layer);
        element->ProgressSprite =
            Picture(Child(segment, "Fill", {0, 0, -0.01f}), "Comics/bar_segment_fill", 7, Layer);
        element->ProgressSprite->fillWidth = 0;
        bar->_elements.push_back(element);
    }
    bar->_progressText = Label(Child(barObject, "Percent", {3.5f, 0.02f, -0.05f}), 0.55f,
                               {255, 255, 255, 255}, 7, 0, {}, Layer);
    comics->_comicsProgressBar = bar;

    auto* buttonObject = Child(panel, "ContinueButton", {0, -0.1f, -0.1f});
    auto* button = buttonObject->AddComponent<TutorialContinueButton>();
    auto* sprite = Picture(buttonObject, "Comics/button_continue_idle", 5, Layer);
    button->SetSprite(sprite);
    button->IdleName = "idle";
    button->PressedName = "pressed";
    auto* box = buttonObject->AddComponent<engine::BoxCollider>();
    box->size = {4.6f, 1.5f, 0.1f};
    button->Sprites.push_back(sprite);
    button->Texts.push_back(Label(Child(buttonObject, "Label", {0, 0.08f, -0.05f}), 0.62f,
                                  {255, 255, 255, 255}, 6, 0, "button_text_continue", Layer));
    comics->_continueButton = button;
    // The root is returned still inactive, with the fields that Awake reads already filled;
    // activating it is left to the caller.
    return root;
}

} // namespace Marvolt::Brickmoor::Tutorials
