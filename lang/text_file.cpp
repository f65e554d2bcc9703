// Stub: replaced by the text reader.
#include "lang/text_file.h"
std::unique_ptr<char[]> readTextFile(const char*) { return nullptr; }
