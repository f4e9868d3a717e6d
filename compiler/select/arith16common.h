#pragma once
// What the 16-bit arithmetic shapes share: the order in which the leaves'
// code runs, the bank selections of a sequence over several banked places,
// and the bytes of a 16-bit operand as the instructions reach them.
#include <initializer_list>

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/operand.h"
#include "compiler/select/value.h"

struct ocode_t;
struct pcodell_t;

namespace arith16 {

constexpr int32_t kLow = 0, kHigh = 1;
constexpr int32_t kWordBytes = 2;

// The node's code: the leaves' code, then the sequence's.
void finish(const Value& self, ocode_t* kids, const OcodeSeq& e);

// The leaves' code in the order it runs: a constant's first, then values in
// memory, then a value that FSR0, TBLPTR or FSR2 reaches, then one in fixed
// registers, and a value in W (or W and the carry) last, each group in the
// pattern's order.
ocode_t* kidsCode(std::initializer_list<const Value*> leaves);

// The operation of an I_cop16 node, or of the I_cop16 under an I_C16TO8.
int32_t copOf(const pcodell_t* p);

// The bank tracker of every sequence (operand.h).
using ::Banks;

// x and y name the same bytes in data memory.
bool sameLocation(const Operand& x, const Operand& y);

// Byte i of x as the file operand of one instruction, after what reaching
// it takes: a static byte by its address (no bank selection), a frame slot
// at an offset through PLUSW2 (MOVLW of the offset first), the frame slot
// at offset 0, FSR0's bytes and program memory by the walk.
FileByte reachByte(OcodeSeq& e, const Operand& x, const Walk& walk, int32_t i);

// An operand as the 16-bit sequences of the back end read it upward: a
// static as it is, a value behind FSR0 as POSTINC0, which steps over its
// bytes, and none for W (the result left there).
Operand sequencePlace(const Operand& x);

// Both bytes of x by MOVFF into the bytes of to, a place in data memory.
void copyWord(OcodeSeq& e, const Operand& x, const Operand& to);

}  // namespace arith16
