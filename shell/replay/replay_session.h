// A game record opened for replay (--replay FILE): the positions it passes
// through, the step shown, and what was wrong with a record that could not
// be opened. The replay screen steps with LEFT and RIGHT and is left with
// CIRCLE or START for the title.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "game/record_replay.h"
#include "platform/kit.h"
#include "shell/replay/review_run.h"

struct Session;

// The board's picture at half size, made once from the loaded one: every
// pixel the mean of the four it stands for.
struct ReplayBoardPicture {
    const kit::Image* from = nullptr;
    kit::Image image;
    std::uint32_t background = 0xff000000;
};

struct ReplaySession {
    std::string path;  // the record's file, as opened
    GameRecord record;
    std::vector<ReplayStep> steps;  // steps[0] the deal, steps[k] after turn k
    std::size_t step = 0;           // the step shown
    bool checksumDiffers = false;   // the record's word list is not the installed one
    std::string checksumNote;       // the line said about it on standard error
    std::string problem;            // why the latest record was refused, as said; "" if none
    std::string panelProblem;       // the same with the files by their names, for the title's panel
    std::int16_t languageBefore = 0;
    // Every turn set against the best move, worked out beside the frames.
    ReviewRun review;
    ReplayBoardPicture board;  // the replay screen's, made on its first frame
};

// Opens the record at `path` and shows its deal on the replay screen, in the
// record's language. A record that cannot be replayed is refused with one
// line on standard error (kept for the title's panel) and moved aside when
// it lies in the game's own records folder; the title then shows. Returns
// whether the replay screen is up.
bool openReplay(Session& session, const std::string& path);

// The replay screen's frame: the review's part of the frame, the step
// drawn, then LEFT and RIGHT step through the turns, CIRCLE or START leave
// for the title.
void runReplayScreen(Session& session, const kit::KeyState& keys);

// The turn that led to the step shown; null at the deal.
const RecordTurn* replayTurnShown(const ReplaySession& replay);
