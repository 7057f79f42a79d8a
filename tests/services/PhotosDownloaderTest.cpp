// Profile photos by address: one request per address at a time and none for a cached one, no
// request for no address or one that is not https, any picture shown at 100 x 100, and a
// picture that cannot be had left as none with its warning; over the loopback test server.

#include "services/PhotosDownloader.h"

#include "engine/Capture.h"
#include "engine/Texture.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/NetworkTestServer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Services::PhotosDownloaderStatic;
using Picture = Services::PhotosDownloader::Picture;

// The real HTTP client, trusting the test certificates (the fixture keeps the game offline).
class LoopbackFetcher : public Services::PhotoFetcher {
public:
    Marvolt::HttpResponse Get(const Marvolt::HttpRequest& request) override {
        // The request arrives const, so the test authority is set on a copy. The rest of it goes
        // to the HTTP client just as the downloader filled it in.
        Marvolt::HttpRequest r = request;
        r.caFile = network_test::DataFile("ca.pem");
        return Marvolt::Http::Get(r);
    }
};

class PhotosDownloaderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fetcher is static and would outlast a test, so it is set again before each one. A
        // test that replaces it, as the offline one does with null, leaves nothing behind for the
        // next.
        PhotosDownloaderStatic::SetFetcher(std::make_shared<LoopbackFetcher>());
    }
    // A PNG picture of the size, its left half red and its right half blue.
    std::string Png(int width, int height) {
        engine::Texture picture("Sample", width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Four bytes a pixel, row after row: at width 300 the pixel x = 150, y = 1 starts
                // at byte (300 + 150) * 4 = 1800. The cast makes the product size_t before it can
                // overflow an int.
                uint8_t* p = &picture.pixels()[(static_cast<size_t>(y) * width + x) * 4];
                // The halves split by integer division: at width 300, columns 0 to 149 are red and
                // 150 to 299 blue. At width 1 the half is 0, so the single column is blue.
                p[0] = x < width / 2 ? 255 : 0;
                p[2] = x < width / 2 ? 0 : 255;
                p[3] = 255;
            }
        // Every call writes over the same file. Callers keep the returned bytes, not the path, so
        // a test may make several pictures.
        const std::string path = dataDir->str() + "/sample.png";
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(engine::Capture::WritePng(picture, path));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static network_test::Reply PngAnswer(const std::string& body) {
        // The status and the type are the same whatever the body holds, so a test can also send
        // text or an oversized body labelled as a PNG.
        return network_test::Answer(200, "Content-Type: image/png\r\n", body);
    }
    // Runs the answers the requests posted to the main thread.
    static void Settle() {
        // The order matters: answers are posted while the requests finish, so handling the actions
        // first could run an empty queue and leave the callbacks uncalled.
        PhotosDownloaderStatic::WaitForRequests();
        Marvolt::MainThreadHelper::HandleActions();
    }
};

TEST_F(PhotosDownloaderTest, OneAddressOnTwoRowsMakesOneRequestAndTheCacheAnswersLater) {
    // The server's handler refers to this string, so it is declared before the server and outlives
    // it.
    const std::string body = Png(300, 200);
    network_test::TestServer server("server", [&](const std::string&) {
        network_test::Reply r = PngAnswer(body);
        // The answer is held back to keep the first request in flight. Otherwise it might finish
        // before the second Fetch, which would then be answered from the cache and prove nothing
        // about sharing a request.
        r.holdUntilReleased = true;
        return r;
    });
    const std::string url = server.Url("/avatar/7.png");
    std::vector<Picture> got;
    auto take = [&got](Picture p) {
        got.push_back(p);
    };
    ASSERT_TRUE(PhotosDownloaderStatic::Fetch(url, take));
    // Once the server has seen the first request, it is certain to be under way when the second
    // Fetch comes.
    ASSERT_TRUE(server.WaitForRequests(1));
    ASSERT_TRUE(PhotosDownloaderStatic::Fetch(url, take)) << "the second row, while the first is on its way";
    EXPECT_EQ(PhotosDownloaderStatic::InFlight(), 1);
    server.Release();
    Settle();
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(PhotosDownloaderStatic::RequestsMade(), 1);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    // This compares pointers, not pixels: both callbacks must receive the same texture object.
    EXPECT_EQ(got[0], got[1]) << "both rows show the one picture";
    EXPECT_EQ(got[0]->width(), 100);
    EXPECT_EQ(got[0]->height(), 100);
    const auto& px = got[0]->pixels();
    EXPECT_EQ(px[0], 255) << "the whole picture: red on the left";
    // Byte 99 * 4 + 2 = 398 is the blue channel of the hundredth pixel, the last of the first
    // stored row.
    EXPECT_EQ(px[(99) * 4 + 2], 255) << "and blue on the right";

    // No Settle follows here, so the third picture can only have come from a callback run inside
    // Fetch itself.
    ASSERT_TRUE(PhotosDownloaderStatic::Fetch(url, take));
    EXPECT_EQ(got.size(), 3u) << "a cached address answers at once";
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(server.RequestCount(), 1) << "and asks nothing";
}

TEST_F(PhotosDownloaderTest, NoAddressOrOneThatIsNotHttpsStartsNothing) {
    int answers = 0;
    network_test::TestServer plain("", [](const std::string&) { return network_test::Answer(200, ""); });
    // The flag separates two kinds of refusal: an absent address (empty, blank or the word null)
    // is passed over silently, while one that is present but unusable is warned about. The last
    // case is 8 bytes over the limit, since the scheme is added to MaxAddressBytes letters.
    struct Case {
        std::string url;
        bool warned;
    } cases[] = {
        {"", false},
        {" ", false},
        {"null", false},
        {plain.Url("/avatar.png"), true},
        {"ftp://127.0.0.1/avatar.png", true},
        {"https://127.0.0.1/a b.png", true},
        {"https://" + std::string(PhotosDownloaderStatic::MaxAddressBytes, 'a'), true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a warning from the one before cannot satisfy this one, nor
        // spoil a case that must stay silent.
        logs->Clear();
        EXPECT_FALSE(PhotosDownloaderStatic::Fetch(c.url, [&answers](Picture) { ++answers; })) << c.url;
        EXPECT_EQ(logs->Has(engine::LogLevel::Warning, "no request is made"), c.warned) << c.url;
    }
    // Any answer posted by mistake would still be waiting in the queue. Running it first makes the
    // zero below mean something.
    Settle();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(PhotosDownloaderStatic::RequestsMade(), 0);
    EXPECT_EQ(plain.RequestCount(), 0);
}

TEST_F(PhotosDownloaderTest, APictureThatCannotBeHadIsNoneWithItsWarning) {
    // One pixel past the limit in width and only one pixel high, so the width alone is the reason
    // for refusal.
    const std::string wide = Png(PhotosDownloaderStatic::MaxPictureSide + 1, 1);
    struct Case {
        const char* name;
        network_test::Reply reply;
    } cases[] = {
        {"not a picture", PngAnswer("<html>no</html>")},
        {"not found", network_test::Answer(404, "")},
        {"too wide", PngAnswer(wide)},
        {"too large", PngAnswer(std::string(PhotosDownloaderStatic::MaxPictureBytes + 1, 'x'))},
    };
    int n = 0;
    for (const Case& c : cases) {
        network_test::TestServer server("server", [&](const std::string&) { return c.reply; });
        logs->Clear();
        std::vector<Picture> got;
        // Each case asks for its own path, /0.png to /3.png, so whatever is remembered for one
        // cannot answer the next.
        const std::string url = server.Url("/" + std::to_string(n++) + ".png");
        // Fetch returns true because the request does start. The failure arrives later, as a null
        // picture given to the callback.
        ASSERT_TRUE(PhotosDownloaderStatic::Fetch(url, [&got](Picture p) { got.push_back(p); })) << c.name;
        Settle();
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0], nullptr) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Cannot loading photo " + url)) << c.name;
        EXPECT_EQ(Services::PhotosDownloader::localCache().count(url), 0u) << c.name << ": nothing cached";
    }
}

TEST_F(PhotosDownloaderTest, OfflineTheNetworkIsNotAsked) {
    PhotosDownloaderStatic::SetFetcher(nullptr); // the game's own, offline in tests
    network_test::TestServer server("server", [&](const std::string&) { return PngAnswer(Png(10, 10)); });
    // Starts as a real texture, so that finding null afterwards proves the callback ran.
    Picture got = std::make_shared<engine::Texture>("none yet", 1, 1);
    ASSERT_TRUE(PhotosDownloaderStatic::Fetch(server.Url("/1.png"), [&got](Picture p) { got = p; }));
    Settle();
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(PhotosDownloaderTest, AProfilePictureByIdWithoutAnAddressIsNone) {
    // Becomes true only if the callback runs and receives null. A missing call and an unexpected
    // picture both leave it false.
    bool answered = false;
    // There is no Settle, so the answer has to come within the call.
    PhotosDownloaderStatic::Download(
        "123", [&answered](Picture p) { answered = (p == nullptr); }, 100);
    EXPECT_TRUE(answered) << "the local account has no picture";
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Невозможно загрузить фотографию"));
}

} // namespace
