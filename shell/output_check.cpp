// The end-of-run check of the trace and the pictures (behaviour choices 18 and 33).
#include "shell/output_check.h"

#include <cstdio>
#include <cstring>

#include "core/trace.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/trace_file.h"

int checkOutputsAtExit(int status) {
    bool failed = kit::pictureWriteFailed();
    if (const int error = closeTrace(); error != 0) {
        std::fprintf(stderr, "lexitura: the trace could not be written to %s: %s\n", traceDestination().c_str(),
                     std::strerror(error));
        failed = true;
    }
    return failed && status == 0 ? kit::ExitOutputFailed : status;
}
