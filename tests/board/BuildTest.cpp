/*
 * Drives a piece's picture on a live board and checks its scaling, its level sprites, its
 * explosion and its return to rest. Most tests fill the board, take the picture of the piece at
 * column 0, row 0, call its methods and let simulated time run, because tweens, shakes and
 * keyframes progress as frames pass. What must hold at once is read before the clock moves, the
 * rest after Advance or a loop of steps. The explosion test puts a VisualEffect instance with its
 * shake and fade in place before it destroys the piece.
 */
#include "board/Build.h"

#include "board/BuildExplosion.h"
#include "board/BuildScaleParam.h"
#include "board/CameraShake.h"
#include "board/LiveBoard.h"
#include "engine/Animation.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/FadeScreen.h"
#include "foundation/PoolObjects.h"
#include "screens/VisualEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using board_testing::__;
using board_testing::Building;
using board_testing::Tile;

class BuildTest : public board_testing::LiveBoard {
protected:
    // Fill takes its rows from the top of the board down, so this is the picture of the first
    // piece in the last row given. Call it after Fill, when that piece is in its cell.
    Build* PictureAt00() { return PieceAt(0, 0)->Build.get(); }
    // The world height of the picture's foot: the picture's bottom edge plus its foot height.
    float FootOf(Build* build) {
        engine::SpriteRenderer* picture = build->Renderer();
        engine::Vector3 centre = picture->transform()->position();
        // Height and foot are both multiplied by the world scale, so a stretched picture and a
        // resting one give comparable results. The position is the picture's centre, hence the
        // half height down to its bottom edge.
        float height = BoardTemplates::BuildingPictureHeight * picture->transform()->lossyScale().y;
        float foot = BoardTemplates::BuildingFootHeight * picture->transform()->lossyScale().y;
        return centre.y - height / 2 + foot;
    }
};

TEST_F(BuildTest, ScalingStretchesThePictureFromItsFoot) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(15), __, __, __}});
    Build* build = PictureAt00();
    // Measured before the first SetScale, as the height that the later scales have to keep.
    const float foot = FootOf(build);
    struct Case {
        const char* name;
        engine::Vector3 scale;
        // The offsets follow 0.6 * (scale.y - 1). Up, with 1.96, gives 0.6 * 0.96 = 0.576, and
        // down, with 0.61, gives 0.6 * -0.39 = -0.234.
        float dy;
    } cases[] = {{"up", BuildScaleParam::up, 0.576f},
                 {"down", BuildScaleParam::down, -0.234f},
                 {"normal", BuildScaleParam::normal, 0}};
    // The cases share one picture with no reset between them, so SetScale has to work out the
    // offset from the new scale alone. If it added to the old offset, down after up would end at
    // 0.576 - 0.234 = 0.342.
    for (const Case& c : cases) {
        build->SetScale(c.scale);
        EXPECT_NEAR(build->transform()->localPosition().y, c.dy, 1e-5f) << c.name;
        EXPECT_NEAR(FootOf(build), foot, 1e-4f) << c.name << ": the foot stays where it is";
        EXPECT_EQ(build->Scale().y, c.scale.y) << c.name;
    }
}

TEST_F(BuildTest, TheScaleTweensRaiseThePictureAndReturnToRest) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(12), __, __, __}});
    Build* build = PictureAt00();
    std::vector<std::string> done;
    // This false does not hold the callback back: "up" is expected in the list below. The false
    // given to AnimationScaleNormal at the end of the test does.
    build->AnimationScaleUp([&] { done.push_back("up"); }, false);
    // Layer and depth are read before time moves, so the picture has to be raised when the tween
    // starts and not when it ends.
    EXPECT_EQ(build->SortingLayer(), "GUI");
    EXPECT_FLOAT_EQ(build->transform()->localPosition().z, -10);
    Advance(0.2f);
    EXPECT_NEAR(build->Scale().y, 1.96f, 1e-4f);
    build->AnimationScaleNormal([&] { done.push_back("normal"); });
    Advance(0.15f);
    EXPECT_EQ(done, (std::vector<std::string>{"up", "normal"}));
    EXPECT_EQ(build->SortingLayer(), "Other") << "back below the raised pictures";
    EXPECT_FLOAT_EQ(build->transform()->localPosition().z, 0);
    EXPECT_NEAR(build->Scale().y, 1, 1e-5f);
    // A null callback has to be accepted. The tween then runs for its scale alone.
    build->AnimationScaleDown(nullptr);
    Advance(0.15f);
    EXPECT_NEAR(build->Scale().y, 0.61f, 1e-4f);
    build->AnimationScaleNormal([&] { done.push_back("skipped"); }, false);
    Advance(0.15f);
    EXPECT_EQ(done.size(), 2u) << "a false condition keeps the callback back";
    EXPECT_EQ(build->SortingLayer(), "Other");
}

TEST_F(BuildTest, BelowLevelTenThePictureIsThePiecesToChoose) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Tile(3, 1), __, __, __}});
    Build* build = PictureAt00();
    std::vector<int> raised;
    build->ChangeLevel.Add([&](int level) { raised.push_back(level); });
    // The level changes what the picture shows at once, without a step. Type 3 at level 5 gives
    // "3.2": the type, then the stage, not the level itself.
    build->SetLevel(5);
    EXPECT_EQ(build->LevelValue, 5);
    EXPECT_EQ(raised, std::vector<int>{5});
    EXPECT_EQ(build->SpriteName(), "3.2") << "the piece shows its tile by type and stage";
    // A high level drops the type from the sprite name and uses the level alone. The listener's
    // list was checked before this call, which is why it holds just the 5.
    build->SetLevel(19);
    EXPECT_EQ(build->SpriteName(), "19");
}

TEST_F(BuildTest, TheExplosionCallsItsKeyframesInOrderShakesTheBoardAndGoesBack) {
    auto* fxObject = engine::GameObject::Create("Effects");
    VisualEffect* fx = fxObject->AddComponent<VisualEffect>();
    VisualEffect::SetInstance(fx);
    auto* shake = fxObject->AddComponent<CameraShake>();
    fx->cameraShake = shake;
    auto* fade = engine::GameObject::Create("Fade");
    fade->AddComponent<engine::SpriteRenderer>();
    fx->fadeScreen = fade->AddComponent<FadeScreen>();

    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(17), __, __, __}});
    Build* build = PictureAt00();
    const engine::Vector3 boardAt = board->transform()->localPosition();
    std::vector<std::pair<std::string, double>> calls;
    const double start = engine::Time::time();
    build->Destroy([&] { calls.emplace_back("complete", engine::Time::time() - start); });
    // Looked up with no step after Destroy, so the explosion has to be in the scene by the time
    // Destroy returns, well before its clip starts.
    BuildExplosion* explosion = engine::FindObjectOfType<BuildExplosion>();
    ASSERT_NE(explosion, nullptr);
    auto* clip = explosion->gameObject()->GetComponent<engine::Animation>();
    for (const char* key : {"OnStartDust", "OnMidleDust", "OnEndDust"})
        clip->AddEventHandler(
            key, [&calls, key, start] { calls.emplace_back(key, engine::Time::time() - start); });
    bool shook = false, hiddenAtMiddle = false;
    // 90 frames of 1/60 s make 1.5 s, about twice the 0.72 s that the squash, the extra frame and
    // the clip take together.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        // Latched, because the board is back in its place by the end and a single look after the
        // loop would miss the shake.
        shook = shook || board->transform()->localPosition().y != boardAt.y;
        // Visibility is sampled while the middle keyframe is the latest call, that is, before the
        // end keyframe's callbacks have been recorded.
        if (!calls.empty() && calls.back().first == "OnMidleDust" && !hiddenAtMiddle)
            hiddenAtMiddle = !build->Visible();
    }
    // An assertion that stops the test, since the checks below index four entries.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].first, "OnStartDust");
    EXPECT_EQ(calls[1].first, "OnMidleDust");
    // The explosion's own handler of the end keyframe runs before the one this test added.
    EXPECT_EQ(calls[2].first, "complete") << "the destroy's callback runs at the end keyframe";
    EXPECT_EQ(calls[3].first, "OnEndDust");
    // The squash takes 0.1 s, then the clip starts on the next frame; its keys are at 0, 0.3, 0.6.
    EXPECT_NEAR(calls[0].second, 0.1 + 1.0 / 60, 0.02);
    // The tolerance of 0.02 s is a little over one frame of 0.0167 s, so a key that is noticed one
    // frame late still passes.
    EXPECT_NEAR(calls[1].second - calls[0].second, 0.3, 0.02);
    EXPECT_NEAR(calls[3].second - calls[0].second, 0.6, 0.02);
    EXPECT_NEAR(calls[2].second, calls[3].second, 1e-9);
    EXPECT_TRUE(hiddenAtMiddle) << "the picture vanishes behind the cloud at its largest";
    EXPECT_FLOAT_EQ(build->Scale().y, 1) << "with its scale reset";
    EXPECT_TRUE(shook) << "the start keyframe shakes the board";
    EXPECT_FLOAT_EQ(board->transform()->localPosition().y, boardAt.y) << "and puts it back";
    EXPECT_FLOAT_EQ(board->transform()->localEulerZ(), 0);
    EXPECT_TRUE(fx->fadeScreen->screenSprite()->enabled() || fx->fadeScreen->screenSprite()->color.a == 0);
    EXPECT_EQ(Marvolt::PoolObjects::IdleCount<BuildExplosion>(), 1) << "back in the pool";
    // The explosion was pooled and so can still be read here. A listener left on it would run
    // again for the next piece that uses it.
    EXPECT_FALSE(explosion->OnEndDustComplete.HasHandlers()) << "forgetting its listeners";
}

TEST_F(BuildTest, ABoardShakenTwiceInARowComesBackWhereItStood) {
    auto* shake = engine::GameObject::Create("Shake")->AddComponent<CameraShake>();
    const engine::Vector3 rest = board->transform()->localPosition();
    shake->Play();
    Advance(0.1f);
    // If the second Play took the board's present, shifted place as its rest, the board would end
    // up displaced by that shift.
    shake->Play(); // a second explosion while the board is still off its place
    Advance(0.5f);
    EXPECT_FLOAT_EQ(board->transform()->localPosition().x, rest.x);
    EXPECT_FLOAT_EQ(board->transform()->localPosition().y, rest.y);
    EXPECT_FLOAT_EQ(board->transform()->localEulerZ(), 0);
}

TEST_F(BuildTest, RestoreBringsThePictureBackToRest) {
    Fill({{__, __, __, __}, {__, __, __, __}, {__, __, __, __}, {Building(11), __, __, __}});
    Build* build = PictureAt00();
    // The next four calls disturb visibility, scale, sorting and layer, so that Restore has
    // something to undo in each. The up scale also moves the picture by 0.576, which is why its
    // height is checked for 0.
    build->SetVisible(false);
    build->SetScale(BuildScaleParam::up);
    build->Raise();
    build->SetLayer(engine::LayerMask::NameToLayer("Mentor"));
    build->Restore();
    EXPECT_TRUE(build->Visible());
    EXPECT_FLOAT_EQ(build->Scale().y, 1);
    EXPECT_FLOAT_EQ(build->transform()->localPosition().y, 0);
    EXPECT_EQ(build->SortingLayer(), "Other");
    EXPECT_EQ(build->Renderer()->gameObject()->layer(), engine::LayerMask::NameToLayer("Default"));
}

} // namespace
