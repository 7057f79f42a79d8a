// The chest view and its card carriers: the table places and the coefficients of the
// screen, the cards landing on their places, the skin and offset of each chest type, the
// sounds of one chest from its arrival to its leaving, and the wave's fly-off.

#include "ChestPopupScene.h"

#include "chests/ChestAnimationCounterDisabler.h"
#include "chests/ChestAnimationView.h"
#include "chests/ChestContentAnimationView.h"
#include "chests/ChestContentFactory.h"
#include "chests/ChestFigure.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "support/PlayedSounds.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::LogLevel;

namespace {

// Builds a bare chest view without a popup around it; the tests that need dealt cards go through
// the popup helpers of the base scene instead.
class ChestAnimationViewTest : public chests_testing::ChestPopupScene {
protected:
    // The object is created inactive and switched on only after Build has put the view together,
    // so nothing in it wakes half built. The Step then runs one frame, and callers get a view that
    // has started but has no chest type yet: Init comes next.
    ChestAnimationView* MakeView() {
        auto* go = engine::GameObject::Create("ChestAnimation", nullptr, false);
        ChestAnimationView* view = ChestAnimationView::Build(go);
        go->SetActive(true);
        Step();
        return view;
    }
    // Reads the figure in use at the moment, so Init must have chosen one first. The height is
    // local, which makes it comparable with the offset the view adds.
    static float FigureY(ChestAnimationView* view) { return view->Figure()->transform()->localPosition().y; }
};

TEST_F(ChestAnimationViewTest, TheCoefficientsAndFirstPlaceComeFromTheScreensShape) {
    // The size is set here because the expected numbers hold for this 1:2 portrait shape.
    engine::Screen::SetSize(1080, 2160);
    EXPECT_NEAR(ChestContentAnimationView::XPositionCardCoff(), 4.4f, 1e-4f);
    EXPECT_NEAR(ChestContentAnimationView::YPositionCardCoff(), 9.6f, 1e-4f);
    const engine::Vector3 first = ChestContentAnimationView::FirstCardPosition();
    EXPECT_NEAR(first.x, 0, 1e-4f);
    EXPECT_NEAR(first.y, 19.36f, 1e-4f);
    EXPECT_NEAR(first.z, 0, 1e-4f);
}

TEST_F(ChestAnimationViewTest, AWaveOfThreeSpreadsAcrossTheScreenAndALastCardStandsInTheMiddle) {
    engine::Camera* main = engine::Camera::main();
    ASSERT_TRUE(main);
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    // The shares are i / (count + 1) of the screen width: three cards stand at 1/4, 2/4 and 3/4, a
    // single one at 1/2. At a width of 1080 that is 270, 540 and 810 pixels.
    for (const auto& [count, shares] :
         std::vector<std::pair<int, std::vector<float>>>{{3, {0.25f, 0.5f, 0.75f}}, {1, {0.5f}}}) {
        // The places are static and outlive a round, so the three of the first wave are cleared
        // before the single one is made.
        ChestContentAnimationView::Reset();
        ChestContentAnimationView::GenerateCardPosition(count);
        const auto& places = ChestContentAnimationView::PositionList();
        ASSERT_EQ(places.size(), shares.size());
        for (size_t i = 0; i < places.size(); ++i) {
            // The places are kept in world units. Projecting them back through the main camera
            // lets the test compare pixels, with half a pixel of tolerance, whatever the camera's
            // size or position.
            const engine::Vector3 screen = main->WorldToScreenPoint(places[i]);
            EXPECT_NEAR(screen.x, shares[i] * w, 0.5f) << count << " cards, place " << i + 1;
            EXPECT_NEAR(screen.y, 0.64f * h, 0.5f) << count << " cards, place " << i + 1;
        }
    }
    // Reset has to clear both the list and the count of cards on the table, as both are shared by
    // every wave.
    ChestContentAnimationView::Reset();
    EXPECT_TRUE(ChestContentAnimationView::PositionList().empty());
    EXPECT_EQ(ChestContentAnimationView::CardInTableCount(), 0);
}

TEST_F(ChestAnimationViewTest, DealtCardsLandOnTheirPlacesWithLaterCardsInFront) {
    OpenChest(Chest(ChestType::Gold));
    ASSERT_TRUE(NextTap());
    ChestPopup* popup = Popup();
    // The third card is the last of the wave to be revealed, so waiting for it means that all
    // three have landed. The table is fetched anew on each check because it fills while the frames
    // run.
    ASSERT_TRUE(RunUntil([popup] {
        const auto table = popup->TableCards();
        return table.size() == 3 && table[2]->IsRevealed();
    }));
    const auto& places = ChestContentAnimationView::PositionList();
    const auto table = popup->TableCards();
    ASSERT_EQ(places.size(), 3u);
    // Only x and y are compared with the places. The depth differs from card to card on purpose
    // and is checked after the loop.
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vector3 at = table[i]->transform()->position();
        EXPECT_NEAR(at.x, places[i].x, 0.01f) << "card " << i + 1;
        EXPECT_NEAR(at.y, places[i].y, 0.01f) << "card " << i + 1;
        EXPECT_TRUE(table[i]->FaceShown()) << "card " << i + 1;
    }
    // A smaller z is nearer to the camera, so z must fall from each card to the next for the later
    // one to cover the earlier.
    EXPECT_GT(table[0]->transform()->position().z, table[1]->transform()->position().z);
    EXPECT_GT(table[1]->transform()->position().z, table[2]->transform()->position().z);
    EXPECT_EQ(popup->_chestAnimation->ItemsLeftCount(), 4);
    ASSERT_TRUE(CollectAll());
}

TEST_F(ChestAnimationViewTest, EachChestTypeHasItsSkinAndAnUnknownOneTheCommon) {
    // Rare and Epic each serve two types, so a skin does not tell which chest it belongs to. The
    // values 0 and 9 stand for no known type and must fall back to Common instead of failing.
    const struct {
        ChestType type;
        const char* skin;
    } cases[] = {{ChestType::Envelope, "Mail"},
                 {ChestType::Box, "Common"},
                 {ChestType::Gold, "Rare"},
                 {ChestType::Gift, "default"},
                 {ChestType::Legendary, "Epic"},
                 {ChestType::Subscription, "Rare"},
                 {ChestType::Tutorial, "Epic"},
                 {static_cast<ChestType>(0), "Common"},
                 {static_cast<ChestType>(9), "Common"}};
    ChestAnimationView* view = MakeView();
    for (const auto& c : cases) {
        const int value = static_cast<int>(c.type);
        EXPECT_EQ(ChestAnimationView::GetChestSkinString(c.type), c.skin) << value;
        // One view goes through all the types, so this also covers switching over to the gift
        // figure and back from it to the ordinary one.
        view->Init(c.type);
        ASSERT_TRUE(view->Figure()) << value;
        EXPECT_EQ(view->Figure()->skin(), c.skin) << value;
        // Comparing the two conditions checks both directions: Gift must use the gift figure, and
        // no other type may.
        EXPECT_EQ(view->Figure() == view->_giftsAnimation.get(), c.type == ChestType::Gift) << value;
        view->PlayAppearAnimation(3);
        Step(3);
        const auto* figure = view->Figure()->gameObject()->GetComponent<ChestFigure>();
        // After the arrival the figure shows the picture that PictureOf gives for false. The one
        // for true is not shown here, only checked to be a defined sprite.
        EXPECT_EQ(figure->picture->sprite, ChestFigure::PictureOf(c.skin, false)) << value;
        EXPECT_TRUE(engine::Sprites::IsDefined(figure->picture->sprite)) << figure->picture->sprite;
        EXPECT_TRUE(engine::Sprites::IsDefined(ChestFigure::PictureOf(c.skin, true))) << c.skin;
    }
}

TEST_F(ChestAnimationViewTest, AnEnvelopeRisesTwoMoreAndSinksBackAtTheOpening) {
    for (const bool tall : {false, true}) {
        // The flag adds 3.5 to the offset of both types, and an envelope adds 2 of its own: a Box
        // gets 0 or 3.5, an Envelope 2 or 5.5. It is set before the view is built.
        Marvolt::Brickmoor::Tutorials::Tutorial::Instance().IsSabre = tall;
        ChestAnimationView* view = MakeView();
        const float expected = tall ? 5.5f : 2.0f;
        for (const ChestType type : {ChestType::Envelope, ChestType::Box}) {
            view->Init(type);
            // The resting height is taken after Init and before the arrival, so the rise is
            // measured against it and the sinking must end exactly there.
            const float rest = FigureY(view);
            EXPECT_FLOAT_EQ(view->PositionYOffset, type == ChestType::Envelope ? expected : (tall ? 3.5f : 0))
                << "tall " << tall;
            view->PlayAppearAnimation(2);
            Advance(0.6f);
            EXPECT_NEAR(FigureY(view) - rest, view->PositionYOffset, 1e-3f) << "tall " << tall;
            view->PlayOpenAnimation();
            Advance(0.4f);
            EXPECT_NEAR(FigureY(view), rest, 1e-3f) << "tall " << tall;
        }
        // The view of the first setting is removed, and a frame run, before another is built under
        // the second one.
        engine::Destroy(view->gameObject());
        Step();
    }
}

TEST_F(ChestAnimationViewTest, ABoxSoundsItsArrivalIdleOpeningAndLeaving) {
    ChestAnimationView* view = MakeView();
    int appeared = 0;
    view->AppearAnimationComplete.Add([&appeared] { ++appeared; });
    view->Init(ChestType::Box);
    // Taking the sounds also empties the record, so each check sees just what was played since the
    // one before. This call drops whatever the setup played.
    testing_support::TakePlayedSounds();
    view->PlayAppearAnimation(3);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "chest_app");
    // The idle's clock starts when the arrival completes, so the timing below is counted from that
    // event and not from the call.
    ASSERT_TRUE(RunUntil([&appeared] { return appeared == 1; }));
    Advance(2.3f);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "");
    // The clock now stands at 2.4 s, just past the first idle sound at 2.34 s. A further 2.34 s
    // brings it to 4.74 s, just past the second at 4.68 s.
    Advance(0.1f);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "chest_move") << "2.34 s after it came in";
    Advance(2.34f);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "chest_move") << "and every 2.34 s";
    view->PlayOpenAnimation();
    EXPECT_EQ(testing_support::TakePlayedSounds(), "chest_open card_app");
    // Five seconds would hold two more idle sounds if the idle were still running.
    Advance(5);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "") << "the idle ends at the opening";
    EXPECT_FALSE(view->IsPlayingIdle());
    int gone = 0;
    view->DisappearAnimationComplete.Add([&gone] { ++gone; });
    view->PlayOffAnimationChest();
    EXPECT_EQ(testing_support::TakePlayedSounds(), "chest_open");
    Advance(0.45f);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "");
    // This makes 0.55 s since the call, with the sound due at 0.5 s; the 0.45 s before it had to
    // stay silent.
    Advance(0.1f);
    EXPECT_EQ(testing_support::TakePlayedSounds(), "chestOff") << "0.5 s later";
    Advance(0.35f);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(view->Figure()->rendererEnabled) << "the figure stops drawing";
}

TEST_F(ChestAnimationViewTest, AnEnvelopeSoundsItsCoverAndAnEmptyWaveStillEnds) {
    ChestAnimationView* view = MakeView();
    view->Init(ChestType::Envelope);
    testing_support::TakePlayedSounds();
    view->PlayAppearAnimation(1);
    // Half a second for the arrival and 2.4 s of idle leave room for one idle sound but not for a
    // second. The sounds are then taken in one string, which checks their order too.
    Advance(0.5f + 2.4f);
    view->PlayOpenAnimation();
    EXPECT_EQ(testing_support::TakePlayedSounds(), "CoverApp CoverMove CoverOpen card_app");
    int ended = 0;
    view->DisappearCardAnimationComplete.Add([&ended] { ++ended; });
    // With no card to wait for, the event is raised inside the call itself: no frame runs before
    // the check. Whoever waits for the wave's end would otherwise wait forever.
    view->PlayOffAnimationCards();
    EXPECT_EQ(ended, 1) << "even with no card in the wave";
}

TEST_F(ChestAnimationViewTest, TheCounterDisablerEmptiesTheCounterSlotOrSaysWhatIsMissing) {
    // The chest stays inactive until its skeleton has its asset and the counter attachment, so the
    // disabler finds a filled slot when it starts.
    auto* chest = engine::GameObject::Create("ChestFigure", nullptr, false);
    auto* skeleton = chest->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = "Chest";
    skeleton->SetAttachment("COUNTER", ChestFigure::CounterAttachment);
    chest->AddComponent<ChestAnimationCounterDisabler>();
    chest->SetActive(true);
    // This object has no skeleton, so its disabler can only log an error, which must carry the
    // object's name.
    engine::GameObject::Create("Plain")->AddComponent<ChestAnimationCounterDisabler>();
    Step(2);
    EXPECT_EQ(skeleton->GetAttachment("COUNTER"), "");
    EXPECT_TRUE(logs->Has(LogLevel::Error, "Skeleton animation on Plain not found!"));
}

TEST_F(ChestAnimationViewTest, EveryPictureTheChestPartsNameIsDrawn) {
    std::vector<engine::GameObject*> parts{ChestPopup::BuildTemplate(nullptr)};
    for (const char* name :
         {ChestCoinCardAnimationView::TemplateName, ChestCrystalCardAnimationView::TemplateName,
          ChestShuffleCardAnimationView::TemplateName, ChestChangeCardAnimationView::TemplateName,
          ChestDestroyCardAnimationView::TemplateName, ChestHeroCardAnimationView::TemplateName,
          ChestRewardPanelCoinItemView::TemplateName, ChestRewardPanelCrystalItemView::TemplateName,
          ChestRewardPanelShuffleItemView::TemplateName, ChestRewardPanelChangeItemView::TemplateName,
          ChestRewardPanelDestroyItemView::TemplateName, ChestRewardPanelHeroItemView::TemplateName})
        parts.push_back(Marvolt::PoolObjects::LoadTemplate(name));
    for (engine::GameObject* part : parts) {
        ASSERT_TRUE(part);
        // The true argument takes in inactive children as well, such as badges that are shown only
        // in some states.
        for (auto* sprite : part->GetComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_TRUE(engine::Sprites::IsDefined(sprite->sprite)) << part->name() << ": " << sprite->sprite;
    }
    // These names are put together from a hero's rarity when a card is filled, for example
    // Chests/card_back_rare, so walking the templates would not find them all.
    for (const char* r : {"common", "rare", "epic"})
        for (const char* kind : {"card_back_", "card_front_", "card_edge_", "card_progbar_front_"})
            EXPECT_TRUE(engine::Sprites::IsDefined(std::string("Chests/") + kind + r)) << kind << r;
}

} // namespace
