// The kept game's text: a record's header and turns, then the position.
#include "game/kept_game_file.h"

#include <vector>

#include "game/timed_record.h"

namespace {

using record_text::fields;
using record_text::lineProblem;
using record_text::parseNumber;

// The writer seals a file with this name and the reader checks for the same one, so changing it
// makes files already written unreadable.
constexpr const char* FormatName = "kept game";
// Indexed by a seat's stored direction: the writer turns the number into its word and readSeat
// turns the word back into its index. Reordering the words would change what existing files mean.
constexpr const char* DirectionNames[4] = {"up", "down", "left", "right"};

// An empty rack position is a zero byte in memory and would not read as text, so the bytes 'A', 0,
// 'B' are written "A.B". The length stays the same, which readSeat relies on when it asks for
// exactly RackSize characters.
std::string tilesText(std::string_view tiles) {
    std::string text(tiles);
    for (char& c : text)
        if (c == 0) c = '.';
    return text;
}

// Joins with single spaces and none at either end, because the reader splits at single spaces and
// counts the fields: 3, 0 and 12 give "3 0 12".
std::string numbers(std::initializer_list<std::int64_t> values) {
    std::string text;
    for (std::int64_t value : values) {
        if (!text.empty()) text += ' ';
        text += std::to_string(value);
    }
    return text;
}

// The lines go out in exactly the order in which readPosition asks for them, each beginning with
// its key. A line added here needs the same place there, and a version test as well if older files
// are still to be read, as the hints line has.
std::string positionText(const KeptPosition& p, const std::string& recordName) {
    std::string out = "state\n";
    // This text and the record name below are written as they stand and read back as the rest of
    // the line, so spaces survive, but neither may hold a line feed.
    out += "saved " + p.saved + "\n";
    out += "record " + recordName + "\n";
    out += "kinds " + numbers({p.playerKind[0], p.playerKind[1], p.playerKind[2], p.playerKind[3]}) + "\n";
    out += "levels " + numbers({p.playerLevel[0], p.playerLevel[1], p.playerLevel[2], p.playerLevel[3]}) + "\n";
    out += "hints " + numbers({p.hintsUsed[0], p.hintsUsed[1], p.hintsUsed[2], p.hintsUsed[3]}) + "\n";
    out += "turn-count " + std::to_string(p.turnCount) + "\n";
    // Seats count from 0 in memory and from 1 in the file: seat 2 is written as 3, and the reader
    // takes the 1 off again.
    out += "current " + std::to_string(p.currentPlayer + 1) + "\n";
    out += "first-move " + std::to_string(p.firstMovePending) + "\n";
    for (int row = 0; row < BoardSize; ++row) {
        out += "row ";
        for (int col = 0; col < BoardSize; ++col) {
            const std::uint8_t square = p.board[squareIndex(row, col)];
            out += square == 0 ? '.' : static_cast<char>(square);
        }
        out += '\n';
    }
    for (int s = 0; s < SeatCount; ++s) {
        const KeptSeat& seat = p.seats[s];
        // One line of a key and twelve values, the count readSeat asks for. A direction outside
        // 0..3 is written as "up", so the index never leaves DirectionNames.
        out += "player " + std::to_string(s + 1) + " " + tilesText(seat.rack) + " count " +
               std::to_string(seat.rackCount) + " last " + std::to_string(seat.lastTile) + " direction " +
               DirectionNames[seat.direction >= 0 && seat.direction < 4 ? seat.direction : 0] + " jokers " +
               seat.jokerLetters[0] + seat.jokerLetters[1] + " score " + std::to_string(seat.score) + "\n";
    }
    out += "bag " + record_text::bagText(p.bag) + "\n";
    out += "clock " + numbers({p.playSeconds, p.lastSecond, p.nowSecond}) + "\n";
    out += "cursor " + numbers({p.cursorRow, p.cursorCol}) + "\n";
    out += "view " + numbers({p.viewRow, p.viewCol}) + "\n";
    out += "paused " + std::to_string(p.paused) + "\n";
    out += "rack-panel " + numbers({p.rackMode, p.rackCursor, p.swapFrom}) + "\n";
    out += "joker-cursor " + std::to_string(p.jokerCursor) + "\n";
    out += "menus " + numbers({p.menuPage, p.mainMenuCursor, p.modeMenuCursor, p.optionsCursor}) + "\n";
    return out;
}

// Reads the lines of a position one after the other, each "key values...".
class PositionLines {
public:
    // Only a reference to `lines` is kept, so the vector must outlive this reader. `at` is the
    // index of the position's first line.
    PositionLines(const std::vector<std::string_view>& lines, std::size_t at) : lines_(lines), at_(at) {}

    // The next line's values after `key`, counted: false when the line has
    // another key or another number of values.
    bool next(std::string_view key, std::size_t count, std::vector<std::string_view>& values) {
        // A refusal leaves at_ where it was, so at() is then the refused line. After a success
        // at() is already one further, which is why callers use at() - 1 to point at the line just
        // read.
        if (at_ >= lines_.size()) return false;
        std::vector<std::string_view> parts = fields(lines_[at_]);
        // `count` leaves out the key: "cursor 4 7" is read with a count of 2 and splits into three
        // parts, while "state" has a count of 0 and one part.
        if (parts.size() != count + 1 || parts[0] != key) return false;
        values.assign(parts.begin() + 1, parts.end());
        ++at_;
        return true;
    }
    // The same with every value a whole number within its range.
    bool numbersOf(std::string_view key, std::initializer_list<std::pair<std::int64_t, std::int64_t>> ranges,
                   std::vector<std::int64_t>& out) {
        std::vector<std::string_view> values;
        if (!next(key, ranges.size(), values)) return false;
        out.clear();
        std::size_t k = 0;
        for (const auto& [low, high] : ranges) {
            std::int64_t value = 0;
            if (!parseNumber(values[k++], low, high, value)) {
                // next() has already moved past this line. Stepping back makes a value out of
                // range look the same to the caller as a missing line, with at() on the line at
                // fault; `out` may then hold the values before the bad one.
                --at_;
                return false;
            }
            out.push_back(value);
        }
        return true;
    }
    // The next line's text after `key` and a space, whatever it holds.
    bool text(std::string_view key, std::string& value) {
        if (at_ >= lines_.size()) return false;
        const std::string_view line = lines_[at_];
        // The length is tested first, so line[key.size()] is within the line. The space test keeps
        // a longer key that merely begins with this one from matching.
        if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != ' ') return false;
        value = std::string(line.substr(key.size() + 1));
        ++at_;
        return true;
    }
    std::size_t at() const { return at_; }
    bool done() const { return at_ == lines_.size(); }

private:
    const std::vector<std::string_view>& lines_;
    std::size_t at_;
};

// The limits of the fields the numbers are stored in, so that the casts after parsing cannot
// change a value.
constexpr std::int64_t Int16Low = -32768, Int16High = 32767;
constexpr std::int64_t Int32Low = -2147483648LL, Int32High = 2147483647;

// Capitals only, for board squares and joker letters alike: a lower-case letter or a joker's "0"
// or "1" is refused there.
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Checks the line's shape first, then its values, and only then fills `seat`, so a refused line
// leaves the seat untouched.
ReadProblem readSeat(PositionLines& in, int s, KeptSeat& seat) {
    std::vector<std::string_view> v;
    const auto bad = [&in](const std::string& what) { return lineProblem(in.at(), what); };
    const std::string what = "no player " + std::to_string(s + 1);
    // player N RACK count C last L direction D jokers JJ score S
    if (!in.next("player", 12, v) || v[0] != std::to_string(s + 1) || v[2] != "count" || v[4] != "last" ||
        v[6] != "direction" || v[8] != "jokers" || v[10] != "score")
        return bad(what);
    std::int64_t count = 0, last = 0, score = 0;
    // Each test runs only while the ones before it hold. That matters for the joker letters, whose
    // length is checked before they are indexed. The count may equal RackSize, but the last tile
    // is a position and stops one short of it.
    bool ok = v[1].size() == RackSize && record_text::isTileText(v[1], true);
    ok = ok && parseNumber(v[3], 0, RackSize, count) && parseNumber(v[5], 0, RackSize - 1, last);
    ok = ok && parseNumber(v[11], 0, Int32High, score);
    ok = ok && v[9].size() == 2 && isLetter(v[9][0]) && isLetter(v[9][1]);
    // Stays -1 when no direction name matches, which the test below refuses.
    std::int16_t direction = -1;
    for (std::int16_t d = 0; d < 4; ++d)
        if (v[7] == DirectionNames[d]) direction = d;
    if (!ok || direction < 0) {
        // Point at the line just read.
        return lineProblem(in.at() - 1, "player " + std::to_string(s + 1) + " out of range");
    }
    seat.rack = std::string(v[1]);
    // Undoes tilesText: the rest of the code, tilesAddUp included, knows an empty position by its
    // zero byte.
    for (char& c : seat.rack)
        if (c == '.') c = 0;
    seat.rackCount = static_cast<std::int16_t>(count);
    seat.lastTile = static_cast<std::int16_t>(last);
    seat.score = static_cast<std::int32_t>(score);
    seat.direction = direction;
    seat.jokerLetters[0] = v[9][0];
    seat.jokerLetters[1] = v[9][1];
    return {};
}

// A name that stays inside the records folder whatever it holds.
bool isPlainFileName(std::string_view name) {
    // Five characters is the shortest name with something before the ending: "a.txt" passes and
    // ".txt" does not. The length test comes first because the substr after it needs at least four
    // characters.
    if (name.size() < 5 || name.size() > 100 || name.substr(name.size() - 4) != ".txt" || name[0] == '.') return false;
    // No slash, backslash or colon is let through, so the name cannot lead into another folder or
    // drive.
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
              c == '_'))
            return false;
    return true;
}

// Reads the lines in the order positionText writes them and stops at the first that is refused,
// leaving `p` partly filled. `playerCount` comes from the header, which must therefore be read
// before this.
ReadProblem readPosition(const std::vector<std::string_view>& lines, std::size_t start, int version,
                         std::int16_t playerCount, KeptPosition& p, std::string& recordName) {
    PositionLines in(lines, start);
    std::vector<std::string_view> v;
    std::vector<std::int64_t> n;
    const auto bad = [&in](const std::string& what) { return lineProblem(in.at(), what); };

    if (!in.next("state", 0, v)) return bad("no position");
    if (!in.text("saved", p.saved)) return bad("no time it was saved");
    if (!in.text("record", recordName)) return bad("no record file name");
    if (!isPlainFileName(recordName)) return lineProblem(in.at() - 1, "a record file name that is not a plain name");
    // Kinds, levels and hints have a value for every seat, also for those not in play.
    if (!in.numbersOf("kinds", {{0, 2}, {0, 2}, {0, 2}, {0, 2}}, n)) return bad("no seat kinds");
    for (int s = 0; s < SeatCount; ++s) p.playerKind[s] = static_cast<std::int16_t>(n[static_cast<std::size_t>(s)]);
    constexpr std::int64_t TopLevel = PlayLevelCount - 1;
    if (!in.numbersOf("levels", {{0, TopLevel}, {0, TopLevel}, {0, TopLevel}, {0, TopLevel}}, n))
        return bad("no seat levels");
    for (int s = 0; s < SeatCount; ++s) p.playerLevel[s] = static_cast<std::int16_t>(n[static_cast<std::size_t>(s)]);
    // A version 1 file has no hints line: no hint was counted then.
    p.hintsUsed = {0, 0, 0, 0};
    // In a version 1 file the turn count follows the levels directly, so asking for hints there
    // would refuse the whole file.
    if (version >= 2) {
        if (!in.numbersOf("hints", {{0, Int16High}, {0, Int16High}, {0, Int16High}, {0, Int16High}}, n))
            return bad("no hints used");
        for (int s = 0; s < SeatCount; ++s) p.hintsUsed[s] = static_cast<std::int16_t>(n[static_cast<std::size_t>(s)]);
    }
    if (!in.numbersOf("turn-count", {{Int16Low, Int16High}}, n)) return bad("no turn count");
    p.turnCount = static_cast<std::int16_t>(n[0]);
    // The upper limit is the number of players, not SeatCount: in a game for two, "current 3" is
    // refused.
    if (!in.numbersOf("current", {{1, playerCount}}, n)) return bad("no current seat in play");
    p.currentPlayer = static_cast<std::int16_t>(n[0] - 1);
    if (!in.numbersOf("first-move", {{0, 1}}, n)) return bad("no first-move flag");
    p.firstMovePending = static_cast<std::int16_t>(n[0]);
    for (int row = 0; row < BoardSize; ++row) {
        // The exact row length is what lets the loop below index every column.
        if (!in.next("row", 1, v) || v[0].size() != BoardSize) return bad("no board row " + std::to_string(row + 1));
        for (int col = 0; col < BoardSize; ++col) {
            const char c = v[0][static_cast<std::size_t>(col)];
            if (c != '.' && !isLetter(c)) return lineProblem(in.at() - 1, "a square that is not a letter");
            p.board[squareIndex(row, col)] = c == '.' ? 0 : static_cast<std::uint8_t>(c);
        }
    }
    for (int s = 0; s < SeatCount; ++s)
        if (ReadProblem problem = readSeat(in, s, p.seats[s]); !problem.ok()) return problem;
    if (!in.next("bag", 1, v) || !record_text::parseBag(v[0], p.bag)) return bad("no bag");
    if (!in.numbersOf("clock", {{Int32Low, Int32High}, {Int32Low, Int32High}, {Int32Low, Int32High}}, n))
        return bad("no play clock");
    p.playSeconds = static_cast<std::int32_t>(n[0]);
    p.lastSecond = static_cast<std::int32_t>(n[1]);
    p.nowSecond = static_cast<std::int32_t>(n[2]);
    // The screen shows the cursor: it stays within the board and the view.
    if (!in.numbersOf("cursor", {{0, BoardSize - 1}, {0, BoardSize - 1}}, n)) return bad("no board cursor");
    p.cursorRow = static_cast<std::int16_t>(n[0]);
    p.cursorCol = static_cast<std::int16_t>(n[1]);
    // The view is added to a board position to give its place on the screen, which shows 9 rows
    // and 16 columns of the 17 by 17 board. So it moves by at most 9 - 17 = -8 rows and 16 - 17 =
    // -1 column.
    if (!in.numbersOf("view", {{-8, 0}, {-1, 0}}, n)) return bad("no view");
    p.viewRow = static_cast<std::int16_t>(n[0]);
    p.viewCol = static_cast<std::int16_t>(n[1]);
    // Cursor and view can each be in range and still not fit together: cursor row 12 shows at
    // screen row 4 with a view row of -8, but would fall at 12, below the last row 8, with a view
    // row of 0.
    if (p.cursorRow + p.viewRow < 0 || p.cursorRow + p.viewRow > 8 || p.cursorCol + p.viewCol < 0 ||
        p.cursorCol + p.viewCol > 15)
        return lineProblem(in.at() - 1, "a view that does not show the cursor");
    if (!in.numbersOf("paused", {{0, 1}}, n)) return bad("no pause flag");
    p.paused = static_cast<std::int16_t>(n[0]);
    if (!in.numbersOf("rack-panel", {{0, 2}, {0, RackSize - 1}, {0, RackSize - 1}}, n)) return bad("no rack panel");
    p.rackMode = static_cast<std::int16_t>(n[0]);
    p.rackCursor = static_cast<std::int16_t>(n[1]);
    p.swapFrom = static_cast<std::int16_t>(n[2]);
    if (!in.numbersOf("joker-cursor", {{0, 1}}, n)) return bad("no joker cursor");
    p.jokerCursor = static_cast<std::int16_t>(n[0]);
    if (!in.numbersOf("menus", {{0, 3}, {0, 2}, {0, 1}, {0, 5}}, n)) return bad("no menu cursors");
    p.menuPage = static_cast<std::int16_t>(n[0]);
    p.mainMenuCursor = static_cast<std::int16_t>(n[1]);
    p.modeMenuCursor = static_cast<std::int16_t>(n[2]);
    p.optionsCursor = static_cast<std::int16_t>(n[3]);
    // Lines left over mean the file does not have the shape positionText writes, so they are
    // refused rather than ignored.
    if (!in.done()) return bad("more after the position");
    return {};
}

// Every tile of the letter set is on the board, in a rack or in the bag,
// once: a position that has lost or gained tiles is not one the game made.
bool tilesAddUp(const KeptGame& kept) {
    // Compares the number of tiles, not which they are: with a letter set of 100, a board of 20
    // and racks of 14 need a bag of 66. Zero bytes are empty places and do not count.
    std::size_t tiles = 0;
    for (std::uint8_t square : kept.position.board) tiles += square != 0 ? 1 : 0;
    for (const KeptSeat& seat : kept.position.seats)
        for (char c : seat.rack) tiles += c != 0 ? 1 : 0;
    for (char c : kept.position.bag) tiles += c != 0 ? 1 : 0;
    return tiles == kept.record.header.letters.size();
}

}  // namespace

std::string formatKeptGame(const KeptGame& kept) {
    // A game without clocks stays at version 2, the first with the hints line that positionText
    // writes every time. The reader looks for a timed section from KeptTimedGameVersion on, so the
    // number and the section must go together.
    const int version = kept.record.timed.game.active ? KeptTimedGameVersion : 2;
    return record_text::sealed(FormatName, version,
                               record_text::headerAndTurns(kept.record) + timedSectionText(kept.record) +
                                   positionText(kept.position, kept.recordName));
}

// Each stage starts at the line where the one before it stopped, carried in `next`, so their order
// must match formatKeptGame's. `kept` is filled along the way and is only to be used when the
// result is ok.
ReadProblem readKeptGame(std::string_view bytes, KeptGame& kept) {
    std::vector<std::string_view> lines;
    int version = 0;
    if (ReadProblem problem = record_text::checkedLines(bytes, FormatName, KeptGameFormatVersion, lines, version);
        !problem.ok())
        return problem;
    std::size_t next = 0;
    if (ReadProblem problem = record_text::readHeaderAndTurns(lines, next, kept.record); !problem.ok()) return problem;
    // Clears what an earlier read may have left in `kept`, so that a file without a timed section
    // gives an untimed game.
    kept.record.timed = TimedRecord{};
    if (version >= KeptTimedGameVersion)
        if (ReadProblem problem = readTimedSection(lines, next, kept.record); !problem.ok()) return problem;
    if (ReadProblem problem =
            readPosition(lines, next, version, kept.record.header.playerCount, kept.position, kept.recordName);
        !problem.ok())
        return problem;
    if (!tilesAddUp(kept)) return {"does not read: its tiles do not add up to the letter set"};
    // The count above passes over zero bytes, so the bag's full length is held to the letter set
    // separately.
    if (kept.position.bag.size() > kept.record.header.letters.size())
        return {"does not read: its bag holds more than the letter set"};
    return {};
}

// Only the record is written out; the position and the record's file name play no part in the
// text.
std::string recordOfKeptGame(const KeptGame& kept) { return formatRecord(kept.record); }
