// Stub: replaced by the menu texts loader.
#include "lang/menu_strings.h"
void loadMenuStrings() {}
