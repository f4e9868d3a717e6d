/*
 * Turns each Operand place into the file operands and instructions that reach its bytes, and emits
 * them into the OcodeSeq each function is given. byte, at and onByOffset map a place to a FileByte
 * or a narrower place. reach, slotInW and byteInW add the MOVLW that a frame or FSR0 offset needs.
 * The constant helpers split a gcnst_t into bytes through s_storable and knownByte. Walk steps
 * FSR0, FSR2 or TBLPTR across n bytes as its WalkEnd asks, Parking holds back writes to a pointer
 * register still being read, and Banks chooses between one BANKSEL and one per access.
 */
#include "compiler/back/operand.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/float.h"
#include "platform/assert.h"

namespace {

// An integer or a float has four bytes.
constexpr int32_t kConstantBytes = 4;

}  // namespace

// Only a byte at the pointer itself (off+k of 0) has a plain file operand; other frame and FSR0
// bytes need their offset in W through reach.
FileByte Operand::byte(int32_t k) const {
  switch (where_) {
    case Where::Access:
    case Where::Banked: return {sym_, off_ + k, accessBit()};
    // Every byte of a stepping register is the register itself, so k is ignored.
    case Where::Stepping: return {sym_};
    case Where::Frame:
    case Where::Frame0:
      TC_ASSERT(off_ + k == 0);
      return {INDF2sym};
    case Where::Fsr0:
      TC_ASSERT(off_ + k == 0);
      return {INDF0sym};
    // Every byte is TABLAT; whichever TBLRD the caller emitted decides which byte it holds.
    case Where::Tblptr: return {TABLATsym};
    default: TC_ASSERT(!"a byte of a place without an address");
  }
  return {nullptr};
}

Operand Operand::at(int32_t k) const {
  // Going through slot turns offset 0 into Frame0: frame(-2).at(2) is frame0(), and frame0().at(1)
  // is frame(1).
  if (where_ == Where::Frame || where_ == Where::Frame0) return slot(off_ + k);
  TC_ASSERT(where_ == Where::Access || where_ == Where::Banked || where_ == Where::Rom);
  Operand x = *this;
  x.off_ += k;
  x.size_ = 1;
  return x;
}

// Unlike at, this keeps Frame even at offset 0 and leaves the result unsized.
Operand Operand::onByOffset(int32_t k) const {
  if (where_ == Where::Frame || where_ == Where::Frame0)
    return frame(static_cast<int32_t>(static_cast<uint32_t>(off_) + static_cast<uint32_t>(k)));
  TC_ASSERT(where_ == Where::Access || where_ == Where::Banked || where_ == Where::Rom);
  Operand x = *this;
  // An address plus a constant wraps as the target's arithmetic does.
  x.off_ = static_cast<int32_t>(static_cast<uint32_t>(off_) + static_cast<uint32_t>(k));
  x.size_ = 0;
  return x;
}

bool namesPointerRegister(sym_t* sym, int32_t off, Operand::Where through) {
  // After normalizing, an alias is compared as its base register plus an offset inside that
  // register's bytes.
  normalize_symref(sym, off);
  if (through == Operand::Where::Fsr0) return sym == FSR0Lsym && off >= 0 && off < kFsrBytes;
  if (through == Operand::Where::Tblptr) return sym == TBLPTRLsym && off >= 0 && off < kTablePointerBytes;
  return false;
}

bool Operand::isPointerRegister(Where through) const {
  return inData() && namesPointerRegister(sym_, off_, through);
}

Parking::Parking(const Operand& d, bool parks, sym_t* lot) : d_(d), parks_(parks), lot_(lot ? lot : PRODLsym) {}

FileByte Parking::byte(int32_t i) const { return parks_ ? FileByte{lot_, i} : d_.byte(i); }

void Parking::land(OcodeSeq& e, int32_t i) const {
  if (parks_) e.movff(FileByte{lot_, i}, d_.byte(i));
}

void Parking::landAfter(OcodeSeq& e, int32_t i, int32_t n) const {
  // Acts only at the last index. For n=3, byte 2 went straight to d, so bytes 1 and then 0 land
  // now.
  if (i != n - 1) return;
  for (int32_t k = n - 2; k >= 0; --k) land(e, k);
}

PointerRegs pointerRegs(const Operand& x) {
  if (x.is(Operand::Where::Fsr0)) return {INDF0sym, POSTINC0sym, POSTDEC0sym, PLUSW0sym};
  // Any other kind of place fails here.
  TC_ASSERT(x.is(Operand::Where::Frame) || x.is(Operand::Where::Frame0));
  return {INDF2sym, POSTINC2sym, POSTDEC2sym, PLUSW2sym};
}

void selectBank(OcodeSeq& e, const Operand& x, int32_t k) {
  if (x.banked()) e.BANKSEL(x.sym(), x.off() + k);
}

FileByte slotInW(OcodeSeq& e, int32_t offset) {
  // A negative offset loads as its low byte: -2 becomes MOVLW 0xFE.
  e.MOVLW(offset & static_cast<int32_t>(kByteMask));
  return {PLUSW2sym};
}

FileByte byteInW(OcodeSeq& e, const Operand& x, int32_t k) {
  e.MOVLW((x.off() + k) & static_cast<int32_t>(kByteMask));
  return {pointerRegs(x).plusw};
}

// Static bytes come first. Only frame or FSR0 bytes at a nonzero offset need W; all others come
// from byte().
FileByte reach(OcodeSeq& e, const Operand& x, int32_t k) {
  if (x.inData()) return x.byte(k);
  if (x.offsetInW(k)) return byteInW(e, x, k);
  return x.byte(k);
}

namespace {

// c as the integer or address constant whose byte k an instruction takes: a
// float in the target's layout, the bytes of an address past its three 0.
// Any other kind, and a byte past the fourth, are internal faults.
gcnst_t s_storable(gcnst_t c, int32_t k) {
  // A float is converted to the target's layout before any byte is taken from it.
  if (c.kind == GCNST_FLOAT) {
    c.kind = GCNST_INT;
    c.value = static_cast<int32_t>(floatIEEE754toVLTN32(static_cast<uint32_t>(c.value)));
  }
  // Bytes above an address's three become integer 0.
  if (c.kind == GCNST_ADDRESS && k >= GCNST_ADDRESS_BYTES) c = gcnst_t{GCNST_INT, {0}, 0};
  TC_ASSERT(c.kind == GCNST_INT || c.kind == GCNST_ADDRESS);
  TC_ASSERT(k >= 0 && k < kConstantBytes);
  return c;
}

}  // namespace

bool knownByte(const gcnst_t& c0, int32_t k, uint32_t& byte) {
  const gcnst_t c = s_storable(c0, k);
  // An address byte is emitted by the LADDR instructions, so it is never known here and byte is
  // left untouched.
  if (c.kind == GCNST_ADDRESS) return false;
  // For value 0x12345678 and k=1, the shift by 8 and the mask give 0x56.
  byte = (static_cast<uint32_t>(c.value) >> (8 * k)) & kByteMask;
  return true;
}

bool clearsOrSets(const gcnst_t& c, int32_t k) {
  uint32_t b = 0;
  return knownByte(c, k, b) && (b == 0 || b == kByteMask);
}

void storeConstant(OcodeSeq& e, const FileByte& f, const gcnst_t& c, int32_t k) {
  uint32_t b = 0;
  // CLRF and SETF store 0 and 0xFF without touching W.
  if (knownByte(c, k, b) && (b == 0 || b == kByteMask)) {
    if (b == 0)
      e.CLRF(f);
    else
      e.SETF(f);
    return;
  }
  loadConstantW(e, c, k);
  // When f is W, the load into W already stored the byte.
  if (f.sym != WREGsym) e.MOVWF(f);
}

void storeConstantThroughProdl(OcodeSeq& e, const gcnst_t& c, int32_t k, const Operand& x, int32_t i) {
  // The byte goes into PRODL first, because the MOVLW of byteInW then overwrites W with the
  // offset.
  storeConstant(e, {PRODLsym}, c, k);
  e.movff({PRODLsym}, byteInW(e, x, i));
}

void storeConstantAt(OcodeSeq& e, const gcnst_t& c, int32_t k, const Operand& x, int32_t i) {
  // CLRF and SETF can use PLUSW directly after the offset's MOVLW; any other byte would need W for
  // both value and offset.
  if (x.offsetInW(i) && !clearsOrSets(c, k))
    storeConstantThroughProdl(e, c, k, x, i);
  else
    storeConstant(e, reach(e, x, i), c, k);
}

void loadConstantW(OcodeSeq& e, const gcnst_t& c0, int32_t k) {
  const gcnst_t c = s_storable(c0, k);
  uint32_t b = 0;
  if (knownByte(c, k, b)) {
    e.MOVLW(static_cast<int32_t>(b));
    return;
  }
  switch (k) {
    case 0: e.LADDRL(c.sym, c.offset); break;
    case 1: e.LADDRH(c.sym, c.offset); break;
    // s_storable has already made bytes from 3 up integers, so the only address byte that gets
    // here is 2.
    default: e.LADDRU(c.sym, c.offset); break;
  }
}

// Frame0 and Fsr0 fall to the default case: selectBank does nothing for them and byte(0) gives
// INDF2 or INDF0.
void loadW(OcodeSeq& e, const Operand& x) {
  switch (x.where()) {
    case Operand::Where::Constant:
      loadConstantW(e, x.constant());
      return;
    case Operand::Where::Frame:
      e.wf(MOVF, slotInW(e, x.off()), DEST_W);
      return;
    case Operand::Where::Tblptr:
      e.TBLRD();
      break;
    default:
      selectBank(e, x);
      break;
  }
  e.wf(MOVF, x.byte(0), DEST_W);
}

FileByte readUp(OcodeSeq& e, const Operand& x, int32_t i) {
  if (!x.throughPointer()) return x.byte(i);
  // A walk of i+1 bytes ending Past steps up at byte i (POSTINC0, or TBLRD*+), so this assumes
  // bytes 0 to i are read in order.
  return Walk(x, i + 1, WalkEnd::Past).read(e, i);
}

void loadTablePointer(OcodeSeq& e, const Operand& x) {
  // TBLPTRH and TBLPTRU follow TBLPTRL.
  constexpr int32_t kHigh = 1, kUpper = 2;
  e.LADDRL(x.sym(), x.off());
  e.MOVWF(TBLPTRLsym, 0, ACCESS);
  e.LADDRH(x.sym(), x.off());
  e.MOVWF(TBLPTRLsym, kHigh, ACCESS);
  if (x.far()) {
    e.LADDRU(x.sym(), x.off());
    e.MOVWF(TBLPTRLsym, kUpper, ACCESS);
  } else {
    e.CLRF(TBLPTRLsym, kUpper, ACCESS);
  }
}

Walk::Step Walk::step(int32_t i) const {
  // Every byte before the last steps up; the end decides the last one. With n=1 and Start, the
  // last byte stays, since the pointer never moved.
  if (i < n_ - 1) return Step::Up;
  switch (end_) {
    // For n=4: bytes 0 to 2 step up, byte 3 steps down to byte 2, and finish steps down twice more
    // to reach byte 0.
    case WalkEnd::Start: return n_ > 1 ? Step::Down : Step::Stay;
    case WalkEnd::Past: return Step::Up;
    case WalkEnd::Last: return Step::Stay;
  }
  return Step::Stay;
}

FileByte Walk::read(OcodeSeq& e, int32_t i) const {
  // For data pointers, reading and writing name the same stepping register.
  if (!x_.is(Operand::Where::Tblptr)) return write(i);
  switch (step(i)) {
    case Step::Up: e.TBLRDPOSTINC(); break;
    case Step::Down: e.TBLRDPOSTDEC(); break;
    case Step::Stay: e.TBLRD(); break;
  }
  return {TABLATsym};
}

FileByte Walk::write(int32_t i) const {
  if (x_.is(Operand::Where::Tblptr)) return {TABLATsym};
  const PointerRegs r = pointerRegs(x_);
  switch (step(i)) {
    case Step::Up: return {r.postinc};
    case Step::Down: return {r.postdec};
    case Step::Stay: break;
  }
  return {r.indf};
}

// Only program memory needs a separate TBLWT; a data pointer steps through the register that write
// named.
void Walk::written(OcodeSeq& e, int32_t i) const {
  if (!x_.is(Operand::Where::Tblptr)) return;
  switch (step(i)) {
    case Step::Up: e.TBLWTPOSTINC(); break;
    case Step::Down: e.TBLWTPOSTDEC(); break;
    case Step::Stay: e.TBLWT(); break;
  }
}

void Walk::finish(OcodeSeq& e) const {
  if (end_ != WalkEnd::Start) return;
  // This runs n-2 times, which covers the bytes between the first and the last.
  for (int32_t i = 2; i < n_; ++i) {
    if (x_.is(Operand::Where::Tblptr))
      e.TBLRDPOSTDEC();
    else
      e.wf(MOVF, pointerRegs(x_).postdec, 0, DEST_F);
  }
}

void copyBytes(OcodeSeq& e, const Operand& x, const Operand& to, int32_t n, WalkEnd end) {
  switch (x.where()) {
    case Operand::Where::Constant:
      for (int32_t k = 0; k < n; ++k) storeConstant(e, to.byte(k), x.constant(), k);
      return;
    case Operand::Where::Frame:
      // Each byte gets its own MOVLW of the offset before its MOVFF through PLUSW2.
      for (int32_t k = 0; k < n; ++k) e.movff(slotInW(e, x.off() + k), to.byte(k));
      return;
    case Operand::Where::Frame0:
    case Operand::Where::Fsr0:
    case Operand::Where::Tblptr: {
      const Walk walk(x, n, end);
      for (int32_t k = 0; k < n; ++k) e.movff(walk.read(e, k), to.byte(k));
      walk.finish(e);
      return;
    }
    default:
      for (int32_t k = 0; k < n; ++k) e.movff(x.byte(k), to.byte(k));
      return;
  }
}

namespace {

bool sameStatic(const Operand& x, const Operand& y) {
  // Only symbol and offset are compared, so two bytes of one variable at different offsets count
  // as different places.
  return x.inData() && y.inData() && x.sym() == y.sym() && x.off() == y.off();
}

}  // namespace

Banks::Banks(OcodeSeq& e, std::initializer_list<Operand> places, bool nameByte) : e_(&e), nameByte_(nameByte) {
  const Operand* banked = nullptr;
  int32_t count = 0;
  for (const Operand& x : places) {
    // Places that are not banked are skipped, as are repeats of the first banked place. Given {a
    // banked, b access, a banked}, count is 1 and a is selected once.
    if (!x.banked() || (banked && sameStatic(*banked, x))) continue;
    if (!banked) banked = &x;
    ++count;
  }
  single_ = count == 1;
  // With a single bank already selected, before() emits nothing.
  if (single_) selectBank(e, *banked);
}

void Banks::before(OcodeSeq& e, const Operand& x, int32_t k) {
  if (single_ || !x.banked()) return;
  // The comparison is on the place's offset, not its offset plus k.
  if (known_ && sameStatic(current_, x)) return;
  selectBank(e, x, nameByte_ ? k : 0);
  current_ = x;
  known_ = true;
}

FileByte loneByte(OcodeSeq& e, const Operand& x, int32_t k) {
  TC_ASSERT(k == 0 || k == 1);
  const PointerRegs r = pointerRegs(x);
  if (k == 0) return {r.indf};
  // For k=1, POSTINC moves the pointer to byte 1, and the next instruction's POSTDEC reads byte 1
  // and steps back to byte 0.
  e.wf(MOVF, r.postinc, 0, DEST_F);
  return {r.postdec};
}
