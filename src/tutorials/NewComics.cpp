#include "tutorials/NewComics.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "foundation/Loading.h"
#include "text/Text.h"
#include "text/TextTweenExtensions.h"
#include "tutorials/FirstRunStandIn.h"
#include "tutorials/Tutorial.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

#include <memory>

namespace Marvolt::Brickmoor::Tutorials {

namespace {

using UI::TemplateParts::Child;
using UI::TemplateParts::Label;
using UI::TemplateParts::Picture;

engine::Ref<NewComics>& Current() {
    static engine::Ref<NewComics> current;
    return current;
}

// The first board is dealt once start-up is complete, and the first run ends with it (the
// tutorials' lessons are not built); the handler removes itself.
HandlerId& StartupHandler() {
    static HandlerId id = 0;
    return id;
}

void OnLoadingComplete() {
    Loading::Loading::Complete().Remove(std::exchange(StartupHandler(), 0));
    Board::FillBoardAfterTutorial();
    FirstRunStandIn::Finish();
}

} // namespace

NewComics* NewComics::Instance() { return Current().get(); }

NewComics::NewComics(const NewComics& other)
    : ViewItem(other), _continueButton(other._continueButton), _globalBg(other._globalBg),
      _pageBg(other._pageBg), _animationDuration(other._animationDuration) {}

void NewComics::Awake() {
    Current() = this;
    if (_continueButton)
        _continueButton->OnClick.Add([this] { OnContinue(); }, this);
    Tutorial::SetAfterComics(true);
    for (auto* sprite : {_globalBg.get(), _pageBg.get()})
        if (sprite)
            sprite->color.a = 0;
    if (_continueButton)
        _continueButton->MakeHideAnim(0.01f, nullptr);
}

void NewComics::OnDestroy() {
    if (_continueButton)
        _continueButton->OnClick.RemoveOwner(this);
    if (Current().get() == this)
        Current() = nullptr;
}

void NewComics::Open() {
    engine::Ref<NewComics> self(this);
    if (_globalBg)
        engine::Tweens::Fade(_globalBg.get(), 1, _animationDuration);
    auto showPage = [self] {
        NewComics* comics = self.get();
        if (!comics)
            return;
        if (comics->_pageBg)
            engine::Tweens::Fade(comics->_pageBg.get(), 1, comics->_animationDuration);
        if (comics->_continueButton)
            comics->_continueButton->MakeShowAnim(comics->_animationDuration, nullptr);
    };
    if (_globalBg)
        engine::Tweens::Fade(_globalBg.get(), 1, _animationDuration).OnComplete(showPage);
    else
        showPage();
}

void NewComics::OnContinue() {
    if (!_canClick)
        return;
    _canClick = false;
    Loading::Loading::Complete().Remove(StartupHandler());
    StartupHandler() = Loading::Loading::Complete().Add(&OnLoadingComplete);
    Close();
}

void NewComics::Close() {
    Tutorial::SetSwipeCompleted(true);
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
    Closed.SafeInvoke();
}

engine::GameObject* NewComics::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* comics = root->AddComponent<NewComics>();
    comics->_globalBg = Picture(Child(root, "GlobalBg", {0, 0, 1}), "Comics/background", 0, "Tutorial");
    comics->_pageBg = Picture(Child(root, "Page", {0, 1.3f, 0.5f}), "Comics/page_1", 1, "Tutorial");

    auto* buttonObject = Child(root, "ContinueButton", {0, -7.4f, 0});
    auto* button = buttonObject->AddComponent<TutorialContinueButton>();
    auto* sprite = Picture(buttonObject, "Comics/button_continue_idle", 2, "Tutorial");
    button->SetSprite(sprite);
    button->IdleName = "idle";
    button->PressedName = "pressed";
    auto* box = buttonObject->AddComponent<engine::BoxCollider>();
    box->size = {4.6f, 1.5f, 0.1f};
    button->Sprites.push_back(sprite);
    button->Texts.push_back(Label(Child(buttonObject, "Label", {0, 0.08f, -0.05f}), 0.62f,
                                  {255, 255, 255, 255}, 3, 0, "button_text_continue", "Tutorial"));
    comics->_continueButton = button;
    return root;
}

} // namespace Marvolt::Brickmoor::Tutorials
