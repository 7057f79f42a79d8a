/*
 * Builds the path of the special offers' pack file on first use and hands the same string to later
 * callers until a reset drops it.
 */
#include "store/SpecialOffersSettings.h"

#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"

#include "engine/Log.h"
#include "engine/Resettable.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

const std::string& Settings::FilePath() {
    static std::unique_ptr<std::string> path;
    if (!path) {
        // A reset forgets the registration with the path, so each new path registers again.
        engine::Resettable::Register([] { path.reset(); });
        const auto folder = std::filesystem::path(Marvolt::Storage::MainDirectoryName()) /
                            Marvolt::StringExtensions::ToMD5("SpecialOffers");
        std::error_code error;
        // This overload reports a failure through the error code instead of throwing, and a folder
        // that already exists is no error. After a failure the path is still built and kept, so
        // the folder is not tried again before a reset.
        std::filesystem::create_directories(folder, error);
        if (error)
            engine::Log::Warning("The special offers folder " + folder.string() +
                                 " cannot be made: " + error.message());
        path = std::make_unique<std::string>(
            (folder / Marvolt::StringExtensions::ToMD5("SpecialOffersPack")).string());
    }
    return *path;
}

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
