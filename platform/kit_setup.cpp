// Choosing the backend, bringing the kit up and down, the quit request and
// the program's exit.
#include <unistd.h>
#include <utility>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

std::unique_ptr<detail::Backend> chosenBackend;
bool quitOnFailure = false;
bool screenOpen = false;
ExitCheck exitCheck = nullptr;
DisplayLostHook displayLostHook = nullptr;

}  // namespace

namespace detail {

Backend& backend() {
    if (!chosenBackend) chosenBackend = makeHeadlessBackend(KitOptions{});
    return *chosenBackend;
}

bool quitOnLoadFailure() { return quitOnFailure; }

void ensureScreenOpen() {
    if (screenOpen) return;
    std::string failure;
    armDisplayDeadline();
    const bool opened = backend().openScreen(failure);
    disarmDisplayDeadline();
    if (!opened) {
        std::fprintf(stderr,
                     "lexitura: cannot open a window, as %s; the game needs a display (or run it with --headless to "
                     "play without one).\n",
                     failure.c_str());
        exitProgram(ExitNoWindow);
    }
    screenOpen = true;
}

}  // namespace detail

void configure(const KitOptions& options) {
    // A new run: the old screen goes, and every counter starts again.
    if (chosenBackend && screenOpen) chosenBackend->closeScreen();
    screenOpen = false;
    chosenBackend.reset();
    chosenBackend = options.headless ? detail::makeHeadlessBackend(options) : detail::makeWindowBackend(options);
    quitOnFailure = false;
    detail::resetFrames();
    detail::resetKeys();
    setEscapeButton(BtnCircle);
    detail::resetCanvas();
    detail::resetPanel();
    detail::resetConsole();
}

void restartClocks() {
    detail::resetFrames();
    detail::backend().restartClocks();
}

void initKit() { detail::resetKeys(); }

bool controllerAttached() { return detail::backend().controllerAttached(); }

bool touchButtonsShown() { return detail::backend().touchButtonsShown(); }

void initGraphics() {
    detail::ensureScreenOpen();
    detail::resetCanvas();
}

void setQuitOnLoadFailure(bool on) { quitOnFailure = on; }

void shutdownGraphics() {
    if (screenOpen) detail::backend().closeScreen();
    screenOpen = false;
}

// A quit signal counts as the system's quit request in a window and headless alike.
bool quitRequested() { return detail::quitSignalReceived() || detail::backend().quitRequested(frameCount()); }

void setExitCheck(ExitCheck check) { exitCheck = std::move(check); }

void setDisplayLostHook(DisplayLostHook hook) { displayLostHook = std::move(hook); }

namespace detail {
// The disk is not the lost display: the writes handed over may finish.
constexpr int LostDisplayWritesGraceMs = 2000;

void endOnLostDisplay() {
    std::fputs("lexitura: the connection to the display was lost, so the game ends\n", stderr);
    std::fflush(stderr);
    if (displayLostHook != nullptr) displayLostHook();
    const int status = exitCheck != nullptr ? exitCheck(ExitDisplayLost) : ExitDisplayLost;
    finishFileWritesWithin(LostDisplayWritesGraceMs);
    std::fflush(stderr);
    // No shutdown and no destructors: closing the window would wait for an
    // answer from the dead connection.
    ::_exit(status);
}
}  // namespace detail

void exitProgram(int status) {
    // The host's check closes standard output: it is not touched after it.
    if (exitCheck != nullptr) {
        status = exitCheck(status);
    } else {
        std::fflush(stdout);
    }
    // Whatever the host handed to the writer thread is on the disk first.
    finishFileWrites();
    std::fflush(stderr);
    shutdownGraphics();
    std::exit(status);
}

}  // namespace kit
