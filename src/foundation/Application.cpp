/*
 * Decides whether the device unlocks the cheats and passes pause and quit on to subscribers. Awake
 * loads the list of developer identifiers, and CheckOurDevice compares the platform's asynchronous
 * answer with it, so the list has to be loaded by the time the answer is handled.
 */
#include "foundation/Application.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "foundation/GameAnswers.h"
#include "foundation/MainThreadHelper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Marvolt::Brickmoor::App {

namespace {

const char* DeveloperDevicesAsset = "DeveloperDevices";

// Accepts 32 hexadecimal digits of either case, grouped 8-4-4-4-12 by hyphens at indexes 8, 13, 18
// and 23.
bool IsIdentifier(const std::string& s) {
    if (s.size() != 36)
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i])))
            return false;
    }
    return true;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::vector<std::string> Application::ParseDeveloperDevices(const std::string& text) {
    std::vector<std::string> list;
    // With exceptions turned off, bad text gives a discarded value instead of throwing.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("The developer device list is not valid JSON; no device unlocks the cheats");
        return list;
    }
    auto devices = json.find("developerDevices");
    if (devices == json.end() || !devices->is_array()) {
        engine::Log::Warning("The developer device list has no \"developerDevices\" array");
        return list;
    }
    // A bad entry is logged and skipped; the valid ones around it still count.
    for (const auto& entry : *devices) {
        if (entry.is_string() && IsIdentifier(entry.get<std::string>()))
            list.push_back(entry.get<std::string>());
        else
            engine::Log::Warning("Developer device entry is not an identifier: " + entry.dump());
    }
    return list;
}

void Application::Awake() {
    // A missing asset leaves the list as it was.
    if (auto text = engine::Resources::LoadText(DeveloperDevicesAsset))
        OurIDFAList = ParseDeveloperDevices(*text);
}

void Application::CheckOurDevice() {
    engine::Ref<Application> self(this);
    // Captures the reference, not the bare pointer, and tests it when the answer comes. An error,
    // an empty identifier or no match leaves the flag unchanged; nothing here sets it back to
    // false.
    auto answer = [self](const std::string& identifier, const std::string& error) {
        Application* app = self.get();
        if (!app || !error.empty() || identifier.empty())
            return;
        for (const auto& ours : app->OurIDFAList)
            if (EqualIgnoringCase(identifier, ours)) {
                app->_cheatsEnabled = true;
                return;
            }
    };
    engine::Platform::RequestAdvertisingIdentifierAsync(
        [answer](const std::string& identifier, bool, const std::string& error) {
            // A device may answer from a thread of its own; the flag is set on the main thread.
            if (MainThreadHelper::IsMainThread())
                answer(identifier, error);
            else
                MainThreadHelper::Run([answer, identifier, error] { answer(identifier, error); });
        });
}

bool Application::CheckTabletResolution() {
    int width = engine::Screen::width();
    // Guards the division below; an unknown width counts as no tablet.
    if (width <= 0)
        return false;
    // Compared as the single-precision quotient, so that a screen exactly 1.7 times as tall
    // as wide counts as a tablet.
    float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(width);
    // 768 × 1024 gives about 1.33, a tablet; 1080 × 1920 gives about 1.78, not one.
    return ratio <= 1.7f;
}

// On resume the activation is reported before subscribers hear of it; they get both changes, with
// the flag telling which.
void Application::OnApplicationPause(bool paused) {
    if (!paused)
        GameAnswers::Current().ReportActivation();
    Paused.SafeInvoke(paused);
}

void Application::OnApplicationQuit() {
    if (!quitRaised) {
        // Set before the event is raised, so a subscriber that triggers quitting again cannot
        // raise it twice. The base class is still called each time.
        quitRaised = true;
        Quit.SafeInvoke();
    }
    SingletonBehaviour<Application>::OnApplicationQuit();
}

} // namespace Marvolt::Brickmoor::App
