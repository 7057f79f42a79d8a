#pragma once
// The one way the game sells goods for real money. A purchase asks the platform's payment
// back end for a pack and hands its answer to the caller once, on the main thread; the
// caller grants the goods (and saves) only on Confirmed. This build has no payment provider:
// its desktop back end answers Unavailable at once, and the service then shows the mentor's
// message that purchases are not available on this device. Tests put a confirming or a
// refusing back end in its place.
//
// One purchase at a time: a purchase asked for while another waits for its answer is
// refused at once (logged). Main thread only.

#include "foundation/Event.h"
#include "store/Pack.h"

#include <functional>
#include <memory>

enum class PurchaseResult { Confirmed, Refused, Unavailable };

// "Confirmed", "Refused", "Unavailable".
const char* PurchaseResultName(PurchaseResult result);

// A payment provider. Buy answers exactly once through done, on the main thread (a provider
// that answers on a thread of its own posts the answer through MainThreadHelper).
class PurchaseBackend {
public:
    virtual ~PurchaseBackend() = default;
    virtual void Buy(Pack pack, std::function<void(PurchaseResult)> done) = 0;
};

// No payment provider: every purchase is Unavailable, at once.
class DesktopPurchaseBackend : public PurchaseBackend {
public:
    void Buy(Pack pack, std::function<void(PurchaseResult)> done) override;
};

class PurchaseService {
public:
    using Done = std::function<void(PurchaseResult)>;

    static PurchaseService& Instance();
    // Every confirmed purchase, before its caller hears the answer: the advertising service
    // marks the player as one who has paid.
    static Marvolt::Event<Pack>& Confirmed();

    // Puts a back end in the desktop one's place until the next reset; null restores it.
    void SetBackend(std::unique_ptr<PurchaseBackend> backend);

    // Asks for the pack; done (may be empty) gets the answer once. Unavailable also opens
    // the mentor's monolog with the message before done runs.
    void Buy(Pack pack, Done done);

    // A purchase is waiting for its answer.
    bool IsBusy() const { return *busy_; }

private:
    PurchaseService();

    std::unique_ptr<PurchaseBackend> backend_;
    // Shared with the answer of a purchase under way, which may outlive a reset service.
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};
