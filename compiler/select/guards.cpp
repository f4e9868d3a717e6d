#include "compiler/select/guards.h"

#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/opattrs.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trnrecords.h"
#include "compiler/front/type.h"
#include "platform/assert.h"

namespace {

uint32_t widthMask(int32_t bytes) { return bytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1; }

bool singleBit(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

}  // namespace

int32_t constantWidth(const pcodell_t* k) {
  TC_ASSERT_IN("compiler/select/gendurn-main", k->opcode >= I_CNST8 && k->opcode <= I_CNSTF);
  return opcodeWidth(k->opcode);
}

uint32_t constantValue(const pcodell_t* k) {
  return k->data.expr.cnst.value.value.int32() & widthMask(constantWidth(k));
}

bool ones(const pcodell_t* k) { return constantValue(k) == widthMask(constantWidth(k)); }

bool oneBitSet(const pcodell_t* k) { return singleBit(constantValue(k)); }

bool oneBitClear(const pcodell_t* k) { return singleBit(~constantValue(k) & widthMask(constantWidth(k))); }

int32_t log2Of(const pcodell_t* k) { return odurn_log2(constantValue(k)); }

int32_t shiftRightWordsOf(const pcodell_t* k) { return odurnSHR8InPlaceByConstCost(log2Of(k)); }

int32_t shiftLeftWordsOf(const pcodell_t* k) { return odurnSHL8InPlaceByConstCost(log2Of(k)); }

int32_t shiftLeftWordsOfNegated(const pcodell_t* k) { return odurnSHL8InPlaceByConstCost(log2OfNegated(k)); }

int32_t log2OfNegated(const pcodell_t* k) { return odurn_log2((0u - constantValue(k)) & widthMask(constantWidth(k))); }

bool negative(const pcodell_t* k) { return (constantValue(k) >> (8 * constantWidth(k) - 1)) & 1u; }

bool atFrameBase(const pcodell_t* leaf) { return leaf->data.expr.sym->frame_offset == 0; }

bool nonVolatile(const pcodell_t* address) { return !address->data.expr.sym->data.var.type->is_volatile; }

namespace {

// The value node v is a signed one-bit field's value, or its complement.
bool signedFieldValue(const pcodell_t* v) {
  switch (v->opcode) {
    case I_COM8: return signedFieldValue(v->LEFT_CHILD);
    case I_MOV8: return signedFieldValue(v->RIGHT_CHILD);
    case I_IND8RAM8:
    case I_IND8RAM16:
    case I_IND8ROM16:
    case I_IND8ROM24: {
      const pcodell_t* member = v->LEFT_CHILD;
      switch (member->opcode) {
        case I_BITFRAM8:
        case I_BITFRAM16:
        case I_BITFROM16:
        case I_BITFROM24: return (member->data.expr.member.is_signed & 1) != 0;
        default: return false;
      }
    }
    default: return false;  // a negation's 0 or 1 among others
  }
}

}  // namespace

bool complementsSignedField(const pcodell_t* p) { return signedFieldValue(p->LEFT_CHILD); }

bool oneCase(const pcodell_t* p) {
  const switch_info_t* table = p->data.swtch.table;
  return table && table->cases && !table->cases->next;
}
