// The headless button script: refused with a reason, or a table of growing
// frames whose held masks heldAt gives back.
#include <climits>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/headless_script.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const kit::HeadlessScript script = kit::parseHeadlessScript(text);
    if (!script.ok) {
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        fuzz::check(script.error.rfind("script line ", 0) == 0, "a refusal without its line");
        return 0;
    }
    const auto& table = script.heldFrom;
    // Growth is strict, so two entries for one frame fail too; a table of none or one has no pair
    // to compare.
    for (std::size_t k = 1; k < table.size(); ++k)
        fuzz::check(table[k - 1].frame < table[k].frame, "frames do not grow");
    for (const kit::HeldFrom& entry : table) fuzz::check(entry.frame >= 0, "a negative frame");
    fuzz::check(script.quitFrame >= 0, "a negative quit frame");

    const auto heldAt = kit::heldAtFrom(table);
    fuzz::check(heldAt(-1) == 0, "buttons held before frame 0");
    // Only an entry for frame 0 itself may hold buttons there: a table that starts at frame 5 must
    // give 0.
    fuzz::check(table.empty() || table.front().frame == 0 || heldAt(0) == 0, "buttons held before the first line");
    const std::size_t probes = table.size() < 16 ? table.size() : 16;
    for (std::size_t k = 0; k < probes; ++k) {
        fuzz::check(heldAt(table[k].frame) == table[k].held, "a line's own frame does not hold its buttons");
        // Only a gap leaves a frame to probe: entries at 5 and 9 are tested at 6, while after 5
        // and 6 the next frame has its own entry.
        if (k + 1 < table.size() && table[k].frame + 1 < table[k + 1].frame)
            fuzz::check(heldAt(table[k].frame + 1) == table[k].held, "the buttons don't stay held");
    }
    // No entry can lie past the largest long, so the last one must still apply there.
    if (!table.empty()) fuzz::check(heldAt(LONG_MAX) == table.back().held, "the last line does not hold to the end");
    return 0;
}
