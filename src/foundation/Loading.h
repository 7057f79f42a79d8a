#pragma once
// The start-up events that screens and services hook: Started (loading has begun its work),
// Complete (start-up is done) and SabreAspectRatio (the screen was found tall). Started comes
// before Complete, each once per run. They are the loading sequence's to raise
// (foundation/startup/LoadingSequence, of which only the tall-screen check is built yet),
// which keeps the tall-screen answer in Tutorial::IsSabre for components created later: a
// subscriber to SabreAspectRatio reads IsSabre in the same step and applies its tall layout
// at once when it is already set, and removes its handler when it first runs, since the
// event comes once per check (twice per run on a tall screen).

#include "engine/Component.h"
#include "foundation/Event.h"

namespace Marvolt::Brickmoor::Loading {

class Loading : public engine::Component {
public:
    static Event<>& Started();
    static Event<>& Complete();
    static Event<>& SabreAspectRatio();

    // Height divided by width, in double precision, is at least 2.
    static bool IsTallScreen(int width, int height);

    // Raise Started and Complete; each is raised once per run, later calls do nothing.
    static void OnStarted();
    static void OnComplete();
    // Raises SabreAspectRatio (once per tall-screen check).
    static void OnSabreAspectRatio();
};

} // namespace Marvolt::Brickmoor::Loading
