/*
 * Moves the exponent into the top byte and the sign to bit 23, while all 23 fraction bits stay in
 * place.
 */
#include "compiler/front/float.h"

uint32_t floatIEEE754toVLTN32(uint32_t ieee) {
  const uint32_t byte3 = (ieee >> 24) & 0xFF;
  const uint32_t byte2 = (ieee >> 16) & 0xFF;
  const uint32_t exponent = ((byte3 << 1) & 0xFF) | (byte2 >> 7);
  const uint32_t signAndFraction = (byte2 & 0x7F) | (byte3 & 0x80);
  return (exponent << 24) | (signAndFraction << 16) | (ieee & 0xFFFF);
}
