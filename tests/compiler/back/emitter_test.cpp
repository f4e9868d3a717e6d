// The object writer's walk: what functions, blocks, labels, instructions,
// variables and their initial values become in the object file.
#include "tests/compiler/back/emitter_fixture.h"

#include <vector>

namespace {

// Pairs bytes little-endian into 16-bit words, low byte first. An odd final byte is dropped.
std::vector<uint16_t> words(const Coff& coff, const std::string& section) {
  const Data& data = coff.cRawData.at(section);
  std::vector<uint16_t> out;
  for (uint32_t i = 0; i + 1 < data.size(); i += 2)
    out.push_back(static_cast<uint16_t>(data.bytes()[i] | data.bytes()[i + 1] << 8));
  return out;
}

// Copies a section's raw data as it is stored.
std::vector<uint8_t> bytes(const Coff& coff, const std::string& section) {
  const Data& data = coff.cRawData.at(section);
  return std::vector<uint8_t>(data.bytes(), data.bytes() + data.size());
}

// f calls g (declared only) twice and once through a pointer; its body has
// a block with an auto variable; its last word lies at 0x20.
TEST_F(Writer, FunctionWithCallsBlockAndLineRecords) {
  file(source);
  section_t* scn = section(SECTION_CODE, ".code");
  sym_t* f = function("f", 10);
  entry(SYM_BLOCK_BEGIN, nullptr, 12);
  sym_t* i = variable("i", basic_type(BT_INT, true), SCLASS_AUTO, LINKAGE_NONE);
  // An auto variable's entry takes its frame offset as its value and is absolute rather than
  // placed in a section.
  i->frame_offset = 2;
  entry(SYM_BLOCK_END, nullptr, 18);
  end(f, 20);

  sym_t* g = external("g", function_type());
  auto* direct = unit_new<call_t>();
  direct->type = CALL_DIRECT;
  direct->callee = g;
  // A direct call recorded with count 2 still gives g a single call aux entry. The indirect call
  // gets the second one, with an all-ones callee index.
  direct->count = 2;
  auto* indirect = unit_new<call_t>();
  indirect->type = CALL_INDIRECT;
  direct->next = indirect;
  f->calls = direct;

  code(scn, objBeginFunct(f, 10, source.c_str()));
  // CALL and CALL2 fill bytes 0 and 2, each with its own relocation against g (entry 16). Only the
  // CALL carries a line, 11, so its line record is at 0.
  inst(scn, idurn_CALL(g, 0, 0), 11);
  inst(scn, idurn_CALL2(g, 0));
  // Fourteen NOPs push RETURN to byte 2 x 16 = 0x20, the .ef value. The 17 words make the section
  // 34 bytes.
  for (int n = 0; n < 14; ++n) inst(scn, idurn_NOP());
  inst(scn, idurn_RETURN(0), 19);
  code(scn, objEndFunct(f, 20, source.c_str()));

  auto coff = write();
  ASSERT_TRUE(coff) << output;
  const uint16_t void_function = DT_FCN << 4 | T_VOID;
  expectEntry(*coff, 0, {".file", 0, N_DEBUG, 0, C_FILE, 1});
  expectEntry(*coff, 2, {"f", 0, 1, void_function, C_EXT, 3});
  expectEntry(*coff, 6, {".bf", 0, 1, 0, C_FCN, 1});
  expectEntry(*coff, 8, {".bb", 0, 1, 0, C_BLOCK, 1});
  expectEntry(*coff, 10, {"i", 2, N_ABS, T_INT, C_AUTO, 0});
  expectEntry(*coff, 11, {".eb", 0, 1, 0, C_BLOCK, 1});
  expectEntry(*coff, 13, {".ef", 0x20, 1, 0, C_FCN, 1});
  expectEntry(*coff, 15, {".eof", 0, N_DEBUG, 0, C_EOF, 0});
  expectEntry(*coff, 16, {"g", 0, N_UNDEF, void_function, C_EXT, 0});
  ASSERT_EQ(coff->cSymbols.size(), 17u);

  const auto& aux = coff->cSymbols;
  EXPECT_EQ(Coff::getName(aux[1].aux.x_file, coff->cStrings), source);
  EXPECT_EQ(+aux[1].aux.x_file.x_offset, 4u);
  EXPECT_EQ(+aux[4].aux.x_fcn_calls.x_calleendx, 16u);
  EXPECT_EQ(+aux[5].aux.x_fcn_calls.x_calleendx, 0xFFFFFFFFu);
  EXPECT_EQ(+aux[7].aux.x_bobf.x_lnno, 10);
  EXPECT_EQ(+aux[7].aux.x_bobf.x_endndx, 0u);
  EXPECT_EQ(+aux[9].aux.x_bobf.x_srcndx, 0u);
  EXPECT_EQ(+aux[9].aux.x_bobf.x_lnno, 12);
  EXPECT_EQ(+aux[9].aux.x_bobf.x_endndx, 12u);
  EXPECT_EQ(+aux[12].aux.x_eobf.x_lnno, 18);
  EXPECT_EQ(+aux[14].aux.x_eobf.x_lnno, 20);

  // Only words with a line get a record; each names f and the file.
  const scnhdr& h = coff->cScnHdr.at(".code");
  ASSERT_EQ(coff->cLineNums.at(".code").size(), 2u);
  const coff_lineno first = coff->cLineNums.at(".code").front();
  const coff_lineno last = coff->cLineNums.at(".code").back();
  EXPECT_EQ(+first.l_srcndx, 0u);
  EXPECT_EQ(+first.l_lnno, 11);
  EXPECT_EQ(+first.l_paddr, 0u);
  EXPECT_EQ(+first.l_flags, 0);
  EXPECT_EQ(+first.l_fcnndx, 2u);
  EXPECT_EQ(+last.l_lnno, 19);
  EXPECT_EQ(+last.l_paddr, 0x20u);
  EXPECT_EQ(+aux[3].aux.x_fcn.x_lnnoptr, +h.s_lnnoptr);

  EXPECT_EQ(+h.s_size, 34u);
  std::vector<uint16_t> want = {0xEC00, 0xF000};
  want.insert(want.end(), 14, 0x0000);
  want.push_back(0x0012);
  EXPECT_EQ(words(*coff, ".code"), want);
  const std::list<reloc> expected = {{0, 16, 0, RELOCT_CALL}, {2, 16, 0, RELOCT_CALL2}};
  EXPECT_EQ(relocs(*coff, ".code"), expected);
}

// Two functions, the second a high-priority interrupt function; a GOTO to
// a label further down; an initialised pointer to a variable defined after
// it. The object links.
class Program : public Writer {
 protected:
  void build() {
    file(source);
    section(SECTION_IDATA, ".idata");
    // p is two bytes, initialised with z's address byte by byte. Index 0 and index 1 become LOW
    // and HIGH relocations at bytes 0 and 1, each with a zero byte on disk.
    sym_t* p = variable("p", derived(POINTER_TYPE, uchar()));
    sym_t* z = variable("z", uchar());
    p->init = address(z, 0, address(z, 1, nullptr));
    p->is_initialized = 1;
    // z follows p at byte 2 and holds the value byte 7.
    z->init = value(7, nullptr);
    z->is_initialized = 1;
    section_t* scn = section(SECTION_CODE, ".code");
    sym_t* f = function("f");
    end(f);
    sym_t* h = function("h");
    end(h);
    h->isr_info = unit_new<isr_info_t>();
    // A high-priority interrupt record makes h's call aux report 2.
    h->isr_info->high_priority = 1;
    f->calls = unit_new<call_t>();  // h has no index yet when f's entry is made
    f->calls->type = CALL_DIRECT;
    f->calls->callee = h;

    sym_t* lbl = sym("lbl");
    lbl->type = SYM_LABEL;
    code(scn, objBeginFunct(f, 10, source.c_str()));
    // GOTO, GOTO2 and a NOP take bytes 0 to 5, so lbl is at 6. f's RETURN then lies at 8, and h
    // starts at 0xA.
    inst(scn, idurn_GOTO(lbl, 0));
    inst(scn, idurn_GOTO2(lbl, 0));
    inst(scn, idurn_NOP());
    code(scn, label(lbl));
    inst(scn, idurn_opLW(MOVLW, 1));
    inst(scn, idurn_RETURN(0));
    code(scn, objEndFunct(f, 20, source.c_str()));
    code(scn, objBeginFunct(h, 10, source.c_str()));
    inst(scn, idurn_RETFIE(1));
    code(scn, objEndFunct(h, 20, source.c_str()));
  }
  // One address item; in the test below, index 0 and index 1 come out as the LOW and HIGH
  // relocations against s.
  static initializer_t* address(sym_t* s, int32_t index, initializer_t* next) {
    auto* item = unit_new<initializer_t>();
    item->type = ADDRESS_INITIALIZER;
    item->data.sym = s;
    item->index = index;
    item->next = next;
    return item;
  }
  // One value item whose byte is stored as it is.
  static initializer_t* value(uint32_t byte, initializer_t* next) {
    auto* item = unit_new<initializer_t>();
    item->type = VALUE_INITIALIZER;
    item->data.value = byte;
    item->next = next;
    return item;
  }
};

TEST_F(Program, EntriesDataAndRelocations) {
  build();
  auto coff = write();
  ASSERT_TRUE(coff) << output;
  const uint16_t void_function = DT_FCN << 4 | T_VOID;
  expectEntry(*coff, 2, {"p", 0, 1, DT_PTR << 4 | T_UCHAR, C_EXT, 0});
  expectEntry(*coff, 3, {"z", 2, 1, T_UCHAR, C_EXT, 0});
  expectEntry(*coff, 4, {"f", 0, 2, void_function, C_EXT, 2});
  expectEntry(*coff, 9, {".ef", 8, 2, 0, C_FCN, 1});
  expectEntry(*coff, 11, {"h", 0xA, 2, void_function, C_EXT, 2});
  expectEntry(*coff, 14, {".bf", 0xA, 2, 0, C_FCN, 1});
  expectEntry(*coff, 16, {".ef", 0xA, 2, 0, C_FCN, 1});
  expectEntry(*coff, 18, {".eof", 0, N_DEBUG, 0, C_EOF, 0});
  expectEntry(*coff, 19, {"lbl", 6, 2, 0, C_LABEL, 0});
  ASSERT_EQ(coff->cSymbols.size(), 20u);
  EXPECT_EQ(+coff->cSymbols[6].aux.x_fcn_calls.x_calleendx, 11u);  // patched when h was written
  EXPECT_EQ(+coff->cSymbols[8].aux.x_bobf.x_endndx, 14u);  // f's ".bf" names h's
  EXPECT_EQ(+coff->cSymbols[13].aux.x_fcn_calls.x_calleendx, 0u);
  EXPECT_EQ(+coff->cSymbols[13].aux.x_fcn_calls.x_is_interrupt, 2u);

  EXPECT_EQ(bytes(*coff, ".idata"), (std::vector<uint8_t>{0, 0, 7}));
  const std::list<reloc> data = {{0, 3, 0, RELOCT_LOW}, {1, 3, 0, RELOCT_HIGH}};
  EXPECT_EQ(relocs(*coff, ".idata"), data);
  EXPECT_EQ(words(*coff, ".code"), (std::vector<uint16_t>{0xEF00, 0xF000, 0x0000, 0x0E01, 0x0012, 0x0011}));
  const std::list<reloc> jumps = {{0, 19, 0, RELOCT_GOTO}, {2, 19, 0, RELOCT_CALL2}};
  EXPECT_EQ(relocs(*coff, ".code"), jumps);
}

TEST_F(Program, LinksWithTheLinker) {
  build();
  ASSERT_TRUE(write()) << output;
  // Places code in 0x100..0x1FF and data in 0x80..0xFF, so the linker must resolve the GOTO to
  // lbl.
  dir.write("t.lkr",
            "CODEPAGE NAME=page START=0x100 END=0x1FF\n"
            "DATABANK NAME=gpr START=0x80 END=0xFF\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  auto r = testsupport::runTool("_bandor", {"t.lkr", "t.o", "/o", "a.out"}, options);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::unique_ptr<Coff> linked(Coff::make(dir.file("a.out")));
  ASSERT_TRUE(linked);
  // The GOTO reaches the label, six bytes into the code section.
  const uint32_t target = linked->cScnHdr.at(".code").s_paddr + 6;
  const std::vector<uint16_t> code = words(*linked, ".code");
  ASSERT_GE(code.size(), 2u);
  // GOTO holds the word address: its low 8 bits go in the first word and the next 12 bits in the
  // second. If .code lands at 0x100, the target is 0x106 and the word address 0x83, giving 0xEF83
  // and 0xF000.
  EXPECT_EQ(code[0], 0xEF00 | ((target >> 1) & 0xFF));
  EXPECT_EQ(code[1], 0xF000 | ((target >> 9) & 0xFFF));
}

// A function with an activation record: its overlay locals live in the
// record's section, which has no bytes on disk, and the function's aux
// entry names that section.
TEST_F(Writer, ActivationRecord) {
  // f's overlay locals go to its record section, named after the object path plus ":f". It is
  // section 3, after .udata and .code.
  section(SECTION_UDATA, ".udata");
  section(SECTION_CODE, ".code");
  sym_t* f = function("f");
  f->has_act_rec = 1;
  variable("o1", uchar(), SCLASS_OVERLAY, LINKAGE_NONE);
  variable("o2", basic_type(BT_INT, true), SCLASS_OVERLAY, LINKAGE_NONE);
  end(f);
  auto coff = write();
  ASSERT_TRUE(coff) << output;
  const std::string record = object + ":f";
  ASSERT_EQ(coff->cScnNum.at(3), record);
  const scnhdr& h = coff->cScnHdr.at(record);
  EXPECT_EQ(+h.s_flags, STYP_ACTREC);
  // o1 takes byte 0 and the two-byte o2 takes bytes 1 and 2, so the record is 3 bytes, none of
  // them on disk.
  EXPECT_EQ(+h.s_size, 3u);
  EXPECT_EQ(+h.s_scnptr, 0u);
  EXPECT_EQ(+coff->cSymbols[1].aux.x_fcn.x_actscnum, 3);
  expectEntry(*coff, 4, {"o1", 0, 3, T_UCHAR, C_STAT, 0});
  expectEntry(*coff, 5, {"o2", 1, 3, T_INT, C_STAT, 0});
}

// The optional header names the device; objects made for a core family
// say so in the file header.
TEST_F(Writer, HeadersNameTheProcessor) {
  // Runs once with the generic flag set and once with it cleared. The optional header is the same
  // both times; only F_GENERIC in the file header changes, and the flag ends cleared.
  for (int generic : {1, 0}) {
    generic_processor_flag = generic;
    // Emptied each round so the second write sees only the new .code section.
    list_clear(master_symbol_list, nullptr);
    section(SECTION_CODE, ".code");
    auto coff = write();
    ASSERT_TRUE(coff) << output;
    EXPECT_EQ(+coff->cOptHdr.proc_type, getDvsProcType(DEFAULT_PROCESSOR));
    EXPECT_EQ(+coff->cOptHdr.rom_width_bits, getRomWidth(DEFAULT_PROCESSOR));
    EXPECT_EQ(+coff->cOptHdr.ram_width_bits, getRamWidth(DEFAULT_PROCESSOR));
    EXPECT_EQ(+coff->cFileHdr.f_flags, generic ? F_GENERIC : 0);
  }
}

}  // namespace
