#pragma once
// A merge's level-up has ended.

class MatchingCompleteEventArgs {
public:
    // The merged piece's new level.
    int Level = 0;
    // The moves of the game.
    int Steps = 0;
    bool Istutorial = false;

    MatchingCompleteEventArgs() = default;
    MatchingCompleteEventArgs(int level, int steps, bool istutorial)
        : Level(level), Steps(steps), Istutorial(istutorial) {}
};
