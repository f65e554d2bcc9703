// The premium table: 18 bytes a row, the echo on standard output, and files
// that are short, missing or written with other line ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/process_wide.h"
#include "lang/premium_grid.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Writes tables to sys/table.txt in a scratch folder, loads them into the shared currentGame and
// compares both the stored numbers and the text echoed on standard output. load() makes that whole
// round trip, and kindAt() reads back one square. The tables come from digitTable(), where
// neighbouring squares differ, so a shifted row or column shows at once. Tests then damage a table
// at byte 18 x row + column, as a row takes 17 digits and a line feed.
class PremiumGridTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override { resetProgramState(); }

    // The capture starts after the table is written, so the returned text is the loader's echo
    // alone. A second call in one test overwrites the file and loads over the squares already
    // stored.
    static std::string load(const std::string& table) {
        writeFile("sys/table.txt", table);
        ::testing::internal::CaptureStdout();
        loadPremiumGrid(currentGame.premiums);
        return ::testing::internal::GetCapturedStdout();
    }

    static int kindAt(int row, int col) { return currentGame.premiums.kind[squareIndex(row, col)]; }

    ScratchDir scratch;
};

// Row i holds the digit (i + j) % 10 in column j.
std::string digitRow(int i) {
    std::string row;
    for (int j = 0; j < BoardSize; ++j) row.push_back(static_cast<char>('0' + (i + j) % 10));
    return row;
}

std::string digitTable(const char* lineEnd = "\n") {
    std::string table;
    for (int i = 0; i < BoardSize; ++i) table += digitRow(i) + lineEnd;
    return table;
}

TEST_F(PremiumGridTest, DigitsAreStoredAndEchoedRowByRow) {
    EXPECT_EQ(load(digitTable()), digitTable());
    for (int i = 0; i < BoardSize; ++i)
        for (int j = 0; j < BoardSize; ++j) EXPECT_EQ(kindAt(i, j), (i + j) % 10) << i << "," << j;
}

TEST_F(PremiumGridTest, NoLineFeedAfterTheLastRowAndTextAfterItAreAllTheSame) {
    std::string table = digitTable();
    // 305 bytes are left, and square (16, 16) is the last of them, at 18 x 16 + 16 = 304. The echo
    // still ends its last row with a line feed.
    table.pop_back();
    EXPECT_EQ(load(table), digitTable());
    EXPECT_EQ(load(digitTable() + "99999999999999999\nxyz"), digitTable());
    EXPECT_EQ(kindAt(16, 16), (16 + 16) % 10);
}

TEST_F(PremiumGridTest, AnyByteIsStoredAsItsValueMinusZero) {
    std::string table = digitTable();
    // 'A' is 65, so 65 - 48 = 17 is stored and the echo of this row grows by one character. That
    // is why the rows are looked for as pieces of the output and not at fixed places.
    table[18 * 2 + 3] = 'A';
    table[18 * 5 + 0] = ' ';
    table[18 * 7 + 16] = '\xff';  // 255 - 48 = 207, taken as signed: -49
    std::string out = load(table);
    EXPECT_EQ(kindAt(2, 3), 17);
    EXPECT_EQ(kindAt(5, 0), -16);
    EXPECT_EQ(kindAt(7, 16), -49);
    std::string row2 = digitRow(2);
    EXPECT_NE(out.find(row2.substr(0, 3) + "17" + row2.substr(4) + "\n"), std::string::npos);
    EXPECT_NE(out.find("\n-16" + digitRow(5).substr(1) + "\n"), std::string::npos);
    EXPECT_NE(out.find(digitRow(7).substr(0, 16) + "-49\n"), std::string::npos);
}

TEST_F(PremiumGridTest, CarriageReturnLineEndsDisplaceTheRows) {
    load(digitTable("\r\n"));
    // Row 1 starts one byte late: its column 0 is row 0's line feed.
    EXPECT_EQ(kindAt(1, 0), '\n' - '0');
    EXPECT_EQ(kindAt(1, 1), (1 + 0) % 10);
    // Row 2 starts two bytes late: row 1's carriage return and line feed.
    EXPECT_EQ(kindAt(2, 0), '\r' - '0');
    EXPECT_EQ(kindAt(2, 1), '\n' - '0');
    EXPECT_EQ(kindAt(2, 2), (2 + 0) % 10);
    EXPECT_EQ(kindAt(0, 16), 16 % 10);
}

TEST_F(PremiumGridTest, SquaresPastAShortFileArePlain) {
    std::string table = digitTable().substr(0, 18 * 3 + 5);  // rows 0..2 and 5 squares of row 3
    std::string out = load(table);
    EXPECT_EQ(kindAt(2, 16), (2 + 16) % 10);
    EXPECT_EQ(kindAt(3, 4), (3 + 4) % 10);
    EXPECT_EQ(kindAt(3, 5), 0);
    EXPECT_EQ(kindAt(16, 16), 0);
    // Row 3 echoes as 34567 and twelve zeros: squares without a byte are printed too, so the echo
    // keeps its 17 rows.
    std::string expected = digitTable().substr(0, 18 * 3) + digitRow(3).substr(0, 5) + std::string(12, '0') + "\n";
    for (int i = 4; i < BoardSize; ++i) expected += std::string(17, '0') + "\n";
    EXPECT_EQ(out, expected);
}

TEST_F(PremiumGridTest, TheTextEndsAtAZeroByte) {
    std::string table = digitTable();
    // Byte 20 is square (1, 2). It gives 0 and not 0 - 48, and the digits behind it in the file
    // are not used.
    table[18 * 1 + 2] = '\0';
    load(table);
    EXPECT_EQ(kindAt(1, 1), (1 + 1) % 10);
    EXPECT_EQ(kindAt(1, 2), 0);
    EXPECT_EQ(kindAt(1, 3), 0);
    EXPECT_EQ(kindAt(16, 0), 0);
}

TEST_F(PremiumGridTest, EmptyFileGivesAPlainBoard) {
    // Set beforehand, so the 0 found at the end shows that the load clears squares the file does
    // not reach.
    currentGame.premiums.kind[0] = 5;
    std::string out = load("");
    std::string expected;
    for (int i = 0; i < BoardSize; ++i) expected += std::string(17, '0') + "\n";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(kindAt(0, 0), 0);
}

TEST_F(PremiumGridTest, MissingFileEndsThroughTheLoadFailureBox) {
    kit::KitOptions options;
    options.headless = true;
    options.quitFrame = 0;
    kit::configure(options);
    EXPECT_EXIT(loadPremiumGrid(currentGame.premiums), ::testing::ExitedWithCode(1), "sys/table\\.txt");
}

}  // namespace
