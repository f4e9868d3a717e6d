#pragma once
// The one source of "now" for every tool. SOURCE_DATE_EPOCH, when set to a
// whole number of seconds, replaces the system clock so outputs that carry
// time stamps can be reproduced byte for byte.
#include <ctime>
#include <string>

namespace platform {

std::time_t now();

// strftime in the C locale (English month and day names), in local time
// (which honours TZ) or in UTC.
std::string formatLocalTime(const char* format, std::time_t when);
std::string formatUtcTime(const char* format, std::time_t when);

}  // namespace platform
