#pragma once
// Whole sources run through both passes inside the test process, for what
// the program's outputs do not show yet (object sections) or show only
// indirectly.
#include <fstream>
#include <memory>
#include <string>

#include "assembler/driver.h"
#include "assembler/sections.h"
#include "tests/assembler/fixture.h"
#include "tests/support/cli.h"

namespace asmtest {

class SourceTest : public AssemblerTest {
 protected:
  // Assembles `source` (pass 1, then pass 2); diagnostics of pass 2 are in
  // `numbers` and `texts`.
  void assemble(const std::string& source, bool objectMode = false) {
    resetAssembler();
    ostrel::ResetSections();
    ostrel::State.ObjectMode = objectMode;
    ostrel::State.ListFileOn = false;
    ostrel::State.QuietMode = true;
    dir.write("src.asm", source);
    ostrel::SourceFileRecord* main = ostrel::RegisterSourceFile(ostrel::State.SourceStack[0], 0, dir.file("src.asm"));
    main->Text = std::make_unique<std::ifstream>(dir.file("src.asm"), std::ios::binary);
    clearReports();
    ostrel::RunPass1();
    ostrel::RunPass2();
  }

  const ostrel::SectionRecord* section(const std::string& name) {
    for (auto& s : ostrel::SectionList())
      if (s->Name == name) return s.get();
    return nullptr;
  }

  testsupport::TempDir dir;
};

}  // namespace asmtest
