/*
 * Brings the engine up with a fixed seed and a data folder under the system's temporary directory,
 * and takes it down with its resettable state.
 */
#include "BenchSupport.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resettable.h"

#include <filesystem>

namespace bench {

void StartEngine() {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig config;
    config.dataDir = (std::filesystem::temp_directory_path() / "brickmoor-bench").string();
    config.seed = 1;
    engine::Engine::Start(config);
}

void StopEngine() {
    engine::Engine::Stop();
    engine::Resettable::ResetAll();
}

} // namespace bench
