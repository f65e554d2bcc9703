// The companion panel during a replay: the record's header, every seat's
// score at the step shown, what the turn did, and the replay's keys; and on
// the title, why a record could not be replayed.
#pragma once

#include "shell/panel/panel_inputs.h"
#include "shell/panel/panel_view.h"

struct Session;

PanelView buildReplayPanel(const Session& session, const PanelInputs& inputs);

// The title's line for a record refused at start; nothing when none was.
void addReplayRefusal(const Session& session, PanelColumn& column);
