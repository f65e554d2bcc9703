// What a replay keeps from frame to frame: the record opened, the positions
// it passes through, the step shown and the review of its turns. The replay's
// steps (replay_session.h) change it; its screen and panel only read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "game/record_replay.h"
#include "platform/kit.h"
#include "shell/keeping/file_note.h"
#include "shell/replay/review_run.h"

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
    FileNote panelNote;             // the same for the title's panel, the files by their names
    std::int16_t languageBefore = 0;
    // Every turn set against the best move, worked out beside the frames.
    ReviewRun review;
    ReplayBoardPicture board;  // the replay screen's, made on its first frame
};

// The turn that led to the step shown; null at the deal.
const RecordTurn* replayTurnShown(const ReplaySession& replay);
