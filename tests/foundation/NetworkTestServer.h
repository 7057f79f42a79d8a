#pragma once
// A small web server on 127.0.0.1 for the network tests: HTTPS with one of the test
// certificates of tests/data/network (or plain HTTP), answering every request with what the
// test's handler returns. Connections are served one at a time on the server's own thread;
// the server stops when destroyed, and by itself after a minute at the latest.

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace network_test {

inline std::string DataFile(const std::string& name) {
    return std::string(BRICKMOOR_TEST_DATA) + "/network/" + name;
}

struct Reply {
    std::string raw; // the whole answer: status line, headers, blank line, body
    // Hold the connection without answering until Release() (or the server stops).
    bool holdUntilReleased = false;
    // Never answer; the connection stays open until the server stops.
    bool hang = false;
};

// An answer with the given status and extra header lines ("Name: value\r\n" each).
inline Reply Answer(int status, const std::string& headers, const std::string& body = "") {
    return {"HTTP/1.1 " + std::to_string(status) + " X\r\n" + headers +
                "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body,
            false, false};
}

class TestServer {
public:
    using Handler = std::function<Reply(const std::string& request)>;

    // certificate: base name in tests/data/network ("server", "wronghost", "untrusted"), or
    // empty for plain HTTP.
    TestServer(std::string certificate, Handler handler) : handler_(std::move(handler)) {
        ::signal(SIGPIPE, SIG_IGN); // a client that gives up mid-answer must not end the test run
        if (!certificate.empty()) {
            ctx_ = SSL_CTX_new(TLS_server_method());
            if (!ctx_ ||
                SSL_CTX_use_certificate_chain_file(ctx_, DataFile(certificate + ".pem").c_str()) != 1 ||
                SSL_CTX_use_PrivateKey_file(ctx_, DataFile(certificate + ".key").c_str(), SSL_FILETYPE_PEM) !=
                    1)
                throw std::runtime_error("test certificate " + certificate + " cannot be loaded");
        }
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 8) != 0)
            throw std::runtime_error("test server cannot listen");
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TestServer() {
        stop_ = true;
        Release();
        if (thread_.joinable())
            thread_.join();
        ::close(listen_);
        if (ctx_)
            SSL_CTX_free(ctx_);
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return std::string(ctx_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Requests whose head was read completely.
    int RequestCount() const { return requests_.load(); }
    // Connections accepted (a refused handshake still counts here).
    int ConnectionCount() const { return connections_.load(); }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }
    // Waits until count requests have arrived (true) or the time is up (false); the bound is
    // only a safety net.
    bool WaitForRequests(int count, std::chrono::milliseconds within = std::chrono::seconds(30)) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, within, [&] { return requests_.load() >= count; });
    }

private:
    bool Expired() const { return stop_ || std::chrono::steady_clock::now() > deadline_; }

    void Serve() {
        while (!Expired()) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0)
                continue;
            ++connections_;
            timeval tv{0, 200 * 1000};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            Handle(fd);
            ::close(fd);
        }
    }

    void Handle(int fd) {
        SSL* ssl = nullptr;
        if (ctx_) {
            ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, fd);
            bool accepted = false;
            for (int tries = 0; tries < 25 && !Expired(); ++tries) {
                int r = SSL_accept(ssl);
                if (r == 1) {
                    accepted = true;
                    break;
                }
                int e = SSL_get_error(ssl, r);
                if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE)
                    break;
            }
            ERR_clear_error();
            if (!accepted) {
                SSL_free(ssl);
                return;
            }
        }
        std::string request;
        char buffer[2048];
        for (int tries = 0; tries < 25 && !Expired() && request.find("\r\n\r\n") == std::string::npos;
             ++tries) {
            int n = ssl ? SSL_read(ssl, buffer, sizeof buffer)
                        : static_cast<int>(::recv(fd, buffer, sizeof buffer, 0));
            if (n > 0)
                request.append(buffer, n);
            else if (n == 0)
                break;
        }
        ERR_clear_error();
        if (request.find("\r\n\r\n") != std::string::npos) {
            {
                std::lock_guard lock(mutex_);
                ++requests_;
                cv_.notify_all();
            }
            Reply reply = handler_(request);
            if (reply.hang) {
                // Until the client gives up (or the server stops).
                while (!Expired()) {
                    pollfd p{fd, POLLIN, 0};
                    if (::poll(&p, 1, 10) > 0) {
                        char peek;
                        if (::recv(fd, &peek, 1, MSG_PEEK | MSG_DONTWAIT) == 0 ||
                            (p.revents & (POLLHUP | POLLERR)))
                            break;
                        if (ssl ? SSL_read(ssl, &peek, 1) <= 0 : ::recv(fd, &peek, 1, 0) <= 0)
                            break;
                    }
                }
            } else {
                if (reply.holdUntilReleased) {
                    std::unique_lock lock(mutex_);
                    cv_.wait_until(lock, deadline_, [this] { return released_ || stop_.load(); });
                }
                size_t sent = 0;
                while (sent < reply.raw.size()) {
                    int n = ssl ? SSL_write(ssl, reply.raw.data() + sent,
                                            static_cast<int>(reply.raw.size() - sent))
                                : static_cast<int>(::send(fd, reply.raw.data() + sent,
                                                          reply.raw.size() - sent, MSG_NOSIGNAL));
                    if (n <= 0)
                        break;
                    sent += n;
                }
            }
        }
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
            ERR_clear_error();
        }
    }

    Handler handler_;
    SSL_CTX* ctx_ = nullptr;
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> connections_{0};
    const std::chrono::steady_clock::time_point deadline_ =
        std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

} // namespace network_test
