#pragma once
// Shapes of the byte assignments: into a RAM byte at a constant address, a
// slot of the stack frame, the byte FSR0 addresses, the program-memory byte
// at the table pointer or at a constant program-memory address. The value
// comes from W, another RAM byte, a frame slot, the byte FSR0 or the table
// pointer addresses, TABLAT, a general constant, or the constants 0 and
// 0xff; or the source computes it straight into the destination. The 16-bit
// stores (wordstoreshapes.h) name their places with the same kinds.
#include "compiler/back/ocodeseq.h"  // ACCESS, BANKED
#include "compiler/select/selector.h"

enum class ByteDest {
  Access,         // the access-bank byte at the destination's LOC
  Banked,         // a byte in any bank at the destination's LOC
  Frame0,         // the frame slot at offset 0 (INDF2)
  Frame,          // the frame slot at the destination's LOC.offset (PLUSW2)
  // As Frame; at offset 1 FSR2 steps up to the slot and back, so W is kept.
  FrameStepping,
  Fsr0,            // the byte FSR0 addresses once the destination's code ran
  Tblptr,          // the program-memory byte at TBLPTR, likewise (TBLWT*)
  ProgramNear,     // program memory at the destination's 16-bit address
  ProgramFar,      // program memory at the destination's 24-bit address
  ThroughPointer,  // what the 16-bit pointer variable at the destination's LOC addresses
};

enum class ByteSource {
  W,            // the value is in W
  Ram,          // at the source's LOC
  Frame0,       // the frame slot at offset 0 (INDF2)
  Frame,        // the frame slot at the source's LOC.offset (PLUSW2)
  Fsr0,         // the byte FSR0 addresses (INDF0)
  Tblptr,       // the program-memory byte at the table pointer
  Tablat,       // the value is in TABLAT
  Constant,     // a general constant: the source's GCNST words
  ConstantInW,  // the source's GCNST, loaded into W and stored from there
  Zero,         // the constant 0 (no source record)
  Ones,         // the constant 0xff (no source record)
  InPlace,      // the source wrote its value into the destination itself
  // The constant of the node's right kid: bytes 0 and 0xff cleared and set,
  // any other byte loaded (no source record).
  Literal,
  LiteralInW,  // W loaded with that constant's low byte, then stored as W
};

// Where the assignment's value lies afterwards, as $$'s words say it.
enum class ByteValueAt {
  FixedPlace,         // W, INDF2, INDF0 or TABLAT: no word
  Source,             // the source's LOC
  SourceOffset,       // the source's frame offset only
  Destination,        // the destination's LOC
  DestinationOffset,  // the destination's frame offset only
  Constant,           // ICNST.value: the constant stored, unsigned
  SourceConstant,     // GCNST: the source's
};

// $$'s words for where the value lies; constant: the value an icnst
// result holds.
void setValueAt(attrib_t& result, const attrib_t& dest, const attrib_t* source, ByteValueAt at, int32_t constant);

// The kids' code, then the store. The destination's code comes first,
// except that a constant's code, and every source's code before a store
// through FSR0 or the table pointer, runs before it, so that the pointer
// is loaded right before the store; W on its way through FSR0 waits on
// the software stack while the pointer is loaded. A banked destination's
// W, CLRF and SETF stores select its bank first. A frame slot past offset
// 0 needs its offset in W, so a value in W or in another such slot is
// parked at INDF1 on its way, and a constant byte other than 0 and 0xff at
// PRODL (or stored through POSTINC2 and POSTDEC2 at offset 1).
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
