#pragma once
// Where a view stands in its open/close life cycle. Only Close, Open and Opening are ever
// assigned; the other names exist for the screens that compare against them. A new view is
// Close.

enum class ViewState : int {
    Close = 0,
    Closed = 1,
    Closing = 2,
    Stack = 3,
    Open = 4,
    Opened = 5,
    Opening = 6,
};
