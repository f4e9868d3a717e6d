#pragma once
// A linked program as the object reader gives it: the device it was linked
// for, its program-memory sections and its symbols, looked up by name.
#include <cstdint>
#include <memory>
#include <string>

#include "LanguageToolShared/mgproc.h"
#include "objfile/cofffile.h"
#include "tests/support/sim/machine.h"

namespace sim {

struct SymbolPlace {
  uint32_t address = 0;
  bool programMemory = false;
};

class LinkedProgram {
 public:
  // Null with the reason in `error` when the file is no readable linked
  // object for a device of the enhanced core.
  static std::unique_ptr<LinkedProgram> read(const std::string& path, std::string& error);

  ProcessorId device() const { return device_; }

  // A defined symbol, global or file-static, that names one place only.
  bool find(const std::string& name, SymbolPlace& place, std::string& error) const;

  // Where a section was placed; false when the program has none of that name.
  bool sectionStart(const std::string& name, uint32_t& address) const;

  // Code, ROM data, images and the initialised-data table into program memory.
  bool load(Machine& machine, std::string& error) const;

 private:
  LinkedProgram(std::unique_ptr<Coff> coff, ProcessorId device) : coff_(std::move(coff)), device_(device) {}

  std::unique_ptr<Coff> coff_;
  ProcessorId device_;
};

}  // namespace sim
