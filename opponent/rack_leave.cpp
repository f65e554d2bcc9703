// The rack-leave table and its file.
#include "opponent/rack_leave.h"

#include <cstring>
#include <memory>

#include "lang/text_file.h"

namespace {

// Values beyond this many points are refused: the table describes tiles, and
// the sums of eight of them must stay far from any overflow.
constexpr std::int32_t MaxHundredths = 100000;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A signed decimal of at most two decimals, in hundredths; advances text.
bool parseHundredths(const char*& text, std::int32_t& out) {
    // Works on a copy of the pointer, so a refused number leaves both text and out as they were.
    const char* at = text;
    bool negative = false;
    if (*at == '-' || *at == '+') negative = *at++ == '-';
    if (*at < '0' || *at > '9') return false;
    std::int32_t whole = 0;
    while (*at >= '0' && *at <= '9') {
        whole = whole * 10 + (*at++ - '0');
        // Checked after each digit, so a long run of digits is refused before whole can overflow.
        if (whole > MaxHundredths) return false;
    }
    std::int32_t fraction = 0;
    if (*at == '.') {
        ++at;
        int digits = 0;
        while (*at >= '0' && *at <= '9') {
            if (++digits > 2) return false;
            fraction = fraction * 10 + (*at++ - '0');
        }
        // A point needs a digit on both sides: "1." fails here and ".5" fails at the first digit
        // test.
        if (digits == 0) return false;
        // A single decimal means tenths: "-2.5" gives whole 2 and fraction 50, so 250, stored as
        // -250.
        if (digits == 1) fraction *= 10;
    }
    const std::int32_t value = whole * 100 + fraction;
    if (value > MaxHundredths) return false;
    out = negative ? -value : value;
    text = at;
    return true;
}

// A balance: a signed whole number from -8 to 8; advances text.
bool parseBalance(const char*& text, int& out) {
    const char* at = text;
    bool negative = false;
    if (*at == '-' || *at == '+') negative = *at++ == '-';
    // Exactly one digit is taken, so "10" and "08" are both refused; 9 is caught by the range test
    // below.
    if (*at < '0' || *at > '9' || (at[1] >= '0' && at[1] <= '9')) return false;
    const int value = *at++ - '0';
    if (value > BalanceOffset) return false;
    out = negative ? -value : value;
    text = at;
    return true;
}

// A newline is not a blank here, so an entry cannot run on into the next line.
void skipBlanks(const char*& text) {
    while (isBlank(*text)) ++text;
}

// The word at text (up to a blank, a comment or the line's end).
std::size_t wordLength(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0' && text[length] != '\n' && text[length] != '#' && !isBlank(text[length])) ++length;
    return length;
}

}  // namespace

// Each pass of the loop handles one line: an optional entry, an optional comment, then the newline
// or the end of the text. Everything is gathered in a local table, so any early return leaves out
// unchanged.
bool parseRackLeave(const char* text, RackLeave& out) {
    RackLeave table;
    // Indices 0 to 26 are the tiles, 27 the exchange and 28 to 44 the balances -8 to 8.
    bool given[28 + 2 * BalanceOffset + 1] = {};  // the 27 tile slots, the exchange, the balances
    while (*text != '\0') {
        skipBlanks(text);
        const std::size_t length = wordLength(text);
        if (length > 0) {
            const char* key = text;
            text += length;
            int slot = -1;
            // Clearing bit 0x20 folds lower case to upper, so "a" and "A" share a slot and count
            // as duplicates.
            if (length == 1 && ((*key >= 'A' && *key <= 'Z') || (*key >= 'a' && *key <= 'z')))
                slot = (*key & ~0x20) - 'A';
            else if (length == 5 && std::strncmp(key, "joker", 5) == 0)
                slot = JokerLeaveSlot;
            else if (length == 8 && std::strncmp(key, "exchange", 8) == 0)
                slot = 27;
            else if (length == 7 && std::strncmp(key, "balance", 7) == 0)
                slot = 28;
            if (slot < 0) return false;
            skipBlanks(text);
            // 28 only marks the key so far; the real slot depends on the number that follows.
            // "balance -2" becomes slot 34 and fills table.balance[6].
            if (slot == 28) {
                int balance = 0;
                if (!parseBalance(text, balance) || !isBlank(*text)) return false;
                skipBlanks(text);
                slot = 28 + balance + BalanceOffset;
                if (given[slot] || !parseHundredths(text, table.balance[balance + BalanceOffset])) return false;
                given[slot] = true;
            } else if (given[slot]) {
                return false;
            } else if (slot == 27) {
                given[slot] = true;
                if (!parseHundredths(text, table.exchange)) return false;
            } else {
                given[slot] = true;
                if (!parseHundredths(text, table.keepFirst[slot])) return false;
                // Without this test "1.50-2.00" would pass as two values.
                if (!isBlank(*text)) return false;
                skipBlanks(text);
                if (!parseHundredths(text, table.keepAgain[slot])) return false;
            }
            skipBlanks(text);
        }
        if (*text == '#')
            while (*text != '\0' && *text != '\n') ++text;
        if (*text == '\n')
            ++text;
        else if (*text != '\0')
            return false;  // something after the values
    }
    out = table;
    return true;
}

RackLeave loadRackLeave(const char* path) {
    RackLeave table;
    // The parse result can be ignored, since a failed parse leaves the table at its zeros.
    std::unique_ptr<char[]> text = readTextFile(path);
    // behaviour choice 49: a missing or malformed leave file leaves every leave 0.
    if (text) parseRackLeave(text.get(), table);
    return table;
}

std::int32_t fullLeaveValue(const RackLeave& table, const std::uint8_t (&kept)[27]) {
    std::int32_t value = 0;
    int balance = 0;
    for (int slot = 0; slot < 27; ++slot) {
        // An absent tile must be skipped, or the formula below would add keepFirst and subtract
        // one keepAgain for it.
        if (kept[slot] == 0) continue;
        // With A at 1.50 and -2.00, keeping two gives 150 - 200 = -50.
        value += table.keepFirst[slot] + (kept[slot] - 1) * table.keepAgain[slot];
        if (slot != JokerLeaveSlot) balance += isVowelSlot(slot) ? kept[slot] : -kept[slot];
    }
    // The counts are not limited here, so the clamp keeps the index within the 17 balances.
    balance = balance < -BalanceOffset ? -BalanceOffset : balance > BalanceOffset ? BalanceOffset : balance;
    return value + table.balance[balance + BalanceOffset];
}

std::int32_t bagShareOf(std::int32_t fullValue, int bagCount) {
    if (bagCount >= FullLeaveBag) return fullValue;
    if (bagCount <= 0) return 0;
    // Multiplying first keeps the fraction: 250 with 3 tiles left is 750 / 8 = 93, rounded toward
    // zero.
    return fullValue * bagCount / FullLeaveBag;  // behaviour choice 80
}

// The share is taken once from the whole sum, balance included, so rounding happens only once.
std::int32_t leaveValue(const RackLeave& table, const std::uint8_t (&kept)[27], int bagCount) {
    return bagShareOf(fullLeaveValue(table, kept), bagCount);
}
