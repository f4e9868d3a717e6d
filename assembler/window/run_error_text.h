#pragma once
#include <cstdint>
#include <string>

namespace ostrel::window {

// The text the error box shows for a run-time input/output error code.
std::string RunErrorText(uint16_t code);

}  // namespace ostrel::window
