/*
 * Keeps a chest marker alive the whole time and shows or hides it by moving it, never by switching
 * the object off. Show starts the animation and places the marker, and from then on each finished
 * run starts the next one through PlayAnimation. Hide only clears _isShown and moves the marker
 * away; the run still going then ends by itself and its callback turns the renderer off. Build
 * wires the parts that Awake later reads.
 */
#include "tournament/TournamentCompleteIndicator.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tutorials/Tutorial.h"
#include "ui/FieldAttributes.h"
#include "ui/MarkedFields.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

void TournamentCompleteIndicator::Awake() {
    ViewItem::Awake();
    // The figure stays undrawn until the first PlayAnimation, which turns its renderer on.
    if (engine::SkeletonAnimation* figure = _skeletonAnimation.get())
        figure->rendererEnabled = false;
    if (TouchItem* touch = _uiItem.get())
        touch->OnClick.Add([this] { OnClick(); }, this);
}

void TournamentCompleteIndicator::OnDestroy() {
    if (TouchItem* touch = _uiItem.get())
        touch->OnClick.RemoveOwner(this);
    ViewItem::OnDestroy();
}

void TournamentCompleteIndicator::DeclareMarkedFields(Marvolt::UI::MarkedFields& fields) {
    fields.Add(_uiItem, Marvolt::UI::FeedbackFXAttribute(), Marvolt::UI::FeedbackSoundAttribute());
    ViewItem::DeclareMarkedFields(fields);
}

void TournamentCompleteIndicator::Show(uint32_t) {
    PlayAnimation();
    _isShown = true;
    transform()->SetLocalPosition({-1.39f, 0.29f, transform()->localPosition().z});
}

void TournamentCompleteIndicator::Hide() {
    _isShown = false;
    transform()->SetLocalPosition({1000, 1000, transform()->localPosition().z});
}

void TournamentCompleteIndicator::PlayAnimation() {
    engine::SkeletonAnimation* figure = _skeletonAnimation.get();
    if (!figure)
        return;
    figure->rendererEnabled = true;
    // The run is not looped by the player: Complete decides after each run whether to start
    // another, so a call to Hide takes effect at the end of the current one.
    auto entry = figure->SetAnimation(0, "position_up", false);
    if (!entry)
        return;
    engine::Ref<TournamentCompleteIndicator> self(this);
    entry->Complete = [self](engine::TrackEntry&) {
        TournamentCompleteIndicator* marker = self.get();
        if (!marker)
            return;
        if (marker->_isShown)
            marker->PlayAnimation();
        else if (engine::SkeletonAnimation* f = marker->_skeletonAnimation.get())
            f->rendererEnabled = false;
    };
}

int TournamentCompleteIndicator::GetChestSkin(int number) { return static_cast<int>(GetChestType(number)); }

// Once the gift is given, 1 gives Gold and 2, 0 or -1 all give Gift.
ChestType TournamentCompleteIndicator::GetChestType(int number) {
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    if (!Tutorial::IsGiftGiven())
        return ChestType::Legendary;
    return number == 1 ? ChestType::Gold : ChestType::Gift;
}

TournamentCompleteIndicator* TournamentCompleteIndicator::Build(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create("TournamentCompleteIndicator", parent, false);
    root->transform()->SetLocalPosition({1000, 1000, 0});
    root->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Picture(root, "Chests/chest_rare", 6);
    auto* figure = root->AddComponent<engine::SkeletonAnimation>();
    figure->skeletonDataAsset = "TournamentIndicator";
    auto* marker = root->AddComponent<TournamentCompleteIndicator>();
    // Both refs must be set before Awake runs, since it skips a null one and does not come back to
    // it.
    marker->_skeletonAnimation = figure;
    marker->_uiItem = TouchArea(root, {1.6f, 1.4f});
    root->SetActive(true);
    return marker;
}
