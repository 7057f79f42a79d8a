#pragma once
// What the device tells the game: its data folder, platform, version, language and
// connectivity; and what the game asks of it: open a link, quit.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Platform {
public:
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The folder the player's shared pictures go to (made when first written to).
    static const std::string& picturesPath();
    static void SetPicturesPath(std::string path);
    // The game takes the Android paths unless told otherwise.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    static std::string version();
    // English name of the system language ("English", "Russian" …), from the locale.
    static std::string systemLanguage();
    static void SetSystemLanguage(std::string language);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();

    // Opens a web link in the browser (never through a shell). Links are recorded for tests.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    using UrlOpener = void (*)(const std::string&);
    static void SetUrlOpener(UrlOpener opener);

    // The device's advertising identifier, asked asynchronously: the answer is (identifier,
    // tracking enabled, error). The desktop has none and answers with an error; tests set one.
    using AdvertisingIdentifierCallback =
        std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;
    static void RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback);
    static void SetAdvertisingIdentifier(std::string identifier, bool trackingEnabled, std::string error);

    // Asks the device for a vibration of a kind the game names. The desktop has no motor: the
    // request is recorded (for tests) and logged.
    static void Vibrate(int kind);
    static const std::vector<int>& vibrations();

    static void Quit();
    static bool quitRequested();
    static void Reset();
};

} // namespace engine
