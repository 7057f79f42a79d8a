/*
 * Static front of the request layer: the calls go through the single Instance, whose RestData
 * holds the version flags and the country. Get and Post wrap the callback in a Request routine and
 * hand it to Start, which runs it on that instance. The routine answers with an error result and
 * uses neither the address nor the request type.
 */
#include "services/Rest.h"

#include "engine/Platform.h"

#include <utility>

namespace Services {

// A status cast from a number without an enumerator matches no case and falls through to the
// digits, so 418 gives "418".
std::string ToString(HttpStatusCode code) {
    switch (code) {
    case HttpStatusCode::OK:
        return "OK";
    case HttpStatusCode::Created:
        return "Created";
    case HttpStatusCode::NoContent:
        return "NoContent";
    case HttpStatusCode::PartialContent:
        return "PartialContent";
    case HttpStatusCode::BadRequest:
        return "BadRequest";
    case HttpStatusCode::Unauthorized:
        return "Unauthorized";
    case HttpStatusCode::Forbidden:
        return "Forbidden";
    case HttpStatusCode::NotFound:
        return "NotFound";
    case HttpStatusCode::InternalServerError:
        return "InternalServerError";
    case HttpStatusCode::NotImplemented:
        return "NotImplemented";
    case HttpStatusCode::BadGateway:
        return "BadGateway";
    case HttpStatusCode::ServiceUnavailable:
        return "ServiceUnavailable";
    }
    return std::to_string(static_cast<int>(code));
}

// Both flags are needed: an invalid version counts only once a check was recorded, and the
// defaults (valid, unchecked) give false.
bool Rest::IsVersionInvalidated() {
    const RestData& data = Instance()->Data();
    return !data.IsVersionValid && data.IsVersionChecked;
}

void Rest::SetVersionCheck(bool checked, bool valid) {
    RestData& data = Instance()->Data();
    data.IsVersionChecked = checked;
    data.IsVersionValid = valid;
}

bool Rest::IsShowedVersionWarning() { return Instance()->Data().IsShowedVersionWarning; }

// The queued save covers the record's saved fields, and this flag is not among them.
void Rest::SetIsShowedVersionWarning(bool value) {
    Rest* rest = Instance();
    rest->Data().IsShowedVersionWarning = value;
    rest->SaveDataAsync();
}

std::string Rest::CountryName() { return Instance()->Data().CountryCode; }

std::string Rest::PlatformNameOf(int runtimePlatform) {
    switch (runtimePlatform) {
    case 0:
    case 1:
    case 2:
        return "Test";
    case 8:
        return "iOS";
    case 11:
        return "Android";
    default:
        return "WTF";
    }
}

// Linux passes 13, which has no name of its own in PlatformNameOf and so gives "WTF", as does the
// -1 for a platform outside the switch.
std::string Rest::PlatformName() {
    // The engine's numbers of its runtime platforms.
    switch (engine::Platform::platform()) {
    case engine::RuntimePlatform::Android:
        return PlatformNameOf(11);
    case engine::RuntimePlatform::IPhonePlayer:
        return PlatformNameOf(8);
    case engine::RuntimePlatform::LinuxPlayer:
        return PlatformNameOf(13);
    }
    return PlatformNameOf(-1);
}

// The callback is moved into the routine, which takes its arguments by value and so keeps them
// after this call returns.
void Rest::Get(const std::string& url, Complete<std::string> complete) {
    Start(Request<std::string>(RequestType::Get, url, std::move(complete)));
}

void Rest::Post(const std::string& url, Complete<std::string> complete) {
    Start(Request<std::string>(RequestType::Post, url, std::move(complete)));
}

void Rest::Start(engine::Routine routine) { engine::StartRoutine(Instance(), std::move(routine)); }

} // namespace Services
