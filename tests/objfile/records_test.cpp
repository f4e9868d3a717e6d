/*
 * Checks that the record structs match the byte layout of the object file and that the helpers
 * built on them classify symbols and sections correctly. The offset checks fail as soon as a
 * struct gains padding, so a reader or writer cannot silently misplace bytes. The hasAux cases are
 * ordered so that the first matching rule picks the aux kind. The last tests cover the symbol and
 * file-header predicates, the mapping between section flag words and kinds, and which fields the
 * reloc and line comparisons look at.
 */
#include <cstddef>

#include <gtest/gtest.h>

#include "tests/objfile/helpers.h"

using namespace objtest;

namespace {

// Each expected offset is a position in the file record, so these structs must carry no padding.
// The round trip at the end shows that bytesOf puts l_paddr at bytes 6 to 9, laid out as le32 lays
// it out.
TEST(Records, FieldsSitAtTheirFileOffsets) {
  EXPECT_EQ(offsetof(filehdr, f_opthdr), 16u);
  EXPECT_EQ(offsetof(scnhdr, s_flags), 36u);
  EXPECT_EQ(offsetof(reloc, r_type), 10u);
  // l_paddr is unaligned: a reader that aligns it reads wrong values.
  EXPECT_EQ(offsetof(coff_lineno, l_paddr), 6u);
  EXPECT_EQ(offsetof(coff_lineno, l_fcnndx), 12u);
  EXPECT_EQ(offsetof(syment, n_sclass), 16u);
  EXPECT_EQ(offsetof(aux_tag, x_endndx), 12u);
  EXPECT_EQ(offsetof(aux_fcn, x_actscnum), 16u);
  EXPECT_EQ(offsetof(aux_arr, x_dimen), 8u);
  EXPECT_EQ(offsetof(aux_bobf, x_endndx), 12u);
  EXPECT_EQ(offsetof(aux_field, x_size), 6u);

  coff_lineno line{};
  line.l_paddr = 0x11223344;
  std::string bytes = bytesOf(line);
  EXPECT_EQ(bytes.substr(6, 4), le32(0x11223344));
}

TEST(Records, NameFieldHoldsInlineTextOrOffset) {
  syment s{};
  // Setting _n_offset leaves the first four bytes of the eight-byte name zero and puts the offset
  // in the second four. This is the COFF way of pointing a name into the string table.
  s._n_offset = 0x30;
  EXPECT_EQ(bytesOf(s).substr(0, 8), le32(0) + le32(0x30));
}

// hasAux: the first rule that holds gives the kind of the first aux entry.
TEST(HasAux, FirstMatchingRuleDecides) {
  // The base type sits in the low four bits, and each derived type takes two bits from bit 4
  // upward. These lines build array of int, pointer then an empty slot then array, function, and
  // pointer to function.
  const uint16_t arrayOfInt = (DT_ARY << 4) | T_INT;
  const uint16_t ptrNoneArray = (DT_PTR << 4) | (DT_NON << 6) | (DT_ARY << 8);
  const uint16_t function = DT_FCN << 4;
  const uint16_t ptrToFunction = (DT_PTR << 4) | (DT_FCN << 6);
  struct Case {
    syment s;
    int kind;
    const char* what;
  } cases[] = {
      {symbol("x", 0, 1, T_INT, C_EXT, 0), AUX_NONE, "no aux entries"},
      {symbol(".bf", 0, 1, 0, C_FCN, 0), AUX_NONE, ".bf without aux"},
      {symbol(".bf", 0, -2, 0, C_FILE, 1), AUX_FILE, "file comes first"},
      {symbol(".eos", 0, -2, T_STRUCT, C_EOS, 1), AUX_EOS, "end of structure"},
      {symbol("a", 0, 0, arrayOfInt, C_EXT, 1), AUX_ARR, "external array"},
      {symbol("a", 0, 0, ptrNoneArray, C_EXT, 1), AUX_ARR, "array after none"},
      {symbol("b", 0, -1, arrayOfInt, C_FIELD, 1), AUX_ARR, "array beats field"},
      {symbol("f", 0, 1, function, C_EXT, 3), AUX_FCN, "function"},
      {symbol("p", 0, 1, ptrToFunction, C_EXT, 1), AUX_NONE, "pointer to function"},
      {symbol("e", 0, -1, T_ENUM, C_FIELD, 1), AUX_FIELD, "enum bit field"},
      {symbol(".bf", 0, 1, 0, C_FCN, 1), AUX_BOBF, ".bf"},
      {symbol(".bb", 0, 1, 0, C_BLOCK, 1), AUX_BOBF, ".bb"},
      {symbol(".ef", 0, 1, 0, C_FCN, 1), AUX_EOBF, ".ef"},
      {symbol(".eb", 0, 1, 0, C_BLOCK, 1), AUX_EOBF, ".eb"},
      {symbol(".BF", 0, 1, 0, C_FCN, 1), AUX_NONE, "case matters"},
      {symbol("tag", 0, -2, T_STRUCT, C_STRTAG, 1), AUX_TAG, "struct tag"},
      {symbol("tag", 0, -2, T_UNION, C_UNTAG, 1), AUX_TAG, "union tag"},
      {symbol("tag", 0, -2, T_ENUM, C_ENTAG, 1), AUX_TAG, "enum tag"},
      {symbol("v", 0, 1, T_STRUCT, C_STAT, 1), AUX_VAR, "struct variable"},
      {symbol(".data", 0, 1, 0, C_STAT, 1), AUX_SCN, "static dot name"},
      {symbol("code", 0, 1, 0, C_SECTION, 1), AUX_SCN, "section class"},
      {stringSymbol(4, 1, C_STAT, 1), AUX_NONE, "dot name in string table"},
      {symbol("x", 0, 1, T_INT, C_EXT, 1), AUX_NONE, "nothing applies"},
  };
  // Rule order shows in the cases. A ".bf" of class C_FILE is AUX_FILE, because the file rule
  // comes first. An array of class C_FIELD is AUX_ARR, not AUX_FIELD. Zero aux entries give
  // AUX_NONE whatever the name. A dot name reached through the string table is not matched, and
  // ".BF" is not matched either.
  for (const auto& c : cases) EXPECT_EQ(hasAux(c.s), c.kind) << c.what;
}

// isRelocatable is false for a negative section number and for class C_FIELD. For C_EXT symbols, a
// positive section makes a definition and section 0 a reference. Section -2 is neither, and C_STAT
// is never an external definition.
TEST(Predicates, SymbolsAndSections) {
  EXPECT_FALSE(isRelocatable(symbol("x", 0, -1, 0, C_EXT, 0)));
  EXPECT_TRUE(isRelocatable(symbol("x", 0, 1, 0, C_EXT, 0)));
  EXPECT_TRUE(isRelocatable(symbol(".bb", 0, 1, 0, C_BLOCK, 0)));
  EXPECT_FALSE(isRelocatable(symbol("x", 0, 1, 0, C_FIELD, 0)));

  syment defined = symbol("d", 0, 1, 0, C_EXT, 0), undefined = symbol("u", 0, 0, 0, C_EXT, 0),
         debug = symbol("g", 0, -2, 0, C_EXT, 0), local = symbol("l", 0, 1, 0, C_STAT, 0);
  EXPECT_TRUE(Coff::isExtDefinition(defined));
  EXPECT_FALSE(Coff::isExtReference(defined));
  EXPECT_TRUE(Coff::isExtReference(undefined));
  EXPECT_FALSE(Coff::isExtDefinition(undefined));
  EXPECT_FALSE(Coff::isExtDefinition(debug));
  EXPECT_FALSE(Coff::isExtReference(debug));
  EXPECT_FALSE(Coff::isExtDefinition(local));

  // F_LNNO set makes hasLineNumbers false. The other two flags are unset here, which leaves
  // hasRelocation and hasLocalSymbols true.
  filehdr h{};
  h.f_flags = F_EXEC | F_LNNO;
  EXPECT_TRUE(hasRelocation(h));
  EXPECT_TRUE(isExecutable(h));
  EXPECT_FALSE(hasLineNumbers(h));
  EXPECT_TRUE(hasLocalSymbols(h));
}

TEST(ScnType, FirstKindBitDecides) {
  struct Case {
    uint32_t flags;
    Coff::ScnType type;
  } cases[] = {
      {0x10080, Coff::SCN_UDATA}, {0x1000, Coff::SCN_UNKNOWN}, {0x120, Coff::SCN_CODE},
      {0x60, Coff::SCN_CODE},     {0x140, Coff::SCN_IDATA},    {0x10000, Coff::SCN_ACTREC},
      {0x100, Coff::SCN_ROMDATA},
  };
  // When several kind bits are set, one kind wins: 0x120 and 0x60 both give SCN_CODE, and 0x10080
  // gives SCN_UDATA. The bit 0x1000 alone gives SCN_UNKNOWN.
  for (const auto& c : cases) EXPECT_EQ(Coff::getScnType(section("s", c.flags)), c.type) << c.flags;

  // 0xF000 covers the bits read by all four attribute tests.
  scnhdr h = section("s", 0xF000);
  EXPECT_TRUE(Coff::isAbs(h) && Coff::isShared(h) && Coff::isOverlay(h) && Coff::isAccess(h));
}

TEST(ScnType, SetScnFlagsReplacesEveryBit) {
  scnhdr h = section("s", 0x4060);
  Coff::setScnFlags(h, Coff::SCN_IDATA, false, false, false);
  // setScnFlags rebuilds the whole word, so none of the input bits of 0x4060 survive, and
  // SCN_IDATA alone gives 0x40. The unary plus passes a plain value to EXPECT_EQ.
  EXPECT_EQ(+h.s_flags, 0x40u);
  Coff::setScnFlags(h, Coff::SCN_UNKNOWN, true, false, true);
  EXPECT_EQ(+h.s_flags, 0x9000u);
  Coff::setScnFlags(h, Coff::SCN_ACTREC, false, true, false);
  EXPECT_EQ(+h.s_flags, 0x12000u);
}

TEST(Operators, CompareTheNamedFieldsOnly) {
  // a and b differ only in their third initialiser and still compare equal. c differs in the
  // first, which orders a before c. The line entries differ in their last two fields and are
  // neither equal-breaking nor ordered.
  reloc a{8, 2, 0, RELOCT_CALL}, b{8, 2, -1, RELOCT_CALL}, c{9, 2, 0, RELOCT_CALL};
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a < c);
  EXPECT_FALSE(c < a);
  coff_lineno l1{1, 5, 0x20, 1, 7}, l2{1, 5, 0x20, 0, 9};
  EXPECT_TRUE(l1 == l2);
  EXPECT_FALSE(l1 < l2);
  EXPECT_FALSE(l2 < l1);
}

}  // namespace
