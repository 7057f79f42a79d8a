/*
 * Shows the pack's claim count as a row of check boxes with a notice, and animates the newest
 * claim. Init draws the state at once, optionally fading out the newest box, and MakeAnim then
 * brings that box in, so the two are meant to run in that order. The count is read from the pack
 * on each call, and the running tweens are kept in tweens_ so that a redraw, a clear or
 * destruction can stop them.
 */
#include "chests/GetFreeGiftPlate.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "localization/Texts.h"
#include "store/SpecialOffers.h"
#include "store/SpecialOffersPack.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"

#include <algorithm>

namespace {

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
using Marvolt::Localization::Texts;

int Count() { return SpecialOffers::Offers().FreeGiftClaimCount(); }

void SetAlpha(engine::SpriteRenderer* box, float alpha) { box->color.a = alpha; }

} // namespace

// With 2 claims the notice asks for 5 - 2 = 3 more.
std::string GetFreeGiftPlate::Notice(int count) {
    if (count == 5)
        return Texts::Movie_reward_nextFree();
    if (count == 6)
        return Texts::Movie_reward_nowFree();
    return Texts::Movie_window_getFreeFor5(5 - count);
}

void GetFreeGiftPlate::Init(bool withoutLast) {
    KillTweens();
    const int count = Count();
    if (Marvolt::Text* notice = FreeGiftNotice.get())
        notice->SetTextValue(Notice(count));
    for (size_t i = 0; i < CheckBoxList.size(); ++i)
        if (engine::SpriteRenderer* box = CheckBoxList[i].get()) {
            box->gameObject()->SetActive(static_cast<int>(i) < count);
            // A tween stopped midway can leave a box faded or scaled, so both values are reset.
            SetAlpha(box, 1);
            box->transform()->SetLocalScale({1, 1, 1});
        }
    // The range check covers a count of 0 and a count above the number of boxes. With a count of
    // 3, boxes 0 to 2 are lit and box 2 fades out.
    if (withoutLast && count > 0 && static_cast<size_t>(count) <= CheckBoxList.size())
        if (engine::SpriteRenderer* newest = CheckBoxList[static_cast<size_t>(count - 1)].get())
            tweens_.push_back(engine::Tweens::Fade(newest, 0, 0.1f));
}

void GetFreeGiftPlate::AnimateBox(int index) {
    if (index < 0 || static_cast<size_t>(index) >= CheckBoxList.size())
        return;
    engine::SpriteRenderer* box = CheckBoxList[static_cast<size_t>(index)].get();
    if (!box)
        return;
    box->gameObject()->SetActive(true);
    tweens_.push_back(engine::Tweens::Fade(box, 1, 0.7f));
    // The box may be gone when the delayed punch starts, so its transform is held by a Ref and
    // checked then.
    engine::Ref<engine::Transform> at(box->transform());
    tweens_.push_back(engine::Tweens::DelayedCall(0.4f, [at] {
        if (engine::Transform* t = at.get())
            engine::Tweens::PunchScale(t, {0.2f, 0.2f, 1}, 0.25f, 2, 1);
    }));
}

void GetFreeGiftPlate::MakeAnim() {
    const int count = Count();
    if (count <= 0)
        return;
    // The sound waits 0.4 seconds to coincide with the box's punch.
    tweens_.push_back(engine::Tweens::DelayedCall(
        0.4f, [] { engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().bonus); }));
    AnimateBox(count - 1);
    // At 5 claims, box 4 animates as the newest, then the count moves to 6 and box 5 follows in
    // the same call, with the notice changed to match.
    if (count == 5) {
        SpecialOffers::Offers().SetFreeGiftClaimCount(6);
        // Init left this box hidden but opaque; without a zero alpha it would appear at full
        // strength instead of fading in.
        if (CheckBoxList.size() >= 6)
            if (engine::SpriteRenderer* sixth = CheckBoxList[5].get())
                SetAlpha(sixth, 0);
        AnimateBox(5);
        if (Marvolt::Text* notice = FreeGiftNotice.get())
            notice->SetTextValue(Notice(6));
    }
}

void GetFreeGiftPlate::Clear() {
    KillTweens();
    for (const auto& box : CheckBoxList)
        if (engine::SpriteRenderer* b = box.get())
            b->gameObject()->SetActive(false);
}

int GetFreeGiftPlate::ShownBoxes() const {
    return static_cast<int>(std::count_if(CheckBoxList.begin(), CheckBoxList.end(), [](const auto& box) {
        return box.get() && box.get()->gameObject()->activeSelf();
    }));
}

void GetFreeGiftPlate::KillTweens() {
    for (engine::Tween& tween : tweens_)
        tween.Kill();
    tweens_.clear();
}

void GetFreeGiftPlate::OnDestroy() { KillTweens(); }

GetFreeGiftPlate* GetFreeGiftPlate::Build(engine::GameObject* parent, engine::Vector3 at, const char* layer,
                                          int order) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = Child(parent, "GetFreeGiftPlate", at);
    auto* plate = root->AddComponent<GetFreeGiftPlate>();
    Picture(Child(root, "Plate"), "MovieReward/plate", order, layer);
    constexpr float step = 1.05f;
    for (int i = 0; i < Boxes; ++i) {
        // Centres the six boxes on the plate: x runs from -2.5 * 1.05 = -2.625 for the first to
        // 2.625 for the last.
        const float x = (static_cast<float>(i) - 2.5f) * step;
        auto* box = Picture(Child(root, ("Box" + std::to_string(i + 1)).c_str(), {x, -0.25f, -0.05f}),
                            "MovieReward/box_check", order + 1, layer);
        box->gameObject()->SetActive(false);
        plate->CheckBoxList.push_back(box);
    }
    plate->FreeGiftNotice = Label(Child(root, "Notice", {0, 0.55f, -0.05f}), 0.36f, {58, 42, 34, 255},
                                  order + 2, 6.6f, {}, layer);
    return plate;
}
