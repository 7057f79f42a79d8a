#pragma once
// Every tunable number of the game (prices, pack sizes, video limits, cooldowns, tournament
// length and rewards, hero-card sale terms, advertising pacing, a few switches), each with
// its built-in default. The values are read from the remote settings once, at the first use
// of any of them, and never change during the run; a refresh takes effect at the next launch.

#include "foundation/RemoteDataTable.h"

#include <string>

namespace Marvolt {

class RemoteData;

// One value of RemoteData; reads as the value itself.
template <class T> class RemoteValue {
public:
    operator const T&() const { return value(); }
    const T& value() const;
    const T* operator->() const { return &value(); }

private:
    friend class RemoteData;
    T value_{};
};

class RemoteData {
public:
#define MARVOLT_REMOTE_DATA_FIELD(field, key, type, defaultValue, lowest, highest)                           \
    static RemoteValue<type> field;
    MARVOLT_REMOTE_DATA_TABLE(MARVOLT_REMOTE_DATA_FIELD)
#undef MARVOLT_REMOTE_DATA_FIELD

    // Reads every value now if that has not happened in this run.
    static void EnsureLoaded();

private:
    template <class T> friend class RemoteValue;

    static constexpr bool _showSubscribeProposeInStart = false;
    static constexpr bool _showSubscribeProposeInGame = true;
    static constexpr bool _showSpecialOffersPopup = true;
    static constexpr bool _canShowInterstitial = true;
    static constexpr float _closeTutorialSubscribeDelay = 0;

    static void Load();
};

template <class T> const T& RemoteValue<T>::value() const {
    RemoteData::EnsureLoaded();
    return value_;
}

} // namespace Marvolt
