#pragma once
// The scenes the executable knows by name, and the one it starts with.

namespace brickmoor_app {

void RegisterScenes();
const char* FirstScene();

} // namespace brickmoor_app
