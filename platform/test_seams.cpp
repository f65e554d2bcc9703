// The window test's seams, read from the environment. Only the test build of
// the program calls enableWindowTestSeams(); nothing else refers to this
// file, so the shipped game links none of it and reads none of these
// variables (behaviour choice 66).
#include <cstdlib>

#include "platform/host.h"
#include "platform/integer_text.h"
#include "platform/virtual_pad.h"
#include "platform/window_test_seams.h"

namespace kit {

void enableWindowTestSeams() {
    detail::WindowTestSeams seams;
    // LEXITURA_TEST_QUIT_FRAME=N: the quit request comes when frame N begins,
    // as a headless script's quit line gives it.
    long long frame = -1;
    if (const char* text = std::getenv("LEXITURA_TEST_QUIT_FRAME"); text != nullptr && parseInteger(text, frame))
        seams.quitFrame = frame >= 0 ? static_cast<long>(frame) : -1;
    // LEXITURA_TEST_FRAME_TIMES: each picture shown, with the moment it went
    // to the screen, for the window start-up benchmark.
    seams.reportFrameTimes = std::getenv("LEXITURA_TEST_FRAME_TIMES") != nullptr;
    // LEXITURA_TEST_FRAME_WORK: what each frame's work took, for the check
    // of frames with the largest data files (scripts/measure-frames.sh).
    seams.reportFrameWork = std::getenv("LEXITURA_TEST_FRAME_WORK") != nullptr;
    // LEXITURA_TEST_PAD=FILE: a virtual game controller driven by the lines
    // appended to FILE.
    if (const char* path = std::getenv("LEXITURA_TEST_PAD"); path != nullptr) {
        detail::setVirtualPadFile(path);
        seams.attachPad = detail::attachVirtualPad;
        seams.followPad = detail::followVirtualPad;
        seams.detachPad = detail::detachVirtualPad;
    }
    detail::setWindowTestSeams(seams);
}

}  // namespace kit
