/*
 * Turns pointer events into cursor moves, letters on the word line, rack swaps and the press that
 * lays a move. runPointer takes the frame's events in order, asks pointedAt what lies under each
 * one, and remembers in the MoveEntry where the last press went down, so that a release can be
 * told as a click or a drag. Squares go on to pointAtSquare and rack tiles to takeTile, both of
 * which end in the word line setting the move up afresh. followRefusal keeps its own part of the
 * same MoveEntry: whether the refused move is still the one set up.
 */
#include "shell/panel/pointing.h"

#include <algorithm>
#include <cstring>

#include "opponent/lay_planned_move.h"

namespace {

constexpr int SquarePixels = 30;  // the game screen's squares
constexpr int ScreenRows = 9;

// The word line's word with the tile at rack position `position` as its
// next letter; a joker as "?" and the letter it stands for now.
void takeTile(MoveEntry& entry, Game& game, Screens& screens, int position) {
    const Player& player = currentSeatRecord(game);
    if (position < 0 || position >= player.rackCount || position >= RackSize || player.rack[position] == 0) return;
    const std::uint8_t tile = player.rack[position];
    WordLine& line = entry.line;
    std::string word = line.open ? line.word : std::string();
    // While the word fits, the first tileCount rack positions count as the tiles the move lays.
    // With three tiles laid, positions 0 to 2 take a letter back and position 3 adds one.
    const bool laid = line.open && line.placed.problem == TypedProblem::None && position < line.placed.move.tileCount;
    if (laid) {
        // A tile the move lays already: the last letter goes back.
        if (!word.empty()) word.pop_back();
        // A joker is two characters in the word, so both must go: "CA?T" loses the T and then the
        // "?", leaving "CA".
        if (!word.empty() && word.back() == '?') word.pop_back();
    } else if (tile == '0' || tile == '1') {
        word += '?';
        word += static_cast<char>(player.jokerLetters[tile - '0']);
    } else {
        word += static_cast<char>(tile);
    }
    typeOnWordLine(line, game, screens, word);
}

}  // namespace

PointedAt pointedAt(const kit::PointerEvent& event, const Screens& screens, const PanelView& panel) {
    PointedAt at;
    if (!event.onPanel) {
        if (event.x < 0 || event.y < 0 || event.x >= kit::ScreenWidth || event.y >= ScreenRows * SquarePixels)
            return at;
        at.kind = PointedAt::Kind::Square;
        // The view offsets are zero or negative when the view has moved down or right, so
        // subtracting them adds the squares scrolled past. With viewRow at -3, y = 100 gives 100 /
        // 30 = 3, then row 6.
        at.row = event.y / SquarePixels - screens.viewRow;
        at.col = event.x / SquarePixels - screens.viewCol;
        return at;
    }
    for (const PanelSpot& spot : panel.spots) {
        // The far edges are outside the spot, so spots that touch never share a pixel.
        if (event.x < spot.x0 || event.x >= spot.x1 || event.y < spot.y0 || event.y >= spot.y1) continue;
        if (spot.kind == PanelSpot::Kind::RackTile) {
            at.kind = PointedAt::Kind::RackTile;
            at.rackPosition = spot.rackPosition;
        } else if (spot.step > 0) {
            at.kind = PointedAt::Kind::Square;
            at.row = (event.y - spot.y0) / spot.step;
            at.col = (event.x - spot.x0) / spot.step;
        }
        return at;
    }
    return at;
}

std::uint32_t runPointer(MoveEntry& entry, Game& game, Screens& screens, const kit::DeskInput& desk,
                         const PanelView& panel) {
    std::uint32_t pressed = 0;
    for (const kit::PointerEvent& event : desk.pointer) {
        // Asked again for every event, as an earlier one may have changed the game. Forgetting the
        // press keeps a drag begun in one turn from ending in a later one.
        if (!wordLineActs(game, screens)) {
            entry.pressed = PointedAt{};
            continue;
        }
        const PointedAt at = pointedAt(event, screens, panel);
        switch (event.kind) {
            case kit::PointerEvent::Kind::Press:
                entry.pressed = at;
                if (at.kind != PointedAt::Kind::Square) break;
                if (at.row == screens.cursorRow && at.col == screens.cursorCol && entry.line.open &&
                    entry.line.placed.problem == TypedProblem::None) {
                    closeWordLine(entry.line);
                    pressed |= kit::BtnCross;
                    break;
                }
                pointAtSquare(entry.line, game, screens, at.row, at.col);
                break;
            case kit::PointerEvent::Kind::Release:
                if (entry.pressed.kind == PointedAt::Kind::RackTile && at.kind == PointedAt::Kind::RackTile) {
                    if (at.rackPosition == entry.pressed.rackPosition) {
                        takeTile(entry, game, screens, at.rackPosition);
                    } else {
                        // The open line sets each word up from the seat's record it saved on
                        // opening, so the next letter would undo the swap if the line stayed open.
                        closeWordLine(entry.line);
                        swapAsPressed(game, screens, entry.pressed.rackPosition, at.rackPosition);
                    }
                }
                entry.pressed = PointedAt{};
                break;
            case kit::PointerEvent::Kind::Wheel: {
                // A positive wheel goes up the board: from row 8 a step of 1 leads to row 7, and
                // from row 0 the cursor stays put.
                const int row = std::clamp(screens.cursorRow - event.wheel, 0, BoardSize - 1);
                pointAtSquare(entry.line, game, screens, row, screens.cursorCol);
                break;
            }
            case kit::PointerEvent::Kind::Move:
                break;
        }
    }
    return pressed;
}

void followRefusal(MoveEntry& entry, bool refused, long refusals, const MoveAt& setUp) {
    if (!refused) {
        entry.refusalStands = false;
        return;
    }
    // A new count means a new refusal, so the move set up at that moment is the one refused. With
    // the count unchanged, the remembered move stays, and returning to it makes the refusal stand
    // again.
    if (refusals != entry.refusalsSeen) {
        entry.refusalsSeen = refusals;
        entry.refusedMove = setUp;
    }
    entry.refusalStands = std::memcmp(&setUp, &entry.refusedMove, sizeof setUp) == 0;
}
