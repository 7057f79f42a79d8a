/*
 * Reads two answers from the current GameAnswers at each call, keeps one flag itself and hands out
 * one shared event. SetHigh writes the flag and registers the reset that clears it.
 */
#include "ui/LayoutSignals.h"

#include "engine/Resettable.h"
#include "foundation/GameAnswers.h"

#include <memory>

namespace Marvolt::UI {

namespace {
bool high = false;
bool highRegistered = false;
} // namespace

bool LayoutSignals::Tall() { return GameAnswers::Current().IsSabre(); }

bool LayoutSignals::High() { return high; }

void LayoutSignals::SetHigh(bool value) {
    high = value;
    if (!highRegistered) {
        // The reset clears this too, so the next SetHigh registers again.
        highRegistered = true;
        engine::Resettable::Register([] {
            high = false;
            highRegistered = false;
        });
    }
}

bool LayoutSignals::BannerWasShown() { return GameAnswers::Current().BannerShowed(); }

namespace {
// BannerShown's one process-wide event.
struct LayoutSignalsEvents {
    Marvolt::Event<> bannerShown;
};
} // namespace

Marvolt::Event<>& LayoutSignals::BannerShown() {
    return engine::ProcessWide<LayoutSignalsEvents>().bannerShown;
}

} // namespace Marvolt::UI
