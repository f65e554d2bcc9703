// The rack-leave table and its file.
#include "opponent/rack_leave.h"

bool parseRackLeave(const char* text, RackLeave& out) {
    (void)text;
    out = RackLeave{};
    return true;
}

RackLeave loadRackLeave(const char* path) {
    (void)path;
    return RackLeave{};
}

std::int32_t leaveValue(const RackLeave& table, const std::uint8_t (&kept)[27]) {
    std::int32_t value = 0;
    for (int slot = 0; slot < 27; ++slot)
        if (kept[slot] > 0) value += table.keepFirst[slot] + (kept[slot] - 1) * table.keepAgain[slot];
    return value;
}
