// The word list: loaded into 12 x 26 lists by length and first letter, and
// searched by a plain scan of the one list a word can be in.
#include "lang/dictionary.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/trace.h"
#include "lang/language.h"
#include "lang/text_file.h"

namespace {

void upperCaseInPlace(char* text) {
    for (char* c = text; *c != '\0'; ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
}

// Appends the decimal digits of a non-negative number.
char* appendNumber(char* out, std::size_t value) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0) *out++ = digits[--count];
    return out;
}

char* appendBytes(char* out, const char* bytes, std::size_t length) {
    std::memcpy(out, bytes, length);
    return out + length;
}

// The load's trace, "r j k WORD\n" for each word stored, gathered into
// blocks so that a hundred thousand lines are a few dozen writes; the bytes
// are the same, and the load's last line flushes them.
struct StoredWordTrace {
    static constexpr std::size_t Capacity = 64 * 1024;
    std::unique_ptr<char[]> block = std::make_unique<char[]>(Capacity);
    std::size_t used = 0;

    void add(int r, int j, std::size_t k, const char* word, std::size_t length) {
        // Stored words are at most 13 bytes long, so a line is under 64 bytes.
        if (used + 64 > Capacity) write();
        char* out = block.get() + used;
        out = appendNumber(out, static_cast<std::size_t>(r));
        *out++ = ' ';
        out = appendNumber(out, static_cast<std::size_t>(j));
        *out++ = ' ';
        out = appendNumber(out, k);
        *out++ = ' ';
        out = appendBytes(out, word, length);
        *out++ = '\n';
        used = static_cast<std::size_t>(out - block.get());
    }
    void write() {
        if (used > 0) traceBytes(block.get(), used);
        used = 0;
    }
};

}  // namespace

void loadDictionary(LanguageIndex language) {
    const std::string path = languageFilePath("dic", language);
    std::unique_ptr<char[]> text = readRequiredTextFile(path.c_str(), MaxDictionaryBytes);
    // The file is in: the previous lists go now, so a reload never holds two
    // (behaviour choice 13).
    dictionary = Dictionary{};
    upperCaseInPlace(text.get());

    // The stored words are packed to the front of the text as they are filed,
    // each with a zero in place of its line feed; a word only ever moves back,
    // over the empty lines before it, so the text is its own work space.
    char* const packedWords = text.get();
    std::size_t packedLength = 0;
    Dictionary loaded;
    LineCursor cursor{text.get()};
    cursor.advance();
    StoredWordTrace wordTrace;
    for (int r = 0; r < DictionaryLengths; ++r) {
        for (int j = 0; j < DictionaryLetters; ++j) {
            DictionaryList& list = loaded.lists[r][j];
            list.begin = packedLength;
            // A line that does not fit this list stays the current line and is
            // tried against the next one. The first byte counts as signed, so
            // bytes from 0x80 on go into the list being filled.
            while (cursor.line != nullptr && static_cast<std::int8_t>(cursor.line[0]) <= 'A' + j &&
                   cursor.length <= static_cast<std::size_t>(r + 2)) {
                const char* line = cursor.line;
                const std::size_t length = cursor.length;
                // Past this line before it is moved: its zero may land on the
                // line feed the cursor stops at.
                cursor.advance();
                char* word = packedWords + packedLength;
                std::memmove(word, line, length);
                word[length] = '\0';
                packedLength += length + 1;
                wordTrace.add(r, j, list.count, word, length);
                ++list.count;
            }
            list.end = packedLength;
        }
    }
    wordTrace.write();
    // Into a block of its own size; the text, with what the filing left, goes.
    loaded.words.assign(packedWords, packedWords + packedLength);
    text.reset();
    dictionary = std::move(loaded);

    traceFlushed("\nCharged Dictionary!  !\n\n");
}

int lookupWord(char* word) {
    TraceSink trace = TraceSink::standardOutput();
    return lookupWord(word, trace);
}

int lookupWord(char* word, TraceSink& trace) { return lookupWord(dictionary, word, trace); }

int lookupWord(const Dictionary& held, char* word, TraceSink& trace) {
    upperCaseInPlace(word);
    std::size_t n = std::strlen(word);
    char f = word[0];
    if (n < DictionaryMinLength || n > DictionaryMaxLength || f < 'A' || f > 'Z') return 0;

    int r = static_cast<int>(n) - DictionaryMinLength;
    int j = f - 'A';
    const DictionaryList& list = held.lists[r][j];
    if (!trace.keeps()) {
        // The same search with no lines to write.
        const char* w = firstWordOf(held, list);
        for (std::size_t i = 0; i < list.count; ++i) {
            const std::size_t wLength = std::strlen(w);
            if (wLength == n && std::memcmp(w, word, n) == 0) return 1;
            w += wLength + 1;
        }
        return 0;
    }
    // A long list writes thousands of lines, "r j i WORD w" each: they are
    // formatted by hand into a block and written a block at a time.
    char block[16384];
    char* out = block;
    char prefix[32];
    char* prefixEnd = appendNumber(prefix, static_cast<std::size_t>(r));
    *prefixEnd++ = ' ';
    prefixEnd = appendNumber(prefixEnd, static_cast<std::size_t>(j));
    *prefixEnd++ = ' ';
    const std::size_t prefixLength = static_cast<std::size_t>(prefixEnd - prefix);
    int found = 0;
    // The words lie one after the other, each up to its zero; an empty list
    // has nothing to read.
    const char* w = firstWordOf(held, list);
    for (std::size_t i = 0; i < list.count; ++i) {
        // Up to the first zero byte, as "%s" would write it. The filing rule
        // keeps every stored word within 13 bytes, so a line is short.
        const std::size_t wLength = std::strlen(w);
        const std::size_t lineLength = prefixLength + 20 + 1 + n + 1 + wLength + 1;
        if (static_cast<std::size_t>(block + sizeof block - out) < lineLength) {
            trace.bytes(block, static_cast<std::size_t>(out - block));
            out = block;
        }
        out = appendBytes(out, prefix, prefixLength);
        out = appendNumber(out, i);
        *out++ = ' ';
        out = appendBytes(out, word, n);
        *out++ = ' ';
        out = appendBytes(out, w, wLength);
        *out++ = '\n';
        if (wLength == n && std::memcmp(w, word, n) == 0) {
            found = 1;
            break;
        }
        w += wLength + 1;
    }
    if (out != block) trace.bytes(block, static_cast<std::size_t>(out - block));  // behaviour choice 44
    trace.flush();
    return found;
}

std::vector<std::string> dictionaryListWords(const Dictionary& held, int r, int j) {
    const DictionaryList& list = held.lists[r][j];
    std::vector<std::string> words;
    words.reserve(list.count);
    const char* w = firstWordOf(held, list);
    for (std::size_t i = 0; i < list.count; ++i) {
        words.emplace_back(w);
        w += words.back().size() + 1;
    }
    return words;
}

void appendDictionaryWord(Dictionary& held, int r, int j, std::string_view word) {
    DictionaryList& list = held.lists[r][j];
    const std::size_t at = list.end;
    held.words.insert(held.words.begin() + static_cast<std::ptrdiff_t>(at), word.begin(), word.end());
    held.words.insert(held.words.begin() + static_cast<std::ptrdiff_t>(at + word.size()), '\0');
    list.end += word.size() + 1;
    ++list.count;
    // Every list after this one in the block's order moves up behind it.
    for (int later = r * DictionaryLetters + j + 1; later < DictionaryLengths * DictionaryLetters; ++later) {
        DictionaryList& moved = held.lists[later / DictionaryLetters][later % DictionaryLetters];
        moved.begin += word.size() + 1;
        moved.end += word.size() + 1;
    }
}
