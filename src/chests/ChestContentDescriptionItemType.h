#pragma once
// The kinds of thing a chest's content description lists.

enum class ChestContentDescriptionItemType : int {
    Soft = 0,
    Hard = 1,
    Destroy = 2,
    Undo = 3,
    Shuffle = 4,
    CardCommon = 5,
    CardRare = 6,
    CardEpic = 7,
};
