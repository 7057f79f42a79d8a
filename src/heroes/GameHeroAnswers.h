#pragma once
// The heroes' answers to the services beneath them (Services::HeroAnswers): a hero's level and
// upgrade cost and the store's hero card sale as they are; and the heroes' events that the
// analytics report.

// Installs the heroes' answers; every program that builds the game runs it once as it starts.
// It may be called again.
void InstallHeroAnswers();
