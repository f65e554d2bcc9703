// The menu texts: one entry per line of sys/lang/mnu.<code>.
#include "lang/menu_strings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/trace.h"
#include "lang/language.h"
#include "lang/text_file.h"
#include "platform/kit.h"

namespace {

// The load's progress marks: one line "1" at each step.
void writeProgressMark() { traceFlushed("1\n"); }

}  // namespace

void loadMenuStrings(LanguageIndex language) {
    const std::string path = languageFilePath("mnu", language);

    writeProgressMark();
    std::unique_ptr<char[]> text = readRequiredTextFile(path.c_str());

    std::vector<std::string> entries;
    if (text[0] != '\0') {
        std::size_t lineFeeds = 0;
        for (const char* c = text.get(); *c != '\0'; ++c) lineFeeds += (*c == '\n');
        writeProgressMark();
        entries.reserve(lineFeeds);
        LineCursor cursor{text.get()};
        writeProgressMark();
        // One entry per line feed; a text after the last line feed is never
        // taken. Empty lines leave fewer lines than line feeds: the entries
        // stop where the lines run out.
        while (entries.size() < lineFeeds && cursor.advance()) entries.emplace_back(cursor.line, cursor.length);
    } else {
        writeProgressMark();
        writeProgressMark();
    }
    // The screens read entries 0..15: a file that can't give them all is
    // refused rather than read past.
    if (entries.size() < static_cast<std::size_t>(MenuStringsInUse))  // behaviour choice 3
        kit::failDataFile(path.c_str(),
                          std::to_string(entries.size()) + " of the " + std::to_string(MenuStringsInUse) + " lines");

    menuStrings = std::move(entries);  // behaviour choice 13
    writeProgressMark();
}

const char* menuText(int index) {  // behaviour choice 46
    if (index < 0 || static_cast<std::size_t>(index) >= menuStrings.size()) return "";
    return menuStrings[static_cast<std::size_t>(index)].c_str();
}
