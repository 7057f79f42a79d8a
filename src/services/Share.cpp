/*
 * Copies a finished PNG into the user's pictures folder under the first free numbered name, and
 * tells the player how it went. ShareAndTell writes the texture to a file, passes that file to
 * SharePicture and opens a monologue popup. An empty string is the failure value throughout;
 * SharePicture logs the reason before returning it.
 */
#include "services/Share.h"

#include "engine/Capture.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "localization/Texts.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Services {

namespace {
namespace fs = std::filesystem;

constexpr int MaxPictures = 100000;

// Compares just the eight bytes of the PNG signature and decodes nothing further; a shorter file
// fails the read and is refused.
bool IsPng(const fs::path& path) {
    static constexpr std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(path, std::ios::binary);
    std::array<char, 8> head{};
    if (!in.read(head.data(), head.size()))
        return false;
    // The cast matters where char is signed: 0x89 would be read as a negative number and never
    // match.
    for (size_t i = 0; i < signature.size(); ++i)
        if (static_cast<unsigned char>(head[i]) != signature[i])
            return false;
    return true;
}
} // namespace

std::string Share::PictureName(int number) { return "Brickmoor " + std::to_string(number) + ".png"; }

std::string Share::SharePicture(const std::string& filePath) {
    std::error_code ec;
    const fs::path source(filePath);
    if (filePath.empty() || !fs::is_regular_file(source, ec) || !IsPng(source)) {
        engine::Log::Error("The picture to share is not a PNG file: " + filePath);
        return {};
    }
    const fs::path folder(engine::Platform::picturesPath());
    if (folder.empty()) {
        engine::Log::Error("There is no pictures folder to share " + filePath + " to");
        return {};
    }
    // A folder that already exists is no error here.
    fs::create_directories(folder, ec);
    if (ec) {
        engine::Log::Error("The pictures folder " + folder.string() + " cannot be made: " + ec.message());
        return {};
    }
    // Numbers are tried from 1, so with "Brickmoor 1.png" and "Brickmoor 2.png" present the copy
    // becomes "Brickmoor 3.png". The bound keeps the search finite.
    for (int number = 1; number <= MaxPictures; ++number) {
        const fs::path target = folder / PictureName(number);
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a taken name.
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        // copy_file without overwrite fails on a name taken meanwhile: the next one is tried.
        if (fs::copy_file(source, target, fs::copy_options::none, ec)) {
            engine::Log::Info("The shared picture is saved as " + target.string());
            return target.string();
        }
        // A separate error code keeps the copy's own reason in ec for the message below. If the
        // name is still free, the copy failed for another cause and further numbers are not tried.
        std::error_code taken;
        if (!fs::exists(fs::symlink_status(target, taken)))
            break;
    }
    engine::Log::Error("The shared picture cannot be saved in " + folder.string() +
                       (ec ? ": " + ec.message() : std::string()));
    return {};
}

// Both failures are thrown to the one handler, which logs them and clears the result, so the popup
// opens on success and failure alike. Any failure shows the same no-connection text; success names
// the saved path.
std::string Share::ShareAndTell(const engine::Texture& picture, const std::string& filePath) {
    std::string shared;
    try {
        if (!engine::Capture::WritePng(picture, filePath))
            throw std::runtime_error("The shared picture could not be written to " + filePath);
        shared = SharePicture(filePath);
        if (shared.empty())
            throw std::runtime_error("The picture " + filePath + " could not be shared");
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        shared.clear();
    }
    auto monolog = std::make_shared<Marvolt::UI::MonologData>(
        shared.empty() ? Marvolt::Localization::Texts::Monolog_no_connection()
                       : Marvolt::Localization::Texts::Monolog_picture_saved(shared),
        MentorEmotion::Normal);
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
    return shared;
}

} // namespace Services
