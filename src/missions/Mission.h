#pragma once
// One task the player completes for a chest. A mission counts by itself: while it runs it
// listens to the board's or the store's events, keeps its count (and its progress record,
// for the kinds that have one) and reports through its own events. It also keeps the moment
// it was claimed or skipped, from which its slot's cooldown runs on the device clock.
//
//   in the pool / running -> complete (the kind reached its target, it stops listening)
//   complete -> finished (claimed: Finish, then Reset) ; running -> finished (skipped: Finish)
//   finished -> back in the pool when the cooldown is over (ForceComplete)
//
// A finished mission listens to nothing: a skipped one neither counts nor completes.

#include "gameui/Progress.h"
#include "missions/Difficulty.h"

#include "foundation/Event.h"
#include "foundation/Nrbf.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace Missions {

class Mission {
public:
    virtual ~Mission() = default;

    // The count changed.
    Marvolt::Event<Mission&> Updated;
    // The mission reached its goal.
    Marvolt::Event<Mission&> Completed;
    // The mission was claimed or skipped; its cooldown starts.
    Marvolt::Event<Mission&> Finished;

    bool IsFinished = false;
    // Null for the kinds without one.
    std::shared_ptr<::Missions::Progress> Progress;
    // Device-clock moment the mission was finished; 0 ticks while it is not.
    Marvolt::Nrbf::DateTime ChangingTime;

    // The task in the current language.
    virtual std::string Description() const = 0;
    // The same text in English (the colour name of a tile mission stays in the player's
    // language), for the analytics.
    virtual std::string TechDescription() const = 0;
    virtual bool IsComplete() const = 0;
    virtual ::Missions::Difficulty Difficulty() const = 0;
    // Starts listening, unless the mission is complete or finished or listens already.
    virtual void Run() {}
    // Raises Completed; the kind then stops listening.
    virtual void Complete();
    // Drops the handlers of Updated and Completed; the kind sets its count back to 0.
    virtual void Reset();

    // Seconds until the cooldown that started at ChangingTime ends: negative once it is over.
    // One minute with the cheats of a developer device, else the difficulty's remote hours.
    float SecondsLeft() const;
    // Raises Updated.
    void Update();
    // Stamps ChangingTime with the device clock, sets IsFinished, stops listening and
    // raises Finished.
    void Finish();
    // Back to the pool clean: stops listening, count 0, not finished, ChangingTime 0 ticks.
    void ForceComplete();
    // The claim's reset of the count.
    void Claim() { Reset(); }

    // The one-minute cooldowns: the remote switch on a developer's device.
    static bool CheatsEnabled();
    // The device clock as saved times hold it.
    static Marvolt::Nrbf::DateTime DeviceNow();
    // Seconds from now to the moment hours after from, on the device clock.
    static float SecondsUntil(Marvolt::Nrbf::DateTime from, double hours);

    NRBF_RECORD("Missions.Mission")
    template <class F> static void NrbfFields(F& f) {
        f.NotSaved(&Mission::Updated);
        f.NotSaved(&Mission::Completed);
        f.NotSaved(&Mission::Finished);
        f("<IsFinished>k__BackingField", &Mission::IsFinished);
        f("Progress", &Mission::Progress);
        f("ChangingTime", &Mission::ChangingTime);
    }
    static const Marvolt::Nrbf::Subtypes<Mission>& NrbfSubtypes();

protected:
    // Stops listening to what Run subscribed; nothing when not listening.
    virtual void StopListening() {}
    // Sets the count and copies it into the progress record, if any.
    void SetCount(int32_t& count, int32_t value);
    // The key's text in the current language / in English, filled with the arguments.
    static std::string Text(std::string_view key, std::initializer_list<std::string> args);
    static std::string EnglishText(std::string_view key, std::initializer_list<std::string> args);
};

} // namespace Missions
