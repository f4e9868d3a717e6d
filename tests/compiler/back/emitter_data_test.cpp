// The object writer on data: names, storage in sections, types with tags
// and members, and the problems that leave no object file.
#include "tests/compiler/back/emitter_fixture.h"

#include <cstring>

namespace {

// Adds builders for tagged types to the writer fixture, plus a reader for the diagnostic numbers
// the writer printed.
class Data_ : public Writer {
 protected:
  // Builds a named tag whose definition records the same kind and a byte size. Members are added
  // afterwards with member(), so a tag can be referred to before its member list is complete.
  static tag_t* tag(const char* name, int32_t kind, uint32_t size) {
    auto* t = unit_new<tag_t>();
    t->name = unit_strdup(name);
    t->kind = kind;
    t->type = unit_new<sue_def_t>();
    t->type->type = kind;
    t->type->size = size;
    return t;
  }
  // Wraps a tag in a far RAM type. Several types may share one tag, which is how S's member points
  // back to S itself.
  static type_t* sue(tag_t* t) {
    type_t* type = type_create();
    type->type = SUE_TYPE;
    type->location = RAM_LOC;
    type->range = FAR_RANGE;
    type->data.sue.tag = t;
    return type;
  }
  // Appends a member; returns it for the bit-field fields.
  static su_member_t* member(tag_t* t, const char* name, type_t* type, int32_t offset) {
    auto* m = unit_new<su_member_t>();
    m->name = name ? unit_strdup(name) : nullptr;
    m->type = type;
    m->offset = offset;
    // Walks to the end of the list so members keep the order they were added in, and that is the
    // order in which their entries come out.
    su_member_t** at = &t->type->data.su.members;
    while (*at) at = &(*at)->next;
    *at = m;
    return m;
  }
  // Collects the number after each " [" in the captured output, so "... [1303] ..." gives {1303}.
  // The search restarts one past each hit, so every occurrence counts, warnings as well as errors.
  std::vector<unsigned> numbers() const {
    std::vector<unsigned> out;
    for (size_t at = output.find(" ["); at != std::string::npos; at = output.find(" [", at + 1))
      out.push_back(static_cast<unsigned>(std::stoul(output.substr(at + 2))));
    return out;
  }
};

// Takes each field by value as a uint32_t, so every comparison below is made in one unsigned type
// whatever the field's declared width.
uint32_t u(uint32_t v) { return v; }

// Symbol names of up to 7 characters and section names of up to 6 stay in
// their fields; longer ones go to the string table, from offset 4.
TEST_F(Data_, NamesInlineOrInTheStringTable) {
  section(SECTION_CODE, ".code");
  section(SECTION_UDATA, ".udata");
  // Seven characters plus a NUL fill the eight-byte name field, so this name stays inline.
  variable("name7ch", uchar());
  // Ten characters go to the string table at offset 4, just after the table's own four-byte
  // length.
  variable("ten_chars_", uchar());
  // Eight characters leave no room for a NUL, so this name goes to the table at 4 + 10 + 1 = 15.
  variable("eight_ch", uchar());
  // A seven-character section name is one too many, so it follows in the table at 15 + 8 + 1 = 24.
  section(SECTION_IDATA, ".idata7");
  auto coff = write();
  ASSERT_TRUE(coff) << output;
  EXPECT_EQ(std::string(coff->cSymbols[0]._n_name, 8), std::string("name7ch\0", 8));
  EXPECT_EQ(u(coff->cSymbols[1]._n_zeroes), 0u);
  EXPECT_EQ(u(coff->cSymbols[1]._n_offset), 4u);
  EXPECT_EQ(u(coff->cSymbols[2]._n_offset), 15u);
  EXPECT_EQ(std::string(coff->cScnHdr.at(".code")._s_name, 8), std::string(".code\0\0\0", 8));
  EXPECT_EQ(std::string(coff->cScnHdr.at(".udata")._s_name, 8), std::string(".udata\0\0", 8));
  EXPECT_EQ(u(coff->cScnHdr.at(".idata7")._s_offset), 24u);
  const StringTable strings = {{4, "ten_chars_"}, {15, "eight_ch"}, {24, ".idata7"}};
  EXPECT_EQ(coff->cStrings, strings);
}

TEST_F(Data_, AnObjectWithoutLongNamesHasAnEmptyStringTable) {
  section(SECTION_UDATA, ".udata");
  variable("x", uchar());
  ASSERT_TRUE(write()) << output;
  const std::string file = dir.read("t.o");
  // The string table is written last and holds only its length field, 4, stored little-endian.
  EXPECT_EQ(file.substr(file.size() - 4), std::string("\4\0\0\0", 4));
}

// Storage: an absolute data section counts from its address and has no
// bytes on disk; program memory gets zero bytes; relocations count from the
// section's start, also in an absolute code section.
TEST_F(Data_, StorageInSections) {
  file(source);
  // The section is absolute at 0x100, so its symbols' values start there: a is at 0x100 and the
  // two-byte b at 0x101, three bytes in all.
  section(SECTION_UDATA, ".abs", SECTION_ABSOLUTE, 0x100);
  sym_t* a = variable("a", uchar());
  variable("b", basic_type(BT_INT, true, true));
  section(SECTION_UDATA, ".udata");
  // In .udata, arr fills bytes 0..4, c is at 5, and q with its alias at 6, giving size 7; r takes
  // nothing.
  variable("arr", derived(ARRAY_TYPE, uchar(), 5));
  variable("c", uchar());
  sym_t* param = variable("q", uchar());
  sym_t* alias = variable("q_a", uchar());
  // The alias and its parameter are linked both ways. The writer gives them one address and puts
  // the alias's entry first.
  alias->is_param_alias = 1;
  param->param_alias = alias;
  sym_t* proto = variable("r", uchar());
  // A prototype parameter gets neither an entry nor storage.
  proto->is_proto_param = 1;
  section(SECTION_ROMDATA, ".rom");
  // A ROM table has its five bytes on disk, so .rom gets a raw-data pointer, unlike the absolute
  // data section.
  variable("tab", derived(ARRAY_TYPE, uchar(ROM_LOC), 5, ROM_LOC));
  section_t* scn = section(SECTION_CODE, ".code", SECTION_ABSOLUTE, 0x200);
  inst(scn, idurn_NOP());
  inst(scn, idurn_NOP());
  // Two NOPs of two bytes each put MOVWF at byte 4. Its relocation says 4, counted from the
  // section start, while its line record says 0x200 + 4 = 0x204. The 1 passed here reappears as
  // the relocation's third field.
  inst(scn, idurn_MOVWF(a, 1, 0), 7);

  auto coff = write();
  ASSERT_TRUE(coff) << output;
  const scnhdr& abs = coff->cScnHdr.at(".abs");
  EXPECT_EQ(u(abs.s_paddr), 0x100u);
  EXPECT_EQ(u(abs.s_size), 3u);
  EXPECT_EQ(u(abs.s_scnptr), 0u);
  EXPECT_EQ(u(coff->cSymbols[indexOf(*coff, "a")].n_value), 0x100u);
  EXPECT_EQ(u(coff->cSymbols[indexOf(*coff, "b")].n_value), 0x101u);
  EXPECT_EQ(u(coff->cScnHdr.at(".udata").s_size), 7u);
  EXPECT_EQ(u(coff->cSymbols[indexOf(*coff, "c")].n_value), 5u);
  // The alias names the storage its parameter allocates right after it.
  EXPECT_EQ(indexOf(*coff, "q"), indexOf(*coff, "q_a") + 1);
  EXPECT_EQ(u(coff->cSymbols[indexOf(*coff, "q_a")].n_value), 6u);
  EXPECT_EQ(u(coff->cSymbols[indexOf(*coff, "q")].n_value), 6u);
  for (uint32_t i = 0; i < coff->cSymbols.size(); i += 1 + coff->cSymbols[i].n_numaux)
    EXPECT_NE(nameAt(*coff, i), "r");
  EXPECT_EQ(coff->cRawData.at(".rom").size(), 5u);
  EXPECT_EQ(u(coff->cScnHdr.at(".rom").s_scnptr) != 0, true);

  const std::list<reloc> code = {{4, indexOf(*coff, "a"), 1, RELOCT_F}};
  EXPECT_EQ(relocs(*coff, ".code"), code);
  ASSERT_EQ(coff->cLineNums.at(".code").size(), 1u);
  EXPECT_EQ(u(coff->cLineNums.at(".code").front().l_paddr), 0x204u);
}

// Tags come before the first symbol of their type, nested ones first; a
// member pointing back to a tag still being written gets its index when the
// tag's index is fixed; enumerations get no entries.
TEST_F(Data_, TagsMembersAndArrays) {
  section(SECTION_UDATA, ".udata");
  // S is self-referential: its only member points to S.
  tag_t* s = tag("S", STRUCT_TAG, 2);
  member(s, "next", derived(POINTER_TYPE, sue(s)), 0);
  // A holds an unnamed byte and a B at offset 1, so A (4 bytes) needs B's tag written before its
  // own.
  tag_t* a = tag("A", STRUCT_TAG, 4);
  tag_t* b = tag("B", STRUCT_TAG, 3);
  member(a, nullptr, uchar(), 0);
  member(a, "b", sue(b), 1);
  // An unnamed 3-bit field starting at bit 1. Its entry's value is the bit offset, and its aux
  // size is the bit count.
  su_member_t* field = member(b, nullptr, uchar(), 0);
  field->is_bitfield = 1;
  field->bit_offset = 1;
  field->bit_size = 3;
  // B points back to A, whose index is unknown while B is being written. The writer patches it to
  // 16 once A's tag is placed.
  member(b, "a", derived(POINTER_TYPE, sue(a)), 1);
  // An enumeration tag. e refers to it, but the tag gets no entries, so e has no aux entry either.
  tag_t* e = tag("E", ENUM_TAG, 1);
  variable("s", sue(s));
  variable("va", sue(a));
  // Five array levels, 2x3x4x5x6 = 720 bytes, placed at 6 after s (2 bytes) and va (4 bytes). Five
  // array derivations of two bits each fill 0x3FF0 above the base type.
  variable("m", derived(ARRAY_TYPE,
                        derived(ARRAY_TYPE,
                                derived(ARRAY_TYPE, derived(ARRAY_TYPE, derived(ARRAY_TYPE, uchar(), 6), 5), 4),
                                3),
                        2));
  variable("e", sue(e));
  // An enumeration constant gets no entry; the 29 entries end with .eof.
  variable("RED", basic_type(BT_INT, true))->is_enum_const = 1;

  auto coff = write();
  ASSERT_TRUE(coff) << output;
  const uint16_t struct_pointer = DT_PTR << 4 | T_STRUCT;
  const struct {
    uint32_t index;
    Expected entry;
  } entries[] = {
      {0, {"S", 0, N_DEBUG, T_STRUCT, C_STRTAG, 1}},
      {2, {"next", 0, N_ABS, struct_pointer, C_MOS, 1}},
      {4, {".eos", 0, N_DEBUG, 0, C_EOS, 1}},
      {6, {"s", 0, 1, T_STRUCT, C_EXT, 1}},
      {8, {"B", 0, N_DEBUG, T_STRUCT, C_STRTAG, 1}},
      {10, {"__member_0", 1, N_ABS, T_UCHAR, C_FIELD, 1}},
      {12, {"a", 1, N_ABS, struct_pointer, C_MOS, 1}},
      {14, {".eos", 0, N_DEBUG, 0, C_EOS, 1}},
      {16, {"A", 0, N_DEBUG, T_STRUCT, C_STRTAG, 1}},
      {18, {"__member_1", 0, N_ABS, T_UCHAR, C_MOS, 0}},
      {19, {"b", 1, N_ABS, T_STRUCT, C_MOS, 1}},
      {21, {".eos", 0, N_DEBUG, 0, C_EOS, 1}},
      {23, {"va", 2, 1, T_STRUCT, C_EXT, 1}},
      {25, {"m", 6, 1, 0x3FF0 | T_UCHAR, C_EXT, 1}},
      {27, {"e", 726, 1, T_ENUM, C_EXT, 0}},
      {28, {".eof", 0, N_DEBUG, 0, C_EOF, 0}},
  };
  // Unnamed members are numbered in write order: B's comes out first as __member_0, even though A
  // declared its own earlier.
  ASSERT_EQ(coff->cSymbols.size(), 29u);
  for (const auto& want : entries) expectEntry(*coff, want.index, want.entry);
  const auto& sy = coff->cSymbols;
  EXPECT_EQ(u(sy[1].aux.x_tag.x_size), 2u);
  EXPECT_EQ(u(sy[1].aux.x_tag.x_endndx), 8u);  // the tags form a chain
  EXPECT_EQ(u(sy[9].aux.x_tag.x_endndx), 16u);
  EXPECT_EQ(u(sy[17].aux.x_tag.x_endndx), 0u);
  EXPECT_EQ(u(sy[3].aux.x_var.x_tagndx), 0u);  // S points to itself
  EXPECT_EQ(u(sy[13].aux.x_var.x_tagndx), 16u);  // B's member points back to A
  EXPECT_EQ(u(sy[13].aux.x_var.x_size), 4u);
  EXPECT_EQ(u(sy[11].aux.x_field.x_size), 3u);
  EXPECT_EQ(u(sy[15].aux.x_eos.x_tagndx), 8u);
  EXPECT_EQ(u(sy[15].aux.x_eos.x_size), 3u);
  EXPECT_EQ(u(sy[20].aux.x_var.x_tagndx), 8u);
  EXPECT_EQ(u(sy[24].aux.x_var.x_tagndx), 16u);
  const aux_arr& dims = sy[26].aux.x_arr;
  EXPECT_EQ(u(dims.x_size), 720u);
  const uint16_t want_dims[] = {2, 3, 4, 5};  // the fifth does not fit
  for (int k = 0; k < 4; ++k) EXPECT_EQ(u(dims.x_dimen[k]), want_dims[k]);
  EXPECT_EQ(u(dims.x_tagndx), 0u);
}

// Problems that leave no object file behind: the first ones named by
// their diagnostic numbers, the others by text.
TEST_F(Data_, NearSymbolInANonAccessSectionWritesNoFile) {
  file(source);
  section(SECTION_UDATA, ".udata");
  // A near char in a section without the access flag is error 1303, and no object is written.
  variable("n", basic_type(BT_CHAR, false, false, false, RAM_LOC, NEAR_RANGE));
  EXPECT_FALSE(write());
  EXPECT_EQ(numbers(), std::vector<unsigned>{1303});
  EXPECT_NE(output.find(source + ":3:"), std::string::npos) << output;  // at the symbol
}

TEST_F(Data_, FarSymbolInAnAccessSectionIsAWarning) {
  // The reverse case, a far symbol in an access section, only warns with 2001, so the file is
  // still written.
  section(SECTION_UDATA, ".acs", SECTION_ACCESS);
  variable("f", uchar());
  EXPECT_TRUE(write());
  EXPECT_EQ(numbers(), std::vector<unsigned>{2001});
  EXPECT_NE(output.find("non-near symbol 'f' declared in access section '.acs'"), std::string::npos);
}

TEST_F(Data_, SecondEntryOfAnAbsoluteDataSection) {
  section(SECTION_UDATA, ".abs", SECTION_ABSOLUTE, 0x100);
  // The same absolute data section entered twice is refused with 1050.
  section(SECTION_UDATA, ".abs", SECTION_ABSOLUTE, 0x100);
  EXPECT_FALSE(write());
  EXPECT_EQ(numbers(), std::vector<unsigned>{1050});
}

TEST_F(Data_, InternalFaultsAreFatal) {
  section_t* scn = section(SECTION_CODE, ".code");
  sym_t* f = function("f");
  end(f);
  // A second begin entry for f after its end entry is internal fault 153, and no file is written.
  sym_t* twice = entry(SYM_FUNCTION_BEGIN);
  twice->data.fsym = f;
  EXPECT_FALSE(write());
  EXPECT_EQ(numbers(), std::vector<unsigned>{153});

  // The master list and the error count survive between writes within one test, so both are reset
  // before the next case.
  list_clear(master_symbol_list, nullptr);
  error_reset();
  scn = section(SECTION_CODE, ".code");
  // Made with sym() rather than variable(), so it has no master entry. A static symbol that is
  // referenced only from code makes the writer report fault 151.
  sym_t* hidden = sym("hidden");
  hidden->type = VARIABLE;
  hidden->sclass = SCLASS_STATIC;
  hidden->data.var.type = uchar();
  inst(scn, idurn_MOVWF(hidden, 0, 0));
  EXPECT_FALSE(write());
  EXPECT_NE(output.find("[151] -internal- populateExternalReferences() - symbol 'hidden' is not an external"),
            std::string::npos)
      << output;
}

// Counts and sizes that the file's fields cannot hold are refused.
TEST_F(Data_, CallRecordsMustFitTheAuxCount) {
  const struct {
    int calls;
    bool interrupt;
    bool fits;
  } cases[] = {{126, false, true}, {127, false, false}, {125, true, true}, {126, true, false}};
  // The function's entry carries one aux entry of its own, one per call, and one more for an
  // interrupt function, and 127 is the most that fits. So 126 plain calls, or 125 with an
  // interrupt record, reach exactly 127, and one more call fails.
  for (const auto& c : cases) {
    list_clear(master_symbol_list, nullptr);
    error_reset();
    section(SECTION_CODE, ".code");
    sym_t* f = function("f");
    end(f);
    for (int n = 0; n < c.calls; ++n) {
      auto* call = unit_new<call_t>();
      call->type = CALL_DIRECT;
      call->callee = external(("g" + std::to_string(n)).c_str(), function_type());
      call->next = f->calls;
      f->calls = call;
    }
    if (c.interrupt) f->isr_info = unit_new<isr_info_t>();
    auto coff = write();
    ASSERT_EQ(coff != nullptr, c.fits) << c.calls << output;
    if (coff) {
      EXPECT_EQ(coff->cSymbols[0].n_numaux, 127);
    } else {
      EXPECT_NE(output.find("function 'f' calls too many functions"), std::string::npos) << output;
    }
    // Empties and then deletes the object, so the next case's write() finds a file only if that
    // case produced one.
    dir.write("t.o", "");
    std::remove(object.c_str());
  }
}

TEST_F(Data_, OffsetsAndSizesMustFitTheirFields) {
  section(SECTION_UDATA, ".udata");
  sym_t* x = variable("x", uchar());
  section_t* scn = section(SECTION_CODE, ".code");
  // -32768 passes and 32768 fails, and only the second offset is reported.
  inst(scn, idurn_MOVWF(x, -32768, 0));
  inst(scn, idurn_MOVWF(x, 32768, 0));
  EXPECT_FALSE(write());
  EXPECT_NE(output.find("offset 32768 from symbol 'x' does not fit"), std::string::npos) << output;
  EXPECT_EQ(output.find("offset -32768"), std::string::npos) << output;

  list_clear(master_symbol_list, nullptr);
  error_reset();
  section(SECTION_ROMDATA, ".rom");
  // A 70000-byte ROM array is refused by its size, and again no file is written.
  variable("big", derived(ARRAY_TYPE, uchar(ROM_LOC), 70000, ROM_LOC));
  EXPECT_FALSE(write());
  EXPECT_NE(output.find("size of 'big' (70000 bytes) does not fit"), std::string::npos) << output;
}

TEST_F(Data_, AFailedWriteIsAnError) {
  section(SECTION_UDATA, ".udata");
  variable("x", uchar());
  // The path lies inside a directory that does not exist, so opening the object fails; this counts
  // as exactly one error.
  object = dir.file("missing/t.o");
  EXPECT_FALSE(write());
  EXPECT_EQ(get_error_count(), 1u);
  EXPECT_NE(output.find("Could not open file '" + object + "'."), std::string::npos) << output;
}

}  // namespace

namespace {

// Files that contributed without an entry of their own follow the first
// walk; each ".file" names the next. Names of any length are kept, and line
// records find their file by its full path.
TEST_F(Data_, DependentAndLongFileNames) {
  // Two 150-character path components put the source name far past any inline field, so it goes to
  // the string table.
  source = platform::fullPath(dir.path() + "/" + std::string(150, 'a') + "/" + std::string(150, 'b') + ".c");
  const std::string header = "/usr/include/" + std::string(270, 'h') + ".h";
  dependent_file_list = list_create(sizeof(char*));
  *static_cast<char**>(list_append(dependent_file_list)) = unit_strdup(header.c_str());
  file(source);
  section_t* scn = section(SECTION_CODE, ".code");
  inst(scn, idurn_NOP(), 5);
  auto coff = write();
  list_free(dependent_file_list, nullptr);
  dependent_file_list = nullptr;
  ASSERT_TRUE(coff) << output;

  // The first .file's value 3 is the index of the next .file, the header's.
  expectEntry(*coff, 0, {".file", 3, N_DEBUG, 0, C_FILE, 1});
  expectEntry(*coff, 2, {".eof", 0, N_DEBUG, 0, C_EOF, 0});
  expectEntry(*coff, 3, {".file", 0, N_DEBUG, 0, C_FILE, 1});
  expectEntry(*coff, 5, {".eof", 0, N_DEBUG, 0, C_EOF, 0});
  ASSERT_EQ(coff->cSymbols.size(), 6u);
  const aux_file first = coff->cSymbols[1].aux.x_file;
  const aux_file second = coff->cSymbols[4].aux.x_file;
  EXPECT_EQ(Coff::getName(first, coff->cStrings), source);
  EXPECT_EQ(u(first.x_flags), 0u);
  EXPECT_EQ(Coff::getName(second, coff->cStrings), header);
  // The header's name follows the source's name and its NUL in the string table, which starts at
  // offset 4.
  EXPECT_EQ(u(second.x_offset), 4 + source.size() + 1);
  // Flag 1 marks the header's .file as a dependent; the source's .file has 0.
  EXPECT_EQ(u(second.x_flags), 1u);
  ASSERT_EQ(coff->cLineNums.at(".code").size(), 1u);
  EXPECT_EQ(u(coff->cLineNums.at(".code").front().l_srcndx), 0u);
}

}  // namespace
