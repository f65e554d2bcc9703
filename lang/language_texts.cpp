// The language's texts file: keyed lines, each text checked against what
// the program fills into it.
#include "lang/language_texts.h"

#include <cstddef>
#include <memory>

#include "lang/text_file.h"
#include "platform/kit.h"

namespace {

// The conversion a "%" starts, as textFits names it; 0 for one it refuses.
char conversionAt(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return 0;
    switch (text[at + 1]) {
        case 'i':
        case 'd':
            return 'i';
        case 's':
            return 's';
        case 'c':
            return 'c';
        default:
            return 0;
    }
}

// "%i, %s and no other %"; "no %" for none.
std::string conversionList(std::string_view conversions) {
    if (conversions.empty()) return "no %";
    std::string list;
    for (const char conversion : conversions) list += std::string(list.empty() ? "%" : ", %") + conversion;
    return list + " and no other %";
}

std::string onLine(std::size_t line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

}  // namespace

// The texts are formats the program fills with snprintf: one that asked for
// another argument than it gets would read past them, so a file is held to
// its keys' conversions when it is loaded, never when a text is shown
// (behaviour choice 220).
bool textFits(std::string_view text, std::string_view conversions) {
    std::size_t next = 0;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 2)) {
        const char conversion = conversionAt(text, at);
        if (conversion == 0 || next >= conversions.size() || conversions[next] != conversion) return false;
        ++next;
    }
    return next == conversions.size();
}

std::vector<std::string> parseLanguageTexts(std::string_view text, std::span<const WantedText> wanted,
                                            std::string& problem) {
    std::vector<std::string> texts(wanted.size());
    std::vector<bool> found(wanted.size(), false);
    problem.clear();
    std::size_t start = 0;
    for (std::size_t number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            problem = onLine(number, "no \"key=text\"");
            return {};
        }
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        std::size_t k = 0;
        while (k < wanted.size() && wanted[k].key != key) ++k;
        if (k == wanted.size()) {
            problem = onLine(number, "no text is called " + std::string(key));
            return {};
        }
        if (found[k]) {
            problem = onLine(number, std::string(key) + " a second time");
            return {};
        }
        if (!textFits(value, wanted[k].conversions)) {
            problem = onLine(number, std::string(key) + " must hold " + conversionList(wanted[k].conversions));
            return {};
        }
        found[k] = true;
        texts[k] = value;
    }
    for (std::size_t k = 0; k < wanted.size(); ++k)
        if (!found[k]) {
            problem = "no text " + std::string(wanted[k].key);
            return {};
        }
    return texts;
}

std::vector<std::string> loadLanguageTexts(LanguageIndex language, std::span<const WantedText> wanted) {
    const std::string path = languageFilePath("txt", language);
    std::unique_ptr<char[]> text = readRequiredTextFile(path.c_str());
    std::string problem;
    std::vector<std::string> texts = parseLanguageTexts(text.get(), wanted, problem);
    if (!problem.empty()) kit::failDataFile(path.c_str(), problem);
    return texts;
}
