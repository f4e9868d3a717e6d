#pragma once
// One instruction of the enhanced core: decoding with the instruction
// database, the data-memory access rules and the effect of each type.
#include <cstdint>
#include <string>

#include "tests/support/sim/decode.h"
#include "tests/support/sim/machine.h"

namespace sim {

// Ends a run: thrown by the core, caught by Machine::run.
struct Fault {
  Stop stop;
  std::string what;
};

class Core {
 public:
  explicit Core(Machine& machine) : m_(machine) {}
  void step();

  // The data address a file operand names: the access bank below and above
  // the device's limit when a is 0, the bank in BSR when a is 1.
  uint16_t fileAddress(uint8_t f, bool banked) const;
  // Applies an indirect register's side effect once and gives the byte it
  // reaches; any other address stands for itself.
  uint16_t resolve(uint16_t address);
  uint8_t load(uint16_t address);
  void store(uint16_t address, uint8_t value);

 private:
  void push(uint32_t address);
  uint32_t pop();
  void skipNext();
  uint32_t instructionSize(uint32_t address) const;
  void setStatus(uint8_t mask, uint8_t bits);
  uint8_t add(uint8_t a, uint8_t b, bool carryIn, uint8_t mask);
  void zeroNegative(uint8_t result);
  void tableAccess(int mode, bool write);
  void execute(const Decoded& decoded, uint16_t word2);

  Machine& m_;
};

}  // namespace sim
