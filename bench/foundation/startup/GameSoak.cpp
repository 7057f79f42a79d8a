// The soak of the game scene as a program: a seeded headless game of random taps (the same
// soak as the test GameSoakTest plays in CI), printing its progress and the taps per second.
//
//   brickmoor_soak [--taps N] [--seed S]      (bench/soak.sh runs a million taps)

#include "../../../tests/foundation/startup/GameSoak.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/SceneManager.h"
#include "foundation/Storage.h"
#include "foundation/startup/GameScene.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Plays the taps in batches on an engine whose data folder starts empty, and ends early once the
// soak's report is no longer ok. One seed names the folder and feeds both the engine and the soak.
// The soak lives in an inner block, so it is destroyed before storage and the engine shut down.
// The exit code is 1 when the engine does not start or the report has failed, otherwise 0.
int main(int argc, char** argv) {
    long taps = 1000000;
    unsigned long long seed = 20260301;
    // Options are read in pairs: a last option without a value is ignored, and an unknown one is
    // skipped with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--taps")
            taps = std::strtol(argv[i + 1], nullptr, 10);
        else if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    engine::Log::SetConsoleEnabled(false);
    auto folder = std::filesystem::temp_directory_path() / ("brickmoor-soak-" + std::to_string(seed));
    // Saves left by an earlier run with this seed must not carry into this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::EngineConfig config;
    config.headless = true;
    config.dataDir = folder.string();
    config.seed = seed;
    if (!engine::Engine::Start(config)) {
        std::fprintf(stderr, "The engine could not start.\n");
        return 1;
    }
    engine::SceneManager::Register(Marvolt::Brickmoor::Startup::GameScene::Name,
                                   &Marvolt::Brickmoor::Startup::GameScene::Build);
    int rc = 0;
    {
        startup_testing::GameSoak soak(seed);
        const auto start = std::chrono::steady_clock::now();
        const long chunk = 10000;
        for (long done = 0; done < taps && soak.Report().ok();) {
            // 25000 taps run as 10000, 10000 and 5000, so the cast to int below cannot overflow.
            const long now = std::min(chunk, taps - done);
            soak.Run(static_cast<int>(now));
            done += now;
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const auto& r = soak.Report();
            std::printf("%d taps, %d merges, %d games, %d level-24 clearings in %.1f s: %.0f taps per "
                        "second, %ld stat calls in the taps after the first game (%ld asking again)\n",
                        r.taps, r.merges, r.games, r.level24Clearings, seconds, r.taps / seconds, r.statCalls,
                        r.repeatedStatCalls);
            // Shows progress at once even when the output is piped.
            std::fflush(stdout);
        }
        if (!soak.Report().ok()) {
            std::printf("FAILED: %s\n", soak.Report().failure.c_str());
            rc = 1;
        }
    }
    Marvolt::Storage::Shutdown();
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
    std::error_code ignored;
    // With the error code this overload reports failure without throwing, so a failed cleanup
    // leaves rc as it is.
    std::filesystem::remove_all(folder, ignored);
    return rc;
}
