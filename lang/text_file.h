// Data files are read whole into memory and parsed there.
#pragma once

#include <memory>

// The file's bytes followed by one zero byte, or null when the file can't be
// opened. An empty file gives an empty string. A zero byte inside the file is
// kept, so for every user of the text it ends there.
std::unique_ptr<char[]> readTextFile(const char* path);
