#pragma once
// Which league table a request asks for.

enum class LeaderboardType { Today = 0, Yesterday = 1, Total = 2 };
