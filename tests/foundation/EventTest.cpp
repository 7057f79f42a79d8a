/*
 * Covers an event that calls its handlers in the order they were added. Add returns an id for
 * removing one handler, and an optional owner address groups several for removal together. A raise
 * works on the handlers present when it began, so handlers may add and remove freely while it
 * runs.
 */
#include "foundation/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Marvolt::Event;
using Marvolt::HandlerId;

TEST(EventTest, RaisesInOrderAddedAndNothingWithoutHandlers) {
    Event<int> e;
    e.SafeInvoke(1); // no handlers: nothing happens
    std::vector<std::string> calls;
    e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.SafeInvoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Event<> e;
    std::vector<std::string> calls;
    HandlerId second = 0;
    HandlerId self = 0;
    // Both ids are captured by reference because they are not known until Add returns; the handler
    // reads them only once the event is raised.
    self = e.Add([&] {
        calls.push_back("first");
        e.Remove(self);
        e.Remove(second);
        e.Add([&] { calls.push_back("added"); });
    });
    second = e.Add([&] { calls.push_back("second"); });
    e.SafeInvoke();
    // The removed second handler still runs in this raise and the added one waits; the next raise
    // shows the reverse.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    e.SafeInvoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(EventTest, RemoveByIdAndByOwner) {
    Event<> e;
    int a = 0, b = 0;
    // Only the address matters as a key, so the variable needs no value.
    int owner;
    HandlerId ia = e.Add([&] { ++a; });
    e.Add([&] { ++b; }, &owner);
    e.Add([&] { ++b; }, &owner);
    EXPECT_TRUE(e.Remove(ia));
    EXPECT_FALSE(e.Remove(ia));
    e.SafeInvoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    e.RemoveOwner(&owner);
    EXPECT_FALSE(e.HasHandlers());
}
