// A move typed or pointed at (T opens the word line in a window; a script
// says TYPE word and POINT square): the word as it should read from the
// cursor, set up as the game screen's own presses would set it up, so that
// CROSS, or Enter on the line, lays it as any move. It acts only during a
// person's turn on the game screen, not paused; the specified buttons and
// the exact screen keep their meaning (behaviour choice 155).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/screens.h"
#include "opponent/typed_move.h"
#include "platform/kit.h"

struct LoadedTexts;

struct WordLine {
    bool open = false;
    std::string word;  // as typed: capital letters, "?" before a joker's letter
    TypedAxis axis = TypedAxis::Either;
    std::int16_t row = 0, col = 0;  // the square the word is typed at
    TypedPlacement placed;          // what the word came to last
    std::int16_t turnCount = 0, seat = 0;
    // The seat's record and the screens as the line found them: every word
    // is set up from there, as the presses of one go would set it up.
    Player before{};
    Screens screensBefore{};
};

// Once a frame, before the screen's dispatch: the frame's script words, the
// word line's key, letters and editing keys. Returns the buttons the game
// screen is to see pressed besides the real ones: CROSS when Enter lays the
// move.
std::uint32_t runWordLine(WordLine& line, Game& game, Screens& screens, const kit::KeyState& keys,
                          const kit::DeskInput& desk);

// Puts the board cursor on (row, col) as the board buttons walk it there,
// the view following; on an open line the word is typed there from now on.
void pointAtSquare(WordLine& line, Game& game, Screens& screens, int row, int col);

// The word on the line, opened at the cursor when it was closed, and set up.
void typeOnWordLine(WordLine& line, Game& game, Screens& screens, const std::string& word);

// True while typing and pointing act: a person's turn on the game screen,
// not paused.
bool wordLineActs(const Game& game, const Screens& screens);

// Closes the line (the move stays set up as it is).
void closeWordLine(WordLine& line);

// The panel's lines for the open line: the word and its way, then what is
// wrong with it (empty when nothing is); none while closed.
struct WordLineText {
    std::string word;
    std::string problem;
    std::string prompt;  // before anything is typed: what to do
    std::string keys;
};
WordLineText wordLineText(const WordLine& line, const LoadedTexts& texts);

// A square as the records write it, "I9" for the centre; false for others.
bool squareFromName(const std::string& name, int& row, int& col);
