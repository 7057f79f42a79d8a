/*
 * Shares a picture by writing it to a file and handing that file's path to Share::SharePicture. An
 * empty result means that nothing was shared.
 */
#include "services/NativeSharing.h"

#include "engine/Capture.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "services/Share.h"

namespace Services {

std::string NativeSharing::pathToScreenshot() {
    return engine::Platform::persistentDataPath() + "/Share.png";
}

std::string NativeSharing::ShareScreenshotWithText(const std::string& text, const engine::Texture& texture) {
    std::string shared;
    // The lambda may hold locals by reference because SaveTextureToFile runs it before returning.
    // If the file cannot be written it does not run, and shared stays empty.
    SaveTextureToFile(texture, [&] { shared = Share(text, pathToScreenshot(), ""); });
    return shared;
}

bool NativeSharing::SaveTextureToFile(const engine::Texture& texture, const std::function<void()>& complete) {
    if (!engine::Capture::WritePng(texture, pathToScreenshot()))
        return false;
    if (complete)
        complete();
    return true;
}

std::string NativeSharing::Share(const std::string& shareText, const std::string& imagePath,
                                 const std::string& subject) {
    // Only the picture is handed on; the text and subject go to the log, and only when
    // SharePicture returned something.
    const std::string shared = Services::Share::SharePicture(imagePath);
    if (!shared.empty())
        engine::Log::Info("Shared " + shared + (subject.empty() ? "" : " (" + subject + ")") +
                          " with the text: " + shareText);
    return shared;
}

} // namespace Services
