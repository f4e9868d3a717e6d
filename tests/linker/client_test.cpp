// What the linker accepts from the parser, and its refusal texts.
#include <functional>

#include <gtest/gtest.h>

#include "linker/linker.h"

namespace {

using Call = std::function<bool(Linker&, std::string&)>;

// One call and the text it is refused with; empty when it is accepted.
struct Step {
  // Called with the linker shared by all steps of one run and a string for the refusal text;
  // returns whether the linker accepted the call.
  Call call;
  std::string refusal;
};

// All steps of one list go to a single Linker, so each step sees what earlier accepted steps
// defined. For example, "b" is refused for overlapping "a" and then accepted at 256, so the
// refused definition did not take the name.
void runSteps(const std::vector<Step>& steps) {
  Linker linker;
  int n = 0;
  for (const auto& step : steps) {
    // The sentinel shows whether the call wrote the error string. An accepted call must leave it
    // as it was, and a refused call must replace it with exactly the expected text, trailing space
    // included.
    std::string error = "untouched";
    bool accepted = step.call(linker, error);
    // The step index names the failing step, because many steps share one text.
    EXPECT_EQ(accepted, step.refusal.empty()) << "step " << n;
    EXPECT_EQ(error, step.refusal.empty() ? "untouched" : step.refusal) << "step " << n;
    ++n;
  }
}

// The bool after the type is the protected flag, then the fill flag and the fill text, as the
// Memory dump in errormap_test shows. These helpers leave all three off and differ only in the
// type and the Add method.
Call code(const char* name, uint32_t start, uint32_t end) {
  return [=](Linker& l, std::string& e) {
    return l.AddCodePage(Memory(name, start, end, rom, false, false, ""), e);
  };
}
Call data(const char* name, uint32_t start, uint32_t end) {
  return [=](Linker& l, std::string& e) {
    return l.AddDataBank(Memory(name, start, end, ram, false, false, ""), e);
  };
}
Call share(const char* name, uint32_t start, uint32_t end) {
  return [=](Linker& l, std::string& e) {
    return l.AddShareBank(Memory(name, start, end, ram, false, false, ""), e);
  };
}
Call access(const char* name, uint32_t start, uint32_t end) {
  return [=](Linker& l, std::string& e) {
    return l.AddAccessBank(Memory(name, start, end, ram, false, false, ""), e);
  };
}
Call section(const char* name, const char* rom, const char* ram) {
  return [=](Linker& l, std::string& e) { return l.AddSectionDesc(SectionDesc(name, rom, ram), e); };
}
Call stack(uint32_t size, const char* ram) {
  return [=](Linker& l, std::string& e) { return l.AddStackDesc(StackDesc(size, ram), e); };
}

// End addresses are inclusive: "a" covers 0..255, so "b" starting at 255 overlaps and "b" starting
// at 256 does not. Names are shared by every kind of memory and are case-sensitive, so "GPR" is
// new. Sharebanks may repeat one name, but each must have the same length: 0x300..0x30f and
// 0x400..0x40f both hold 16 bytes, while 0x500..0x51f holds 32. A sharebank that overlaps its own
// earlier copy (0x408 inside 0x400..0x40f) is also refused.
TEST(LinkerClient, Memories) {
  runSteps({{code("a", 0, 255), ""},
            {code("b", 255, 511), "memory 'b' overlaps memory 'a' "},
            {code("b", 256, 511), ""},
            {data("gpr", 0, 255), ""},  // program and data memory are apart
            {data("a", 0x1000, 0x10ff), "duplicate definition of memory 'a' "},
            {data("gpr", 0x1000, 0x10ff), "duplicate definition of memory 'gpr' "},
            {code("gpr", 0x1000, 0x10ff), "duplicate definition of memory 'gpr' "},
            {share("sh", 0x300, 0x30f), ""},
            {share("sh", 0x400, 0x40f), ""},
            {share("sh", 0x500, 0x51f), "inconsistent length definitions of SHAREBANK 'sh' "},
            {share("sh", 0x408, 0x417), "memory 'sh' overlaps memory 'sh' "},
            {share("gpr", 0x600, 0x60f), "duplicate definition of memory 'gpr' "},
            {access("sh", 0x700, 0x70f), "duplicate definition of memory 'sh' "},
            {data("GPR", 0x800, 0x800), ""},
            {access("one", 0x800, 0x8ff), "memory 'one' overlaps memory 'GPR' "}});
  // The data banks are searched before the access banks, whatever the order.
  runSteps({{access("acc", 0, 95), ""},
            {data("d0", 256, 511), ""},
            {data("d1", 0, 511), "memory 'd1' overlaps memory 'd0' "}});
}

// A stack needs a RAM memory that already exists, and an access bank counts for this even though
// the text names only two kinds. Once a stack exists, a second one is refused as a repeat before
// its memory name is checked. For a section, a repeated name wins over undefined memories, and the
// ROM name is checked before the RAM name. An empty name on either side is not checked. Section
// names are case-sensitive, so "S" is accepted after "s".
TEST(LinkerClient, SectionsAndStack) {
  runSteps({{stack(4, "gpr"), "undefined DATABANK/SHAREBANK 'gpr' for STACK. "},
            {code("page", 0, 0xff), ""},
            {data("gpr", 0, 0xff), ""},
            {access("acc", 0x100, 0x15f), ""},
            {stack(4, "page"), "undefined DATABANK/SHAREBANK 'page' for STACK. "},
            {stack(4, "acc"), ""},
            {stack(4, "nowhere"), "multiple STACK definitions "},
            {section("s", "gpr", ""), "undefined CODEPAGE 'gpr' for SECTION 's' "},
            {section("s", "", "page"), "undefined DATABANK/SHAREBANK 'page' for SECTION 's' "},
            {section("s", "x", "y"), "undefined CODEPAGE 'x' for SECTION 's' "},
            {section("s", "page", "gpr"), ""},
            {section("s", "x", "y"), "duplicate definitions of SECTION 's' "},
            {section("S", "page", ""), ""}});
}

// Object and library names are compared exactly as written, so "a.o", "A.o" and "dir/a.o" are
// three files. The object list and the library list are kept apart. A heap size of 0 still counts
// as declared. A repeated map file is refused even with the same name. Each "multiple" text quotes
// the first value and then the new one.
TEST(LinkerClient, FilesAndSizes) {
  // Each lambda is wrapped in a Call so it fits in the Step field.
  auto object = [](const char* f) {
    return Call([=](Linker& l, std::string& e) { return l.AddObjectFile(f, e); });
  };
  auto library = [](const char* f) {
    return Call([=](Linker& l, std::string& e) { return l.AddLibraryFile(f, e); });
  };
  auto heap = [](uint32_t s) {
    return Call([=](Linker& l, std::string& e) { return l.AddMinHeapSize(s, e); });
  };
  auto map = [](const char* f) {
    return Call([=](Linker& l, std::string& e) { return l.AddMapFile(f, e); });
  };
  auto output = [](const char* f) {
    return Call([=](Linker& l, std::string& e) { return l.AddOutputFile(f, e); });
  };
  runSteps({{object("a.o"), ""},
            {object("A.o"), ""},
            {object("dir/a.o"), ""},
            {library("a.o"), ""},
            {object("a.o"), "mutliple inclusion of object file 'a.o' "},
            {library("a.o"), "mutliple inclusion of library file 'a.o' "},
            {heap(0), ""},
            {heap(64), "multiple min heap sizes declared: '0', '64'"},
            {map("x.map"), ""},
            {map("x.map"), "multiple map files declared: 'x.map', 'x.map'"},
            {output("a.out"), ""},
            {output("b.out"), "multiple output files declared: 'a.out', 'b.out'"}});
}

}  // namespace
