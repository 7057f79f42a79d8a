#include "foundation/Data.h"
