#include "chests/MentorDealer.h"

bool MentorDealer::CanShowDealer() { return false; }
