// The menu-text file a player can edit: either 16 usable entries or a refusal
// that leaves the previous texts whole.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "lang/menu_strings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetProgramState();
    // The texts of an earlier load, which a refused file must not disturb.
    const std::vector<std::string> previous(MenuStringsInUse, "previous");
    menuStrings = previous;

    fuzz::writeInput("sys/lang/mnu.ita", data, size);
    try {
        loadMenuStrings(currentGame.language);
    } catch (const fuzz::LoadRefused&) {
        fuzz::check(menuStrings == previous, "a refused menu file changed the texts");
        return 0;
    }
    fuzz::check(menuStrings.size() >= static_cast<std::size_t>(MenuStringsInUse), "fewer than 16 entries loaded");
    for (const std::string& entry : menuStrings) {
        fuzz::check(!entry.empty(), "an empty entry");
        fuzz::check(entry.find('\n') == std::string::npos, "an entry holds a line feed");
        fuzz::check(entry.find('\0') == std::string::npos, "an entry holds a zero byte");
    }
    return 0;
}
