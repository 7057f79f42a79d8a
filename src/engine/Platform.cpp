/*
 * Stands in for a device on the desktop: answers come from file-level variables that setters can
 * change, and requests such as links and vibrations are recorded and logged. Nothing here takes a
 * lock, so callers on several threads must synchronise themselves. Reset restores the defaults but
 * leaves the data folder, the pictures folder and the link opener as they were.
 */
#include "engine/Platform.h"

#include "engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace engine {

namespace {
std::string dataPath;
std::string picturesFolder;
RuntimePlatform runtimePlatform = RuntimePlatform::Android;
std::string language;
NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
std::vector<std::string> urls;
Platform::UrlOpener opener = nullptr;
bool quit = false;
std::vector<int> vibrationRequests;
const char* NoAdvertisingIdentifier = "The advertising identifier is not available on this device";
struct AdvertisingIdentifier {
    std::string identifier;
    bool trackingEnabled = false;
    std::string error = NoAdvertisingIdentifier;
} advertising;

std::string LanguageFromLocale() {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string code;
    // The first variable that is set and not empty decides, even if its language is not in the
    // table.
    for (auto* v : vars)
        if (const char* s = std::getenv(v); s && *s) {
            code = s;
            break;
        }
    // Only the first two letters count: "de_DE.UTF-8" becomes "de" and gives German, while "C"
    // matches no entry and falls through to English.
    std::string two = code.substr(0, 2);
    static const std::pair<const char*, const char*> table[] = {
        {"en", "English"},    {"ru", "Russian"},
        {"de", "German"},     {"fr", "French"},
        {"es", "Spanish"},    {"it", "Italian"},
        {"pt", "Portuguese"}, {"ja", "Japanese"},
        {"ko", "Korean"},     {"zh", "ChineseSimplified"},
        {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"pl", "Polish"},     {"th", "Thai"},
        {"ar", "Arabic"}};
    for (auto& [c, name] : table)
        if (two == c)
            return name;
    return "English";
}
} // namespace

const std::string& Platform::persistentDataPath() { return dataPath; }
void Platform::SetPersistentDataPath(std::string path) { dataPath = std::move(path); }
const std::string& Platform::picturesPath() { return picturesFolder; }
void Platform::SetPicturesPath(std::string path) { picturesFolder = std::move(path); }
RuntimePlatform Platform::platform() { return runtimePlatform; }
void Platform::SetPlatform(RuntimePlatform p) { runtimePlatform = p; }
std::string Platform::version() { return BRICKMOOR_VERSION; }
std::string Platform::systemLanguage() {
    // The locale is looked up on first use and then kept, so later changes to the environment go
    // unnoticed until Reset, or setting an empty language, clears it.
    if (language.empty())
        language = LanguageFromLocale();
    return language;
}
void Platform::SetSystemLanguage(std::string l) { language = std::move(l); }
NetworkReachability Platform::internetReachability() { return reachability; }
void Platform::SetInternetReachability(NetworkReachability r) { reachability = r; }

std::string Platform::deviceUniqueIdentifier() {
    // A random id made once and kept in the data folder.
    namespace fs = std::filesystem;
    // Without a data folder there is nowhere to keep an id, so a fixed one is returned and no file
    // is touched.
    if (dataPath.empty())
        return "00000000000000000000000000000000";
    fs::path file = fs::path(dataPath) / "device_id";
    std::ifstream in(file);
    std::string id;
    // Reading with >> skips surrounding white space, so a trailing newline does no harm. A missing
    // file or a word of any other length leads to a new id; the characters themselves are not
    // checked.
    if (in >> id && id.size() == 32)
        return id;
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    id.clear();
    for (int i = 0; i < 32; ++i)
        id += hex[rd() % 16];
    std::ofstream out(file);
    out << id;
    return id;
}

std::string Platform::deviceModel() { return "Desktop"; }

void Platform::OpenURL(const std::string& url) {
    // The link is recorded and logged before the opener runs, so both happen even when no opener
    // is set.
    urls.push_back(url);
    Log::Info("Open URL: " + url);
    if (opener)
        opener(url);
}
const std::vector<std::string>& Platform::openedUrls() { return urls; }
void Platform::SetUrlOpener(UrlOpener o) { opener = o; }

void Platform::RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback) {
    // The desktop knows its answer at once; a phone would answer later from its own thread.
    if (callback)
        callback(advertising.identifier, advertising.trackingEnabled, advertising.error);
}

void Platform::SetAdvertisingIdentifier(std::string identifier, bool trackingEnabled, std::string error) {
    advertising = {std::move(identifier), trackingEnabled, std::move(error)};
}

void Platform::Vibrate(int kind) {
    vibrationRequests.push_back(kind);
    Log::Info("Vibrate " + std::to_string(kind));
}
const std::vector<int>& Platform::vibrations() { return vibrationRequests; }

// Only raises a flag; the program ends when the code polling quitRequested() acts on it.
void Platform::Quit() { quit = true; }
bool Platform::quitRequested() { return quit; }

void Platform::Reset() {
    runtimePlatform = RuntimePlatform::Android;
    language.clear();
    reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    urls.clear();
    vibrationRequests.clear();
    quit = false;
    // Assigning an empty value brings back the member defaults, including the error text that says
    // there is no identifier.
    advertising = {};
}

} // namespace engine
