#include "settings/SettingsFacts.h"

#include <utility>

namespace Marvolt::Brickmoor {

namespace {

std::shared_ptr<SettingsFacts>& Installed() {
    static std::shared_ptr<SettingsFacts> facts;
    return facts;
}

} // namespace

SettingsFacts& SettingsFacts::Current() {
    static SettingsFacts defaults;
    return Installed() ? *Installed() : defaults;
}

// The game's facts hold no state of their own (they ask the game's parts as they are), so a
// test's reset keeps them.
void SettingsFacts::Install(std::shared_ptr<SettingsFacts> facts) { Installed() = std::move(facts); }

} // namespace Marvolt::Brickmoor
