/*
 * Assembles the two fuzz modules from the source text below, once each per process, and keeps
 * their object bytes for the targets that need a valid object beside the fuzzed file. The command
 * file describes the device's memory: protected vectors, one code page, the access and data banks,
 * and a stack in gpr1.
 */
#include "fuzz/objects.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "assembler/driver.h"
#include "assembler/state.h"
#include "fuzz/harness.h"

namespace fuzz {

namespace {

const char* const kMainSource =
    "\tprocessor drn104\n"
    "\textern show\n"
    "\tudata_acs\n"
    "count\tres 1\n"
    "\tidata\n"
    "table\tdb 1, 2, 3\n"
    "rstvec\tcode 0x0\n"
    "\tgoto main\n"
    "\tcode\n"
    "main\tclrf count\n"
    "loop\tcall show\n"
    "\tbra loop\n"
    "\tglobal main, count\n"
    "\tend\n";

const char* const kShowSource =
    "\tprocessor drn104\n"
    "\textern count\n"
    "LATB\tequ 0xF8A\n"
    "\tcode\n"
    "show\tmovf count, w\n"
    "\tmovwf LATB\n"
    "\treturn\n"
    "\tglobal show\n"
    "\tend\n";

// Writes the source into a fresh scratch directory, resets the assembler's global state and
// assembles in object mode, then reads back m.O. A nonzero exit status or a missing output throws,
// because every later use relies on a valid object. The bytes are copied into a string before
// run's destructor empties the directory.
std::string assembleObject(const char* source) {
  ScratchRun run;
  run.write("m.asm", source);
  ostrel::ResetAssembler();
  ostrel::Assemble({"ostrelwin", run.path("m.asm"), "/q", "/o"}, "");
  std::ifstream in(run.path("m.O"), std::ios::binary);
  if (ostrel::State.ExitStatus != 0 || !in) throw std::runtime_error("the fuzz objects did not assemble");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

const std::string& mainObject() {
  // This is a function-local static, so the assembly runs on the first call only. If that call
  // throws, the static stays uninitialised and the next call tries again.
  static const std::string bytes = assembleObject(kMainSource);
  return bytes;
}

const std::string& showObject() {
  static const std::string bytes = assembleObject(kShowSource);
  return bytes;
}

// The protected page 0x0 to 0x29 holds the reset vector that kMainSource places at code 0x0, and
// the rest of the code starts at 0x2A.
const char* const kDeviceCommandFile =
    "CODEPAGE   NAME=vectors    START=0x0     END=0x29     PROTECTED\n"
    "CODEPAGE   NAME=page       START=0x2A    END=0x7FFF\n"
    "ACCESSBANK NAME=accessram  START=0x0     END=0x7F\n"
    "DATABANK   NAME=gpr0       START=0x80    END=0xFF\n"
    "DATABANK   NAME=gpr1       START=0x100   END=0x1FF\n"
    "ACCESSBANK NAME=accesssfr  START=0xF80   END=0xFFF    PROTECTED\n"
    "STACK      SIZE=0x40       RAM=gpr1\n";

}  // namespace fuzz
