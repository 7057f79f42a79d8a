/*
 * Covers the parameter object passed to windows: a keyed store of values of any type, separate
 * slots for dialog and monolog data, and callbacks that run once. The tests read values back
 * through the index operator, by key and type with Get, and by type alone with Find, and watch the
 * log to tell reported misuse from silent success. OpenWindow stands in for a window's use of the
 * open callback. The last test checks the queue entries and redirects that carry such a parameter
 * together with a popup id.
 */
#include "ui/ViewParam.h"
#include "ui/PopupContainer.h"
#include "ui/RedirectedPopupData.h"

#include "support/EngineFixture.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

using engine::LogLevel;
using Marvolt::UI::DialogData;
using Marvolt::UI::MonologData;
using Marvolt::UI::ViewParam;

namespace {

// A type of its own, to show that an enum is stored and read back as itself and not as an int.
enum class Shade { Red = 0, Blue = 1 };

class ViewParamTest : public testing_support::EngineFixture {};

// What a window does with its parameter on each open: runs the open callback once.
void OpenWindow(ViewParam& param) { ViewParam::RunOnce(param.Open); }

} // namespace

TEST_F(ViewParamTest, EachConstructorHoldsOnlyWhatItWasGiven) {
    auto dialog = std::make_shared<DialogData>("dialog");
    auto monolog = std::make_shared<MonologData>("monolog");
    struct Case {
        const char* name;
        // Has to be std::function, since two of the cases capture the shared data objects.
        std::function<ViewParam()> make;
        int count;
        bool hasDialog;
        bool hasMonolog;
    };
    const Case cases[] = {
        {"empty", [] { return ViewParam(); }, 0, false, false},
        {"one value", [] { return ViewParam("chestType", Shade::Blue); }, 1, false, false},
        {"dialog", [&] { return ViewParam(dialog); }, 0, true, false},
        {"monolog", [&] { return ViewParam(monolog); }, 0, false, true},
    };
    for (const auto& c : cases) {
        ViewParam param = c.make();
        EXPECT_EQ(param.Count(), c.count) << c.name;
        EXPECT_EQ(param.Dialog() != nullptr, c.hasDialog) << c.name;
        EXPECT_EQ(param.Monolog() != nullptr, c.hasMonolog) << c.name;
        if (c.hasDialog) {
            EXPECT_EQ(param.Dialog(), dialog) << c.name;
        }
        if (c.hasMonolog) {
            EXPECT_EQ(param.Monolog(), monolog) << c.name;
        }
        // The callbacks convert to true when set, so this demands that all five start out empty.
        EXPECT_FALSE(param.Open || param.Opened || param.Close || param.Closed || param.Action) << c.name;
        EXPECT_TRUE(logs->Lines().empty()) << c.name;
    }
}

TEST_F(ViewParamTest, AddKeepsTheFirstValueWithAWarningWhileSetReplacesSilently) {
    ViewParam param("chestType", Shade::Red);
    param.Add("chestType", Shade::Blue);
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Key already exist"), 1);
    // The cast needs the exact stored type and throws on any other, so it checks the type as well
    // as the value.
    EXPECT_EQ(std::any_cast<Shade>(param["chestType"]), Shade::Red);
    EXPECT_EQ(param.Count(), 1);

    logs->Clear();
    param.Set("chestType", Shade::Blue);
    EXPECT_EQ(std::any_cast<Shade>(param["chestType"]), Shade::Blue);
    // Set with a new key adds it, which takes the count from 1 to 2.
    param.Set("place", "BuyChest");
    EXPECT_EQ(param.Count(), 2);
    EXPECT_TRUE(logs->Lines().empty());
}

TEST_F(ViewParamTest, DataOnlyParametersGetTheirValuesOnTheFirstAddOrSet) {
    struct Case {
        const char* name;
        std::function<void(ViewParam&)> fill;
    };
    const Case cases[] = {
        {"add",
         [](ViewParam& p) {
             p.Add("count", 3);
         }},
        {"set",
         [](ViewParam& p) {
             p.Set("count", 3);
         }},
    };
    for (const auto& c : cases) {
        // Starts with dialog data and no values. The first Add or Set must create the value
        // without losing the dialog, which the last check of the loop confirms.
        ViewParam param(std::make_shared<DialogData>());
        EXPECT_EQ(param.Count(), 0) << c.name;
        EXPECT_FALSE(param.ContainsKey("count")) << c.name;
        c.fill(param);
        EXPECT_EQ(param.Count(), 1) << c.name;
        ASSERT_TRUE(param.ContainsKey("count")) << c.name;
        EXPECT_EQ(std::any_cast<int>(param["count"]), 3) << c.name;
        EXPECT_NE(param.Dialog(), nullptr) << c.name;
    }
}

TEST_F(ViewParamTest, AMissingKeyIsReportedAndReadsEmpty) {
    ViewParam withData(std::make_shared<MonologData>());
    ViewParam empty;
    // A parameter with data but no values and a fully empty one must answer a missing key alike.
    for (ViewParam* param : {&withData, &empty}) {
        logs->Clear();
        EXPECT_FALSE((*param)["hardCount"].has_value());
        EXPECT_EQ(param->Get<int>("hardCount"), 0);
        EXPECT_EQ(param->Find<int>(), 0);
        // The index operator and Get each log one error that names the key. Find is given no key,
        // so it adds nothing to this count.
        EXPECT_EQ(logs->Count(LogLevel::Error, "hardCount"), 2);
        EXPECT_EQ(param->Count(), 0) << "reading must not add the key";
    }
}

TEST_F(ViewParamTest, ValuesKeepTheirTypesAndTextIsCopied) {
    ViewParam param;
    {
        // The inner scope ends the string's life before the value is read, and the text is changed
        // as well, so only a stored copy can still read "BuyChest".
        std::string place = "BuyChest";
        param.Add("place", place.c_str());
        place = "changed";
    }
    param.Add("withoutHeroCheck", true);
    param.Add("rareCards", 4);
    param.Add("chestType", Shade::Blue);
    // The key exists but holds no value; reading it gives the type's default and, unlike a missing
    // key, logs no error.
    param.Add("nothing", std::any());

    EXPECT_EQ(param.Get<std::string>("place"), "BuyChest");
    EXPECT_TRUE(param.Get<bool>("withoutHeroCheck"));
    EXPECT_EQ(param.Get<int>("rareCards"), 4);
    EXPECT_EQ(param.Get<Shade>("chestType"), Shade::Blue);
    EXPECT_EQ(param.Get<std::string>("nothing"), "") << "an empty value reads as nothing";
    EXPECT_TRUE(logs->Lines().empty());

    // Asking for the wrong type gives the default and logs an error, with no exception. It comes
    // after the check for an empty log because it writes a line.
    EXPECT_EQ(param.Get<int>("place"), 0);
    EXPECT_TRUE(logs->Has(LogLevel::Error, "View parameter place holds"));

    // The first value of a type in the order added.
    EXPECT_EQ(param.Find<int>(), 4);
    EXPECT_EQ(param.Find<std::string>(), "BuyChest");
    // Neither the stored int nor the bool is converted: with no double present the result is the
    // default.
    EXPECT_EQ(param.Find<double>(), 0.0);
}

TEST_F(ViewParamTest, OneShotCallbacksRunOnceEvenWhenTheParameterIsReused) {
    ViewParam param;
    std::vector<std::string> calls;
    param.Open = [&] {
        calls.push_back("open");
    };
    OpenWindow(param);
    OpenWindow(param);
    EXPECT_EQ(calls, std::vector<std::string>{"open"});
    EXPECT_FALSE(param.Open);

    // A window reopened from inside its own callback does not run it twice.
    calls.clear();
    // RunOnce has to empty the slot before it makes the call; otherwise this callback would find
    // itself still there and call itself without end.
    param.Open = [&] {
        calls.push_back("open");
        OpenWindow(param);
    };
    OpenWindow(param);
    EXPECT_EQ(calls, std::vector<std::string>{"open"});

    // A callback that hands in the next open's callback keeps it.
    calls.clear();
    // The slot must also not be cleared after the call. The first OpenWindow runs the outer
    // callback, which stores the inner one, and the second OpenWindow runs that one and records
    // "second".
    param.Open = [&] {
        param.Open = [&] {
            calls.push_back("second");
        };
    };
    OpenWindow(param);
    OpenWindow(param);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(ViewParamTest, CombinedCallbacksAllRunInTheOrderAdded) {
    ViewParam param;
    std::vector<int> calls;
    ViewParam::Combine(param.Closed, [&] { calls.push_back(1); });
    // A null callback adds nothing and must not break the chain; calling an empty std::function
    // would throw.
    ViewParam::Combine(param.Closed, nullptr);
    ViewParam::Combine(param.Closed, [&] { calls.push_back(2); });
    ViewParam::Combine(param.Closed, [&] { calls.push_back(3); });
    ViewParam::RunOnce(param.Closed);
    // The combined callback is used up as one unit, so this second run adds no numbers.
    ViewParam::RunOnce(param.Closed);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(ViewParamTest, DialogAndMonologDataAreReplacedSeparately) {
    auto first = std::make_shared<DialogData>("first");
    auto second = std::make_shared<DialogData>("second");
    auto monolog = std::make_shared<MonologData>("monolog");
    ViewParam param(first);
    // Adding data replaces what the slot held, unlike Add with a key, which keeps the first value.
    // Neither slot counts as a value, so Count stays 0.
    param.Add(second);
    param.Add(monolog);
    EXPECT_EQ(param.Dialog(), second);
    EXPECT_EQ(param.Monolog(), monolog);
    EXPECT_EQ(param.Count(), 0);
}

TEST_F(ViewParamTest, PopupQueueEntriesAndRedirectsKeepWhatTheyWereGiven) {
    auto param = std::make_shared<ViewParam>("chestType", Shade::Red);
    PopupContainer none;
    EXPECT_EQ(none.id(), PopupID::Unregistered);
    EXPECT_EQ(none.param(), nullptr);

    std::deque<PopupContainer> queue;
    queue.emplace_back(PopupID::ChestPopup, param);
    queue.emplace_back(PopupID::Monolog, nullptr);
    // Entries have to survive moving through the queue: the chest leaves, Monolog becomes the
    // front, and Dialog joins at the back with the shared parameter.
    queue.pop_front();
    queue.push_back(PopupContainer(PopupID::Dialog, param));
    EXPECT_EQ(queue.front().id(), PopupID::Monolog);
    EXPECT_EQ(queue.back().param(), param);

    Marvolt::UI::RedirectedPopupData redirect(PopupID::Dialog, param);
    EXPECT_EQ(redirect.popupId(), PopupID::Dialog);
    EXPECT_EQ(redirect.viewParam(), param);
    // Like an empty queue entry, a redirect without arguments has the id Unregistered.
    EXPECT_EQ(Marvolt::UI::RedirectedPopupData().popupId(), PopupID::Unregistered);
}
