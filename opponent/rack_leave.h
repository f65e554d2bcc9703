// The value of the tiles a move keeps on the rack, per language, read from a
// small text file in the game folder (sys/lang/lve.<code>):
//
//   # a comment; blank lines are skipped
//   A 1.50 -2.00        a letter: the value of keeping one, of each further copy
//   joker 25.00 -5.00   the jokers, the same two values
//   exchange 3.00       what exchanging the whole rack is worth
//   balance -2 -1.75    a kept leave of two more consonants than vowels
//                       (A, E, I, O, U; a joker is neither), from -8 to 8
//
// Values are points with at most two decimals, optionally signed. Every
// letter, the jokers, the exchange and each balance may be given at most
// once; those not given are 0. A file that is missing or does not parse as a whole gives the
// zero table: every leave 0, exchange 0 (the opponent then plays by score).
#pragma once

#include <cstdint>

struct RackLeave {
    std::int32_t keepFirst[27] = {};  // hundredths: letters "A".."Z", then the jokers (26)
    std::int32_t keepAgain[27] = {};  // hundredths, for each copy after the first
    std::int32_t exchange = 0;        // hundredths
    // hundredths, by the vowels kept minus the consonants kept (index + RackSize)
    std::int32_t balance[2 * 8 + 1] = {};
};

constexpr int JokerLeaveSlot = 26;
constexpr int BalanceOffset = 8;  // balance[BalanceOffset] is an even leave

// Whether a leave slot is a vowel's (the jokers' is neither).
constexpr bool isVowelSlot(int slot) { return slot == 0 || slot == 4 || slot == 8 || slot == 14 || slot == 20; }

// The leave counts in full while the bag can refill a whole rack; with
// fewer tiles left it counts for that share of a rack, and with the bag
// empty not at all: the tiles kept are then the rack itself, and nothing
// will be drawn to go with them (behaviour choice 80).
constexpr int FullLeaveBag = 8;

// Parses the text of a leave file; false (and out untouched) if it does not
// parse as a whole.
bool parseRackLeave(const char* text, RackLeave& out);
// Reads the file at path; the zero table when it is missing or malformed.
RackLeave loadRackLeave(const char* path);

// The value of keeping the tiles counted in kept (27 slots as above), in
// hundredths, with bagCount tiles left in the bag before the move.
std::int32_t leaveValue(const RackLeave& table, const std::uint8_t (&kept)[27], int bagCount = FullLeaveBag);
// The same value before the bag's share is applied, and that share.
std::int32_t fullLeaveValue(const RackLeave& table, const std::uint8_t (&kept)[27]);
std::int32_t bagShareOf(std::int32_t fullValue, int bagCount);
