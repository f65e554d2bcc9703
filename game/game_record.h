// A game's record: who sat where, the start position, and one line a turn;
// the plain text of it and its reader. docs/game-record.md is the format.
// The kept game (game/kept_game_file.h) is a record with the position of
// the moment after it, so both share the reading and writing here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/timed_game.h"

// Version 2 added the timed game's clocks, end and standing; a record of a
// classic game is still written as version 1, which every reader takes.
constexpr int RecordFormatVersion = 2;

struct RecordSeat {
    std::int16_t kind = SeatPerson;  // a SeatKind
    std::int16_t level = 0;          // a computer seat's level; 0 where levels are not set
    bool operator==(const RecordSeat&) const = default;
};

// A word the move formed: the letters as they stand on the board (left to
// right, or top to bottom) and the reading the list has, which is the same
// or the reverse.
struct RecordWord {
    std::string asLaid;
    std::string asRead;
    bool operator==(const RecordWord&) const = default;
};

enum class TurnKind : std::uint8_t { Move, Exchange };

// Rack and bag strings hold tile codes ("A".."Z", jokers "0" and "1"); an
// empty rack position is ".". Bags run from the bottom to the top, the end
// the next tile is drawn from.
struct RecordTurn {
    std::int32_t shownTurn = 1;  // the turn number the game screen showed
    std::int16_t seat = 0;       // 0..3
    RecordSeat who;
    TurnKind kind = TurnKind::Move;
    std::string rack;  // the seat's eight rack positions as arranged before the turn
    // A move: the first square, the direction, the tiles laid as they show
    // on the board (a joker's letter in lower case), the words, the points
    // and the seat's score after it, and the tiles drawn from the bag into
    // rack positions 0.. (fewer when the bag ran short).
    std::int16_t row = 0, col = 0, direction = DirUp;
    std::string laid;
    std::vector<RecordWord> words;
    std::int32_t points = 0, total = 0;
    std::string drawn;
    // An exchange: the new rack and the whole bag after it, since its
    // shuffle is seeded by the clocks and cannot be repeated.
    std::string newRack;
    std::string bagAfter;
    bool operator==(const RecordTurn&) const = default;
};

struct RecordHeader {
    std::string date;  // "2026-12-21 10:40:05 UTC"
    std::int16_t language = 0;
    std::uint32_t dictionaryChecksum = 0;
    std::int16_t playerCount = 2;
    std::int32_t firstTurn = 0;  // the turn count when the game started
    std::array<RecordSeat, SeatCount> seats{};
    std::string letters;                       // the language's letter set
    std::string bag;                           // after the deal
    std::array<std::string, SeatCount> racks;  // dealt; seats in play only
    bool operator==(const RecordHeader&) const = default;
};

// A timed game's part of its record (game/timed_record.h writes and reads
// it): the clocks, the end and the standing as they stand, and the clock of
// the seat that made each turn, after it, in microseconds. An inactive game:
// a classic one, with no such part.
struct TimedRecord {
    TimedGame game;
    std::vector<std::int64_t> turnClocks;
    bool operator==(const TimedRecord&) const = default;
};

struct GameRecord {
    RecordHeader header;
    std::vector<RecordTurn> turns;
    TimedRecord timed;
    bool operator==(const GameRecord&) const = default;
};

// CRC-32 (the polynomial of zip and PNG) of `bytes`, continuing from `crc`.
std::uint32_t checksumOf(std::string_view bytes, std::uint32_t crc = 0);

// "2026-12-21 10:40:05 UTC" for seconds since 1970.
std::string recordDate(std::int64_t seconds);
// A date as recordDate writes one: "unknown", or the year (a "-" before it
// when it is before year 0, up to 11 digits), then the month, day, hour,
// minute and second in two digits each, their ranges checked, then "UTC".
bool isRecordDate(std::string_view text);  // behaviour choice 131

// "I9": the column as a letter A..Q, the row as a number 1..17.
std::string squareName(int row, int col);

// The record as its file: the header, the turn lines, the check line.
std::string formatRecord(const GameRecord& record);

// One turn line, without its line end.
std::string formatTurnLine(const RecordTurn& turn);

// What reading a file found; `problem` is empty when it reads, else a
// phrase that follows the file's name ("is cut short").
struct ReadProblem {
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// Reads a record file's bytes. A file that is not a record, from a newer
// format, cut short, damaged, edited by hand or holding a line that does not
// read is refused, saying which; `record` is then unspecified.
ReadProblem readRecord(std::string_view bytes, GameRecord& record);

// ---- What the kept game's reader shares -------------------------------------

namespace record_text {

// The file's lines between its first line and its check line, checked
// against both: the format name ("game record", "kept game"), the version
// (`newestVersion` at most; the file's own in `version`), the end and the
// checksum. Each line without its line end.
ReadProblem checkedLines(std::string_view bytes, std::string_view formatName, int newestVersion,
                         std::vector<std::string_view>& lines, int& version);

// Reads the header and the turn lines from `lines`, starting at `next`,
// which is left at the first line that is neither.
ReadProblem readHeaderAndTurns(const std::vector<std::string_view>& lines, std::size_t& next, GameRecord& record);

// The header and turn lines, each ended by a line feed.
std::string headerAndTurns(const GameRecord& record);

// `body` (every line before the check line) with its first line, naming
// the format and `version`, and its check line around it.
std::string sealed(std::string_view formatName, int version, const std::string& body);

// Splits a line at single spaces.
std::vector<std::string_view> fields(std::string_view line);

bool parseNumber(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t& value);

// Tile strings: `allowEmpty` takes "." for an empty position (racks).
bool isTileText(std::string_view text, bool allowEmpty);

// A bag as written: "-" for none.
std::string bagText(std::string_view tiles);
bool parseBag(std::string_view text, std::string& tiles);

// "line 12: what is wrong".
ReadProblem lineProblem(std::size_t index, const std::string& what);

}  // namespace record_text
