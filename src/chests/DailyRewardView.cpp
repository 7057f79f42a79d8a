/*
 * Lays out one day of the strip and sets its marks by comparing the day's index with the saved
 * one. Init returns the old items to the pool, takes new ones, sizes the plate and the light, then
 * switches the check box, light and sticker, so it can be run again on a view already filled.
 * BuildTemplate creates the parts that Init works on.
 */
#include "chests/DailyRewardView.h"

#include "chests/ChestEffects.h"
#include "chests/DailyRewardController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"

void DailyRewardView::ClearItems() {
    for (const auto& item : DailyRewardItems)
        if (DailyRewardItem* i = item.get())
            Marvolt::PoolObjects::Release(i);
    // Cleared after the releases, so that Count and the window's claim don't meet items that are
    // back in the pool.
    DailyRewardItems.clear();
}

void DailyRewardView::Init(const std::vector<DailyReward>& rewards, int index) {
    ClearItems();
    const int current = DailyRewardController::Instance().CurrentDayIndex();
    const float count = static_cast<float>(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Centres the row on its parent: three items stand at -2.2, 0 and 2.2, two at -1.1 and
        // 1.1, a single one at 0.
        const float x = (static_cast<float>(i) - (count - 1) / 2) * ItemStep;
        auto* item = Marvolt::PoolObjects::Get<DailyRewardItem>(ItemsParent.get(), engine::Vector3{x, 0, 0});
        if (!item) {
            engine::Log::Warning("[DailyRewardView] The item's view is missing from the pool");
            continue;
        }
        item->Init(rewards[i]);
        DailyRewardItems.push_back(item);
    }
    // The number of rewards decides, not the index: two or more make the day a SevenDay one. The
    // test for empty keeps front() off an empty list.
    RewardType = rewards.size() >= 2 ? DailyRewardType::SevenDay
                 : rewards.empty()   ? DailyRewardType::Soft
                                     : rewards.front().Type;
    // At least 1, so that a day with no rewards doesn't shrink its plate to nothing.
    const float items = std::max(1.0f, count);
    if (engine::SpriteRenderer* bg = BGSprite.get()) {
        const engine::Vector3 scale = bg->transform()->localScale();
        bg->transform()->SetLocalScale({items, scale.y, scale.z});
    }
    Chests::RoundLightAnimation* light = RoundLight.get();
    if (light && light->RoundLight)
        light->RoundLight->transform()->SetLocalScale({2.5f * items, 2.5f * items, 1});
    if (CheckBox) {
        // The home position is read once, before the first move. Read again after a SevenDay
        // layout, it would give the big plate's position, and a view reused for a single reward
        // would keep it.
        if (!placed_) {
            placed_ = true;
            checkBoxHome_ = CheckBox->transform()->localPosition();
        }
        CheckBox->transform()->SetLocalPosition(
            RewardType == DailyRewardType::SevenDay ? BigBackgroundCheckBoxPosition : checkBoxHome_);
    }
    // With index 3 saved, days 0 to 2 get the check box, day 3 the light and the sticker, days 4
    // to 6 the sticker alone.
    ShowCheckBox(index < current);
    if (light) {
        light->gameObject()->SetActive(index == current);
        light->MakeAnim = index == current;
    }
    if (DailyClosedSticker* sticker = Sticker.get()) {
        sticker->gameObject()->SetActive(index >= current);
        sticker->Init(RewardType, index + 1, RewardType == DailyRewardType::SevenDay);
    }
}

void DailyRewardView::ShowCheckBox(bool shown) {
    if (CheckBox)
        CheckBox->gameObject()->SetActive(shown);
}

bool DailyRewardView::CheckBoxShown() const { return CheckBox && CheckBox->gameObject()->activeSelf(); }

bool DailyRewardView::LightShown() const {
    const Chests::RoundLightAnimation* light = RoundLight.get();
    return light && light->gameObject()->activeSelf() && light->MakeAnim;
}

bool DailyRewardView::StickerShown() const { return Sticker && Sticker->gameObject()->activeSelf(); }

engine::GameObject* DailyRewardView::BuildTemplate(engine::Transform* parent) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* view = root->AddComponent<DailyRewardView>();
    auto* lightObject = Child(root, "RoundLight", {0, 0, 0.02f});
    // The rays are an object of their own, so Init can scale them without scaling the parent that
    // it switches on and off.
    auto* rays = Child(lightObject, "Rays");
    auto* light = lightObject->AddComponent<Chests::RoundLightAnimation>();
    light->RoundLight = Picture(rays, "DailyReward/round_light", 22, "Window");
    view->RoundLight = light;
    auto* bg = Child(root, "Background");
    view->BGSprite = Picture(bg, "DailyReward/day_plate", 23, "Window");
    auto* items = Child(root, "Items", {0, 0, -0.02f});
    view->ItemsParent = items->transform();
    view->CheckBox =
        Picture(Child(root, "CheckBox", {0.75f, 0.95f, -0.2f}), "DailyReward/check", 28, "Window");
    auto* stickerObject = Child(root, "Sticker", {0, -1.05f, -0.15f});
    auto* sticker = stickerObject->AddComponent<DailyClosedSticker>();
    sticker->Sprite = Picture(stickerObject, "DailyReward/daily_soft", 29, "Window");
    sticker->Text = Label(Child(stickerObject, "Day", {0, 0.02f, -0.05f}), 0.45f, {255, 255, 255, 255}, 30, 0,
                          {}, "Window");
    sticker->TextOffset = {1.3f, 0, 0};
    view->Sticker = sticker;
    view->Button = TouchArea(root, {2.6f, 2.9f});
    root->SetActive(true);
    return root;
}
