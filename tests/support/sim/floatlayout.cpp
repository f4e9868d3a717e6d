#include "tests/support/sim/floatlayout.h"

#include <cstring>

#include "compiler/front/float.h"

namespace sim {

// The compiler's own layout, so the models read the floats it writes.
uint32_t ieeeToTarget(uint32_t ieee) { return floatIEEE754toVLTN32(ieee); }

uint32_t targetToIeee(uint32_t target) {
  uint32_t exponent = target >> 24;
  uint32_t sign = (target >> 23) & 1;
  return sign << 31 | exponent << 23 | (target & 0x7FFFFF);
}

float targetToFloat(uint32_t target) {
  uint32_t bits = targetToIeee(target);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

uint32_t floatToTarget(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return ieeeToTarget(bits);
}

}  // namespace sim
