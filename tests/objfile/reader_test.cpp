/*
 * Tests reading objects from bytes, from a file at a base offset, by path and from a pipe. A
 * laid-out model must read back to identical bytes, and each truncation or bad pointer is refused
 * with its own one-line message and one counted error. A table mask limits which tables are built
 * without changing anything else. Later tests pin down the symbol walk, the string table, repeated
 * section names and conversion of old-format records. A section name missing from the string table
 * ends the process.
 */
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "tests/objfile/helpers.h"
#include "tests/support/cli.h"

using namespace objtest;
using ::testing::ExitedWithCode;

namespace {

using CoffPtr = std::unique_ptr<Coff>;

// Layout, read and layout again must give identical bytes, and a good read prints nothing.
TEST(Reader, RoundTripIsByteIdentical) {
  std::string first = layOut(richModel());
  CaptureStdout out;
  CoffPtr read(readBytes(first, "rich.o"));
  ASSERT_TRUE(read);
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(layOut(*read), first);

  EXPECT_EQ(read->cScnNum.at(2), "long_section_name");
  EXPECT_EQ(read->cRawData.at("long_section_name").size(), 3u);
  EXPECT_EQ(read->cRawData.at(".udata").size(), 5u);  // zeros for a section without bytes
  EXPECT_EQ(read->cRawData.at(".frame").size(), 2u);
  // One entry per symbol table slot: 0 for primary symbols and unclassified slots, otherwise the
  // aux kind; 23 entries for 23 symbols.
  EXPECT_EQ(read->cAuxKinds, (std::vector<int>{0, 1, 0, 5, 10, 0, 8, 0, 7, 0, 3, 0, 4, 0, 6,
                                               0, 9, 0, 11, 0, 2, 0, 0}));
  EXPECT_EQ(read->cStrings.at(22), "main.c");
  EXPECT_TRUE(read->verify());
}

TEST(Reader, ReadsByNameAndAtABase) {
  testsupport::TempDir dir;
  std::string object = layOut(richModel());
  // The object starts 1000 bytes into the file, and make is given that base.
  dir.write("lib.bin", std::string(1000, 'x') + object);
  FILE* file = std::fopen(dir.file("lib.bin").c_str(), "rb");
  CoffPtr member(Coff::make(file, 1000, "member.o"));
  ASSERT_TRUE(member);
  EXPECT_EQ(member->cFileName, "member.o");
  EXPECT_EQ(member->cRelocs.at(".code").size(), 2u);
  // make with a FILE leaves the stream open, so the caller closes it.
  EXPECT_EQ(std::fseek(file, 0, SEEK_SET), 0);  // still open
  std::fclose(file);

  dir.write("x.o", object);
  CoffPtr byName(Coff::make(dir.file("x.o")));
  ASSERT_TRUE(byName);
  // Read by path, the object's file name is the path as given.
  EXPECT_EQ(byName->cFileName, dir.file("x.o"));
}

// A name that is not a regular file (a pipe) is read the ordinary way and
// gives the same object as the file.
TEST(Reader, ReadsByNameFromAPipe) {
  testsupport::TempDir dir;
  const std::string object = layOut(richModel());
  const std::string fifo = dir.file("object.fifo");
  // Opening a FIFO for writing blocks until a reader opens it, so the writer runs on its own
  // thread and is joined after the read.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] {
    FILE* out = std::fopen(fifo.c_str(), "wb");
    if (!out) return;
    std::fwrite(object.data(), 1, object.size(), out);
    std::fclose(out);
  });
  CoffPtr read(Coff::make(fifo));
  writer.join();
  ASSERT_TRUE(read);
  EXPECT_EQ(layOut(*read), object);
}

// Each read failure has its own text; the object is refused.
TEST(Reader, FailuresNameWhatCouldNotBeRead) {
  const std::string good = layOut(richModel());
  // The symbol pointer and count sit at offsets 8 and 12 of the file header, and the string table
  // starts after nsyms entries of 18 bytes.
  const uint32_t symptr = get32(good, 8), nsyms = get32(good, 12);
  const size_t strings = symptr + 18 * nsyms;
  const size_t code = 36;  // first section header

  // Returns a copy of the good bytes with one 32-bit field replaced.
  auto withField32 = [&](size_t at, uint32_t v) {
    std::string b = good;
    put32(b, at, v);
    return b;
  };
  // A hand-made object whose only section header lies past the end.
  std::string shortHeaders = le16(0x1234) + le16(1) + le32(0) + le32(36) + le32(1) + le16(16) +
                             le16(0) + std::string(16, '\0') +
                             bytesOf(symbol("x", 0, 0, 0, C_EXT, 0)) + le32(4);

  // In a 40-byte section header, offsets 20, 24 and 28 hold the raw data, relocation and line
  // pointers; good.size() − 40 leaves too few bytes for three 16-byte lines, and good.size() − 20
  // too few for two 12-byte relocations. A string length of 3 is below the four bytes of the
  // length word.
  struct Case {
    std::string bytes;
    const char* ending;
  } cases[] = {
      {good.substr(0, 10), "' could not read file header."},
      {"!<arch>\n" + good, "' does not appear to be a valid COFF file."},
      {good.substr(0, 30), "' could not read optional file header."},
      {withField32(12, 0x10000000), "' could not read symbol table."},
      {good.substr(0, strings), "' could not read string table length."},
      {good.substr(0, good.size() - 1), "' could not read string table."},
      {withField32(strings, 3), "' could not read string table."},
      {shortHeaders, "' could not read section header."},
      {withField32(code + 20, 0x7FFFFFF0), "' could not read raw data."},
      {withField32(code + 28, static_cast<uint32_t>(good.size()) - 40),
       "' could not read line numbers."},
      {withField32(code + 24, static_cast<uint32_t>(good.size()) - 20),
       "' could not read relocation info."},
  };
  // Each case is refused, prints exactly one line naming the file, and raises the error count by
  // exactly one.
  for (const auto& c : cases) {
    CaptureStdout out;
    int errors = Error::errors();
    CoffPtr coff(readBytes(c.bytes, "bad.o"));
    EXPECT_FALSE(coff) << c.ending;
    EXPECT_EQ(out.text(), std::string("Error - Coff file 'bad.o") + c.ending + "\n");
    EXPECT_EQ(Error::errors(), errors + 1);
  }
  // A reader that builds no tables still checks them all.
  for (const auto& c : cases) {
    CaptureStdout out;
    // The same cases through the byte-view overload; only the message is checked here.
    FileBytes bytes{reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()};
    CoffPtr coff(Coff::make(bytes, "bad.o", Coff::NO_TABLES));
    EXPECT_FALSE(coff) << c.ending;
    EXPECT_EQ(out.text(), std::string("Error - Coff file 'bad.o") + c.ending + "\n");
  }

  CaptureStdout out;
  // A path that cannot be opened is refused with its own message.
  EXPECT_FALSE(Coff::make("/nonexistent/dir/x.o"));
  EXPECT_EQ(out.text(), "Error - Could not open Coff file '/nonexistent/dir/x.o' for reading.\n");
}

// Converters name the tables they use; the rest of the object is read alike.
TEST(Reader, BuildsOnlyTheTablesAskedFor) {
  const std::string bytes = layOut(richModel());
  const FileBytes file{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
  // With no mask every table is built; all three must be non-empty for the comparisons below to
  // mean anything.
  CoffPtr all(Coff::make(file, "rich.o"));
  ASSERT_TRUE(all);
  ASSERT_FALSE(all->cSymbols.empty() || all->cRelocs.empty() || all->cLineNums.empty());
  struct Case {
    unsigned tables;
    bool symbols, relocations, lines;
  } cases[] = {
      {Coff::NO_TABLES, false, false, false},
      {Coff::SYMBOLS | Coff::LINE_NUMBERS, true, false, true},
      {Coff::RELOCATIONS, false, true, false},
  };
  for (const Case& c : cases) {
    CaptureStdout out;
    CoffPtr some(Coff::make(file, "rich.o", c.tables));
    ASSERT_TRUE(some) << c.tables;
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(some->cScnNum, all->cScnNum);
    EXPECT_EQ(some->cStrings, all->cStrings);
    // memcmp compares whole records, so each header must match in every byte.
    EXPECT_EQ(std::memcmp(&some->cFileHdr, &all->cFileHdr, sizeof(filehdr)), 0);
    EXPECT_EQ(std::memcmp(&some->cOptHdr, &all->cOptHdr, sizeof(opthdr)), 0);
    for (const auto& header : all->cScnHdr)
      EXPECT_EQ(std::memcmp(&some->cScnHdr.at(header.first), &header.second, sizeof(scnhdr)), 0);
    for (const auto& section : all->cRawData) {
      const Data& data = some->cRawData.at(section.first);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.bytes()), data.size()),
                std::string(reinterpret_cast<const char*>(section.second.bytes()),
                            section.second.size()));
    }
    // Only the tables named in the mask are filled; the others stay empty.
    EXPECT_EQ(some->cSymbols.size(), c.symbols ? all->cSymbols.size() : 0u) << c.tables;
    EXPECT_EQ(some->cRelocs, c.relocations ? all->cRelocs : decltype(all->cRelocs)()) << c.tables;
    EXPECT_EQ(some->cLineNums, c.lines ? all->cLineNums : decltype(all->cLineNums)()) << c.tables;
  }
}

TEST(Reader, ObjectsWithoutSymbolsAreReadable) {
  Coff c = richModel();
  c.cSymbols.clear();
  c.cAuxKinds.clear();
  c.cRelocs.clear();
  // Offsets 22 and 29 held "main.c" and "a_long_symbol", used only by the removed symbols.
  c.cStrings.erase(22);
  c.cStrings.erase(29);
  std::string bytes = layOut(c);
  // With no symbols, the symbol pointer is written as 0.
  EXPECT_EQ(get32(bytes, 8), 0u);
  CoffPtr read(readBytes(bytes));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cScnNum.at(2), "long_section_name");
  EXPECT_EQ(layOut(*read), bytes);

  // Without strings either: the table is its length word alone.
  Coff bare = c;
  bare.cStrings.clear();
  // The long-named section is removed too, since its name was the last string left.
  bare.cScnNum.erase(2);
  bare.cScnHdr.erase("long_section_name");
  bare.cRawData.erase("long_section_name");
  std::string bareBytes = layOut(bare);
  CoffPtr bareRead(readBytes(bareBytes));
  ASSERT_TRUE(bareRead);
  EXPECT_TRUE(bareRead->cStrings.empty());
  EXPECT_EQ(layOut(*bareRead), bareBytes);
}

TEST(Reader, SymbolWalkEdges) {
  Coff c = richModel();
  c.cSymbols.resize(19);  // ends with "bits" and its field aux
  c.cAuxKinds.resize(19);
  c.cSymbols.push_back(symbol("x", 0, 1, T_INT, C_EXT, 1));  // no kind: next is a symbol
  c.cSymbols.push_back(symbol("y", 0, 1, T_INT, C_EXT, -1));  // negative count
  c.cSymbols.push_back(symbol("z", 0, 1, 0, C_EXT, 0));
  c.cSymbols.push_back(symbol("g", 0, 1, DT_FCN << 4, C_EXT, 1));  // aux past the end
  // All four added slots start with kind 0.
  c.cAuxKinds.resize(23);
  c.cRelocs.clear();
  CoffPtr read(readBytes(layOut(c)));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->cSymbols.size(), 23u);
  // Slots 17 and 18 keep 0 and the field kind; none of the four added symbols gets an aux kind,
  // whether its claimed aux is a plain symbol, its count is negative, or its aux would lie past
  // the end.
  EXPECT_EQ(std::vector<int>(read->cAuxKinds.begin() + 17, read->cAuxKinds.end()),
            (std::vector<int>{0, 11, 0, 0, 0, 0}));
}

TEST(Reader, StringsStopAtTheFirstEmptyOne) {
  std::string bytes = layOut(richModel());
  // The string table follows the 18-byte symbol entries; after its 4-byte length,
  // "long_section_name" and its terminator take 18 bytes.
  const size_t strings = get32(bytes, 8) + 18 * get32(bytes, 12);
  // "long_section_name\0" then an empty string: nothing after it is taken.
  bytes[strings + 4 + 18] = '\0';
  CaptureStdout out;
  CoffPtr read(readBytes(bytes));
  ASSERT_TRUE(read);
  // Reading stops at the empty string without an error, and later strings are dropped.
  EXPECT_EQ(read->cStrings.size(), 1u);
  EXPECT_EQ(read->cStrings.at(4), "long_section_name");
}

TEST(Reader, SectionEdges) {
  Coff c = richModel();
  c.cRelocs.clear();
  c.cLineNums.clear();
  std::string bytes = layOut(c);
  // Section 3 (.udata) claims relocations though it is empty; section 4
  // repeats the name of section 1.
  Coff twice = richModel();
  std::string b2 = layOut(twice);
  // The third header starts at 36 + 2×40; s_size is at 16 within it and s_nreloc at 32.
  put32(b2, 36 + 2 * 40 + 16, 0);   // .udata: s_size 0
  put16(b2, 36 + 2 * 40 + 32, 2);   // s_nreloc 2
  // Overwrites the fourth header's eight name bytes with ".code", zero-padded.
  b2.replace(36 + 3 * 40, 8, std::string(".code\0\0\0", 8));
  CoffPtr read(readBytes(b2));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cScnNum.at(3), ".udata");
  EXPECT_EQ(read->cScnHdr.count(".udata"), 1u);
  // An empty section gets a header entry but no raw data and no relocations, even with s_nreloc 2.
  EXPECT_EQ(read->cRawData.count(".udata"), 0u);
  EXPECT_EQ(read->cRelocs.count(".udata"), 0u);
  EXPECT_EQ(read->cScnNum.at(4), ".code");
  // Four numbered sections share three header keys because both .code sections use one, which
  // verify reports below.
  EXPECT_EQ(read->cScnHdr.size(), 3u);
  EXPECT_EQ(+read->cScnHdr.at(".code").s_flags, STYP_ACTREC);  // the later header
  // The bytes are the later section's 2, not the first section's 4.
  EXPECT_EQ(read->cRawData.at(".code").size(), 2u);
  // Relocations stay the first section's two, as the fourth section has none.
  EXPECT_EQ(read->cRelocs.at(".code").size(), 2u);
  CaptureStdout out;
  EXPECT_FALSE(read->verify());
  EXPECT_EQ(out.text(), "Error - Coff file 'mem.o', cScnHdr.size() != cScnNum.size() . \n");
}

// Sections that share a name meet in one entry whatever their place in the
// file: the later header and bytes, and the line numbers of both, the first
// section's first.
TEST(Reader, SectionsOfOneNameAddTheirLinesInFileOrder) {
  std::string bytes = layOut(richModel());
  const size_t code = 36, frame = 36 + 3 * 40;
  // Line pointer and count sit at offsets 28 and 34 of a section header.
  put32(bytes, frame + 28, get32(bytes, code + 28));  // .code's line numbers...
  put16(bytes, frame + 34, 1);                          // ...the first of them
  bytes.replace(frame, 8, std::string(".code\0\0\0", 8));
  CoffPtr read(readBytes(bytes));
  ASSERT_TRUE(read);
  std::vector<unsigned> lines;
  for (const coff_lineno& l : read->cLineNums.at(".code")) lines.push_back(l.l_lnno);
  EXPECT_EQ(lines, (std::vector<unsigned>{1, 2, 3, 1}));
  EXPECT_EQ(+read->cScnHdr.at(".code").s_flags, STYP_ACTREC);
  EXPECT_EQ(read->cScnNum.at(1), ".code");
  EXPECT_EQ(read->cScnNum.at(4), ".code");
}

// Of two damaged sections, the one that comes first in the file is the one
// reported, though the other one's name sorts first.
TEST(Reader, TheFirstDamagedSectionInTheFileIsReported) {
  std::string bytes = layOut(richModel());
  // ".udata" sorts before "long_section_name" by name, yet the raw data failure of the earlier
  // section in the file is the one printed.
  const size_t longName = 36 + 40, udata = 36 + 2 * 40;
  put32(bytes, longName + 20, 0x7FFFFFF0);                                  // raw data
  put32(bytes, udata + 24, static_cast<uint32_t>(bytes.size()) - 20);       // relocations
  put16(bytes, udata + 32, 2);
  CaptureStdout out;
  EXPECT_FALSE(CoffPtr(readBytes(bytes, "bad.o")));
  EXPECT_EQ(out.text(), "Error - Coff file 'bad.o' could not read raw data.\n");
}

// An old-format object, assembled by hand: no optional header (or one of
// another size), 6-byte line numbers, 10-byte relocations and file names
// held in the aux entries.
std::string oldObject(uint16_t opthdrSize) {
  // After the file and optional headers come two 40-byte section headers. .one then holds 2 data
  // bytes, two 6-byte lines and one 10-byte relocation, and .two holds 2 bytes and one line,
  // followed by the symbols.
  const uint32_t headers = 20 + opthdrSize, raw1 = headers + 80, lines1 = raw1 + 2,
                 relocs1 = lines1 + 12, raw2 = relocs1 + 10, lines2 = raw2 + 2,
                 symbols = lines2 + 6;
  auto header = [](const char* name, uint32_t raw, uint32_t rel, uint32_t line, uint16_t nrel,
                   uint16_t nline) {
    scnhdr h = section(name, STYP_TEXT);
    h.s_size = 2;
    h.s_scnptr = raw;
    h.s_relptr = rel;
    h.s_lnnoptr = line;
    h.s_nreloc = nrel;
    h.s_nlnno = nline;
    return bytesOf(h);
  };
  // Old-format file aux entries hold the name text in the record itself.
  syment fileAux1{}, fileAux2{};
  std::memcpy(&fileAux1, "a.c", 4);
  std::memcpy(&fileAux2, "b.c", 4);
  std::string b = le16(0x1234) + le16(2) + le32(0) + le32(symbols) + le32(5) + le16(opthdrSize) +
                  le16(0) + std::string(opthdrSize, '\x55') +
                  header(".one", raw1, relocs1, lines1, 1, 2) + header(".two", raw2, 0, lines2, 0, 1) +
                  "AB" + le32(7) + le16(0) + le32(0x20) + le16(12) +
                  le32(0x10) + le32(4) + le16(1) + "CD" + le32(0x30) + le16(5) +
                  bytesOf(symbol(".file", 0, -2, 0, C_FILE, 1)) + bytesOf(fileAux1) +
                  bytesOf(symbol(".file", 0, -2, 0, C_FILE, 1)) + bytesOf(fileAux2) +
                  bytesOf(symbol("x", 0, 1, 0, C_EXT, 0)) + le32(20) + "abcdefghijklmno" +
                  std::string(1, '\0');
  return b;
}

TEST(Reader, OldFormatIsConverted) {
  // Both with no optional header and with a 28-byte one, the reader warns once and converts.
  for (uint16_t size : {0, 28}) {
    CaptureStdout out;
    CoffPtr read(readBytes(oldObject(size), "old.o"));
    ASSERT_TRUE(read) << size;
    EXPECT_EQ(out.text(), "Error - Coff file 'old.o' missing optional file header.\n");
    EXPECT_EQ(+read->cFileHdr.f_opthdr, size);
    const auto& lines = read->cLineNums.at(".one");
    // The leading line-0 entry naming function 7 becomes l_fcnndx of the following entry, leaving
    // one entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(+lines.front().l_srcndx, 0u);
    EXPECT_EQ(+lines.front().l_lnno, 12);
    EXPECT_EQ(+lines.front().l_paddr, 0x20u);
    EXPECT_EQ(+lines.front().l_flags, 1);
    EXPECT_EQ(+lines.front().l_fcnndx, 7u);
    EXPECT_EQ(+read->cLineNums.at(".two").front().l_fcnndx, 0u);  // starts again at 0
    const reloc& r = read->cRelocs.at(".one").front();
    EXPECT_EQ(+r.r_vaddr, 0x10u);
    EXPECT_EQ(+r.r_symndx, 4u);
    EXPECT_EQ(+r.r_offset, 0);
    EXPECT_EQ(+r.r_type, RELOCT_LOW);
    EXPECT_EQ(read->cStrings.at(4), "abcdefghijklmno");
    // Aux file names are appended to the string table: "a.c" at 20, where the old table ended, and
    // "b.c" at 24, after a.c's 4 bytes.
    EXPECT_EQ(read->cStrings.at(20), "a.c");
    EXPECT_EQ(read->cStrings.at(24), "b.c");
    EXPECT_EQ(+read->cSymbols[1].aux.x_file.x_offset, 20u);
    EXPECT_EQ(+read->cSymbols[3].aux.x_file.x_offset, 24u);
    EXPECT_EQ(+read->cSymbols[3].aux.x_file.x_incline, 0u);
    EXPECT_EQ(Coff::getName(read->cSymbols[3].aux.x_file, read->cStrings), "b.c");

    // Written again, it is an object of the current format.
    std::string rewritten = layOut(*read);
    CoffPtr again(readBytes(rewritten));
    ASSERT_TRUE(again);
    // The rewrite has the 16-byte optional header whatever size was read.
    EXPECT_EQ(+again->cFileHdr.f_opthdr, 16);
    EXPECT_EQ(again->cStrings, read->cStrings);
    EXPECT_EQ(+again->cLineNums.at(".one").front().l_fcnndx, 7u);
  }
}

TEST(ReaderDeathTest, SectionNameMissingFromTheTableStops) {
  std::string bytes = layOut(richModel());
  // This is the offset field of the second section header; offset 6 is inside the string at 4, so
  // no entry starts there and reading stops with status 255.
  put32(bytes, 36 + 40 + 4, 6);  // into the middle of "long_section_name"
  EXPECT_EXIT((stdoutToStderr(), readBytes(bytes)), ExitedWithCode(255),
              literal("Error - Unable to find section name in string table."));
}

}  // namespace
