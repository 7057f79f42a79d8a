/*
 * Ties each listed record class to a maker of its sample and to a function that loads and saves
 * the class again, so that one loop can treat them all alike. Golden builds an entry and hides the
 * class behind plain byte images; Table collects the entries and hands out the same list on each
 * call. A caller takes an entry, gets the sample's bytes from sample, or passes a parsed document
 * to reSave and compares what comes back. GoldenName turns the entry's class name into the name of
 * its file.
 */
#pragma once
// The sample record of every class with a golden file, tests/data/records/<full name>.nrbf:
// each saved class of the game (its sample comes from its subsystem's test folder, as
// board/BoardRecordSamples.h) and three records of the codec's own checks. The golden-file
// test holds this table against the record classes the game declares, and the decoder's
// fuzz target decodes every class of it.

#include "foundation/NrbfSamples.h"
#include "board/BoardRecordSamples.h"
#include "chests/ChestsRecordSamples.h"
#include "heroes/HeroRecordSamples.h"
#include "missions/MissionRecordSamples.h"
#include "services/ServicesRecordSamples.h"
#include "settings/SettingsRecordSamples.h"
#include "store/StoreRecordSamples.h"
#include "tournament/TournamentRecordSamples.h"
#include "tutorials/TutorialRecordSamples.h"

#include "foundation/Nrbf.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace golden_records {

// The saved classes of the codec's own checks are in this namespace; every other record
// class is one of the game's.
inline constexpr std::string_view kCodecChecks = "Marvolt.Brickmoor.Checks.";

// Taking the first characters works for a name shorter than the prefix too: substr stops at the
// end of the name and the comparison is false. The prefix ends in a dot, so a namespace that
// merely starts with the same letters does not match.
inline bool IsCodecCheck(std::string_view fullName) {
    return fullName.substr(0, kCodecChecks.size()) == kCodecChecks;
}

// The name of a class's golden file without ".nrbf": the saved full name, without the
// namespace for the codec's checks.
inline std::string GoldenName(std::string_view fullName) {
    // For the full name "Marvolt.Brickmoor.Checks.Sample" the 25 characters of the prefix are cut
    // and "Sample" is left; a name outside that namespace comes back whole. The check also guards
    // the cut, because substr throws when it starts past the end. The result is a copy and does
    // not depend on the argument's storage.
    return std::string(IsCodecCheck(fullName) ? fullName.substr(kCodecChecks.size()) : fullName);
}

struct GoldenRecord {
    // A pointer, because type_info cannot be copied and entries are. What typeid refers to lives
    // until the program ends, so nobody has to own or free it.
    const std::type_info* type;
    std::string className;                        // the saved full name
    // A std::function, since it carries the maker it was built with. The function below captures
    // nothing and can be a plain pointer. Each call makes a new record, so a change to one sample
    // does not reach the next.
    std::function<std::vector<uint8_t>()> sample; // the image of the sample record
    // Loads a record of the class from a parsed image and saves it again; throws FormatError.
    std::vector<uint8_t> (*reSave)(const Marvolt::Nrbf::Document&);
};

// The maker's type has to be exactly a function returning shared_ptr<T>, so an entry that pairs a
// class with the maker of another does not compile. The maker must not return null, because its
// result is dereferenced at once; the temporary pointer keeps the record alive until Encode is
// done. Nothing is made or encoded while the entry is built, only when sample is called.
template <class T> GoldenRecord Golden(std::shared_ptr<T> (*make)()) {
    return {&typeid(T), std::string(T::NrbfClass().fullName),
            [make] { return Marvolt::Nrbf::Encode(*make()); },
            [](const Marvolt::Nrbf::Document& doc) {
                // Decode can give a null record. That becomes an empty image, so a comparison with
                // real bytes fails in the ordinary way and null is not dereferenced.
                auto record = Marvolt::Nrbf::Decode<T>(doc);
                return record ? Marvolt::Nrbf::Encode(*record) : std::vector<uint8_t>();
            }};
}

// The table is a static inside an inline function: it is built at the first call, once even when
// several threads call it, and shared by all sources that include this header. The reference stays
// valid until the program ends.
inline const std::vector<GoldenRecord>& Table() {
    using namespace Marvolt::Brickmoor::Checks;
    namespace Offers = Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem;
    // A new saved class needs a maker in its subsystem's samples and a row here. The class is
    // named explicitly in each row, and its saved name is read from the class itself, so it is not
    // typed a second time. Where a row has a lambda, the plus sign turns it into the plain
    // function pointer that Golden takes.
    static const std::vector<GoldenRecord> table = {
        Golden<Sample>(MakeSample),
        Golden<Empty>(+[] { return std::make_shared<Empty>(); }),
        Golden<Drawing>(MakeDrawing),
        Golden<Index>(board_testing::MakeSampleIndex),
        Golden<ContentData>(board_testing::MakeSampleContentData),
        Golden<CellData>(board_testing::MakeSampleCellData),
        Golden<BoardData>(board_testing::MakeSampleBoardData),
        Golden<MatchingData>(board_testing::MakeSampleMatchingData),
        Golden<SessionData>(board_testing::MakeSampleSessionData),
        Golden<RepaintData>(board_testing::MakeSampleRepaintData),
        Golden<ProgressData>(board_testing::MakeSampleProgressData),
        Golden<ProgressInfo>(board_testing::MakeSampleProgressInfo),
        Golden<HeroUpgradeLevelInfo>(heroes_testing::MakeSampleHeroUpgradeLevelInfo),
        Golden<Rarity>(heroes_testing::MakeSampleRarity),
        Golden<SkillLevelInfo>(heroes_testing::MakeSampleSkillLevelInfo),
        Golden<SkillInfo>(heroes_testing::MakeSampleSkillInfo),
        Golden<HeroInfo>(heroes_testing::MakeSampleHeroInfo),
        Golden<HeroCardsHolder>(heroes_testing::MakeSampleHeroCardsHolder),
        Golden<Hero>(heroes_testing::MakeSampleHero),
        Golden<HeroesData>(heroes_testing::MakeSampleHeroesData),
        Golden<ModifyScore>(heroes_testing::MakeSampleModifyScore),
        Golden<AddUndo>(heroes_testing::MakeSampleAddUndo),
        Golden<AddDestroy>(heroes_testing::MakeSampleAddDestroy),
        Golden<AddShuffle>(heroes_testing::MakeSampleAddShuffle),
        Golden<AddChange>(heroes_testing::MakeSampleAddChange),
        Golden<TurnIntoBuild>(heroes_testing::MakeSampleTurnIntoBuild),
        Golden<RepaintAround>(heroes_testing::MakeSampleRepaintAround),
        Golden<RepaintAll>(heroes_testing::MakeSampleRepaintAll),
        Golden<SkillTypes>(heroes_testing::MakeSampleSkillTypes),
        Golden<HeroLevel>(heroes_testing::MakeSampleHeroLevel),
        Golden<Brickmoor::Consumable>(store_testing::MakeSampleConsumable),
        Golden<Brickmoor::Reward>(store_testing::MakeSampleReward),
        Golden<AdsChest>(store_testing::MakeSampleAdsChest),
        Golden<StoreData>(store_testing::MakeSampleStoreData),
        Golden<PendingHeroCards>(chests_testing::MakeSamplePendingHeroCards),
        Golden<PendingChest>(chests_testing::MakeSamplePendingChest),
        Golden<PendingChestsData>(chests_testing::MakeSamplePendingChestsData),
        Golden<RouletteData>(chests_testing::MakeSampleRouletteData),
        Golden<DailyRewardData>(chests_testing::MakeSampleDailyRewardData),
        Golden<Heroes>(tournament_testing::MakeSampleHeroes),
        Golden<LeaderboardData>(tournament_testing::MakeSampleLeaderboardData),
        Golden<RestLeaderBoardCache>(tournament_testing::MakeSampleRestLeaderBoardCache),
        Golden<TournamentData>(tournament_testing::MakeSampleTournamentData),
        Golden<TutorialData>(tutorials_testing::MakeSampleTutorialData),
        Golden<SettingsData>(startup_testing::MakeSampleSettingsData),
        Golden<StatisticsData>(services_testing::MakeSampleStatisticsData),
        Golden<AnalyticsData>(services_testing::MakeSampleAnalyticsData),
        Golden<NotificationData>(services_testing::MakeSampleNotificationData),
        Golden<Marvolt::Advertisement::AdvertisementData>(services_testing::MakeSampleAdvertisementData),
        Golden<RestData>(services_testing::MakeSampleRestData),
        Golden<BuildData>(heroes_testing::MakeSampleBuildData),
        Golden<BuildingsData>(heroes_testing::MakeSampleBuildingsData),
        Golden<Missions::Progress>(missions_testing::MakeSampleProgress),
        Golden<Missions::HoldSteps>(missions_testing::MakeSampleHoldSteps),
        Golden<Missions::MakeLevel>(missions_testing::MakeSampleMakeLevel),
        Golden<Missions::MatchTileCountWithType>(missions_testing::MakeSampleMatchTileCountWithType),
        Golden<Missions::DestroyCellCountOfLevel>(missions_testing::MakeSampleDestroyCellCountOfLevel),
        Golden<Missions::UseUndo>(missions_testing::MakeSampleUseUndo),
        Golden<Missions::UseShuffle>(missions_testing::MakeSampleUseShuffle),
        Golden<Missions::UseDestroy>(missions_testing::MakeSampleUseDestroy),
        Golden<Missions::UseChange>(missions_testing::MakeSampleUseChange),
        Golden<Missions::MissionSpecialReward>(missions_testing::MakeSampleMissionSpecialReward),
        Golden<Missions::MissionSpecial>(missions_testing::MakeSampleMissionSpecial),
        Golden<Missions::MissionsPack>(missions_testing::MakeSampleMissionsPack),
        Golden<StoreHeroesData>(heroes_testing::MakeSampleStoreHeroesData),
        Golden<Offers::SpecialOffersPack>(store_testing::MakeSampleSpecialOffersPack),
        Golden<Offers::TwoOffer>(store_testing::MakeSampleTwoOffer),
        Golden<Offers::LegendaryOffer>(store_testing::MakeSampleLegendaryOffer),
        Golden<Offers::EpicOffer>(store_testing::MakeSampleEpicOffer),
        Golden<Offers::OneChestAndHardWithCards>(store_testing::MakeSampleOneChestAndHardWithCards),
        Golden<Offers::BonusOfferWithConsumables>(store_testing::MakeSampleBonusOfferWithConsumables),
        Golden<Offers::StartPackOneChestPlusSoft>(store_testing::MakeSampleStartPackOneChestPlusSoft),
        Golden<MovieRewardElement>(+[] {
            // The values have to stay fixed, because the golden file holds the image of this very
            // record; another amount here would no longer match it.
            return std::make_shared<MovieRewardElement>(MovieRewardType::Soft, 68, RewardRarity::Common);
        }),
    };
    return table;
}

} // namespace golden_records
