#pragma once
// The holder of the one advertising service, made on first use.

#include "services/Advertisements.h"

#include <memory>

namespace Services {

class AdvertisementService {
public:
    static Advertisements& Service();
    // The service if one was made; makes none.
    static Advertisements* Existing();
    // Puts another service in its place (a test's double) until the next reset.
    static void Replace(std::unique_ptr<Advertisements> service);
};

} // namespace Services
