/*
 * Guard predicates over constant nodes and address leaves: the opcode gives the constant's byte
 * count, the value is masked to that width, and every bit test, exponent and shift cost works on
 * the masked value.
 */
#include "compiler/select/guards.h"

#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/type.h"
#include "platform/assert.h"

namespace {

// A shift by 32 would be undefined at 4 bytes, hence the full mask there; 2 bytes give (1 << 16) -
// 1 = 0xFFFF.
uint32_t widthMask(int32_t bytes) { return bytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1; }

// Clearing the lowest set bit leaves 0 only for a power of two: 8 & 7 = 0, while 12 & 11 = 8.
bool singleBit(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

}  // namespace

int32_t constantWidth(const pcodell_t* k) {
  switch (k->opcode) {
    case I_CNST8: return 1;
    case I_CNST16: return 2;
    case I_CNST24: return 3;
    case I_CNST32:
    case I_CNSTF: return 4;
  }
  TC_ASSERT_IN("compiler/select/gendurn-main", !"a guard's constant is a constant node");
  return 0;
}

uint32_t constantValue(const pcodell_t* k) {
  return k->data.expr.cnst.value.value.int32() & widthMask(constantWidth(k));
}

bool ones(const pcodell_t* k) { return constantValue(k) == widthMask(constantWidth(k)); }

bool oneBitSet(const pcodell_t* k) { return singleBit(constantValue(k)); }

// The complement is masked to the width so that bits above it do not count: an 8-bit 0xFB gives
// 0x04, a single bit.
bool oneBitClear(const pcodell_t* k) { return singleBit(~constantValue(k) & widthMask(constantWidth(k))); }

int32_t log2Of(const pcodell_t* k) { return odurn_log2(constantValue(k)); }

int32_t shiftRightWordsOf(const pcodell_t* k) { return odurnSHR8InPlaceByConstCost(log2Of(k)); }

int32_t shiftLeftWordsOf(const pcodell_t* k) { return odurnSHL8InPlaceByConstCost(log2Of(k)); }

int32_t shiftLeftWordsOfNegated(const pcodell_t* k) { return odurnSHL8InPlaceByConstCost(log2OfNegated(k)); }

int32_t log2OfNegated(const pcodell_t* k) { return odurn_log2((0u - constantValue(k)) & widthMask(constantWidth(k))); }

bool negative(const pcodell_t* k) { return (constantValue(k) >> (8 * constantWidth(k) - 1)) & 1u; }

bool atFrameBase(const pcodell_t* leaf) { return leaf->data.expr.sym->frame_offset == 0; }

bool nonVolatile(const pcodell_t* address) { return !address->data.expr.sym->data.var.type->is_volatile; }
