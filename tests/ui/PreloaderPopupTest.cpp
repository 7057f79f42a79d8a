/*
 * Checks the preloader popup inside the shared popup frame: what it hides while open and gives
 * back on closing, and how far its content moves up on a tall screen. MakePreloader builds the
 * popup, notes its content's height and only then activates it, so the layout test can measure the
 * shift from the built position. The last test asks the pool for templates by name.
 */
#include "ui/PreloaderPopup.h"

#include "FrameTestScene.h"
#include "foundation/GameAnswers.h"
#include "foundation/Loading.h"
#include "foundation/PoolObjects.h"
#include "ui/LayoutSignals.h"
#include "ui/PopupManager.h"

using Marvolt::Brickmoor::Loading::Loading;
using namespace Marvolt::UI;

namespace {

class PreloaderPopupTest : public frame_test::FrameScene {
protected:
    // The content's height as built is kept in baseY.
    PreloaderPopup* MakePreloader() {
        auto* go = PreloaderPopup::BuildTemplate(nullptr);
        // Read before activation, because a preloader made after the tall-screen event moves its
        // content once it runs. Read later, the height could already hold the 3 units, and the
        // shift would come out as 0.
        baseY = go->GetComponent<PreloaderPopup>()->Content->localPosition().y;
        go->SetActive(true);
        Step();
        return go->GetComponent<PreloaderPopup>();
    }
    float baseY = 0;
};

TEST_F(PreloaderPopupTest, ItShowsItsOwnContentOverTheLightBlurWithoutTheMentor) {
    PopupContent* frame = MakePopupFrame();
    PreloaderPopup* preloader = MakePreloader();
    EXPECT_EQ(PopupManager::Get(PopupID::PreloaderPopup), preloader) << "registered under its id";
    PopupManager::Open(PopupID::PreloaderPopup, nullptr);
    Advance(1);
    EXPECT_EQ(blur->NowLayer, BlurLayer::Window);
    PopupSettings* look = frame->Settings();
    EXPECT_FALSE(look->spriteMessageBox->enabled()) << "no message box";
    EXPECT_FALSE(look->animationMentor->rendererEnabled) << "no mentor";
    engine::Transform* indicator = preloader->Content->Find("Indicator");
    float turned = indicator->localEulerZ();
    Advance(0.3f);
    EXPECT_NE(indicator->localEulerZ(), turned) << "the indicator turns";
    PopupManager::CloseLast();
    Advance(1);
    // Box and mentor belong to the frame, not to the preloader, so closing has to switch them on
    // again for the next popup.
    EXPECT_TRUE(look->spriteMessageBox->enabled()) << "the frame's look is back";
    EXPECT_TRUE(look->animationMentor->rendererEnabled);
}

struct TallScreen : Marvolt::GameAnswers {
    bool IsSabre() override { return true; }
};

TEST_F(PreloaderPopupTest, OnATallScreenItsContentMovesUpAlsoWhenMadeAfterTheEvent) {
    struct Case {
        const char* name;
        bool before;
    } cases[] = {{"made before the event", true}, {"made after it", false}};
    for (const auto& c : cases) {
        // Removes the tall-screen answers of the case before, so an early preloader is built as on
        // an ordinary screen.
        Marvolt::GameAnswers::Install(nullptr);
        PreloaderPopup* early = c.before ? MakePreloader() : nullptr;
        Marvolt::GameAnswers::Install(std::make_shared<TallScreen>());
        Loading::SabreAspectRatio().SafeInvoke();
        PreloaderPopup* preloader = c.before ? early : MakePreloader();
        // Copied only now because MakePreloader sets baseY, and in the second case it has just run
        // on the line above.
        const float y = baseY;
        Advance(0.2f);
        EXPECT_TRUE(preloader->IsTallLayout()) << c.name;
        EXPECT_NEAR(preloader->Content->localPosition().y - y, 3, 1e-4) << c.name;
        // A repeated event must not add a second shift: the difference stays 3 and does not become
        // 6.
        Loading::SabreAspectRatio().SafeInvoke();
        Advance(0.2f);
        EXPECT_NEAR(preloader->Content->localPosition().y - y, 3, 1e-4) << c.name << ": once";
        // Removes this preloader before the next case makes another under the same id.
        engine::Destroy(preloader->gameObject());
        Step();
    }
}

TEST_F(PreloaderPopupTest, ThePoolKnowsItsTemplateByItsIdsName) {
    // The test builds nothing itself, so the templates have to be registered before its body runs.
    EXPECT_TRUE(Marvolt::PoolObjects::IsTemplateRegistered("PreloaderPopup"));
    EXPECT_TRUE(Marvolt::PoolObjects::IsTemplateRegistered("Dialog"));
    EXPECT_TRUE(Marvolt::PoolObjects::IsTemplateRegistered("BackgroundPopup"));
    EXPECT_TRUE(Marvolt::PoolObjects::IsTemplateRegistered("BackgroundWindow"));
    EXPECT_TRUE(Marvolt::PoolObjects::IsTemplateRegistered("ScreenFade"));
}

} // namespace
