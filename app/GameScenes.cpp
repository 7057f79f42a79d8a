/*
 * Passes scene registration and the first scene's name through from the startup code, and turns a
 * typed scene name into its registered spelling.
 */
#include "GameScenes.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "foundation/startup/GameScene.h"
#include "foundation/startup/StartupScenes.h"

namespace brickmoor_app {

void RegisterScenes() { Marvolt::Brickmoor::Startup::RegisterScenes(); }

std::string SceneNamed(const std::string& name) {
    // The lengths are compared first because std::equal reads as many characters of known as name
    // has.
    for (const char* known :
         {Marvolt::Brickmoor::Startup::FirstScene, Marvolt::Brickmoor::Startup::GameScene::Name})
        if (name.size() == std::strlen(known) &&
            std::equal(name.begin(), name.end(), known, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return known;
    return {};
}

const char* FirstScene() { return Marvolt::Brickmoor::Startup::FirstScene; }

} // namespace brickmoor_app
