// The symbol phases: the string-table merge, external definitions and
// references, symbol and line-number relocation, external resolution.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/linker/placedlink.h"

namespace {

using Access = LinkerTestAccess;
using linkertest::PlacedLink;

ProcessorId durnx() { return PlacedLink::device(_DURNX); }

// Offsets follow the sorted order, each string starting one byte past the previous one's NUL:
// "Unused" at 4 takes 7 bytes, so the 17 a's land at 11, then "app.c" at 29, "sharedlongname" at
// 35 and the z's at 50. The name both inputs use is stored only once.
TEST(StringMerge, OneTableInByteOrderAndEveryLongNameMovedIntoIt) {
  PlacedLink link(durnx());
  const std::string zs(17, 'z'), as(17, 'a');
  Coff& a = link.add("section .code code 2\nsymbol " + zs + " ext .code\n"
                     "symbol sharedlongname ext .code\n"
                     "symbol .file file debug file=app.c\n",
                     "a.o");
  a.cStrings[1000] = "Unused";  // named by no record, still merged
  Coff& b = link.add("section " + as + " code 2\nsection sharedlongname code 2\n"
                     "symbol short static " + as + "\n",
                     "b.o");
  link.linker.mergeStringTbls();

  // Byte order puts upper case before lower case, so "Unused" sorts first even though its old
  // offset was the highest.
  const StringTable expected = {{4, "Unused"}, {11, as}, {29, "app.c"}, {35, "sharedlongname"},
                                {50, zs}};
  EXPECT_EQ(Access::output(link.linker).cStrings, expected);
  // Each input keeps its own strings only, under their merged offsets.
  EXPECT_EQ(a.cStrings, (StringTable{{4, "Unused"}, {29, "app.c"}, {35, "sharedlongname"},
                                     {50, zs}}));
  EXPECT_EQ(b.cStrings, (StringTable{{11, as}, {35, "sharedlongname"}}));
  // Symbol 0 is the z-named one and symbol 1 the shared name; both now hold offsets into the
  // merged table.
  EXPECT_EQ(uint32_t(a.cSymbols[0]._n_offset), 50u);
  EXPECT_EQ(uint32_t(a.cSymbols[1]._n_offset), 35u);
  // Index 3 is the aux record of ".file", and its file-name offset moves just like a long name
  // does.
  EXPECT_EQ(uint32_t(a.cSymbols[3].aux.x_file.x_offset), 29u);
  EXPECT_EQ(std::string(a.cSymbols[2]._n_name), ".file");  // inline, untouched
  // Long section names move through the section headers' offset fields in the same way.
  EXPECT_EQ(uint32_t(b.cScnHdr[as]._s_offset), 11u);
  EXPECT_EQ(uint32_t(b.cScnHdr["sharedlongname"]._s_offset), 35u);
  EXPECT_EQ(std::string(b.cSymbols[0]._n_name), "short");
}

// Two names that differ only in the case of their first letter sort the same way whichever input
// holds which: 4 plus 17 characters plus a NUL gives 22.
TEST(StringMerge, SeventeenCharacterNamesOfTwoInputsLandAtFourAndTwentyTwo) {
  for (bool swapped : {false, true}) {
    PlacedLink link(durnx());
    std::string first = "Bbbbbbbbbbbbbbbbb", second = "bbbbbbbbbbbbbbbbb";  // upper case first
    link.add("symbol " + (swapped ? second : first) + " ext undef\n", "a.o");
    link.add("symbol " + (swapped ? first : second) + " ext undef\n", "b.o");
    link.linker.mergeStringTbls();
    const StringTable expected = {{4, first}, {22, second}};
    EXPECT_EQ(Access::output(link.linker).cStrings, expected);
  }
  // A name that is a prefix of another sorts before it, so "longername" takes 4 and "longername1"
  // starts at 4 + 11 = 15.
  PlacedLink prefix(durnx());
  prefix.add("symbol longername1 ext undef\nsymbol longername ext undef\n", "a.o");
  prefix.linker.mergeStringTbls();
  const StringTable expected = {{4, "longername"}, {15, "longername1"}};
  EXPECT_EQ(Access::output(prefix.linker).cStrings, expected);
}

// A ".file" symbol that claims an aux record the table lacks must neither stop the merge nor gain
// a record, and the input's own strings are still merged.
TEST(StringMerge, NoStringsAndAFileSymbolWithoutItsAuxRecord) {
  PlacedLink link(durnx());
  Coff& a = link.add("section .code code 2\nsymbol main ext .code\n", "a.o");
  a.cStrings[4] = "gone.c";
  syment file{};
  std::strncpy(file._n_name, ".file", 8);
  file.n_sclass = C_FILE;
  file.n_scnum = N_DEBUG;
  file.n_numaux = 1;  // claims an aux record the table does not hold
  a.cSymbols.push_back(file);
  a.cAuxKinds.push_back(AUX_NONE);
  link.linker.mergeStringTbls();
  EXPECT_EQ(a.cSymbols.size(), 2u);
  EXPECT_EQ(Access::output(link.linker).cStrings, (StringTable{{4, "gone.c"}}));

  // With no strings in any input, neither the output table nor the input tables gain any entry.
  PlacedLink empty(durnx());
  Coff& b = empty.add("section .code code 2\nsymbol main ext .code\n", "b.o");
  empty.linker.mergeStringTbls();
  EXPECT_TRUE(Access::output(empty.linker).cStrings.empty());
  EXPECT_TRUE(b.cStrings.empty());
}

// One case: an extra line for a.o, an extra line for b.o, whether the linker has a stack size set,
// and the exact message expected.
struct ExtCase {
  const char* first;
  const char* second;
  bool stack;
  const char* error;  // null: both phases succeed
};

// These definitions clash: the same external twice, an input defining "_cinit", or an input
// defining "_stack" or "_stksize" while a stack size is set. A reference to "_stack" or "_stksize"
// needs that stack size, while "_cinit" always resolves. A dot-led name is not reported here, and
// an absolute or differently cased definition does not satisfy a reference.
TEST(ExternalSymbols, DefinitionsAndReferencesAndTheirMessages) {
  const ExtCase cases[] = {
      {"symbol dup ext .code", "symbol dup ext .code", false, "symbol 'dup' has multiple definitions."},
      {"symbol _cinit ext .code", "", false, "symbol '_cinit' has multiple definitions."},
      {"symbol _stack ext .code", "", false, nullptr},
      {"symbol _stack ext .code", "", true, "symbol '_stack' has multiple definitions."},
      {"symbol _stksize ext .code", "", true, "symbol '_stksize' has multiple definitions."},
      {"", "symbol _stack ext undef", false, "could not find definition of symbol '_stack' in file 'b.o'."},
      {"", "symbol _stksize ext undef", false, "could not find definition of symbol '_stksize' in file 'b.o'."},
      {"", "symbol _stack ext undef", true, nullptr},
      {"", "symbol _cinit ext undef", false, nullptr},
      {"", "symbol .nosuch ext undef", false, nullptr},
      {"symbol absval ext abs", "symbol absval ext undef", false, "could not find definition of symbol 'absval' in file 'b.o'."},
      {"symbol Main ext .code", "symbol main ext undef", false, "could not find definition of symbol 'main' in file 'b.o'."},
      {"symbol main ext .code", "symbol main ext undef\nsymbol other ext undef", false,
       "could not find definition of symbol 'other' in file 'b.o'."},
  };
  for (const ExtCase& c : cases) {
    PlacedLink link(durnx());
    // Setting a stack size is what decides whether the stack cases clash or resolve.
    if (c.stack) Access::setStack(link.linker, 16);
    link.add(std::string("section .code code 2\n") + c.first + "\n", "a.o");
    link.add(std::string("section .code code 2\n") + c.second + "\n", "b.o");
    link.linker.mergeStringTbls();
    std::string error;
    // The reference phase runs only if the definition phase succeeded, so each message comes from
    // the first phase that failed.
    bool linked = link.linker.buildExtSymDef(error) && link.linker.buildExtRefDef(error);
    EXPECT_EQ(linked, c.error == nullptr) << c.first << " / " << c.second;
    if (c.error) {
      EXPECT_EQ(error, c.error);
    }
  }
}

// The map keys each reference record's address to its definition's address, including a reference
// inside the defining file itself. "_cinit" and "_stksize" map to records the linker holds.
TEST(ExternalSymbols, ReferencesArePairedWithTheOneDefinitionRecord) {
  PlacedLink link(durnx());
  Access::setStack(link.linker, 16);
  Coff& a = link.add("section .code code 2\nsymbol f ext .code value=4\nsymbol f ext undef\n", "a.o");
  Coff& b = link.add("symbol f ext undef\nsymbol _cinit ext undef\nsymbol _stksize ext undef\n", "b.o");
  link.linker.mergeStringTbls();
  std::string error;
  ASSERT_TRUE(link.linker.buildExtSymDef(error) && link.linker.buildExtRefDef(error)) << error;
  // The keys are addresses inside each input's cSymbols vector, so those vectors must not grow
  // after this phase.
  auto& refs = Access::extRefDef(link.linker);
  EXPECT_EQ(refs.size(), 4u);
  EXPECT_EQ(refs[&a.cSymbols[1]], &a.cSymbols[0]);
  EXPECT_EQ(refs[&b.cSymbols[0]], &a.cSymbols[0]);
  EXPECT_EQ(refs[&b.cSymbols[1]], &Access::initTableSym(link.linker));
  EXPECT_EQ(refs[&b.cSymbols[2]], &Access::stackSizeSym(link.linker));
  const syment& cinit = Access::initTableSym(link.linker);
  EXPECT_EQ(std::string(cinit._n_name, 6), "_cinit");
  EXPECT_EQ(int(cinit.n_sclass), C_EXT);
  EXPECT_EQ(int(cinit.n_scnum), 0);
  EXPECT_EQ(std::string(Access::stackSizeSym(link.linker)._n_name, 8), "_stksize");
}

// Runs the phases from the merge to external resolution.
bool relocate(PlacedLink& link, std::string& error) {
  // A failing phase returns false at once and skips the later phases; place runs after the
  // references are built and before symbol relocation.
  link.linker.mergeStringTbls();
  if (!link.linker.buildExtSymDef(error) || !link.linker.buildExtRefDef(error)) return false;
  link.place();
  return link.linker.relocateSymbols(error) && link.linker.relocateLineInfo(error) &&
         link.linker.resolveExternals(error);
}

// a's .code piece follows the 0x200-byte pad section, so its label at 0x12 moves to 0x212 and f to
// 0x220. b's piece follows a's 0x40 bytes, at 0x240, so its label lands at 0x252 and "ref" at 0x3
// + 0x240 = 0x243.
TEST(SymbolRelocation, EachPieceMovesItsOwnSymbols) {
  PlacedLink link(durnx(), 0x7FFF, 0x60);
  link.stackSize = 16;
  Coff& a = link.add("section pad code 0x200\nsection .code code 0x40\nsection fixed code 8 abs=0x1000\n"
                     "symbol lab label .code value=0x12\n"
                     "symbol f ext .code value=0x20 fcn\n"
                     "symbol inabs static fixed value=0x1004\n"
                     "symbol dbg static debug value=0x12\n"
                     "symbol .file file debug file=a.c\n"
                     "symbol ref ext undef value=0x12\n",
                     "a.o");
  Coff& b = link.add("section .code code 0x40\nsymbol lab label .code value=0x12\n", "b.o");
  a.cSymbols[2].aux.x_fcn.x_tagndx = 0x12;  // looks like a symbol of section 2
  syment fcnAux = a.cSymbols[2];
  std::string error;
  b.cSymbols.push_back(syment{});  // "ref" needs a definition
  std::strncpy(b.cSymbols.back()._n_name, "ref", 8);
  b.cSymbols.back().n_sclass = C_EXT;
  // Section 1 of b.o is its .code, so this definition moves with b's piece.
  b.cSymbols.back().n_scnum = 1;
  b.cSymbols.back().n_value = 0x3;
  ASSERT_TRUE(relocate(link, error)) << error;
  EXPECT_EQ(uint32_t(a.cSymbols[0].n_value), 0x212u);
  EXPECT_EQ(uint32_t(a.cSymbols[1].n_value), 0x220u);
  // The aux record of f must stay the same byte for byte, including the field set to look like a
  // symbol.
  EXPECT_EQ(std::memcmp(&a.cSymbols[2], &fcnAux, sizeof fcnAux), 0);
  // A symbol in the absolute section keeps its value, and so does the debug symbol checked next.
  EXPECT_EQ(uint32_t(a.cSymbols[3].n_value), 0x1004u);
  EXPECT_EQ(uint32_t(a.cSymbols[4].n_value), 0x12u);
  EXPECT_EQ(uint32_t(b.cSymbols[0].n_value), 0x252u);
  EXPECT_EQ(uint32_t(b.cSymbols[1].n_value), 0x243u);
  EXPECT_EQ(uint32_t(a.cSymbols[7].n_value), 0x243u);  // the reference takes its definition's address
  // The stack symbol takes the 0x60 given to the placement, and the size symbol takes the stack
  // size of 16.
  EXPECT_EQ(uint32_t(Access::stackSym(link.linker).n_value), 0x60u);
  EXPECT_EQ(uint32_t(Access::stackSizeSym(link.linker).n_value), 16u);
}

// The third field of each record is an address. a's .code entries move by the 0x80 of the pad
// section, and b's move by 0x80 + 8 = 0x88, so 4 becomes 0x8C; the other fields stay as they are.
TEST(SymbolRelocation, LineNumbersOfCodeSectionsMove) {
  PlacedLink link(durnx());
  Coff& a = link.add("section pad code 0x80\nsection .code code 8\nsection .idata idata 2\n", "a.o");
  Coff& b = link.add("section .code code 8\n", "b.o");
  a.cLineNums[".code"] = {{1, 10, 0, 1, 7}, {1, 11, 2, 0, 0}, {1, 12, 6, 0, 0}};
  a.cLineNums[".idata"] = {{1, 20, 0, 0, 0}};
  b.cLineNums[".code"] = {{3, 5, 4, 0, 0}};
  std::string error;
  ASSERT_TRUE(relocate(link, error)) << error;
  const LineNumbers moved = {{1, 10, 0x80, 1, 7}, {1, 11, 0x82, 0, 0}, {1, 12, 0x86, 0, 0}};
  EXPECT_EQ(a.cLineNums[".code"], moved);
  // Line numbers of a section that is not code are not moved.
  EXPECT_EQ(a.cLineNums[".idata"], (LineNumbers{{1, 20, 0, 0, 0}}));
  EXPECT_EQ(b.cLineNums[".code"], (LineNumbers{{3, 5, 0x8C, 0, 0}}));
}

// A reference with a leading dot resolves to the section named by the rest: ".plain" to "plain"
// and "..sec" to ".sec". first lies at 0, the two .sec pieces at 0x10 and 0x14, and plain at 0x18.
TEST(ExternalResolution, SectionReferencesTakeTheSectionStart) {
  PlacedLink link(durnx());
  Coff& a = link.add("section first code 0x10\nsection .sec code 4\nsection plain code 2\n"
                     "symbol .plain ext undef\nsymbol ..sec ext undef fcn\nsymbol .first ext undef\n",
                     "a.o");
  Coff& b = link.add("section .sec code 4\nsymbol .plain ext undef\n", "b.o");
  std::string error;
  ASSERT_TRUE(relocate(link, error)) << error;
  EXPECT_EQ(uint32_t(a.cSymbols[0].n_value), 0x18u);
  EXPECT_EQ(uint32_t(a.cSymbols[1].n_value), 0x10u);  // the whole section's start, not a piece's
  // ".first" is index 3 because "..sec" has an aux record at index 2; section first starts at 0.
  EXPECT_EQ(uint32_t(a.cSymbols[3].n_value), 0x0u);   // after the aux record of "..sec"
  EXPECT_EQ(uint32_t(b.cSymbols[0].n_value), 0x18u);

  for (const char* ref : {"..nosec", ".sec"}) {
    PlacedLink missing(durnx());
    missing.add("section sec code 2\nsection plain code 2\n", "a.o");
    missing.add(std::string("symbol ") + ref + " ext undef\n", "x.o");
    EXPECT_EQ(relocate(missing, error), std::string(ref) == ".sec") << ref;
    if (std::string(ref) != ".sec") {
      EXPECT_EQ(error, "could not resolve section reference '.nosec' in file 'x.o'.");
    }
  }
}

}  // namespace
