#pragma once
// The rules' guards: named conditions over the node p and the constant
// node k that the grammar binds wherever its pattern has one, so that one
// guard serves a constant on the left and on the right. A rule's cost
// names its guard, "(zero(k), 1, 10000)", and so does message 100 when a
// rule chosen at its penalty finds the guard false.
#include <cstdint>

#include "compiler/back/gendurn-8.h"  // the in-place shift costs rules price by
#include "compiler/back/gendurn-bytes.h"
#include "compiler/front/pcodell.h"

// The constant's value at its operator's width (the bits of a float).
uint32_t constantValue(const pcodell_t* k);
// Its byte count: 1 for I_CNST8 .. 4 for I_CNST32 and I_CNSTF.
int32_t constantWidth(const pcodell_t* k);

// The constant is 0; every byte of it is 0xFF; it equals v.
inline bool zero(const pcodell_t* k) { return constantValue(k) == 0; }
bool ones(const pcodell_t* k);
inline bool equals(const pcodell_t* k, uint32_t v) { return constantValue(k) == v; }
// Byte i of the constant is b.
inline bool byteIs(const pcodell_t* k, int32_t i, uint32_t b) {
  return ((constantValue(k) >> (8 * i)) & kByteMask) == b;
}
// The constant fits in its low byte: every higher byte is 0.
inline bool fitsByte(const pcodell_t* k) { return constantValue(k) <= kByteMask; }
// Exactly one bit of the constant is set, or exactly one clear.
bool oneBitSet(const pcodell_t* k);
bool oneBitClear(const pcodell_t* k);
// The automatic object whose address the leaf stands for lies at frame
// offset 0.
bool atFrameBase(const pcodell_t* leaf);
// The node's operator is op: a named node of a pattern whose operator the
// pattern leaves open (either signedness of a division, say).
inline bool opIs(const pcodell_t* node, int32_t op) { return node->opcode == op; }
// The combined operator of the node is cop (B_ADD .. B_XOR).
inline bool copIs(const pcodell_t* p, uint32_t cop) { return p->data.expr.cop == cop; }
// The step of an increment or decrement node is s.
inline bool stepIs(const pcodell_t* p, uint32_t s) { return static_cast<uint32_t>(p->data.expr.step) == s; }
// The offset of the member that a member node selects in its structure.
inline int32_t memberOffset(const pcodell_t* member) { return member->data.expr.member.offset; }
// The member is its structure's first byte.
inline bool memberAtStart(const pcodell_t* member) { return memberOffset(member) == 0; }
// The exponent of the constant when it is an exact power of two, else -1
// (0 included); the same for its two's-complement negation at its width.
int32_t log2Of(const pcodell_t* k);
int32_t log2OfNegated(const pcodell_t* k);
// Instruction words of a byte shifted right in place by log2Of(k) bits,
// and left by log2Of(k) or log2OfNegated(k) bits.
int32_t shiftRightWordsOf(const pcodell_t* k);
int32_t shiftLeftWordsOf(const pcodell_t* k);
int32_t shiftLeftWordsOfNegated(const pcodell_t* k);
// The constant's top bit is set: it is negative as a signed value.
bool negative(const pcodell_t* k);
// The object that an address leaf names is not volatile, so reading it
// where the program would not is harmless.
bool nonVolatile(const pcodell_t* address);
