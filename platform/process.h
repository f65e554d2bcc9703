// What the program sets up about its own process before anything else:
// the standard descriptors and the signals that ask it to quit.
#pragma once

namespace kit {

// Points any closed standard descriptor (0, 1 or 2) at /dev/null. Run first
// thing: otherwise the next file or display connection opened takes the
// closed number, and the trace or the messages are written into it.
void guardStandardDescriptors();

// SIGTERM, SIGINT and SIGHUP become the system's quit request: they set a
// flag that quitRequested() reads, so every waiting loop ends through the
// normal exit. A watchdog thread ends the process when that exit has not
// come a second after the signal, or at a second signal (host.h,
// setStuckQuitStatus), and gives up on a display that does not answer
// within 10 seconds while the window opens (status 3). SIGXFSZ is ignored, so a write past the file size limit
// fails with an error the program reports instead of ending it (behaviour
// choice 32).
void installQuitSignals();

}  // namespace kit
