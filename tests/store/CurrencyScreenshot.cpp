// Draws the game screen's board with the currency panel above it, the tip card between them
// and the hint strip at the bottom, gives the player coins and saves a picture in the middle
// of their flight beside one taken before the gain. It checks what the pictures show: gold
// coins in the band between the board and the panel only while they fly, the panel down at
// the top with its gold coin and blue crystal, the tip card's paper and picture above the
// board, and the strip's paper with the dark letters of its hint at the bottom.
//
//   currency_screenshot FILE.png     (needs a display; run under xvfb-run -a; the picture
//                                     before the gain is written beside it as FILE-before.png)

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/BoardTemplates.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "board/GameStartEventArgs.h"
#include "board/LevelInfo.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "screens/EffectTemplates.h"
#include "screens/HintTemplates.h"
#include "screens/InfoBanner.h"
#include "store/CoinFX.h"
#include "store/CurrencyIndicator.h"
#include "store/CurrencyTemplates.h"
#include "store/Store.h"
#include "support/window/WindowTest.h"
#include "tutorials/Tutorial.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using testing_support::Rgb;

namespace {

constexpr float BoardScale = 0.7f;
constexpr float FrameTime = 1.0f / 60;
const engine::Color Backdrop{0.153f, 0.149f, 0.290f, 1}; // the palette's "night"
// The band between the board's top (4.0) and the shown panel's bottom (8.25), above the tip
// card.
constexpr float BandBottom = 6.2f;
constexpr float BandTop = 8.2f;

bool CoinGold(const Rgb& c) { return c[0] > 190 && c[1] > 120 && c[1] < 225 && c[2] < 100; }
bool CrystalBlue(const Rgb& c) { return c[2] > 180 && c[2] > c[0] + 60 && c[1] > 100; }
bool Paper(const Rgb& c) { return c[0] > 235 && c[1] > 215 && c[2] > 160 && c[2] < 235; }
bool InkLetter(const Rgb& c) { return std::max({c[0], c[1], c[2]}) < 110 && c[0] > c[2]; }

// The coins whose world height is within the band.
int CoinsInBand() {
    int n = 0;
    for (CoinFX* coin : engine::FindObjectsOfType<CoinFX>())
        if (float y = coin->transform()->position().y; y > BandBottom && y < BandTop)
            ++n;
    return n;
}

// A board that holds no group.
void DealBoard(Board* board, const std::vector<Content*>& pieces) {
    for (Marvolt::Brickmoor::Cell* cell : board->cells) {
        int colour = 1 + (cell->index.x + cell->index.y) % 2 * 2;
        int level = 1 + (cell->index.x * 3 + cell->index.y) % 6;
        Content* piece = pieces[static_cast<size_t>(cell->index.y * 4 + cell->index.x)];
        cell->SetContent(piece);
        piece->SetData(ContentData(colour, level, LevelInfo::GetScoreByLevel(level),
                                   LevelInfo::GetPopulationByLevel(level)));
        piece->transform()->SetPosition(cell->Position());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (int rc = testing_support::StartWindowTest(argc, argv, "currency_screenshot", 11))
        return rc;
    const std::string midPath = argv[1];
    const std::string beforePath = testing_support::Beside(midPath, "-before");

    engine::Camera* cam = board_testing::PortraitCamera(Backdrop);
    Marvolt::MainThreadHelper::Instance()->Init();
    BoardTemplates::Register();
    CurrencyTemplates::Register();
    nlohmann::json pool = {{"objects",
                            {{{"template", BoardTemplates::DustName}, {"count", 1}},
                             {{"template", CurrencyTemplates::CoinFXName}, {"count", 0}},
                             {{"template", CurrencyTemplates::CrystalFXName}, {"count", 0}}}}};
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(pool));
    Marvolt::PoolObjects::Instance().Init(nullptr);
    EffectTemplates::Install();
    board_testing::BuiltBoard built =
        board_testing::BuildBoard([](int frames) { engine::Engine::Run(frames); }, BoardScale);
    DealBoard(built.board, built.pieces);

    Store::Instance().BuyCoins(1250, "window test", true, AccrualType::Earned);
    Store::Instance().BuyCrystal(36, "window test", AccrualType::Earned);
    CurrencyIndicator* indicator = CurrencyTemplates::Indicator();
    InfoBanner* banner = HintTemplates::Banner();
    HintTemplates::TipCards();
    engine::Engine::Run(2);
    // The player has had the tutorial's gift: the game's load shows the hint strip, its first
    // game the tip card.
    Marvolt::Brickmoor::Tutorials::Tutorial::SetIsGiftGiven(true);
    built.board->OnGameLoaded.SafeInvoke();
    Board::GameStart().SafeInvoke(*built.board, GameStartEventArgs::NewGame());
    testing_support::PlayFrames(30);
    testing_support::Checker check;
    check.Expect(banner->BannerShowed(), "the hint strip is up");
    if (!testing_support::SaveFrame(beforePath.c_str()))
        return 1;

    Store::Instance().BuyCoins(500, "window test", false, AccrualType::Earned);
    // Into the flight, until most of the coins are in the band.
    int inBand = 0;
    for (float t = 0; t < 2.5f && inBand < 5; t += FrameTime) {
        engine::Engine::Frame(FrameTime);
        inBand = CoinsInBand();
    }
    std::printf("coins in the band between the board and the panel: %d\n", inBand);
    check.Expect(inBand >= 5,
                 "five coins or more fly between the board and the panel (" + std::to_string(inBand) + ")");
    check.Expect(indicator->IsFlightAnimationInProgress(), "the coins are still flying");
    if (!testing_support::SaveFrame(midPath.c_str()))
        return 1;

    testing_support::Image before, mid;
    check.Expect(before.Read(beforePath.c_str()) && mid.Read(midPath.c_str()),
                 "the pictures read back as PNGs");
    auto box = [&](engine::Vector3 centre, float halfW, float halfH) {
        return mid.BoxOf(*cam, {centre.x, centre.y, 0}, halfW, halfH);
    };

    // The coins in the band: gold there only while they fly.
    auto band = box({0, (BandBottom + BandTop) / 2, 0}, 5.4f, (BandTop - BandBottom) / 2);
    int goldBefore = before.Count(band, CoinGold), goldMid = mid.Count(band, CoinGold);
    std::printf("band: %d gold pixels before the gain, %d in the flight\n", goldBefore, goldMid);
    check.Expect(goldBefore < 20, "no gold between the board and the panel before the gain (" +
                                      std::to_string(goldBefore) + ")");
    check.Expect(goldMid >= 400, "the flying coins show gold between the board and the panel (" +
                                     std::to_string(goldMid) + ")");

    // The panel down at the top, with its coin and its crystal.
    engine::Vector3 coinIcon = indicator->_coinSprite->transform()->position();
    engine::Vector3 crystalIcon = indicator->_crystalSprite->transform()->position();
    int coinIconGold = mid.Count(box(coinIcon, 0.35f, 0.35f), CoinGold);
    int crystalIconBlue = mid.Count(box(crystalIcon, 0.35f, 0.35f), CrystalBlue);
    int topGoldBefore = before.Count(box(coinIcon, 0.35f, 0.35f), CoinGold);
    std::printf("panel: coin icon %d gold pixels (before the gain %d), crystal icon %d blue pixels\n",
                coinIconGold, topGoldBefore, crystalIconBlue);
    check.Expect(coinIcon.y > 8.4f && coinIcon.y < 9.3f, "the panel is down at the top of the screen");
    check.Expect(coinIconGold >= 150, "the panel shows its gold coin");
    check.Expect(crystalIconBlue >= 100, "the panel shows its blue crystal");
    check.Expect(topGoldBefore < 20, "before the gain the panel waits above the screen");
    auto gap = box({-0.2f, coinIcon.y, 0}, 0.05f, 0.3f);
    Rgb bar = mid.Mean(gap);
    std::printf("panel bar between the counters: (%.0f, %.0f, %.0f)\n", bar[0], bar[1], bar[2]);
    check.Expect(bar[2] > bar[0] + 15 && bar[2] > 70, "the panel's bar is its blue night colour");

    // The tip card above the board: its paper and its picture.
    auto card = box(HintTemplates::CardPosition, HintTemplates::CardSize.x / 2 - 0.2f,
                    HintTemplates::CardSize.y / 2 - 0.2f);
    int cardPaper = before.Count(card, Paper);
    int cardInk = before.Count(card, InkLetter);
    std::printf("tip card: %d paper pixels, %d letter pixels\n", cardPaper, cardInk);
    check.Expect(cardPaper >= 2000, "the tip card's paper shows above the board");
    check.Expect(cardInk >= 150, "the tip card's rule is written on it");

    // The hint strip at the bottom: paper with the dark letters of its hint.
    engine::Vector3 strip = HintTemplates::BannerPosition + engine::Vector3{0, HintTemplates::StripY, 0};
    auto stripBox = box(strip, HintTemplates::StripSize.x / 2 - 0.3f, HintTemplates::StripSize.y / 2 - 0.2f);
    int stripPaper = before.Count(stripBox, Paper);
    int stripInk = before.Count(stripBox, InkLetter);
    std::printf("hint strip: %d paper pixels, %d letter pixels\n", stripPaper, stripInk);
    check.Expect(stripPaper >= 3000, "the hint strip's paper shows at the bottom");
    check.Expect(stripInk >= 150, "the hint is written on the strip");

    Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
    engine::Engine::Stop();
    return check.failures == 0 ? 0 : 1;
}
