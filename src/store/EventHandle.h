#pragma once
// The one-argument handler of the store's wallet and booster events: called with the
// argument object only.

#include <functional>

template <class T> using EventHandle = std::function<void(const T&)>;
