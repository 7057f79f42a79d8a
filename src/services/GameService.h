#pragma once
// The holder of the one game-services account, made on first use (the local account).

#include "services/IService.h"

#include <memory>

namespace Services {

class GameService {
public:
    static IService& Service();
    // Puts another account in its place (a test's double) until the next reset.
    static void Replace(std::unique_ptr<IService> service);
};

} // namespace Services
