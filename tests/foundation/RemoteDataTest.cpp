/*
 * Checks how settings fetched from a server reach the game. A refresh downloads a JSON document
 * and writes it to a cache file; the fields of RemoteData take their values from that file at the
 * first use in a run, so a download shows only after the next launch, which Restart() plays. Tests
 * either serve an answer from a local server or write the cache file themselves, then restart,
 * clear the log and read a field. The order matters, as warnings about bad values appear at that
 * first read.
 */
#include "foundation/RemoteData.h"
#include "foundation/HttpSettings.h"
#include "foundation/NetworkTestServer.h"
#include "foundation/RemoteSettings.h"
#include "support/EngineFixture.h"

#include "engine/Platform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using engine::LogLevel;
using Marvolt::HttpSettings;
using Marvolt::RemoteData;
using Marvolt::RemoteSettings;
using network_test::Answer;
using network_test::Reply;
using network_test::TestServer;

namespace {

// Every remote key the game ships with, written out by hand: number, key, field, type, default.
struct ShippedRow {
    // Counts from 1 in the order of the code's table, so a row that was moved or left out shows at
    // once.
    int number;
    const char* key;
    const char* field;
    const char* type;
    const char* defaultValue;
};
// A second copy of the code's table, compared with it row by row, so the order must be the same.
// Key and field may differ: the document says destroy1Cost where the code says destroyCost1. A new
// setting needs a row here and a higher total in the test below, and a new int or float also
// raises the count of numbers in the range test.
const ShippedRow ShippedTable[] = {
    {1, "countVideoForUseDestroy", "countVideoForUseDestroy", "int", "5"},
    {2, "countVideoForUseChange", "countVideoForUseChange", "int", "5"},
    {3, "countVideoForUseShuffle", "countVideoForUseShuffle", "int", "10"},
    {4, "countStepsForDealerShowing", "countStepsForDealerShowing", "int", "60"},
    {5, "timeOfEasyMatchingFromDealer", "timeOfEasyMatchingFromDealer", "int", "60"},
    {6, "countVideoForUseUndo", "countVideoForUseUndo", "int", "3"},
    {7, "delayForAwakeBoardAnim", "delayForAwakeBoardAnim", "int", "10"},
    {8, "middleChestHardCost", "middleChestCostHard", "int", "25"},
    {9, "highChestHardCost", "highChestCostHard", "int", "75"},
    {10, "legendaryChestHardCost", "legendaryChestCostHard", "int", "320"},
    {11, "destroy1Cost", "destroyCost1", "int", "350"},
    {12, "destroy3Cost", "destroyCost3", "int", "950"},
    {13, "destroy10Cost", "destroyCost10", "int", "2400"},
    {14, "changeCost", "changeCost1", "int", "350"},
    {15, "change3Cost", "changeCost3", "int", "950"},
    {16, "change10Cost", "changeCost10", "int", "2400"},
    {17, "shuffle1Cost", "shuffleCost1", "int", "160"},
    {18, "shuffle3Cost", "shuffleCost3", "int", "450"},
    {19, "shuffle10Cost", "shuffleCost10", "int", "1200"},
    {20, "undo1Cost", "undoCost1", "int", "160"},
    {21, "undo3Cost", "undoCost3", "int", "450"},
    {22, "undo10Cost", "undoCost10", "int", "1200"},
    {23, "hardPack1Count", "hardCountPack1", "int", "80"},
    {24, "hardPack2Count", "hardCountPack2", "int", "500"},
    {25, "hardPack3Count", "hardCountPack3", "int", "1200"},
    {26, "hardPack4Count", "hardCountPack4", "int", "2500"},
    {27, "hardPack5Count", "hardCountPack5", "int", "6500"},
    {28, "hardPack6Count", "hardCountPack6", "int", "14000"},
    {29, "starterPackDuration", "starterPackDuration", "int", "48"},
    {30, "specialOffersDelay", "specialOffersDelay", "float", "15"},
    {31, "specialOffersBigDelay", "specialOffersBigDelay", "float", "259200"},
    {32, "freeGiftDelay", "freeGiftDelay", "float", "0.083333336"},
    {33, "changeFreeGiftDelay", "changeFreeGiftDelay", "float", "0.083333336"},
    {34, "securityHelperSecretKey", "securityHelperSecretKey", "string", ""},
    {35, "cheatsEnabled", "cheatsEnabled", "bool", "false"},
    {36, "missionHardGrantCooldown", "missionHardGrantCooldown", "int", "4"},
    {37, "missionNormalGrantCooldown", "missionNormalGrantCooldown", "int", "2"},
    {38, "missionEasyGrantCooldown", "missionEasyGrantCooldown", "float", "2"},
    {39, "missionChangeCooldown", "missionChangeCooldown", "int", "3"},
    {40, "missionSpecialGrantCooldown", "missionSpecialGrantCooldown", "int", "4"},
    {41, "interstialDelay", "InterstitialDelay", "float", "0.05"},
    {42, "interstialDelayAfterStart", "InterstitialDelayAfterStart", "float", "0.008333334"},
    {43, "missionResetAdsTime", "MissionResetTimeForAds", "float", "30"},
    {44, "TournamentLength", "TournamentLength", "int", "24"},
    {45, "HardCountFirstGroup", "HardCountFirstGroup", "int", "5"},
    {46, "HardCountSecondGroup", "HardCountSecondGroup", "int", "3"},
    {47, "HardCountThirdGroup", "HardCountThirdGroup", "int", "0"},
    {48, "SoftCountFirstGroup", "SoftCountFirstGroup", "int", "1500"},
    {49, "SoftCountSecondGroup", "SoftCountSecondGroup", "int", "900"},
    {50, "SoftCountThirdGroup", "SoftCountThirdGroup", "int", "450"},
    {51, "SoftCountForOneHard", "SoftCountForOneHard", "int", "17"},
    {52, "BuildingMaxLevel", "BuildingUpdateMaxLevel", "int", "11"},
    {53, "TenLevelBuildingFirstLevelSoft", "TenLevelBuildingFirstLevelSoft", "int", "6"},
    {54, "BuildingsUpgradeCost", "BuildingsUpgradeCost", "int", "68"},
    {55, "AllBuildingsCollectGemsCount", "AllBuildingsCollectGemsCount", "int", "70"},
    {56, "LevelBuldingToMissionComplete", "LevelBuldingToMissionComplete", "int", "4"},
    {57, "TutorialNeedPositionUpCount", "TutorialNeedPositionUpCount", "int", "3"},
    {58, "SellHeroCardsTime", "SellHeroCardsTime", "float", "12"},
    {59, "SellCommonHeroPrice", "SellCommonHeroPrice", "int", "2"},
    {60, "SellRareHeroPrice", "SellRareHeroPrice", "int", "20"},
    {61, "SellEpicHeroPrice", "SellEpicHeroPrice", "int", "1000"},
    {62, "SellCommonHeroCount", "SellCommonHeroCount", "int", "50"},
    {63, "SellRareHeroCount", "SellRareHeroCount", "int", "20"},
    {64, "SellEpicHeroCount", "SellEpicHeroCount", "int", "10"},
    {65, "EasyStepsAfterTutorialCount", "EasyStepsAfterTutorialCount", "int", "30"},
    {66, "HardCountForReset", "HardCountForReset", "int", "80"},
    {67, "ShowSubscribeProposeInStart", "ShowSubscribeProposeInStart", "bool", "false"},
    {68, "ShowSubscribeProposeInGame", "ShowSubscribeProposeInGame", "bool", "true"},
    {69, "ShowSpecialOffersPopup", "ShowSpecialOffersPopup", "bool", "true"},
    {70, "CanShowInterstitial", "CanShowInterstitial", "bool", "true"},
    {71, "DealerShownDelay", "DealerShownDelay", "int", "5"},
    {72, "SpinRouleteHardCost", "SpinRouleteHardCost", "int", "10"},
    {73, "SpinRouleteAdsCount", "SpinRouleteAdsCount", "int", "3"},
    {74, "SpinRouleteAdsRestoreTime", "SpinRouleteAdsRestoreTime", "int", "4"},
    {75, "CloseTutorialSubscribeDelay", "CloseTutorialSubscribeDelay", "float", "0"},
};

// What the code's table says of one entry, with the value the field holds now.
struct CodeRow {
    std::string key, field, type;
    std::string value; // the field's current value, as text
    bool equalsDefault;
};

// The type arrives as the text of the macro argument, so only std::string needs another name to
// match the hand-written table.
std::string TypeName(const char* cppType) {
    return std::string(cppType) == "std::string" ? "string" : cppType;
}
std::string Text(int v) { return std::to_string(v); }
std::string Text(float v) {
    std::ostringstream s;
    // Nine significant digits are enough to tell any two floats apart, so equal texts mean equal
    // values.
    s.precision(9);
    s << v;
    return s.str();
}
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(const std::string& v) { return v; }

// Reads the remote values (at their first use) and lists every field of the code's table.
std::vector<CodeRow> CodeTable() {
    std::vector<CodeRow> rows;
// The table is a macro that calls its argument once per setting, which is why a new field is
// listed without a change here. ROW is undefined afterwards because it is defined again with
// another body further down.
#define ROW(field, key, type, defaultValue, lowest, highest)                                                 \
    rows.push_back({key, #field, TypeName(#type), Text(RemoteData::field.value()), false});
    MARVOLT_REMOTE_DATA_TABLE(ROW)
#undef ROW
    return rows;
}

// The shipped default read as the field's type, as text in the same form as Text().
std::string ShippedDefault(const ShippedRow& row) {
    std::string type = row.type;
    if (type == "int")
        return Text(std::stoi(row.defaultValue));
    // The text goes through a float and back, as the field's value does. 0.05 becomes 0.0500000007
    // on both sides, where the raw text would not match.
    if (type == "float")
        return Text(std::stof(row.defaultValue));
    // Returned directly and not through Text: a const char* would pick the bool overload there and
    // come out as "true".
    return row.defaultValue;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The old content is replaced as a whole, and binary mode writes the text byte for byte. The
    // folder must exist, since opening a stream creates none.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::filesystem::path CacheFile() {
    // Built from the name the code itself uses, so the tests write and look for the very file that
    // is read at launch.
    return std::filesystem::path(engine::Platform::persistentDataPath()) / RemoteSettings::CacheFileName;
}

class RemoteDataTest : public testing_support::EngineFixture {
protected:
    // Points the settings document at a local server (the address is reset with every run).
    void UseServer(const TestServer& server) {
        // Restart() drops this address, so a test that refreshes after a restart has to call
        // UseServer again.
        HttpSettings::RemoteSettings().url = server.Url("/settings.json");
        // The test authority makes the "server" certificate acceptable, while the "untrusted" and
        // "wronghost" ones are still refused.
        HttpSettings::RemoteSettings().caFile = network_test::DataFile("ca.pem");
        HttpSettings::RemoteSettings().totalTimeoutMs = 20000; // a safety net on a busy machine
    }
    void RefreshAndWait() {
        RemoteSettings::Refresh();
        // The wait of 30 seconds is longer than the 20 seconds given to the request, so a stuck
        // request ends as a failed refresh before the wait gives up. A failing ASSERT leaves only
        // this helper; the test that called it goes on.
        ASSERT_TRUE(RemoteSettings::WaitForRefresh(std::chrono::seconds(30)));
    }
};

// Holds an int, a float, a text, a switch and a key that the code does not know. The unknown key
// is counted too, hence the "5 values" in the log.
const char* SettingsDocument = R"({"countVideoForUseDestroy": 7, "specialOffersDelay": 2.5,
    "securityHelperSecretKey": "k3y-never-shown", "ShowSubscribeProposeInStart": true, "unknownKey": 1})";

} // namespace

TEST_F(RemoteDataTest, WithNoRemoteValuesEveryFieldHasItsShippedDefault) {
    std::vector<CodeRow> code = CodeTable();
    // Must stop the test when it fails, because the loop reads both tables with the same index.
    ASSERT_EQ(code.size(), std::size(ShippedTable));
    ASSERT_EQ(code.size(), 75u);
    for (size_t i = 0; i < code.size(); ++i) {
        const ShippedRow& d = ShippedTable[i];
        SCOPED_TRACE("row " + std::to_string(d.number) + " " + d.key);
        EXPECT_EQ(d.number, static_cast<int>(i) + 1);
        EXPECT_EQ(code[i].key, d.key);
        EXPECT_EQ(code[i].field, d.field);
        EXPECT_EQ(code[i].type, d.type);
        EXPECT_EQ(code[i].value, ShippedDefault(d));
    }
    EXPECT_TRUE(RemoteData::securityHelperSecretKey->empty());
    EXPECT_FALSE(RemoteData::ShowSubscribeProposeInStart);
    // Reading the fields must not create the cache file; only a refresh does that.
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(RemoteDataTest, WithNoAddressSetRefreshDoesNothing) {
    ASSERT_TRUE(HttpSettings::RemoteSettings().url.empty()) << "the shipped settings name no address";
    RemoteSettings::Refresh();
    // With an empty address no request is begun at all, so there is nothing to wait for, no log
    // line and no cache file.
    EXPECT_FALSE(RemoteSettings::IsRefreshing());
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(RemoteData::countVideoForUseDestroy, 5);
    EXPECT_EQ(logs->Count(LogLevel::Info, "Remote settings"), 0);
}

TEST_F(RemoteDataTest, ARefreshedValueIsSeenAtTheNextLaunchAndNotBefore) {
    TestServer server("server", [](const std::string&) {
        return Answer(200, "Content-Type: application/json\r\n", SettingsDocument);
    });
    UseServer(server);
    // This read fixes the values of the run. Without it the test would be the same as the next
    // one, where the refresh comes first.
    EXPECT_EQ(RemoteData::countVideoForUseDestroy, 5); // first use: the values this run starts with
    RefreshAndWait();
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(logs->Has(LogLevel::Info, "Remote settings refreshed (5 values)"));
    EXPECT_TRUE(std::filesystem::exists(CacheFile()));
    // The file now holds 7, but the running game keeps 5, so a setting cannot change in the middle
    // of a session.
    EXPECT_EQ(RemoteData::countVideoForUseDestroy, 5);
    EXPECT_FALSE(RemoteData::ShowSubscribeProposeInStart);

    // The new run reads the cache file and takes over a value of each type. The setting that is
    // missing from the document keeps its default.
    Restart();
    EXPECT_EQ(RemoteData::countVideoForUseDestroy, 7);
    EXPECT_FLOAT_EQ(RemoteData::specialOffersDelay, 2.5f);
    EXPECT_TRUE(RemoteData::ShowSubscribeProposeInStart);
    EXPECT_EQ(RemoteData::securityHelperSecretKey.value(), "k3y-never-shown");
    EXPECT_EQ(RemoteData::countVideoForUseChange, 5); // not in the document: its default
    for (const auto& line : logs->Lines())
        EXPECT_EQ(line.text.find("k3y-never-shown"), std::string::npos) << line.text;
}

// At the first read the cache file already holds 7, and the answer must still be 5. The values of
// the run therefore have to be settled before the refresh writes the file, not when a field
// happens to be read.
TEST_F(RemoteDataTest, ARefreshBeforeTheFirstReadStillAppliesOnlyAtTheNextLaunch) {
    TestServer server("server", [](const std::string&) { return Answer(200, "", SettingsDocument); });
    UseServer(server);
    RefreshAndWait();
    ASSERT_TRUE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(RemoteData::countVideoForUseDestroy, 5);
    EXPECT_FALSE(RemoteData::ShowSubscribeProposeInStart);
}

TEST_F(RemoteDataTest, AFailedRefreshKeepsTheValuesOfTheLastGoodOne) {
    struct Case {
        const char* name;
        const char* certificate;
        Reply reply;
        const char* logged;
    };
    // The two certificate cases serve a valid document on purpose: if the certificate were not
    // checked, the value would become 7 and the test would fail.
    const Case cases[] = {
        {"error status", "server", Answer(500, "", "{}"), "Remote settings refresh failed: status 500"},
        {"not JSON", "server", Answer(200, "", "<html>"), "is not a JSON object"},
        {"JSON but no object", "server", Answer(200, "", "[1, 2]"), "is not a JSON object"},
        {"untrusted certificate", "untrusted", Answer(200, "", SettingsDocument),
         "Remote settings refresh failed"},
        {"certificate of another host", "wronghost", Answer(200, "", SettingsDocument),
         "Remote settings refresh failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 9 is neither the default 5 nor the served 7, so the value after the restart tells which
        // of the three was used. It is written anew for each case.
        WriteFile(CacheFile(), R"({"countVideoForUseDestroy": 9})");
        logs->Clear();
        TestServer server(c.certificate, [&](const std::string&) { return c.reply; });
        UseServer(server);
        RefreshAndWait();
        // These failures are logged as Info, not as warnings: the game goes on with the values it
        // has.
        EXPECT_TRUE(logs->Has(LogLevel::Info, c.logged)) << c.name;
        Restart();
        EXPECT_EQ(RemoteData::countVideoForUseDestroy, 9) << c.name;
    }
}

TEST_F(RemoteDataTest, BadKeptValuesFallBackToTheDefaultsWithAWarning) {
    struct Case {
        const char* name;
        const char* cache;
        const char* warning; // empty: none
        int countVideoForUseDestroy;
        bool cheatsEnabled;
    };
    // A file that cannot be read as an object loses all its values, while a bad value loses only
    // itself. 4294967296 is 2^32 and would become 0 if it were cut to 32 bits. 7.0 is accepted,
    // since its value is whole although it is written with a fraction.
    const Case cases[] = {
        {"damaged file", "{\"countVideoForUseDestroy\": 7",
         "Remote settings cache is damaged; using the built-in defaults", 5, false},
        {"not an object", "[7]", "Remote settings cache is damaged", 5, false},
        {"text for a number", R"({"countVideoForUseDestroy": "7"})",
         "Remote setting countVideoForUseDestroy is not a whole number; using its default", 5, false},
        {"fraction for a whole number", R"({"countVideoForUseDestroy": 7.5})",
         "Remote setting countVideoForUseDestroy is not a whole number", 5, false},
        {"whole number out of range", R"({"countVideoForUseDestroy": 4294967296})",
         "Remote setting countVideoForUseDestroy is not a whole number", 5, false},
        {"number for a switch", R"({"cheatsEnabled": 1})",
         "Remote setting cheatsEnabled is not true or false", 5, false},
        {"whole number written as 7.0", R"({"countVideoForUseDestroy": 7.0, "cheatsEnabled": true})", "", 7,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(CacheFile(), c.cache);
        Restart();
        // Cleared after the restart and before the first read: what the read logs is then all
        // there is, and the last case can demand that no warning was logged.
        logs->Clear();
        EXPECT_EQ(RemoteData::countVideoForUseDestroy, c.countVideoForUseDestroy) << c.name;
        EXPECT_EQ(RemoteData::cheatsEnabled, c.cheatsEnabled) << c.name;
        // A key that is in none of these files must keep its default, whatever is wrong with the
        // others.
        EXPECT_EQ(RemoteData::InterstitialDelay, 0.05f) << c.name;
        if (*c.warning)
            EXPECT_TRUE(logs->Has(LogLevel::Warning, c.warning)) << c.name;
        else
            EXPECT_TRUE(logs->Texts(LogLevel::Warning).empty()) << c.name;
    }
}

TEST_F(RemoteDataTest, TheSecretKeyNeverReachesTheLogEvenWhenMistyped) {
    struct Case {
        const char* name;
        const char* cache;
        const char* warning;
    };
    // In the first case the marker text stands under an unrelated key, so a message that quoted
    // the document would show it. In the second the list makes the whole cache count as damaged,
    // not just the one key.
    const Case cases[] = {
        {"a number for the text", R"({"securityHelperSecretKey": 31337, "x": "k3y-never-shown"})",
         "Remote setting securityHelperSecretKey is not a text"},
        {"the text in a list", R"({"securityHelperSecretKey": ["k3y-never-shown"]})",
         "Remote settings cache is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(CacheFile(), c.cache);
        Restart();
        logs->Clear();
        EXPECT_TRUE(RemoteData::securityHelperSecretKey->empty());
        EXPECT_TRUE(logs->Has(LogLevel::Warning, c.warning));
        for (const auto& line : logs->Lines())
            EXPECT_EQ(line.text.find("k3y-never-shown"), std::string::npos) << line.text;
    }
}

namespace {

// A document of nested arrays (or objects, each the only value of "a") depth deep.
std::string Nested(size_t depth, bool objects) {
    std::string text;
    // An object level takes six characters, five to open and one to close, and an array level
    // takes two. The reserve covers the larger form, so long texts grow without being copied.
    // Nested(2, true) gives {"a":{"a":7}}.
    text.reserve(depth * 6);
    for (size_t i = 0; i < depth; ++i)
        text += objects ? "{\"a\":" : "[";
    text += "7";
    for (size_t i = 0; i < depth; ++i)
        text += objects ? "}" : "]";
    return text;
}

} // namespace

// Settings are a flat table, so any value that is itself a list or an object makes the whole
// answer unacceptable. The very deep bodies also check that the depth is noticed before the
// document is read in full, and the last one that a single extra level is enough.
TEST_F(RemoteDataTest, AnAnswerNestedDeeperThanATableIsRefusedBeforeItIsReadAndTheKeptValuesStay) {
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"arrays 10,000 deep", Nested(10000, false)},
        {"objects 10,000 deep", Nested(10000, true)},
        {"arrays 100,000 deep", Nested(100000, false)},
        {"objects 100,000 deep", Nested(100000, true)},
        {"a table with one value in a list",
         R"({"countVideoForUseDestroy": [7], "countVideoForUseUndo": 4})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(CacheFile(), R"({"countVideoForUseDestroy": 9})");
        Restart();
        logs->Clear();
        TestServer server("server", [&](const std::string&) { return Answer(200, "", c.body); });
        // Called after the restart above, which had reset the address.
        UseServer(server);
        RefreshAndWait();
        // A refused document is logged as a warning, unlike the failed requests in the test above,
        // which are only Info.
        EXPECT_EQ(
            logs->Count(LogLevel::Warning, "Remote settings refresh refused: the settings document nests"), 1)
            << c.name;
        Restart();
        EXPECT_EQ(RemoteData::countVideoForUseDestroy, 9) << c.name << ": the kept value";
        // The last case offers 4 for this key beside the list. Getting 3 shows that the good part
        // of a refused document is not taken either, and that the old cache was left as it was.
        EXPECT_EQ(RemoteData::countVideoForUseUndo, 3) << c.name << ": the default";
    }
    // A cache nested as deep (written by an older version, say) is damaged: the defaults.
    WriteFile(CacheFile(), Nested(100000, true));
    Restart();
    logs->Clear();
    EXPECT_EQ(RemoteData::countVideoForUseDestroy, 5);
    EXPECT_TRUE(logs->Has(LogLevel::Warning, "Remote settings cache is damaged"));
}

TEST_F(RemoteDataTest, ANumberBeyondWhatAKeyCanHoldGivesItsDefaultWithAWarning) {
    struct Case {
        const char* name;
        const char* value;
        const char* warning;
    };
    // 1e19 lies beyond even a 64-bit integer, whose limit is about 9.2e18, so it is refused as not
    // whole before any range is looked at. The later cases are valid ints and fail on the range of
    // 0 to 1000000, the last of them by one.
    const Case cases[] = {
        {"1e19 for a whole number", "1e19",
         "Remote setting destroy1Cost is not a whole number; using its default"},
        {"-1e19 for a whole number", "-1e19", "Remote setting destroy1Cost is not a whole number"},
        {"a negative price", "-5",
         "Remote setting destroy1Cost is outside its range (0 to 1000000); using its default"},
        {"the lowest int", "-2147483648", "Remote setting destroy1Cost is outside its range"},
        {"a price beyond the wallets", "1000001", "Remote setting destroy1Cost is outside its range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number is put in as raw JSON text, so the reader meets it exactly as written. -1e300
        // fits a double but not a float, which ends near 3.4e38.
        const std::string document =
            std::string(R"({"destroy1Cost": )") + c.value + R"(, "specialOffersDelay": -1e300})";
        TestServer server("server", [&](const std::string&) { return Answer(200, "", document); });
        UseServer(server);
        RefreshAndWait();
        // The refresh stores the document with its bad numbers; they are judged when the new run
        // first reads them. That is why the log is cleared only after the restart.
        Restart();
        logs->Clear();
        EXPECT_EQ(RemoteData::destroyCost1, 350) << c.name;
        EXPECT_EQ(RemoteData::specialOffersDelay, 15.0f) << c.name << ": beyond a float";
        EXPECT_EQ(logs->Count(LogLevel::Warning, c.warning), 1) << c.name;
        EXPECT_TRUE(logs->Has(LogLevel::Warning, "Remote setting specialOffersDelay is not a number"))
            << c.name;
    }
}

namespace {

// A number of the code's table with its range and its field's value now.
struct RangeRow {
    std::string key;
    bool whole; // an int, else a float
    double lowest, highest;
    // A function and not a number, so that the same rows can be asked again after every restart
    // and give the value of the current run.
    std::function<double()> value;
};

template <class T>
void AddRange(std::vector<RangeRow>& rows, const char* key, std::function<T()> value, double lowest,
              double highest) {
    // Texts and switches have no range and add no row, which leaves 69 of the 75 settings.
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>)
        rows.push_back({key, std::is_same_v<T, int>, lowest, highest, [value] {
                            return double(value());
                        }});
}

std::vector<RangeRow> RangeRows() {
    using namespace Marvolt::RemoteDataRange;
    std::vector<RangeRow> rows;
// The type is given to AddRange explicitly, because the compiler could not work it out from a
// lambda passed as a std::function. The lambda needs no capture, as the field is static.
#define ROW(field, key, type, defaultValue, lowest, highest)                                                 \
    AddRange<type>(                                                                                          \
        rows, key, [] { return RemoteData::field.value(); }, lowest, highest);
    MARVOLT_REMOTE_DATA_TABLE(ROW)
#undef ROW
    return rows;
}

} // namespace

TEST_F(RemoteDataTest, EveryNumberIsTakenWithinItsRangeAndFallsBackToItsDefaultOutsideIt) {
    std::vector<RangeRow> rows = RangeRows();
    // The text and the five switches are the six settings missing here. The count guards against a
    // number that slips out of the range check unnoticed.
    ASSERT_EQ(rows.size(), 69u) << "every int and float of the table";
    std::vector<double> defaults;
    for (const RangeRow& row : rows) {
        // Taken while no cache file exists, so these are the true defaults. They must be collected
        // before the loop below writes its first file.
        defaults.push_back(row.value());
        EXPECT_GE(defaults.back(), row.lowest) << row.key << ": its default";
        EXPECT_LE(defaults.back(), row.highest) << row.key << ": its default";
        EXPECT_GE(row.lowest, 0) << row.key << ": no price, count or time is negative";
    }
    struct Case {
        const char* name;
        std::function<double(const RangeRow&)> value;
        bool taken;
    };
    // Both bounds belong to the range. Above it, an int needs only one more, but a float is
    // doubled: past 2^24 neighbouring floats are more than 1 apart, so adding 1 could round back
    // to the bound.
    const Case cases[] = {
        {"the lowest", [](const RangeRow& r) { return r.lowest; }, true},
        {"the highest", [](const RangeRow& r) { return r.highest; }, true},
        {"below the lowest", [](const RangeRow& r) { return r.lowest - 1; }, false},
        {"above the highest", [](const RangeRow& r) { return r.whole ? r.highest + 1 : r.highest * 2; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json document = nlohmann::json::object();
        // One document carries all the numbers at once, so each key has to be judged on its own.
        // Ints are written as 64-bit integers, which leaves room for one above the highest and
        // keeps them whole in the file.
        for (const RangeRow& row : rows)
            document[row.key] =
                row.whole ? nlohmann::json(static_cast<int64_t>(c.value(row))) : nlohmann::json(c.value(row));
        WriteFile(CacheFile(), document.dump());
        Restart();
        logs->Clear();
        for (size_t i = 0; i < rows.size(); ++i) {
            // Compared as floats, since a float field holds a rounded form of the double in the
            // document. The read comes before the count below, as it is the first use that logs
            // the warnings.
            EXPECT_FLOAT_EQ(rows[i].value(), c.taken ? c.value(rows[i]) : defaults[i]) << rows[i].key;
            EXPECT_EQ(
                logs->Count(LogLevel::Warning, "Remote setting " + rows[i].key + " is outside its range"),
                c.taken ? 0 : 1)
                << rows[i].key;
        }
    }
}
