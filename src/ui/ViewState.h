#pragma once
// Where a view stands in its open/close life cycle. Only Close, Open and Opening are ever
// assigned; the other names exist for the screens that compare against them. A new view is
// Close.

#include "ui/IdNames.h"

#include <string>

enum class ViewState : int {
    Close = 0,
    Closed = 1,
    Closing = 2,
    Stack = 3,
    Open = 4,
    Opened = 5,
    Opening = 6,
};

inline constexpr const char* ViewStateNames[] = {"Close", "Closed", "Closing", "Stack",
                                                 "Open",  "Opened", "Opening"};
// The state's name ("Open"), as the managers' dumps write it.
inline std::string ToString(ViewState state) { return IdName(ViewStateNames, static_cast<int>(state)); }
// One entry of a manager's debug dump: the id's name and the state, "Main[Open]".
inline std::string StateEntry(const std::string& idName, ViewState state) {
    return idName + "[" + ToString(state) + "]";
}
