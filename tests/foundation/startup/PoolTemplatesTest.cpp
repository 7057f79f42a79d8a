/*
 * Checks that the game's pool has a template for each class its code asks for. One side of the
 * comparison comes from the source text, searched for PoolObjects::Get and Preload calls, the
 * other from the components of the registered prefabs; both are cut to bare class names so that
 * they can meet. Templates must be registered before the pool is first used, as the tests do.
 * Extra templates are allowed, missing ones are not.
 */
#include "foundation/startup/PoolTemplates.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "foundation/PoolObjects.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>

using engine::LogLevel;
using Marvolt::PoolObjects;

namespace {

class PoolTemplatesTest : public testing_support::EngineFixture {};

// A class's name without its namespaces: "Dust", "BuildInfoView".
std::string ShortName(std::string name) {
    // Cuts after the last "::", so "Startup::Dust" gives "Dust"; a name without one stays whole.
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return ShortName(status == 0 && name ? name.get() : type.name());
}

// Every class the game's code takes from the pool or preloads into it, by name.
std::set<std::string> PooledClassesOfTheCode() {
    // Two levels up from the test data, then into src: root/tests/data leads to root/src.
    const auto src = std::filesystem::path(BRICKMOOR_TEST_DATA).parent_path().parent_path() / "src";
    const std::regex taken(R"(PoolObjects::(?:Get|Preload)\s*<\s*([A-Za-z_:][A-Za-z_:0-9]*)\s*>)");
    std::set<std::string> classes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Kept in a named string because the regex iterator points into it during the whole loop.
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), taken), end; it != end; ++it)
            if ((*it)[1] != "T") // the pool's own templates
                classes.insert(ShortName((*it)[1]));
    }
    return classes;
}

TEST_F(PoolTemplatesTest, TheShippedPoolListsATemplateForEveryClassTheCodeTakes) {
    Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
    ASSERT_TRUE(engine::Resources::Exists(PoolObjects::AssetName));
    PoolObjects& pool = PoolObjects::Instance();
    EXPECT_FALSE(logs->Has(LogLevel::Info, "Created new PoolObjects"));
    std::set<std::string> templated;
    for (const auto& item : pool.objects) {
        ASSERT_TRUE(item.prefab) << "the entry " << item.name << " names a registered template";
        for (const auto& component : item.prefab->components()) {
            // Through a reference typeid gives the component's actual class, not Component.
            const engine::Component& c = *component;
            templated.insert(ClassName(typeid(c)));
        }
    }
    const std::set<std::string> taken = PooledClassesOfTheCode();
    // With an empty set the loop below would check nothing and pass.
    ASSERT_FALSE(taken.empty()) << "the scan finds the pool's callers";
    for (const std::string& name : taken)
        EXPECT_TRUE(templated.count(name)) << "the pool asset has no template of " << name;

    pool.Init(nullptr);
    EXPECT_TRUE(logs->Texts(LogLevel::Warning).empty()) << logs->Texts(LogLevel::Warning).front();
    EXPECT_TRUE(logs->Texts(LogLevel::Error).empty()) << logs->Texts(LogLevel::Error).front();
}

TEST_F(PoolTemplatesTest, RegisteringTwiceChangesNothing) {
    Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
    Marvolt::Brickmoor::Startup::RegisterPoolTemplates();
    for (const auto& item : PoolObjects::Instance().objects)
        EXPECT_TRUE(PoolObjects::IsTemplateRegistered(item.name)) << item.name;
}

} // namespace
