#pragma once
// The scenes the executable knows by name, and the one it starts with.

#include <string>

namespace brickmoor_app {

void RegisterScenes();
const char* FirstScene();
// The registered scene of that name, whatever its case ("game" is "Game"); empty for none.
std::string SceneNamed(const std::string& name);

} // namespace brickmoor_app
