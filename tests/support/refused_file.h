// A data file a loader refuses: its text, and what the load-failure box and
// standard error say after the file's name. For the tables of refused files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "tests/support/test_support.h"

namespace testing_support {

struct RefusedFile {
    const char* name;
    std::string text;
    const char* why;
    friend void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }
};

inline std::string refusedFileName(const ::testing::TestParamInfo<RefusedFile>& info) { return info.param.name; }

// Writes the file at `path` and expects `load` to end the program through
// the load-failure box, with "Fatal error: <path>: <why>"; the files are
// the first language's.
inline void expectRefused(const std::string& path, void (*load)(std::int16_t language), const RefusedFile& file) {
    writeFile(path, file.text);
    std::string pattern = "Fatal error: ";
    for (char ch : path) {
        if (ch == '.') pattern += '\\';
        pattern += ch;
    }
    EXPECT_EXIT(load(0), ::testing::ExitedWithCode(1), pattern + ": " + file.why);
}

}  // namespace testing_support
