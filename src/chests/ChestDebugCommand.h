#pragma once
// A developer's command: on a developer's device (the application's cheats enabled), F2
// opens the chest popup with the next chest type, Envelope to Tutorial and round again, so
// that each chest's presentation can be seen. Elsewhere the key does nothing.

#include "common/ChestType.h"
#include "engine/Component.h"

class ChestDebugCommand : public engine::Component {
public:
    // The type the next press opens.
    ChestType Next() const { return next_; }

    void Update() override;

private:
    ChestType next_ = ChestType::Envelope;
};
