// The map file and the error map file, compared whole with a fixed clock.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "linker/linker.h"
#include "linker/mapfile.h"
#include "objfile/error.h"
#include "tests/linker/recording_client.h"
#include "tests/support/cli.h"

namespace {

// A linked object made by hand: sections and symbols with what the map
// file reads of them.
class OutputBuilder {
 public:
  explicit OutputBuilder(uint16_t procType) { coff.cOptHdr.proc_type = procType; }

  OutputBuilder& section(const std::string& name, uint32_t address, uint32_t size, uint32_t flags) {
    scnhdr h;
    std::memset(&h, 0, sizeof h);
    h.s_paddr = h.s_vaddr = address;
    h.s_size = size;
    h.s_flags = flags;
    coff.cScnNum[int32_t(coff.cScnNum.size() + 1)] = name;
    coff.cScnHdr[name] = h;
    return *this;
  }

  OutputBuilder& symbol(const std::string& name, uint32_t value, int16_t scnum, int8_t sclass,
                        uint16_t type = 0, const std::string& auxFile = "") {
    syment s;
    std::memset(&s, 0, sizeof s);
    std::strncpy(s._n_name, name.c_str(), 8);
    s.n_value = value;
    s.n_scnum = scnum;
    s.n_sclass = sclass;
    s.n_type = type;
    s.n_numaux = auxFile.empty() ? 0 : 1;
    coff.cSymbols.push_back(s);
    if (!auxFile.empty()) {
      syment aux;
      std::memset(&aux, 0, sizeof aux);
      aux.aux.x_file.x_offset = string(auxFile);
      coff.cSymbols.push_back(aux);
    }
    return *this;
  }

  int32_t string(const std::string& text) {
    int32_t offset = 4;
    for (const auto& entry : coff.cStrings) offset = entry.first + int32_t(entry.second.size()) + 1;
    coff.cStrings[offset] = text;
    return offset;
  }

  Coff coff;
};

const uint16_t brinxDevice = 0x6C40;  // 14-bit program words: two bytes a location

const char* const goldenMap =
    "BANDOR 3.40, Linker\n"
    "Linker Map File - Created Thu Jan  1 00:00:00 1970\n"
    "\n"
    "                                 Section Info\n"
    "                  Section       Type    Address   Location Size(Bytes)\n"
    "                ---------  ---------  ---------  ---------  ---------\n"
    "                    .code       code   0x000100    program   0x000005\n"
    "                   .code2       code   0x000103    program   0x000004\n"
    "                   .cinit    romdata   0x000200    program   0x000000\n"
    "                     .big       code 0x01000000    program   0x020002\n"
    "                   .udata      udata   0x000020       data   0x000010\n"
    "                    a.o:f     actrec   0x000030       data   0x000004\n"
    "\n"
    "\n"
    "\n"
    "                              Program Memory Usage \n"
    "                               Start         End      \n"
    "                           ---------   ---------      \n"
    "                            0x000100    0x000104      \n"
    "                          0x01000000  0x01010000      \n"
    "            65542 out of 131072 program addresses used, program memory utilization is 50%\n"
    "\n"
    "\n"
    "\n"
    "                              Symbols - Sorted by Name\n"
    "                     Name    Address   Location    Storage File                     \n"
    "                ---------  ---------  ---------  --------- ---------                \n"
    "                    Alpha   0x000103    program     static a.c                      \n"
    "                     main   0x000100    program     extern a.c                      \n"
    "                     tail   0x000028       data     extern                          \n"
    "                     zeta   0x000020       data     static a.c                      \n"
    "\n"
    "\n"
    "\n"
    "                              Symbols - Sorted by Address\n"
    "                     Name    Address   Location    Storage File                     \n"
    "                ---------  ---------  ---------  --------- ---------                \n"
    "                     main   0x000100    program     extern a.c                      \n"
    "                    Alpha   0x000103    program     static a.c                      \n"
    "                     zeta   0x000020       data     static a.c                      \n"
    "                     tail   0x000028       data     extern                          \n"
    "\n"
    "\n"
    ;

TEST(MapFile, GoldenFile) {
  OutputBuilder out(brinxDevice);
  out.section(".code", 0x100, 5, STYP_TEXT)
      .section(".udata", 0x20, 0x10, STYP_BSS)
      .section(".code2", 0x103, 4, STYP_TEXT)
      .section(".big", 0x1000000, 0x20002, STYP_TEXT | STYP_ABS)
      .section(".cinit", 0x200, 0, STYP_DATA_ROM)
      .section("/src/a.o:f", 0x30, 4, STYP_ACTREC);
  out.symbol(".file", 0, N_DEBUG, C_FILE, 0, "a.c")
      .symbol("main", 0x100, 1, C_EXT, DT_FCN << 4)
      .symbol("zeta", 0x20, 2, C_STAT)
      .symbol("Alpha", 0x103, 3, C_LABEL)
      .symbol("undef", 0, N_UNDEF, C_EXT)
      .symbol(".eof", 0, N_DEBUG, C_EOF)
      .symbol("tail", 0x28, 2, C_EXT);
  linkertest::fixedClock();
  testsupport::TempDir dir;
  ASSERT_TRUE(MapFile::write(dir.file("a.map"), out.coff, 0x20000));
  EXPECT_EQ(dir.read("a.map"), goldenMap);
}

TEST(MapFile, UsageRowsAndUtilization) {
  struct Case {
    std::vector<std::pair<uint32_t, uint32_t>> sections;  // address, bytes
    uint64_t progMemSize;
    const char* rows;
  } cases[] = {
      // Two bytes a location: 5 bytes at 0x100 take 0x100-0x102.
      {{{0x100, 5}, {0x104, 2}}, 3, "0x000100 0x000102|0x000104 0x000104|4 of 3: 100%"},
      {{{0x100, 2}}, 3, "0x000100 0x000100|1 of 3: 33%"},
      {{{0x100, 4}}, 3, "0x000100 0x000101|2 of 3: 66%"},
      {{{0x100, 0}}, 0, "0 of 0: 100%"},
      {{{0x100, 4}, {0x100, 2}}, 100, "0x000100 0x000101|0x000100 0x000100|3 of 100: 3%"},
  };
  for (const auto& c : cases) {
    OutputBuilder out(brinxDevice);
    for (const auto& s : c.sections)
      out.section(".s" + std::to_string(out.coff.cScnNum.size()), s.first, s.second, STYP_TEXT);
    testsupport::TempDir dir;
    ASSERT_TRUE(MapFile::write(dir.file("a.map"), out.coff, c.progMemSize));
    std::istringstream text(dir.read("a.map"));
    std::string line, summary, start, end;
    bool inBlock = false;
    while (std::getline(text, line)) {
      if (line.find("Program Memory Usage") != std::string::npos) inBlock = true;
      if (!inBlock || line.find("0x") == std::string::npos) {
        if (inBlock && line.find(" out of ") != std::string::npos) {
          std::istringstream words(line);
          std::string used, of, total, rest;
          words >> used >> of >> of >> total;
          summary += used + " of " + total + ": " + line.substr(line.rfind(' ') + 1);
          break;
        }
        continue;
      }
      std::istringstream words(line);
      words >> start >> end;
      summary += start + " " + end + "|";
    }
    EXPECT_EQ(summary, c.rows);
  }
}

TEST(MapFile, WriteFailuresAreReported) {
  OutputBuilder out(brinxDevice);
  testsupport::TempDir dir;
  int errors = Error::errors();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(MapFile::write(dir.path(), out.coff, 0));
  EXPECT_FALSE(MapFile::write("/dev/full", out.coff, 0));
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "Error - Could not open map file '" + dir.path() + "' for writing.\n"
                     "Error - Could not write map file '/dev/full'.\n");
  EXPECT_EQ(Error::errors(), errors + 2);
}

}  // namespace
