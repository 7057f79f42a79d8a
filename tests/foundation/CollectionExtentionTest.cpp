/*
 * Checks the small list and map helpers: the last index, a random pick and an insert that refuses
 * duplicates. Random picks draw on the engine's shared generator, so the tests seed it first to
 * get repeatable results. Misuse is reported through the log and an ordinary return value, which
 * is why a log capture stands beside the calls in the failing cases.
 */
#include "foundation/DictionaryExtention.h"
#include "foundation/ListExtention.h"

#include "engine/Random.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

using Marvolt::CollectionExtention::DictionaryExtention;
using Marvolt::Collections::Generic::ListExtention;

namespace {

TEST(CollectionExtentionTest, LastIndex) {
    struct Case {
        const char* name;
        std::vector<int> list;
        int expected;
    } cases[] = {{"empty", {}, 0}, {"one", {7}, 0}, {"three", {1, 2, 3}, 2}};
    // An empty list gives 0, the same as a list of one, so the result alone does not prove that an
    // element exists.
    for (const auto& c : cases)
        EXPECT_EQ(ListExtention::GetLastIndex(c.list), c.expected) << c.name;
}

TEST(CollectionExtentionTest, RandomDrawsEveryElementFromTheEngineSource) {
    engine::Random::InitState(99);
    std::vector<std::string> list{"a", "b", "c"};
    std::map<std::string, int> seen;
    // With three elements 300 draws average 100 each, so the bound of 50 leaves wide room for
    // chance.
    for (int i = 0; i < 300; ++i)
        ++seen[ListExtention::Random(list)];
    EXPECT_EQ(seen.size(), 3u);
    for (auto& [item, count] : seen)
        EXPECT_GT(count, 50) << item;

    // The same seed gives the same picks.
    engine::Random::InitState(5);
    std::vector<std::string> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(ListExtention::Random(list));
    engine::Random::InitState(5);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ListExtention::Random(list), first[i]) << "pick " << i;
}

TEST(CollectionExtentionTest, RandomOfAnEmptyListLogsAndGivesADefault) {
    testing_support::LogCapture logs;
    // Only the console is silenced; the capture still receives the errors, as the count below
    // shows.
    engine::Log::SetConsoleEnabled(false);
    EXPECT_EQ(ListExtention::Random(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtention::Random(std::vector<std::string*>{}), nullptr);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "empty list"), 2);
}

TEST(CollectionExtentionTest, AddingAPairKeepsAnExistingKeyAndLogs) {
    testing_support::LogCapture logs;
    engine::Log::SetConsoleEnabled(false);
    std::unordered_map<std::string, int> d;
    EXPECT_TRUE(DictionaryExtention::Add(d, std::pair<std::string, int>("coins", 5)));
    // The refused insert returns false and leaves the stored 5 alone instead of replacing it with
    // 9.
    EXPECT_FALSE(DictionaryExtention::Add(d, std::pair<std::string, int>("coins", 9)));
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(d.at("coins"), 5);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "same key"), 1);
}

} // namespace
