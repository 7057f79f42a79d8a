/*
 * Performs one blocking HTTPS GET through libcurl and turns the outcome into an HttpResponse. Get
 * ties the request and the response together in a Transfer on its stack, and curl passes that to
 * the header, body and progress callbacks while curl_easy_perform runs. The callbacks fill the
 * response or abort the transfer. Afterwards Get either records the status and marks the response
 * completed, or leaves an error text with headers and body emptied.
 */
#include "foundation/Http.h"

#include <curl/curl.h>

#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace Marvolt {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The sizes must match first, because this form of std::equal reads b without an end of its
    // own. The casts keep bytes above 127 from reaching tolower as negative values, which is
    // undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Header lines arrive with their line ending, so CR and LF are cut at the end only: "
// text/html\r\n" gives "text/html". Text made only of blanks gives an empty string.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

struct Transfer {
    const HttpRequest* request;
    HttpResponse* response;
    // Lets Get tell the size limit from other failures, since curl reports a refused write only as
    // a general write error.
    bool tooLarge = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new answer (after an interim one): only the last block counts.
        t->response->headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Splitting at the first colon keeps later ones in the value, as in a Location header. The
        // blank line that ends the headers has no colon and is skipped.
        t->response->headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    // Curl aborts the transfer unless the full byte count is returned, so ignored lines are
    // reported as handled too.
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Tested before appending, so the body never grows past the limit: with the default of
    // 1048576, a body of exactly that size passes and one more byte fails.
    if (t->response->body.size() + n > t->request->maxBodyBytes) {
        t->tooLarge = true;
        return 0; // aborts the transfer
    }
    t->response->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A non-zero result makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Get reports as
    // "cancelled".
    return t->request->cancel && t->request->cancel->load() ? 1 : 0;
}

// A server that closes the connection while we write must not end the game: SIGPIPE is held
// back on this thread during the transfer, and a pending one is taken before it is let through.
class NoBrokenPipeSignal {
public:
    NoBrokenPipeSignal() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &old_);
    }
    ~NoBrokenPipeSignal() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        timespec none{0, 0};
        while (sigtimedwait(&pipe, nullptr, &none) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    NoBrokenPipeSignal(const NoBrokenPipeSignal&) = delete;
    NoBrokenPipeSignal& operator=(const NoBrokenPipeSignal&) = delete;

private:
    sigset_t old_;
};

void GlobalInit() {
    static std::once_flag once;
    // Simultaneous first calls from several worker threads wait here until the single
    // initialisation has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (auto it = headers.rbegin(); it != headers.rend(); ++it)
        if (EqualsNoCase(it->first, name))
            return it->second;
    return std::nullopt;
}

HttpResponse Http::Get(const HttpRequest& request) {
    HttpResponse response;
    if (!request.url.starts_with("https://")) {
        response.error = "only https addresses are fetched";
        return response;
    }
    GlobalInit();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    Transfer transfer{&request, &response};
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are not followed: a 302 comes back as a completed answer with its Location header
    // for the caller to read.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, request.caFile.c_str());
    // Curl takes 0 as its own default here and as no limit at all for the total time, so both
    // values are raised to at least 1 ms.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(1, request.connectTimeoutMs)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, request.totalTimeoutMs)));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is switched off; without it the cancel flag
    // would not be looked at.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Brickmoor");

    CURLcode code;
    {
        NoBrokenPipeSignal noSignal;
        code = curl_easy_perform(c);
    }
    if (code != CURLE_OK) {
        if (transfer.tooLarge)
            response.error = "the answer is too large";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            response.error = "cancelled";
        else
            response.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        // Whatever arrived before the failure is dropped, so a caller cannot mistake a partial
        // answer for a whole one.
        response.headers.clear();
        response.body.clear();
        return response;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.completed = true;
    return response;
}

} // namespace Marvolt
