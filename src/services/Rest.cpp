#include "services/Rest.h"

#include "engine/Resettable.h"

namespace Services {

namespace {
// What this run knows of the version: the warning shown, the server's check and its answer.
struct VersionState {
    bool showed = false;
    bool checked = false;
    bool valid = true;
};
VersionState& State() {
    static VersionState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            state = VersionState{};
            registered = false;
        });
    }
    return state;
}
} // namespace

bool Rest::IsVersionInvalidated() { return State().checked && !State().valid; }
void Rest::SetVersionCheck(bool checked, bool valid) {
    State().checked = checked;
    State().valid = valid;
}
bool Rest::IsShowedVersionWarning() { return State().showed; }
void Rest::SetIsShowedVersionWarning(bool value) { State().showed = value; }

} // namespace Services
