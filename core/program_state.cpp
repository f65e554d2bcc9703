/*
 * Clears the language data and the handles, then calls the reset functions registered so far, in
 * order of registration.
 */
#include "core/program_state.h"

#include "core/language_data.h"
#include "core/resources.h"

namespace {

constexpr int MaxResetHooks = 16;
// Entries 0..resetHookCount - 1 are set and distinct; the rest stay null and are never called.
void (*resetHooks[MaxResetHooks])() = {};
int resetHookCount = 0;

}  // namespace

void registerProgramStateReset(void (*reset)()) {
    for (int i = 0; i < resetHookCount; ++i)
        if (resetHooks[i] == reset) return;
    if (resetHookCount < MaxResetHooks) resetHooks[resetHookCount++] = reset;
}

void resetProcessWideState() {
    dictionary = Dictionary{};
    letterSet = std::string{};
    menuStrings = std::vector<std::string>{};
    rulesPages = std::vector<RulesPage>{};
    largeFont = nullptr;
    smallFont = nullptr;
    zeroImage = nullptr;
    tableImage = nullptr;
    cursorImage = nullptr;
    selectionImage = nullptr;
    // The table is kept, so the next reset runs the same functions again.
    for (int i = 0; i < resetHookCount; ++i) resetHooks[i]();
}
