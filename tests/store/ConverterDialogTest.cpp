/*
 * Runs the conversion dialog in a live scene, opened either through the store's offer or directly
 * with plain dialog data. The fixture hooks the analytics event before a test acts, so the offer's
 * report lands by name in a list. A test makes the offer, advances the scene, and then looks the
 * dialog up by its popup id.
 */
#include "store/ConverterDialog.h"

#include "ExpendedScene.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "localization/Texts.h"
#include "screens/VisualEffect.h"
#include "services/AnalyticsCollector.h"
#include "text/Text.h"
#include "ui/BackManager.h"
#include "ui/DialogData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Marvolt::UI::DialogData;
using Marvolt::UI::ViewParam;

class ConverterDialogTest : public expended_test::ExpendedScene {
protected:
    void SetUp() override {
        ExpendedScene::SetUp();
        Services::AnalyticsCollector::NewAnalyticsCreated() +=
            [this](const std::string& name, const Services::AnalyticsCollector::Params&) {
                reports.push_back(name);
            };
    }
    std::vector<std::string> reports;
};

TEST_F(ConverterDialogTest, ItAsksTheStoresQuestionWithTheCrystalsOnItsYesAndReportsTheOffer) {
    Wallets(50, 3);
    // With 50 coins held and 100 asked, 50 are missing, which is the number expected in the
    // question below.
    S().ProposeConvert(100, nullptr, nullptr, nullptr);
    Advance(1);
    auto* dialog = PopupManager::Get<ConverterDialog>(PopupID::ConvertDialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(PopupManager::Opened(), PopupID::ConvertDialog);
    EXPECT_EQ(dialog->HardCount(), 3);
    EXPECT_EQ(dialog->positiveButton->text->TextValue(), "3<q=crystal>");
    EXPECT_EQ(dialog->Message->TextValue(), Marvolt::Localization::Texts::Store_convert_hard(50));
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "global_convertation_shown"), 1);
}

TEST_F(ConverterDialogTest, OpenedWithoutACrystalCountItKeepsItsButtonsLabel) {
    auto data = std::make_shared<DialogData>("Exchange?", MentorEmotion::Cunning, MentorAlign::Center);
    // The data holds a message, an emotion and an alignment but no crystal count, so the button
    // has to keep the localized yes.
    auto* dialog = OpenShown<ConverterDialog>(PopupID::ConvertDialog, std::make_shared<ViewParam>(data));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->positiveButton->text->TextValue(), Marvolt::Localization::Texts::Dialog_yes());
    EXPECT_EQ(dialog->Message->TextValue(), "Exchange?");
}

TEST_F(ConverterDialogTest, ItsYesPlaysTheClickParticlesAtTheButton) {
    Wallets(50, 3);
    S().ProposeConvert(100, nullptr, nullptr, nullptr);
    Advance(1);
    auto* dialog = PopupManager::Get<ConverterDialog>(PopupID::ConvertDialog);
    ASSERT_NE(dialog, nullptr);
    VisualEffect* effects = VisualEffect::Instance();
    ASSERT_NE(effects, nullptr);
    auto* fx = engine::GameObject::Create("ClickFX")->AddComponent<engine::ParticleSystem>();
    effects->clickFX = fx;
    // Parked away from the button, so a match with the button's position afterwards has to come
    // from the click.
    fx->transform()->SetPosition({9, 9, 9});

    TouchItem* yes = dialog->positiveButton.get();
    ASSERT_NE(yes, nullptr);
    // Read before the click, so the comparison doesn't depend on what the click does to the
    // button.
    const engine::Vector3 at = yes->transform()->position();
    yes->OnClick.SafeInvoke();
    EXPECT_FLOAT_EQ(fx->transform()->position().x, at.x);
    EXPECT_FLOAT_EQ(fx->transform()->position().y, at.y);
    EXPECT_FLOAT_EQ(fx->transform()->position().z, at.z - 1) << "one unit nearer the viewer";
}

} // namespace
