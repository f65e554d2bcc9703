// Where a language's text goes in a record of words: its key in the texts
// file, what it fills in, and the record's field that points at it.
#pragma once

#include <span>
#include <vector>

#include "lang/language_texts.h"

template <class Words>
struct TextSlot {
    WantedText wanted;
    const char*& (*field)(Words& words);
};

// The wanted texts of `slots`, appended to `wanted`.
template <class Words>
void addWantedTexts(std::span<const TextSlot<Words>> slots, std::vector<WantedText>& wanted) {
    for (const TextSlot<Words>& slot : slots) wanted.push_back(slot.wanted);
}

// Points the fields of `words` at `texts`, from `*next` on, in the order of
// `slots`; `*next` moves past them. The texts outlive the words.
template <class Words>
void pointAtTexts(std::span<const TextSlot<Words>> slots, const std::vector<std::string>& texts, std::size_t& next,
                  Words& words) {
    for (const TextSlot<Words>& slot : slots) slot.field(words) = texts[next++].c_str();
}
