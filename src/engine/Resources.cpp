#include "engine/Resources.h"

#include "engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string& RootPath() {
    static std::string r = BRICKMOOR_DEFAULT_ASSETS;
    return r;
}
const char* Extensions[] = {"", ".json", ".csv", ".txt", ".bytes", ".png", ".wav", ".ogg"};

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

void Resources::SetRoot(std::string root) { RootPath() = std::move(root); }
const std::string& Resources::Root() { return RootPath(); }

std::optional<std::string> Resources::FindFile(const std::string& path) {
    if (!SafeRelative(path))
        return std::nullopt;
    for (const char* ext : Extensions) {
        fs::path p = fs::path(RootPath()) / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec))
            return p.string();
    }
    return std::nullopt;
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
    fs::path dir = fs::path(RootPath()) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return out;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file())
            continue;
        fs::path rel = fs::path(folder) / entry.path().stem();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace engine
