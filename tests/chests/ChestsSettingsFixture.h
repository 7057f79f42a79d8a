#pragma once
// A ChestsSettings asset of a test's own text read instead of the shipped one, and a fixture
// that uses it.

#include "engine/Resources.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace chests_testing {

// Puts the asset folder back when it goes.
class ChestsSettingsAsset {
public:
    ~ChestsSettingsAsset() { Restore(); }
    // The asset's text; a second call replaces the first.
    void Use(const std::string& json) {
        std::filesystem::create_directories(assets.path());
        std::ofstream(assets.path() / "ChestsSettings.json") << json;
        if (previousRoot.empty())
            previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(assets.str());
    }
    void Restore() {
        if (!previousRoot.empty())
            engine::Resources::SetRoot(previousRoot);
        previousRoot.clear();
    }

private:
    testing_support::TempDir assets;
    std::string previousRoot;
};

class ChestsSettingsFixture : public testing_support::EngineFixture {
protected:
    void UseSettings(const std::string& json) { settings.Use(json); }
    void TearDown() override {
        settings.Restore();
        EngineFixture::TearDown();
    }

    ChestsSettingsAsset settings;
};

} // namespace chests_testing
