#pragma once
// Counts the file-status calls (the stat family) that one thread makes, and those among them
// that ask again for a path asked for before. The program that links this defines the stat
// functions itself, so the calls of its own code, of the standard library's filesystem and
// of the other shared libraries all pass through the count before they reach the C library.

#include <string>
#include <vector>

namespace testing_support::FileStatusCounter {

// From now on the calling thread's calls are noted: every path asked is remembered, and
// the figures, from zero, count the calls noted while counting is on (it is on at first).
void Watch();
// Whether the calls noted from now on add to the figures (their paths are remembered either way).
void Count(bool on);
// Ends the watch; the figures stay as they are.
void Stop();

long Calls();
long Repeated();
// The first few paths that were asked for again, for a failure's message.
std::vector<std::string> RepeatedPaths();

} // namespace testing_support::FileStatusCounter
