// Free memory, as the start-up report asks for it.
#include "platform/backend.h"
#include "platform/kit.h"

namespace kit {

MemoryStatus memoryStatus() { return detail::backend().memoryStatus(); }

}  // namespace kit
