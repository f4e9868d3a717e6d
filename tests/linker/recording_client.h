#pragma once
// A ParserClient that writes down every call, for the parser's tests, and
// a way to run the parser in-process up to the error that ends it.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "linker/memtarg.h"
#include "linker/parser.h"
#include "linker/secdesc.h"

namespace linkertest {

class RecordingClient : public ParserClient {
 public:
  std::vector<std::string> calls;
  std::string refuse;  // a call whose text starts with this is refused with "refused"

  bool AddMinHeapSize(uint32_t size, std::string& e) override {
    return note("heap " + std::to_string(size), e);
  }
  bool AddMapFile(const std::string& f, std::string& e) override { return note("map " + f, e); }
  bool AddOutputFile(const std::string& f, std::string& e) override {
    return note("output " + f, e);
  }
  bool AddObjectFile(const std::string& f, std::string& e) override {
    return note("object " + f, e);
  }
  bool AddLibraryFile(const std::string& f, std::string& e) override {
    return note("library " + f, e);
  }
  bool AddCodePage(const Memory& m, std::string& e) override { return note("codepage " + text(m), e); }
  bool AddDataBank(const Memory& m, std::string& e) override { return note("databank " + text(m), e); }
  bool AddShareBank(const Memory& m, std::string& e) override {
    return note("sharebank " + text(m), e);
  }
  bool AddAccessBank(const Memory& m, std::string& e) override {
    return note("accessbank " + text(m), e);
  }
  bool AddSectionDesc(const SectionDesc& d, std::string& e) override {
    return note("section " + d.getName() + " rom=" + d.getLoadMemory() + " ram=" + d.getRunMemory(),
                e);
  }
  bool AddStackDesc(const StackDesc& d, std::string& e) override {
    return note("stack " + std::to_string(d.getSize()) + " ram=" + d.getRunMemory(), e);
  }
  bool AddLibPath(const std::string& d, std::string& e) override { return note("libpath " + d, e); }
  bool AddStrip(bool s, std::string& e) override { return note(std::string("strip ") + (s ? "1" : "0"), e); }

 private:
  static std::string text(const Memory& m) {
    std::ostringstream os;
    os << m.getName() << " " << std::hex << m.getPhysicalStart() << "-" << m.getPhysicalEnd()
       << (m.type() == rom ? " rom" : " ram") << (m.isProtected() ? " protected" : "");
    if (m.hasFill()) os << " fill=" << m.getFill();
    return os.str();
  }
  bool note(const std::string& call, std::string& error) {
    calls.push_back(call);
    if (!refuse.empty() && call.compare(0, refuse.size(), refuse) == 0) {
      error = "refused";
      return false;
    }
    return true;
  }
};

// What one in-process parse did: the client's calls, the "Error - " line
// that ended it (empty when it completed) and the exit status it asked for.
struct ParseResult {
  std::vector<std::string> calls;
  std::string error;
  int status = 0;
};

// Time stamps from a fixed clock, shown in UTC, whatever the runner sets.
inline void fixedClock() {
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  setenv("TZ", "UTC", 1);
}

// The opening lines of an error map file made at the fixed clock's time.
constexpr const char* errorMapHeading =
    "BANDOR 3.40, Linker\n"
    "Linker Error Map File - Created Thu Jan  1 00:00:00 1970\n"
    "\n"
    "*Warning* - This is only a partial map file due to a link time error.\n"
    "   Only sections which were allocated prior to the error are shown below.\n"
    "\n";

// Reads one command file (by full path) with a fresh parser and client.
ParseResult parseCommandFile(const std::string& path, const std::string& refuse = "");

}  // namespace linkertest
