// The command line, with the script file it may name: refused with a reason,
// or options within their ranges.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/start/command_line.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

// The input: the arguments one a line, then a zero byte and the bytes of the
// file "s" that an argument may name as the script.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string arguments = input.substr(0, zero);
    fuzz::writeText("s", zero == std::string::npos ? std::string() : input.substr(zero + 1));

    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= arguments.size() && args.size() < 64) {
        std::size_t end = arguments.find('\n', start);
        if (end == std::string::npos) end = arguments.size();
        args.push_back(arguments.substr(start, end - start));
        start = end + 1;
    }

    const CommandLineResult result = parseCommandLine(args);
    if (!result.ok) {
        fuzz::check(!result.error.empty(), "a refusal without a reason");
        return 0;
    }
    if (result.line.help) return 0;
    const kit::KitOptions& kit = result.line.kit;
    fuzz::check(kit.scale >= 1 && kit.scale <= 8, "a scale out of range");
    for (const kit::Shot& shot : kit.shots) {
        fuzz::check(shot.frame >= 0, "a shot before frame 0");
        fuzz::check(!shot.path.empty() && shot.path[0] == '/', "a shot path that is not absolute");
    }
    if (kit.headless) {
        fuzz::check(static_cast<bool>(kit.heldAt), "a headless run without its buttons");
        fuzz::check(kit.quitFrame >= 0, "a headless run that never quits");
        kit.heldAt(0);
        kit.heldAt(kit.quitFrame);
    }
    return 0;
}
