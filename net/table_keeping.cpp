// The table's files, and its start from them.
#include "net/table_keeping.h"

#include <filesystem>

#include "game/kept_position.h"
#include "game/record_replay.h"
#include "lang/premium_grid.h"
#include "platform/files.h"

namespace {

// Saves a table to the state folder and rebuilds it from there. The seats go through
// formatTableSeats and come back through readTableSeats, while the game goes through the kept-game
// file. resumeTable joins the two halves: it reads the seats, checks that the kept game belongs
// with them, replays the record to get back the public lines and the exchange count, and swaps the
// result in at the very end. The seats' file doubles as the marker of an unfinished game, which is
// why keepTable removes it last.
constexpr const char* SeatsFileName = "table-seats.txt";
// Written as the first line and compared whole on reading, so a change to this text makes seats'
// files already on disk unreadable.
constexpr const char* SeatsFirstLine = "lexitura table seats 1";
constexpr std::size_t KeptLimit = 1024 * 1024;

std::string seatsPath(const std::string& stateDir) { return stateDir + "/" + SeatsFileName; }

// Splits on newlines and drops them. Text whose last line lacks its newline gives no lines at all,
// so a file cut short is refused instead of read in part.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return {};  // every line ends
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Lower-case hex of exactly the token length; "local" and "-" can never pass for a token.
bool isToken(std::string_view word) {
    if (word.size() != SeatTokenLength) return false;
    for (char c : word)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// How many turns at the end of the record are exchanges with the bag empty.
int exchangesAtTheEnd(const GameRecord& record, const std::vector<ReplayStep>& steps) {
    // steps[0] is the deal, so steps[t] is the game after turns[t - 1], and steps must hold one
    // entry more than the turns. With 10 turns of which the last two are exchanges that leave the
    // bag empty, t = 10 and t = 9 count, t = 8 breaks, and the result is 2. This is the same count
    // announce keeps turn by turn.
    int count = 0;
    for (std::size_t t = record.turns.size(); t > 0; --t) {
        if (record.turns[t - 1].kind != TurnKind::Exchange || !steps[t].bag.empty()) break;
        ++count;
    }
    return count;
}

}  // namespace

std::string formatTableSeats(const TableService& table) {
    std::string text = std::string(SeatsFirstLine) + "\ncode " + table.code + "\n";
    for (int s = 0; s < table.game.playerCount; ++s) {
        const TableSeat& seat = table.seats[static_cast<std::size_t>(s)];
        // A local seat is written as "local" whatever its token holds, and a free seat as "-", so
        // that no line ends in an empty word.
        text += "seat " + std::to_string(s) + " " +
                (seat.local           ? "local"
                 : seat.token.empty() ? "-"
                                      : seat.token) +
                "\n";
    }
    return text;
}

bool readTableSeats(std::string_view text, TableService& table) {
    const std::vector<std::string_view> lines = linesOf(text);
    // Four lines are the heading, the code and at least two seats.
    if (lines.size() < 4 || lines.size() > 2 + SeatCount || lines[0] != SeatsFirstLine) return false;
    // The code must already be in the form readGameCode returns. The test of the first five
    // characters has to come first: substr(5) throws on a shorter line.
    if (lines[1].substr(0, 5) != "code " || readGameCode(lines[1].substr(5)) != lines[1].substr(5)) return false;
    std::array<TableSeat, SeatCount> seats{};
    for (std::size_t k = 2; k < lines.size(); ++k) {
        const std::string prefix = "seat " + std::to_string(k - 2) + " ";
        if (lines[k].substr(0, prefix.size()) != prefix) return false;
        const std::string_view holder = lines[k].substr(prefix.size());
        TableSeat& seat = seats[k - 2];
        if (holder == "local")
            seat.local = true;
        else if (isToken(holder))
            seat.token = std::string(holder);
        else if (holder != "-")
            return false;
    }
    // Nothing is stored until every line has passed, which keeps the table untouched on a refusal.
    table.code = std::string(lines[1].substr(5));
    table.seats = seats;
    return true;
}

bool tableKeptIn(const std::string& stateDir) {
    // An error while looking counts as no file, since this form of exists then returns false.
    std::error_code ignored;
    return !stateDir.empty() && std::filesystem::exists(seatsPath(stateDir), ignored);
}

std::string keepTable(const TableService& table, const std::string& stateDir) {
    // No state folder means nothing is kept, and that counts as success.
    if (stateDir.empty()) return "";
    std::error_code ignored;
    std::filesystem::create_directories(stateDir + "/records", ignored);
    std::string why = kit::writeFileAtomically(seatsPath(stateDir), formatTableSeats(table), kit::FileAccess::Private);
    // Each write happens only if the one before it succeeded, so the first failure is the one
    // reported. After a failed record write the seats' file is still there, and the game can still
    // be taken back.
    if (why.empty() && table.dealt)
        why =
            kit::writeFileAtomically(stateDir + "/kept-game.txt", formatKeptGame(table.kept), kit::FileAccess::Private);
    if (why.empty() && table.over) {
        why = kit::writeFileAtomically(stateDir + "/records/" + table.kept.recordName, formatRecord(table.record),
                                       kit::FileAccess::Private);
        // The game is filed: there is nothing left for a table to go on with.
        if (why.empty()) std::filesystem::remove(seatsPath(stateDir), ignored);
    }
    return why;
}

std::vector<std::string> publicLinesOfRecord(const GameRecord& record) {
    std::vector<ReplayStep> steps;
    // The step count is checked because the loop below reads steps[t + 1] for the last turn too.
    if (!replaySteps(record, steps).ok() || steps.size() != record.turns.size() + 1) return {};
    const RecordHeader& header = record.header;
    std::vector<std::string> lines;
    const auto turnAt = [&](std::size_t t) {
        return static_cast<std::int16_t>(header.firstTurn + static_cast<int>(t));
    };
    // The deal's line carries the number of the first turn to be played. With firstTurn 1, the
    // deal says 1 and the third turn (t = 2) says 3. As this line is always added, an empty result
    // can only mean a failed replay.
    lines.push_back(writeMessage(
        GameMessage{header.playerCount, header.language, turnAt(0), static_cast<std::int16_t>(steps[0].bag.size())}));
    for (std::size_t t = 0; t < record.turns.size(); ++t) {
        const RecordTurn& turn = record.turns[t];
        const auto bag = static_cast<std::int16_t>(steps[t + 1].bag.size());
        if (turn.kind == TurnKind::Exchange) {
            lines.push_back(writeMessage(ExchangedMessage{turnAt(t), turn.seat, bag}));
            continue;
        }
        MovedMessage moved;
        moved.turn = turnAt(t);
        moved.seat = turn.seat;
        moved.row = turn.row;
        moved.col = turn.col;
        moved.direction = turn.direction;
        moved.laid = turn.laid;
        moved.points = turn.points;
        // Score and bag are those after the turn, as announce sends them in a live game.
        moved.score = steps[t + 1].scores[static_cast<std::size_t>(turn.seat)];
        moved.bagCount = bag;
        lines.push_back(writeMessage(moved));
    }
    return lines;
}

// behaviour choice 236
std::string resumeTable(TableService& table, const std::string& stateDir) {
    std::string bytes;
    if (const std::string why = kit::readRegularFile(seatsPath(stateDir).c_str(), 4096, bytes); !why.empty())
        return std::string(SeatsFileName) + " " + why;
    // All the work is done on a copy, so any early return leaves the caller's table as it was.
    TableService back = table;
    if (!readTableSeats(bytes, back)) return std::string(SeatsFileName) + " is not a table's seats";
    const std::string keptPath = stateDir + "/kept-game.txt";
    if (const std::string why = kit::readRegularFile(keptPath.c_str(), KeptLimit, bytes); !why.empty())
        return "kept-game.txt " + why;
    KeptGame kept;
    if (const ReadProblem read = readKeptGame(bytes, kept); !read.ok()) return "kept-game.txt " + read.problem;
    const RecordHeader& header = kept.record.header;
    // keepGame builds the record name from the table's code, so this catches a kept game left by
    // another table.
    if (kept.recordName != "game-" + back.code + ".txt") return "kept-game.txt is not the game " + back.code;
    if (header.dictionaryChecksum != back.wordsCrc || checksumOf(header.letters) != back.lettersCrc)
        return "kept-game.txt was played with other words or letters";
    std::vector<std::string> lines = publicLinesOfRecord(kept.record);
    if (lines.empty()) return "kept-game.txt holds a record that does not replay";

    back.game.language = header.language;
    loadPremiumGrid(back.game.premiums);
    Screens screens;
    restorePosition(kept.position, header.playerCount, back.game, screens);
    // The seats from afar stay the kinds the table gave them.
    for (int s = 0; s < SeatCount; ++s)
        back.game.seatKinds[s] = static_cast<SeatKind>(kept.position.playerKind[static_cast<std::size_t>(s)]);
    // The seats' file may list more seats than the game has players; the extra ones are emptied,
    // tokens included.
    for (int s = header.playerCount; s < SeatCount; ++s) back.seats[static_cast<std::size_t>(s)] = TableSeat{};
    back.dealt = true;
    back.record = kept.record;
    back.kept = kept;
    back.publicLines = std::move(lines);
    std::vector<ReplayStep> steps;
    replaySteps(back.record, steps);
    // The count is not stored in either file, so it is worked out from the record. It must be set,
    // along with dealt and the game, before tableGameOver reads them.
    back.exchangesInARow = exchangesAtTheEnd(back.record, steps);
    back.over = tableGameOver(back);
    // Joiners have to greet again and claim their seats by token, which the seats still hold.
    back.clients.clear();
    back.taken.clear();
    // The seats just read have heardMs 0; without this the next tableTick could measure their
    // silence from zero and call them away at once.
    for (TableSeat& seat : back.seats) seat.heardMs = back.clockMs;
    table = std::move(back);
    return "";
}
