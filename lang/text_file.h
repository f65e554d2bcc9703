// Data files are read whole into memory and parsed there.
#pragma once

#include <cstddef>
#include <memory>

// The file's bytes followed by one zero byte, or null when the file can't be
// opened. An empty file gives an empty string. A zero byte inside the file is
// kept, so for every user of the text it ends there.
std::unique_ptr<char[]> readTextFile(const char* path);

// Lines of the text, as a tokenizer with the one delimiter "\n" gives them:
// a run of line feeds counts as one, so empty lines yield nothing; the text
// ends at its zero byte.
struct LineCursor {
    const char* next;
    const char* line = nullptr;  // the current line, not zero-terminated; null when none is left
    std::size_t length = 0;

    // Makes the following line the current one; false when none is left.
    bool advance() {
        while (*next == '\n') ++next;
        if (*next == '\0') {
            line = nullptr;
            return false;
        }
        line = next;
        while (*next != '\0' && *next != '\n') ++next;
        length = static_cast<std::size_t>(next - line);
        return true;
    }
};
