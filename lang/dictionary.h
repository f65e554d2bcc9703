// The word list of the current language: 12 x 26 lists by length and first letter.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language_data.h"

// Replaces the dictionary with the current language's file (with its trace).
// A missing file ends the program through the load-failure box.
void loadDictionary();
// Upper-cases word in place and returns 1 if it is in the dictionary, else 0.
// Every comparison writes a trace line.
int lookupWord(char* word);
// Calls visit(word, length) for every word a lookup can find, in list
// order: the words of list (r, j) that have r + 2 bytes and start with
// "A" + j (the filing rule stores others that no lookup ever reaches). word
// points into the block, with its zero after it, until the next load. Writes
// nothing on standard output.
void forEachFindableWord(const std::function<void(const char* word, int length)>& visit);

// The words of list (r, j), in list order, as copies.
std::vector<std::string> dictionaryListWords(const Dictionary& held, int r, int j);
// Files word at the end of list (r, j), as the load would have; for building
// a small dictionary by hand. word must hold no zero byte.
void appendDictionaryWord(Dictionary& held, int r, int j, std::string_view word);
