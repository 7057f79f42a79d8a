#pragma once
// What the request layer knows of this player and version. Only the place (latitude,
// longitude) and the country code are saved; the version flags and the rest live for the run.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <string>

class RestData : public Marvolt::Data::Data {
public:
    // Never set.
    std::string playerId;
    bool IsVersionValid = true;
    // Never set in the game: no request checks the version.
    bool IsVersionChecked = false;
    // The outdated-version warning was shown in this run.
    bool IsShowedVersionWarning = false;
    // Saved; never set.
    float latitude = 0;
    float longitude = 0;
    bool IsLocationChecked = false;
    // Saved.
    std::string CountryCode = "Unknown";
    bool isRemoteConfigDownloaded = false;

    NRBF_RECORD("RestData")
    template <class F> static void NrbfFields(F& f) {
        f("latitude", &RestData::latitude);
        f("longitude", &RestData::longitude);
        f("CountryCode", &RestData::CountryCode);
    }
};
