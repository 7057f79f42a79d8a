#pragma once
// A headless engine whose assets are one of the small localization tables under
// tests/data/localization/<name>/ (or the game's own assets).

#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "localization/Settings.h"
#include "support/EngineFixture.h"

#include <string>

namespace testing_support {

class LocalizationFixture : public EngineFixture {
protected:
    // Relaunches the game on the same data folder with another table.
    void UseAssets(const std::string& name, const std::string& systemLanguage = "English") {
        assets = name;
        Restart();
        engine::Platform::SetSystemLanguage(systemLanguage);
    }
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Platform::SetSystemLanguage("English");
    }
    engine::EngineConfig Config() override {
        auto config = EngineFixture::Config();
        if (!assets.empty())
            config.assetsDir = std::string(BRICKMOOR_TEST_DATA) + "/localization/" + assets;
        return config;
    }
    static int StoredLanguage() {
        return engine::PlayerPrefs::GetInt(Marvolt::Localization::Settings::LanguagePreferenceKey, -1);
    }

    std::string assets = "basic"; // empty: the game's assets
};

} // namespace testing_support
