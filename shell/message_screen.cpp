// Stub: replaced by the message screen.
#include "shell/message_screen.h"
void showMessageScreen(const char*) {}
std::int32_t probeFreeMemory(int) { return 0; }
