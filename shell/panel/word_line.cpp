/*
 * Turns typed letters, script words and pointed squares into a move set up on the game screen.
 * runWordLine is the entry for each frame: it closes a line that no longer belongs to the turn,
 * runs script words, then applies letters and editing keys. Each change ends in placeWord, which
 * goes back to the seat's record and screens saved by openLine before it sets the new word up, so
 * earlier attempts leave no trace. The outcome stays in line.placed, which decides whether Enter
 * may lay the move and what wordLineText tells the person.
 */
#include "shell/panel/word_line.h"

#include <cstdio>

#include "game/game_record.h"
#include "opponent/computer_seat.h"
#include "opponent/lay_planned_move.h"
#include "shell/loaded_texts.h"
#include "shell/panel/typing_words.h"

namespace {

// The seat to move must also be the current one, because the word is set up in currentSeatRecord
// and would otherwise change another seat's rack.
bool personToMove(const Game& game) {
    const std::int16_t seat = seatToMove(game);
    return !isComputerSeat(game, seat) && seat == game.currentSeat;
}

// The word found on the board and the rack and, when it fits, set up.
void placeWord(WordLine& line, Game& game, Screens& screens) {
    std::vector<TypedLetter> letters;
    if (!parseTypedWord(line.word, letters)) {
        // A "?" still waiting for its letter: the word before it.
        std::string whole = line.word;
        while (!whole.empty() && whole.back() == '?') whole.pop_back();
        // "CA?" is placed as "CA" until the joker's letter comes; line.word itself keeps its "?".
        parseTypedWord(whole, letters);
    }
    // From the state the line found, whatever the words before set up.
    currentSeatRecord(game) = line.before;
    // Put back field by field, so that the rest of the screens' state stays as it is now. The
    // cursor comes from the line's own square instead, since pointing may have moved it after the
    // line was opened.
    screens.rackMode = line.screensBefore.rackMode;
    screens.rackCursor = line.screensBefore.rackCursor;
    screens.swapFrom = line.screensBefore.swapFrom;
    screens.jokerCursor = line.screensBefore.jokerCursor;
    screens.cursorRow = line.row;
    screens.cursorCol = line.col;
    screens.viewRow = line.screensBefore.viewRow;
    screens.viewCol = line.screensBefore.viewCol;
    viewFollowsCursor(screens);
    line.placed = placeTypedWord(game, line.row, line.col, line.axis, letters);
    // The set-up runs just for a word that fits. If it fails, the word counts as not on the rack,
    // so that Enter does not lay a move that was never set up.
    if (line.placed.problem == TypedProblem::None && !setUpAsPressed(game, screens, line.placed.move))
        line.placed.problem = TypedProblem::NotOnRack;
}

void openLine(WordLine& line, const Game& game, const Screens& screens) {
    // Starts from a blank line, so the word and the axis of an earlier one are gone. The record
    // and screens must be saved here, before the first placeWord changes them.
    line = WordLine{};
    line.open = true;
    line.row = screens.cursorRow;
    line.col = screens.cursorCol;
    line.turnCount = game.turnCount;
    line.seat = game.currentSeat;
    line.before = currentSeatRecord(game);
    line.screensBefore = screens;
    kit::setTextEntry(true);
}

// TYPE word: the word typed at the cursor, as on a line opened there;
// TYPEACROSS and TYPEDOWN choose the way it reads as Tab would.
void typeWord(WordLine& line, Game& game, Screens& screens, const kit::ScriptWord& typed) {
    // A script word on a closed line opens it for a moment and closes it again below, leaving the
    // move set up. On a line already open it replaces the word and the line stays open. Plain TYPE
    // keeps the line's axis, which is Either on a fresh one.
    const bool wasOpen = line.open;
    if (!wasOpen) openLine(line, game, screens);
    line.word = typed.argument;
    if (typed.token == "TYPEACROSS") line.axis = TypedAxis::Across;
    if (typed.token == "TYPEDOWN") line.axis = TypedAxis::Down;
    placeWord(line, game, screens);
    if (!wasOpen) {
        line.open = false;
        kit::setTextEntry(false);
    }
}

// Tab: the other way from the one the word reads now.
void switchAxis(WordLine& line) {
    // A word that fits is turned from the direction it was found to read, as the axis may still be
    // Either. For one that does not fit, the axis decides, and Either turns to Down.
    const bool down = line.placed.problem == TypedProblem::None ? line.placed.move.direction == DirDown
                                                                : line.axis == TypedAxis::Down;
    line.axis = down ? TypedAxis::Across : TypedAxis::Down;
}

}  // namespace

bool wordLineActs(const Game& game, const Screens& screens) {
    return screens.screenState == ScreenGame && screens.paused == 0 && personToMove(game);
}

void typeOnWordLine(WordLine& line, Game& game, Screens& screens, const std::string& word) {
    if (!wordLineActs(game, screens)) return;
    if (!line.open) openLine(line, game, screens);
    line.word = word;
    placeWord(line, game, screens);
}

bool squareFromName(const std::string& name, int& row, int& col) {
    // "I9" gives column 8 and row 8, and "A10" gives column 0 and row 9. Row and column are
    // written only once the whole name has passed, so a false result leaves the caller's values
    // alone.
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] >= 'A' + BoardSize) return false;
    int number = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        number = number * 10 + (name[i] - '0');
    }
    if (number < 1 || number > BoardSize) return false;
    row = number - 1;
    col = name[0] - 'A';
    return true;
}

void pointAtSquare(WordLine& line, Game& game, Screens& screens, int row, int col) {
    if (!wordLineActs(game, screens) || row < 0 || row >= BoardSize || col < 0 || col >= BoardSize) return;
    screens.cursorRow = static_cast<std::int16_t>(row);
    screens.cursorCol = static_cast<std::int16_t>(col);
    viewFollowsCursor(screens);
    if (!line.open) return;
    line.row = screens.cursorRow;
    line.col = screens.cursorCol;
    // placeWord restores the view from screensBefore, so without this the screen would jump back
    // to where it was when the line opened.
    line.screensBefore.viewRow = screens.viewRow;
    line.screensBefore.viewCol = screens.viewCol;
    placeWord(line, game, screens);
}

void closeWordLine(WordLine& line) {
    // Text entry is switched off only if the line was open, so closing twice is harmless.
    if (line.open) kit::setTextEntry(false);
    line.open = false;
}

std::uint32_t runWordLine(WordLine& line, Game& game, Screens& screens, const kit::KeyState& keys,
                          const kit::DeskInput& desk) {
    // The turn count and seat saved on opening show whether the game has gone on since. Setting a
    // word up after that would write an old record over the seat's present one.
    if (!wordLineActs(game, screens) ||
        (line.open && (line.turnCount != game.turnCount || line.seat != game.currentSeat))) {
        closeWordLine(line);
        return 0;
    }
    for (const kit::ScriptWord& word : desk.scriptWords) {
        int row = 0, col = 0;
        if (word.token == "TYPE" || word.token == "TYPEACROSS" || word.token == "TYPEDOWN")
            typeWord(line, game, screens, word);
        if (word.token == "POINT" && squareFromName(word.argument, row, col))
            pointAtSquare(line, game, screens, row, col);
    }
    if (!line.open) {
        // Returns before the typed letters are read, so a letter that arrives with the opening key
        // does not land in the word.
        if ((keys.desk & kit::DeskWordLine) != 0) openLine(line, game, screens);
        return 0;
    }
    bool changed = false;
    for (const char c : desk.typed) {
        if (c != '?' && (c < 'A' || c > 'Z')) continue;  // a digit types nothing on a word
        // One "?" waits for one letter, so a second in a row is dropped.
        if (c == '?' && !line.word.empty() && line.word.back() == '?') continue;
        line.word += c;
        changed = true;
    }
    for (const kit::EditKey key : desk.editKeys) {
        switch (key) {
            case kit::EditKey::Backspace:
                // Takes one character, so a joker goes in two steps: "CA?T" becomes "CA?" and then
                // "CA".
                if (!line.word.empty()) line.word.pop_back();
                changed = true;
                break;
            case kit::EditKey::Switch:
                switchAxis(line);
                changed = true;
                break;
            case kit::EditKey::Escape:
                // Letters typed in this same frame are not placed; the move set up before them
                // stays.
                closeWordLine(line);
                return 0;
            case kit::EditKey::Enter:
                // The word must be placed now, as line.placed may still describe the word before
                // this frame's letters. If it does not fit, the line stays open with its problem
                // shown.
                if (changed) placeWord(line, game, screens);
                if (line.placed.problem != TypedProblem::None) break;
                closeWordLine(line);
                // CROSS on the board lays it; a panel held would take CROSS as its own.
                return (keys.held & (kit::BtnL | kit::BtnR)) == 0 ? std::uint32_t{kit::BtnCross} : 0;
        }
    }
    if (changed) placeWord(line, game, screens);
    return 0;
}

WordLineText wordLineText(const WordLine& line, const LoadedTexts& texts) {
    WordLineText text;
    if (!line.open) return text;
    const TypingWords& words = texts.typing;
    char buffer[200];
    // The underscore stands for the typing position. A word that fits is followed by its square
    // and its way.
    std::string shown = line.word + "_";
    if (line.placed.problem == TypedProblem::None)
        shown += std::string("   ") + squareName(line.placed.move.row, line.placed.move.col) + " " +
                 (line.placed.move.direction == DirDown ? words.down : words.across);
    std::snprintf(buffer, sizeof buffer, words.wordLine, shown.c_str());
    text.word = buffer;
    text.keys = words.lineKeys;
    switch (line.placed.problem) {
        case TypedProblem::None:
            break;
        case TypedProblem::NoLetters:
            // An empty word is not an error, so it fills the prompt and leaves the problem empty.
            text.prompt = words.typeOrPoint;
            break;
        case TypedProblem::NotOnRack:
            std::snprintf(buffer, sizeof buffer, words.notOnRack, line.placed.letter);
            text.problem = buffer;
            break;
        case TypedProblem::OffBoard:
            text.problem = words.offBoard;
            break;
        case TypedProblem::OtherLetter:
            // The name made by squareName is a temporary that lasts until this call ends, long
            // enough for its c_str.
            std::snprintf(buffer, sizeof buffer, words.otherLetter,
                          squareName(line.placed.row, line.placed.col).c_str(), line.placed.letter);
            text.problem = buffer;
            break;
        case TypedProblem::NotOneRun:
            text.problem = words.notOneRun;
            break;
        case TypedProblem::NothingLaid:
            text.problem = words.nothingLaid;
            break;
    }
    return text;
}
