#pragma once
// Shapes of the byte assignments, and what every store shape shares: the
// value into a RAM byte at a constant address, a slot of the stack frame,
// the byte FSR0 addresses, or program memory at the table pointer or at a
// constant address. The value comes from wherever its nonterminal says: W,
// a variable or fixed register, a frame slot, the byte FSR0 or the table
// pointer addresses, a general constant, the node's constant k, or the
// destination itself when the source computed its value there.
#include "compiler/back/ocodeseq.h"
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// A store's source as the shapes take it: a leaf, or the constant node k.
struct StoreSource {
  StoreSource(Value leaf)
      : place(leaf), code(leaf.code()), width(leaf.width()), handedDown(leaf.inDestination()), leaf(true) {}
  StoreSource(const pcodell_t* k) : place(constantOf(k)) {}

  // The source's code computed the value into d itself, which was handed
  // down to it (a temporary handed down is a source like any other).
  bool computedInto(const Operand& d) const { return handedDown && place == d; }

  Operand place;
  ocode_t* code = nullptr;
  uint32_t width = 0;       // a constant's is the destination's
  bool handedDown = false;  // its place was handed down by the consumer
  bool leaf = false;        // a constant node has no record
};

// The kids' code in the order a store needs it: the destination's first,
// except that a constant's code, and every source's code before a store
// through FSR0 or the table pointer, runs before it, so that the pointer
// is loaded right before the store.
ocode_t* storeKidsCode(Value dest, const StoreSource& source);
// $$ names the value where the store leaves it: at the source when the
// left side's words can name that place, else at the destination.
void settleStore(Value result, const Operand& dest, const StoreSource& source);
// Whether the left side wants the value in W: a constant then goes through
// W into the destination.
inline bool endsInW(Value result) { return result.operand().inW(); }

// The byte store. A store through FSR0 of W, whose pointer the
// destination's code loads after W's, keeps W on the software stack
// meanwhile. A banked destination's W, CLRF and SETF stores select its bank
// first. A frame slot past offset 0 needs its offset in W, so a value in W
// or in another such slot is parked at INDF1 on its way, and a constant
// byte other than 0 and 0xff at PRODL (or stored through POSTINC2 and
// POSTDEC2 at offset 1).
void shapeStoreByte(Value result, Value dest, StoreSource source, const pcodell_t* p);

// FSR0 = the 16-bit pointer variable at the pointer's place, by MOVFF (W
// kept).
void loadFsr0From(OcodeSeq& seq, const Operand& pointer);
// Whether PLUSW0, which adds W as a signed byte, reaches the bytes of a
// member at offset m through m + width - 1; else m is added to FSR0.
bool plusw0Reaches(int32_t member, int32_t width);
// FSR0 += m, carried into FSR0H.
void addToFsr0(OcodeSeq& seq, int32_t member);

// *q = W with q a 16-bit pointer variable: FSR0 gets q's two bytes by
// MOVFF, which leaves W as the source left it.
void shapeStoreWThroughPointer(Value result, Value pointer, Value source, const pcodell_t* p);

// q->m = v for a byte member at offset m of the structure that the 16-bit
// pointer variable q addresses, v a RAM byte. PLUSW0 adds W as a signed
// byte, so an offset past 127 is added to FSR0 instead.
void shapeStoreByteMember(Value result, Value pointer, Value source, int32_t member, const pcodell_t* p);
