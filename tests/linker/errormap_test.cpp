// The error map file and the debug dumps of the linker's records.
#include <gtest/gtest.h>

#include <sstream>

#include "linker/linker.h"
#include "linker/secinfo.h"
#include "tests/linker/recording_client.h"
#include "tests/support/cli.h"

namespace {

// Memory kinds are listed in a fixed order, and a kind with no memories gets only its heading.
// Each memory row ends with a blank line. The protected flag and the fill value do not appear in
// this map.
const std::string goldenErrorMap =
    std::string(linkertest::errorMapHeading) +
    "CODEPAGES:\n"
    "    Memory      Start        End              Section    Address Size(Bytes)\n"
    " ---------  ---------  ---------            ---------  ---------  ---------\n"
    "      page     0x0000     0x7fff                                           \n"
    "\n"
    "\n"
    "SHAREBANKS:\n"
    "\n"
    "DATABANKS:\n"
    "    Memory      Start        End              Section    Address Size(Bytes)\n"
    " ---------  ---------  ---------            ---------  ---------  ---------\n"
    "      gpr0     0x0080     0x00ff                                           \n"
    "\n"
    "      gpr1     0x0100     0x01ff                                           \n"
    "\n"
    "\n"
    "ACCESSBANKS:\n"
    "    Memory      Start        End              Section    Address Size(Bytes)\n"
    " ---------  ---------  ---------            ---------  ---------  ---------\n"
    "       acc     0x0000     0x005f                                           \n"
    "\n"
    "\n";

// A bank above 0xffff is shown with six-digit addresses. Sections are shown by address, not in the
// order they were allocated (.a first), and only the first row carries the memory's columns.
// Activation records f and g share 0x60 and appear by name.
const char* const displayed =
    "    Memory      Start        End              Section    Address Size(Bytes)\n"
    " ---------  ---------  ---------            ---------  ---------  ---------\n"
    "      bank   0x010000   0x02ffff                   .b   0x010010     0x0010\n"
    "                                                 .big   0x010100   0x010000\n"
    "                                                   .a   0x02ff00     0x0100\n"
    "\n"
    "      recs     0x0060     0x007f                    f     0x0060     0x0004\n"
    "                                                    g     0x0060     0x0004\n"
    "\n";

TEST(ErrorMapFile, MemoriesWithoutSections) {
  linkertest::fixedClock();
  testsupport::TempDir dir;
  Linker linker;
  std::string error;
  ASSERT_TRUE(linker.AddCodePage(Memory("page", 0, 0x7fff, rom, false, true, "0x1234"), error));
  ASSERT_TRUE(linker.AddDataBank(Memory("gpr0", 0x80, 0xff, ram, false, false, ""), error));
  ASSERT_TRUE(linker.AddAccessBank(Memory("acc", 0, 0x5f, ram, true, false, ""), error));
  ASSERT_TRUE(linker.AddDataBank(Memory("gpr1", 0x100, 0x1ff, ram, false, false, ""), error));
  // No map file has been declared at this point.
  linker.writeErrorMapFile();  // no map file asked for: nothing written
  ASSERT_TRUE(linker.AddMapFile(dir.file("a.map"), error));
  linker.writeErrorMapFile();
  EXPECT_EQ(dir.read("a.map"), goldenErrorMap);
}

TEST(ErrorMapFile, SectionRowsInAddressOrderWithFullAddresses) {
  Memory bank("bank", 0x10000, 0x2ffff, ram, false, false, "");
  bank.setRangeWidths(8);
  bank.allocateAbsSection(".a", 0x2ff00, 0x100, false);
  bank.allocateAbsSection(".b", 0x10010, 0x10, false);
  bank.allocateAbsSection(".big", 0x10100, 0x10000, false);
  Memory recs("recs", 0x60, 0x7f, ram, false, false, "");
  recs.setRangeWidths(8);
  recs.allocateActRecs({{"g", 2}, {"f", 0}}, 4);
  std::ostringstream os;
  bank.display(os, true);
  recs.display(os, false);
  EXPECT_EQ(os.str(), displayed);
}

TEST(Dumps, RangesAndMemories) {
  Memory m("gpr", 0x100, 0x1ff, ram, true, false, "");
  m.setRangeWidths(8);
  // Ten bytes are taken from 0x100, giving 0x100..0x109. Each loaded section is placed at the
  // range's pc and moves it on: a.o takes 0x100..0x103, and b.o, of size 0, sits at 0x104 with no
  // end shown. The free range is reported with pc 0x10a, that is 0x100 + 10.
  m.allocateSection(".data", 10, false, 1);
  m.loadSection("a.o", ".data", 4);
  m.loadSection("b.o", ".data", 0);
  std::ostringstream os;
  m.print(os);
  EXPECT_EQ(os.str(),
            "Memory: name=gpr start=0x00000100 end=0x000001ff type=ram protected=1 hasFill=0 fill=\n"
            "          ---Allocated Ranges--- \n"
            "          Range:   allocName=.data start=0x00000100 size=0x0000000a end=0x00000109"
            " pc=0x00000104 type=ram isOverlay=0\n"
            "                    Loaded Section: file=a.o start=0x00000100 size=0x00000004"
            " end=0x00000103\n"
            "                    Loaded Section: file=b.o start=0x00000104 size=0x00000000\n"
            "          ---Unallocated Ranges--- \n"
            "          Range:    actRecs= end=0x000001ff pc=0x0000010a type=ram isOverlay=0\n");
  Range block(0x60, 0x20, ram, 8);
  std::vector<Range> pieces;
  // The activation record names are listed in name order, whatever order they were passed in.
  block.allocateActRecs({{"b", 0}, {"a", 2}}, 0x60, 0, pieces);
  os.str("");
  block.print(os);
  EXPECT_EQ(os.str(), "Range:    actRecs=a, b pc=0x00000060 type=ram isOverlay=0\n");
}

TEST(Dumps, Descriptions) {
  std::ostringstream os;
  SectionDesc("", "", "").print(os);
  SectionDesc(".code", "page", "").print(os);
  StackDesc(0, "").print(os);
  StackDesc(0xffffffff, "gpr").print(os);
  EXPECT_EQ(os.str(),
            "SectionDesc:  cName=, cLoadMemory=, cRunMemory=\n"
            "SectionDesc:  cName=.code, cLoadMemory=page, cRunMemory=\n"
            "StackDesc:  cSize=0x00000000, cRunMemory=\n"
            "StackDesc:  cSize=0xffffffff, cRunMemory=gpr\n");
  // Descriptions are ordered by name alone, byte by byte: upper case sorts before lower case, a
  // prefix sorts first, and 0x80 sorts after 'z'. Equality ignores the memory names, and for a
  // stack it ignores the RAM name.
  EXPECT_TRUE(SectionDesc("A", "", "") < SectionDesc("a", "", ""));
  EXPECT_TRUE(SectionDesc("ab", "x", "") < SectionDesc("abc", "", ""));
  EXPECT_TRUE(SectionDesc("a", "x", "") == SectionDesc("a", "", "y"));
  EXPECT_TRUE(SectionDesc("z", "", "") < SectionDesc("\x80", "", ""));
  EXPECT_TRUE(StackDesc(4, "a") == StackDesc(4, "b"));
}

TEST(Dumps, MapRows) {
  std::ostringstream os;
  SectionInfo("f", 0, 0, SectionInfo::dataMem, Coff::SCN_ACTREC, false, true, false).print(os);
  SymbolInfo("x", 0x20, SectionInfo::progMem, SymbolInfo::stat, SymbolInfo::variable, "a.c")
      .print(os);
  EXPECT_EQ(os.str(),
            "SectionInfo:\ncName=f\ncAddress=0x00000000\ncSize=0x00000000\ncLocation=dataMem\n"
            "cType=actrec\ncAbs=relocated\ncShared=shared\ncAccess=not access\n"
            "SymbolInfo: \ncName=x\ncAddress=0x00000020\ncLocation=progMem\ncStorageClass=stat\n"
            "cKind=variable\ncFile=a.c\n");
  SymbolInfo upper("B", 1, SectionInfo::progMem, SymbolInfo::ext, SymbolInfo::function, "");
  SymbolInfo lower("a", 1, SectionInfo::progMem, SymbolInfo::ext, SymbolInfo::function, "");
  // Name order puts "B" before "a", as byte order does. Neither of two equal addresses is less
  // than the other.
  EXPECT_TRUE(symbolinfo_name_less(upper, lower));
  EXPECT_FALSE(symbolinfo_address_less(upper, lower));
  EXPECT_FALSE(symbolinfo_address_less(lower, upper));
}

}  // namespace
