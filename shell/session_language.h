// The one place a Session's language changes: the language data, then the
// computer's data and the texts of the language loaded.
#pragma once

#include <cstdint>

#include "shell/session.h"

// Loads the resources of `index` (an index that names no language loads the
// game's language again), makes it the game's, and gives the Session the
// computer's data and the texts of it (shell/loaded_texts.h).
void switchSessionLanguage(Session& session, std::int16_t index);
