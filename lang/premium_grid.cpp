// Stub: replaced by the premium table loader.
#include "lang/premium_grid.h"
void loadPremiumGrid() {}
