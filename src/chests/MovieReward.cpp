#include "chests/MovieReward.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "foundation/GameSoundManager.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"
#include "ui/TouchItem.h"

const char* MovieReward::TypeName(MovieRewardType type) {
    switch (type) {
    case MovieRewardType::Destroy:
        return "Destroy";
    case MovieRewardType::Shuffle:
        return "Shuffle";
    case MovieRewardType::Change:
        return "Change";
    case MovieRewardType::Soft:
        return "Soft";
    case MovieRewardType::Hard:
        return "Hard";
    case MovieRewardType::GiftChest:
        return "GiftChest";
    case MovieRewardType::BoxChest:
        return "BoxChest";
    }
    // Reached for a value outside the cases above; ItemSpriteName would then give
    // "MovieReward/Unknown".
    return "Unknown";
}

std::string MovieReward::ItemSpriteName(MovieRewardType type) {
    return std::string("MovieReward/") + TypeName(type);
}

void MovieReward::InitForRewardWindow(const MovieRewardElement& element) {
    if (engine::SpriteRenderer* item = ItemSprite.get())
        item->sprite = ItemSpriteName(element.Type);
    Count = element.Count;
    if (Marvolt::Text* text = CountText.get())
        text->SetTextValue(std::to_string(element.Count));
}

void MovieReward::Init(const MovieRewardElement& element) {
    // A reused card may still be marked from the reward before. Left so, it would keep its mark,
    // and a following SetSelected would return early.
    SetNotSelected();
    InitForRewardWindow(element);
}

void MovieReward::SetSelected(bool withoutSound) {
    // A second tap on the marked card ends here, with no sound and no punch.
    if (selected_)
        return;
    if (!withoutSound)
        engine::Audio::PlaySound(Marvolt::Brickmoor::GameSoundManager::Instance().text_mark);
    if (engine::SpriteRenderer* bg = BGSprite.get())
        bg->sprite = SelectedSprite;
    if (engine::SpriteRenderer* box = CheckBox.get())
        box->gameObject()->SetActive(true);
    selected_ = true;
    // The card can be deselected and marked again while a punch still runs; the running one is
    // then left to finish.
    if (!punch_.IsPlaying()) {
        punch_ = engine::Tweens::PunchScale(transform(), {0.15f, 0.15f, 1}, 0.25f, 2, 1);
        punch_.SetEase(engine::Ease::InBounce);
    }
}

void MovieReward::SetNotSelected() {
    if (engine::SpriteRenderer* bg = BGSprite.get())
        bg->sprite = NotSelectedSprite;
    if (engine::SpriteRenderer* box = CheckBox.get())
        box->gameObject()->SetActive(false);
    selected_ = false;
}

// The punch scales this card's transform, so it must not outlive the card.
void MovieReward::OnDestroy() { punch_.Kill(); }

// The parts take the sorting orders from order to order + 3, background lowest: an order of 22
// puts the check box at 25.
MovieReward* MovieReward::Build(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                const char* layer, int order) {
    using namespace Marvolt::UI::TemplateParts;
    auto* root = Child(parent, name, at);
    auto* view = root->AddComponent<MovieReward>();
    view->BGSprite = Picture(Child(root, "Background"), NotSelectedSprite, order, layer);
    view->ItemSprite = Picture(Child(root, "Item", {0, 0.35f, -0.05f}), ItemSpriteName(MovieRewardType::Soft),
                               order + 1, layer);
    view->CountText =
        Label(Child(root, "Count", {0, -1.25f, -0.1f}), 0.6f, {255, 255, 255, 255}, order + 2, 0, {}, layer);
    view->CheckBox =
        Picture(Child(root, "CheckBox", {1.35f, 1.55f, -0.1f}), "MovieReward/check", order + 3, layer);
    view->CheckBox->gameObject()->SetActive(false);
    view->Button = TouchArea(root, {3.4f, 4.0f});
    return view;
}
