// The game record's text: written line by line, read back strictly, so a
// file that is not exactly what the game wrote is refused, not half taken.
#include "game/game_record.h"

#include <array>
#include <cctype>
#include <charconv>
#include <ctime>

#include "game/timed_record.h"
#include "lang/language.h"

namespace record_text {
namespace {

constexpr const char* DirectionNames[4] = {"up", "down", "left", "right"};
constexpr std::string_view KindNames[2] = {"computer", "person"};
// The computer's levels, as PlayLevel numbers them.
constexpr const char* LevelNames[PlayLevelCount] = {"beginner", "casual", "strong", "champion"};
// The largest signed 32-bit value: a number parsed up to it narrows to std::int32_t unchanged.
constexpr std::int64_t MaxPoints = 2147483647;

// Tabs, carriage returns and bytes above '~' fail, whether char is signed or not.
bool isPrintable(char c) { return c >= ' ' && c <= '~'; }

// Fills the digits from the right, four bits at a time, and keeps leading zeros, since parseHex8
// takes exactly eight digits: 31 becomes "0000001f".
std::string hex8(std::uint32_t value) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int k = 7; k >= 0; --k, value >>= 4) text[static_cast<std::size_t>(k)] = Digits[value & 0xf];
    return text;
}

// The reverse of hex8. Capital digits are refused, so each value has one spelling. A refusal can
// leave `value` partly built.
bool parseHex8(std::string_view text, std::uint32_t& value) {
    if (text.size() != 8) return false;
    value = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return false;
        }
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Besides the letters, '0' and '1' stand for the two jokers.
bool isTile(char c) { return (c >= 'A' && c <= 'Z') || c == '0' || c == '1'; }

// An empty position is a zero byte in memory and a '.' in the text, which keeps the text printable
// and the other tiles in their places. parseRack and parseBag turn it back.
std::string rackText(std::string_view rack) {
    std::string text(rack);
    for (char& c : text)
        if (c == 0) c = '.';
    return text;
}

// A computer seat always with its level; a person's seat has none.
void appendSeat(std::string& out, const RecordSeat& seat) {
    // A kind other than SeatComputer is written as a person.
    out += KindNames[seat.kind == SeatComputer ? 0 : 1];
    if (seat.kind == SeatComputer) {
        out += " level ";
        // A level out of range takes the first name, so the index stays inside LevelNames.
        out += LevelNames[seat.level >= 0 && seat.level < PlayLevelCount ? seat.level : 0];
    }
}

// "person", or "computer level NAME", from fields[at].
bool parseSeat(const std::vector<std::string_view>& parts, std::size_t& at, RecordSeat& seat) {
    // On success `at` has moved past the seat, by one field for a person and three for a computer;
    // on failure it stays where it was. The caller finds the rest of its line from there.
    if (at >= parts.size()) return false;
    seat.level = 0;
    if (parts[at] == KindNames[1]) {
        seat.kind = SeatPerson;
        ++at;
        return true;
    }
    if (parts[at] != KindNames[0] || at + 2 >= parts.size() || parts[at + 1] != "level") return false;
    seat.kind = SeatComputer;
    // The position of the name in LevelNames is the level stored, so reordering the names would
    // change what existing files mean.
    for (std::int16_t level = 0; level < PlayLevelCount; ++level)
        if (parts[at + 2] == LevelNames[level]) {
            seat.level = level;
            at += 3;
            return true;
        }
    return false;
}

// The reverse of squareName: a column letter, then a row counted from 1. "C10" gives col 2 and row
// 9. Neither output is touched unless both parts are in range.
bool parseSquare(std::string_view text, std::int16_t& row, std::int16_t& col) {
    if (text.size() < 2 || text[0] < 'A' || text[0] >= 'A' + BoardSize) return false;
    std::int64_t number = 0;
    if (!parseNumber(text.substr(1), 1, BoardSize, number)) return false;
    col = static_cast<std::int16_t>(text[0] - 'A');
    row = static_cast<std::int16_t>(number - 1);
    return true;
}

// The stored direction is the index in DirectionNames, so "right" gives 3 and the order of that
// table is part of the format.
bool parseDirection(std::string_view text, std::int16_t& direction) {
    for (std::int16_t d = 0; d < 4; ++d)
        if (text == DirectionNames[d]) {
            direction = d;
            return true;
        }
    return false;
}

// Lower case is allowed because a joker is written as the letter it stands for, in lower case; the
// joker's own '0' or '1' is not valid here.
bool isLaidText(std::string_view text) {
    if (text.empty() || text.size() > RackSize) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// No word is longer than the side of the board, and a single letter is not a word.
bool isWordText(std::string_view text) {
    if (text.size() < 2 || text.size() > BoardSize) return false;
    for (char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// "CATS" read as it stands, "SOHCAN(NACHOS)" read the other way.
bool parseWord(std::string_view text, RecordWord& word) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        word.asLaid = std::string(text);
        word.asRead = word.asLaid;
        return isWordText(text);
    }
    // The text holds a '(' here, so it is not empty and back() is valid.
    if (text.back() != ')') return false;
    word.asLaid = std::string(text.substr(0, open));
    // The two taken off are the brackets: "SOHCAN(NACHOS)" has 14 characters with '(' at 6, which
    // leaves 14 - 6 - 2 = 6 letters from position 7.
    word.asRead = std::string(text.substr(open + 1, text.size() - open - 2));
    // Equal readings in brackets are refused, because formatTurnLine writes the brackets only when
    // the two differ.
    return isWordText(word.asLaid) && isWordText(word.asRead) && word.asLaid != word.asRead;
}

// A rack is written at full length with its gaps, so any other length is refused.
bool parseRack(std::string_view text, std::string& rack) {
    if (text.size() != RackSize || !isTileText(text, true)) return false;
    rack = std::string(text);
    for (char& c : rack)
        if (c == '.') c = 0;
    return true;
}

// No tiles drawn is written "-", which keeps the field from being empty between two spaces. Unlike
// a rack, drawn tiles have no gaps, so '.' is refused.
bool parseDrawn(std::string_view text, std::string& drawn) {
    if (text == "-") {
        drawn.clear();
        return true;
    }
    if (text.size() > RackSize || !isTileText(text, false)) return false;
    drawn = std::string(text);
    return true;
}

// "key value": the value after the key and one space; false when the line
// has another key.
bool valueOf(std::string_view line, std::string_view key, std::string_view& value) {
    // The length test comes first so that line[key.size()] exists. Testing that character for a
    // space keeps a longer key with the same beginning from matching.
    if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != ' ') return false;
    value = line.substr(key.size() + 1);
    return true;
}

// Reads a line by position, in the order formatTurnLine writes it. After the seat, fields are
// counted from `at`, since a person takes one field and a computer three: `at` becomes 5 or 7. On
// a problem `turn` may be partly filled.
ReadProblem readTurn(std::string_view line, std::size_t index, RecordTurn& turn) {
    const std::vector<std::string_view> parts = fields(line);
    const auto bad = [index](const char* what) { return lineProblem(index, what); };
    std::int64_t number = 0;
    if (parts.size() < 5 || parts[0] != "turn" || parts[2] != "seat") return bad("not a turn");
    // The shown number is a 16-bit count plus one, as shownTurnOf makes it, so the range is -32768
    // + 1 to 32767 + 1.
    if (!parseNumber(parts[1], -32767, 32768, number)) return bad("a turn number out of range");
    turn.shownTurn = static_cast<std::int32_t>(number);
    if (!parseNumber(parts[3], 1, SeatCount, number)) return bad("a seat that is not 1 to 4");
    // Seats count from 1 in the text and from 0 in memory.
    turn.seat = static_cast<std::int16_t>(number - 1);
    std::size_t at = 4;
    if (!parseSeat(parts, at, turn.who)) return bad("a seat kind that is not person or computer");
    if (at >= parts.size()) return bad("no play or exchange");

    if (parts[at] == "exchange") {
        turn.kind = TurnKind::Exchange;
        // The seven fields are "exchange", then three names each with its value. The count must
        // match exactly, so a trailing space, which adds an empty field, is refused.
        if (parts.size() != at + 7 || parts[at + 1] != "rack" || parts[at + 3] != "new" || parts[at + 5] != "bag")
            return bad("an exchange not written as rack, new and bag");
        if (!parseRack(parts[at + 2], turn.rack) || !parseRack(parts[at + 4], turn.newRack))
            return bad("a rack that is not eight positions");
        if (!parseBag(parts[at + 6], turn.bagAfter)) return bad("a bag that is not tiles");
        return {};
    }
    if (parts[at] != "play") return bad("neither play nor exchange");
    turn.kind = TurnKind::Move;
    // play SQUARE DIRECTION LAID points P total T rack R drew D words W...
    if (parts.size() < at + 13) return bad("a play with parts missing");
    if (!parseSquare(parts[at + 1], turn.row, turn.col)) return bad("a square that is not on the board");
    if (!parseDirection(parts[at + 2], turn.direction)) return bad("a direction that is not up, down, left or right");
    if (!isLaidText(parts[at + 3])) return bad("laid tiles that are not one to eight letters");
    turn.laid = std::string(parts[at + 3]);
    if (parts[at + 4] != "points" || parts[at + 6] != "total" || parts[at + 8] != "rack" || parts[at + 10] != "drew" ||
        parts[at + 12] != "words")
        return bad("a play not written as points, total, rack, drew and words");
    if (!parseNumber(parts[at + 5], 0, MaxPoints, number)) return bad("points out of range");
    turn.points = static_cast<std::int32_t>(number);
    if (!parseNumber(parts[at + 7], 0, MaxPoints, number)) return bad("a total out of range");
    turn.total = static_cast<std::int32_t>(number);
    if (!parseRack(parts[at + 9], turn.rack)) return bad("a rack that is not eight positions");
    if (!parseDrawn(parts[at + 11], turn.drawn)) return bad("drawn tiles that are not tiles");
    turn.words.clear();
    // The thirteen fixed fields end with "words" at at + 12. What follows is one word per field,
    // and a play with none is accepted.
    for (std::size_t w = at + 13; w < parts.size(); ++w) {
        RecordWord word;
        if (!parseWord(parts[w], word)) return bad("a word that is not two to seventeen letters");
        turn.words.push_back(std::move(word));
    }
    return {};
}

}  // namespace

// Splits at each single space and drops nothing: a doubled or trailing space gives an empty field,
// which then fails the reader's tests. An empty line gives one empty field, so parts[0] exists for
// any line. The views point into `line`, whose characters must outlive them.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        parts.push_back(line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return parts;
}

// `value` is written only on success, so callers can reuse one variable.
bool parseNumber(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t& value) {
    // Plain digits with an optional minus: no plus, no spaces, no leading zeros.
    if (text.empty() || text.size() > 19) return false;
    const bool negative = text[0] == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Refuses a lone "-", "007" and "-0", so that a number has a single spelling and a file reads
    // back to the same text.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0') || (negative && digits == "0")) return false;
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Both tests are needed: the error catches 19 digits too large for 64 bits, and the end
    // position catches "12a", where from_chars stops after 12 without an error.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if (parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// An empty text passes, so parseRack and parseBag test the length before they call this.
bool isTileText(std::string_view text, bool allowEmpty) {
    for (char c : text)
        if (!isTile(c) && !(allowEmpty && c == '.')) return false;
    return true;
}

// An exchange returns a short rack's empty positions to the bag as they
// are, so a bag may hold empty places too.
std::string bagText(std::string_view tiles) { return tiles.empty() ? std::string("-") : rackText(tiles); }

// "-" is a bag with no places, while "." is a bag of one empty place; the two must stay distinct
// for a bag to read back equal.
bool parseBag(std::string_view text, std::string& tiles) {
    if (text == "-") {
        tiles.clear();
        return true;
    }
    if (text.empty() || text.size() > 32767 || !isTileText(text, true)) return false;
    tiles = std::string(text);
    for (char& c : tiles)
        if (c == '.') c = 0;
    return true;
}

ReadProblem lineProblem(std::size_t index, const std::string& what) {
    // The first line of the file is the format's; `index` counts from the next.
    return {"does not read: line " + std::to_string(index + 2) + ": " + what};
}

// `body` must be empty or end with a line feed, because checkedLines expects the check line to
// start a line of its own.
std::string sealed(std::string_view formatName, int version, const std::string& body) {
    std::string text = "lexitura ";
    text += formatName;
    text += ' ';
    text += std::to_string(version);
    text += '\n';
    text += body;
    // Taken before the check line is added: it covers the first line and the body, the same bytes
    // checkedLines sums.
    const std::uint32_t crc = checksumOf(text);
    text += "check ";
    text += hex8(crc);
    text += '\n';
    return text;
}

// Tests the name and version before the contents, so a file from a newer version is reported as
// such and not as damaged. `version` is set before the later tests, but `lines` is replaced only
// when they have passed. The lines are views into `bytes`, which must outlive them.
ReadProblem checkedLines(std::string_view bytes, std::string_view formatName, int newestVersion,
                         std::vector<std::string_view>& lines, int& version) {
    if (bytes.empty()) return {"is empty"};
    const std::string prefix = "lexitura " + std::string(formatName) + " ";
    const std::size_t firstEnd = bytes.find('\n');
    const std::string_view first = bytes.substr(0, firstEnd);
    std::int64_t fileVersion = 0;
    // A file cut within its first line is still recognised as cut short.
    if (firstEnd == std::string_view::npos && std::string_view(prefix).substr(0, bytes.size()) == bytes)
        return {"is cut short"};
    if (first.compare(0, prefix.size(), prefix) != 0 ||
        !parseNumber(first.substr(prefix.size()), 1, 999999, fileVersion))
        return {"is not a " + std::string(formatName)};
    if (fileVersion > newestVersion)
        return {"comes from a newer version of the game (format " + std::to_string(fileVersion) + ", this one reads " +
                std::to_string(newestVersion) + ")"};
    version = static_cast<int>(fileVersion);
    // Only printable text and line feeds: anything else is damage, not an edit.
    for (char c : bytes)
        if (!isPrintable(c) && c != '\n') return {"is damaged (it holds bytes that are not text)"};

    // The last line is "check XXXXXXXX" and the file ends with its line feed.
    constexpr std::size_t CheckLineSize = 15;  // "check " + 8 digits + "\n"
    // Without a line feed in the file, firstEnd + 1 wraps to 0 and the size test means little; the
    // test of the last byte then refuses the file.
    if (bytes.size() < firstEnd + 1 + CheckLineSize || bytes.back() != '\n') return {"is cut short"};
    const std::string_view checkLine = bytes.substr(bytes.size() - CheckLineSize, CheckLineSize - 1);
    const std::size_t checkStart = bytes.size() - CheckLineSize;
    std::uint32_t written = 0;
    // The size test above puts checkStart after the first line feed, so checkStart - 1 is a valid
    // index.
    if (bytes[checkStart - 1] != '\n' || checkLine.compare(0, 6, "check ") != 0 ||
        !parseHex8(checkLine.substr(6), written))
        return {"is cut short"};
    if (checksumOf(bytes.substr(0, checkStart)) != written)
        return {"was changed after it was written (its checksum does not match)"};

    lines.clear();
    std::size_t start = firstEnd + 1;
    // The byte before checkStart is a line feed, so find succeeds for each line here. Blank lines
    // are kept, which keeps the reported line numbers right.
    while (start < checkStart) {
        const std::size_t end = bytes.find('\n', start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return {};
}

// readHeaderAndTurns expects these lines in this order and does not search for a key, so a change
// here needs the same change there.
std::string headerAndTurns(const GameRecord& record) {
    const RecordHeader& h = record.header;
    std::string out;
    out.reserve(1024 + record.turns.size() * 96);
    out += "date " + h.date + "\n";
    out += "language ";
    out += LanguageCodes[h.language == 1 ? 1 : 0];
    out += "\ndictionary " + hex8(h.dictionaryChecksum) + "\n";
    out += "players " + std::to_string(h.playerCount) + "\n";
    out += "first-turn " + std::to_string(h.firstTurn) + "\n";
    // Seat lines are written for the full SeatCount, but racks below only for the seats that play;
    // the reader counts on both.
    for (int s = 0; s < SeatCount; ++s) {
        out += "seat " + std::to_string(s + 1) + " ";
        appendSeat(out, h.seats[s]);
        out += '\n';
    }
    out += "letters " + bagText(h.letters) + "\n";
    out += "bag " + bagText(h.bag) + "\n";
    for (int s = 0; s < h.playerCount && s < SeatCount; ++s)
        out += "rack " + std::to_string(s + 1) + " " + rackText(h.racks[s]) + "\n";
    for (const RecordTurn& turn : record.turns) {
        out += formatTurnLine(turn);
        out += '\n';
    }
    return out;
}

// `at` walks the lines, and `next` moves only on success, to the first line that is not a turn. A
// problem leaves `record` partly filled, so a caller must not use it then.
ReadProblem readHeaderAndTurns(const std::vector<std::string_view>& lines, std::size_t& next, GameRecord& record) {
    RecordHeader& h = record.header;
    std::size_t at = next;
    std::string_view value;
    std::int64_t number = 0;
    // Past the end this gives an empty line, so a missing line fails the same test as a wrong one
    // and is reported at its place.
    const auto line = [&lines, &at]() { return at < lines.size() ? lines[at] : std::string_view(); };
    const auto bad = [&at](const std::string& what) { return lineProblem(at, what); };

    if (!valueOf(line(), "date", value)) return bad("no date");
    // A date the game never writes (however long) is refused here, before
    // anything shows it (behaviour choice 131).
    if (!isRecordDate(value)) return bad("a date not of the form 2026-12-21 10:40:05 UTC");
    h.date = std::string(value);
    ++at;
    if (!valueOf(line(), "language", value) || (value != LanguageCodes[0] && value != LanguageCodes[1]))
        return bad("no language of the game");
    h.language = value == LanguageCodes[1] ? 1 : 0;
    ++at;
    if (!valueOf(line(), "dictionary", value) || !parseHex8(value, h.dictionaryChecksum))
        return bad("no dictionary checksum");
    ++at;
    if (!valueOf(line(), "players", value) || !parseNumber(value, 2, SeatCount, number))
        return bad("no player count of 2 to 4");
    h.playerCount = static_cast<std::int16_t>(number);
    ++at;
    if (!valueOf(line(), "first-turn", value) || !parseNumber(value, -32768, 32767, number))
        return bad("no first turn");
    h.firstTurn = static_cast<std::int32_t>(number);
    ++at;
    for (int s = 0; s < SeatCount; ++s, ++at) {
        const std::vector<std::string_view> parts = fields(line());
        std::size_t kindAt = 2;
        // The seat's kind starts at field 2, after "seat" and its number, and must end the line:
        // kindAt has to reach parts.size().
        if (parts.size() < 3 || parts[0] != "seat" || parts[1] != std::to_string(s + 1) ||
            !parseSeat(parts, kindAt, h.seats[s]) || kindAt != parts.size())
            return bad("no seat " + std::to_string(s + 1));
    }
    // parseBag takes "-" as no tiles, which is fine for a bag but not for the letter set, hence
    // the extra test.
    if (!valueOf(line(), "letters", value) || !parseBag(value, h.letters) || h.letters.empty())
        return bad("no letter set");
    ++at;
    if (!valueOf(line(), "bag", value) || !parseBag(value, h.bag)) return bad("no bag");
    ++at;
    // Clears the racks of seats that do not play too, so a reused record keeps nothing of an
    // earlier game and compares equal to a fresh one.
    for (int s = 0; s < SeatCount; ++s) h.racks[s].clear();
    for (int s = 0; s < h.playerCount; ++s, ++at) {
        const std::vector<std::string_view> parts = fields(line());
        if (parts.size() != 3 || parts[0] != "rack" || parts[1] != std::to_string(s + 1) ||
            !parseRack(parts[2], h.racks[s]))
            return bad("no rack of seat " + std::to_string(s + 1));
    }

    record.turns.clear();
    // Stops without complaint at the first other line; the caller decides whether a timed section
    // may stand there.
    while (at < lines.size() && lines[at].compare(0, 5, "turn ") == 0) {
        RecordTurn turn;
        if (ReadProblem problem = readTurn(lines[at], at, turn); !problem.ok()) return problem;
        record.turns.push_back(std::move(turn));
        ++at;
    }
    next = at;
    return {};
}

}  // namespace record_text

// The usual CRC-32, as zlib computes it: "123456789" from a start of 0 gives cbf43926. Passing an
// earlier result as `crc` continues it over further bytes, because the inversion on entry undoes
// the one on exit.
std::uint32_t checksumOf(std::string_view bytes, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Each entry is the effect of one byte's eight shifts, worked out once so that the
            // loop over the text takes a single lookup per byte.
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Uses UTC, so the text does not depend on the machine's time zone: 0 gives "1970-01-01 00:00:00
// UTC". A time gmtime_r cannot express gives "unknown", which isRecordDate accepts.
std::string recordDate(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    char text[40];
    if (gmtime_r(&time, &parts) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts) == 0)
        return "unknown";
    return text;
}

bool isRecordDate(std::string_view text) {
    if (text == "unknown") return true;
    // The year may be negative or longer than four digits, since recordDate formats whatever time
    // it is given.
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t yearStart = at;
    while (at < text.size() && at - yearStart < 12 && text[at] >= '0' && text[at] <= '9') ++at;
    // The scan stops at 12 digits, one more than allowed, so an overlong run is refused without
    // being read through.
    const std::size_t yearDigits = at - yearStart;
    if (yearDigits == 0 || yearDigits > 11) return false;
    // "-MM-DD HH:MM:SS UTC": each two-digit field after its separator, with its range.
    struct Field {
        char before;
        int lowest, highest;
    };
    // A second of 60 is a leap second. The day is not checked against its month, so 31 passes in
    // each.
    constexpr Field Fields[] = {{'-', 1, 12}, {'-', 1, 31}, {' ', 0, 23}, {':', 0, 59}, {':', 0, 60}};
    for (const Field& field : Fields) {
        if (text.size() < at + 3 || text[at] != field.before ||
            !std::isdigit(static_cast<unsigned char>(text[at + 1])) ||
            !std::isdigit(static_cast<unsigned char>(text[at + 2])))
            return false;
        const int value = (text[at + 1] - '0') * 10 + (text[at + 2] - '0');
        if (value < field.lowest || value > field.highest) return false;
        at += 3;
    }
    // Nothing may follow the zone. `at` is at most the text's size here, as substr requires.
    return text.substr(at) == " UTC";
}

// Takes a row and column counted from 0: row 9, column 2 gives "C10", the form parseSquare reads.
std::string squareName(int row, int col) {
    std::string name(1, static_cast<char>('A' + col));
    name += std::to_string(row + 1);
    return name;
}

// Gives the line without its line feed, which headerAndTurns adds. The order of the fields is the
// one readTurn counts on.
std::string formatTurnLine(const RecordTurn& turn) {
    using record_text::DirectionNames;
    std::string out = "turn " + std::to_string(turn.shownTurn) + " seat " + std::to_string(turn.seat + 1) + " ";
    record_text::appendSeat(out, turn.who);
    if (turn.kind == TurnKind::Exchange) {
        out += " exchange rack " + record_text::rackText(turn.rack) + " new " + record_text::rackText(turn.newRack) +
               " bag " + record_text::bagText(turn.bagAfter);
        return out;
    }
    out += " play " + squareName(turn.row, turn.col) + " ";
    // A direction out of range is written as the first name instead of indexing past the table.
    out += DirectionNames[turn.direction >= 0 && turn.direction < 4 ? turn.direction : 0];
    out += " " + turn.laid;
    out += " points " + std::to_string(turn.points) + " total " + std::to_string(turn.total);
    out += " rack " + record_text::rackText(turn.rack);
    out += " drew " + (turn.drawn.empty() ? std::string("-") : turn.drawn);
    out += " words";
    for (const RecordWord& word : turn.words) {
        out += ' ';
        out += word.asLaid;
        if (word.asRead != word.asLaid) out += "(" + word.asRead + ")";
    }
    return out;
}

std::string formatRecord(const GameRecord& record) {
    // The lowest version that holds what the record says (behaviour choice 185).
    const int version = record.timed.game.active ? TimedRecordVersion : 1;
    // The timed section goes after the turns, where readRecord looks for it once the turn lines
    // end.
    return record_text::sealed("game record", version, record_text::headerAndTurns(record) + timedSectionText(record));
}

// Fills `record` in place, so after a problem it can hold part of the file; checkedRecordText
// reads into a separate one for its comparison.
ReadProblem readRecord(std::string_view bytes, GameRecord& record) {
    std::vector<std::string_view> lines;
    int version = 0;
    if (ReadProblem problem = record_text::checkedLines(bytes, "game record", RecordFormatVersion, lines, version);
        !problem.ok())
        return problem;
    std::size_t next = 0;
    if (ReadProblem problem = record_text::readHeaderAndTurns(lines, next, record); !problem.ok()) return problem;
    // A version without a timed section must not leave the timed part of an earlier reading in a
    // reused record.
    record.timed = TimedRecord{};
    if (version >= TimedRecordVersion)
        if (ReadProblem problem = readTimedSection(lines, next, record); !problem.ok()) return problem;
    // A line that no reader took is refused here, so unknown content is not silently dropped.
    if (next != lines.size()) return record_text::lineProblem(next, "not a turn");
    return {};
}
