#pragma once
// An ended game has been reported and its windows opened; carries nothing.

class GameRetryEventArgs {};
