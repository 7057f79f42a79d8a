/*
 * Downloads avatar pictures on worker threads and hands them to callers on the main thread. Fetch
 * answers from the cache, joins a request already running for the address, or starts a thread that
 * fetches, decodes and resizes the picture. The worker then posts Deliver to the main thread,
 * which caches the result and runs the waiting completions. Download puts user ids on top of this
 * by asking the Facebook port for an address and caching the picture under the id too. All of it
 * shares one State, which has no lock because the workers use nothing in it but the cancel flag.
 */
#include "services/PhotosDownloader.h"

#include "engine/Capture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "foundation/HttpSettings.h"
#include "foundation/MainThreadHelper.h"
#include "services/AvatarParser.h"
#include "services/Facebook.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Services {

namespace {

// Every avatar is shown at this size, and kept so.
constexpr int AvatarSide = 100;

class NetworkFetcher : public PhotoFetcher {
public:
    Marvolt::HttpResponse Get(const Marvolt::HttpRequest& request) override {
        if (Marvolt::HttpSettings::Offline()) {
            Marvolt::HttpResponse none;
            none.error = "the game is offline (BRICKMOOR_OFFLINE): no request is made";
            return none;
        }
        return Marvolt::Http::Get(request);
    }
};

struct State {
    // Holds addresses and user ids side by side; after a Download both keys point to the same
    // picture.
    std::map<std::string, PhotosDownloader::Picture> cache;
    // The completions waiting for each address on its way.
    std::map<std::string, std::vector<PhotosDownloader::Completion>> inFlight;
    // Shared with the running workers, so replacing the fetcher does not destroy one still in use.
    std::shared_ptr<PhotoFetcher> fetcher;
    // Kept by number so that Deliver can join exactly the thread that posted it.
    std::map<int, std::thread> threads;
    int nextThread = 0;
    // Set while a quit hook waits to end the requests at the engine's stop.
    bool quitHook = false;
    // Atomic because running requests hold its address and read it from their threads; it must
    // therefore outlive them.
    std::atomic<bool> cancel{false};
    // Answers posted for an earlier state (before a test's reset) find it expired.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    int requests = 0;
    engine::Ref<PhotosDownloader> instance;

    void Join(int id) {
        auto it = threads.find(id);
        // The thread may already have been joined and removed by JoinAll while its answer was
        // still queued.
        if (it == threads.end())
            return;
        if (it->second.joinable())
            it->second.join();
        threads.erase(it);
    }
    void JoinAll() {
        for (auto& [id, t] : threads)
            if (t.joinable())
                t.join();
        threads.clear();
    }
    ~State() {
        // The threads are ended before the members go: destroying a joinable std::thread
        // terminates the process, and the requests still point at cancel.
        cancel = true;
        JoinAll();
    }
};

State& S() { return engine::ProcessWide<State>(); }

// On a worker thread: the answer's picture at the avatar's size, or why there is none.
PhotosDownloader::Picture AvatarOf(const Marvolt::HttpResponse& response, std::string& error) {
    if (!response.completed) {
        error = response.error;
        return nullptr;
    }
    if (response.status != 200) {
        error = "the answer's status is " + std::to_string(response.status);
        return nullptr;
    }
    auto picture = engine::Capture::ReadPng(
        {reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size()},
        PhotosDownloaderStatic::MaxPictureSide, error);
    return picture ? AvatarParser::Resize(*picture, AvatarSide, AvatarSide) : nullptr;
}

void Deliver(int thread, const std::string& url, PhotosDownloader::Picture picture,
             const std::string& error) {
    State& s = S();
    // The worker posts its answer as its last step, so this join waits only for the thread to wind
    // down.
    s.Join(thread);
    // The list is taken out before any completion runs: a completion may call Fetch for the same
    // address, which must not grow the list being walked. After a failure such a call starts a new
    // request.
    auto waiting = std::move(s.inFlight[url]);
    s.inFlight.erase(url);
    if (picture)
        PhotosDownloaderStatic::UpdateLocalCache(url, picture);
    else
        engine::Log::Warning("Cannot loading photo " + url + ": " + error);
    for (auto& completion : waiting)
        if (completion)
            completion(picture);
}

} // namespace

PhotosDownloader& PhotosDownloader::Instance() {
    State& s = S();
    // Recreates the scene object when the reference is empty. The pictures live in State, not in
    // the component, so they do not depend on it.
    if (!s.instance) {
        auto* go = engine::GameObject::Create("PhotosDownloader");
        s.instance = go->AddComponent<PhotosDownloader>();
    }
    return *s.instance;
}

std::map<std::string, PhotosDownloader::Picture>& PhotosDownloader::localCache() { return S().cache; }

void PhotosDownloader::DownloadPhoto(const std::string& id, Completion completion, int size) {
    PhotosDownloaderStatic::Download(id, std::move(completion), size);
}

bool PhotosDownloaderStatic::IsNoAddress(const std::string& url) {
    return url.empty() || url == " " || url == "null";
}

bool PhotosDownloaderStatic::IsFetchable(const std::string& url) {
    return url.starts_with("https://") && url.size() > 8 && url.size() <= MaxAddressBytes &&
           std::none_of(url.begin(), url.end(), [](char c) {
               // Where char is signed, bytes from 0x80 up would be negative and count as control
               // characters; the cast lets them through.
               const auto u = static_cast<unsigned char>(c);
               return u <= ' ' || u == 0x7f;
           });
}

bool PhotosDownloaderStatic::Fetch(const std::string& url, Completion completion) {
    if (IsNoAddress(url))
        return false;
    State& s = S();
    // Looked up before the address check, so a cached key is answered whatever its form. The
    // completion then runs before Fetch returns, so callers must be ready for it.
    if (auto cached = s.cache.find(url); cached != s.cache.end()) {
        if (completion)
            completion(cached->second);
        return true;
    }
    if (!IsFetchable(url)) {
        // Cut to 200 characters, since a refused address can be of any length.
        engine::Log::Warning("The photo address " + url.substr(0, 200) +
                             " is not an https address the game fetches: no request is made");
        return false;
    }
    if (auto on = s.inFlight.find(url); on != s.inFlight.end()) {
        on->second.push_back(std::move(completion));
        return true;
    }
    s.inFlight[url].push_back(std::move(completion));
    ++s.requests;
    if (!s.fetcher)
        s.fetcher = std::make_shared<NetworkFetcher>();
    Marvolt::HttpRequest request;
    request.url = url;
    request.connectTimeoutMs = TimeoutMs;
    request.totalTimeoutMs = TimeoutMs;
    request.maxBodyBytes = MaxPictureBytes;
    request.cancel = &s.cancel;
    if (!s.quitHook) {
        // The engine's stop ends the requests on their way: they are cancelled and waited for.
        s.quitHook = true;
        engine::Engine::AddQuitHook([] {
            State& state = S();
            state.cancel = true;
            state.JoinAll();
            // Lowered only after every thread has ended; left set, it would cancel the requests of
            // a later start in the same process.
            state.cancel = false;
            state.quitHook = false;
        });
    }
    // Held weakly so that a queued answer can tell its State is gone; Deliver would otherwise run
    // against the new one.
    std::weak_ptr<int> alive = s.alive;
    const int id = s.nextThread++;
    // The worker gets its own copies of the request and the fetcher. Its answer cannot be
    // delivered before the thread is in the map, because Deliver runs on the main thread, which is
    // still busy here.
    s.threads.emplace(id, std::thread([fetcher = s.fetcher, request, alive, id] {
                          std::string error;
                          PhotosDownloader::Picture picture = AvatarOf(fetcher->Get(request), error);
                          Marvolt::MainThreadHelper::Run([alive, id, url = request.url, picture, error] {
                              if (!alive.expired())
                                  Deliver(id, url, picture, error);
                          });
                      }));
    return true;
}

int PhotosDownloaderStatic::InFlight() { return static_cast<int>(S().inFlight.size()); }
int PhotosDownloaderStatic::RequestsMade() { return S().requests; }

void PhotosDownloaderStatic::Download(const std::string& id, Completion completion, int size) {
    State& s = S();
    // The key is the id alone: a later call with another size gets the same picture. The size only
    // shapes the address asked for, as pictures are resized to AvatarSide anyway.
    if (auto cached = s.cache.find(id); cached != s.cache.end()) {
        if (completion)
            completion(cached->second);
        return;
    }
    auto answer = [id, completion](Picture picture) {
        if (picture)
            UpdateLocalCache(id, picture);
        else
            engine::Log::Error("Невозможно загрузить фотографию");
        if (completion)
            completion(picture);
    };
    const std::string url = GetProfileUrl(id, size);
    // Fetch does not run the completion when it returns false, so the failure is reported here and
    // the caller still gets its one answer. A user without an address takes this path too.
    if (!Fetch(url, answer))
        answer(nullptr);
}

std::string PhotosDownloaderStatic::GetProfileUrl(const std::string& uid, int size) {
    return Facebook::Port()->PictureAddress(uid, size, size).value_or("");
}

void PhotosDownloaderStatic::UpdateLocalCache(const std::string& id, Picture texture) {
    // A null picture is not stored, so a failed download can be tried again.
    if (texture)
        S().cache.emplace(id, std::move(texture));
}

void PhotosDownloaderStatic::SetFetcher(std::shared_ptr<PhotoFetcher> fetcher) {
    // Null makes the next request create the network's fetcher.
    S().fetcher = std::move(fetcher);
}

// Only the threads are finished afterwards: the completions run, and InFlight drops, when the main
// thread handles the posted answers.
void PhotosDownloaderStatic::WaitForRequests() { S().JoinAll(); }

} // namespace Services
