// The dictionary file a player can edit: load it, then look up the words it
// holds (and pieces of them) as move validation would.
#include <algorithm>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "lang/dictionary.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetProgramState();
    fuzz::writeInput("sys/lang/dic.ita", data, size);
    try {
        loadDictionary(currentGame.language);
    } catch (const fuzz::LoadRefused&) {
        fuzz::check(false, "an existing dictionary file was refused");
    }

    // The lists tile the block in order, and every stored word fits its
    // list's length.
    std::size_t expectedBegin = 0;
    for (int r = 0; r < DictionaryLengths; ++r)
        for (int j = 0; j < DictionaryLetters; ++j) {
            const DictionaryList& list = dictionary.lists[r][j];
            fuzz::check(list.begin == expectedBegin && list.end >= list.begin, "a list out of place in the block");
            const std::vector<std::string> words = dictionaryListWords(dictionary, r, j);
            std::size_t bytes = 0;
            for (const std::string& word : words) {
                fuzz::check(word.size() <= static_cast<std::size_t>(r + DictionaryMinLength),
                            "word longer than its list");
                bytes += word.size() + 1;
            }
            fuzz::check(words.size() == list.count && list.begin + bytes == list.end, "a list's words overrun its end");
            expectedBegin = list.end;
        }
    fuzz::check(expectedBegin == dictionary.words.size(), "the block holds more than its lists");

    // Each line of the input (and its tail) is looked up from a writable
    // buffer of 20..64 bytes, as the move rules hand words over.
    const char* text = reinterpret_cast<const char*>(data);
    std::size_t start = 0;
    int lookups = 0;
    while (start < size && lookups < 64) {
        std::size_t end = start;
        while (end < size && text[end] != '\n') ++end;
        for (std::size_t from : {start, start + (end - start) / 2}) {
            const std::size_t length = end - from;
            const std::size_t bufferSize = std::clamp<std::size_t>(length + 1, 20, 64);
            std::vector<char> word(bufferSize, '\0');
            std::memcpy(word.data(), text + from, std::min(length, bufferSize - 1));
            const int found = lookupWord(word.data());
            fuzz::check(found == 0 || found == 1, "lookup gave neither 0 nor 1");
            for (const char* c = word.data(); *c != '\0'; ++c)
                fuzz::check(!(*c >= 'a' && *c <= 'z'), "lookup left a lower-case letter");
            ++lookups;
        }
        start = end + 1;
    }
    return 0;
}
