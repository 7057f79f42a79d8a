#include "services/Rest.h"

#include "engine/Resettable.h"

namespace Services {

namespace {
bool& Showed() {
    static bool showed = false;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            showed = false;
            registered = false;
        });
    }
    return showed;
}
} // namespace

bool Rest::IsShowedVersionWarning() { return Showed(); }
void Rest::SetIsShowedVersionWarning(bool value) { Showed() = value; }

} // namespace Services
