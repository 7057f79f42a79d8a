#pragma once
// The scene's mark of the developers' tools; it does nothing by itself.

#include "engine/Component.h"

class CheatManager : public engine::Component {};
