// The league rows' avatars fetched by address: the picture shown in the avatar's place at
// 100 x 100, one request for two rows of the same address, nothing asked for no address or a
// refused one, the default avatar kept when no answer comes within the time-out (frames
// running meanwhile) and a late answer dropped, and the pictures by id of digits only.

#include "LeagueTesting.h"

#include "engine/Capture.h"
#include "engine/Sprites.h"
#include "engine/Texture.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "services/PhotosDownloader.h"
#include "tournament/LeaderboardRows.h"
#include "tournament/MarketPhotoView.h"
#include "tournament/TournamentPlayerInfoView.h"
#include "ui/LoadingIndicator.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>

namespace {

using namespace tournament_testing;
using Marvolt::PoolObjects;
using Services::PhotosDownloaderStatic;

// Answers every address with one PNG picture, at once or once the test lets it.
class PictureFetcher : public Services::PhotoFetcher {
public:
    explicit PictureFetcher(std::string png) : png_(std::move(png)) {}
    // The request is counted before the wait, so Asked() already includes one that is being held.
    // The wait gives the mutex up while it sleeps, which lets the test's thread call Hold, Release
    // and Asked meanwhile. The request itself is not read: every address gets the same completed
    // 200 answer.
    Marvolt::HttpResponse Get(const Marvolt::HttpRequest&) override {
        std::unique_lock lock(mutex_);
        ++asked_;
        // With nothing held the condition is true at the start and the call goes straight on.
        // Because the flag is tested under the lock, a Release that comes before this wait is not
        // missed.
        released_.wait(lock, [this] { return !hold_; });
        Marvolt::HttpResponse answer;
        answer.completed = true;
        answer.status = 200;
        answer.body = png_;
        return answer;
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        hold_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            hold_ = false;
        }
        // Notified after the inner scope has given the mutex up, so a woken request can take it at
        // once. Calling this with nothing held does no harm, and TearDown relies on that.
        released_.notify_all();
    }
    int Asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    std::string png_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool hold_ = false;
    int asked_ = 0;
};

class MarketPhotoViewTest : public LeagueFixture {
protected:
    void SetUp() override {
        LeagueFixture::SetUp();
        LeaderboardRows::Register();
        PoolObjects::SetInstance(PoolObjects::FromJson(
            nlohmann::json::parse(R"({"objects": [{"template": "TournamentPlayerInfoView", "count": 0}]})")));
        PastTheTutorial();
        // Png writes into the fixture's data directory, so the base SetUp must have run first. The
        // 300 x 200 size differs from the 100 x 100 expected in the avatar's place, so the size
        // checks prove that the picture was resized.
        fetcher = std::make_shared<PictureFetcher>(Png(300, 200));
        PhotosDownloaderStatic::SetFetcher(fetcher);
    }
    void TearDown() override {
        // The order matters. A request still held inside Get could not finish, and the wait on the
        // next line would wait for it. The fetcher is taken away only when no request is running,
        // and the engine goes down last.
        fetcher->Release();
        PhotosDownloaderStatic::WaitForRequests();
        PhotosDownloaderStatic::SetFetcher(nullptr);
        LeagueFixture::TearDown();
    }
    // A PNG picture of the size, all green.
    std::string Png(int width, int height) {
        engine::Texture picture("Sample", width, height);
        // Each pixel takes four bytes. Offset 1 is green and offset 3 is alpha; the other two stay
        // as the new texture has them.
        for (size_t i = 0; i < picture.pixels().size(); i += 4) {
            picture.pixels()[i + 1] = 255;
            picture.pixels()[i + 3] = 255;
        }
        const std::string path = dataDir->str() + "/photo.png";
        EXPECT_TRUE(engine::Capture::WritePng(picture, path));
        std::ifstream in(path, std::ios::binary);
        // The empty second iterator marks the end of the stream, so the whole file is read. If the
        // file could not be written, the string comes out empty and the expectation above has
        // already reported it.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // An entry with no picture address, or with the word "default", counts as a bot; any other
    // text makes it a player. So Entry("123", std::nullopt) is a bot, while Entry("7", "") is not,
    // because an empty address is still an address here.
    static std::shared_ptr<LeaderboardData> Entry(const std::string& id, std::optional<std::string> photo) {
        auto row = std::make_shared<LeaderboardData>();
        row->UserId = id;
        row->DisplayedName = "Ann Lee";
        row->PhotoUrl = std::move(photo);
        // Reads the row's own copy, since the parameter was moved from on the line before.
        row->IsBot = !row->PhotoUrl || row->PhotoUrl == "default";
        row->SetScore(100);
        return row;
    }
    // Puts the entry into a pooled row, shows it and hands back the row's avatar. The pointer is
    // borrowed from the row and must not be deleted; it is null if the row's photo is of another
    // type.
    MarketPhotoView* Row(const std::shared_ptr<LeaderboardData>& entry) {
        auto* row = PoolObjects::Get<TournamentPlayerInfoView>();
        row->Set(entry);
        row->SetIsVisible(true);
        return dynamic_cast<MarketPhotoView*>(row->Photo.get());
    }
    // The answers the requests posted to the main thread.
    static void Settle() {
        // First wait until the requests have finished and posted their answers, then run what they
        // posted. The other way round, an answer posted late would stay in the queue and the
        // checks after it would see the old state.
        PhotosDownloaderStatic::WaitForRequests();
        Marvolt::MainThreadHelper::HandleActions();
    }
    // A photo that has no indicator counts as not loading, just like one whose animation is
    // switched off.
    static bool Loading(MarketPhotoView* photo) {
        LoadingIndicator* loading = photo->loadingIndicator.get();
        return loading && loading->Animation->gameObject()->activeSelf();
    }
    std::shared_ptr<PictureFetcher> fetcher;
};

TEST_F(MarketPhotoViewTest, AFetchedAvatarIsShownAndASecondRowOfItsAddressAsksNothing) {
    const std::string url = "https://photos.example/7.png";
    MarketPhotoView* first = Row(Entry("7", url));
    ASSERT_TRUE(first);
    // The fetcher may have answered on its own thread by now, but the answer is applied only when
    // Settle runs the main thread's actions. These checks therefore do not depend on timing
    // between threads.
    EXPECT_TRUE(first->IsDownloadingNow());
    EXPECT_FALSE(first->_spritePhoto->enabled()) << "nothing drawn while it comes";
    EXPECT_TRUE(Loading(first));
    Settle();
    EXPECT_FALSE(first->IsDownloadingNow());
    EXPECT_TRUE(first->IsDownloadedPhoto);
    EXPECT_FALSE(Loading(first));
    ASSERT_TRUE(first->ShowsTexture());
    EXPECT_FALSE(first->_spritePhoto->enabled());
    ASSERT_TRUE(first->Texture);
    // The source is 300 x 200, so both sides have changed and its proportions are not kept in the
    // texture's size. A picture of one colour does not tell cropping from stretching.
    EXPECT_EQ(first->Texture->width(), 100);
    EXPECT_EQ(first->Texture->height(), 100);
    EXPECT_EQ(first->Texture->pixels()[1], 255) << "the green picture";

    MarketPhotoView* second = Row(Entry("8", url));
    EXPECT_TRUE(second->ShowsTexture()) << "from the run's cache at once";
    // Both rows hold the very same texture, not two equal ones.
    EXPECT_EQ(second->Texture, first->Texture);
    EXPECT_FALSE(second->IsDownloadingNow());
    Settle();
    // Counted after Settle, so a second request, had one been started, would have reached the
    // fetcher and raised the number to 2.
    EXPECT_EQ(fetcher->Asked(), 1);

    // The row given an entry without a picture shows its avatar again.
    first->LoadPhoto("40");
    EXPECT_FALSE(first->ShowsTexture());
    EXPECT_TRUE(first->_spritePhoto->enabled());
    EXPECT_EQ(first->Sprite(), PhotoView::DefaultSprite());
}

TEST_F(MarketPhotoViewTest, NoAddressOrARefusedOneAsksNothingAndKeepsTheDefaultAvatar) {
    // All five texts are present addresses, so Entry marks none of these rows as a bot. The last
    // two look like full addresses and differ from the fetched one of the first test in their
    // scheme.
    for (const char* url : {"null", " ", "", "http://photos.example/7.png", "ftp://photos.example/7.png"}) {
        MarketPhotoView* photo = Row(Entry("7", std::string(url)));
        EXPECT_FALSE(photo->IsDownloadingNow()) << '"' << url << '"';
        // True here means that loading is over, not that a picture has arrived.
        EXPECT_TRUE(photo->IsDownloadedPhoto) << '"' << url << '"';
        EXPECT_FALSE(photo->ShowsTexture()) << '"' << url << '"';
        EXPECT_TRUE(photo->_spritePhoto->enabled()) << '"' << url << '"';
        EXPECT_EQ(photo->Sprite(), PhotoView::DefaultSprite()) << '"' << url << '"';
        EXPECT_FALSE(Loading(photo)) << '"' << url << '"';
    }
    Settle();
    EXPECT_EQ(fetcher->Asked(), 0);
}

TEST_F(MarketPhotoViewTest, NoAnswerWithinTheTimeOutKeepsTheDefaultAvatarAndALateOneIsDropped) {
    // Must come before the row is made; otherwise the request could be answered before the wait is
    // measured.
    fetcher->Hold();
    MarketPhotoView* photo = Row(Entry("7", std::string("https://photos.example/slow.png")));
    // The two steps stand on either side of the limit: half a second before it, then, after one
    // more second, half a second past it.
    Advance(PhotoView::TimeOut - 0.5f);
    EXPECT_TRUE(photo->IsDownloadingNow()) << "the frames run while it waits";
    EXPECT_TRUE(Loading(photo));
    Advance(1);
    EXPECT_FALSE(photo->IsDownloadingNow());
    EXPECT_TRUE(photo->IsDownloadedPhoto);
    EXPECT_FALSE(Loading(photo));
    EXPECT_TRUE(photo->_spritePhoto->enabled());
    EXPECT_EQ(photo->Sprite(), PhotoView::DefaultSprite());
    // The held request now returns its picture, and Settle makes sure that the answer was handled
    // before the checks. Without the release, Settle would wait for a request that cannot end.
    fetcher->Release();
    Settle();
    EXPECT_FALSE(photo->ShowsTexture()) << "the answer after the time-out is not shown";
    EXPECT_EQ(photo->Sprite(), PhotoView::DefaultSprite());
}

TEST_F(MarketPhotoViewTest, AnIdOfDigitsShowsItsPictureWhenThereIsOne) {
    engine::SpriteInfo own;
    own.name = "photos/123";
    engine::Sprites::Define(own);
    // This sprite exists so that simply joining "photos/" and the id "../123" would find a
    // picture. Getting the default avatar for that id then shows that the id was refused, not that
    // its picture was absent.
    engine::SpriteInfo path;
    path.name = "photos/../123";
    engine::Sprites::Define(path);
    struct Case {
        const char* id;
        std::string sprite;
    };
    // "100" gets a picture although this test defines no sprite photos/100, so an id of digits has
    // a second source. "12a" begins with digits but is not made of them alone, and falls back to
    // the default.
    const Case cases[] = {{"123", "photos/123"},
                          {"100", "Tournament/Avatars/81"},
                          {"../123", PhotoView::DefaultSprite()},
                          {"12a", PhotoView::DefaultSprite()}};
    for (const Case& c : cases) {
        MarketPhotoView* photo = Row(Entry(c.id, std::nullopt));
        EXPECT_EQ(photo->Sprite(), c.sprite) << c.id;
        EXPECT_TRUE(photo->IsDownloadedPhoto) << c.id;
    }
    EXPECT_EQ(fetcher->Asked(), 0);
}

} // namespace
