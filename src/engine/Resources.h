#pragma once
// Assets by path under the assets folder, named without their extension
// ("Localization/Localization" finds assets/Localization/Localization.csv).

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    // The file for an asset path, trying the path as given and then the known extensions.
    static std::optional<std::string> FindFile(const std::string& path);
    static bool Exists(const std::string& path) { return FindFile(path).has_value(); }
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
    // Logs a warning and returns nothing when the file is missing or not valid JSON.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    // Asset paths (without extension) of the files directly in a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);
};

} // namespace engine
