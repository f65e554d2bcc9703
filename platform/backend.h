// What a backend (a real window, or a headless run) gives the rest of the
// kit: presenting the canvas, the raw buttons, the quit request, the clocks
// and the memory figures. configure() picks one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/kit.h"

namespace kit::detail {

class Backend {
public:
    virtual ~Backend() = default;
    // Opens the screen (the window backend opens its window here); false,
    // with what failed in `failure`, when no window can be opened.
    virtual bool openScreen(std::string& failure) = 0;
    virtual void closeScreen() = 0;
    // Shows the canvas as the picture of frame `frame`, with the companion
    // panel beside it when `panel` is not null (PanelWidth x PanelHeight),
    // handles the system's events and waits for the next frame.
    virtual void presentFrame(const std::uint32_t* pixels, const std::uint32_t* panel, long frame) = 0;
    // The buttons down for a read in frame `frame`, HOME and the desk keys included.
    virtual std::uint32_t rawHeld(long frame) = 0;
    // What came besides the buttons since the last call (kit::DeskInput).
    virtual DeskInput deskInput(long /*frame*/) { return {}; }
    virtual bool quitRequested(long frame) = 0;
    virtual std::uint32_t processorClock(long frame) = 0;
    virtual std::int64_t calendarTime(long frame) = 0;
    // The steady time line of kit::steadyMicroseconds: the frames' unless a
    // backend has a real clock.
    virtual std::int64_t steadyMicroseconds(long frame) { return static_cast<std::int64_t>(frame) * 1000000 / 60; }
    virtual MemoryStatus memoryStatus() = 0;
    virtual bool controllerAttached() { return false; }
    virtual bool touchButtonsShown() { return false; }
    // The window's title note (kit::setWindowNote); only a window shows it.
    virtual void showWindowNote(const std::string& /*note*/) {}
    // Counts the clock reads from zero again (headless; a window's clocks are real).
    virtual void restartClocks() {}
    // True when frames come at the screen's pace (see kit::framesAreTimed).
    virtual bool timedFrames() const { return true; }
};

std::unique_ptr<Backend> makeHeadlessBackend(const KitOptions& options);
std::unique_ptr<Backend> makeWindowBackend(const KitOptions& options);

// The backend chosen by the latest configure() (headless until then).
Backend& backend();

}  // namespace kit::detail
