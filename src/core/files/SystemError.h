#pragma once

#include <string>

namespace drova {

// The system's own words for an error code (errno, or GetLastError() on
// Windows), as UTF-8 without a trailing full stop.
std::string systemMessage(unsigned long code);

} // namespace drova
