// Stub: replaced by the dictionary.
#include "lang/dictionary.h"
void loadDictionary() {}
int lookupWord(char*) { return 0; }
