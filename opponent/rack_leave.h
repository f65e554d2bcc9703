// The value of the tiles a move keeps on the rack, per language, read from a
// small text file in the game folder (sys/lang/lve.<code>):
//
//   # a comment; blank lines are skipped
//   A 1.50 -2.00        a letter: the value of keeping one, of each further copy
//   joker 25.00 -5.00   the jokers, the same two values
//   exchange 3.00       what exchanging the whole rack is worth
//
// Values are points with at most two decimals, optionally signed. Every
// letter, the jokers and the exchange may be given at most once; those not
// given are 0. A file that is missing or does not parse as a whole gives the
// zero table: every leave 0, exchange 0 (the opponent then plays by score).
#pragma once

#include <cstdint>

struct RackLeave {
    std::int32_t keepFirst[27] = {};  // hundredths: letters "A".."Z", then the jokers (26)
    std::int32_t keepAgain[27] = {};  // hundredths, for each copy after the first
    std::int32_t exchange = 0;        // hundredths
};

constexpr int JokerLeaveSlot = 26;

// The table of the current language, reloaded by rebuildLexicon.
inline RackLeave rackLeave;

// Parses the text of a leave file; false (and out untouched) if it does not
// parse as a whole.
bool parseRackLeave(const char* text, RackLeave& out);
// Reads the file at path; the zero table when it is missing or malformed.
RackLeave loadRackLeave(const char* path);

// The value of keeping the tiles counted in kept (27 slots as above), in hundredths.
std::int32_t leaveValue(const RackLeave& table, const std::uint8_t (&kept)[27]);
