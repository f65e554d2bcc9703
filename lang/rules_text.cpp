// The rules text: pages of lines from sys/lang/rul.<code> (rut.<code> for
// a player of the page's touch buttons).
#include "lang/rules_text.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/language.h"
#include "lang/text_file.h"

namespace {

void closePage(std::vector<RulesPage>& pages, RulesPage& page) {
    while (!page.lines.empty() && page.lines.back().empty()) page.lines.pop_back();
    if (!page.title.empty() || !page.lines.empty()) pages.push_back(std::move(page));
    page = RulesPage{};
}

// What the page says when the file is missing, by language index.
struct MissingRules {
    const char* title;
    const char* line;
};
constexpr MissingRules MissingRulesTexts[] = {
    {"Regole", "Le regole non sono disponibili (file %s assente o vuoto)."},
    {"Rules", "The rules are not available (file %s missing or empty)."},
};

}  // namespace

std::vector<RulesPage> parseRulesText(std::string_view text) {
    std::vector<RulesPage> pages;
    RulesPage page;
    bool titled = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        if (line == RulesPageBreak) {
            closePage(pages, page);
            titled = false;
        } else if (!titled) {
            if (line.empty()) continue;  // blank lines before a title
            page.title = line;
            titled = true;
        } else if (!line.empty() || !page.lines.empty()) {
            page.lines.emplace_back(line);
        }
    }
    closePage(pages, page);
    return pages;
}

void loadRulesPages(LanguageIndex language, bool forTouch) {
    if (forTouch) {  // behaviour choice 246
        const std::string touchPath = languageFilePath("rut", language);
        if (std::unique_ptr<char[]> text = readTextFile(touchPath.c_str())) {
            std::vector<RulesPage> pages = parseRulesText(text.get());
            if (!pages.empty() && pages.size() <= MaxRulesPages) {
                rulesPages = std::move(pages);
                return;
            }
        }
    }
    const std::string path = languageFilePath("rul", language);
    std::unique_ptr<char[]> text = readTextFile(path.c_str());
    const int shown = language >= 0 && language < LanguageCount ? language : 0;
    char line[160];
    if (text) {
        rulesPages = parseRulesText(text.get());
        // Past the last page a 16-bit page number can name, the file is
        // refused as a whole, saying so on the page and on standard error
        // (behaviour choice 65).
        if (rulesPages.size() > MaxRulesPages) {
            std::snprintf(line, sizeof line, "%s: %zu pages, at most %zu", path.c_str(), rulesPages.size(),
                          MaxRulesPages);
            std::fprintf(stderr, "lexitura: %s\n", line);
            rulesPages = {RulesPage{MissingRulesTexts[shown].title, {line}}};
            return;
        }
        if (!rulesPages.empty()) return;
    }
    std::snprintf(line, sizeof line, MissingRulesTexts[shown].line, path.c_str());
    rulesPages = {RulesPage{MissingRulesTexts[shown].title, {line}}};
}
