/*
 * Checks that the factory picks the info view that fits a building's record, places it under the
 * given parent and lets the record fill its labels. Templates are registered by name first, then a
 * pool is made from a list of those names, and the factory draws its views from that pool.
 * Initialization is a separate call that writes the numbers, and a step lets a view start and
 * report labels it lacks. A test chooses which templates the pool knows, and this decides whether
 * a view can be given.
 */
#include "board/BuildingInfoFactory.h"

#include "board/BuildHightLevelBonusInfoView.h"
#include "board/BuildHightLevelInfoView.h"
#include "board/BuildInfoView.h"
#include "board/LevelInfo.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "foundation/PoolObjects.h"
#include "foundation/Utf8.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <typeinfo>

using Marvolt::PoolObjects;
using Marvolt::Text;

namespace {

// The label is created as a child of the view's object and gets a font before anyone writes to it.
// The caller still has to store the result in the view's field, as nothing here links the two.
Text* Label(engine::GameObject* parent, const char* name) {
    auto* label = engine::GameObject::Create(name, parent->transform())->AddComponent<Text>();
    label->fontList.push_back(engine::Font::LoadAsset("Fonts/DejaVuSansMono"));
    return label;
}

std::string Drawn(const engine::Ref<Text>& label) {
    return label ? Marvolt::Utf8::Encode(label->drawText) : "<none>";
}

// The three view templates, each with its labels; "…Bare" ones have none.
void RegisterViews() {
    PoolObjects::RegisterTemplate("BuildInfoViewTest", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("BuildInfoView", parent);
        // A scale other than 1 on the template, so that the test can tell whether the factory
        // resets it: the view is expected at scale 1.
        go->transform()->SetLocalScale({2, 2, 2});
        go->AddComponent<BuildInfoView>()->scoresLabel = Label(go, "Scores");
        return go;
    });
    PoolObjects::RegisterTemplate("BuildHightLevelInfoViewTest", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("BuildHightLevelInfoView", parent);
        auto* view = go->AddComponent<BuildHightLevelInfoView>();
        view->scoresLabel = Label(go, "Scores");
        view->level10CountLabel = Label(go, "Level10Count");
        return go;
    });
    PoolObjects::RegisterTemplate("BuildHightLevelBonusInfoViewTest", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("BuildHightLevelBonusInfoView", parent);
        auto* view = go->AddComponent<BuildHightLevelBonusInfoView>();
        view->scoresLabel = Label(go, "Scores");
        view->level10CountLabel = Label(go, "Level10Count");
        view->destroyBonusCountLabel = Label(go, "DestroyBonusCount");
        return go;
    });
    // The view's label fields stay unset here, which is how the test reaches the handling of
    // absent labels.
    PoolObjects::RegisterTemplate("BuildHightLevelBonusInfoViewTestBare", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("BuildHightLevelBonusInfoView", parent);
        go->AddComponent<BuildHightLevelBonusInfoView>();
        return go;
    });
}

class BuildingInfoFactoryTest : public testing_support::EngineFixture {
protected:
    // The base fixture is set up first, and the templates are registered after it. A test that
    // calls Restart registers them again before it makes a pool.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterViews();
    }
    // Builds a configuration with one entry per template name and replaces the current pool with
    // it. With a count of 0 the factory is still expected to hand out views, so the pool has to
    // make them on demand.
    void Pool(const nlohmann::json& templates) {
        // Made an array explicitly, because a default json value is null and an empty list of
        // names would leave it so.
        nlohmann::json objects = nlohmann::json::array();
        for (const auto& name : templates)
            objects.push_back({{"template", name}, {"count", 0}});
        PoolObjects::SetInstance(PoolObjects::FromJson({{"objects", objects}}));
    }
    void PoolAll() {
        Pool({"BuildInfoViewTest", "BuildHightLevelInfoViewTest", "BuildHightLevelBonusInfoViewTest"});
    }
};

TEST_F(BuildingInfoFactoryTest, EachLevelGetsTheViewOfItsRecordWithItsNumbers) {
    struct Case {
        const char* name;
        int level;
        // Held as a reference because std::type_info cannot be copied. It refers to a static
        // object, so it stays valid for the whole test.
        const std::type_info& view;
        const char* scores;
        const char* level10Count;      // "<none>" for a view without the label
        const char* destroyBonusCount; // "<none>" likewise
    };
    // The level-10 count is the level less 9: 11 gives 2, 14 gives 5 and 24 gives 15. The levels
    // chosen sit on both sides of the changes of view, 10 to 11 and 14 to 15.
    const Case cases[] = {
        {"level 1: under one resident shows 0", 1, typeid(BuildInfoView), "0", "<none>", "<none>"},
        {"level 10", 10, typeid(BuildInfoView), "5K", "<none>", "<none>"},
        {"level 11, the first high level", 11, typeid(BuildHightLevelInfoView), "18.5K", "2", "<none>"},
        {"level 14", 14, typeid(BuildHightLevelInfoView), "72K", "5", "<none>"},
        {"level 15, the first with a bonus", 15, typeid(BuildHightLevelBonusInfoView), "114K", "6", "1"},
        {"level 24", 24, typeid(BuildHightLevelBonusInfoView), "7M", "15", "3"},
    };
    for (const Case& c : cases) {
        // Each case starts from a restarted engine, so the templates and the pool are set up again
        // before the factory is used.
        Restart();
        RegisterViews();
        PoolAll();
        auto* parent = engine::GameObject::Create("Buildings");
        auto record = LevelInfo(c.level).BuildInfo();
        BuildInfoView* view = BuildingInfoFactory::Get(record.get(), parent->transform(), {1, 2, 0});
        // Stops the test on null, since typeid on a dereferenced null pointer would throw
        // std::bad_typeid.
        ASSERT_NE(view, nullptr) << c.name;
        // typeid compares the exact class. A cast would not do, as a bonus view also passes for a
        // high-level view.
        EXPECT_EQ(typeid(*view), c.view) << c.name;
        EXPECT_EQ(view->transform()->parent(), parent->transform()) << c.name;
        EXPECT_EQ(view->transform()->localPosition(), (engine::Vector3{1, 2, 0})) << c.name;
        EXPECT_EQ(view->transform()->localScale(), (engine::Vector3{1, 1, 1})) << c.name;
        view->Initialization(record.get());
        EXPECT_EQ(Drawn(view->scoresLabel), c.scores) << c.name;
        // This cast succeeds for bonus views too, because they derive from the high-level view.
        // That is why level 15 has a level-10 count as well as a bonus.
        auto* high = dynamic_cast<BuildHightLevelInfoView*>(view);
        EXPECT_EQ(high ? Drawn(high->level10CountLabel) : "<none>", c.level10Count) << c.name;
        auto* bonus = dynamic_cast<BuildHightLevelBonusInfoView*>(view);
        EXPECT_EQ(bonus ? Drawn(bonus->destroyBonusCountLabel) : "<none>", c.destroyBonusCount) << c.name;
        // Gives the view the frame in which it starts and would report its absent labels. Without
        // the step the zero count below would prove nothing.
        Step();
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "label is missing"), 0) << c.name;
    }
}

TEST_F(BuildingInfoFactoryTest, ANullRecordGivesNoViewAndChangesNoLabel) {
    PoolAll();
    auto* parent = engine::GameObject::Create("Buildings");
    EXPECT_EQ(BuildingInfoFactory::Get(nullptr, parent->transform(), {0, 0, 0}), nullptr);

    auto record = LevelInfo(20).BuildInfo();
    BuildInfoView* view = BuildingInfoFactory::Get(record.get(), parent->transform(), {0, 0, 0});
    ASSERT_NE(view, nullptr);
    view->Initialization(record.get());
    // A null record has to leave the labels as they are, so the numbers of level 20 are expected
    // below: 1.12M, 11 and 1.
    view->Initialization(nullptr);
    auto* bonus = dynamic_cast<BuildHightLevelBonusInfoView*>(view);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(Drawn(bonus->scoresLabel), "1.12M");
    EXPECT_EQ(Drawn(bonus->level10CountLabel), "11");
    EXPECT_EQ(Drawn(bonus->destroyBonusCountLabel), "1");

    // A plain record given to a bonus view fills only the scores.
    auto low = LevelInfo(9).BuildInfo();
    // The scores change to 1.75K while the level-10 count keeps the 11 from level 20. A view that
    // is reused for a plainer record can therefore show older numbers beside the new scores.
    view->Initialization(low.get());
    EXPECT_EQ(Drawn(bonus->scoresLabel), "1.75K");
    EXPECT_EQ(Drawn(bonus->level10CountLabel), "11");
}

TEST_F(BuildingInfoFactoryTest, MissingLabelsAreReportedWhenTheViewStartsAndSkipped) {
    // The factory finds this template although its name ends differently from the labelled one, so
    // the view's class decides and not the template's name.
    Pool({"BuildHightLevelBonusInfoViewTestBare"});
    auto* parent = engine::GameObject::Create("Buildings");
    auto record = LevelInfo(16).BuildInfo();
    BuildInfoView* view = BuildingInfoFactory::Get(record.get(), parent->transform(), {0, 0, 0});
    ASSERT_NE(view, nullptr);
    // The view starts in this step, before Initialization, and reports its labels then.
    Step();
    // Must cope with the unset labels and add no report of its own: each warning is expected
    // exactly once after both calls.
    view->Initialization(record.get());
    for (const char* line : {"Scores label is missing", "Level 10 count label is missing",
                             "Destroy bonus count label is missing"})
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning, line), 1) << line;

    // A kind that has no template is reported by the pool, and no view is given.
    auto plain = LevelInfo(3).BuildInfo();
    EXPECT_EQ(BuildingInfoFactory::Get(plain.get(), parent->transform(), {0, 0, 0}), nullptr);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Prefab list not exist"));
}

} // namespace
