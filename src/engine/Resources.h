#pragma once
// Assets by path under the assets folder, named without their extension
// ("Localization/Localization" finds assets/Localization/Localization.csv). Each folder is
// read once, with the names of its files, and what a look-up found or did not find is kept
// until the root changes: a name already looked up, or a name in a folder already read,
// costs no file-system call.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    // Forgets what the look-ups found (SetRoot and the tests' reset do it too), for files
    // written into the assets folder while the game runs.
    static void Forget();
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
