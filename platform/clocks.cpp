// The processor clock and the calendar time, from the backend: real ones in
// a window, frame-derived ones in a headless run.
#include "platform/backend.h"
#include "platform/kit.h"

namespace kit {

std::uint32_t processorClock() { return detail::backend().processorClock(frameCount()); }

std::int64_t calendarTime() { return detail::backend().calendarTime(frameCount()); }

}  // namespace kit
