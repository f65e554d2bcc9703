// The word list: loaded into 12 x 26 lists by length and first letter, and
// searched by a plain scan of the one list a word can be in.
#include "lang/dictionary.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "lang/language.h"
#include "lang/text_file.h"
#include "platform/kit.h"

namespace {

void upperCaseInPlace(char* text) {
    for (char* c = text; *c != '\0'; ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
}

// Appends the decimal digits of a small non-negative number.
char* appendNumber(char* out, int value) {
    char digits[12];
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

// Lines of the text, as a tokenizer with the one delimiter "\n" gives them.
struct LineCursor {
    const char* next;
    const char* line = nullptr;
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

// "r j k WORD\n", flushed: one per word stored.
void traceStoredWord(int r, int j, int k, const std::string& word) {
    // Stored words are at most 13 bytes long, so the line always fits.
    char buffer[64];
    char* out = buffer;
    out = appendNumber(out, r);
    *out++ = ' ';
    out = appendNumber(out, j);
    *out++ = ' ';
    out = appendNumber(out, k);
    *out++ = ' ';
    out = appendBytes(out, word.data(), word.size());
    *out++ = '\n';
    std::fwrite(buffer, 1, static_cast<std::size_t>(out - buffer), stdout);
    std::fflush(stdout);
}

}  // namespace

void loadDictionary() {
    char path[64];
    std::snprintf(path, sizeof path, "sys/lang/dic.%s", currentLanguageCode());
    std::unique_ptr<char[]> text = readTextFile(path);
    if (!text) kit::failLoad(path);
    upperCaseInPlace(text.get());

    // Built aside and moved in, so the previous lists are released whole.
    auto loaded = std::make_unique<Dictionary>();
    LineCursor cursor{text.get()};
    cursor.advance();
    for (int r = 0; r < DictionaryLengths; ++r) {
        for (int j = 0; j < DictionaryLetters; ++j) {
            std::vector<std::string>& list = loaded->lists[r][j];
            // A line that does not fit this list stays the current line and is
            // tried against the next one. The first byte counts as signed, so
            // bytes from 0x80 on go into the list being filled.
            while (cursor.line != nullptr && static_cast<std::int8_t>(cursor.line[0]) <= 'A' + j &&
                   cursor.length <= static_cast<std::size_t>(r + 2)) {
                list.emplace_back(cursor.line, cursor.length);
                traceStoredWord(r, j, static_cast<int>(list.size() - 1), list.back());
                cursor.advance();
            }
        }
    }
    dictionary = std::move(*loaded);

    std::fputs("\nCharged Dictionary!  !\n\n", stdout);
    std::fflush(stdout);
}

int lookupWord(char* word) {
    upperCaseInPlace(word);
    std::size_t n = std::strlen(word);
    char f = word[0];
    if (n < DictionaryMinLength || n > DictionaryMaxLength || f < 'A' || f > 'Z') return 0;

    int r = static_cast<int>(n) - DictionaryMinLength;
    int j = f - 'A';
    const std::vector<std::string>& list = dictionary.lists[r][j];
    // A long list writes thousands of lines, "r j i WORD w" each: they are
    // formatted by hand into a block and written a block at a time.
    char block[16384];
    char* out = block;
    char prefix[32];
    char* prefixEnd = appendNumber(prefix, r);
    *prefixEnd++ = ' ';
    prefixEnd = appendNumber(prefixEnd, j);
    *prefixEnd++ = ' ';
    const std::size_t prefixLength = static_cast<std::size_t>(prefixEnd - prefix);
    int found = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& w = list[i];
        // Up to the first zero byte, as "%s" would write it. The filing rule
        // keeps every stored word within 13 bytes, so a line is short.
        const std::size_t wLength = std::strlen(w.c_str());
        const std::size_t lineLength = prefixLength + 12 + 1 + n + 1 + wLength + 1;
        if (static_cast<std::size_t>(block + sizeof block - out) < lineLength) {
            std::fwrite(block, 1, static_cast<std::size_t>(out - block), stdout);
            out = block;
        }
        out = appendBytes(out, prefix, prefixLength);
        out = appendNumber(out, static_cast<int>(i));
        *out++ = ' ';
        out = appendBytes(out, word, n);
        *out++ = ' ';
        out = appendBytes(out, w.c_str(), wLength);
        *out++ = '\n';
        if (w.size() == n && std::memcmp(w.data(), word, n) == 0) {
            found = 1;
            break;
        }
    }
    if (out != block) std::fwrite(block, 1, static_cast<std::size_t>(out - block), stdout);
    std::fflush(stdout);
    return found;
}

void forEachFindableWord(const std::function<void(const char* word, int length)>& visit) {
    for (int r = 0; r < DictionaryLengths; ++r)
        for (int j = 0; j < DictionaryLetters; ++j)
            for (const std::string& word : dictionary.lists[r][j])
                if (word.size() == static_cast<std::size_t>(r + DictionaryMinLength) && word[0] == 'A' + j)
                    visit(word.c_str(), static_cast<int>(word.size()));
}
