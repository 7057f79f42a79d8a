#include "services/StatisticsController.h"

#include "board/BuildDestroyEventArgs.h"
#include "board/Cell.h"
#include "store/Store.h"

using Marvolt::Brickmoor::Cell;

StatisticsController::~StatisticsController() {
    Store::UsedShuffle().RemoveOwner(this);
    Store::UsedChange().RemoveOwner(this);
    Cell::BuildDestroyComplete.RemoveOwner(this);
}

void StatisticsController::Preload() {
    Manager::Preload();
    if (listening_)
        return;
    listening_ = true;
    Store::UsedShuffle().Add(
        [this](const UsedShuffleEventArgs&) {
            Data().UseShuffle();
            Save();
        },
        this);
    Store::UsedChange().Add(
        [this](const UsedChangeEventArgs&) {
            Data().UseChange();
            Save();
        },
        this);
    Cell::BuildDestroyComplete.Add(
        [this](const Marvolt::Brickmoor::BuildDestroyEventArgs&) {
            Data().UseDestroy();
            Save();
        },
        this);
}
