// The league rows: the avatar by address and by id (the default avatar, the mountains of
// ids 81 to 139, a picture of the id's name such as the mentor's), the display names, the
// badges, the placeholder of an opponent not started, the scores plain in the first-run
// tutorial and short afterwards, the new-entry mark on one filling only, a locked hero's
// faded icon, and the results' rows taken again from the pool.

#include "LeagueTesting.h"

#include "foundation/PoolObjects.h"
#include "heroes/Hero.h"
#include "heroes/HeroCardsHolder.h"
#include "text/Text.h"
#include "tournament/AbstractLeaderboardRow.h"
#include "tournament/AbstractPlayer.h"
#include "tournament/LeaderboardHeroCardView.h"
#include "tournament/LeaderboardRows.h"
#include "tournament/PhotoView.h"
#include "tournament/TournamentPlayerInfoView.h"
#include "tournament/TournamentResultPlayerInfoView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace tournament_testing;
using Marvolt::PoolObjects;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// Builds the entry with the default constructor and plain assignments, so the test decides each
// value it shows. Without a photo the avatar is chosen from the id. The rank is 4 and the third
// hero slot is empty in each entry.
std::shared_ptr<LeaderboardData> Bot(const std::string& id, int score, std::optional<std::string> photo,
                                     const std::string& name = "Ann Lee") {
    auto row = std::make_shared<LeaderboardData>();
    row->UserId = id;
    row->DisplayedName = name;
    row->PhotoUrl = std::move(photo);
    row->IsBot = true;
    row->Rank = 4;
    row->SetScore(score);
    row->Heroes = std::make_shared<Heroes>();
    row->Heroes->SetHeroes({HeroId::Hero01, HeroId::Hero02, HeroId::None});
    return row;
}

class LeaderboardRowsTest : public LeagueFixture {
protected:
    void SetUp() override {
        LeagueFixture::SetUp();
        // The row types are registered before the pool that names them as templates is built.
        LeaderboardRows::Register();
        PoolObjects::SetInstance(PoolObjects::FromJson(nlohmann::json::parse(R"({"objects": [
            {"template": "TournamentPlayerInfoView", "count": 0},
            {"template": "TournamentMarkedPlayerInfoView", "count": 0},
            {"template": "TournamentResultPlayerInfoView", "count": 0},
            {"template": "TournamentResultMarkedPlayerInfoView", "count": 0}]})")));
        // Puts the tests past the first-run tutorial, so short scores and line-ups are the normal
        // state; the test of plain scores turns this back for itself.
        PastTheTutorial();
    }
    // Takes a row from the pool and fills it. The row stays in use until it is released, so tests
    // that loop over cases release it each time and the next case may get the same row with its
    // old contents.
    TournamentPlayerInfoView* Row(const std::shared_ptr<LeaderboardData>& entry) {
        auto* row = PoolObjects::Get<TournamentPlayerInfoView>();
        row->Set(entry);
        row->SetIsVisible(true);
        return row;
    }
    static std::string Name(const TournamentPlayerInfoView* row) { return row->TextName->TextValue(); }
    static std::string Avatar(const PlayerInfoView* row) { return row->Photo->Sprite(); }
};

TEST_F(LeaderboardRowsTest, AnOpponentThatNeverLoggedInIsAPlayerNumberWithTheDefaultAvatar) {
    TournamentPlayerInfoView* row = Row(Bot("150", 18450, "default"));
    // The number comes from the id, not from the score that happens to match it: the results' row
    // below shows the same name for id 150 with a score of 1234567.
    EXPECT_EQ(Name(row), "Player 18450");
    EXPECT_EQ(Avatar(row), PhotoView::DefaultSprite());
    EXPECT_TRUE(row->Photo->IsDownloadedPhoto);
    // 18450 is shortened to three digits and shown as 18.4K, not 18.5K.
    EXPECT_EQ(row->TextScores->TextValue(), "18.4K");
    EXPECT_EQ(row->TextRank->TextValue(), "4.");
}

TEST_F(LeaderboardRowsTest, TheAvatarOfAnOpponentWithoutAPictureFollowsItsId) {
    struct Case {
        const char* id;
        const char* sprite;
    };
    // The numeric range includes both ends: 81 and 139 get the mountain picture, 80 and 140 the
    // default. An id that is not a number is tried as a picture name, which works for mentor;
    // stone has no picture and falls back to the default, as do the empty id and the one with a
    // path in it.
    const Case cases[] = {{"100", "Tournament/Avatars/81"},        {"81", "Tournament/Avatars/81"},
                          {"139", "Tournament/Avatars/81"},        {"140", "Tournament/Avatars/default"},
                          {"40", "Tournament/Avatars/default"},    {"80", "Tournament/Avatars/default"},
                          {"mentor", "Tournament/Avatars/mentor"}, {"stone", "Tournament/Avatars/default"},
                          {"", "Tournament/Avatars/default"},      {"../81", "Tournament/Avatars/default"}};
    for (const Case& c : cases) {
        TournamentPlayerInfoView* row = Row(Bot(c.id, 10, std::nullopt, "Stone Bob"));
        EXPECT_EQ(Avatar(row), c.sprite) << "id \"" << c.id << "\"";
        // With no photo address the entry keeps its own name; only the default address turns it
        // into a player number.
        EXPECT_EQ(Name(row), "Stone Bob") << "id \"" << c.id << "\"";
        row->Release();
    }
    EXPECT_FALSE(logs->Has(engine::LogLevel::Error, "")) << "no id is read as a number where it is none";
}

TEST_F(LeaderboardRowsTest, ThePlayersOwnRowIsYouAndKeepsItsAddress) {
    auto player = UsePlayer(LeagueType::Quella);
    // On an opponent this address would give a player number as the name, so the check below shows
    // that being the player takes precedence.
    player->PhotoUrl = "default";
    TournamentPlayerInfoView* row = Row(player);
    EXPECT_EQ(Name(row), "You");
    // The row writes You on its label only; the entry keeps its lower-case name.
    EXPECT_EQ(player->DisplayedName, "you") << "the table's entry is not renamed";
}

TEST_F(LeaderboardRowsTest, BadgesShowMembershipOrPrestigeButNotOnAPlaceholder) {
    struct Case {
        const char* name;
        bool subscribed;
        int prestige;
        int score;
        bool badge;
        const char* sprite;
        const char* number;
    };
    // Membership decides the picture even when there is prestige, and the number appears only for
    // a prestige above 0: a member at prestige 3 shows the member badge with a 3. A score of -1
    // marks an opponent not started and hides the badge whatever the prestige. The texts of the
    // last two cases are not compared.
    const Case cases[] = {{"member at prestige 0", true, 0, 10, true, PlayerInfoView::SubscribedBadge, ""},
                          {"prestige 2", false, 2, 10, true, PlayerInfoView::PrestigeBadge, "2"},
                          {"member at prestige 3", true, 3, 10, true, PlayerInfoView::SubscribedBadge, "3"},
                          {"neither", false, 0, 10, false, "", ""},
                          {"prestige 2, not started", false, 2, -1, false, "", ""}};
    for (const Case& c : cases) {
        auto entry = Bot("30", c.score, std::nullopt);
        entry->IsSubscribed = c.subscribed;
        entry->SetPrestige(c.prestige);
        TournamentPlayerInfoView* row = Row(entry);
        EXPECT_EQ(row->PrestigeSprite->gameObject()->activeSelf(), c.badge) << c.name;
        if (c.badge) {
            EXPECT_EQ(row->PrestigeSprite->sprite, c.sprite) << c.name;
            EXPECT_EQ(row->PrestigeValue->TextValue(), c.number) << c.name;
        }
        row->Release();
    }
}

TEST_F(LeaderboardRowsTest, AnOpponentNotStartedShowsTheLookingTextAndNothingElse) {
    TournamentPlayerInfoView* row = Row(Bot("30", -1, std::nullopt));
    // The looking text is switched through its renderer while the other labels are switched
    // through their objects, so the two are checked differently.
    EXPECT_TRUE(row->_lookingText->MeshRender()->enabled());
    EXPECT_FALSE(row->TextName->gameObject()->activeSelf());
    EXPECT_FALSE(row->TextScores->gameObject()->activeSelf());
    EXPECT_FALSE(row->_heroCardViewFirst->gameObject()->activeSelf());
    EXPECT_EQ(Avatar(row), PhotoView::DefaultSprite());

    TournamentPlayerInfoView* started = Row(Bot("31", 5, std::nullopt));
    EXPECT_FALSE(started->_lookingText->MeshRender()->enabled());
    EXPECT_TRUE(started->TextName->gameObject()->activeSelf());
    EXPECT_TRUE(started->_heroCardViewSecond->SpriteHeroIcon->enabled());
    // The third slot of the entry is None: its icon is off but the board behind it stays.
    EXPECT_FALSE(started->_heroCardViewThird->SpriteHeroIcon->enabled())
        << "an empty slot shows its board only";
    EXPECT_TRUE(started->_heroCardViewThird->SpriteBackground->enabled());
}

TEST_F(LeaderboardRowsTest, ScoresArePlainDuringTheFirstRunAndShortAfterIt) {
    // Set before the row is filled, as filling is what picks the score format and decides whether
    // the line-up shows.
    Tutorial::SetIsGiftGiven(false);
    TournamentPlayerInfoView* tutorial = Row(Bot("30", 1234567, std::nullopt));
    EXPECT_EQ(tutorial->TextScores->TextValue(), "1234567");
    EXPECT_FALSE(tutorial->_heroCardViewFirst->SpriteBackground->enabled()) << "no line-up before the gift";
    tutorial->Release();
    Tutorial::SetIsGiftGiven(true);
    // The same entry values as before, so the change from 1234567 to 1.23M comes from the gift
    // alone.
    TournamentPlayerInfoView* later = Row(Bot("30", 1234567, std::nullopt));
    EXPECT_EQ(later->TextScores->TextValue(), "1.23M");
    EXPECT_TRUE(later->_heroCardViewFirst->SpriteBackground->enabled());
}

TEST_F(LeaderboardRowsTest, TheNewMarkShowsOnTheFirstFillingOnly) {
    auto entry = Bot("30", 0, std::nullopt);
    League().SetNewPlayers({entry});
    // Looks the entry up by user id in the league's current list, so the answer can change between
    // the two fillings.
    auto isNew = [](const std::shared_ptr<LeaderboardData>& e) {
        for (const auto& row : League().NewPlayers())
            if (row->UserId == e->UserId)
                return true;
        return false;
    };
    for (int filling = 1; filling <= 2; ++filling) {
        TournamentPlayerInfoView* row = Row(entry);
        // The list is read after Row() has filled the row, so filling alone must not yet take the
        // entry off the new players; otherwise the first pass would show no mark.
        row->SetNewPlayer(isNew(entry));
        EXPECT_EQ(row->_newSprite->activeSelf(), filling == 1) << "filling " << filling;
        row->Release();
    }
    TournamentPlayerInfoView* waiting = Row(Bot("31", -1, std::nullopt));
    // The mark is asked for outright here, and the row still refuses it because a score of -1
    // makes it a placeholder.
    waiting->SetNewPlayer(true);
    EXPECT_FALSE(waiting->_newSprite->activeSelf()) << "no mark on a placeholder";
}

TEST_F(LeaderboardRowsTest, ALockedHeroWithoutCardsIsGreyedAndFaded) {
    auto hero = HeroesController::Instance().GetHero(HeroId::Hero02);
    // The faded icon needs a hero that is both locked and without cards, so the lock is asserted
    // first and the card count set to 0 next.
    ASSERT_TRUE(hero && hero->IsLocked());
    hero->heroCardsHolder->_availableCardsCount = 0;
    TournamentPlayerInfoView* row = Row(Bot("30", 10, std::nullopt));
    const std::string sprite = Hero::GetSpriteName(HeroId::Hero02).value();
    // Hero02 stands second in the entries made by Bot, hence the second card view. Its icon takes
    // the locked picture at an alpha of 200/255, about 0.78, while the board behind is unchanged.
    EXPECT_EQ(row->_heroCardViewSecond->SpriteHeroIcon->sprite, sprite + "_lock");
    EXPECT_FLOAT_EQ(row->_heroCardViewSecond->SpriteHeroIcon->color.a, 200.0f / 255.0f);
    EXPECT_EQ(row->_heroCardViewSecond->SpriteBackground->sprite, LeaderboardHeroCardView::Board);
    // The row is released and filled again so that the new card count is read. If the pool hands
    // back the same row, this also shows that the picture and the alpha are reset.
    row->Release();
    hero->heroCardsHolder->_availableCardsCount = 1;
    row = Row(Bot("30", 10, std::nullopt));
    EXPECT_EQ(row->_heroCardViewSecond->SpriteHeroIcon->sprite, sprite) << "a card in hand shows the hero";
    EXPECT_FLOAT_EQ(row->_heroCardViewSecond->SpriteHeroIcon->color.a, 1.0f);
}

TEST_F(LeaderboardRowsTest, NoEntryIsAnErrorAndLeavesTheRowAsItWas) {
    TournamentPlayerInfoView* row = Row(Bot("150", 18450, "default"));
    row->Set(nullptr);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Null is not expected"));
    // The earlier name is still there, so a null entry is turned away before anything on the row
    // is cleared.
    EXPECT_EQ(Name(row), "Player 18450");
    auto* result = PoolObjects::Get<TournamentResultPlayerInfoView>();
    result->Set(nullptr);
    // One error from each kind of row makes two in all.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, "Null is not expected"), 2);
}

TEST_F(LeaderboardRowsTest, ShowingARowChangesNothingInTheTable) {
    auto entry = Bot("30", 5000, std::nullopt);
    // A cap of 0 means none has been drawn yet, so one drawn while showing the row would be
    // noticed.
    entry->SetMaxScore(0);
    entry->SetPrestige(2);
    // Read after the prestige is set, because that may itself change the line-up; only a change
    // made by showing the row should fail the test.
    const std::string heroes = entry->Heroes->ToString();
    const int superBots = Cache().SuperBots;
    Row(entry);
    EXPECT_EQ(entry->MaxScore(), 0) << "no cap is drawn for a shown row";
    EXPECT_EQ(Cache().SuperBots, superBots);
    EXPECT_EQ(entry->Heroes->ToString(), heroes);
}

TEST_F(LeaderboardRowsTest, ResultRowsShowTheEntryAndAreTakenAgainFromThePool) {
    auto* row = PoolObjects::Get<TournamentResultPlayerInfoView>();
    row->Set(Bot("150", 1234567, "default"));
    EXPECT_EQ(row->TextRank->TextValue(), "4.");
    EXPECT_EQ(row->TextName->TextValue(), "Player 18450");
    EXPECT_EQ(row->TextScores->TextValue(), "1.23M");
    EXPECT_EQ(row->Photo->Sprite(), PhotoView::DefaultSprite());
    PoolObjects::Release(row);
    // The same pointer comes back, so the pool reuses the object instead of building another. The
    // marked kind is checked separately below.
    EXPECT_EQ(PoolObjects::Get<TournamentResultPlayerInfoView>(), row) << "the released row is used again";
    auto* marked = PoolObjects::Get<TournamentResultMarkedPlayerInfoView>();
    PoolObjects::Release(marked);
    EXPECT_EQ(PoolObjects::Get<TournamentResultMarkedPlayerInfoView>(), marked);
}

TEST_F(LeaderboardRowsTest, ThePlainRowWritesPlaceNameAndShortScore) {
    // Inherits the constructors so that the test can make a player directly from place, name,
    // score and id.
    struct Player : AbstractPlayer {
        using AbstractPlayer::AbstractPlayer;
    };
    auto* go = engine::GameObject::Create("Row", nullptr, false);
    auto* row = go->AddComponent<AbstractLeaderboardRow>();
    go->SetActive(true);
    // Runs a frame with no labels assigned, which produces the two warnings checked next. The
    // labels are attached only afterwards.
    Step();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Place label is missing"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Score label is missing"));
    row->placeLabel =
        engine::GameObject::Create("Place", go->transform(), true)->AddComponent<Marvolt::Text>();
    row->scoreLabel =
        engine::GameObject::Create("Score", go->transform(), true)->AddComponent<Marvolt::Text>();
    // Place 7 is written as 7. with a dot, and 4500000 as 4.5M without a trailing zero.
    row->Initialization(Player(7, "Ann", 4500000, "9"), true);
    EXPECT_EQ(row->placeLabel->TextValue(), "7.");
    EXPECT_EQ(row->scoreLabel->TextValue(), "4.5M");
    row->OnReturnToPool();
    // Going back to the pool empties the label, so the next user of the row does not start with
    // the old place.
    EXPECT_EQ(row->placeLabel->TextValue(), "");
    // Without a row to copy from the factory gives back null, so its callers have to be ready for
    // that.
    EXPECT_EQ(FactoryLeaderboardRow::Get(Player(1, "A", 1, "1"), nullptr, {}), nullptr);
}

} // namespace
