// The word list of the current language: 12 x 26 lists by length and first letter.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/language_data.h"
#include "core/trace_sink.h"
#include "lang/language.h"

// Replaces the dictionary with the current language's file (with its trace).
// A missing file ends the program through the load-failure box.
void loadDictionary(LanguageIndex language);
// Upper-cases word in place and returns 1 if it is in the loaded dictionary, else 0.
// Every comparison writes a trace line, to standard output or to trace.
int lookupWord(char* word);
int lookupWord(char* word, TraceSink& trace);
// The same in the word list `held`.
int lookupWord(const Dictionary& held, char* word, TraceSink& trace);
// The first word of a list in the block, null for an empty list: each word
// runs up to its zero, with the next right after it.
inline const char* firstWordOf(const Dictionary& held, const DictionaryList& list) {
    return list.count > 0 ? held.words.data() + list.begin : nullptr;
}

// Calls visit(word, length) for every word a lookup can find in `held`, in
// list order: the words of list (r, j) that have r + 2 bytes and start with
// "A" + j (the filing rule stores others that no lookup ever reaches). word
// points into the block, with its zero after it, until the next load. Writes
// nothing on standard output. A template, so the visit is inlined: the
// computer's word index takes every word through it after each load.
template <class Visit>
void forEachFindableWord(const Dictionary& held, Visit&& visit) {
    for (int r = 0; r < DictionaryLengths; ++r)
        for (int j = 0; j < DictionaryLetters; ++j) {
            // Straight from the block: each word up to its zero.
            const DictionaryList& list = held.lists[r][j];
            const std::size_t length = static_cast<std::size_t>(r + DictionaryMinLength);
            const char* w = firstWordOf(held, list);
            for (std::size_t i = 0; i < list.count; ++i) {
                const std::size_t wLength = std::strlen(w);
                if (wLength == length && w[0] == 'A' + j) visit(w, static_cast<int>(wLength));
                w += wLength + 1;
            }
        }
}

// The same in the loaded dictionary.
template <class Visit>
void forEachFindableWord(Visit&& visit) {
    forEachFindableWord(dictionary, visit);
}

// The words of list (r, j), in list order, as copies.
std::vector<std::string> dictionaryListWords(const Dictionary& held, int r, int j);
// Files word at the end of list (r, j), as the load would have; for building
// a small dictionary by hand. word must hold no zero byte.
void appendDictionaryWord(Dictionary& held, int r, int j, std::string_view word);
