/*
 * Fills one pooled skill line from a SkillDescription and builds the template the pool makes such
 * lines from. SetSkillDescription turns the skill's family into an icon and a title through LookOf
 * and takes the text as given. Build lays out the parts and stores the references that
 * SetSkillDescription writes to.
 */
#include "heroes/HeroSkillDescriptionView.h"

#include "engine/GameObject.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/TemplateParts.h"

using Marvolt::Localization::Texts;

HeroSkillDescriptionView::Look HeroSkillDescriptionView::LookOf(SkillType type) {
    switch (type) {
    case SkillType::AddConsumable:
        return {"ability_bonus", Texts::Hero_skill_type_bonus()};
    case SkillType::ConvertTile:
        return {"abiity_colored", Texts::Hero_skill_type_repaint()};
    case SkillType::ConvertToBuild:
        return {"ability_buildings", Texts::Hero_skill_type_convert()};
    case SkillType::ModifyFinalScore:
        return {"ability_score", Texts::Hero_skill_type_scores()};
    }
    // Reached only by a value outside the four families; the switch has no default, so this stands
    // in for it.
    return {"WTF?!", "WTF?!"};
}

void HeroSkillDescriptionView::SetSkillDescription(const SkillDescription& description) {
    description_ = description;
    const Look look = LookOf(description.type);
    // Each part is tested on its own, so a line lacking its icon or a text still shows the rest.
    if (engine::SpriteRenderer* icon = skillIconSprite.get())
        icon->sprite = look.icon;
    if (Marvolt::Text* title = skillTitleText.get())
        title->SetTextValue(look.title);
    if (Marvolt::Text* text = skillDescriptionText.get())
        text->SetTextValue(description.text);
}

engine::GameObject* HeroSkillDescriptionView::BuildTemplate(engine::Transform* parent) {
    return Build(parent, "Window");
}

engine::GameObject* HeroSkillDescriptionView::Build(engine::Transform* parent, const char* layer) {
    using namespace Marvolt::UI::TemplateParts;
    // Created switched off and turned on at the end, once the view holds its references.
    auto* root = engine::GameObject::Create(TemplateName, parent, false);
    auto* view = root->AddComponent<HeroSkillDescriptionView>();
    Picture(Child(root, "Plate", {0, 0, 0}), "Heroes/skill_plate", 21, layer);
    view->skillIconSprite = Picture(Child(root, "Icon", {-2.45f, 0, -0.02f}), "ability_bonus", 22, layer);
    view->skillTitleText =
        Label(Child(root, "Title", {0.45f, 0.3f, -0.03f}), 0.55f, {255, 226, 140, 255}, 23, 0, {}, layer);
    view->skillDescriptionText = Label(Child(root, "Description", {0.45f, -0.32f, -0.03f}), 0.42f,
                                       {255, 255, 255, 255}, 23, 4.6f, {}, layer);
    root->SetActive(true);
    return root;
}
