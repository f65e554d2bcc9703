// One input of the opponent's fuzz harness, also run on fixed seeds as a
// unit test: the bytes make a board (words of a small dictionary and stray
// letters, so that some words on it do not read), a rack, premiums and a
// leave table. Every listed move must be accepted by playMove with its
// score, be listed once, carry its equity; the search must choose the best
// of them; and for small racks no move playMove accepts may be missing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/move.h"
#include "opponent/lexicon.h"
#include "opponent/move_generator.h"
#include "opponent/move_search.h"
#include "opponent/rack_leave.h"
#include "tests/support/move_oracle.h"
#include "tests/support/test_state.h"

namespace opponent_fuzz {

// The harness's dictionary: short words of a few letters, so that random
// boards and racks meet words often, and long ones for the length limit.
inline const std::vector<std::string>& words() {
    static const std::vector<std::string> list = {
        "AI",    "AL",     "CE",     "CI",      "IO",        "IN",        "LA",          "LE",           "LO",
        "NE",    "NO",     "OR",     "RE",      "SE",        "SI",        "SO",          "TE",           "TI",
        "TO",    "ON",     "AS",     "AT",      "IS",        "IT",        "ORA",         "ERA",          "ORE",
        "ALI",   "ARE",    "TRE",    "ARTE",    "CASA",      "CASE",      "CANE",        "CENA",         "COSA",
        "CORO",  "ESCA",   "LATO",   "LANA",    "NOTA",      "NOTE",      "ORTO",        "OTRE",         "RANA",
        "RETE",  "ROSA",   "ROSE",   "SALE",    "SERA",      "SETA",      "TANA",        "TELA",         "TORO",
        "CANTO", "STORIA", "SALINE", "CANTARE", "ORIENTALI", "ALTERNATO", "RICONOSCERE", "INCONTRASTATO"};
    return list;
}

inline const std::string Alphabet = "ACEILNORST";

// The dictionary file of the words, in the order of the filing rule.
inline std::string dictionaryText() {
    std::vector<std::string> sorted = words();
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::string text;
    for (const std::string& word : sorted) text += word + "\n";
    return text;
}

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t next() { return at < size ? data[at++] : 0; }
    bool more() const { return at < size; }
};

struct Input {
    OpponentPosition position;
    RackLeave leave;
    long budget = 1;
};

inline Input inputFrom(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    Input input;
    OpponentPosition& position = input.position;
    std::copy(std::begin(LetterValues), std::end(LetterValues), position.letterValues);
    const std::uint8_t flags = in.next();
    position.firstMove = (flags & 1) != 0;
    input.budget = 1 + in.next() * 37;
    const int tiles = in.next() % (RackSize + 1);
    static const char RackTiles[] = "ACEILNORST01QZ\0E";
    for (int k = 0; k < tiles; ++k) position.rack[k] = static_cast<std::uint8_t>(RackTiles[in.next() % 16]);
    for (int n = in.next() % 32; n > 0; --n) {
        const int square = (in.next() | in.next() << 8) % BoardSquares;
        position.premiums.kind[square] = static_cast<std::int8_t>(in.next() % 12 - 2);
    }
    for (int n = in.next() % 8; n > 0; --n) {
        const int slot = in.next() % 27;
        input.leave.keepFirst[slot] = static_cast<std::int8_t>(in.next()) * 10;
        input.leave.keepAgain[slot] = static_cast<std::int8_t>(in.next()) * 10;
    }
    input.leave.exchange = static_cast<std::int8_t>(in.next()) * 20;
    for (int placements = 0; placements < 40 && in.more(); ++placements) {
        const int square = (in.next() | in.next() << 8) % BoardSquares;
        const std::uint8_t how = in.next();
        const Step step = DirectionSteps[how & 1 ? DirDown : DirRight];
        std::string letters;
        switch ((how >> 1) & 3) {
            case 0:
            case 1:
                letters = words()[in.next() % words().size()];
                break;
            case 2:
                for (int n = 1 + in.next() % 5; n > 0; --n) letters += Alphabet[in.next() % Alphabet.size()];
                break;
            default:
                letters = std::string(1, Alphabet[in.next() % Alphabet.size()]);
        }
        int row = square / BoardSize, col = square % BoardSize;
        for (char letter : letters) {
            if (row >= BoardSize || col >= BoardSize) break;
            position.board.square[squareIndex(row, col)] = static_cast<std::uint8_t>(letter);
            row += step.dy;
            col += step.dx;
        }
    }
    return input;
}

// What the move keeps of the rack, counted as the leave table counts it.
inline std::int32_t leaveOfKept(const OpponentPosition& position, const PlannedMove& move, const RackLeave& leave) {
    std::uint8_t kept[27] = {};
    bool joker[2] = {};
    for (std::uint8_t tile : position.rack) {
        if (tile >= 'A' && tile <= 'Z') ++kept[tile - 'A'];
        if (tile == '0' || tile == '1') joker[tile - '0'] = true;
    }
    kept[JokerLeaveSlot] = static_cast<std::uint8_t>(joker[0] + joker[1]);
    for (int k = 0; k < move.tileCount; ++k) {
        const std::uint8_t tile = move.tiles[k];
        --kept[tile == '0' || tile == '1' ? JokerLeaveSlot : tile - 'A'];
    }
    return leaveValue(leave, kept);
}

// "" when the input passes every check, else what failed.
inline std::string failureOf(const Lexicon& graph, const std::uint8_t* data, std::size_t size) {
    const Input input = inputFrom(data, size);
    const OpponentPosition& position = input.position;
    const std::vector<PlannedMove> listed = listLegalMoves(position, graph, input.leave);

    std::map<std::string, std::int32_t> generated;
    for (const PlannedMove& move : listed) {
        const std::string key = move_oracle::boardKey(move);
        if (!generated.emplace(key, move.score).second) return "listed twice: " + key;
        const std::int64_t equity =
            static_cast<std::int64_t>(move.score) * EquityPerPoint + leaveOfKept(position, move, input.leave);
        if (equity >= INT32_MIN && equity <= INT32_MAX && equity != move.equity) return "wrong equity: " + key;
    }
    // Every listed move through the rules (a spread of them when there are many).
    const std::size_t tried = std::min<std::size_t>(listed.size(), 300);
    for (std::size_t i = 0; i < tried; ++i) {
        const PlannedMove& move = listed[i * listed.size() / tried];
        std::int32_t points = -1;
        if (!move_oracle::playPlanned(position, move, &points))
            return "refused by the rules: " + move_oracle::boardKey(move);
        if (points != move.score) return "scored otherwise by the rules: " + move_oracle::boardKey(move);
    }
    // The search, sliced as the input says, picks the best listed move.
    MoveSearch search;
    startMoveSearch(search, position, graph, input.leave);
    while (!continueMoveSearch(search, input.budget)) {
    }
    const OpponentChoice choice = moveSearchResult(search);
    if (listed.empty() != !search.collector.haveBest) return "the search and the list disagree on any move";
    if (!listed.empty()) {
        const PlannedMove& best = *std::min_element(listed.begin(), listed.end(), betterMove);
        if (move_oracle::boardKey(best) != move_oracle::boardKey(choice.move) ||
            best.direction != choice.move.direction)
            return "the search missed the best move " + move_oracle::boardKey(best);
        if (choice.exchange != (best.equity < input.leave.exchange)) return "wrong exchange decision";
    }
    // Small racks: nothing the rules accept is missing.
    int tiles = 0, jokers = 0;
    for (std::uint8_t tile : position.rack) {
        tiles += (tile >= 'A' && tile <= 'Z') || tile == '0' || tile == '1';
        jokers += tile == '0' || tile == '1';
    }
    // (The judge lays every order of the rack on every square: three
    // letters cost it some 60,000 moves, so only some inputs ask for that.)
    const bool judged = tiles <= 2 || (tiles == 3 && jokers == 0 && (data != nullptr && size > 0 && (data[0] & 2)));
    if (judged) {
        const move_oracle::OracleMoves accepted = move_oracle::everyAcceptedMove(position, Alphabet);
        if (!accepted.scoresAgree) return "the rules scored one move two ways";
        if (accepted.scoreByKey != generated) {
            for (const auto& [key, points] : accepted.scoreByKey)
                if (!generated.count(key)) return "missing: " + key;
            return "the list and the rules disagree on the scores";
        }
    }
    return "";
}

}  // namespace opponent_fuzz
