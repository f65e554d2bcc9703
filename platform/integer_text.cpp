/*
 * Converts text with strtoll, then refuses the looser forms strtoll accepts.
 */
#include "platform/integer_text.h"

#include <cerrno>
#include <cstdlib>

namespace kit {

bool parseInteger(const std::string& text, long long& value) {
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll never clears errno, so an older error would refuse a good number.
    errno = 0;
    const long long parsed = std::strtoll(begin, &end, 10);
    if (errno != 0 || *end != '\0' || end == begin) return false;
    // strtoll skips leading white space, so " 5" is refused only here.
    if (!(text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9'))) return false;
    value = parsed;
    return true;
}

}  // namespace kit
