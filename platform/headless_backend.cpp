// A run without a window: buttons from the script, pictures written on
// request, clocks derived from the frame counter so every run repeats
// exactly, and no pacing.
#include <cstdio>
#include <string>

#include "platform/backend.h"

namespace kit::detail {

namespace {

constexpr long long FrameMicroseconds = 16667;
constexpr int FramesPerSecond = 60;
constexpr std::int64_t HeadlessMemory = 25165824;  // fixed, so the report repeats to the byte (behaviour choice 38)

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(const KitOptions& options) : options_(options) {}

    bool openScreen(std::string& /*failure*/) override { return true; }
    void closeScreen() override {}

    void presentFrame(const std::uint32_t* pixels, const std::uint32_t* /*panel*/, long frame) override {
        for (const Shot& shot : options_.shots) {
            if (shot.frame != frame) continue;
            // A panel's picture is written as the panel stands, shown or not.
            const std::string reason = shot.panel
                                           ? writePngFile(shot.path.c_str(), panelPixels(), PanelWidth, PanelHeight)
                                           : writePngFile(shot.path.c_str(), pixels, ScreenWidth, ScreenHeight);
            if (!reason.empty())
                std::fprintf(stderr, "lexitura: cannot write the picture %s: %s\n", shot.path.c_str(), reason.c_str());
        }
    }

    std::uint32_t rawHeld(long frame) override { return options_.heldAt ? options_.heldAt(frame) : 0; }

    // A frame's words come once, to its first read.
    DeskInput deskInput(long frame) override {
        if (!options_.deskInputAt || frame == lastDeskFrame_) return {};
        lastDeskFrame_ = frame;
        return options_.deskInputAt(frame);
    }

    bool quitRequested(long frame) override { return options_.quitFrame >= 0 && frame >= options_.quitFrame; }

    std::uint32_t processorClock(long frame) override {
        const unsigned long long micros = static_cast<unsigned long long>(frame) * FrameMicroseconds + clockReads_;
        clockReads_ += 1;
        return static_cast<std::uint32_t>(micros);
    }

    std::int64_t calendarTime(long frame) override { return options_.startTime + frame / FramesPerSecond; }

    MemoryStatus memoryStatus() override { return MemoryStatus{HeadlessMemory, HeadlessMemory}; }

    void restartClocks() override {
        clockReads_ = 0;
        lastDeskFrame_ = -1;
    }
    bool timedFrames() const override { return false; }
    bool touchButtonsShown() override { return options_.touchNames; }

private:
    KitOptions options_;
    unsigned long long clockReads_ = 0;
    long lastDeskFrame_ = -1;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(const KitOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace kit::detail
