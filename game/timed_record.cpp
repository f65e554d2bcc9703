/*
 * Writes the timed part of a game record as lines of text and reads it back. The writer and the
 * reader go through the same fixed order of keywords, so a change to one needs the same change in
 * the other. Seats are numbered from 1 in the text and from 0 in memory. The standing and winner
 * lines exist only once the game has ended. The reader checks each line's keyword, field count and
 * number ranges before storing its values, and stops at the first line that does not fit.
 */
#include "game/timed_record.h"

#include <cstdint>
#include <cstdio>

namespace {

using record_text::fields;
using record_text::lineProblem;
using record_text::parseNumber;

constexpr std::int64_t MaxMicros = 1'000'000'000'000'000;  // some 31 years on one clock
constexpr std::int64_t Int32Low = -2147483648LL, Int32High = 2147483647;

// Indexed by the value of GameEnd when writing, and searched to get that value back when reading,
// so the names must stay in the enum's order.
constexpr const char* EndNames[4] = {"none", "went-out", "scoreless", "resigned"};

// Decides whether the end line carries a seat number. Writer and reader both ask here, which keeps
// the two forms of the line in step.
bool endHasSeat(GameEnd end) { return end == GameEnd::WentOut || end == GameEnd::Resigned; }

bool isWord(std::string_view text) {
    // A word as long as the buffer is refused too, since the closing zero needs a place; an
    // accepted word is thus copied uncut.
    if (text.empty() || text.size() >= sizeof(BestMove{}.word)) return false;
    for (char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

bool isClockChoice(std::int64_t minutes) {
    for (const std::int16_t choice : ClockChoices)
        if (choice == minutes) return true;
    return false;
}

}  // namespace

TimedGame keptTimedGame(const TimedGame& timed) {
    TimedGame kept = timed;
    // A mark left from an earlier sitting would make the next countClock charge the time in
    // between to a seat. The time already used is kept.
    kept.countedUpTo = -1;
    kept.resignAsked = false;
    return kept;
}

std::string timedSectionText(const GameRecord& record) {
    const TimedGame& t = record.timed.game;
    if (!t.active) return std::string();
    std::string out = "timed " + std::to_string(t.minutes) + "\n";
    out += "turn-clocks";
    for (const std::int64_t clock : record.timed.turnClocks) out += " " + std::to_string(clock);
    out += "\nclocks";
    for (const std::int64_t used : t.usedMicros) out += " " + std::to_string(used);
    out += "\nscoreless " + std::to_string(t.scorelessTurns) + "\n";
    for (int s = 0; s < SeatCount; ++s) {
        const BestMove& best = t.best[s];
        // The "-" for a seat without a best word keeps the line at the four fields the reader
        // insists on.
        out += "best " + std::to_string(s + 1) + " " + std::to_string(best.points) + " " +
               (best.word[0] != 0 ? std::string(best.word) : std::string("-")) + "\n";
    }
    out += std::string("end ") + EndNames[static_cast<int>(t.end)];
    if (endHasSeat(t.end)) out += " " + std::to_string(t.endSeat + 1);
    out += '\n';
    // A game still running has no standing to write, and the reader likewise expects nothing after
    // "end none".
    if (t.end == GameEnd::None) return out;
    for (int s = 0; s < record.header.playerCount && s < SeatCount; ++s) {
        const SeatStanding& line = t.standing[s];
        out += "standing " + std::to_string(s + 1) + " " + std::to_string(line.before) + " " +
               std::to_string(line.racks) + " " + std::to_string(line.time) + " " + std::to_string(line.final) + "\n";
    }
    // Bit s of the mask is seat s + 1 in the text: a mask of 5 has bits 0 and 2 set and gives
    // "winner 1 3".
    out += "winner";
    for (int s = 0; s < SeatCount; ++s)
        if ((t.winnerMask & 1 << s) != 0) out += " " + std::to_string(s + 1);
    out += '\n';
    return out;
}

// Works on its own cursor and moves `next` only at the very end. After a problem `next` is
// unchanged, but the record's timed part may be half filled.
ReadProblem readTimedSection(const std::vector<std::string_view>& lines, std::size_t& next, GameRecord& record) {
    record.timed = TimedRecord{};
    std::size_t at = next;
    // Lack of a timed line is no error: the record keeps an empty timed part and the line is left
    // for the caller.
    if (at >= lines.size() || fields(lines[at]).empty() || fields(lines[at])[0] != "timed") return {};
    TimedGame& t = record.timed.game;
    const int players = record.header.playerCount;
    // The cursor is captured by reference, so a problem names the line reached at that moment;
    // `at` must not be advanced before a line's checks are done.
    const auto bad = [&at](const std::string& what) { return lineProblem(at, what); };
    // Gives no fields when the lines have run out, the line is blank or its keyword differs, so
    // one size test at the call covers all three.
    const auto partsOf = [&lines, &at](std::string_view key) {
        std::vector<std::string_view> parts = at < lines.size() ? fields(lines[at]) : std::vector<std::string_view>();
        if (parts.empty() || parts[0] != key) parts.clear();
        return parts;
    };
    std::int64_t n = 0;

    std::vector<std::string_view> parts = partsOf("timed");
    if (parts.size() != 2 || !parseNumber(parts[1], 1, 32767, n) || !isClockChoice(n))
        return bad("no time of 5, 10, 25 or 50 minutes");
    t.active = true;
    t.minutes = static_cast<std::int16_t>(n);
    ++at;
    parts = partsOf("turn-clocks");
    // The keyword is a field too: twelve turns need thirteen fields, and a record without turns
    // needs the bare keyword.
    if (parts.empty() || parts.size() != record.turns.size() + 1) return bad("no clock for each turn");
    for (std::size_t k = 1; k < parts.size(); ++k) {
        if (!parseNumber(parts[k], 0, MaxMicros, n)) return bad("a turn's clock out of range");
        record.timed.turnClocks.push_back(n);
    }
    ++at;
    parts = partsOf("clocks");
    if (parts.size() != SeatCount + 1) return bad("no clocks");
    for (int s = 0; s < SeatCount; ++s) {
        if (!parseNumber(parts[static_cast<std::size_t>(s) + 1], 0, MaxMicros, n)) return bad("a clock out of range");
        t.usedMicros[s] = n;
    }
    ++at;
    parts = partsOf("scoreless");
    if (parts.size() != 2 || !parseNumber(parts[1], 0, ScorelessTurnsToEnd, n)) return bad("no scoreless turns");
    t.scorelessTurns = static_cast<std::int16_t>(n);
    ++at;
    // Every seat has a best line, in play or not, unlike the standing lines below, which stop at
    // the player count.
    for (int s = 0; s < SeatCount; ++s, ++at) {
        parts = partsOf("best");
        // The field count is tested first, because the later tests index the fields.
        if (parts.size() != 4 || parts[1] != std::to_string(s + 1) || !parseNumber(parts[2], 0, Int32High, n) ||
            (parts[3] != "-" && !isWord(parts[3])))
            return bad("no best move of seat " + std::to_string(s + 1));
        t.best[s].points = static_cast<std::int32_t>(n);
        std::snprintf(t.best[s].word, sizeof t.best[s].word, "%s",
                      parts[3] == "-" ? "" : std::string(parts[3]).c_str());
    }
    parts = partsOf("end");
    // Stays -1 for an unknown name, and also for a missing line or a bare "end", when the loop
    // does not run.
    int end = -1;
    for (int e = 0; e < 4 && parts.size() >= 2; ++e)
        if (parts[1] == EndNames[e]) end = e;
    if (end < 0) return bad("no end");
    t.end = static_cast<GameEnd>(end);
    // "end went-out 2" stores seat 1. For the other ends an extra field is refused.
    if (endHasSeat(t.end)) {
        if (parts.size() != 3 || !parseNumber(parts[2], 1, players, n)) return bad("no seat in play for the end");
        t.endSeat = static_cast<std::int16_t>(n - 1);
    } else if (parts.size() != 2) {
        return bad("more after the end");
    }
    ++at;
    if (t.end != GameEnd::None) {
        for (int s = 0; s < players; ++s, ++at) {
            parts = partsOf("standing");
            std::int64_t values[4] = {};
            // Six fields: the keyword, the seat and four numbers, which may be negative as rack
            // and time losses are.
            bool ok = parts.size() == 6 && parts[1] == std::to_string(s + 1);
            for (int k = 0; k < 4 && ok; ++k)
                ok = parseNumber(parts[static_cast<std::size_t>(k) + 2], Int32Low, Int32High, values[k]);
            if (!ok) return bad("no standing of seat " + std::to_string(s + 1));
            t.standing[s] = SeatStanding{static_cast<std::int32_t>(values[0]), static_cast<std::int32_t>(values[1]),
                                         static_cast<std::int32_t>(values[2]), static_cast<std::int32_t>(values[3])};
        }
        parts = partsOf("winner");
        if (parts.size() < 2) return bad("no winner");
        for (std::size_t k = 1; k < parts.size(); ++k) {
            if (!parseNumber(parts[k], 1, players, n)) return bad("a winner not in play");
            // Seats 1 and 3 set bits 0 and 2, a mask of 5. A seat named twice sets the same bit
            // again and changes nothing.
            t.winnerMask = static_cast<std::int16_t>(t.winnerMask | 1 << (n - 1));
        }
        ++at;
    }
    next = at;
    return {};
}
