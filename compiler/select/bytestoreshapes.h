#pragma once
// Shapes of the byte assignments into a RAM byte at a constant address or
// a slot of the stack frame: the value comes from W, another RAM byte, a
// frame slot, the byte FSR0 or the table pointer addresses, or is the
// constant 0 or 0xff; or the source computes it straight into the
// destination. The 16-bit stores (wordstoreshapes.h) name their places
// with the same kinds.
#include "compiler/back/ocodeseq.h"  // ACCESS, BANKED
#include "compiler/select/selector.h"

enum class ByteDest {
  Access,  // the access-bank byte at the destination's LOC
  Banked,  // a byte in any bank at the destination's LOC
  Frame0,  // the frame slot at offset 0 (INDF2)
  Frame,   // the frame slot at the destination's LOC.offset (PLUSW2)
  // As Frame; at offset 1 FSR2 steps up to the slot and back, so W is kept.
  FrameStepping,
  Fsr0,            // the byte FSR0 addresses, loaded by the destination's code
  Tblptr,          // program memory at the table pointer: TABLAT, then a table write
  ThroughPointer,  // what the 16-bit pointer variable at the destination's LOC addresses
};

enum class ByteSource {
  W,        // the value is in W
  Ram,      // at the source's LOC
  Frame0,   // the frame slot at offset 0 (INDF2)
  Frame,    // the frame slot at the source's LOC.offset (PLUSW2)
  Fsr0,     // the byte FSR0 addresses (INDF0)
  Tblptr,   // the program-memory byte at the table pointer
  Zero,     // the constant 0 (no source record)
  Ones,     // the constant 0xff (no source record)
  InPlace,  // the source wrote its value into the destination itself
  General,  // a general constant: the source's GCNST words
  // The constant of the node's right kid: bytes 0 and 0xff cleared and set,
  // any other byte loaded (no source record).
  Literal,
  LiteralInW,  // W loaded with that constant's low byte, then stored as W
};

// Where the assignment's value lies afterwards, as $$'s words say it.
enum class ByteValueAt {
  FixedPlace,    // W, INDF2, INDF0 or TABLAT: no word
  Source,        // the source's LOC
  SourceOffset,  // the source's frame offset only
  Destination,   // the destination's LOC
  DestinationOffset,  // the destination's frame offset only
  Constant,      // ICNST.value: the constant stored, unsigned
  General,       // the source's GCNST words
};

// $$'s words for where the value lies; constant: the value an icnst
// result holds.
void setValueAt(attrib_t& result, const attrib_t& dest, const attrib_t* source, ByteValueAt at, int32_t constant);

// The destination's code, the source's (none for a constant), then the
// store. A banked destination's W, CLRF and SETF stores select its bank
// first. A frame slot past offset 0 needs its offset in W, so a value in W
// or in another such slot is parked at INDF1 on its way.
void shapeStoreByte(attrib_t& result, const attrib_t& dest, ByteDest to, const attrib_t* source, ByteSource from,
                    ByteValueAt at, const pcodell_t* p);

// Pass 1 of the stores whose source computes into the destination: the
// source's record gets the destination's location.
void shapeHandDestinationDown(attrib_t& source, const attrib_t& dest);

// FSR0 = the 16-bit pointer variable at the pointer's LOC, by MOVFF (W kept).
void loadFsr0From(OcodeSeq& seq, const attrib_t& pointer);

// Whether PLUSW0, which adds W as a signed byte, reaches the bytes of a
// member at offset m through m + width - 1; else m is added to FSR0.
bool plusw0Reaches(int32_t member, int32_t width);
// FSR0 += m, carried into FSR0H.
void addToFsr0(OcodeSeq& seq, int32_t member);

// *q = W with q a 16-bit pointer variable at the pointer's LOC: FSR0 gets
// q's two bytes by MOVFF, which leaves W as the source left it.
void shapeStoreWThroughPointer(attrib_t& result, const attrib_t& pointer, const attrib_t& source,
                               const pcodell_t* p);

// q->m = v for a byte member at offset m of the structure that the 16-bit
// pointer variable at the pointer's LOC addresses, v a RAM byte. PLUSW0
// adds W as a signed byte, so an offset past 127 is added to FSR0 instead.
void shapeStoreByteMember(attrib_t& result, const attrib_t& pointer, const attrib_t& source, int32_t member,
                          const pcodell_t* p);
