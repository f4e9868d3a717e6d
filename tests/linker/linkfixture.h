#pragma once
// A link under construction for the tests of the link's steps: memories and
// directives handed over as the parser would, objects from the builder, and
// the steps run one by one.
#include <gtest/gtest.h>

#include <string>

#include "linker/linker.h"
#include "tests/linker/linker_access.h"
#include "tests/support/objbuilder.h"
#include "tests/support/cli.h"

namespace linkertest {

class LinkFixture {
 public:
  void page(const char* name, uint32_t start, uint32_t end, bool isProtected = false) {
    ASSERT_TRUE(linker.AddCodePage(Memory(name, start, end, rom, isProtected, false, ""), error));
  }
  void bank(const char* name, uint32_t start, uint32_t end) {
    ASSERT_TRUE(linker.AddDataBank(Memory(name, start, end, ram, false, false, ""), error));
  }
  void section(const char* name, const char* rom, const char* ram) {
    ASSERT_TRUE(linker.AddSectionDesc(SectionDesc(name, rom, ram), error)) << error;
  }
  void object(const std::string& name, const std::string& text) {
    testsupport::writeObject(dir.file(name), text);
    ASSERT_TRUE(linker.AddObjectFile(dir.file(name), error));
  }
  // The steps that read and check the inputs.
  bool readInputs() {
    return linker.buildCoffs(error) && linker.buildLibs(error) &&
           linker.importLibraryMembers(error) && linker.verifyProcessor(error) &&
           linker.buildSectionAttribs(error) && linker.verifySectionDesc(error);
  }
  bool place() { return readInputs() && linker.mapSections(error); }
  // Where a section was placed; ~0 when it was not.
  uint32_t at(const std::string& section) {
    Memory* memory = LinkerTestAccess::placedIn(linker, section);
    return memory ? memory->getAllocatedStart(section) : ~0u;
  }

  testsupport::TempDir dir;
  Linker linker;
  std::string error;
};

}  // namespace linkertest
