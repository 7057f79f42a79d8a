#pragma once
// The store's answers to the services beneath it (Services::StoreAnswers): the wallet, the
// membership, the boosters' last place of use and the free gift as they are; and the store's
// events that the analytics, the statistics and the ads hear; and the conversion dialog that
// answers the wallet's conversion offers.

// Installs the store's answers; every program that builds the game runs it once as it starts.
// It may be called again.
void InstallStoreAnswers();
