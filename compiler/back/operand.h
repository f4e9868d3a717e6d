#pragma once
// Where a value's bytes lie, as the instructions that reach them see it: the
// one operand type of the code sequences and of the selector's shapes, and
// the small steps every sequence takes to reach a byte.
//
// Byte k of a value lies at its place plus k, least significant first:
// - Access, Banked: data memory at sym+off+k. An access-bank byte takes
//   access bit 0 and no bank selection; a byte in any bank one BANKSEL of
//   the value before its first banked use, then access bit 1. MOVFF reaches
//   either by address. The fixed registers (PRODL, TABLAT, the math
//   library's) are access-bank values.
// - Frame: the frame slot off bytes above FSR2: MOVLW off+k, then PLUSW2
//   (INDF2 where off+k is 0 and the sequence allows it).
// - Frame0: the frame slot FSR2 addresses: INDF2, or walked with POSTINC2 and
//   POSTDEC2 so that FSR2 ends where it started.
// - Fsr0: data memory at FSR0 (plus off): INDF0, walked with POSTINC0 and
//   POSTDEC0, or PLUSW0 with the offset in W.
// - Tblptr: program memory at TBLPTR, read with TBLRD into TABLAT and
//   written from TABLAT with TBLWT.
// - Rom: program memory at the address sym+off, near (16 bits) or far.
// - W, WZero, WCarry: byte 0 in W; byte 1 zero or the carry flag.
// - Stepping: a register that moves its pointer each time it is named
//   (POSTINC1 as a push, POSTDEC1 as a pull): every byte is the register.
// - Constant: a general constant, no place.
#include <cstdint>
#include <initializer_list>

#include "compiler/back/ocodeseq.h"

struct sym_t;

// General constant kinds.
enum { GCNST_INT = 0, GCNST_FLOAT = 1, GCNST_ADDRESS = 2 };
// An address constant has three bytes (low, high, upper); those above are 0.
constexpr int32_t GCNST_ADDRESS_BYTES = 3;

// A general constant: an integer (two's complement), a float's IEEE bits,
// or the address of `sym` plus `offset`. Passed by value: its three words
// in this order are part of every signature that takes one.
struct gcnst_t {
  int32_t kind;
  union {
    int32_t value;
    sym_t* sym;
  };
  int32_t offset;  // added to sym's address; GCNST_ADDRESS only
};


class Operand {
 public:
  enum class Where : uint8_t {
    None, W, WZero, WCarry, Access, Banked, Stepping, Frame, Frame0, Fsr0, Tblptr, Rom, Constant
  };

  Operand() = default;
  static Operand none() { return Operand(); }
  static Operand w() { return Operand(Where::W); }
  static Operand wZero() { return Operand(Where::WZero); }
  static Operand wCarry() { return Operand(Where::WCarry); }
  static Operand access(sym_t* sym, int32_t off = 0) { return Operand(Where::Access, sym, off); }
  static Operand banked(sym_t* sym, int32_t off = 0) { return Operand(Where::Banked, sym, off); }
  static Operand stepping(sym_t* reg) { return Operand(Where::Stepping, reg); }
  static Operand frame(int32_t off) { return Operand(Where::Frame, nullptr, off); }
  static Operand frame0() { return Operand(Where::Frame0); }
  // The slot at a frame offset: frame0() at 0.
  static Operand slot(int32_t off) { return off == 0 ? frame0() : frame(off); }
  static Operand fsr0(int32_t off = 0) { return Operand(Where::Fsr0, nullptr, off); }
  static Operand tblptr(int32_t off = 0) { return Operand(Where::Tblptr, nullptr, off); }
  static Operand rom(sym_t* sym, int32_t off, bool far) {
    Operand x(Where::Rom, sym, off);
    x.far_ = far;
    return x;
  }
  static Operand constant(const gcnst_t& c) {
    Operand x(Where::Constant);
    x.constant_ = c;
    return x;
  }
  static Operand integer(uint32_t value) { return constant(gcnst_t{GCNST_INT, {static_cast<int32_t>(value)}, 0}); }

  // The byte count, for an aggregate or wherever a sequence wants it.
  Operand sized(uint32_t bytes) const {
    Operand x = *this;
    x.size_ = bytes;
    return x;
  }

  Where where() const { return where_; }
  bool is(Where w) const { return where_ == w; }
  sym_t* sym() const { return sym_; }
  int32_t off() const { return off_; }
  uint32_t size() const { return size_; }
  bool far() const { return far_; }
  const gcnst_t& constant() const { return constant_; }

  // A static location or register, which MOVFF reaches by its address.
  bool inData() const { return where_ == Where::Access || where_ == Where::Banked || where_ == Where::Stepping; }
  bool banked() const { return where_ == Where::Banked; }
  int32_t accessBit() const { return banked() ? BANKED : ACCESS; }
  bool inW() const { return where_ == Where::W || where_ == Where::WZero || where_ == Where::WCarry; }
  // Reached through FSR0 or TBLPTR, which the value's own code loads.
  bool throughPointer() const { return where_ == Where::Fsr0 || where_ == Where::Tblptr; }
  // Byte k needs W to carry its offset (a frame slot off the base, FSR0 plus
  // an offset).
  bool offsetInW(int32_t k = 0) const {
    return (where_ == Where::Frame || where_ == Where::Frame0 || where_ == Where::Fsr0) && off_ + k != 0;
  }

  // Byte k as one instruction's file operand, where no code is needed to
  // reach it: a static byte, the byte at FSR2 or FSR0, TABLAT.
  FileByte byte(int32_t k = 0) const;
  // Byte k as a place of its own: a static's or program memory's byte k,
  // the frame slot k on (Frame0 where that is the slot at FSR2).
  Operand at(int32_t k) const;
  // The place k bytes on, unsized, where a frame slot stays Frame even at
  // offset 0: a nonterminal that names a slot by its offset (pstk, v8stk)
  // cannot name Frame0, which has nonterminals of its own, so a value that
  // such a left side holds there must stay a slot at an offset.
  Operand onByOffset(int32_t k) const;
  // A static place that is the pointer register reaching values that lie
  // `through` (Fsr0: FSR0L or FSR0H; Tblptr: TBLPTRL, TBLPTRH or TBLPTRU).
  // Written before the last read of a value through it, it moves the
  // pointer under that read: see Parking.
  bool isPointerRegister(Where through) const;
  // The place is the pointer register that x is read through.
  bool isPointerOf(const Operand& x) const { return x.throughPointer() && isPointerRegister(x.where()); }
  // The same bytes named the same way.
  bool operator==(const Operand& o) const {
    return where_ == o.where_ && sym_ == o.sym_ && off_ == o.off_;
  }
  bool operator!=(const Operand& o) const { return !(*this == o); }

 private:
  explicit Operand(Where w, sym_t* sym = nullptr, int32_t off = 0) : where_(w), sym_(sym), off_(off) {}

  Where where_ = Where::None;
  sym_t* sym_ = nullptr;
  int32_t off_ = 0;
  uint32_t size_ = 0;
  bool far_ = false;
  gcnst_t constant_{GCNST_INT, {0}, 0};
};

// Byte `off` of `sym` (an alias such as FSR0H taken as FSR0L+1) belongs to
// the pointer register that reaches values lying `through`.
bool namesPointerRegister(sym_t* sym, int32_t off, Operand::Where through);

// Park-and-write-last: a destination that is the pointer register an
// operand is still read through takes its bytes in a parking place (PRODL,
// PRODH, ... unless another is named) and gets them after the last read.
class Parking {
 public:
  // parks: the destination d is such a register (isPointerOf).
  Parking(const Operand& d, bool parks, sym_t* lot = nullptr);

  bool parks() const { return parks_; }
  // Where byte i goes now: the parking place's byte i, or d's own.
  FileByte byte(int32_t i) const;
  // Byte i from the parking place into d (nothing when not parked).
  void land(OcodeSeq& e, int32_t i) const;

  // Bytes written one by one as each is read, the last of n after the last
  // read: every byte but the last waits, the last goes straight to d, and
  // then the waiting ones land, the highest first.
  FileByte byteOf(int32_t i, int32_t n) const { return i < n - 1 ? byte(i) : d_.byte(i); }
  void landAfter(OcodeSeq& e, int32_t i, int32_t n) const;

 private:
  Operand d_;
  bool parks_;
  sym_t* lot_;
};

// The registers through which a pointer register reaches memory.
struct PointerRegs {
  sym_t* indf;
  sym_t* postinc;
  sym_t* postdec;
  sym_t* plusw;
};
// FSR0's for Fsr0, FSR2's for Frame and Frame0.
PointerRegs pointerRegs(const Operand& x);

// One BANKSEL of the address of byte k when x lies in any bank.
void selectBank(OcodeSeq& e, const Operand& x, int32_t k = 0);

// W = the low byte of an offset from a pointer register; the PLUSW
// register then reaches that byte. A parameter's negative frame offset
// loads as its two's complement.
FileByte slotInW(OcodeSeq& e, int32_t offset);  // PLUSW2
FileByte byteInW(OcodeSeq& e, const Operand& x, int32_t k);  // PLUSW2 or PLUSW0
// Byte k by one file operand, with what reaching it takes: a static byte
// by its address, a byte at FSR2 or FSR0 plus 0 by INDF, any other by its
// offset in W.
FileByte reach(OcodeSeq& e, const Operand& x, int32_t k = 0);

// Byte k (0 to 3) of c into f: CLRF for 0, SETF for 0xFF, else the byte
// into W (MOVLW, or the address byte) and MOVWF, which is left out when f
// is W. A float's bytes are those of the target's layout; byte 3 of an
// address is 0. Selects no bank.
void storeConstant(OcodeSeq& e, const FileByte& f, const gcnst_t& c, int32_t k);
// Byte k of c into byte i of x, whose offset must travel in W: the byte
// waits in PRODL, then MOVFF puts it in place.
void storeConstantThroughProdl(OcodeSeq& e, const gcnst_t& c, int32_t k, const Operand& x, int32_t i);
// Byte k of c into byte i of x, a static byte or a frame or FSR0 slot:
// where W must carry the offset, a byte other than 0 and 0xFF goes through
// PRODL; any other by storeConstant on the byte reached. Selects no bank.
void storeConstantAt(OcodeSeq& e, const gcnst_t& c, int32_t k, const Operand& x, int32_t i);
// The byte is 0 or 0xFF, which CLRF and SETF store without W.
bool clearsOrSets(const gcnst_t& c, int32_t k);
// Byte k (0 to 3) of c when the compiler knows it: never an address's own.
bool knownByte(const gcnst_t& c, int32_t k, uint32_t& byte);

// W = byte k of c by one MOVLW (of the address byte for an address), also
// where the byte is 0 or 0xFF.
void loadConstantW(OcodeSeq& e, const gcnst_t& c, int32_t k = 0);

// W = byte 0 of x: a static byte after its bank selection, a frame slot
// through PLUSW2 (INDF2 for Frame0), INDF0, TABLAT after TBLRD, all by MOVF,
// which sets Z; a constant by MOVLW.
void loadW(OcodeSeq& e, const Operand& x);

// Byte i of x read upward from byte 0: through FSR0 POSTINC0, in program
// memory TABLAT after TBLRD*+ (both leave the pointer on the next byte); a
// static byte by its address.
FileByte readUp(OcodeSeq& e, const Operand& x, int32_t i);

// TBLPTR = the address of a Rom operand. A near address lies in the first
// 64 Kbytes, so TBLPTRU is cleared rather than left to chance.
void loadTablePointer(OcodeSeq& e, const Operand& x);

// Byte k (0 or 1) of a value behind FSR2 (Frame0) or FSR0 for one
// instruction, the pointer back on byte 0 once that instruction has run:
// INDF for byte 0; for byte 1 a step up now (MOVF POSTINC,F, which rewrites
// byte 0 with itself) and POSTDEC, which steps back as it is used. Code
// that branches between two bytes so finds the pointer on byte 0 either way.
FileByte loneByte(OcodeSeq& e, const Operand& x, int32_t k);

// Where a walk over n bytes through a pointer register leaves it.
enum class WalkEnd {
  Start,  // back on byte 0: up a step after each byte, down after the last,
          // then down again past the bytes between
  Past,   // one past the last byte: up a step after each byte
  Last,   // on the last byte: up a step after each byte but the last
};

// The bytes of a value behind FSR0, FSR2 (Frame0) or TBLPTR, one after the
// other from byte 0, the pointer stepping as it goes.
class Walk {
 public:
  Walk(const Operand& x, int32_t n, WalkEnd end) : x_(x), n_(n), end_(end) {}

  // Byte i as a source: the stepping register (POSTINC, POSTDEC or INDF);
  // in program memory TABLAT, after the TBLRD that steps.
  FileByte read(OcodeSeq& e, int32_t i) const;
  // Byte i as a destination: the stepping register; in program memory
  // TABLAT, and written() then emits the TBLWT that steps.
  FileByte write(int32_t i) const;
  void written(OcodeSeq& e, int32_t i) const;
  // The steps that take a walk back to byte 0 after its last byte.
  void finish(OcodeSeq& e) const;

 private:
  enum class Step { Up, Down, Stay };
  Step step(int32_t i) const;

  Operand x_;
  int32_t n_;
  WalkEnd end_;
};

// n bytes of x into the place `to` (a static place or a stepping register)
// by MOVFF, a constant's by storeConstant: a static byte by its address, a
// frame slot at an offset through PLUSW2 with each byte's offset in W, and
// a value behind FSR2, FSR0 or TBLPTR by a walk that leaves its pointer
// where `end` says. Selects no bank.
void copyBytes(OcodeSeq& e, const Operand& x, const Operand& to, int32_t n, WalkEnd end);

// The bank selections of a sequence that reaches several places in data
// memory. With one banked place among those it is given (one location named
// twice counts once) that bank is selected at once and stays; otherwise each
// access of a banked place selects its bank unless the last selection was
// that place's.
class Banks {
 public:
  // Places known as they come: nothing selected yet.
  explicit Banks(bool nameByte = false) : nameByte_(nameByte) {}
  // Bound to e, which before(x, k) writes to.
  Banks(OcodeSeq& e, std::initializer_list<Operand> places, bool nameByte = true);
  // Before an access of x's byte k: the selection it needs, which names
  // byte k where the tracker names bytes, else byte 0.
  void before(OcodeSeq& e, const Operand& x, int32_t k = 0);
  void before(const Operand& x, int32_t k = 0) { before(*e_, x, k); }

 private:
  OcodeSeq* e_ = nullptr;
  bool nameByte_ = true;
  bool single_ = false;
  bool known_ = false;
  Operand current_;
};
