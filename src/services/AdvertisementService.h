#pragma once
// The holder of the one advertising service, made on first use.

#include "services/Advertisements.h"

namespace Services {

class AdvertisementService {
public:
    static Advertisements& Service();
};

} // namespace Services
