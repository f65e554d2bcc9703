// A game record opened for replay (--replay FILE), or refused with what was
// wrong with it, and the replay screen's frame: it steps with LEFT and RIGHT
// and is left with CIRCLE or START for the title.
#pragma once

#include <string>

#include "platform/kit.h"
#include "shell/replay/replay_state.h"

struct Session;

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
