// The end-of-run check of the trace and the pictures (behaviour choices 18 and 33).
#include "shell/keeping/output_check.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/trace.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/keeping/trace_file.h"

namespace {
constexpr const char* QuitBeforeRead = "its reader took no more of it before the quit";
}  // namespace

int checkOutputsAtExit(int status) {
    bool failed = kit::pictureWriteFailed();
    if (const int error = closeTrace(); error != 0) {
        // A write the quit signal broke off: its reader was taking nothing.
        const char* reason = error == EINTR ? QuitBeforeRead : std::strerror(error);
        std::fprintf(stderr, "lexitura: the trace could not be written to %s: %s\n", traceDestination().c_str(),
                     reason);
        failed = true;
    }
    return failed && status == 0 ? kit::ExitOutputFailed : status;
}

int statusOfAStuckQuit() {
    if (!traceStuck()) return 0;
    const std::string line =
        "lexitura: the trace could not be written to " + traceDestination() + ": " + QuitBeforeRead + "\n";
    const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    (void)written;
    return kit::ExitOutputFailed;
}
