// The premium table: sys/table.txt, 17 rows of 17 characters, 18 bytes a row.
#include "lang/premium_grid.h"

#include <cstdio>
#include <cstring>

#include "core/trace.h"
#include "lang/text_file.h"

namespace {
constexpr std::size_t TableRowBytes = BoardSize + 1;  // 17 squares and the line feed
constexpr int KindDigits = 4;                         // "-128" at the most

std::int8_t kindAt(const char* text, std::size_t length, int row, int col) {
    const std::size_t at = TableRowBytes * static_cast<std::size_t>(row) + static_cast<std::size_t>(col);
    return at < length ? static_cast<std::int8_t>(text[at] - '0') : 0;  // behaviour choice 5
}
}  // namespace

void loadPremiumGrid(PremiumGrid& grid) {
    std::unique_ptr<char[]> text = readRequiredTextFile(PremiumTablePath);
    // The text ends at its first zero byte; squares at or past it are plain.
    const std::size_t length = std::strlen(text.get());

    for (int i = 0; i < BoardSize; ++i) {
        // Each row is echoed as its kinds in decimal, one flushed line.
        char echo[BoardSize * KindDigits + 1];
        std::size_t echoed = 0;
        for (int j = 0; j < BoardSize; ++j) {
            const std::int8_t kind = kindAt(text.get(), length, i, j);
            grid.kind[squareIndex(i, j)] = kind;
            echoed += static_cast<std::size_t>(
                std::snprintf(echo + echoed, sizeof echo - echoed, "%hi", static_cast<short>(kind)));
        }
        traceLine(echo, echoed);
    }
}

bool readPremiumGridQuietly(PremiumGrid& grid) {
    std::string problem;
    const std::unique_ptr<char[]> text = readTextFile(PremiumTablePath, MaxDataFileBytes, problem);
    if (!text) return false;
    const std::size_t length = std::strlen(text.get());
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            grid.kind[squareIndex(row, col)] = kindAt(text.get(), length, row, col);
    return true;
}
