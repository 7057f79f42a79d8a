#include "engine/Resources.h"

#include "engine/Log.h"
#include "engine/Resettable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string& RootPath() {
    static std::string r = BRICKMOOR_DEFAULT_ASSETS;
    return r;
}
const char* Extensions[] = {"", ".json", ".csv", ".txt", ".bytes", ".png", ".wav", ".ogg"};

// What the look-ups found under the root, and what they did not: assets do not change while
// the game runs, so each folder is read once (its names, without a status call per file)
// and every name in it is answered from what was read.
struct Found {
    std::mutex mutex;
    std::unordered_map<std::string, std::optional<std::string>> files;
    // The names of the regular files directly in a folder (by its path under the root), sorted.
    std::unordered_map<std::string, std::vector<std::string>> folders;
    bool registered = false;
};

Found& TheFound() {
    static Found found;
    return found;
}

// Called with the lock held: the next test starts with nothing found.
void RegisterForget(Found& found) {
    if (found.registered)
        return;
    found.registered = true;
    Resettable::Register([] { Resources::Forget(); });
}

// Called with the lock held. A folder that is missing or cannot be read holds no names.
const std::vector<std::string>& NamesIn(Found& found, const std::string& folder) {
    if (auto it = found.folders.find(folder); it != found.folders.end())
        return it->second;
    RegisterForget(found);
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(RootPath()) / folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // The entry's own type, read with its name; a link is followed.
        std::error_code type;
        if (it->is_regular_file(type))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return found.folders.emplace(folder, std::move(names)).first->second;
}

bool SafeRelative(const std::string& path) {
    fs::path p(path);
    if (p.is_absolute())
        return false;
    for (auto& part : p)
        if (part == "..")
            return false;
    return true;
}
} // namespace

void Resources::SetRoot(std::string root) {
    Forget();
    RootPath() = std::move(root);
}
const std::string& Resources::Root() { return RootPath(); }

void Resources::Forget() {
    Found& found = TheFound();
    std::lock_guard lock(found.mutex);
    found.files.clear();
    found.folders.clear();
    found.registered = false;
}

std::optional<std::string> Resources::FindFile(const std::string& path) {
    Found& found = TheFound();
    std::lock_guard lock(found.mutex);
    if (auto it = found.files.find(path); it != found.files.end())
        return it->second;
    RegisterForget(found);
    std::optional<std::string> file;
    const fs::path relative(path);
    const std::string name = relative.filename().string();
    if (SafeRelative(path) && !name.empty() && name != ".") {
        const std::string folder = relative.parent_path().generic_string();
        const std::vector<std::string>& names = NamesIn(found, folder);
        for (const char* ext : Extensions)
            if (std::binary_search(names.begin(), names.end(), name + ext)) {
                file = (fs::path(RootPath()) / (path + ext)).string();
                break;
            }
    }
    found.files.emplace(path, file);
    return file;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
    auto file = FindFile(path);
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return data;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = FindFile(path);
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto text = LoadText(path);
    if (!text) {
        Log::Warning("Resource '" + path + "' is missing");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        Log::Warning("Resource '" + path + "' is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> out;
    if (!SafeRelative(folder))
        return out;
    Found& found = TheFound();
    std::lock_guard lock(found.mutex);
    for (const std::string& name : NamesIn(found, fs::path(folder).generic_string()))
        out.push_back((fs::path(folder) / fs::path(name).stem()).generic_string());
    // Names sorted with their extensions may put a stem's copies apart ("a.json", "a-b", "a.png").
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace engine
