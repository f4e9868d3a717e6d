// The object writer's state: sections entered again, names, conversions of
// storage classes and types, and counts the file cannot hold.
#include "compiler/back/emitstate.h"

#include "objfile/cofffile.h"
#include "tests/compiler/back/back_fixture.h"

namespace {

// Back::SetUp runs first so the compilation store and processor exist before s_init; TearDown
// frees the writer state before Back::TearDown, the reverse of set-up.
class State : public Back {
 protected:
  void SetUp() override {
    Back::SetUp();
    s_init("t.o", getInstSet(DEFAULT_PROCESSOR), DEFAULT_PROCESSOR, false);
  }
  void TearDown() override {
    s_free();
    Back::TearDown();
  }
};

// A section entered again must keep its kind, share and overlay
// attributes, in that order of checking, and take no address; the access
// attribute is the first entry's.
TEST_F(State, SectionEnteredAgain) {
  // The cases run in checking order: a kind mismatch reports 1054 even though share and overlay
  // differ too, share reports 1053 even with overlay or an address also differing, overlay gives
  // 1052, an address alone gives 1050, and a differing access flag is accepted.
  const struct {
    int kind;
    bool share, overlay, access, absolute;
    unsigned message;  // 0: accepted
  } cases[] = {
      {Coff::SCN_IDATA, true, true, false, false, 1054},
      {Coff::SCN_UDATA, true, true, false, false, 1053},
      {Coff::SCN_UDATA, true, false, false, true, 1053},
      {Coff::SCN_UDATA, false, true, false, false, 1052},
      {Coff::SCN_UDATA, false, false, false, true, 1050},
      {Coff::SCN_UDATA, false, false, true, false, 0},
  };
  unsigned message = 0;
  // Entering .other after .data makes .other current, so after each re-entry the current section
  // shows whether .data was accepted (first) or refused (still other).
  ASSERT_EQ(s_section(".data", Coff::SCN_UDATA, false, false, false, false, 0, &message), 1);
  emit_section_t* first = s_current_section(Coff::SCN_UDATA);
  ASSERT_EQ(s_section(".other", Coff::SCN_UDATA, false, false, false, false, 0, &message), 1);
  emit_section_t* other = s_current_section(Coff::SCN_UDATA);
  for (const auto& c : cases) {
    message = 0;
    const int ok = s_section(".data", c.kind, c.share, c.overlay, c.access, c.absolute, 0x40, &message);
    EXPECT_EQ(ok, c.message == 0);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(s_current_section(Coff::SCN_UDATA), c.message ? other : first);
    EXPECT_EQ(s_current_section(Coff::SCN_IDATA), nullptr);
  }
  // The accepted last case asked for access, yet .data keeps the access flag from its first entry.
  EXPECT_FALSE(Coff::isAccess(first->header));
  // Section numbers count from 1 in order of first entry, so .other, entered second, is 2.
  EXPECT_EQ(s_get_section_number(".other"), 2);
}

// Offsets start at 4, after the table's length word; each text takes its length plus a terminating
// NUL, e.g. 4 + 11 = 15, 15 + 11 = 26, and the empty text still takes 1 byte, giving 27.
TEST_F(State, StringOffsetsGrowAndEqualTextsAreStoredAgain) {
  EXPECT_EQ(s_add_coff_string("abcdefghij"), 4u);
  EXPECT_EQ(s_add_coff_string("abcdefghij"), 15u);
  EXPECT_EQ(s_add_coff_string(""), 26u);
  EXPECT_EQ(s_add_coff_string("x"), 27u);
}

TEST_F(State, EmptySymbolNameIsNotAnOffset) {
  // The expected bytes keep the first four bytes from all being zero, the COFF form that marks a
  // string-table offset instead of an inline name.
  syment entry{};
  s_set_coff_symbol_name(entry, "");
  EXPECT_EQ(std::string(entry._n_name, 8), std::string("\0\1\0\0\0\0\0\0", 8));
}

TEST_F(State, StorageClasses) {
  const struct {
    int32_t kind, linkage, sclass;
    int8_t expected;
  } cases[] = {
      {SYM_LABEL, LINKAGE_EXTERNAL, SCLASS_STATIC, C_LABEL},
      {VARIABLE, LINKAGE_EXTERNAL, SCLASS_EXTERN, C_EXT},
      {VARIABLE, LINKAGE_INTERNAL, SCLASS_STATIC, C_STAT},
      {VARIABLE, LINKAGE_NONE, SCLASS_STATIC, C_STAT},
      {VARIABLE, LINKAGE_NONE, SCLASS_OVERLAY, C_STAT},
      {VARIABLE, LINKAGE_NONE, SCLASS_AUTO, C_AUTO},
  };
  // Each case gets a fresh symbol; a label maps to C_LABEL whatever its linkage, and overlay
  // storage converts like static.
  for (const auto& c : cases) {
    sym_t* s = sym("v");
    s->type = c.kind;
    s->linkage = c.linkage;
    s->sclass = c.sclass;
    EXPECT_EQ(s_convert_storage_class(s), c.expected) << c.linkage << " " << c.sclass;
  }
}

// Builds one derived-type node over next, so the cases can nest pointer, array and function
// levels.
type_t* node(int32_t kind, type_t* next) {
  type_t* t = type_create();
  t->type = kind;
  t->next = next;
  return t;
}

// A union whose tag has no definition converts to T_VOID; derived levels are coded two bits each,
// the outermost at bit 4 and each inner one two bits higher, as the array-of-pointer case shows.
TEST_F(State, Types) {
  auto* defined = unit_new<tag_t>();
  defined->kind = UNION_TAG;
  defined->type = unit_new<sue_def_t>();
  auto* incomplete = unit_new<tag_t>();
  type_t* u = node(SUE_TYPE, nullptr);
  u->data.sue.tag = defined;
  type_t* v = node(SUE_TYPE, nullptr);
  v->data.sue.tag = incomplete;
  type_t* dbl = basic_type(BT_DOUBLE, true);
  type_t* c = basic_type(BT_CHAR, true);
  const struct {
    type_t* type;
    uint16_t expected;
  } cases[] = {
      {basic_type(BT_NONE, false), T_NULL},
      {basic_type(BT_VOID, false), T_VOID},
      {c, T_CHAR},
      {basic_type(BT_CHAR, false), T_UCHAR},
      {basic_type(BT_INT, true, true), T_SHORT},
      {basic_type(BT_INT, false, true, true), T_USHORT},  // short long
      {basic_type(BT_INT, true, false, true), T_LONG},
      {basic_type(BT_INT, false), T_UINT},
      {basic_type(BT_FLOAT, true), T_FLOAT},
      {dbl, T_DOUBLE},
      {u, T_UNION},
      {v, T_VOID},
      {node(POINTER_TYPE, c), DT_PTR << 4 | T_CHAR},
      {node(ARRAY_TYPE, node(POINTER_TYPE, c)), DT_ARY << 4 | DT_PTR << 6 | T_CHAR},
      // An array after a function is coded as a pointer.
      {node(FUNCTION_TYPE, node(ARRAY_TYPE, c)), DT_FCN << 4 | DT_PTR << 6 | T_CHAR},
      // Six derived levels fit; the seventh is dropped.
      {node(POINTER_TYPE, node(POINTER_TYPE, node(POINTER_TYPE, node(POINTER_TYPE,
           node(POINTER_TYPE, node(POINTER_TYPE, node(ARRAY_TYPE, c))))))), 0x5550 | T_CHAR},
  };
  for (const auto& k : cases) EXPECT_EQ(s_convert_type(k.type), k.expected) << k.expected;
}

// A relocation at the third word of code and at the third byte of data.
TEST_F(State, RelocationsCountFromTheSectionStart) {
  sym_t* x = sym("x");
  unsigned message = 0;
  s_section(".c", Coff::SCN_CODE, false, false, false, true, 0x300, &message);
  emit_section_t* code = s_current_section(Coff::SCN_CODE);
  // The two existing entries place the relocation at byte 4 in code, where each entry is a
  // two-byte word, but at byte 2 in data; the section address 0x300 is not added.
  code->data = {0, 0};
  s_generate_relocation(code, 0, RELOCT_F, 0, x, false);
  s_section(".d", Coff::SCN_IDATA, false, false, false, false, 0, &message);
  emit_section_t* data = s_current_section(Coff::SCN_IDATA);
  data->data = {0, 0};
  s_generate_relocation(data, 0, RELOCT_LOW, 0, x, false);
  EXPECT_EQ(code->relocs.at(0).r_vaddr, 4u);
  EXPECT_EQ(data->relocs.at(0).r_vaddr, 2u);
}

TEST_F(State, MoreRelocationsThanTheCountHoldsAreRefused) {
  sym_t* x = sym("x");
  unsigned message = 0;
  s_section(".d", Coff::SCN_IDATA, false, false, false, false, 0, &message);
  emit_section_t* data = s_current_section(Coff::SCN_IDATA);
  // 65536 relocations are one more than the 16-bit count holds; s_write reports this on standard
  // output as exactly one error.
  for (int n = 0; n < 0x10000; ++n) s_generate_relocation(data, 0, RELOCT_LOW, 0, x, false);
  const std::string out = printed([] { s_write(); });
  EXPECT_NE(out.find("section '.d' has too many relocations for one object file (65536, at most 65535)"),
            std::string::npos)
      << out;
  EXPECT_EQ(get_error_count(), 1u);
}

}  // namespace
