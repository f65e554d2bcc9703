// The menu texts: one entry per line of sys/lang/mnu.<code>.
#include "lang/menu_strings.h"

#include <cstdio>
#include <cstring>

#include "lang/language.h"
#include "lang/text_file.h"
#include "platform/kit.h"

namespace {

// The load's progress marks: one line "1" at each step.
void writeProgressMark() {
    std::fputs("1\n", stdout);
    std::fflush(stdout);
}

// Pieces of the text between line feeds, as a tokenizer with the one
// delimiter "\n" gives them: runs of line feeds count as one, so empty lines
// yield nothing.
struct LinePieces {
    const char* next;

    bool take(const char*& start, std::size_t& length) {
        while (*next == '\n') ++next;
        if (*next == '\0') return false;
        start = next;
        while (*next != '\0' && *next != '\n') ++next;
        length = static_cast<std::size_t>(next - start);
        return true;
    }
};

}  // namespace

void loadMenuStrings() {
    char path[64];
    std::snprintf(path, sizeof path, "sys/lang/mnu.%s", currentLanguageCode());

    writeProgressMark();
    std::unique_ptr<char[]> text = readTextFile(path);
    if (!text) kit::failLoad(path);

    std::vector<std::string> entries;
    if (text[0] != '\0') {
        std::size_t lineFeeds = 0;
        for (const char* c = text.get(); *c != '\0'; ++c) lineFeeds += (*c == '\n');
        writeProgressMark();
        entries.reserve(lineFeeds);
        LinePieces pieces{text.get()};
        writeProgressMark();
        // One entry per line feed; a text after the last line feed is never
        // taken. Empty lines leave fewer pieces than line feeds: the entries
        // stop where the pieces run out.
        const char* start = nullptr;
        std::size_t length = 0;
        while (entries.size() < lineFeeds && pieces.take(start, length)) entries.emplace_back(start, length);
    } else {
        writeProgressMark();
        writeProgressMark();
    }
    // The screens read entries 0..15: a file that can't give them all is
    // refused rather than read past.
    if (entries.size() < static_cast<std::size_t>(MenuStringsInUse)) kit::failLoad(path);

    MenuStrings = std::move(entries);
    writeProgressMark();
}
