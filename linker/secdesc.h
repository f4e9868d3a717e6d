/*
 * SectionDesc pairs a section name with the memory names given by ROM= and RAM=, and StackDesc
 * pairs a stack size with the RAM= memory name. An empty memory name is read by the linker as "not
 * given": stack placement then falls back to the data banks. Both getters return copies of the
 * stored strings. Each class orders and compares by one field only, so two records that differ
 * only in their memories count as equal.
 */
#pragma once
// The records of the SECTION and STACK directives.
#include <cstdint>
#include <ostream>
#include <string>

class SectionDesc {
 public:
  SectionDesc() = default;
  SectionDesc(const std::string& name, const std::string& loadMemory, const std::string& runMemory)
      : cName(name), cLoadMemory(loadMemory), cRunMemory(runMemory) {}

  std::string getName() const { return cName; }
  std::string getLoadMemory() const { return cLoadMemory; }
  std::string getRunMemory() const { return cRunMemory; }

  // A description is identified by its section name alone.
  bool operator<(const SectionDesc& other) const { return cName < other.cName; }
  bool operator==(const SectionDesc& other) const { return cName == other.cName; }

  void print(std::ostream& os) const;

 private:
  std::string cName;
  std::string cLoadMemory;  // ROM=
  std::string cRunMemory;   // RAM=
};

class StackDesc {
 public:
  StackDesc() = default;
  StackDesc(uint32_t size, const std::string& runMemory) : cSize(size), cRunMemory(runMemory) {}

  uint32_t getSize() const { return cSize; }
  std::string getRunMemory() const { return cRunMemory; }

  // Ordering and equality use the size alone: two STACK records with equal sizes but different
  // memories compare equal.
  bool operator<(const StackDesc& other) const { return cSize < other.cSize; }
  bool operator==(const StackDesc& other) const { return cSize == other.cSize; }

  void print(std::ostream& os) const;

 private:
  // Zero until set by the two-argument constructor.
  uint32_t cSize = 0;
  std::string cRunMemory;
};
