/*
 * Works out the paths of the two mission files and makes their folder when a path is first asked
 * for. The hashed names are computed once, while the full paths sit in a shared Paths that a reset
 * drops.
 */
#include "missions/Settings.h"

#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"

#include "engine/Log.h"
#include "engine/Resettable.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace Missions {

namespace {

// An empty optional means the path has not been worked out since the last reset.
struct Paths {
    std::optional<std::string> pack, special;
};

// After a reset the next call starts with a fresh Paths. References handed out earlier end with
// the old one, so copy a path that must outlast a reset.
Paths& ThePaths() {
    static std::unique_ptr<Paths> paths;
    if (!paths) {
        paths = std::make_unique<Paths>();
        engine::Resettable::Register([] { paths.reset(); });
    }
    return *paths;
}

std::string InMissionsFolder(const std::string& fileName) {
    const auto folder =
        std::filesystem::path(Marvolt::Storage::MainDirectoryName()) / Settings::missionDirectoryName();
    // With the error code overload a failure is logged rather than thrown, and the path is still
    // returned. A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        engine::Log::Warning("The missions folder " + folder.string() +
                             " cannot be made: " + error.message());
    return (folder / fileName).string();
}

} // namespace

const std::string& Settings::missionDirectoryName() {
    static const std::string name = Marvolt::StringExtensions::ToMD5("Missions");
    return name;
}
const std::string& Settings::packFileName() {
    static const std::string name = Marvolt::StringExtensions::ToMD5("MissionsPack");
    return name;
}
const std::string& Settings::specialFileName() {
    static const std::string name = Marvolt::StringExtensions::ToMD5("MissionSpecial");
    return name;
}

const std::string& Settings::PackFilePath() {
    auto& paths = ThePaths();
    if (!paths.pack)
        paths.pack = InMissionsFolder(packFileName());
    return *paths.pack;
}

const std::string& Settings::SpecialFilePath() {
    auto& paths = ThePaths();
    if (!paths.special)
        paths.special = InMissionsFolder(specialFileName());
    return *paths.special;
}

} // namespace Missions
