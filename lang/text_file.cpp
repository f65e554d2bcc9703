// The whole-file reader every data file goes through.
#include "lang/text_file.h"

#include "platform/kit.h"

std::unique_ptr<char[]> readTextFile(const char* path, std::size_t maxBytes, std::string& problem) {
    // Read straight into the block the caller gets: a large word list is
    // held once, never copied.
    std::unique_ptr<char[]> text;
    std::size_t length = 0;
    problem = kit::readRegularText(path, maxBytes, text, length);
    return problem.empty() ? std::move(text) : nullptr;
}

std::unique_ptr<char[]> readTextFile(const char* path) {
    std::string problem;
    return readTextFile(path, MaxDataFileBytes, problem);
}

std::unique_ptr<char[]> readRequiredTextFile(const char* path, std::size_t maxBytes) {
    std::string problem;
    std::unique_ptr<char[]> text = readTextFile(path, maxBytes, problem);
    if (!text) kit::failDataFile(path, problem);
    return text;
}
