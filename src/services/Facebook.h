#pragma once
// The social network's service as the rest of the game reaches it. On the phone players the
// application's activation is reported to it, the service being initialised first when
// needed; where no such service is present the report does nothing.

#include <memory>

class Facebook {
public:
    // What the social network's software offers the game.
    class Sdk {
    public:
        virtual ~Sdk() = default;
        virtual bool IsInitialized() const = 0;
        virtual void Init() = 0;
        virtual void ActivateApp() = 0;
    };

    // Android and iPhone players only.
    static void ActivateApp();
    // The service present on this device; none on the desktop.
    static void SetSdk(std::shared_ptr<Sdk> sdk);
};
