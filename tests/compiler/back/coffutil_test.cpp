// The compiler's object model: file layout and writing.
#include "compiler/back/coffutil.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "objfile/cofffile.h"
#include "tests/support/cli.h"

namespace {

coff_scn_t codeSection(uint32_t bytes, uint16_t relocs, uint16_t lines) {
  coff_scn_t scn{};
  std::memcpy(scn.header._s_name, ".code", 5);
  scn.header.s_flags = set_scn_flags(Coff::SCN_CODE, false, false, false, false);
  scn.header.s_size = bytes;
  scn.data.assign(bytes, 0);
  scn.header.s_nreloc = relocs;
  scn.relocs.assign(relocs, reloc{0, 0, 0, RELOCT_GOTO});
  scn.header.s_nlnno = lines;
  scn.lines.assign(lines, coff_lineno{});
  return scn;
}

// The object library reads the file, accepts it and writes the same bytes.
void expectReadBack(const testsupport::TempDir& dir, const std::string& name) {
  std::unique_ptr<Coff> back(Coff::make(dir.file(name)));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->verify());
  back->cFileName = dir.file("again.o");
  back->preWrite();
  ASSERT_TRUE(back->write());
  EXPECT_EQ(dir.read("again.o"), dir.read(name));
}

// A string table holding only its length word.
std::vector<uint8_t> emptyStrings() { return {4, 0, 0, 0}; }

// One code section of 6 bytes, 2 relocations and 3 line records, 20 symbol
// slots and an empty string table.
coff_file_t layoutExample(const std::string& name) {
  coff_file_t coff = coff_create();
  coff.name = name;
  coff.sections.push_back(codeSection(6, 2, 3));
  coff.fileHeader.f_nscns = 1;
  syment label{};
  label._n_name[0] = 'l';
  label.n_sclass = C_LABEL;
  coff.symbols.assign(20, label);
  coff.fileHeader.f_nsyms = 20;
  coff.strings = emptyStrings();
  return coff;
}

TEST(CoffLayout, PositionsFollowOneAnother) {
  coff_file_t coff = layoutExample("x.o");
  coff.fileHeader.f_magic = 7;  // whatever the builder set
  coff.fileHeader.f_opthdr = 3;
  setenv("SOURCE_DATE_EPOCH", "1234567", 1);
  coff_preWrite(coff);
  const scnhdr& h = coff.sections[0].header;
  EXPECT_EQ(+h.s_scnptr, 76u);
  EXPECT_EQ(+h.s_relptr, 82u);
  EXPECT_EQ(+h.s_lnnoptr, 106u);
  EXPECT_EQ(+coff.fileHeader.f_symptr, 154u);
  EXPECT_EQ(+coff.fileHeader.f_magic, COFF_MAGIC);
  EXPECT_EQ(+coff.fileHeader.f_opthdr, 16);
  EXPECT_EQ(+coff.fileHeader.f_timdat, 1234567u);
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  coff_preWrite(coff);

  testsupport::TempDir dir;
  coff.name = dir.file("x.o");
  EXPECT_EQ(coff_write(coff), "");
  const std::string file = dir.read("x.o");
  ASSERT_EQ(file.size(), 518u);
  EXPECT_EQ(file.substr(514), std::string("\4\0\0\0", 4));  // the string table last
  expectReadBack(dir, "x.o");
}

// Sections without file bytes, empty lists and an empty symbol table get
// no positions; the string table is written all the same.
TEST(CoffLayout, EmptyPartsGetNoPosition) {
  coff_file_t coff = coff_create();
  coff_scn_t bss{};
  std::memcpy(bss.header._s_name, ".bss", 4);
  bss.header.s_flags = set_scn_flags(Coff::SCN_UDATA, false, false, false, false);
  bss.header.s_size = 10;
  bss.header.s_nreloc = 1;
  bss.relocs.push_back(reloc{});
  coff_scn_t act{};
  std::memcpy(act.header._s_name, ".act", 4);
  act.header.s_flags = set_scn_flags(Coff::SCN_ACTREC, false, false, false, false);
  act.header.s_size = 4;
  coff_scn_t empty = codeSection(0, 0, 0);
  coff.sections = {bss, act, empty};
  coff.fileHeader.f_nscns = 3;
  coff.strings = emptyStrings();
  coff_preWrite(coff);
  const uint32_t afterHeaders = 36 + 3 * 40;
  EXPECT_EQ(+coff.sections[0].header.s_scnptr, 0u);
  EXPECT_EQ(+coff.sections[0].header.s_relptr, afterHeaders);
  EXPECT_EQ(+coff.sections[1].header.s_scnptr, 0u);
  for (const coff_scn_t& scn : {coff.sections[1], coff.sections[2]}) {
    EXPECT_EQ(+scn.header.s_relptr, 0u);
    EXPECT_EQ(+scn.header.s_lnnoptr, 0u);
  }
  EXPECT_EQ(+coff.sections[2].header.s_scnptr, 0u);
  EXPECT_EQ(+coff.fileHeader.f_symptr, 0u);

  // Without relocations, which would name symbols, the file is the headers
  // and the string table.
  coff.sections[0].header.s_nreloc = 0;
  coff.sections[0].relocs.clear();
  coff_preWrite(coff);
  testsupport::TempDir dir;
  coff.name = dir.file("x.o");
  ASSERT_EQ(coff_write(coff), "");
  const std::string file = dir.read("x.o");
  ASSERT_EQ(file.size(), afterHeaders + 4);
  EXPECT_EQ(file.substr(afterHeaders), std::string("\4\0\0\0", 4));
  expectReadBack(dir, "x.o");
}

// A function's aux entry points at the first line record that carries the
// function's index, though no record has the function flag; a function
// with no such record keeps what it had.
TEST(CoffLayout, FunctionAuxPointsAtItsFirstLineRecord) {
  coff_file_t coff = layoutExample("x.o");
  syment fcn{};
  std::memcpy(fcn._n_name, "f", 1);
  fcn.n_scnum = 1;
  fcn.n_type = DT_FCN << 4;
  fcn.n_sclass = C_EXT;
  fcn.n_numaux = 1;
  coff.symbols[4] = fcn;
  coff.symbols[10] = fcn;
  coff.symbols[11].aux.x_fcn.x_lnnoptr = 0;
  coff.sections[0].lines[0].l_fcnndx = 9;
  coff.sections[0].lines[1].l_fcnndx = 4;
  coff.sections[0].lines[2].l_fcnndx = 4;
  coff_preWrite(coff);
  EXPECT_EQ(+coff.symbols[5].aux.x_fcn.x_lnnoptr, 106u + 16u);
  EXPECT_EQ(+coff.symbols[11].aux.x_fcn.x_lnnoptr, 0u);
}

TEST(CoffWrite, AFileThatCannotBeOpenedIsReported) {
  coff_file_t coff = layoutExample("/nonexistent-dir/x.o");
  coff_preWrite(coff);
  EXPECT_EQ(coff_write(coff), "Could not open file '/nonexistent-dir/x.o'.");
}

TEST(CoffWrite, AFullDeviceFailsAtTheFirstPart) {
  coff_file_t coff = layoutExample("/dev/full");
  coff_preWrite(coff);
  EXPECT_EQ(coff_write(coff), "File '/dev/full' could not write COFF file header.");
}

// A file that grows past the size limit fails in the relocations (bytes 82
// to 106) and is removed rather than left half-written.
TEST(CoffWrite, APartialFileIsRemoved) {
  testsupport::TempDir dir;
  coff_file_t coff = layoutExample(dir.file("x.o"));
  coff_preWrite(coff);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string problem = coff_write(coff);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(problem, "File '" + coff.name + "' could not write COFF relocation entries.");
  EXPECT_FALSE(dir.exists("x.o"));
}

TEST(CoffSectionFlags, KindsAndAttributes) {
  const struct {
    int kind;
    bool absolute, share, overlay, access;
    uint32_t flags;
  } cases[] = {
      {Coff::SCN_CODE, false, false, false, false, 0x20},
      {Coff::SCN_IDATA, true, false, false, true, 0x9040},
      {Coff::SCN_UDATA, false, true, true, false, 0x6080},
      {Coff::SCN_ROMDATA, false, false, false, false, 0x100},
      {Coff::SCN_ACTREC, false, false, false, false, 0x10000},
  };
  for (const auto& c : cases) {
    const uint32_t flags = set_scn_flags(c.kind, c.absolute, c.share, c.overlay, c.access);
    EXPECT_EQ(flags, c.flags) << c.kind;
    scnhdr h{};
    h.s_flags = flags;
    EXPECT_EQ(Coff::getScnType(h), c.kind);
  }
}

}  // namespace
