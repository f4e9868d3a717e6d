#pragma once
// A simulator of the enhanced 16-bit core (DURNX) for running compiled code
// in tests: program memory in bytes, banked data memory with the device's RAM
// and the modelled special function registers, the three pointer registers
// with their indirect modes, the 31-level return stack with its fast-return
// shadows, table reads and writes, and interrupts a test asks for. Routines
// that the simulator models natively (the math library) are hooks on their
// entry addresses.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LanguageToolShared/mgproc.h"
#include "compiler/front/settings.h"

namespace sim {

constexpr ProcessorId kDefaultDevice = DEFAULT_PROCESSOR;

enum class Stop {
  StopAddress,     // reached the address the run was asked to stop at
  Halted,          // SLEEP, RESET, HALT, STOP, LOG, PAUSE, TRAP or TRET
  StepLimit,       // ran out of steps
  BadInstruction,  // a word that is no instruction, or an operand the core has not
  BadDataAddress,  // data memory outside the device's RAM and the modelled registers
  BadProgramAddress,
  StackOverflow,
  StackUnderflow,
};

const char* stopName(Stop stop);

struct RunResult {
  Stop stop = Stop::StepLimit;
  uint64_t steps = 0;   // instructions executed by the whole machine so far
  std::string report;   // what happened, where, and the instructions before it
  bool reachedStop() const { return stop == Stop::StopAddress; }
};

struct TableWrite {
  uint32_t address;
  uint8_t value;
};

class Machine {
 public:
  using Hook = std::function<void(Machine&)>;

  // A device of the enhanced core; any other is refused (std::invalid_argument).
  explicit Machine(ProcessorId device = kDefaultDevice);

  ProcessorId device() const { return device_; }
  uint32_t programSize() const { return static_cast<uint32_t>(program_.size()); }
  uint32_t ramSize() const { return ramSize_; }
  uint8_t accessLimit() const { return accessLimit_; }

  // Clears data memory, the registers and the stack, and starts at address 0.
  // Program memory, hooks and requested interrupts stay.
  void reset();

  // Program memory. Loading outside the device's program memory fails.
  bool loadProgram(uint32_t address, const std::vector<uint8_t>& bytes);
  bool loadWords(uint32_t address, const std::vector<uint16_t>& words);
  uint8_t programByte(uint32_t address) const { return program_.at(address); }
  uint16_t programWord(uint32_t address) const;
  const std::vector<TableWrite>& tableWrites() const { return tableWrites_; }

  // Data memory without side effects (a test's view; no indirect modes).
  uint8_t peek(uint16_t address) const { return data_[address & kLastAddress]; }
  void poke(uint16_t address, uint8_t value) { data_[address & kLastAddress] = value; }
  bool isDataAddress(uint16_t address) const;
  uint8_t w() const;
  void setW(uint8_t value);
  uint16_t fsr(int n) const;
  void setFsr(int n, uint16_t value);

  uint32_t pc() const { return pc_; }
  void setPc(uint32_t address) { pc_ = address; }
  unsigned stackDepth() const { return stackPointer_; }
  uint32_t stackEntry(unsigned level) const { return stack_.at(level); }

  // A native routine run whenever execution reaches the address, before the
  // instruction there executes.
  void onReach(uint32_t address, Hook hook) { hooks_[address] = std::move(hook); }

  // Raises an interrupt request once `afterSteps` instructions have run; it is
  // taken as soon as its priority is enabled.
  void requestInterrupt(uint64_t afterSteps, bool highPriority);
  // Drops the requests, taken or not, so that a test can run the program
  // again with an interrupt at another instruction.
  void clearInterruptRequests() { requests_.clear(); }

  // Things a model noticed that a test may want to see (division by zero ...).
  void note(const std::string& text) { notes_.push_back(text); }
  const std::vector<std::string>& notes() const { return notes_; }

  // Runs until the stop address is reached, the program ends or fails, or
  // maxSteps more instructions have run.
  RunResult run(uint32_t stopAddress, uint64_t maxSteps);
  uint64_t steps() const { return steps_; }

  // Disassembly of the instruction at a program address.
  std::string disassemble(uint32_t address) const;

 private:
  friend class Core;
  static constexpr uint16_t kLastAddress = 0xFFF;
  static constexpr unsigned kStackLevels = 31;
  static constexpr size_t kTraceLength = 12;

  struct Shadows {
    uint8_t w = 0, status = 0, bsr = 0;
  };
  struct Request {
    uint64_t afterSteps;
    bool high;
    bool taken;
  };

  bool takeInterrupt();
  std::string describe(Stop stop, const std::string& what, uint32_t at) const;

  ProcessorId device_;
  uint32_t ramSize_;
  uint8_t accessLimit_;
  std::vector<uint8_t> program_;
  std::vector<uint8_t> data_;
  uint32_t pc_ = 0;
  std::array<uint32_t, kStackLevels + 1> stack_{};  // level 0 is never used
  unsigned stackPointer_ = 0;
  Shadows shadows_;
  uint64_t steps_ = 0;
  std::map<uint32_t, Hook> hooks_;
  std::vector<Request> requests_;
  std::vector<TableWrite> tableWrites_;
  std::vector<std::string> notes_;
  std::array<uint32_t, kTraceLength> trace_{};  // ring of the last addresses run
  size_t traced_ = 0;                          // how many went into the ring
};

}  // namespace sim
