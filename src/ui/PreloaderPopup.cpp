/*
 * Assembles the panel and the spinner as a pool template and drives two separate movements: one
 * upward shift of the content on a tall screen, and a spin that runs from Open to OnClose. Both
 * reach their parts through Content, which the builder sets before it activates the object, and
 * both are skipped when Content is empty. The layout handler and the spin carry this popup as
 * owner or target, which is how OnDestroy and OnClose find them to remove them.
 */
#include "ui/PreloaderPopup.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Tweens.h"
#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "ui/LayoutSignals.h"
#include "ui/PopupContent.h"
#include "ui/ScreenRegistry.h"
#include "ui/TemplateParts.h"

BRICKMOOR_SCREEN(PreloaderPopup, PopupRegisterAttribute(PopupID::PreloaderPopup))

namespace {
using Marvolt::Brickmoor::Loading::Loading;
using Marvolt::UI::TemplateParts::Picture;

constexpr const char* kTemplate = "PreloaderPopup";
// The popup frame stands low on the screen; the waiting panel is in the middle.
constexpr float kContentY = 8.5f;

// The registration happens while this constant is initialised; the value itself carries no
// information.
const bool templateRegistered = [] {
    Marvolt::PoolObjects::RegisterTemplate(kTemplate, &PreloaderPopup::BuildTemplate);
    return true;
}();

} // namespace

engine::GameObject* PreloaderPopup::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(kTemplate, parent, false);
    auto* content = engine::GameObject::Create("Content", root->transform());
    content->transform()->SetLocalPosition({0, kContentY, -0.2f});
    Picture(engine::GameObject::Create("Panel", content->transform()), "UI/preloader_panel", 10, "Popup");
    auto* spinner = engine::GameObject::Create("Indicator", content->transform());
    spinner->transform()->SetLocalPosition({0, 0, -0.1f});
    Picture(spinner, "UI/preloader_spinner", 11, "Popup");
    auto* popup = root->AddComponent<PreloaderPopup>();
    popup->Content = content->transform();
    root->SetActive(true);
    return root;
}

void PreloaderPopup::Awake() {
    Popup::Awake();
    Loading::SabreAspectRatio().Add([this] { ApplyTallLayout(); }, this);
    // The tall-screen event may have fired before this popup existed, so the present state is
    // checked as well.
    if (Marvolt::UI::LayoutSignals::Tall())
        ApplyTallLayout();
}

void PreloaderPopup::OnDestroy() {
    Loading::SabreAspectRatio().RemoveOwner(this);
    Popup::OnDestroy();
}

void PreloaderPopup::ApplyTallLayout() {
    // Unsubscribing first keeps the shift from being applied twice, since the move is relative:
    // content at 8.5 goes to 11.5, and a second run would take it higher still.
    Loading::SabreAspectRatio().RemoveOwner(this);
    tall_ = true;
    if (auto* content = Content.get())
        engine::Tweens::LocalMoveY(content, content->localPosition().y + 3, 0.1f);
}

void PreloaderPopup::Open(Marvolt::UI::ViewParamPtr viewParam) {
    // The mentor and the box are hidden first, before the base class begins to open the popup.
    if (auto* frame = PopupContent.get())
        if (auto* settings = frame->Settings())
            settings->SetReward();
    Popup::Open(std::move(viewParam));
    // The indicator turns while the popup is shown.
    if (auto* content = Content.get())
        if (auto* indicator = content->Find("Indicator"))
            engine::Tweens::RotateBy(indicator, -360, 1.2f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1)
                .SetTarget(this);
}

void PreloaderPopup::OnClose() {
    // The spin loops without end, so it has to be killed here, through the target given to it in
    // Open.
    engine::Tweens::Kill(this);
    Popup::OnClose();
}
