/*
 * Runs the safe-invoke helpers over a table of callback shapes, once with the callback set and
 * once unset, and compares what the callback recorded with a text looked up by case name. A case
 * keeps its record and its callback as locals of its own lambda, so runs share nothing. A further
 * test checks that an exception passes through to the caller and leaves the callback in place. A
 * new entry in Cases needs a row of the same name in Expected, or its set run fails against "?".
 */
#include "foundation/ActionExtension.h"
#include "foundation/DelegateExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Marvolt;

namespace {

// The numbers are part of the expected texts: Dark gives the 2 in "7x2" and Light the second 1 in
// "1214", so renumbering breaks those cases.
enum class Shade { Light = 1, Dark = 2 };

// Each case raises a set and an unset callback of one argument shape.
struct CallbackCase {
    const char* name;
    // The callbacks capture locals of this function by reference, which holds because they are
    // raised before it returns.
    std::function<std::string(bool set)> raise; // what the callback saw, "" when not called
};

const CallbackCase Cases[] = {
    {"no_arguments",
     [](bool set) {
         std::string seen;
         std::function<void()> f;
         if (set)
             f = [&] {
                 seen = "called";
             };
         ActionExtension::SafeInvoke(f);
         return seen;
     }},
    {"once_no_arguments",
     [](bool set) {
         std::string seen;
         std::function<void()> f;
         if (set)
             f = [&] {
                 // Appends instead of assigning, so the two helpers called below can be counted:
                 // both calls give "calledcalled", where an assignment would look the same after
                 // one.
                 seen += "called";
             };
         ActionExtension::SafeInvokeOnce(f);
         ActionExtension::OnceInvoke(f);
         return seen;
     }},
    {"one_float",
     [](bool set) {
         std::string seen;
         std::function<void(float)> f;
         if (set)
             f = [&](float v) {
                 // std::to_string writes a float with six decimals, hence "1.500000" for 1.5.
                 seen = std::to_string(v);
             };
         ActionExtension::SafeInvoke(f, 1.5f);
         return seen;
     }},
    {"one_once_reference",
     [](bool set) {
         std::string seen;
         std::string item = "ref";
         std::function<void(std::string*)> f;
         if (set)
             f = [&](std::string* s) {
                 seen = *s;
             };
         ActionExtension::SafeInvokeOnce(f, &item);
         return seen;
     }},
    {"two_int_float",
     [](bool set) {
         std::string seen;
         std::function<void(int, float)> f;
         if (set)
             f = [&](int a, float b) {
                 // The float is scaled by ten and cut to an int to keep decimals out of the text:
                 // 3 and 0.5 become "3,5".
                 seen = std::to_string(a) + "," + std::to_string(static_cast<int>(b * 10));
             };
         ActionExtension::SafeInvoke(f, 3, 0.5f);
         return seen;
     }},
    {"three_int_ref_enum",
     [](bool set) {
         std::string seen;
         std::string item = "x";
         std::function<void(int, std::string*, Shade)> f;
         if (set)
             f = [&](int a, std::string* b, Shade c) {
                 seen = std::to_string(a) + *b + std::to_string(static_cast<int>(c));
             };
         ActionExtension::SafeInvoke(f, 7, &item, Shade::Dark);
         return seen;
     }},
    {"four_int_int_enum_float",
     [](bool set) {
         std::string seen;
         std::function<void(int, int, Shade, float)> f;
         if (set)
             f = [&](int a, int b, Shade c, float d) {
                 // The digits are joined without separators: 1, 2, Light as 1 and 4.0 cut to 4
                 // give "1214".
                 seen = std::to_string(a) + std::to_string(b) + std::to_string(static_cast<int>(c)) +
                        std::to_string(static_cast<int>(d));
             };
         ActionExtension::SafeInvoke(f, 1, 2, Shade::Light, 4.0f);
         return seen;
     }},
    {"delegate_one_argument",
     [](bool set) {
         std::string seen;
         EventHandle<int> h;
         if (set)
             h = [&](int v) {
                 seen = std::to_string(v);
             };
         DelegateExtension::SafeInvoke(h, 42);
         return seen;
     }},
    {"event_two_arguments",
     [](bool set) {
         std::string seen;
         // Here unset means an event with no handler added, not an empty function object.
         Event<int, std::string> e;
         if (set)
             e.Add([&](int a, std::string b) { seen = std::to_string(a) + b; });
         ActionExtension::SafeInvoke(e, 5, std::string("b"));
         return seen;
     }},
};

const char* Expected(const std::string& name) {
    static const std::pair<const char*, const char*> table[] = {
        {"no_arguments", "called"},
        {"once_no_arguments", "calledcalled"},
        {"one_float", "1.500000"},
        {"one_once_reference", "ref"},
        {"two_int_float", "3,5"},
        {"three_int_ref_enum", "7x2"},
        {"four_int_int_enum_float", "1214"},
        {"delegate_one_argument", "42"},
        {"event_two_arguments", "5b"},
    };
    // Comparing a std::string with the table's pointer compares the characters, so equal names
    // match wherever they are stored.
    for (auto& [n, e] : table)
        if (name == n)
            return e;
    return "?";
}

TEST(ActionExtensionTest, CallsASetCallbackWithItsArgumentsAndSkipsAnUnsetOne) {
    for (const auto& c : Cases) {
        EXPECT_EQ(c.raise(true), Expected(c.name)) << c.name;
        // Calling an empty std::function directly throws std::bad_function_call, so an empty
        // record here also shows that the helper checked before calling.
        EXPECT_EQ(c.raise(false), "") << c.name;
    }
}

TEST(ActionExtensionTest, KeepsTheCallbackAndLetsItsFailureThrough) {
    int calls = 0;
    std::function<void()> f = [&] {
        // Counted before the throw, so a call that fails is still seen in the total.
        ++calls;
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(ActionExtension::SafeInvoke(f), std::runtime_error);
    EXPECT_TRUE(static_cast<bool>(f)) << "the caller's callback is not cleared";
    EXPECT_THROW(ActionExtension::SafeInvokeOnce(f), std::runtime_error);
    EXPECT_EQ(calls, 2) << "the once forms call again: their names promise nothing more";
}

} // namespace
