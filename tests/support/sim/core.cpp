/*
 * Runs one instruction of the enhanced core against a Machine's program bytes, data bytes, return
 * stack and shadow registers. step checks the fetch address and both words, moves the program
 * counter past the instruction and passes the decoded fields to execute. Each case of execute
 * reaches data memory through fileAddress, resolve, load and store, so that indirect pointers, the
 * program counter latches, the stack registers and masked registers act the same from every
 * instruction. A broken rule throws a Fault carrying a Stop kind and a message, which ends the
 * run.
 */
#include "tests/support/sim/core.h"

#include <cstdio>

#include "LanguageToolShared/mginst.h"
#include "tests/support/sim/decode.h"
#include "tests/support/sim/registers.h"

namespace sim {

namespace {

// Field widths: 21 bits of program counter and stack entry, 22 bits of table pointer, 4 bits of
// bank select and 5 bits of stack pointer. Stores and steps mask with these so that a wide byte or
// a carry out of the top cannot leave the field.
constexpr uint32_t kPcMask = 0x1FFFFF;
constexpr uint32_t kTblptrMask = 0x3FFFFF;
constexpr uint8_t kBsrMask = 0x0F;
constexpr uint8_t kStkptrMask = 0x1F;

std::string hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// The pointer register (0-2) whose indirect block holds the address, or -1.
int indirectFsr(uint16_t address, uint16_t* kind) {
  // An address counts as indirect when it lies from kPlusW to kIndf above a pointer's block; the
  // offset is returned in kind, so a caller compares it with those same constants.
  for (int n = 0; n < kPointerRegisters; ++n) {
    uint16_t block = fsrBlock(n);
    if (address >= block + kPlusW && address <= block + kIndf) {
      *kind = static_cast<uint16_t>(address - block);
      return n;
    }
  }
  return -1;
}

// Flipping the sign bit and subtracting it again extends it. With 8 bits, 0x80 gives 0x00 - 0x80 =
// -128, and 0x7F gives 0xFF - 0x80 = 127.
int32_t signExtend(uint32_t value, int bits) {
  uint32_t sign = 1u << (bits - 1);
  return static_cast<int32_t>((value ^ sign) - sign);
}

// Four hex digits, so a bad word shows in full, for example 0x0002.
std::string hexWord(uint16_t word) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", word);
  return text;
}

}  // namespace

// With a = 1, BSR 2 and f 0x34 give 0x234. With a = 0, f up to accessLimit_ stays in bank 0
// whatever BSR holds, and a higher f lands in the register page, so 0x80 becomes 0xF80.
uint16_t Core::fileAddress(uint8_t f, bool banked) const {
  if (banked) return static_cast<uint16_t>((m_.data_[BSR] & kBsrMask) << 8 | f);
  return f <= m_.accessLimit_ ? f : static_cast<uint16_t>(kRegisterPage | f);
}

// Called once per operand, because each call applies the pointer's step again. The fda helper
// reads and writes through one resolved address, so a read-modify-write through POSTINC steps the
// pointer only once.
uint16_t Core::resolve(uint16_t address) {
  uint16_t kind = 0;
  int n = indirectFsr(address, &kind);
  if (n < 0) return address;
  uint16_t fsr = m_.fsr(n);
  uint16_t target = fsr;
  switch (kind) {
    // W counts as signed and the pointer itself is not changed. With FSR 0x100 and W 0xFE, the
    // target is 0x0FE.
    case kPlusW:
      target = static_cast<uint16_t>((fsr + static_cast<int8_t>(m_.data_[WREG])) & Machine::kLastAddress);
      break;
    // The pointer steps before the access, and the sum is masked, so 0xFFF wraps to 0x000.
    case kPreInc:
      target = static_cast<uint16_t>((fsr + 1) & Machine::kLastAddress);
      m_.setFsr(n, target);
      break;
    // Both post modes reach the old pointer value and only then store the stepped one.
    case kPostDec:
      m_.setFsr(n, static_cast<uint16_t>(fsr - 1));
      break;
    case kPostInc:
      m_.setFsr(n, static_cast<uint16_t>(fsr + 1));
      break;
    default:
      break;
  }
  // A pointer that reaches another indirect register would chain side effects, so it ends the run
  // instead.
  uint16_t again = 0;
  if (indirectFsr(target, &again) >= 0)
    throw Fault{Stop::BadDataAddress, "FSR" + std::to_string(n) + " points at an indirect register " + hex(target)};
  return target;
}

// Some registers are read from the machine's state rather than from data_: the program counter,
// the top stack entry and the stack pointer.
uint8_t Core::load(uint16_t address) {
  if (!m_.isDataAddress(address)) throw Fault{Stop::BadDataAddress, "read of " + hex(address)};
  // With an empty stack this reads slot 0, because entries start at slot 1.
  uint32_t top = m_.stack_[m_.stackPointer_];
  switch (address) {
    // pc_ already points past the running instruction, so a read at 0x1230 gives 0x32 and latches
    // 0x12 into PCLATH.
    case PCL:
      m_.data_[PCLATH] = static_cast<uint8_t>(m_.pc_ >> 8);
      m_.data_[PCLATU] = static_cast<uint8_t>(m_.pc_ >> 16);
      return static_cast<uint8_t>(m_.pc_);
    case TOSL: return static_cast<uint8_t>(top);
    case TOSH: return static_cast<uint8_t>(top >> 8);
    case TOSU: return static_cast<uint8_t>(top >> 16);
    case STKPTR: return static_cast<uint8_t>(m_.stackPointer_);
    default: return m_.data_[address];
  }
}

// Writes are checked with the same rule as reads. Registers with special meaning take effect at
// once or keep only their valid bits.
void Core::store(uint16_t address, uint8_t value) {
  if (!m_.isDataAddress(address)) throw Fault{Stop::BadDataAddress, "write of " + hex(address)};
  uint32_t& top = m_.stack_[m_.stackPointer_];
  switch (address) {
    case PCL:
      // Writing PCL jumps to PCLATU:PCLATH:value. The address is forced even, so it stays on an
      // instruction word.
      m_.pc_ = (static_cast<uint32_t>(m_.data_[PCLATU]) << 16 | m_.data_[PCLATH] << 8 | value) & kPcMask & ~1u;
      return;
    case TOSL: top = (top & ~0xFFu) | value; return;
    case TOSH: top = (top & ~0xFF00u) | static_cast<uint32_t>(value) << 8; return;
    // The upper byte is masked too, so a stack entry never holds more than the program counter's
    // 21 bits.
    case TOSU: top = ((top & 0xFFFFu) | static_cast<uint32_t>(value) << 16) & kPcMask; return;
    case STKPTR: m_.stackPointer_ = value & kStkptrMask; return;
    // These registers hold four bits each, so the upper nibble of the written byte is dropped.
    case FSR0H: case FSR1H: case FSR2H: case BSR: m_.data_[address] = value & 0x0F; return;
    default: m_.data_[address] = value;
  }
}

// Slot 0 is never written, because the pointer steps before the store. The stack is full once
// stackPointer_ reaches kStackLevels.
void Core::push(uint32_t address) {
  if (m_.stackPointer_ == Machine::kStackLevels) throw Fault{Stop::StackOverflow, "push onto a full return stack"};
  m_.stack_[++m_.stackPointer_] = address & kPcMask;
}

// Returns the entry at the pointer and then steps down.
uint32_t Core::pop() {
  if (m_.stackPointer_ == 0) throw Fault{Stop::StackUnderflow, "return with an empty return stack"};
  return m_.stack_[m_.stackPointer_--];
}

// An undecodable word counts as one word, so a skip over it passes two bytes.
uint32_t Core::instructionSize(uint32_t address) const {
  const Decoded& d = decode(m_.programWord(address));
  return d.valid && d.twoWords ? 4 : 2;
}

// A skip passes a two-word instruction whole.
void Core::skipNext() { m_.pc_ += instructionSize(m_.pc_); }

// Only the bits in mask change; every other STATUS bit keeps its value.
void Core::setStatus(uint8_t mask, uint8_t bits) {
  m_.data_[STATUS] = static_cast<uint8_t>((m_.data_[STATUS] & ~mask) | (bits & mask));
}

void Core::zeroNegative(uint8_t result) {
  setStatus(kZero | kNegative, (result == 0 ? kZero : 0) | (result & 0x80 ? kNegative : 0));
}

// a + b + carry with the flags in the mask; subtraction is a + ~b + carry,
// so its carry means no borrow.
uint8_t Core::add(uint8_t a, uint8_t b, bool carryIn, uint8_t mask) {
  // The sum is taken in unsigned, so the carry out of bit 7 stays visible. For 0xFF + 1, sum =
  // 0x100 gives C, the low digits 0xF + 1 give DC, and the result 0 gives Z.
  unsigned sum = a + b + (carryIn ? 1u : 0u);
  uint8_t result = static_cast<uint8_t>(sum);
  uint8_t flags = 0;
  if (sum > 0xFF) flags |= kCarry;
  if ((a & 0x0F) + (b & 0x0F) + (carryIn ? 1 : 0) > 0x0F) flags |= kDigitCarry;
  if (result == 0) flags |= kZero;
  if (result & 0x80) flags |= kNegative;
  // Overflow means the operands share a sign that the result lacks. For example, 0x7F + 1 = 0x80
  // sets OV.
  if (~(a ^ b) & (a ^ result) & 0x80) flags |= kOverflow;
  setStatus(mask, flags);
  return result;
}

// Modes: 0 no step, 1 step up after, 2 step down after, 3 step up before.
void Core::tableAccess(int mode, bool write) {
  // Reading the pointer bytes on each call lets a program move TBLPTR with ordinary stores between
  // table instructions.
  uint32_t ptr = (m_.data_[TBLPTRU] << 16 | m_.data_[TBLPTRH] << 8 | m_.data_[TBLPTRL]) & kTblptrMask;
  // Only the pre-increment mode steps before the access. From 0x101 it reads 0x102 and leaves the
  // pointer there.
  if (mode == 3) ptr = (ptr + 1) & kTblptrMask;
  // The check follows the pre-step, so the stepped address is the one that must lie inside program
  // memory.
  if (ptr >= m_.program_.size())
    throw Fault{Stop::BadProgramAddress, std::string(write ? "table write of " : "table read of ") + hex(ptr)};
  if (write) {
    m_.program_[ptr] = m_.data_[TABLAT];
    // Each write is also logged in order, so a test can see which bytes changed and in what order.
    m_.tableWrites_.push_back({ptr, m_.data_[TABLAT]});
  } else {
    m_.data_[TABLAT] = m_.program_[ptr];
  }
  // The post step is masked to 22 bits, and all three pointer bytes are written back, including
  // any carry into the upper ones.
  if (mode == 1) ptr = (ptr + 1) & kTblptrMask;
  if (mode == 2) ptr = (ptr - 1) & kTblptrMask;
  m_.data_[TBLPTRL] = static_cast<uint8_t>(ptr);
  m_.data_[TBLPTRH] = static_cast<uint8_t>(ptr >> 8);
  m_.data_[TBLPTRU] = static_cast<uint8_t>(ptr >> 16);
}

// The fetch address must be even and both bytes of the word must lie in program memory. A fault
// thrown here leaves pc_ unchanged.
void Core::step() {
  uint32_t at = m_.pc_;
  if (at & 1 || at + 1 >= m_.program_.size())
    throw Fault{Stop::BadProgramAddress, "fetch from " + hex(at)};
  uint16_t word = m_.programWord(at);
  const Decoded& d = decode(word);
  if (!d.valid) throw Fault{Stop::BadInstruction, "no instruction " + hexWord(word)};
  uint32_t size = d.twoWords ? 4 : 2;
  // A two-word instruction must fit whole before any part of it runs.
  if (at + size > m_.program_.size()) throw Fault{Stop::BadProgramAddress, "second word beyond program memory"};
  uint16_t word2 = size == 4 ? m_.programWord(at + 2) : 0;
  // A second word must be one; otherwise the core would run it as a NOP and
  // the first word would take another operand.
  if (size == 4 && (!decode(word2).valid || decode(word2).type != WORD2))
    throw Fault{Stop::BadInstruction, "two-word instruction without its second word"};
  // pc_ moves before execute, so branches, calls, PUSH and a read of PCL all start from the next
  // instruction's address.
  m_.pc_ = at + size;
  execute(d, word2);
}

// Fields as decoded: op1 is the first operand, and op2 and op3 follow the instruction's operand
// order. For byte operations these are d and a, and for bit operations b and a.
void Core::execute(const Decoded& d, uint16_t word2) {
  InstType type = d.type;
  uint16_t op1 = d.one, op2 = d.two, op3 = d.three;
  // This is the operand field of the second word. It completes the MOVFF destination and the CALL
  // and GOTO targets.
  uint16_t secondField = decode(word2).one;
  uint8_t& w = m_.data_[WREG];
  // The carry is taken before the instruction runs, so ADDWFC and the rotates use the incoming
  // carry even after setStatus changes it.
  uint8_t c = m_.data_[STATUS] & kCarry;
  const uint8_t all = kCarry | kDigitCarry | kZero | kOverflow | kNegative;

  // f, d, a: the byte is read and written through one resolved address.
  auto fda = [&](auto op) {
    // A nonzero d writes the result back to the file register; zero sends it to W. The result is
    // returned so that the skip instructions can test it.
    uint16_t ea = resolve(fileAddress(static_cast<uint8_t>(op1), op3));
    uint8_t result = op(load(ea));
    if (op2) store(ea, result);
    else w = result;
    return result;
  };
  // For these instructions op2 is the a bit; for bit instructions it is the bit number, which is
  // why fba takes a from op3.
  auto fa = [&]() { return resolve(fileAddress(static_cast<uint8_t>(op1), op2)); };
  auto fba = [&]() { return resolve(fileAddress(static_cast<uint8_t>(op1), op3)); };
  auto branch = [&](bool taken, int bits) {
    // The offset counts words. BZ 0x7F at 0x10 goes to 0x12 + 2*127 = 0x110.
    if (taken) m_.pc_ = (m_.pc_ + 2 * signExtend(op1, bits)) & kPcMask;
  };

  switch (type) {
    case ADDWF: fda([&](uint8_t f) { return add(f, w, false, all); }); break;
    case ADDWFC: fda([&](uint8_t f) { return add(f, w, c, all); }); break;
    // Subtracting adds the complement plus one. For 5 - 3: 5 + 0xFC + 1 = 0x102, so the result is
    // 2 and C is set, meaning no borrow.
    case SUBWF: fda([&](uint8_t f) { return add(f, static_cast<uint8_t>(~w), true, all); }); break;
    case SUBWFB: fda([&](uint8_t f) { return add(f, static_cast<uint8_t>(~w), c, all); }); break;
    case SUBFWB: fda([&](uint8_t f) { return add(w, static_cast<uint8_t>(~f), c, all); }); break;
    case INCF: fda([&](uint8_t f) { return add(f, 1, false, all); }); break;
    // Adding 0xFF decrements. For 0 it gives 0xFF with no carry out, so C is clear and marks the
    // borrow.
    case DECF: fda([&](uint8_t f) { return add(f, 0xFF, false, all); }); break;
    case ANDWF: fda([&](uint8_t f) { uint8_t r = f & w; zeroNegative(r); return r; }); break;
    case IORWF: fda([&](uint8_t f) { uint8_t r = f | w; zeroNegative(r); return r; }); break;
    case XORWF: fda([&](uint8_t f) { uint8_t r = f ^ w; zeroNegative(r); return r; }); break;
    case COMF: fda([&](uint8_t f) { uint8_t r = static_cast<uint8_t>(~f); zeroNegative(r); return r; }); break;
    case MOVF: fda([&](uint8_t f) { zeroNegative(f); return f; }); break;
    case SWAPF: fda([&](uint8_t f) { return static_cast<uint8_t>(f << 4 | f >> 4); }); break;
    case RLCF:
      fda([&](uint8_t f) {
        uint8_t r = static_cast<uint8_t>(f << 1 | c);
        setStatus(kCarry, f >> 7);
        zeroNegative(r);
        return r;
      });
      break;
    case RRCF:
      fda([&](uint8_t f) {
        uint8_t r = static_cast<uint8_t>(f >> 1 | c << 7);
        setStatus(kCarry, f & 1);
        zeroNegative(r);
        return r;
      });
      break;
    case RLNCF: fda([&](uint8_t f) { uint8_t r = static_cast<uint8_t>(f << 1 | f >> 7); zeroNegative(r); return r; }); break;
    case RRNCF: fda([&](uint8_t f) { uint8_t r = static_cast<uint8_t>(f >> 1 | f << 7); zeroNegative(r); return r; }); break;
    // The skip forms write their result without touching STATUS.
    case INCFSZ: if (fda([](uint8_t f) { return static_cast<uint8_t>(f + 1); }) == 0) skipNext(); break;
    case INFSNZ: if (fda([](uint8_t f) { return static_cast<uint8_t>(f + 1); }) != 0) skipNext(); break;
    case DECFSZ: if (fda([](uint8_t f) { return static_cast<uint8_t>(f - 1); }) == 0) skipNext(); break;
    case DCFSNZ: if (fda([](uint8_t f) { return static_cast<uint8_t>(f - 1); }) != 0) skipNext(); break;

    // CLRF sets Z and leaves the other flags alone; SETF and MOVWF change no flag.
    case CLRF: store(fa(), 0); setStatus(kZero, kZero); break;
    case SETF: store(fa(), 0xFF); break;
    case MOVWF: store(fa(), w); break;
    case NEGF: {
      uint16_t ea = fa();
      // Computed as 0 + ~f + 1. For 0x80 the result is 0x80 again, with OV set.
      store(ea, add(0, static_cast<uint8_t>(~load(ea)), true, all));
      break;
    }
    case MULWF: {
      // The 16-bit product goes to PRODH:PRODL; no flag changes. For example, 0xFF * 0xFF =
      // 0xFE01.
      unsigned product = load(fa()) * w;
      m_.data_[PRODL] = static_cast<uint8_t>(product);
      m_.data_[PRODH] = static_cast<uint8_t>(product >> 8);
      break;
    }
    case CPFSEQ: if (load(fa()) == w) skipNext(); break;
    // The bytes compare as unsigned, so 0x80 counts as greater than 4.
    case CPFSGT: if (load(fa()) > w) skipNext(); break;
    case CPFSLT: if (load(fa()) < w) skipNext(); break;
    case TSTFSZ: if (load(fa()) == 0) skipNext(); break;

    case BCF: { uint16_t ea = fba(); store(ea, load(ea) & ~(1u << op2)); break; }
    case BSF: { uint16_t ea = fba(); store(ea, load(ea) | 1u << op2); break; }
    case BTG: { uint16_t ea = fba(); store(ea, load(ea) ^ 1u << op2); break; }
    case BTFSC: if (!(load(fba()) & 1u << op2)) skipNext(); break;
    case BTFSS: if (load(fba()) & 1u << op2) skipNext(); break;

    case MOVFF: {
      // Both operands are full data addresses, not file operands. The source is resolved and read
      // before the destination is resolved, so two indirect operands each step once.
      uint8_t value = load(resolve(op1));
      uint16_t destination = secondField;
      store(resolve(destination), value);
      break;
    }
    case MOVLW: w = static_cast<uint8_t>(op1); break;
    case ADDLW: w = add(w, static_cast<uint8_t>(op1), false, all); break;
    case SUBLW: w = add(static_cast<uint8_t>(op1), static_cast<uint8_t>(~w), true, all); break;
    case ANDLW: w &= op1; zeroNegative(w); break;
    case IORLW: w |= op1; zeroNegative(w); break;
    case XORLW: w ^= op1; zeroNegative(w); break;
    case MULLW: {
      unsigned product = op1 * w;
      m_.data_[PRODL] = static_cast<uint8_t>(product);
      m_.data_[PRODH] = static_cast<uint8_t>(product >> 8);
      break;
    }
    case MOVLB: m_.data_[BSR] = op1 & kBsrMask; break;
    case LFSR: {
      if (op1 >= kPointerRegisters) throw Fault{Stop::BadInstruction, "LFSR of FSR" + std::to_string(op1)};
      // op2 gives the upper bits of the address and the second word's low byte gives the lower
      // eight.
      m_.setFsr(op1, static_cast<uint16_t>(op2 << 8 | (word2 & 0xFF)));
      break;
    }
    // For example, 0x19 + 0x28 = 0x41 with DC set. The DC adds 6, giving 0x47. Only C is changed.
    case DAW: {
      unsigned r = w;
      bool carry = c;
      if ((r & 0x0F) > 9 || (m_.data_[STATUS] & kDigitCarry)) r += 0x06;
      if (r > 0x9F || carry) {
        r += 0x60;
        carry = true;
      }
      w = static_cast<uint8_t>(r);
      setStatus(kCarry, carry ? kCarry : 0);
      break;
    }

    case BC: branch(m_.data_[STATUS] & kCarry, 8); break;
    case BNC: branch(!(m_.data_[STATUS] & kCarry), 8); break;
    case BZ: branch(m_.data_[STATUS] & kZero, 8); break;
    case BNZ: branch(!(m_.data_[STATUS] & kZero), 8); break;
    case BN: branch(m_.data_[STATUS] & kNegative, 8); break;
    case BNN: branch(!(m_.data_[STATUS] & kNegative), 8); break;
    case BOV: branch(m_.data_[STATUS] & kOverflow, 8); break;
    case BNOV: branch(!(m_.data_[STATUS] & kOverflow), 8); break;
    case BRA: branch(true, 11); break;
    // The return address pushed is the one after RCALL, because pc_ has already moved.
    case RCALL: push(m_.pc_); branch(true, 11); break;
    case CALL:
      push(m_.pc_);
      // With s = 1, the CALL copies W, STATUS and BSR into the shadows for a RETURN 1 or RETFIE 1.
      if (op2) m_.shadows_ = {w, m_.data_[STATUS], m_.data_[BSR]};
      // The target is a word address made of op1 (the low eight bits) and the second word's field
      // (the bits above them), then doubled into bytes.
      m_.pc_ = 2 * (op1 | static_cast<uint32_t>(secondField) << 8);
      break;
    case GOTO: m_.pc_ = 2 * (op1 | static_cast<uint32_t>(secondField) << 8); break;
    case RETURN:
    case RETFIE:
      m_.pc_ = pop();
      // The shadows are restored only with s = 1; otherwise the routine's W, STATUS and BSR stay.
      // On RETFIE the next step sets kGieHigh if it is clear, otherwise kGieLow. So a high handler
      // entered with INTCON 0 returns to kGieHigh, and a low handler returns to both enables set.
      if (op1) {
        w = m_.shadows_.w;
        m_.data_[STATUS] = m_.shadows_.status;
        m_.data_[BSR] = m_.shadows_.bsr;
      }
      // Returning from an interrupt enables the priority that was being served.
      if (type == RETFIE) m_.data_[INTCON] |= (m_.data_[INTCON] & kGieHigh) ? kGieLow : kGieHigh;
      break;
    // The literal goes to W before the pop, so W is set even though control leaves through the
    // stack.
    case RETLW: w = static_cast<uint8_t>(op1); m_.pc_ = pop(); break;
    case PUSH: push(m_.pc_); break;
    case POP: pop(); break;

    case TBLRD: tableAccess(0, false); break;
    case TBLRDPOSTINC: tableAccess(1, false); break;
    case TBLRDPOSTDEC: tableAccess(2, false); break;
    case TBLRDPREINC: tableAccess(3, false); break;
    case TBLWT: tableAccess(0, true); break;
    case TBLWTPOSTINC: tableAccess(1, true); break;
    case TBLWTPOSTDEC: tableAccess(2, true); break;
    case TBLWTPREINC: tableAccess(3, true); break;

    case NOP:
    case CLRWDT:
    case WORD2:  // met on its own, the core runs it as a NOP
      break;
    case SLEEP: case RESET: case HALT: case STOP: case LOG: case PAUSE: case TRAP: case TRET:
      // Moves pc_ back to the one-word halting instruction, so that the stop is reported at it.
      m_.pc_ -= 2;
      throw Fault{Stop::Halted, getInstName(type)};
    default:
      // Decoded types with no case here end the run and give the instruction's name.
      throw Fault{Stop::BadInstruction, std::string("no model of ") + getInstName(type)};
  }
}

}  // namespace sim
