/*
 * Encodes each instruction form. It splits the operand text, evaluates each field, checks its
 * range and adds the fields into the opcode before EmitWord places the result. A field the linker
 * may patch goes through operand, which sets PendingRelocType before the evaluation so a recorded
 * relocation carries that type. RelocationRecorded then tells whether the value was a constant,
 * and only constants get the range, bank and page checks. Two-word forms set PendingRelocType
 * again before the second EmitWord, so each word is listed and relocated by its own type.
 * Destination, access, bit and fast fields go through constantOperand.
 */
#include "assembler/encoders.h"

#include "assembler/bank_page.h"
#include "assembler/emit.h"
#include "assembler/expression.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// Field shift of the destination and bit operands of the older families.
int fieldShift() { return State.FamilyCode == kFamilyArlox ? 5 : State.FamilyCode == kFamilyBrinx ? 7 : 8; }

// The location counter moves by 2 per program word, so half of it is the word address that the
// page checks compare against.
int32_t wordAddress() { return State.LocationCounter / 2; }

// Only one leading '#' is removed; text without one is returned as is.
std::string dropHash(const std::string& text) { return !text.empty() && text[0] == '#' ? text.substr(1) : text; }

// An operand that may become a relocation of `type`; `constant` tells
// whether it did not.
int32_t operand(const std::string& text, uint16_t type, bool& constant) {
  PendingRelocType = type;
  int32_t v = EvaluateExpression(text, State.ObjectMode);
  // The value is returned even when relocated. Callers then skip their checks and leave the field
  // to the linker.
  constant = !RelocationRecorded;
  return v;
}

int32_t constantOperand(const std::string& text) { return EvaluateExpression(text, false); }

void registerCheck(int32_t& f) {
  CheckRamLocation(f);
  CheckRangeBank(f, 0, State.LastBank0Reg);
}

void addressCheck(int32_t& k) {
  CheckRomLocation(k);
  CheckRangeError(k, 0, State.LastRomAddr);
}

// A register operand of the older families: relocation type 10 and, when
// constant, the bank check.
int32_t registerOperand(const std::string& text, bool& constant) {
  int32_t f = operand(text, RELOCT_F, constant);
  if (constant) registerCheck(f);
  return f;
}

int32_t ParseDestination(const std::string& text) {
  // An omitted destination means the register (1), with message 305 except on kFamilyDurnx. The
  // single letters F and W give 1 and 0, and any other text is an expression warned outside 0..1.
  if (text.empty()) {
    if (State.FamilyCode != kFamilyDurnx) ReportMessage(305);
    return 1;
  }
  if (text.size() == 1 && (text[0] == 'F' || text[0] == 'f')) return 1;
  if (text.size() == 1 && (text[0] == 'W' || text[0] == 'w')) return 0;
  int32_t d = constantOperand(text);
  CheckRangeWarn(d, 0, 1);
  return d;
}

int32_t ParseAccess(const std::string& text, int32_t f) {
  if (!text.empty()) {
    int32_t a = constantOperand(text);
    CheckRangeWarn(a, 0, 1);
    return a;
  }
  // An omitted access bit becomes 1 only when f lies strictly between AccessRamLimit and
  // AccessSfrStart; otherwise it is 0.
  return (State.AccessRamLimit < f && f < State.AccessSfrStart) ? 1 : 0;
}

int32_t ParseFast(const std::string& text) {
  if (text.empty()) return 0;
  int32_t s = constantOperand(text);
  CheckRangeWarn(s, 0, 1);
  return s;
}

// The register of a DURNX access instruction; an omitted access operand in
// an object takes a second relocation that lets the linker choose the bit.
int32_t accessRegister(const std::string& fText, const std::string& aText, int32_t& a) {
  bool constant = true;
  int32_t f = operand(fText, RELOCT_F, constant);
  // Evaluating the same text again with RELOCT_ACCESS records the second relocation. MutedReports
  // keeps its messages from appearing twice.
  if (State.ObjectMode && aText.empty()) {
    PendingRelocType = RELOCT_ACCESS;
    // The operand was evaluated, and its faults reported, just above.
    MutedReports once;
    EvaluateExpression(fText, true);
  }
  // A relocated register is judged as 0 for the default access bit, since its final address is not
  // known here.
  a = ParseAccess(aText, constant ? f : 0);
  return f;
}

// Target of a page-relative CALL or GOTO; message 306 when it leaves the page.
int32_t pagedTarget(const std::string& text, uint16_t type, int32_t pageMask, bool& constant) {
  int32_t k = operand(text, type, constant);
  if (constant) {
    addressCheck(k);
    // Only the page bits are compared. On kFamilyArlox with mask 0x600, a target of 0x210 from
    // word 0x050 gives 0x200 against 0, so message 306 is reported.
    if ((k & pageMask) != (wordAddress() & pageMask)) ReportMessage(306);
  }
  return k;
}

// Holds the words per page and the two target bits that pick the page-select words. It also holds
// the set and clear forms of those words, the target mask kept in the jump, and the encoder that
// emits the jump itself in object mode.
struct LongJump {
  int32_t pageWords;   // words per page of program memory
  int32_t highBit, lowBit;
  int32_t setHigh, clearHigh, setLow, clearLow;
  int32_t targetMask;
  Encoder finish;
};

void longJump(uint16_t opcode, const std::string& text, const LongJump& j) {
  if (State.ObjectMode) {
    // Example: LastRomAddr 0x7FF with 512 words per page gives 4 pages. A relocated target
    // reserves one zero word per page bit (one for 2 pages, two for more) so the size matches what
    // the linker fills. A single page needs none and gets message 312.
    int32_t pages = (State.LastRomAddr + 1) / j.pageWords;
    if (pages > 1) {
      bool constant = true;
      int32_t k = operand(text, RELOCT_PAGESEL_BITS, constant);
      if (!constant) {
        EmitWord(0);
        if (pages > 2) EmitWord(0);
      } else {
        EmitPagesel(k, pages, false);
      }
    } else {
      ReportMessage(312);
    }
    j.finish(opcode, text);
    return;
  }
  // Outside object mode the target must be constant. Example on kFamilyBrinx with k = 0x1234: bit
  // 0x800 is clear, so clearLow 0x118A is emitted; bit 0x1000 is set, so setHigh 0x160A follows.
  // The jump then carries 0x1234 & 0x7FF = 0x234.
  int32_t k = constantOperand(text);
  addressCheck(k);
  ReportMessage(307);
  EmitWord((k & j.lowBit) ? j.setLow : j.clearLow);
  EmitWord((k & j.highBit) ? j.setHigh : j.clearHigh);
  // Opcode 0x0900 is the one EncodeLongJumpArlox pairs with EncodeCallArlox. A target in the upper
  // half of its page gets error 120, and bit 8 is cleared.
  if (State.FamilyCode == kFamilyArlox && opcode == 0x0900 && (k & 0x100)) {
    ReportError(120, "must be in low half of page");
    k &= 0xFF;
  }
  EmitWord(opcode + (k & j.targetMask));
}

// DURNX relative branches: the offset in words from the next instruction.
void relativeBranch(uint16_t opcode, const std::string& text, uint16_t type, int32_t lo, int32_t hi, int32_t mask) {
  bool constant = true;
  int32_t k = operand(text, type, constant);
  int32_t n = 0;
  if (constant) {
    if (k & 1) ReportWarning(226);
    // Addresses are halved to words, and the offset counts from the word after the branch. For
    // example, k = 0x110 at counter 0x100 gives 0x88 - 0x80 - 1 = 7. A relocated target leaves 0
    // for the linker.
    n = (k >> 1) - (State.LocationCounter >> 1) - 1;
    CheckRangeError(n, lo, hi);
  }
  EmitWord(opcode + (n & mask));
}

// The first two steps of the LFSR forms; the register number f.
int32_t lfsrRegister(const std::string& operands, std::string& kText) {
  if (State.LfsrCaveat) {
    ReportMessage(314);
    ReportMessage(315);
  }
  std::string fText;
  SplitOperand(operands, fText, kText);
  int32_t f = constantOperand(fText);
  // The register number must be 0..2, and error 128 follows when either operand is missing.
  CheckRangeError(f, 0, 2);
  if (kText.empty() || fText.empty()) ReportError(128);
  return f;
}

void sectionLfsr(uint16_t opcode, const std::string& operands, uint16_t firstType, uint16_t secondType,
                 const char* name) {
  std::string kText;
  int32_t f = lfsrRegister(operands, kText);
  SectionNameMode = true;
  PendingRelocType = firstType;
  int32_t k = 0;
  // Outside object mode, error 147 names the mnemonic and both words carry k = 0.
  if (State.ObjectMode)
    k = EvaluateExpression(kText, true);
  else
    ReportError(147, name);
  // Bits 8..11 of k go into the first word and bits 0..7 into the second, each listed and
  // relocated by its own type. SectionNameMode is cleared only after both words are emitted.
  EmitWord(opcode + (f << 4) + ((k >> 8) & 0xF));
  PendingRelocType = secondType;
  EmitWord(0xF000 + (k & 0xFF));
  SectionNameMode = false;
}

// The CADEX table moves: f with relocation type 10, p with type 5.
void peripheralMove(uint16_t opcode, const std::string& fText, const std::string& pText, bool fFirst) {
  bool fConstant = true, pConstant = true;
  int32_t f = 0, p = 0;
  auto evalF = [&] { f = registerOperand(fText, fConstant); };
  auto evalP = [&] {
    p = operand(pText, RELOCT_P, pConstant);
    if (pConstant) CheckRangeBank(p, 0, 31);
  };
  if (fFirst) {
    evalF();
    if (pText.empty()) ReportError(128);
    evalP();
  } else {
    if (fText.empty()) ReportError(128);
    evalF();
    evalP();
  }
  // With both fields relocated, the type becomes RELOCT_GOTO. With only p relocated, RELOCT_P
  // stays from its evaluation.
  if (!fConstant && !pConstant) PendingRelocType = RELOCT_GOTO;
  else if (!fConstant) PendingRelocType = RELOCT_F;
  // This is recomputed because evaluating p overwrote the flag that the evaluation of f had set.
  RelocationRecorded = !fConstant || !pConstant;
  EmitWord(opcode + (p << 8) + (f & 0xFF));
}

}  // namespace

void EncodeNone(uint16_t opcode, const std::string&) { EmitWord(opcode); }

void EncodeNoneBrinx(uint16_t opcode, const std::string&) {
  if (opcode == 0x0062) ReportWarning(224);
  EmitWord(opcode);
}

void EncodeLiteral(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = operand(dropHash(operands), RELOCT_LOW, constant);
  // The range -255..255 is only a warning. The low byte is kept, so -1 becomes 0xFF.
  if (constant) CheckRangeWarn(k, -255, 255);
  EmitWord(opcode + (k & 0xFF));
}

void EncodeFile(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t f = registerOperand(operands, constant);
  EmitWord(opcode + (f & 0xFF));
}

void EncodeFileHash(uint16_t opcode, const std::string& operands) { EncodeFile(opcode, dropHash(operands)); }

void EncodeFileSetD(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t f = registerOperand(operands, constant);
  // The set d bit is 0x20 on kFamilyArlox and 0x80 otherwise, the same bit that fieldShift places
  // in EncodeFileDest.
  EmitWord(opcode + (State.FamilyCode == kFamilyArlox ? 0x20 : 0x80) + (f & 0xFF));
}

void EncodeFileDest(uint16_t opcode, const std::string& operands) {
  std::string fText, dText;
  SplitOperand(operands, fText, dText);
  int32_t d = ParseDestination(TrimBlanks(dText));
  bool constant = true;
  int32_t f = registerOperand(fText, constant);
  // Example: d = 1 on kFamilyBrinx is shifted by 7, adding 0x80.
  EmitWord(opcode + (d << fieldShift()) + (f & 0xFF));
}

void EncodeBit(uint16_t opcode, const std::string& operands) {
  std::string fText, bText;
  SplitOperand(operands, fText, bText);
  bool constant = true;
  int32_t f = registerOperand(fText, constant);
  bText = TrimBlanks(bText);
  if (bText.empty()) ReportError(128);
  int32_t b = constantOperand(bText);
  CheckRangeWarn(b, 0, 7);
  EmitWord(opcode + (b << fieldShift()) + (f & 0xFF));
}

void EncodeTris(uint16_t opcode, const std::string& operands) {
  if (State.FamilyCode == kFamilyBrinx) ReportWarning(224);
  bool constant = true;
  int32_t k = operand(operands, RELOCT_TRIS, constant);
  // Values outside 5..7 are errors but are still added unmasked.
  if (constant) CheckRangeError(k, 5, 7);
  EmitWord(opcode + k);
}

void EncodeNegf(uint16_t, const std::string& operands) {
  std::string fText, dText;
  SplitOperand(operands, fText, dText);
  int32_t d = ParseDestination(TrimBlanks(dText));
  bool constant = true;
  int32_t f = registerOperand(fText, constant);
  bool arlox = State.FamilyCode == kFamilyArlox;
  EmitWord((arlox ? 0x0260 : 0x0980) + (f & 0xFF));
  // The first evaluation's relocation belongs to the first word. Evaluating fText again records
  // one for the second word, which holds the same register.
  if (!constant) {
    PendingRelocType = RELOCT_F;
    EvaluateExpression(fText, true);
  }
  EmitWord((arlox ? 0x0280 + (d << 5) : 0x0A00 + (d << 7)) + (f & 0xFF));
}

void EncodeMovlb(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = operand(dropHash(operands), RELOCT_MOVLB, constant);
  if (constant) CheckRangeWarn(k, 0, 15);
  EmitWord(opcode + k);
}

void EncodeGotoArlox(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = pagedTarget(operands, RELOCT_GOTO, 0x600, constant);
  EmitWord(opcode + (k & 0x1FF));
}

void EncodeCallArlox(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = pagedTarget(operands, RELOCT_CALL, 0x600, constant);
  if (constant && (k & 0x100)) ReportError(120, "must be in low half of page");
  EmitWord(opcode + (k & 0xFF));
}

void EncodeReturnArlox(uint16_t opcode, const std::string&) {
  ReportWarning(227);
  EmitWord(opcode);
}

void EncodeLongJumpArlox(uint16_t opcode, const std::string& operands) {
  longJump(opcode, operands,
           {512, 0x400, 0x200, 0x05C3, 0x04C3, 0x05A3, 0x04A3, 0x1FF,
            opcode == 0x0900 ? EncodeCallArlox : EncodeGotoArlox});
}

void EncodeCallGotoBrinx(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = pagedTarget(operands, opcode == 0x2000 ? RELOCT_CALL : RELOCT_GOTO, 0x1800, constant);
  EmitWord(opcode + (k & 0x7FF));
}

void EncodeSetlat(uint16_t, const std::string& operands) {
  int32_t k = constantOperand(operands);
  CheckRangeWarn(k, 0, 3);
  EmitWord(0x000C + k);
}

void EncodeLongJumpBrinx(uint16_t opcode, const std::string& operands) {
  longJump(opcode, operands, {2048, 0x1000, 0x800, 0x160A, 0x120A, 0x158A, 0x118A, 0x7FF, EncodeCallGotoBrinx});
}

void EncodeCallGotoCadex(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = operand(operands, opcode == 0xE000 ? RELOCT_CALL : RELOCT_GOTO, constant);
  if (constant) {
    // The target's top three bits must match the current word's, or error 126 is reported. Only
    // the low 13 bits remain for the address check and the word.
    if ((k & 0xE000) != (wordAddress() & 0xE000)) ReportError(126, operands);
    k &= 0x1FFF;
    addressCheck(k);
  }
  EmitWord(opcode + k);
}

void EncodeLcallCadex(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = operand(operands, RELOCT_LOW, constant);
  if (constant) addressCheck(k);
  EmitWord(opcode + (k & 0xFF));
}

void EncodeMovfp(uint16_t opcode, const std::string& operands) {
  std::string fText, pText;
  SplitOperand(operands, fText, pText);
  peripheralMove(opcode, dropHash(fText), TrimBlanks(pText), true);
}

void EncodeMovpf(uint16_t opcode, const std::string& operands) {
  std::string pText, fText;
  SplitOperand(operands, pText, fText);
  peripheralMove(opcode, TrimBlanks(fText), pText, false);
}

void EncodeTablrd(uint16_t opcode, const std::string& operands) {
  std::string tText, rest, iText, fText;
  SplitOperand(operands, tText, rest);
  SplitOperand(rest, iText, fText);
  int32_t t = constantOperand(tText);
  CheckRangeWarn(t, 0, 1);
  if (iText.empty()) ReportError(128);
  int32_t i = constantOperand(iText);
  CheckRangeWarn(i, 0, 1);
  fText = TrimBlanks(fText);
  // A missing f is reported only when i was present, so one missing operand gives only one error
  // 128.
  if (!iText.empty() && fText.empty()) ReportError(128);
  bool constant = true;
  int32_t f = registerOperand(fText, constant);
  EmitWord(opcode + (t << 9) + (i << 8) + (f & 0xFF));
}

void EncodeTlrd(uint16_t opcode, const std::string& operands) {
  std::string tText, fText;
  SplitOperand(operands, tText, fText);
  int32_t t = constantOperand(tText);
  CheckRangeWarn(t, 0, 1);
  fText = TrimBlanks(fText);
  if (fText.empty()) ReportError(128);
  bool constant = true;
  int32_t f = registerOperand(fText, constant);
  EmitWord(opcode + (t << 9) + (f & 0xFF));
}

void EncodeMovlr(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = operand(dropHash(operands), RELOCT_MOVLR, constant);
  if (constant) CheckRangeWarn(k, 0, 15);
  EmitWord(opcode + (k << 4));
}

void EncodeFileDestAccess(uint16_t opcode, const std::string& operands) {
  std::string fText, rest, dText, aText;
  SplitOperand(operands, fText, rest);
  SplitOperand(rest, dText, aText);
  aText = TrimBlanks(aText);
  int32_t a = 0;
  int32_t f = accessRegister(fText, aText, a);
  int32_t d = ParseDestination(dText);
  EmitWord(opcode + (d << 9) + (a << 8) + (f & 0xFF));
}

void EncodeFileAccess(uint16_t opcode, const std::string& operands) {
  std::string fText, aText;
  SplitOperand(operands, fText, aText);
  aText = TrimBlanks(aText);
  int32_t a = 0;
  int32_t f = accessRegister(fText, aText, a);
  EmitWord(opcode + (a << 8) + (f & 0xFF));
}

void EncodeBitAccess(uint16_t opcode, const std::string& operands) {
  std::string fText, rest, bText, aText;
  SplitOperand(operands, fText, rest);
  SplitOperand(rest, bText, aText);
  aText = TrimBlanks(aText);
  if (bText.empty()) ReportError(128);
  int32_t b = constantOperand(bText);
  CheckRangeWarn(b, 0, 7);
  int32_t a = 0;
  int32_t f = accessRegister(fText, aText, a);
  EmitWord(opcode + (b << 9) + (a << 8) + (f & 0xFF));
}

void EncodeCondBranch(uint16_t opcode, const std::string& operands) {
  relativeBranch(opcode, operands, RELOCT_CONDBRA, -128, 127, 0xFF);
}

void EncodeRelBranch(uint16_t opcode, const std::string& operands) {
  relativeBranch(opcode, operands, RELOCT_BRA, -1024, 1023, 0x7FF);
}

void EncodeGotoDurnx(uint16_t opcode, const std::string& operands) {
  bool constant = true;
  int32_t k = operand(operands, RELOCT_GOTO, constant);
  if (constant) {
    addressCheck(k);
    if (k & 1) ReportWarning(226);
    // The byte address is halved to a word address. For example, k = 0x1234 gives 0x91A, so the
    // first word holds 0x1A and the second holds 0xF000 + 0x009.
    k >>= 1;
  }
  EmitWord(opcode + (k & 0xFF));
  PendingRelocType = RELOCT_CALL2;
  EmitWord(0xF000 + ((k >> 8) & 0xFFF));
}

void EncodeCallDurnx(uint16_t opcode, const std::string& operands) {
  std::string kText, sText;
  SplitOperand(operands, kText, sText);
  bool constant = true;
  int32_t k = operand(kText, RELOCT_CALL, constant);
  if (constant) {
    addressCheck(k);
    if (k & 1) ReportWarning(226);
    k >>= 1;
  }
  bool relocated = RelocationRecorded;
  int32_t s = ParseFast(TrimBlanks(sText));
  // Evaluating the fast operand resets RelocationRecorded, so the state from k is restored for the
  // listing of the first word.
  RelocationRecorded = relocated;
  EmitWord(opcode + (k & 0xFF) + ((s << 8) & 0x100));
  PendingRelocType = RELOCT_CALL2;
  EmitWord(0xF000 + ((k >> 8) & 0xFFF));
}

void EncodeMovff(uint16_t opcode, const std::string& operands) {
  std::string sText, dText;
  SplitOperand(operands, sText, dText);
  dText = TrimBlanks(dText);
  bool constant = true;
  // The same constant flag is reused: operand sets it again for the destination, so each word's
  // checks use its own result.
  int32_t source = operand(sText, RELOCT_FF1, constant);
  if (constant) {
    CheckRamLocation(source);
    CheckRangeBank(source, 0, 0xFFF);
  }
  EmitWord(opcode + source);
  if (dText.empty()) ReportError(128);
  int32_t dest = operand(dText, RELOCT_FF2, constant);
  if (constant) {
    CheckRamLocation(dest);
    CheckRangeBank(dest, 0, 0xFFF);
    // Destinations above 0xFFC, and 0xFF9 itself, are refused with error 122, and the encoding
    // stops there.
    if (dest > 0xFFC || dest == 0xFF9) {
      ReportError(122, HexWord(0xF000 + dest));
      return;
    }
  }
  EmitWord(0xF000 + dest);
}

void EncodeTblrd(uint16_t opcode, const std::string& operands) {
  int32_t mode = 0;
  // The four table-pointer forms map to modes 0..3. Any other text gets error 124 and emits mode
  // 0.
  if (operands == "*") mode = 0;
  else if (operands == "*+") mode = 1;
  else if (operands == "*-") mode = 2;
  else if (operands == "+*") mode = 3;
  else ReportError(124, operands);
  EmitWord(opcode + mode);
}

void EncodeFast(uint16_t opcode, const std::string& operands) { EmitWord(opcode + ParseFast(operands)); }

void EncodeLfsr(uint16_t opcode, const std::string& operands) {
  std::string kText;
  int32_t f = lfsrRegister(operands, kText);
  bool constant = true;
  int32_t k = operand(kText, RELOCT_LFSR1, constant);
  // k must fit 12 bits. Bits 8..11 go into the first word, and the low byte goes into the second
  // under RELOCT_LFSR2.
  if (constant) CheckRangeError(k, 0, 0xFFF);
  EmitWord(opcode + (f << 4) + ((k & 0xF00) >> 8));
  PendingRelocType = RELOCT_LFSR2;
  EmitWord(0xF000 + (k & 0xFF));
}

void EncodeScnendLfsr(uint16_t opcode, const std::string& operands) {
  // The name passed here is the one error 147 reports outside object mode.
  sectionLfsr(opcode, operands, RELOCT_SCNEND_LFSR1, RELOCT_SCNEND_LFSR2, "SCNEND_LFSR");
}

void EncodeScnstartLfsr(uint16_t opcode, const std::string& operands) {
  sectionLfsr(opcode, operands, RELOCT_LFSR1, RELOCT_LFSR2, "SCNSTART_LFSR");
}

}  // namespace ostrel
