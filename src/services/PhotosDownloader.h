#pragma once
// Profile photos fetched by address, kept for the run. One request per address at a time:
// whoever asks for an address already on its way waits for that request, and a fetched
// address is answered from the run's cache without a request. Only https addresses on the
// network are fetched (any other is refused with a warning and no request), of at most
// MaxAddressBytes, answered with at most MaxPictureBytes of a PNG picture no larger than
// MaxPictureSide a side; a picture that cannot be read is a warning ("Cannot loading photo")
// and no picture. Requests run on a thread of their own and their answers reach the main
// thread through MainThreadHelper; a test machine (BRICKMOOR_OFFLINE) makes no request.
// Main thread only, but for the fetcher.

#include "engine/Component.h"
#include "engine/Texture.h"
#include "foundation/Http.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Services {

// What fetches one address; Http::Get unless a test gives its own. Called on a worker thread.
class PhotoFetcher {
public:
    virtual ~PhotoFetcher() = default;
    virtual Marvolt::HttpResponse Get(const Marvolt::HttpRequest& request) = 0;
};

// The scene object that stands for the downloads.
class PhotosDownloader : public engine::Component {
public:
    using Picture = std::shared_ptr<engine::Texture>;
    using Completion = std::function<void(Picture)>;

    static PhotosDownloader& Instance();
    // The run's pictures, by address or user id.
    static std::map<std::string, Picture>& localCache();

    void DownloadPhoto(const std::string& id, Completion completion, int size);
};

class PhotosDownloaderStatic {
public:
    using Picture = PhotosDownloader::Picture;
    using Completion = PhotosDownloader::Completion;

    static constexpr size_t MaxAddressBytes = 2048;
    static constexpr size_t MaxPictureBytes = 1 << 20;
    static constexpr int MaxPictureSide = 2048;
    static constexpr int TimeoutMs = 5000;

    // Nothing to download: empty, " " or "null".
    static bool IsNoAddress(const std::string& url);
    // An address that may be fetched: https, of at most MaxAddressBytes, without blanks or
    // control characters.
    static bool IsFetchable(const std::string& url);

    // The cached picture at once, else the address's request (joining one on its way); the
    // completion runs on the main thread with the picture, or null when there is none.
    // Returns false, without a request and without running the completion, for an address
    // that is refused (logged) or none at all.
    static bool Fetch(const std::string& url, Completion completion);
    // Requests on their way, and requests made in this run.
    static int InFlight();
    static int RequestsMade();

    // The profile picture of a social network's user id, size x size: from the cache, else
    // fetched and cached under the id; null (the error "Невозможно загрузить фотографию")
    // when it cannot be had.
    static void Download(const std::string& id, Completion completion, int size);
    // The social network's picture address of the user; empty when it has none.
    static std::string GetProfileUrl(const std::string& uid, int size);
    // Keeps the picture under the key unless one is kept there already.
    static void UpdateLocalCache(const std::string& id, Picture texture);

    // A test's fetcher (null: the network's).
    static void SetFetcher(std::shared_ptr<PhotoFetcher> fetcher);
    // Waits for every request on its way to end (its answer posted to the main thread).
    static void WaitForRequests();
};

} // namespace Services
