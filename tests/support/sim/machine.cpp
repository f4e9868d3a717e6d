/*
 * Implements the machine: the constructor accepts only enhanced-core devices and sizes program
 * memory (unloaded bytes read as 0xFF) and data memory, and reset clears the run state. run
 * repeats one cycle: offer due interrupt requests, check the stop address and the step budget,
 * call any hook at the PC, record the PC in a ring of recent addresses, then let Core execute one
 * instruction. A Fault thrown by Core or by takeInterrupt ends the run, and describe turns it into
 * a report with the failing instruction and the recent trace. steps_, notes_, tableWrites_, hooks_
 * and requests_ survive reset, so step counts keep growing across runs.
 */
#include "tests/support/sim/machine.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "LanguageToolShared/mginst.h"
#include "tests/support/sim/core.h"
#include "tests/support/sim/devicefacts.h"
#include "tests/support/sim/registers.h"

namespace sim {

const char* stopName(Stop stop) {
  switch (stop) {
    case Stop::StopAddress: return "reached the stop address";
    case Stop::Halted: return "halted";
    case Stop::StepLimit: return "step limit";
    case Stop::BadInstruction: return "bad instruction";
    case Stop::BadDataAddress: return "bad data address";
    case Stop::BadProgramAddress: return "bad program address";
    case Stop::StackOverflow: return "return stack overflow";
    case Stop::StackUnderflow: return "return stack underflow";
  }
  // Reached only for a value that is none of the enumerators.
  return "?";
}

// Runs inside the member initialiser list, so an unsupported device throws before any memory is
// sized from it.
static ProcessorId enhancedCore(ProcessorId device) {
  if (device < kFirstProcessorId || device > kLastProcessorId || getInstSet(device) != _DURNX)
    throw std::invalid_argument("the simulator runs devices of the enhanced core only");
  return device;
}

Machine::Machine(ProcessorId device)
    : device_(enhancedCore(device)),
      ramSize_(getDataLocations(device)),
      accessLimit_(accessRamLimit(device)),
      program_(getProgramLocations(device), 0xFF),
      data_(kDataSpace, 0) {
  reset();
}

void Machine::reset() {
  std::fill(data_.begin(), data_.end(), 0);
  pc_ = 0;
  stack_.fill(0);
  stackPointer_ = 0;
  shadows_ = Shadows();
  traced_ = 0;
}

bool Machine::loadProgram(uint32_t address, const std::vector<uint8_t>& bytes) {
  // The address is checked first so that size() - address cannot wrap; with 0x8000 bytes, 2 bytes
  // at 0x7FFE fit and 3 fail, and an empty vector at exactly size() succeeds.
  if (address > program_.size() || bytes.size() > program_.size() - address) return false;
  std::copy(bytes.begin(), bytes.end(), program_.begin() + address);
  return true;
}

// Words go in low byte first, so 0x1234 becomes the bytes 34 12.
bool Machine::loadWords(uint32_t address, const std::vector<uint16_t>& words) {
  std::vector<uint8_t> bytes;
  for (uint16_t w : words) {
    bytes.push_back(static_cast<uint8_t>(w));
    bytes.push_back(static_cast<uint8_t>(w >> 8));
  }
  return loadProgram(address, bytes);
}

uint16_t Machine::programWord(uint32_t address) const {
  // A word that would reach past the last byte reads as 0xFFFF, the same as unloaded memory.
  if (address + 1 >= program_.size()) return 0xFFFF;
  return static_cast<uint16_t>(program_[address] | program_[address + 1] << 8);
}

bool Machine::isDataAddress(uint16_t address) const {
  if (address < ramSize_) return true;
  // These four registers are accepted before the gap test, so they count as data even if they fall
  // inside the unmodelled gap.
  if (address == RCON || address == PORTB || address == LATB || address == TRISB) return true;
  if (address >= kFirstUnmodelledGap && address <= kLastUnmodelledGap) return false;
  return address >= kFirstModelledSfr && address <= kLastDataAddress;
}

uint8_t Machine::w() const { return data_[WREG]; }
void Machine::setW(uint8_t value) { data_[WREG] = value; }

uint16_t Machine::fsr(int n) const {
  uint16_t block = fsrBlock(n);
  // The high byte is cut to the 12-bit data space: high 0x3F and low 0x21 give 0xF21.
  return static_cast<uint16_t>((data_[block + kFsrLow] | data_[block + kFsrHigh] << 8) & kLastAddress);
}

void Machine::setFsr(int n, uint16_t value) {
  uint16_t block = fsrBlock(n);
  data_[block + kFsrLow] = static_cast<uint8_t>(value);
  data_[block + kFsrHigh] = static_cast<uint8_t>((value >> 8) & 0x0F);
}

void Machine::requestInterrupt(uint64_t afterSteps, bool highPriority) {
  requests_.push_back({afterSteps, highPriority, false});
}

// Requests are scanned in the order they were made and at most one is taken per call; a due
// request whose priority is disabled stays pending and is offered again on the next cycle.
bool Machine::takeInterrupt() {
  uint8_t intcon = data_[INTCON];
  bool priorities = data_[RCON] & kIpen;
  for (Request& r : requests_) {
    if (r.taken || steps_ < r.afterSteps) continue;
    // A low-priority request needs both enables with priorities in use.
    bool enabled = r.high ? (intcon & kGieHigh) : (priorities && (intcon & kGieHigh) && (intcon & kGieLow));
    if (!enabled) continue;
    if (stackPointer_ == kStackLevels)
      throw Fault{Stop::StackOverflow, "interrupt with the return stack full"};
    // Pre-increment keeps level 0 unused, so the stack is full at 31 and the check above must come
    // before the push.
    stack_[++stackPointer_] = pc_;
    // W, STATUS and BSR are saved for a fast return from the handler.
    shadows_ = {data_[WREG], data_[STATUS], data_[BSR]};
    data_[INTCON] = static_cast<uint8_t>(intcon & ~(r.high ? kGieHigh : kGieLow));
    pc_ = r.high ? kHighVector : kLowVector;
    r.taken = true;
    return true;
  }
  return false;
}

RunResult Machine::run(uint32_t stopAddress, uint64_t maxSteps) {
  RunResult result;
  // The budget is relative to the steps already run, since steps_ is never cleared.
  uint64_t limit = steps_ + maxSteps;
  // Initialised so that a fault raised by the first takeInterrupt reports the starting PC.
  uint32_t at = pc_;
  try {
    for (;;) {
      // Taking an interrupt costs no step and happens before the stop test, so the stop address is
      // compared with the vector when an interrupt diverts execution.
      takeInterrupt();
      // Tested before the budget, so arriving at the stop address exactly when the budget runs out
      // still counts as reaching it; with maxSteps 0 the run only checks whether the PC is already
      // there.
      if (pc_ == stopAddress) {
        result.stop = Stop::StopAddress;
        break;
      }
      if (steps_ >= limit) {
        result.stop = Stop::StepLimit;
        result.report = describe(Stop::StepLimit, "no stop after " + std::to_string(maxSteps) + " steps", pc_);
        break;
      }
      at = pc_;
      auto hook = hooks_.find(pc_);
      // The hook runs before the instruction at the same address, so for a modelled routine the
      // RETURN there executes next.
      if (hook != hooks_.end()) hook->second(*this);
      // traced_ counts every entry, and its value modulo 12 picks the slot to overwrite.
      trace_[traced_++ % kTraceLength] = at;
      Core(*this).step();
      // Counted only after the instruction completes, so a faulting instruction is not included in
      // steps.
      ++steps_;
    }
  } catch (const Fault& fault) {
    result.stop = fault.stop;
    // at holds the address whose hook or instruction threw.
    result.report = describe(fault.stop, fault.what, at);
  }
  result.steps = steps_;
  return result;
}

std::string Machine::disassemble(uint32_t address) const {
  uint16_t word = programWord(address);
  char head[16];
  std::snprintf(head, sizeof head, "%06X  %04X  ", address, word);
  if (!isOpcodeValid(word, _DURNX)) return std::string(head) + "(no instruction)";
  uint8_t count = 0;
  // The following word is passed for two-word instructions; the returned length in count is not
  // used.
  return std::string(head) + disasm(address, word, programWord(address + 2), &count, _DURNX);
}

std::string Machine::describe(Stop stop, const std::string& what, uint32_t at) const {
  std::ostringstream out;
  char pc[16];
  std::snprintf(pc, sizeof pc, "0x%06X", at);
  out << stopName(stop) << " at PC " << pc << ": " << what << "\n";
  out << "  " << disassemble(at) << "\n";
  out << "last instructions:\n";
  // With more than 12 entries only the last 12 are listed, oldest first: for traced_ 20, i runs
  // from 8 to 19, reading slots 8 to 11 and then 0 to 7.
  size_t first = traced_ > kTraceLength ? traced_ - kTraceLength : 0;
  for (size_t i = first; i < traced_; ++i) out << "  " << disassemble(trace_[i % kTraceLength]) << "\n";
  return out.str();
}

}  // namespace sim
