/*
 * Shows and hides a notice by switching renderers and playing a two-part pop. Show turns the
 * pictures and texts on and starts the sequence from Pop; a callback at its end starts the
 * settling tweens and runs the step that can bring up the refresh button. Hide stops both parts,
 * turns the renderers off and hides the button. The button's click passes through OnClickRefresh
 * to the ClickRefresh subscribers, so loading again is left to them.
 */
#include "ui/NoConnectIndicator.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"
#include "ui/ViewItem.h"

NoConnectIndicator::NoConnectIndicator(const NoConnectIndicator& other)
    : Component(other), spriteNetworkIcon(other.spriteNetworkIcon),
      spriteExclamation(other.spriteExclamation), buttonRefresh(other.buttonRefresh), _mentor(other._mentor),
      _description(other._description), _noInternet(other._noInternet) {}

void NoConnectIndicator::Start() {
    TouchItem* button = buttonRefresh.get();
    if (!button)
        return;
    engine::Ref<NoConnectIndicator> self(this);
    button->OnClick.Add(
        [self] {
            if (self)
                self->OnClickRefresh();
        },
        this);
    button->OnDownUIItem.Add(
        [self](TouchItem* item) {
            if (self)
                self->PressFeedback(item);
        },
        this);
    // Start connects and hides the button only; the pictures and texts stay as Show or Hide set
    // them.
    button->HideWithChilds();
}

void NoConnectIndicator::OnDestroy() {
    pop_.Kill();
    if (TouchItem* button = buttonRefresh.get()) {
        button->OnClick.RemoveOwner(this);
        button->OnDownUIItem.RemoveOwner(this);
    }
}

void NoConnectIndicator::PressFeedback(TouchItem* item) {
    if (const auto& clip = Marvolt::Brickmoor::GameSoundManager::Instance().click)
        engine::Audio::PlaySound(clip);
    if (item)
        Marvolt::UI::ViewItem::ClickEffect().SafeInvoke(item->transform()->position());
}

void NoConnectIndicator::SetRenderers(bool enabled) {
    for (engine::Renderer* sprite : {static_cast<engine::Renderer*>(spriteNetworkIcon.get()),
                                     static_cast<engine::Renderer*>(spriteExclamation.get()),
                                     static_cast<engine::Renderer*>(_mentor.get())})
        if (sprite)
            sprite->SetEnabled(enabled);
    for (Marvolt::Text* text : {_description.get(), _noInternet.get()})
        if (text)
            if (auto* renderer = text->gameObject()->GetComponent<engine::Renderer>())
                renderer->SetEnabled(enabled);
}

engine::Tween NoConnectIndicator::Pop(engine::SpriteRenderer* icon, engine::SpriteRenderer* mark,
                                      engine::Object* target, std::function<void()> after) {
    if (icon)
        icon->transform()->SetLocalScale({0, 0, 1});
    if (mark) {
        // Twice its size and fully transparent, the mark shrinks into place as it fades in.
        mark->transform()->SetLocalScale({2, 2, 1});
        mark->color = {1, 1, 1, 0};
    }
    engine::Sequence pop = engine::Tweens::NewSequence();
    // Without an icon the sequence waits 0.2 s, as long as the icon's two steps of 0.1 s take, so
    // the mark comes at the usual time.
    if (icon)
        pop.Append(engine::Tweens::Scale(icon->transform(), {1, 2, 1}, 0.1f))
            .Append(engine::Tweens::Scale(icon->transform(), {1, 1.7f, 1}, 0.1f));
    else
        pop.AppendInterval(0.2f);
    engine::Ref<engine::SpriteRenderer> iconRef(icon), markRef(mark);
    engine::Ref<engine::Object> owner(target);
    // This runs 0.2 s in. The tweens it starts are not part of the returned sequence, so they
    // carry the target by which they can be killed; the icon settles at 0.3 s and the mark at 0.4
    // s, while after runs already here.
    pop.AppendCallback([iconRef, markRef, owner, after = std::move(after)] {
        engine::Object* self = owner.get();
        // With the target gone, nothing more starts and after does not run.
        if (!self)
            return;
        if (engine::SpriteRenderer* m = markRef.get()) {
            engine::Tweens::ColorTo(m, {1, 1, 1, 1}, 0.2f).SetTarget(self);
            engine::Tweens::Scale(m->transform(), {1, 1, 1}, 0.2f)
                .SetEase(engine::Ease::OutBounce)
                .SetTarget(self);
        }
        if (engine::SpriteRenderer* i = iconRef.get())
            engine::Tweens::Scale(i->transform(), {1, 1, 1}, 0.1f).SetTarget(self);
        if (after)
            after();
    });
    return pop.SetTarget(target);
}

void NoConnectIndicator::Show(bool withButtonRefresh) {
    // A pop still in its first part is dropped, so its callback cannot run on top of the new one.
    pop_.Kill();
    SetRenderers(true);
    engine::Ref<NoConnectIndicator> self(this);
    pop_ = Pop(spriteNetworkIcon.get(), spriteExclamation.get(), this, [self, withButtonRefresh] {
        // False leaves the button as it is instead of hiding it.
        if (withButtonRefresh && self)
            if (TouchItem* button = self->buttonRefresh.get())
                button->ShowWithChilds();
    });
}

void NoConnectIndicator::Hide() {
    pop_.Kill();
    // Killing pop_ does not reach the settling tweens, which are found by their target.
    engine::Tweens::Kill(this);
    SetRenderers(false);
    if (TouchItem* button = buttonRefresh.get())
        button->HideWithChilds();
}

NoConnectIndicator* NoConnectIndicator::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("NoConnectIndicator", parent, false);
    auto* indicator = root->AddComponent<NoConnectIndicator>();
    indicator->_mentor =
        Sliced(Child(root, "Mentor", {-3.1f, -0.6f, 0}), "UI/mentor_skin_3", {2.28f, 2.64f}, 10);
    indicator->spriteNetworkIcon =
        Sliced(Child(root, "NetworkIcon", {0.9f, 0.9f, 0}), "UI/no_connect_icon", {1.7f, 1.7f}, 11);
    indicator->spriteExclamation = Sliced(Child(root, "Exclamation", {1.55f, 1.55f, -0.05f}),
                                          "UI/no_connect_exclamation", {0.8f, 0.8f}, 12);
    indicator->_noInternet = Label(Child(root, "NoInternet", {0.9f, -0.35f, 0}), 0.42f, {255, 255, 255, 255},
                                   13, 0, "tournament_noConnect_noInternet");
    indicator->_description = Label(Child(root, "Description", {0.9f, -1.05f, 0}), 0.36f,
                                    {255, 243, 214, 255}, 13, 5.2f, "tournament_noConnect_description");
    auto* refresh = Child(root, "RefreshButton", {0.9f, -2.3f, -0.1f});
    Sliced(refresh, "UI/button_refresh", {1.3f, 1.3f}, 14);
    indicator->buttonRefresh = TouchArea(refresh, {1.3f, 1.3f});
    // The object is switched on after its references are filled in, because Start returns early
    // without buttonRefresh and the clicks would stay unconnected.
    root->SetActive(true);
    indicator->Hide();
    return indicator;
}
