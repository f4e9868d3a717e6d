#pragma once
// Moves the software stack pointer by a byte's worth in one step.
#include <cstdint>

class OcodeSeq;

// FSR1 += n with a multi-bank stack: on a carry FSR1L is set to 0xFF and
// stepped through POSTINC1, which carries into FSR1H, before the sum is
// stored. W is lost.
void fsr1_add_carrying(OcodeSeq& e, int32_t n);
