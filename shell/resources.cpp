// Stub: replaced by start-up loading.
#include "shell/resources.h"
int loadStartupResources() { return 0; }
