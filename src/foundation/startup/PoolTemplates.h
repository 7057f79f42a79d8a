#pragma once
// Makes the scene templates of every subsystem known to the object pool, so the pool asset
// ("PoolObjects") can name them. The game executable calls it at start, before anything
// reads the asset; calling it again does nothing.

namespace Marvolt::Brickmoor::Startup {

void RegisterPoolTemplates();

} // namespace Marvolt::Brickmoor::Startup
