// Whole numbers written as text, as the command line and the button script
// give them.
#pragma once

#include <string>

namespace kit {

// A whole decimal integer and nothing else: an optional "+" or "-", then
// digits, no spaces, within long long. False (value untouched) otherwise.
bool parseInteger(const std::string& text, long long& value);

}  // namespace kit
