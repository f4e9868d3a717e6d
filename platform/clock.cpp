/*
 * Supplies the current time, which the environment can override for reproducible output. Times are
 * formatted through strftime with a buffer that grows as needed.
 */
#include "platform/clock.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <vector>

namespace platform {

std::time_t now() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch && *epoch) {
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(epoch, &end, 10);
    // The whole variable must be a non-negative decimal: "12x" or "-5" fall back to the system
    // clock.
    if (errno == 0 && *end == '\0' && value >= 0) return static_cast<std::time_t>(value);
  }
  return std::time(nullptr);
}

static std::string format(const char* fmt, const std::tm& tm) {
  // The tools never call setlocale, so strftime already runs in the C locale.
  std::vector<char> buffer(256);
  for (;;) {
    size_t n = std::strftime(buffer.data(), buffer.size(), fmt, &tm);
    // strftime returns 0 both for a buffer too small and for empty output. The buffer grows from
    // 256 up to 262144, then whatever was produced is returned.
    if (n > 0 || buffer.size() > 65536) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 4);
  }
}

std::string formatLocalTime(const char* fmt, std::time_t when) {
  std::tm tm{};
  // localtime_r need not read TZ itself, so tzset picks up its current value.
  tzset();
  localtime_r(&when, &tm);
  return format(fmt, tm);
}

std::string formatUtcTime(const char* fmt, std::time_t when) {
  std::tm tm{};
  gmtime_r(&when, &tm);
  return format(fmt, tm);
}

}  // namespace platform
