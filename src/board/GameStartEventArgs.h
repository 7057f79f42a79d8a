#pragma once
// How a game starts: the last game resumed or a new one.

enum class StartGameType { Last = 0, New = 1 };

class GameStartEventArgs {
public:
    StartGameType startGameType = StartGameType::Last;

    GameStartEventArgs() = default;
    explicit GameStartEventArgs(StartGameType type) : startGameType(type) {}

    // Each gives a new object; listeners compare startGameType.
    static GameStartEventArgs NewGame() { return GameStartEventArgs(StartGameType::New); }
    static GameStartEventArgs LastGame() { return GameStartEventArgs(StartGameType::Last); }
};
