// The rules page's text in the current language, from sys/lang/rul.<code>.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/language_data.h"
#include "lang/language.h"

// A line holding only this starts a new page.
inline constexpr std::string_view RulesPageBreak = "---";

// The pages of a rules text: the first line of a page is its title, the
// lines after it its body, up to a page-break line. A carriage return before
// a line feed is dropped; empty lines after a title and at the end of a page
// are dropped, and a page without a title or lines is no page.
std::vector<RulesPage> parseRulesText(std::string_view text);

// The most pages a rules file may have: the page shown is a 16-bit number.
inline constexpr std::size_t MaxRulesPages = 32767;

// Loads RulesPages from the current language's rules file. A missing file is
// not fatal: the pages then say, in the current language, that the rules are
// not available; a file of more than MaxRulesPages pages gives one page that
// says so, and the same line on standard error. Writes nothing on standard
// output. `forTouch`: the rules as a player of the page's touch buttons
// reads them, naming those buttons (sys/lang/rut.<code>), when that file
// gives pages; the rules file otherwise (behaviour choice 246).
void loadRulesPages(LanguageIndex language, bool forTouch = false);
