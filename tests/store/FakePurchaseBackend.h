#pragma once
// Payment back ends for tests: one that answers every purchase with a fixed result at once,
// and one that keeps the answer until the test gives it.

#include "store/PurchaseService.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace store_testing {

class FixedPurchaseBackend : public PurchaseBackend {
public:
    explicit FixedPurchaseBackend(PurchaseResult result, std::vector<Pack>* asked = nullptr)
        : result_(result), asked_(asked) {}
    void Buy(Pack pack, std::function<void(PurchaseResult)> done) override {
        if (asked_)
            asked_->push_back(pack);
        done(result_);
    }

private:
    PurchaseResult result_;
    std::vector<Pack>* asked_;
};

// Keeps each answer until Answer; Answer may be given more than once to test a back end
// that answers twice.
class PendingPurchaseBackend : public PurchaseBackend {
public:
    void Buy(Pack, std::function<void(PurchaseResult)> done) override { *done_ = std::move(done); }
    void Answer(PurchaseResult result) const {
        if (*done_)
            (*done_)(result);
    }
    // Outlives the back end once it is handed to the service.
    std::shared_ptr<std::function<void(PurchaseResult)>> done_ =
        std::make_shared<std::function<void(PurchaseResult)>>();
};

// Installs a back end answering result and returns nothing.
inline void UsePurchases(PurchaseResult result, std::vector<Pack>* asked = nullptr) {
    PurchaseService::Instance().SetBackend(std::make_unique<FixedPurchaseBackend>(result, asked));
}

} // namespace store_testing
