/*
 * Sends one purchase at a time to a replaceable back end and passes its answer on. Buy raises the
 * busy flag and hands the back end a callback; that callback lowers the flag, raises Confirmed or
 * opens the message, and then calls the caller's done.
 */
#include "store/PurchaseService.h"

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "localization/Texts.h"
#include "ui/MentorEmotion.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <string>
#include <utility>

const char* PackName(Pack pack) {
    // Indexed by the enum's value, so the order must match Pack.
    static const char* const names[] = {"Crystals1",     "Crystals2",     "Crystals3",     "Crystals4",
                                        "Crystals5",     "Crystals6",     "SpecialOffer1", "SpecialOffer2",
                                        "SpecialOffer3", "SpecialOffer4", "DestroyPack",   "ShufflePack",
                                        "HandPack",      "StarterPack",   "Subscription"};
    auto index = static_cast<int>(pack);
    if (index < 0 || index >= static_cast<int>(std::size(names))) {
        // Keeps the returned pointer valid after the return, until the next out-of-range value on
        // the same thread overwrites it.
        static thread_local std::string number;
        number = std::to_string(index);
        return number.c_str();
    }
    return names[index];
}

const char* PurchaseResultName(PurchaseResult result) {
    switch (result) {
    case PurchaseResult::Confirmed:
        return "Confirmed";
    case PurchaseResult::Refused:
        return "Refused";
    case PurchaseResult::Unavailable:
        break;
    }
    return "Unavailable";
}

// Answers before returning, so the service's callback runs inside PurchaseService::Buy.
void DesktopPurchaseBackend::Buy(Pack, std::function<void(PurchaseResult)> done) {
    done(PurchaseResult::Unavailable);
}

PurchaseService::PurchaseService() : backend_(std::make_unique<DesktopPurchaseBackend>()) {}

PurchaseService& PurchaseService::Instance() {
    static std::unique_ptr<PurchaseService> instance;
    if (!instance) {
        // The constructor is private, which rules out make_unique. After a reset the next call
        // builds a service with the desktop back end again.
        instance.reset(new PurchaseService());
        engine::Resettable::Register([] { instance.reset(); });
    }
    return *instance;
}

Marvolt::Event<Pack>& PurchaseService::Confirmed() {
    // Never destroyed, so a listener may leave it at any time, the process's end included; a
    // test's reset drops its listeners.
    static auto* event = new Marvolt::Event<Pack>();
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            event->Clear();
            // Lets the next call register the reset again.
            registered = false;
        });
    }
    return *event;
}

void PurchaseService::SetBackend(std::unique_ptr<PurchaseBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<DesktopPurchaseBackend>();
}

// The flag is raised before the back end is called because the answer may come during that call;
// raised afterwards, it would stay set and refuse all later purchases.
void PurchaseService::Buy(Pack pack, Done done) {
    if (*busy_) {
        engine::Log::Warning(std::string("[Purchase] ") + PackName(pack) +
                             " refused: another purchase is waiting for its answer");
        if (done)
            done(PurchaseResult::Refused);
        return;
    }
    *busy_ = true;
    engine::Log::Info(std::string("[Purchase] ") + PackName(pack) + " asked for");
    // The answer comes once; a back end that answers twice is logged, not obeyed.
    auto answered = std::make_shared<bool>(false);
    // Captures the shared flags by value and not this, so a late answer stays valid after the
    // service is reset.
    backend_->Buy(pack, [pack, answered, busy = busy_, done = std::move(done)](PurchaseResult result) {
        // A repeated answer would otherwise deliver the goods twice or clear the flag of a newer
        // purchase.
        if (*answered) {
            engine::Log::Error(std::string("[Purchase] ") + PackName(pack) + " answered twice; ignored");
            return;
        }
        *answered = true;
        *busy = false;
        // The flag is already down here, so a Confirmed listener or done may start the next
        // purchase at once.
        engine::Log::Info(std::string("[Purchase] ") + PackName(pack) + ": " + PurchaseResultName(result));
        if (result == PurchaseResult::Confirmed)
            Confirmed().SafeInvoke(pack);
        if (result == PurchaseResult::Unavailable) {
            auto monolog = std::make_shared<Marvolt::UI::MonologData>(
                Marvolt::Localization::Texts::Monolog_purchase_unavailable(), MentorEmotion::Normal);
            PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
        }
        if (done)
            done(result);
    });
}
