#pragma once
// Shapes of the chain rules that move a value between locations: the
// hand-down of a destination, loads of W, temporaries, loads of the math
// library's and the hardware's registers, those registers seen as
// access-bank values, and moves into the destination a consumer names.
// The destination d of the rv shapes is $$'s LOC.sym + LOC.offset.
#include "compiler/select/selector.h"

// Where a one-byte value lies, for the loads of W.
enum class Place { Access, Banked, Frame0, Frame, Fsr0, Tblptr };

// How a frame move reaches the byte at frame offset 0: through MOVLW 0 and
// PLUSW2 like any other offset, or through INDF2.
enum class FrameZero { PlusW2, Indf2 };

// What a store of W puts above the byte: nothing, zero, or the carry flag.
enum class HighByte { None, Zero, Carry };

// Pass 0: the consumer's destination becomes the kid's, so the kid's code
// stores straight into it.
void shapeHandDown(attrib_t& kid, const attrib_t& result);
// The kid's code is the node's; its location words stay as handed down.
void shapeKeepCode(attrib_t& result, const attrib_t& leaf);
// W = the byte, with Z set when it is 0.
void shapeLoadWZ(attrib_t& result, const attrib_t& leaf, Place place, const pcodell_t* p);
// Pass 0: fresh temporary bytes as the kid's destination.
void shapeAllocTemp(attrib_t& kid, uint32_t bytes);
// n bytes of a variable in any bank copied into the registers from base on.
void shapeLoadRegister(attrib_t& result, const attrib_t& leaf, int32_t n, sym_t* base, const pcodell_t* p);
// Four bytes at TBLPTR into AARGB3 on; TBLPTR ends three bytes on.
void shapeLoadAargFromTable(attrib_t& result, const attrib_t& leaf, const pcodell_t* p);
// n bytes of a frame slot into the registers from base on.
void shapeLoadRegisterFromFrame(attrib_t& result, const attrib_t& leaf, int32_t n, sym_t* base,
                                const pcodell_t* p);
// Four bytes at frame offset 0 into AARGB2 on; FSR2 ends where it was.
void shapeLoadAargFFromFrame0(attrib_t& result, const attrib_t& leaf, const pcodell_t* p);
// A result already in a fixed register, read from there as a variable.
void shapeRegisterValue(attrib_t& result, const attrib_t& leaf, sym_t* base);
// W into d, and the byte above as asked.
void shapeStoreW(attrib_t& result, const attrib_t& leaf, int32_t access, HighByte high, const pcodell_t* p);
// n bytes of a static location into d.
void shapeMoveToDest(attrib_t& result, const attrib_t& leaf, uint32_t n, const pcodell_t* p);
// n (1 or 2) bytes at frame offset 0 into d; FSR2 ends where it was.
void shapeMoveFrame0ToDest(attrib_t& result, const attrib_t& leaf, int32_t n, const pcodell_t* p);
// n bytes of a frame slot into d.
void shapeMoveFrameToDest(attrib_t& result, const attrib_t& leaf, uint32_t n, FrameZero zero, const pcodell_t* p);
