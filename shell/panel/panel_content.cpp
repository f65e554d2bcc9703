/*
 * Builds the whole content of the companion panel from the session, as a PanelView of boxes, texts
 * and pointer spots. buildPanelView picks one layout: replay, whole history, whole board, title or
 * the ordinary game view. Most text goes through a PanelColumn, which stacks lines downwards and
 * reports when it is full, so the order of the add calls decides what is dropped when room runs
 * out. In the title and game layouts the keys at the foot are measured first, and the columns
 * above end where they begin. The move being set up comes from previewSetUpMove on the shared
 * session.preview.
 */
#include "shell/panel/panel_content.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "core/language_data.h"
#include "game/game_record.h"
#include "lang/language.h"
#include "lang/menu_strings.h"
#include "opponent/computer_seat.h"
#include "platform/kit.h"
#include "shell/keeping/game_history.h"
#include "shell/keeping/game_keeping.h"
#include "shell/loaded_texts.h"
#include "shell/net/net_chat.h"
#include "shell/net/net_page.h"
#include "shell/net/seat_view_tiles.h"
#include "shell/panel/aid_words.h"
#include "shell/panel/hint_key.h"
#include "shell/panel/move_preview.h"
#include "shell/panel/panel_board_rack.h"
#include "shell/panel/panel_keys.h"
#include "shell/panel/panel_meaning.h"
#include "shell/panel/panel_words.h"
#include "shell/panel/typing_words.h"
#include "shell/replay/replay_panel.h"
#include "shell/replay/review_panel.h"
#include "shell/replay/review_words.h"
#include "shell/session.h"
#include "shell/timed_play.h"

namespace {

constexpr int Margin = 4;
constexpr std::uint32_t BoardFrame = 0xff18100c;
// The small board has its own shades: its last move is 0xff40c0ff, while the large board in
// panel_board_rack.cpp uses 0xff1a80d0. Changing one leaves the other as it is.
constexpr std::uint32_t TileSquare = 0xffc5e7f3;  // the game's tile colour, opaque
constexpr std::uint32_t ViewFrame = 0xff40ffff;   // the part the game screen shows
constexpr std::uint32_t CursorMark = 0xffffffff;
constexpr std::uint32_t LastMoveSquare = 0xff40c0ff;  // the last move's tiles: amber

// The format comes from the text tables and must hold exactly one int conversion. A result longer
// than 159 characters is cut.
std::string formatted(const char* format, int value) {
    char text[160];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The whole board, one small square a square: premiums, tiles, the part the
// game screen shows and the cursor.
void addBoard(Session& session, PanelView& view) {
    const GameHistory& history = session.history;
    const int left = PanelBoardLeft, top = PanelBoardTop, step = PanelBoardSquare;
    view.boxes.push_back({left - 1, top - 1, left + BoardSize * step + 1, top + BoardSize * step + 1, BoardFrame});
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            const int index = squareIndex(row, col);
            // The last move's squares are kept as square indexes, the same numbers squareIndex
            // gives, so a plain search is enough.
            const bool last = std::find(history.lastMoveSquares.begin(), history.lastMoveSquares.end(), index) !=
                              history.lastMoveSquares.end();
            // An empty square shows its premium even if its index is in the last move's list; only
            // a lying tile can take the last move's colour.
            const std::uint32_t colour = session.game.board.square[index] == 0
                                             ? panelPremiumColour(session.game.premiums.kind[index])
                                         : last ? LastMoveSquare
                                                : TileSquare;
            const int x = left + col * step, y = top + row * step;
            view.boxes.push_back({x, y, x + step - 1, y + step - 1, colour});
        }
    // The same kind of spot as the large board's, with this board's own step, so both can be
    // pointed at in the same way.
    view.spots.push_back(
        PanelSpot{PanelSpot::Kind::Board, left, top, left + BoardSize * step, top + BoardSize * step, step, 0});
    // The game screen shows 16 columns and 9 rows from (-viewRow, -viewCol).
    const int firstCol = -session.screens.viewCol, firstRow = -session.screens.viewRow;
    // With viewCol -5 the frame starts at column 5 and ends after column 20, or at the board's
    // edge if that comes first.
    addPanelFrame(view, left + firstCol * step - 1, top + firstRow * step - 1,
                  left + std::min(firstCol + 16, BoardSize) * step, top + std::min(firstRow + 9, BoardSize) * step,
                  ViewFrame);
    if (session.screens.cursorRow >= 0 && session.screens.cursorRow < BoardSize && session.screens.cursorCol >= 0 &&
        session.screens.cursorCol < BoardSize)
        addPanelFrame(view, left + session.screens.cursorCol * step - 1, top + session.screens.cursorRow * step - 1,
                      left + (session.screens.cursorCol + 1) * step, top + (session.screens.cursorRow + 1) * step,
                      CursorMark);
}

// Every seat with its kind and score, the one to move marked, then the bag.
void addSeats(Session& session, PanelColumn& column) {
    const PanelWords& words = textsOf(session).panel;
    const int toMove = seatToMove(session.game);
    for (int seat = 0; seat < session.game.playerCount; ++seat) {
        const bool moving = seat == toMove;
        // A computer seat with its level, as the options screen names it.
        const bool computer = isComputerSeat(session.game, static_cast<std::int16_t>(seat));
        const std::string kind = computer
                                     ? std::string(menuText(7)) + " " +
                                           menuText(LevelNameEntry + static_cast<int>(session.game.seatLevels[seat]))
                                     : std::string(menuText(8));
        char text[200];
        std::snprintf(text, sizeof text, "%s%s %i  %s", moving ? "> " : "   ", menuText(5), seat + 1, kind.c_str());
        const std::string score = std::to_string(static_cast<long>(session.game.seats[seat].score));
        // Index of the text that the next line call appends; its y is read back below to put the
        // score on the same line.
        const int before = static_cast<int>(column.view.texts.size());
        // When the column is full the rest is left out too: the remaining seats, the clocks and
        // the bag.
        if (!column.line(text, moving ? PanelInk::Turn : PanelInk::Plain)) return;
        // The score right-aligned at the column's edge.
        const int width = panelTextWidth(score, false);
        column.view.texts.push_back(PanelText{column.x + column.width - width, column.view.texts[before].y, score,
                                              moving ? PanelInk::Turn : PanelInk::Plain, false});
    }
    // The clocks under the seats, named when the line has room for it.
    if (std::string clocks = timedClocksLine(session.timed, session.game, textsOf(session).timed.clock);
        !clocks.empty()) {
        // The full line is measured first; if it is too wide it is built again with an empty name,
        // which leaves more room for the times.
        if (panelTextWidth(clocks, false) > column.width) clocks = timedClocksLine(session.timed, session.game, "");
        column.line(clocks, PanelInk::Turn);
    }
    // turnCount starts from zero for the reader's first turn, so a count of 0 is shown as turn 1.
    column.line(formatted(words.bag, shownBagCount(session.net, session.game)) + "   " +
                    formatted(words.turnOf, session.game.turnCount + 1),
                PanelInk::Dim);
}

// Seats are numbered from 0 in the code and from 1 on the panel.
std::string seatName(int seat) { return std::string(menuText(5)) + " " + std::to_string(seat + 1); }

bool anyPerson(const Game& game) {
    for (int seat = 0; seat < game.playerCount && seat < SeatCount; ++seat)
        if (game.seatKinds[seat] != SeatComputer) return true;
    return false;
}

// While the computer moves and a person watches, its tiles stay hidden: no
// preview of what it sets up, and the unseen tiles as the people see them.
bool computerHides(const Game& game) { return isComputerSeat(game, seatToMove(game)) && anyPerson(game); }

// A word of the history or the preview: as it stands, and the reading that
// is in the list when that is backwards.
std::string wordText(const std::string& standing, const std::string& reading) {
    // An empty reading means that the word reads forwards. A standing "TAC" with the reading "CAT"
    // gives "TAC (CAT)".
    return reading.empty() ? standing : standing + " (" + reading + ")";
}

// The word and its backwards reading are used for NotAWord only; the other reasons ignore them.
// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// new reason. Reasons that break out share the off-board text.
std::string refusalText(const PanelWords& words, MoveRefusal why, const std::string& word,
                        const std::string& backwards) {
    switch (why) {
        case MoveRefusal::NotAWord:
            return wordText(word, backwards) + ": " + words.notInList;
        case MoveRefusal::MissesCentre:
            return words.notCentre;
        case MoveRefusal::TouchesNothing:
            return words.touchesNothing;
        case MoveRefusal::OccupiedSquare:
            return words.squareTaken;
        case MoveRefusal::NoTiles:
        case MoveRefusal::EmptyRackPosition:
            return words.noTiles;
        case MoveRefusal::NoWord:
            return words.singleLetter;
        case MoveRefusal::OffBoard:
        case MoveRefusal::BadDirection:
        case MoveRefusal::None:
            break;
    }
    return words.offBoard;
}

std::string standingText(const Game& game, const LoadedTexts& texts) {
    std::vector<int> order;
    for (int seat = 0; seat < game.playerCount && seat < SeatCount; ++seat) order.push_back(seat);
    // A stable sort keeps equal scores in seat order: scores 40, 55 and 40 list seats 2, 1 and 3.
    // Equal scores still get successive places.
    std::stable_sort(order.begin(), order.end(),
                     [&game](int a, int b) { return game.seats[a].score > game.seats[b].score; });
    std::string text = texts.panel.passedTurns;
    for (std::size_t place = 0; place < order.size(); ++place) {
        text += "  " + std::to_string(place + 1) + ". " + seatName(order[place]) + " " +
                std::to_string(static_cast<long>(game.seats[order[place]].score));
        if (game.hintsUsed[order[place]] > 0) text += formatted(texts.aid.hintsOfSeat, game.hintsUsed[order[place]]);
    }
    return text;
}

// One line under the seats: the standstill, the computer at work, or why
// the last move was refused.
void addStatus(Session& session, PanelColumn& column, bool refusalStands) {
    const PanelWords& words = textsOf(session).panel;
    const GameHistory& history = session.history;
    // The standstill is tested first and ends the status, so neither the computer's line nor an
    // old refusal appears below the final standing.
    if (noMoreMoves(session.history, session.game)) {
        column.wrapped(words.noMoreMoves, PanelInk::Heading);
        column.wrapped(standingText(session.game, textsOf(session)), PanelInk::Heading);
        return;
    }
    // While a computer seat is to move, a refusal that is still noted is not shown.
    if (isComputerSeat(session.game, seatToMove(session.game))) {
        column.line(words.computerPlays, PanelInk::Dim);
        return;
    }
    // Once the move is changed, its refusal no longer stands (behaviour choice 160).
    if (history.refused && refusalStands) {
        const RefusalNote& note = history.refusal;
        char text[300];
        // refusedAs is a format with one place for a string; a text that outgrows the buffer is
        // cut by snprintf.
        std::snprintf(text, sizeof text, words.refusedAs,
                      refusalText(words, note.why, note.word, note.backwards).c_str());
        column.wrapped(text, PanelInk::Bad);
    }
}

// The move being set up: its tiles in the order they land, then what the
// rules would say of it. With word check off, nothing that tells whether a
// word is in the list: its words and points stay unsaid.
void addSetUpMove(Session& session, PanelColumn& column, bool wordCheck) {
    const PanelWords& words = textsOf(session).panel;
    // The whole board and the rack of the game view ask for the preview with the same arguments,
    // so the tiles marked there and the line written here tell of the same move.
    const MovePreview& preview =
        previewSetUpMove(session.preview, session.game, session.screens, session.history.gameNumber);
    const MoveAt& move = preview.move;
    std::string tiles;
    for (int k = 0; k <= move.lastTile && k < RackSize; ++k) {
        const std::uint8_t tile = move.tiles[k];
        // The list ends at the first empty place, since the tiles are shown as one run.
        if (tile == 0) break;
        char letter = static_cast<char>(tile);
        // A joker's letter is written small to tell it from a real tile, and its digit picks the
        // entry: '1' reads jokerLetters[1].
        if (tile == '0' || tile == '1') letter = static_cast<char>(std::tolower(move.jokerLetters[tile - '0']));
        tiles += letter;
        tiles += ' ';
    }
    char where[200];
    // A direction out of range falls back to DirUp, so that the menu text index below stays among
    // the direction names.
    const int direction = move.direction >= DirUp && move.direction <= DirRight ? int{move.direction} : int{DirUp};
    // The square as the records write it, "I9" for the centre (behaviour choice 157).
    std::snprintf(where, sizeof where, words.fromSquare, menuText(11 + direction),
                  squareName(move.row, move.col).c_str());
    column.line(std::string(words.moveHeading) + ": " + tiles + " " + where + "   (" +
                    kit::keyNameOf(kit::DeskWordLine) + " " + textsOf(session).typing.typeWord + ")",
                PanelInk::Heading);

    const MoveOutcome& outcome = preview.outcome;
    // These three outcomes depend on the words formed. The other refusals concern only where the
    // tiles lie, so they are still shown when word check is off.
    const bool aboutWords =
        outcome.accepted || outcome.refusal == MoveRefusal::NotAWord || outcome.refusal == MoveRefusal::NoWord;
    // This must come before the refusal and the list of words below, as both would give away what
    // the word list holds.
    if (aboutWords && !wordCheck) {
        column.line(words.notChecked, PanelInk::Dim, false, 8);
        return;
    }
    if (!outcome.accepted) {
        column.wrapped(refusalText(words, outcome.refusal, outcome.refusedWord.letters, outcome.refusedBackwards),
                       PanelInk::Bad, 8);
        return;
    }
    std::string text;
    for (int i = 0; i < outcome.wordCount; ++i) {
        const FormedWord& word = outcome.words[i];
        std::string reading;
        // The letters are kept as they stand on the board, so a word that is valid only backwards
        // is reversed to get its reading.
        if (!word.forwards) {
            reading = word.letters;
            std::reverse(reading.begin(), reading.end());
        }
        if (!text.empty()) text += ", ";
        text += wordText(word.letters, reading);
    }
    text += std::string(" ") + words.wordsOk + "  " + formatted(words.points, outcome.total);
    column.wrapped(text, PanelInk::Good, 8);
}

// The word line while it is open: the word, what is wrong with it, its keys.
void addWordLine(PanelColumn& column, const WordLineText& typing) {
    // An empty word stands for a closed word line, here and in the other places that test it.
    if (typing.word.empty()) return;
    column.line(typing.word, PanelInk::Turn);
    if (!typing.problem.empty()) column.wrapped(typing.problem, PanelInk::Bad, 8);
    if (!typing.prompt.empty()) column.wrapped(typing.prompt, PanelInk::Dim, 8);
    column.line(typing.keys, PanelInk::Dim, false, 8);
}

// The history, newest first, as far as there is room.
// The newest turn with all its words, the ones before it a line each with
// their line's word, so that the last turns stay in sight (behaviour choice
// 160); `whole`: every turn with all its words.
void addHistory(Session& session, PanelColumn& column, bool whole = false) {
    const PanelWords& words = textsOf(session).panel;
    const GameHistory& history = session.history;
    column.line(words.history, PanelInk::Heading);
    // The hints each seat has used in this game, when any has.
    std::string hints;
    for (int seat = 0; seat < session.game.playerCount && seat < SeatCount; ++seat) {
        // Seats that used no hint are left out, and with none at all the whole line is missing.
        if (session.game.hintsUsed[seat] <= 0) continue;
        if (!hints.empty()) hints += ", ";
        hints += seatName(seat) + " " + std::to_string(session.game.hintsUsed[seat]);
    }
    if (!hints.empty()) {
        char text[300];
        std::snprintf(text, sizeof text, textsOf(session).aid.hintsUsed, hints.c_str());
        column.wrapped(text, PanelInk::Dim, 8);
    }
    if (history.entries.empty()) {
        column.line(words.noMovesYet, PanelInk::Dim, false, 8);
        return;
    }
    // The entries are stored oldest first, so walking them in reverse puts the newest at the top,
    // and what does not fit is the oldest.
    for (auto entry = history.entries.rbegin(); entry != history.entries.rend(); ++entry) {
        std::string head = std::to_string(entry->turn) + ". " + seatName(entry->seat) + ": ";
        const std::string hinted = entry->hinted ? std::string("  ") + textsOf(session).aid.hinted : std::string();
        // An exchange forms no words and scores nothing, so it takes a single line even in the
        // whole history.
        if (entry->exchange) {
            if (!column.line(head + words.exchanged + hinted, PanelInk::Plain)) return;
            continue;
        }
        char points[64];
        // The points of the turn and the score after it: 24 points that bring a seat to 130 read
        // "+24 = 130".
        std::snprintf(points, sizeof points, "+%ld = %ld", static_cast<long>(entry->total),
                      static_cast<long>(entry->scoreAfter));
        head += points + hinted;
        // The test goes by position: only the first entry visited gets its full list, and the
        // others one line each unless whole is set.
        if (!whole && entry != history.entries.rbegin()) {
            // An entry may have no words, and front() on an empty vector is undefined, so it is
            // checked first.
            const std::string word = entry->words.empty()
                                         ? std::string()
                                         : wordText(entry->words.front().standing, entry->words.front().reading);
            if (!column.line(head + "  " + word, PanelInk::Dim)) return;
            continue;
        }
        if (!column.line(head, PanelInk::Plain)) return;
        std::string list;
        for (const HistoryWord& word : entry->words) {
            if (!list.empty()) list += ", ";
            list += wordText(word.standing, word.reading) + " " + std::to_string(static_cast<long>(word.points));
        }
        if (!entry->jokers.empty()) {
            char joker[80];
            std::snprintf(joker, sizeof joker, words.jokerAs, entry->jokers.c_str());
            list += std::string("  ") + joker;
        }
        // As with the lines above, a full column ends the history at once, and older turns are not
        // tried.
        if (!column.wrapped(list, PanelInk::Dim, 10)) return;
    }
}

// The tiles the seat to move cannot see: the bag and every other rack,
// letter by letter (a joker as ?). While the computer moves, as the first
// person at the table sees them.
void addUnseen(Session& session, PanelColumn& column) {
    const Game& game = session.game;
    int viewer = seatToMove(game);
    // The loop runs from the last seat down and keeps overwriting, so the lowest person's seat
    // wins: with a computer in seat 0 and persons in 1 and 2, the viewer becomes 1.
    if (computerHides(game))
        for (int seat = game.playerCount - 1; seat >= 0; --seat)
            if (game.seatKinds[seat] != SeatComputer) viewer = seat;
    UnseenTiles unseen;
    // Slots 0 to 25 are the letters A to Z and slot 26 holds both jokers. Other values, such as
    // the 0 of an empty rack place, add nothing to the slots or to the total.
    auto count = [&](std::uint8_t tile) {
        if (tile >= 'A' && tile <= 'Z')
            unseen.counts[tile - 'A'] += 1;
        else if (tile == '0' || tile == '1')
            unseen.counts[26] += 1;
        else
            return;
        unseen.total += 1;
    };
    if (showsSeatView(session.net)) {
        // A seat's view has no bag, and the other racks are not known to it.
        unseen = seatViewUnseen(session.net, game, letterSet);
    } else {
        // In a full game the unseen tiles are the bag and the racks of all seats but the viewer's.
        // Leaving out the viewer's rack is what makes the total match what that seat can work out
        // for itself.
        for (int i = 0; i < game.bag.count; ++i) count(game.bag.tiles[i]);
        for (int seat = 0; seat < game.playerCount && seat < SeatCount; ++seat)
            if (seat != viewer)
                for (int i = 0; i < game.seats[seat].rackCount && i < RackSize; ++i) count(game.seats[seat].rack[i]);
    }
    const auto& counts = unseen.counts;
    const int total = unseen.total;
    column.line(std::string(textsOf(session).panel.unseen) + " (" + std::to_string(total) + ")", PanelInk::Heading);
    std::string text;
    for (int letter = 0; letter < 27; ++letter) {
        if (counts[letter] == 0) continue;
        char item[16];
        // Two spaces part the items, and the first has none before it: two As and one joker give
        // "A 2  ? 1".
        std::snprintf(item, sizeof item, "%s%c %d", text.empty() ? "" : "  ", letter == 26 ? '?' : 'A' + letter,
                      counts[letter]);
        text += item;
    }
    column.wrapped(text, PanelInk::Plain, 8);
}

void addKeys(Session& session, PanelView& view, const PanelInputs& inputs, int top) {
    const PanelWords& words = textsOf(session).panel;
    PanelColumn column{view, Margin, kit::PanelWidth - 2 * Margin, top, kit::PanelHeight - 2};
    column.line(std::string(words.keys) + ": " + currentModeName(session, inputs.held), PanelInk::Heading);
    std::string line;
    // Touch buttons take precedence over an attached controller, and the keyboard alone is the
    // fallback.
    const ButtonNaming naming = inputs.touchButtons         ? ButtonNaming::Touch
                                : inputs.controllerAttached ? ButtonNaming::KeyboardAndPad
                                                            : ButtonNaming::Keyboard;
    // Hints are packed greedily: each joins the current line if the joined text still fits,
    // otherwise it starts the next line.
    for (const KeyHint& hint : currentKeyHints(session, inputs.held, naming)) {
        const std::string item = hint.keys + " " + hint.action;
        const std::string longer = line.empty() ? item : line + "   " + item;
        // The test for an empty line lets a single hint that is wider than the column take a line
        // of its own, instead of first writing an empty one.
        if (!line.empty() && panelTextWidth(longer, false) > column.width) {
            if (!column.line(line)) return;
            line = item;
        } else {
            line = longer;
        }
    }
    // The loop writes a line only when the next hint overflows it, so the last one is written
    // here.
    if (!line.empty()) column.line(line);
}

// The kept game the title offers: its language and turn, every seat with
// its kind and score, when it was saved; or why a kept file was refused.
void addKeptGame(Session& session, PanelColumn& column) {
    const PanelWords& words = textsOf(session).panel;
    // A note about a refused file is shown only when no kept game is waiting; otherwise the kept
    // game takes its place.
    if (const std::string problem = fileNoteText(session.keeping.problemNote, textsOf(session).keeping);
        !problem.empty() && !keptGameWaiting(session.keeping)) {
        column.gap(6);
        column.wrapped(problem, PanelInk::Bad);
    }
    if (!keptGameWaiting(session.keeping)) return;
    // waiting is dereferenced only after the check above, which must stay in front of it.
    const KeptGame& kept = *session.keeping.waiting;
    const RecordHeader& header = kept.record.header;
    column.gap(6);
    // The language from the file is forced to 0 or 1 before it is used as an index, so any other
    // value shows the first code.
    column.line(std::string(words.keptGame) + ": " + LanguageCodes[header.language == 1 ? 1 : 0] + ", " +
                    formatted(words.turnOf, kept.position.turnCount + 1),
                PanelInk::Heading);
    for (int seat = 0; seat < header.playerCount && seat < SeatCount; ++seat) {
        const bool computer = kept.position.playerKind[static_cast<std::size_t>(seat)] == SeatComputer;
        char text[200];
        std::snprintf(text, sizeof text, "%s %i  %s: %ld", menuText(5), seat + 1, menuText(computer ? 7 : 8),
                      static_cast<long>(kept.position.seats[static_cast<std::size_t>(seat)].score));
        column.line(text, seat == kept.position.currentPlayer ? PanelInk::Turn : PanelInk::Plain);
    }
    char saved[200];
    std::snprintf(saved, sizeof saved, words.keptSaved, kept.position.saved.c_str());
    column.line(saved, PanelInk::Dim);
}

// How many lines the keys take at the foot of the panel.
int keysHeight(Session& session, const PanelInputs& inputs) {
    // The keys are laid out once into a throwaway view from y 0, and the foot of the last text is
    // the height: three lines a step apart give three steps. The real addKeys call must get the
    // same session and inputs, or the space kept for it will not match.
    PanelView scratch;
    addKeys(session, scratch, inputs, 0);
    return scratch.texts.empty() ? 0 : scratch.texts.back().y + panelLineStep(false);
}

}  // namespace

// The note stays in the session until the next call replaces it; an empty string takes it off the
// title view.
void setPanelTitleNote(Session& session, const std::string& note) { session.panel.titleNote = note; }

namespace {

// The tiles may be shown when a person is to move and nothing is paused. With computers alone
// computerHides is false, so the second test is the one that hides their tiles.
bool movesShown(Session& session) {
    return !computerHides(session.game) && !isComputerSeat(session.game, seatToMove(session.game)) &&
           session.screens.paused == 0;
}

// The board large enough to read with the rack below it, while the word
// line is open or B asks for it: the seats, the move and the last turns
// beside it.
PanelView buildWholeBoardView(Session& session, const PanelInputs& inputs) {
    PanelView view;
    const PanelWords& words = textsOf(session).panel;
    const bool shown = movesShown(session);
    // The preview is worked out even when the move must stay hidden; shown then keeps it off the
    // board, the rack and the side column.
    const MovePreview& preview =
        previewSetUpMove(session.preview, session.game, session.screens, session.history.gameNumber);
    BoardLook look;
    look.left = 3;
    look.top = 3;
    look.step = WholeBoardSquare;
    look.showMove = shown;
    look.moveAccepted = preview.outcome.accepted;
    addLargeBoard(view, look, session.game, session.screens, session.history.lastMoveSquares, preview.move);
    // The side column ends level with the board, and the rack and the foot line are placed below
    // this edge.
    const int boardEnd = look.top + BoardSize * look.step;
    const int right = look.left + BoardSize * look.step + 4;
    PanelColumn side{view, right, kit::PanelWidth - right - 2, look.top, boardEnd};
    const int toMove = seatToMove(session.game);
    for (int seat = 0; seat < session.game.playerCount && seat < SeatCount; ++seat) {
        const PanelInk ink = seat == toMove ? PanelInk::Turn : PanelInk::Plain;
        const std::string score = std::to_string(static_cast<long>(session.game.seats[seat].score));
        // The line call moves side.y on, so the height is kept beforehand to set the score beside
        // the name.
        const int at = side.y;
        // The name is cut to what the score leaves free, less a gap of 4 pixels, so the two do not
        // run into each other.
        side.line(fitText((seat == toMove ? "> " : "") + seatName(seat), side.width - panelTextWidth(score, false) - 4,
                          false),
                  ink);
        view.texts.push_back(PanelText{side.x + side.width - panelTextWidth(score, false), at, score, ink, false});
    }
    side.line(formatted(words.bag, shownBagCount(session.net, session.game)), PanelInk::Dim);
    side.line(formatted(words.turnOf, session.game.turnCount + 1), PanelInk::Dim);
    side.gap(3);
    // Only the problem and the prompt of an open word line go here; the word itself stands at the
    // foot, under the rack.
    if (shown && !inputs.choices.typing.word.empty()) {
        if (!inputs.choices.typing.problem.empty()) side.wrapped(inputs.choices.typing.problem, PanelInk::Bad);
        if (!inputs.choices.typing.prompt.empty()) side.wrapped(inputs.choices.typing.prompt, PanelInk::Dim);
    } else if (shown) {
        const MoveOutcome& outcome = preview.outcome;
        // With word check off no refusal is given in this layout, not even one about where the
        // tiles lie.
        if (!outcome.accepted && inputs.wordCheck)
            side.wrapped(refusalText(words, outcome.refusal, outcome.refusedWord.letters, outcome.refusedBackwards),
                         PanelInk::Bad);
    }
    // This also runs while the word line is open, so an accepted word shows its points as it is
    // typed. The words are listed as they stand, without a reading.
    if (shown && preview.outcome.accepted && inputs.wordCheck) {
        std::string list;
        for (int i = 0; i < preview.outcome.wordCount; ++i)
            list += std::string(list.empty() ? "" : ", ") + preview.outcome.words[i].letters;
        side.wrapped(list + "  " + formatted(words.points, preview.outcome.total), PanelInk::Good);
    }
    side.gap(3);
    // The last turns, newest first.
    const GameHistory& history = session.history;
    // The loop stops once the column is full. Seats are given by number alone and each turn by its
    // first word, as the column is narrow.
    for (auto entry = history.entries.rbegin(); entry != history.entries.rend() && !side.full(); ++entry) {
        std::string text = std::to_string(entry->turn) + ". " + std::to_string(entry->seat + 1) + ": ";
        if (entry->exchange)
            text += words.exchanged;
        else
            text += (entry->words.empty() ? std::string() : entry->words.front().standing) + " +" +
                    std::to_string(static_cast<long>(entry->total));
        side.line(text, PanelInk::Dim);
    }
    const int rackTop = boardEnd + 4;
    if (shown) addRackTiles(view, look.left, rackTop, session.game, preview.move);
    PanelColumn foot{view, look.left, kit::PanelWidth - 2 * look.left, rackTop + RackTileSize + 1,
                     kit::PanelHeight - 1};
    // An open word line replaces the key hints, as there is one foot line for both.
    if (shown && !inputs.choices.typing.word.empty())
        foot.line(inputs.choices.typing.word + "   " + inputs.choices.typing.keys, PanelInk::Turn);
    else
        foot.line(std::string(kit::keyNameOf(kit::DeskWordLine)) + " " + textsOf(session).typing.typeWord + "   " +
                      kit::keyNameOf(kit::DeskWholeBoard) + " " + textsOf(session).typing.smallBoard + "   " +
                      kit::keyNameOf(kit::DeskWholeHistory) + " " + textsOf(session).typing.wholeHistory,
                  PanelInk::Dim);
    return view;
}

// The whole history over the whole panel, newest first, as far as it goes.
PanelView buildWholeHistoryView(Session& session, const PanelInputs& inputs) {
    PanelView view;
    // One line at the bottom is kept free of history for the key that leads back, so the way out
    // shows however long the game was.
    const int keysTop = kit::PanelHeight - 2 - panelLineStep(false);
    PanelColumn column{view, Margin, kit::PanelWidth - 2 * Margin, Margin, keysTop};
    addHistory(session, column, true);
    (void)inputs;
    // Pushed straight into the view, because the history's column ends just above this line and
    // may already be full.
    view.texts.push_back(PanelText{
        Margin, keysTop, std::string(kit::keyNameOf(kit::DeskWholeHistory)) + " " + textsOf(session).typing.backToGame,
        PanelInk::Dim, false});
    return view;
}

}  // namespace

// Gives the panel's most pressing message as one string: the open word with its problem first,
// then a refusal that still stands and may be shown. An empty result means there is nothing to
// tell.
std::string hiddenPanelNote(Session& session, const PanelChoices& choices) {
    if (!choices.typing.word.empty())
        return choices.typing.word + (choices.typing.problem.empty() ? std::string() : "  " + choices.typing.problem);
    const GameHistory& history = session.history;
    if (!history.refused || !choices.refusalStands || !movesShown(session)) return "";
    const RefusalNote& note = history.refusal;
    const PanelWords& words = textsOf(session).panel;
    char text[300];
    std::snprintf(text, sizeof text, words.refusedAs, refusalText(words, note.why, note.word, note.backwards).c_str());
    return text;
}

PanelView buildPanelView(Session& session, const PanelInputs& inputs) {
    // The order of these tests is the order of precedence: replay comes before all else, and the
    // whole history wins over the whole board even while a word is being typed.
    if (session.screens.screenState == ScreenReplay) return buildReplayPanel(session, inputs);
    if (session.screens.screenState == ScreenGame && inputs.choices.wholeHistory)
        return buildWholeHistoryView(session, inputs);
    if (session.screens.screenState == ScreenGame && (inputs.choices.wholeBoard || !inputs.choices.typing.word.empty()))
        return buildWholeBoardView(session, inputs);
    PanelView view;
    // The keys' height varies with the mode and the hints, so it is measured before the columns
    // above are given their lower limit.
    const int keysTop = kit::PanelHeight - 2 - keysHeight(session, inputs);
    if (session.screens.screenState != ScreenGame) {
        PanelColumn column{view, Margin, kit::PanelWidth - 2 * Margin, Margin, keysTop};
        // The net page takes the panel for itself: the title texts, the kept game and the keys are
        // all left out.
        if (netPageShown(session)) {
            addNetPage(session, column);
            return view;
        }
        column.line("Lexitura", PanelInk::Heading, true);
        column.wrapped(textsOf(session).panel.title, PanelInk::Dim);
        if (const std::string& titleNote = session.panel.titleNote; !titleNote.empty()) {
            column.gap(4);
            column.wrapped(titleNote, PanelInk::Turn);
        }
        addReplayRefusal(session, column);
        if (const std::string notice = fileNoteText(keepingNotice(session.keeping), textsOf(session).keeping);
            !notice.empty()) {
            column.gap(4);
            column.wrapped(notice, PanelInk::Bad);
        }
        addKeptGame(session, column);
        // leftGame is null when there is no finished or left game to sum up.
        if (inputs.choices.leftGame != nullptr) {
            column.gap(6);
            addReviewSummary(column, *inputs.choices.leftGame, textsOf(session).review.afterGame, textsOf(session));
        }
        addKeys(session, view, inputs, keysTop);
        return view;
    }
    addBoard(session, view);
    const int boardBottom = PanelBoardTop + BoardSize * PanelBoardSquare;
    // The seats stand to the left of the small board and may not reach below it; what is left of
    // that height goes to the rack and then to word meanings.
    PanelColumn seats{view, Margin, PanelSeatsWidth - Margin, Margin, boardBottom};
    addSeats(session, seats);
    // The rack is added only if it fits whole above the board's lower edge, because addRackTiles
    // takes no limit of its own.
    if (movesShown(session) && seats.y + 2 + RackTileSize <= boardBottom) {
        addRackTiles(view, Margin, seats.y + 2, session.game,
                     previewSetUpMove(session.preview, session.game, session.screens, session.history.gameNumber).move);
        // Moves past the rack by 26 pixels: 2 above it, the tile height of 22 and 2 below.
        seats.gap(RackTileSize + 4);
    }
    // Starts under the lower of the two, seats or board, and ends 2 pixels above the keys. The
    // calls that follow are in order of importance, since the last ones lose their room first.
    PanelColumn below{view, Margin, kit::PanelWidth - 2 * Margin, std::max(seats.y, boardBottom + 2), keysTop - 2};
    addStatus(session, below, inputs.choices.refusalStands);
    // behaviour choice 124
    if (const std::string notice = fileNoteText(keepingNotice(session.keeping), textsOf(session).keeping);
        !notice.empty())
        below.wrapped(notice, PanelInk::Bad);
    if (const std::string hint = hintPanelLine(session); !hint.empty()) below.line(hint, PanelInk::Good);
    for (const std::string& line : chatPanelLines(session, 3)) below.line(line, PanelInk::Turn);
    // What the last word means under the rack while its lines fit there
    // whole, so that the last turns stay in sight below (behaviour choice 160).
    bool underRack = true;
    for (const std::string& meaning : meaningPanelLines(session.meanings, session.history, session.game.language)) {
        // Once one line does not fit, underRack stays false and the remaining lines all go below,
        // so the meaning never jumps back up. The short circuit also keeps seats.line from being
        // called for a line that is too wide.
        underRack = underRack && panelTextWidth(meaning, false) <= seats.width && seats.line(meaning, PanelInk::Dim);
        if (!underRack) below.line(meaning, PanelInk::Dim);
    }
    // Computed again from the session here, so the word line and the move stay hidden under the
    // same conditions as the rack.
    if (movesShown(session)) {
        addWordLine(below, inputs.choices.typing);
        addSetUpMove(session, below, inputs.wordCheck);
    }
    below.gap(2);
    // The unseen tiles and the history share the last space, so only one of them is shown at a
    // time.
    if (inputs.unseenShown)
        addUnseen(session, below);
    else
        addHistory(session, below);
    addKeys(session, view, inputs, keysTop);
    return view;
}
