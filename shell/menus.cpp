// Stub: replaced by the title menus.
#include "shell/menus.h"
void runMenus() {}
