// Object mode (/o): the object file read back and verified by the object
// file support, and its time stamp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assembler/object_writer.h"
#include "objfile/cofffile.h"
#include "objfile/error.h"
#include "tests/assembler/program_run.h"
#include "tests/support/cli.h"

namespace {

using testsupport::TempDir;

testsupport::CliResult assemble(const TempDir& dir, const std::vector<std::string>& args) {
  return asmtest::runAssembler(dir, args);
}

std::unique_ptr<Coff> readObject(const std::string& path) {
  Error::quiet(false);
  return std::unique_ptr<Coff>(Coff::make(path));
}

// Copies a field of a packed record (gtest would bind a misaligned reference).
template <class T>
T value(T field) {
  return field;
}

std::string symbolName(const Coff& c, size_t index) { return Coff::getName(c.cSymbols[index], c.cStrings); }

const char* const kDurnxProgram =
    "        processor durnx\n"
    "        extern  far_away\n"
    "        udata\n"
    "buffer  res     4\n"
    "        code\n"
    "start   call    far_away\n"
    "        movlw   5\n"
    "a_long_label\n"
    "        goto    start\n"
    "        global  start\n"
    "        end\n";

TEST(ObjectFile, DurnxProgramReadsBackAndVerifies) {
  TempDir dir;
  dir.write("r.asm", kDurnxProgram);
  auto r = assemble(dir, {"r.asm", "/q", "/o"});
  ASSERT_EQ(r.status, 0) << r.out << r.err << dir.read("r.ERR");
  // Object mode leaves no COD and no hex file.
  EXPECT_FALSE(dir.exists("r.COD"));
  EXPECT_FALSE(dir.exists("r.HEX"));
  auto obj = readObject(dir.file("r.O"));
  ASSERT_TRUE(obj);
  EXPECT_TRUE(obj->verify());

  EXPECT_EQ(value(obj->cFileHdr.f_magic), 0x1234);
  EXPECT_EQ(value(obj->cFileHdr.f_nscns), 2);
  // The run's start: SOURCE_DATE_EPOCH=0 in tests.
  EXPECT_EQ(value(obj->cFileHdr.f_timdat), 0u);
  EXPECT_EQ(value(obj->cFileHdr.f_opthdr), 16);
  EXPECT_EQ(value(obj->cFileHdr.f_flags), 0x8000);  // a family name, not one device
  EXPECT_EQ(value(obj->cOptHdr.magic), 0x5678);
  EXPECT_EQ(value(obj->cOptHdr.vstamp), 1);
  EXPECT_EQ(value(obj->cOptHdr.proc_type), 0x8452u);
  EXPECT_EQ(value(obj->cOptHdr.rom_width_bits), 8u);
  EXPECT_EQ(value(obj->cOptHdr.ram_width_bits), 8u);

  // Symbols in pass-1 order: .file with its aux entry, the EXTERN name, the
  // udata section with its aux entry, its label, the code section, its two
  // labels, and the main file's .eof.
  ASSERT_EQ(obj->cSymbols.size(), 11u);
  EXPECT_EQ(value(obj->cFileHdr.f_nsyms), 11u);
  EXPECT_EQ(symbolName(*obj, 0), ".file");
  EXPECT_EQ(value(obj->cSymbols[0].n_sclass), 103);
  EXPECT_EQ(value(obj->cSymbols[0].n_scnum), -2);
  EXPECT_EQ(Coff::getName(obj->cSymbols[1].aux.x_file, obj->cStrings), dir.file("r.asm"));
  EXPECT_EQ(value(obj->cSymbols[1].aux.x_file.x_incline), 0u);
  EXPECT_EQ(symbolName(*obj, 2), "far_away");  // 8 characters: in the string table
  EXPECT_EQ(value(obj->cSymbols[2].n_scnum), 0);
  EXPECT_EQ(value(obj->cSymbols[2].n_sclass), 2);
  EXPECT_EQ(value(obj->cSymbols[3].n_sclass), 109);
  EXPECT_EQ(value(obj->cSymbols[3].n_numaux), 1);
  EXPECT_EQ(value(obj->cSymbols[4].aux.x_scn.x_scnlen), 4u);  // the final size
  EXPECT_EQ(symbolName(*obj, 5), "buffer");
  EXPECT_EQ(value(obj->cSymbols[5].n_sclass), 3);  // a label in a data section
  EXPECT_EQ(value(obj->cSymbols[5].n_scnum), 1);
  EXPECT_EQ(value(obj->cSymbols[6].n_scnum), 2);
  EXPECT_EQ(value(obj->cSymbols[7].aux.x_scn.x_nreloc), 4);
  EXPECT_EQ(value(obj->cSymbols[7].aux.x_scn.x_nlinno), 5);
  EXPECT_EQ(symbolName(*obj, 8), "start");
  EXPECT_EQ(value(obj->cSymbols[8].n_sclass), 2);  // made global after its definition
  EXPECT_EQ(symbolName(*obj, 9), "a_long_label");
  EXPECT_EQ(value(obj->cSymbols[9].n_sclass), 6);
  EXPECT_EQ(value(obj->cSymbols[9].n_value), 6u);
  EXPECT_EQ(symbolName(*obj, 10), ".eof");

  // Sections: the udata one has a size but no raw data; the code section's
  // data are the five words, low byte first.
  std::string udata = obj->cScnNum.at(1), code = obj->cScnNum.at(2);
  EXPECT_EQ(value(obj->cScnHdr.at(udata).s_size), 4u);
  EXPECT_EQ(value(obj->cScnHdr.at(udata).s_scnptr), 0u);
  EXPECT_EQ(value(obj->cScnHdr.at(udata).s_relptr), 0u);
  EXPECT_EQ(value(obj->cScnHdr.at(code).s_size), 10u);
  EXPECT_EQ(value(obj->cScnHdr.at(code).s_flags), 0x20u);
  const Data& bytes = obj->cRawData.at(code);
  ASSERT_EQ(bytes.size(), 10u);
  EXPECT_EQ(bytes.bytes()[4], 0x05);
  EXPECT_EQ(bytes.bytes()[5], 0x0E);

  // A CALL and a GOTO each carry their type and type 14 two bytes on.
  std::vector<std::vector<uint32_t>> relocs;
  for (const reloc& e : obj->cRelocs.at(code))
    relocs.push_back({e.r_vaddr, e.r_symndx, static_cast<uint32_t>(e.r_type)});
  EXPECT_EQ(relocs, (std::vector<std::vector<uint32_t>>{{0, 2, 1}, {2, 2, 14}, {6, 8, 2}, {8, 8, 14}}));
  std::vector<std::vector<uint32_t>> lines;
  for (const coff_lineno& l : obj->cLineNums.at(code)) lines.push_back({l.l_srcndx, l.l_lnno, l.l_paddr});
  EXPECT_EQ(lines, (std::vector<std::vector<uint32_t>>{{0, 6, 0}, {0, 6, 2}, {0, 7, 4}, {0, 9, 6}, {0, 9, 8}}));
}

TEST(ObjectFile, LinksAndItsCallIsPatched) {
  TempDir dir;
  dir.write("r.asm",
            "        processor durnx\n"
            "        code    0x100\n"
            "start   call    target\n"
            "        goto    start\n"
            "target  return\n"
            "        end\n");
  ASSERT_EQ(assemble(dir, {"r.asm", "/q", "/o"}).status, 0) << dir.read("r.ERR");
  dir.write("t.lkr", "CODEPAGE NAME=page START=0 END=0x7FFF\nDATABANK NAME=gpr START=0x60 END=0x7F\nFILES r.O\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  auto link = testsupport::runTool("_bandor", {"t.lkr", "/o", "x.out"}, options);
  ASSERT_EQ(link.status, 0) << link.out << link.err;
  auto linked = readObject(dir.file("x.out"));
  ASSERT_TRUE(linked);
  EXPECT_TRUE(linked->verify());
  // At byte address 100: CALL word 84 (EC84 F000), GOTO word 80 (EF80
  // F000), RETURN (0012).
  std::string name;
  for (const auto& section : linked->cScnHdr)
    if (section.second.s_paddr == 0x100) name = section.first;
  ASSERT_FALSE(name.empty());
  const Data& code = linked->cRawData.at(name);
  std::vector<uint8_t> bytes(code.bytes(), code.bytes() + code.size());
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x84, 0xEC, 0x00, 0xF0, 0x80, 0xEF, 0x00, 0xF0, 0x12, 0x00}));
}

// A reset vector made with ORG: the object carries it as an absolute section
// that the linker keeps at its address.
TEST(ObjectFile, OrgVectorLinksInPlace) {
  TempDir dir;
  dir.write("v.asm",
            "        processor durnx\n"
            "        org     0\n"
            "        goto    main\n"
            "        code\n"
            "main    nop\n"
            "        end\n");
  auto r = assemble(dir, {"v.asm", "/q", "/o"});
  ASSERT_EQ(r.status, 0) << dir.read("v.ERR");
  EXPECT_EQ(dir.read("v.ERR"), "");
  dir.write("t.lkr", "CODEPAGE NAME=vec START=0 END=0x29 PROTECTED\nCODEPAGE NAME=page START=0x2A END=0x7FFF\n"
                     "DATABANK NAME=gpr START=0x60 END=0x7F\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  auto link = testsupport::runTool("_bandor", {"t.lkr", "v.O", "/o", "v.out"}, options);
  ASSERT_EQ(link.status, 0) << link.out;
  auto linked = readObject(dir.file("v.out"));
  ASSERT_TRUE(linked);
  ASSERT_TRUE(linked->cRawData.count(".org_0"));
  EXPECT_EQ(value(linked->cScnHdr.at(".org_0").s_paddr), 0u);
  // The initialised-data table takes 0x2A; main follows at 0x2C (word 0x16): GOTO is EF16 F000.
  const Data& vector = linked->cRawData.at(".org_0");
  EXPECT_EQ(std::vector<uint8_t>(vector.bytes(), vector.bytes() + vector.size()),
            (std::vector<uint8_t>{0x16, 0xEF, 0x00, 0xF0}));
}

TEST(ObjectFile, NamesInlineAndInTheStringTable) {
  TempDir dir;
  dir.write("r.asm",
            "        processor durnx\n"
            "my_code_section code\n"
            "seven_c nop\n"
            "eight_ch nop\n"
            "        end\n");
  ASSERT_EQ(assemble(dir, {"r.asm", "/q", "/o"}).status, 0) << dir.read("r.ERR");
  auto obj = readObject(dir.file("r.O"));
  ASSERT_TRUE(obj);
  EXPECT_TRUE(obj->verify());
  ASSERT_EQ(obj->cScnNum.at(1), "my_code_section");
  const scnhdr& header = obj->cScnHdr.at("my_code_section");
  // The header names the section first, then its symbol: two copies.
  EXPECT_EQ(value(header._s_zeroes), 0u);
  EXPECT_EQ(value(header._s_offset), 4u + dir.file("r.asm").size() + 1);
  EXPECT_EQ(value(obj->cSymbols[2]._n_offset), value(header._s_offset) + 16);
  EXPECT_EQ(symbolName(*obj, 2), "my_code_section");
  // Seven characters stay in the entry; eight go to the string table.
  EXPECT_EQ(std::string(obj->cSymbols[4]._n_name, 7), "seven_c");
  EXPECT_EQ(value(obj->cSymbols[5]._n_zeroes), 0u);
  EXPECT_EQ(symbolName(*obj, 5), "eight_ch");
}

TEST(ObjectFile, IncludeFilesAndListingMarks) {
  TempDir dir;
  dir.write("part.inc", "        nop\n");
  dir.write("r.asm",
            "        processor durnx\n"
            "        code\n"
            "        nolist\n"
            "        include \"part.inc\"\n"
            "        list\n"
            "        end\n");
  ASSERT_EQ(assemble(dir, {"r.asm", "/q", "/o"}).status, 0);
  auto obj = readObject(dir.file("r.O"));
  ASSERT_TRUE(obj);
  EXPECT_TRUE(obj->verify());
  // .file, aux, section, aux, .nolist (line 3), .file of the include with
  // its INCLUDE line, aux, .eof of the include, .list (line 5), .eof.
  std::vector<std::string> names;
  for (size_t i = 0; i < obj->cSymbols.size(); ++i) names.push_back(obj->cAuxKinds[i] ? "aux" : symbolName(*obj, i));
  EXPECT_EQ(names, (std::vector<std::string>{".file", "aux", names[2], "aux", ".nolist", ".file", "aux", ".eof", ".list",
                                             ".eof"}));
  EXPECT_EQ(value(obj->cSymbols[4].n_value), 3u);
  EXPECT_EQ(value(obj->cSymbols[4].n_sclass), 108);
  EXPECT_EQ(value(obj->cSymbols[6].aux.x_file.x_incline), 4u);
  EXPECT_EQ(value(obj->cSymbols[8].n_value), 5u);
  // The include's word carries the include's .file index and its own line.
  const coff_lineno& line = obj->cLineNums.at(obj->cScnNum.at(1)).front();
  EXPECT_EQ(value(line.l_srcndx), 5u);
  EXPECT_EQ(value(line.l_lnno), 1);
}

TEST(ObjectFile, ErrorsLeaveNoObject) {
  TempDir dir;
  // A label outside every section: error 150, and the object is removed.
  dir.write("r.asm", "        processor durnx\nhere    nop\n        end\n");
  auto r = assemble(dir, {"r.asm", "/q", "/o"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(dir.read("r.ERR").find("[150]"), std::string::npos) << dir.read("r.ERR");
  EXPECT_FALSE(dir.exists("r.O"));
  EXPECT_FALSE(dir.exists("r.COD"));
}

// The time stamp is the true time whatever the zone: no TZ (which once
// meant five hours more), a zone west or east of Greenwich, or UTC.
TEST(ObjectFile, TimeStampIsTheStartTimeInEveryZone) {
  const uint32_t kStart = 1700000000;  // 2023-11-14 22:13:20 UTC
  const std::vector<std::pair<std::string, std::string>> zones = {
      {"", ""}, {"TZ", "EST05"}, {"TZ", "CET-1"}, {"TZ", "UTC"}};
  for (const auto& zone : zones) {
    TempDir dir;
    dir.write("r.asm", kDurnxProgram);
    testsupport::CliOptions options;
    options.workingDirectory = dir.path();
    options.environment = {{"SOURCE_DATE_EPOCH", std::to_string(kStart)}};
    if (zone.first.empty())
      options.unsetEnvironment = {"TZ"};
    else
      options.environment.push_back(zone);
    auto r = testsupport::runTool("ostrelwin", {"r.asm", "/q", "/o"}, options);
    ASSERT_EQ(r.status, 0) << zone.second << r.out << r.err;
    auto obj = readObject(dir.file("r.O"));
    ASSERT_TRUE(obj);
    EXPECT_EQ(value(obj->cFileHdr.f_timdat), kStart) << "TZ=" << zone.second;
  }
}

}  // namespace
