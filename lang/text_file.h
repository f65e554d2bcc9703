// Data files are read whole into memory and parsed there.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/files.h"

// The limits of the files the game reads (behaviour choice 31): the word
// lists run to a few MiB; the menu texts, letter sets and premium table are
// a few hundred bytes.
// A dictionary's limit keeps the computer's word index within bounds: the
// worst list for it, random 13-letter words that share nothing, takes some
// 20 MiB of memory for each MiB of list while the index is built (160 MiB
// for 8 MiB, 292 MiB for 10), so 8 MiB stay within 256 MiB (behaviour
// choice 69).
constexpr std::size_t MaxDictionaryBytes = 8 * kit::MiB;
constexpr std::size_t MaxDataFileBytes = 1 * kit::MiB;

// The file's bytes followed by one zero byte, or null when the file can't be
// used: missing, not a regular file (after following links), larger than
// maxBytes, or unreadable; `problem` then says why (see kit::readRegularFile).
// An empty file gives an empty string. A zero byte inside the file is kept,
// so for every user of the text it ends there.
std::unique_ptr<char[]> readTextFile(const char* path, std::size_t maxBytes, std::string& problem);
// The same within MaxDataFileBytes, the reason dropped.
std::unique_ptr<char[]> readTextFile(const char* path);
// The text of a file the game cannot go on without: never null, since a file
// that can't be used ends the program through kit::failDataFile, saying why.
std::unique_ptr<char[]> readRequiredTextFile(const char* path, std::size_t maxBytes = MaxDataFileBytes);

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
