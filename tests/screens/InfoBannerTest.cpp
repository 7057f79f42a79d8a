/*
 * Tests the information strip: when it first rises, how its hints change over time, and how it
 * answers to advertising, language, action lines and tall screens. The game side is driven by
 * raising the board's events by hand, and the tests then step fixed frames and read local
 * positions and texts. Most tests begin with ShowAfterTheGift, because before the tutorial gift a
 * game start is only announced. That helper uses up 0.3 s of the first hint's time, which the
 * timing tests have to count in.
 */
#include "screens/InfoBanner.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Storage.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "screens/HintTemplates.h"
#include "services/AdvertisementService.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Localization::LanguageId;
using Marvolt::Localization::Settings;
using Marvolt::Localization::Texts;

// The timing checks allow 0.05 s, which is two and a half of these frames.
constexpr float Frame = 1.0f / 50;

class InfoBannerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        Settings::SetLanguage(LanguageId::English);
        board = Board::Instance();
        banner = HintTemplates::Banner();
        // Added before any game event is raised, so shownEvents counts from the first
        // announcement.
        InfoBanner::BannerShown().Add([this] { ++shownEvents; });
        Step();
        // Taken after a first frame and before any show, as the height from which every rise is
        // measured.
        restY = GroupY();
    }
    void TearDown() override {
        // Waits up to 5 s for storage writes before the base fixture takes the scene down.
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }

    float GroupY() const { return banner->_bannerGroup->localPosition().y; }
    float HintY() const { return banner->_text->transform()->localPosition().y; }
    const std::string& Hint() const { return banner->_text->TextValue(); }
    void GameStart() { Board::GameStart().SafeInvoke(*board, GameStartEventArgs::NewGame()); }
    // The hint texts of a language.
    static std::set<std::string> Hints(LanguageId language) {
        std::set<std::string> texts;
        for (std::string_view key : Texts::ingameHints().Array())
            texts.insert((*Texts::document())(std::string(key), language));
        return texts;
    }
    // The gift has to be set before the load event; the other way round the load would only
    // announce the banner. The 0.3 s then covers the rise, which is over by 0.25 s.
    void ShowAfterTheGift() {
        Tutorial::SetIsGiftGiven(true);
        board->OnGameLoaded.SafeInvoke();
        Advance(0.3f, Frame);
    }

    Board* board = nullptr;
    InfoBanner* banner = nullptr;
    int shownEvents = 0;
    float restY = 0;
};

TEST_F(InfoBannerTest, BeforeTheTutorialGiftEveryGameStartOnlyAnnouncesAndTheFirstAfterItShowsTheBanner) {
    ASSERT_FALSE(Tutorial::IsGiftGiven());
    board->OnGameLoaded.SafeInvoke();
    Advance(0.5f, Frame);
    EXPECT_EQ(shownEvents, 1) << "the load announces the banner";
    EXPECT_FALSE(banner->BannerShowed());
    EXPECT_EQ(GroupY(), restY) << "the strip stays down";
    // The load counted as the first game, so the number of announcements equals the game's number.
    for (int game = 2; game <= 3; ++game) {
        GameStart();
        Advance(0.5f, Frame);
        EXPECT_EQ(shownEvents, game) << "game " << game;
        EXPECT_FALSE(banner->BannerShowed()) << "game " << game;
        EXPECT_EQ(GroupY(), restY) << "game " << game;
    }
    Tutorial::SetIsGiftGiven(true);
    // The same event as in the loop; the gift flag alone makes it show the banner now. The hint is
    // checked before a frame runs, so it has to be set within the call.
    GameStart();
    EXPECT_TRUE(banner->BannerShowed());
    EXPECT_EQ(shownEvents, 4);
    EXPECT_EQ(Hints(LanguageId::English).count(Hint()), 1u) << "an in-game hint: " << Hint();
    Advance(0.1f, Frame);
    EXPECT_GT(GroupY(), restY) << "rising";
    // Completes 0.25 s since the show, by which time the strip must stand at its full rise.
    Advance(0.15f, Frame);
    EXPECT_FLOAT_EQ(GroupY(), restY + InfoBanner::BannerRise);
    GameStart();
    Advance(0.5f, Frame);
    EXPECT_EQ(shownEvents, 4) << "shown once: later games do not show it again";
    EXPECT_FLOAT_EQ(GroupY(), restY + InfoBanner::BannerRise);
}

TEST_F(InfoBannerTest, AHintStaysFortyFiveSecondsAndTakesNineTenthsOfASecondToChange) {
    ShowAfterTheGift();
    const float rest = HintY();
    // Times from the banner's show.
    float t = 0.3f;
    std::string hint = Hint();
    std::vector<float> changes;
    std::vector<float> leaves, backs;
    bool away = false;
    // The third change starts at 136.8 s and is over 0.9 s later, at 137.7 s; a fourth would start
    // only at 182.7 s. Ending at 140 s therefore gives exactly three of each event.
    while (t < 140) {
        Step(1, Frame);
        t += Frame;
        // The text has to differ from the one before for a change to be seen, so a hint repeated
        // at once would leave this list short.
        if (Hint() != hint) {
            changes.push_back(t);
            hint = Hint();
        }
        // `away` makes each trip count once, not once per frame. Leaving needs a drop of more than
        // 0.01, while returning needs the exact rest height, so a slide that ends slightly off is
        // never counted as back.
        if (!away && HintY() < rest - 0.01f) {
            away = true;
            leaves.push_back(t);
        } else if (away && HintY() == rest) {
            away = false;
            backs.push_back(t);
        }
    }
    // The sizes are asserted before the loop, which uses one index for all three lists.
    ASSERT_EQ(leaves.size(), 3u) << "a change every 45.9 s: at 45, 90.9 and 136.8";
    ASSERT_EQ(changes.size(), 3u);
    ASSERT_EQ(backs.size(), 3u);
    const float cycle = InfoBanner::HintSeconds + InfoBanner::HintOutSeconds + InfoBanner::HintInSeconds;
    for (size_t i = 0; i < leaves.size(); ++i) {
        // For the second change, i = 1, this gives 45 + 45.9 = 90.9 s. The cycle holds the slides
        // as well as the wait, since the next 45 s run from the hint's return.
        const float start = InfoBanner::HintSeconds + cycle * static_cast<float>(i);
        EXPECT_NEAR(leaves[i], start, 0.05f) << "change " << i;
        EXPECT_NEAR(changes[i], start + InfoBanner::HintOutSeconds, 0.05f) << "change " << i;
        EXPECT_NEAR(backs[i], start + InfoBanner::HintOutSeconds + InfoBanner::HintInSeconds, 0.05f)
            << "change " << i;
    }
}

TEST_F(InfoBannerTest, TheHintSlidesOutLinearlyAndBackAsItChanges) {
    ShowAfterTheGift();
    const float rest = HintY();
    // Takes off the 0.3 s already played, so the clock stops 0.25 s into the slide out, half of
    // its time. A slide with easing could miss the middle by more than the 0.5 allowed.
    Advance(InfoBanner::HintSeconds - 0.3f + 0.25f, Frame);
    EXPECT_NEAR(HintY(), rest - InfoBanner::HintTravel / 2, 0.5f) << "half way out after half the time";
    float lowest = HintY();
    // Fifty frames make 1 s, enough for the rest of the slide out and the way back. The text turns
    // round between two checks at most, so the lowest point is kept as it goes.
    for (int frame = 0; frame < 50; ++frame) {
        Step(1, Frame);
        lowest = std::min(lowest, HintY());
    }
    EXPECT_NEAR(lowest, rest - InfoBanner::HintTravel, 0.01f) << "all the way out of the strip";
    EXPECT_EQ(HintY(), rest) << "and back";
}

TEST_F(InfoBannerTest, AfterTheAdvertisingBannerNoHintShowsAgainWhateverTheLanguage) {
    ShowAfterTheGift();
    Services::AdvertisementService::Service().BannerShown.SafeInvoke();
    EXPECT_FALSE(banner->_text->gameObject()->activeInHierarchy());
    EXPECT_FALSE(banner->_icon->gameObject()->activeInHierarchy());
    // Both a language change and the regular hint change could bring the hint back. The 100 s
    // between the two switches span the changes otherwise due at 45 s and 90.9 s.
    Settings::SetLanguage(LanguageId::Russian);
    Advance(100, 0.1f);
    Settings::SetLanguage(LanguageId::English);
    EXPECT_FALSE(banner->_text->gameObject()->activeInHierarchy());
    EXPECT_FALSE(banner->_icon->gameObject()->activeInHierarchy());
    // The advertising banner takes away the hint and its icon, not the raised strip.
    EXPECT_FLOAT_EQ(GroupY(), restY + InfoBanner::BannerRise) << "the strip itself stays";
}

TEST_F(InfoBannerTest, ALanguageChangeRetranslatesTheHintAndTheActionLine) {
    ShowAfterTheGift();
    const std::string key = "tournament_action_fewSteps";
    banner->SetActionText(key);
    EXPECT_EQ(banner->_actionText->TextValue(), (*Texts::document())(key, LanguageId::English));
    // No frame runs before the checks, so both texts have to be rewritten within the language
    // change.
    Settings::SetLanguage(LanguageId::Russian);
    EXPECT_EQ(banner->_actionText->TextValue(), (*Texts::document())(key, LanguageId::Russian));
    EXPECT_EQ(Hints(LanguageId::Russian).count(Hint()), 1u) << "a Russian hint: " << Hint();
    // A removed action line keeps its key and is retranslated too.
    banner->RemoveActionText();
    Settings::SetLanguage(LanguageId::English);
    EXPECT_EQ(banner->_actionText->TextValue(), (*Texts::document())(key, LanguageId::English));
    EXPECT_EQ(Hints(LanguageId::English).count(Hint()), 1u) << Hint();
    // Guards the checks above: if both languages had the same text for this key, they would pass
    // without any retranslation.
    EXPECT_NE((*Texts::document())(key, LanguageId::English), (*Texts::document())(key, LanguageId::Russian));
}

TEST_F(InfoBannerTest, TheActionLineStandsAboveTheStripWhetherTheStripIsUpOrNot) {
    struct Case {
        const char* name;
        bool shown;
        float y;
    };
    // The order matters, because both cases share one banner and the strip stays up once shown.
    for (const Case& c : {Case{"before the strip is up", false, InfoBanner::ActionWaitingY},
                          Case{"with the strip up", true, InfoBanner::ActionShownY}}) {
        if (c.shown)
            ShowAfterTheGift();
        banner->SetActionText("tutorial_action_getScores");
        Advance(0.4f, Frame);
        // The local height depends on the case, but the world height checked next is the same for
        // both, so the line must not stand elsewhere on screen when the strip is up.
        EXPECT_FLOAT_EQ(banner->_actionLine->localPosition().y, c.y) << c.name;
        EXPECT_NEAR(banner->_actionLine->position().y,
                    HintTemplates::BannerPosition.y + InfoBanner::ActionShownY, 0.01f)
            << c.name << ": the same place on screen";
        banner->RemoveActionText();
        Advance(0.4f, Frame);
        EXPECT_FLOAT_EQ(banner->_actionLine->localPosition().y, InfoBanner::ActionRemovedY) << c.name;
    }
}

TEST_F(InfoBannerTest, OnATallScreenTheStripIsNarrowerAndItsHintStaysOnIt) {
    // Set before the second banner is built. The fixture's banner was made earlier and keeps its
    // full width, which gives the test both layouts side by side.
    Tutorial::Instance().IsSabre = true;
    InfoBanner* tall = HintTemplates::Banner();
    Step();
    EXPECT_EQ(tall->transform()->localScale(), (engine::Vector3{0.9f, 1, 0}));
    EXPECT_EQ(banner->transform()->localScale(), (engine::Vector3{1, 1, 1})) << "an ordinary screen's strip";
    // The hint stands where the ordinary strip has it, drawn nine tenths as wide.
    const engine::Vector3 ordinary = banner->_text->transform()->position();
    const engine::Vector3 narrow = tall->_text->transform()->position();
    // The hint's place narrows with the strip: one at x = 2 on the ordinary strip stands at 1.8
    // here, while its height is unchanged.
    EXPECT_NEAR(narrow.x, ordinary.x * 0.9f, 1e-4f);
    EXPECT_NEAR(narrow.y, ordinary.y, 1e-4f);
    // The world scale includes the parents, so this shows that the letters are drawn narrower too
    // and not only moved.
    EXPECT_NEAR(tall->_text->transform()->lossyScale().x, 0.9f, 1e-4f);
}

} // namespace
