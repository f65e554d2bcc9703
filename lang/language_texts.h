// A language's texts file, sys/lang/txt.<code>: one text a line as
// "key=text", the text running to the end of its line as it is (Latin-1,
// spaces kept); "#" starts a comment line, and empty lines are skipped. A
// text that is filled in holds exactly the conversions its key asks for:
// %i (or %d) a number, %s a text, %c a letter, and no other "%".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language.h"

// A text the program asks of every language, and what it fills in: the
// conversions in their order, "is" for "%i ... %s", "" for none.
struct WantedText {
    std::string_view key;
    std::string_view conversions;
};

// Whether the text's conversions are exactly `conversions` (see above).
bool textFits(std::string_view text, std::string_view conversions);

// The texts of `wanted`, in its order, from a file's `text`; "" in
// `problem` when every key is there once, fits its conversions and the file
// has no other key or line, else what is wrong and on which line.
std::vector<std::string> parseLanguageTexts(std::string_view text, std::span<const WantedText> wanted,
                                            std::string& problem);

// The same from sys/lang/txt.<code> of `language`. A file that is missing,
// unreadable or malformed ends the program through the load-failure box,
// naming the file and what is wrong (behaviour choice 220). Writes nothing
// on standard output.
std::vector<std::string> loadLanguageTexts(LanguageIndex language, std::span<const WantedText> wanted);
