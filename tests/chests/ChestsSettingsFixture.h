#pragma once
// A test that reads a ChestsSettings asset of its own text instead of the shipped one.

#include "engine/Resources.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace chests_testing {

class ChestsSettingsFixture : public testing_support::EngineFixture {
protected:
    // The asset's text; a second call replaces the first.
    void UseSettings(const std::string& json) {
        std::filesystem::create_directories(assets.path());
        std::ofstream(assets.path() / "ChestsSettings.json") << json;
        if (previousRoot.empty())
            previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(assets.str());
    }
    void TearDown() override {
        if (!previousRoot.empty())
            engine::Resources::SetRoot(previousRoot);
        EngineFixture::TearDown();
    }

    testing_support::TempDir assets;
    std::string previousRoot;
};

} // namespace chests_testing
