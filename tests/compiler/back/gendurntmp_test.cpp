#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "compiler/back/gendurntmp.h"
#include "compiler/back/olayer.h"
#include "compiler/front/settings.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

class Temps : public Gen {
 protected:
  void SetUp() override {
    Gen::SetUp();
    tmp_enter_main();
    tmp = tmp_get_sym();
    t = tmp->name;
    f = sym("f");
  }
  ocode_t* add(ocode_t* list, inst_t* ins) { return objAppend(list, objInst(ins, 2, "t.c")); }
  ocode_t* call(ocode_t* list) {
    list = objAppend(list, objPushTemps(2, "t.c"));
    list = add(list, idurn_CALL(f, 0, 0));
    list = add(list, idurn_CALL2(f, 0));
    return objAppend(list, objPopTemps(2, "t.c"));
  }
  ocode_t* write(ocode_t* list, int32_t off) { return add(list, idurn_MOVWF(tmp, off, 0)); }
  ocode_t* read(ocode_t* list, int32_t off) { return add(list, idurn_opWF(MOVF, tmp, off, 0, 0)); }
  std::string at(int32_t off) const { return t + (off ? "+" + std::to_string(off) : ""); }
  Lines push(std::initializer_list<int32_t> offsets) const {
    Lines lines;
    for (int32_t off : offsets) lines.push_back("movff " + at(off) + ", POSTINC1");
    return lines;
  }
  Lines pop(std::initializer_list<int32_t> offsets) const {
    Lines lines;
    for (int32_t off : offsets) {
      lines.push_back("movf POSTDEC1, 1, 0");
      lines.push_back("movff INDF1, " + at(off));
    }
    return lines;
  }
  // The offset of every word that names the temporary, in list order.
  std::vector<int32_t> offsets(const ocode_t* list) const {
    std::vector<int32_t> out;
    for (const ocode_t* oc = list; oc; oc = oc->next) {
      if (oc->type == OC_INST) {
        for (const inst_operand_t& op : oc->data.inst.ins->operand)
          if (op.type == SYMBOL_OP && op.data.symbol.sym == tmp) out.push_back(op.data.symbol.offset);
      } else if ((oc->type == OC_BTFBS || oc->type == OC_BTFBC) && oc->data.branch.file == tmp) {
        out.push_back(oc->data.branch.file_offset);
      }
    }
    return out;
  }
  static const section_t* section(const char* name) {
    for (auto* s = static_cast<section_t*>(list_first(section_set)); s; s = static_cast<section_t*>(list_next(s)))
      if (std::strcmp(s->name, name) == 0) return s;
    return nullptr;
  }

  sym_t* tmp = nullptr;
  std::string t;
  sym_t* f = nullptr;
};

const char* const kCall = "call f, 0";
const char* const kCall2 = "word2 f";
const char* const kPop = "movf POSTDEC1, 1, 0";

TEST_F(Temps, BytesLiveAcrossACallAreSavedAroundIt) {
  ocode_t* list = read(read(call(write(write(nullptr, 0), 2)), 0), 2);
  EXPECT_EQ(render(tmp_save_and_restore(list)),
            join({{"movwf " + at(0) + ", 0", "movwf " + at(2) + ", 0"}, push({0, 2}), {kCall, kCall2}, pop({2, 0}),
                  {"movf " + at(0) + ", 0, 0", "movf " + at(2) + ", 0, 0"}}));
}

TEST_F(Temps, NothingLiveRemovesTheMarkers) {
  EXPECT_EQ(tmp_save_and_restore(nullptr), nullptr);
  // A marker standing first: the head moves on.
  ocode_t* list = read(write(call(nullptr), 0), 0);
  EXPECT_EQ(render(tmp_save_and_restore(list)),
            (Lines{kCall, kCall2, "movwf " + at(0) + ", 0", "movf " + at(0) + ", 0, 0"}));
  // Written after the call before it is read: not live across it.
  list = read(write(call(write(nullptr, 1)), 1), 1);
  EXPECT_EQ(render(tmp_save_and_restore(list)),
            (Lines{"movwf " + at(1) + ", 0", kCall, kCall2, "movwf " + at(1) + ", 0", "movf " + at(1) + ", 0, 0"}));
  // A statement without calls keeps its list.
  list = read(write(nullptr, 0), 0);
  EXPECT_EQ(tmp_save_and_restore(list), list);
  EXPECT_EQ(render(list), (Lines{"movwf " + at(0) + ", 0", "movf " + at(0) + ", 0, 0"}));
}

TEST_F(Temps, NestedCallsSaveTheirOwnLiveSets) {
  // The inner call lies among the outer call's arguments: t+0, read after
  // the outer call, is live across both; t+1 across the inner one only.
  ocode_t* list = write(write(nullptr, 0), 1);
  list = objAppend(list, objPushTemps(2, "t.c"));
  list = read(call(list), 1);
  list = add(list, idurn_CALL(f, 0, 0));
  list = add(list, idurn_CALL2(f, 0));
  list = objAppend(list, objPopTemps(2, "t.c"));
  list = read(list, 0);
  EXPECT_EQ(render(tmp_save_and_restore(list)),
            join({{"movwf " + at(0) + ", 0", "movwf " + at(1) + ", 0"}, push({0}), push({0, 1}), {kCall, kCall2}, pop({1, 0}),
                  {"movf " + at(1) + ", 0, 0", kCall, kCall2}, pop({0}), {"movf " + at(0) + ", 0, 0"}}));
}

TEST_F(Temps, AResultCopiedBeforeThePopIsNotRestoredOverIt) {
  // An aggregate result copied into t+1 out of the argument frame, after
  // the call returned and before the frame is dropped: t+1 is read later
  // but the callee never saw the copy, so only t+0 is saved and restored.
  ocode_t* list = objAppend(write(nullptr, 0), objPushTemps(2, "t.c"));
  list = add(list, idurn_CALL(f, 0, 0));
  list = add(list, idurn_CALL2(f, 0));
  list = objAppend(list, odurnMovFFX(1, Operand::access(POSTINC0sym), Operand::access(tmp, 1), 2, "t.c"));
  list = add(list, idurn_opWF(MOVF, POSTDEC1sym, 0, 1, 0));
  list = objAppend(list, objPopTemps(2, "t.c"));
  list = read(read(list, 1), 0);
  EXPECT_EQ(render(tmp_save_and_restore(list)),
            join({{"movwf " + at(0) + ", 0"}, push({0}), {kCall, kCall2, "movff POSTINC0, " + at(1), kPop}, pop({0}),
                  {"movf " + at(1) + ", 0, 0", "movf " + at(0) + ", 0, 0"}}));
}

TEST_F(Temps, DeepNestingGrowsTheStackOfLiveSets) {
  // 33 calls nested in one statement's arguments, one byte live across all.
  constexpr int kDepth = 33;
  ocode_t* list = write(nullptr, 5);
  for (int i = 0; i < kDepth; ++i) list = objAppend(list, objPushTemps(2, "t.c"));
  list = add(list, idurn_CALL(f, 0, 0));
  list = add(list, idurn_CALL2(f, 0));
  for (int i = 0; i < kDepth; ++i) list = objAppend(list, objPopTemps(2, "t.c"));
  list = read(list, 5);
  Lines lines = render(tmp_save_and_restore(list));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "movff " + at(5) + ", POSTINC1"), kDepth);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "movff INDF1, " + at(5)), kDepth);
}

TEST_F(Temps, OffsetsPastTheLimitEndTheCompilation) {
  ocode_t* list = read(call(write(nullptr, TMP_OFFSET_LIMIT - 1)), TMP_OFFSET_LIMIT - 1);
  EXPECT_EQ(render(tmp_save_and_restore(list)).size(), 7u);
  list = read(call(nullptr), TMP_OFFSET_LIMIT);
  EXPECT_EQ(posted([&] { tmp_save_and_restore(list); }), std::vector<unsigned>{1511});
  EXPECT_EQ(get_error_count(), 1u);
  // A statement without calls is held to the same limit.
  list = read(write(nullptr, 0), TMP_OFFSET_LIMIT);
  EXPECT_EQ(posted([&] { tmp_save_and_restore(list); }), std::vector<unsigned>{1511});
}

TEST_F(Temps, SavesRiseAndRestoresFallAcrossTheWholeArray) {
  // Bytes on both sides of 32-byte boundaries and the array's last byte.
  const int32_t last = TMP_OFFSET_LIMIT - 1;
  ocode_t* list = write(write(write(write(write(nullptr, 0), 31), 32), 64), last);
  list = read(read(read(read(read(call(list), last), 64), 32), 31), 0);
  const Lines lines = render(tmp_save_and_restore(list));
  const Lines saved = push({0, 31, 32, 64, last});
  const Lines restored = pop({last, 64, 32, 31, 0});
  ASSERT_EQ(lines.size(), 5 + saved.size() + 2 + restored.size() + 5);
  EXPECT_EQ(Lines(lines.begin() + 5, lines.begin() + 5 + static_cast<ptrdiff_t>(saved.size())), saved);
  EXPECT_EQ(Lines(lines.end() - 5 - static_cast<ptrdiff_t>(restored.size()), lines.end() - 5), restored);
}

TEST_F(Temps, UnbalancedMarkersAreInternalErrors) {
  EXPECT_DEATH(tmp_save_and_restore(objPushTemps(2, "t.c")), "empty");
  EXPECT_DEATH(tmp_save_and_restore(objPopTemps(2, "t.c")), "empty");
}

TEST_F(Temps, StatementsShareTheArrayAndItsSizeIsTheLargestNeed) {
  EXPECT_EQ(tmp_alloc(4), 0u);
  EXPECT_EQ(tmp_clear(), 4u);
  EXPECT_EQ(tmp_alloc(5), 0u);
  EXPECT_EQ(tmp_alloc(4), 5u);
  EXPECT_EQ(tmp_clear(), 9u);
  EXPECT_EQ(tmp_alloc(2), 0u);
  EXPECT_EQ(tmp_clear(), 9u);
  EXPECT_EQ(tmp_alloc(1), 0u);
  tmp_exit_main();
  EXPECT_EQ(tmp->data.var.type->data.array.count, 9u);
  const section_t* scn = section(".tmpdata");
  ASSERT_NE(scn, nullptr);
  EXPECT_EQ(scn->type, SECTION_UDATA);
  EXPECT_EQ(scn->bits, SECTION_OVERLAY | SECTION_ACCESS);
  EXPECT_EQ(sym_lookup_sym(tmp->name, LOOKUP_ALL), tmp);
}

TEST_F(Temps, UnitWithoutTemporariesGetsNoSection) {
  EXPECT_EQ(tmp_clear(), 0u);
  tmp_exit_main();
  EXPECT_EQ(section(".tmpdata"), nullptr);
  EXPECT_EQ(sym_lookup_sym(tmp->name, LOOKUP_ALL), nullptr);
}

TEST_F(Temps, InterruptFunctionsHaveArraysOfTheirOwn) {
  EXPECT_EQ(tmp_alloc(2), 0u);
  tmp_enter_int();
  EXPECT_TRUE(tmp_in_int());
  sym_t* own = tmp_get_sym();
  EXPECT_NE(own, tmp);
  EXPECT_EQ(tmp_alloc(3), 0u);
  EXPECT_EQ(tmp_clear(), 3u);
  tmp_exit_int("isr_tmp");
  EXPECT_FALSE(tmp_in_int());
  EXPECT_EQ(own->data.var.type->data.array.count, 3u);
  const section_t* scn = section("isr_tmp");
  ASSERT_NE(scn, nullptr);
  EXPECT_EQ(scn->bits, SECTION_ACCESS);
  // The main context goes on where it was.
  EXPECT_EQ(tmp_get_sym(), tmp);
  EXPECT_EQ(tmp_alloc(1), 2u);

  tmp_enter_int();
  sym_t* unused = tmp_get_sym();
  tmp_exit_int("quiet_tmp");
  EXPECT_EQ(section("quiet_tmp"), nullptr);
  EXPECT_EQ(sym_lookup_sym(unused->name, LOOKUP_ALL), nullptr);
  EXPECT_DEATH(tmp_exit_int("x"), "s_int.sym");
}

// Packing: each block a statement allocated moves to the lowest offset that
// meets no block live at the same time, in the order their lives begin.

TEST_F(Temps, TemporariesThatDieEarlyLendTheirBytes) {
  // a's four bytes are dead once read; b then takes a's first two, and c,
  // live beside b, the next one: 4 bytes where the allocation took 7. The
  // bank selection for a names a's address but is no pointer to it.
  ASSERT_EQ(tmp_alloc(4), 0u);
  ASSERT_EQ(tmp_alloc(2), 4u);
  ASSERT_EQ(tmp_alloc(1), 6u);
  ocode_t* list = add(nullptr, idurn_BANKSEL(tmp, 0));
  for (int32_t off : {0, 1, 2, 3}) list = write(list, off);
  for (int32_t off : {0, 1, 2, 3}) list = read(list, off);
  list = write(write(write(list, 4), 5), 6);
  list = objAppend(list, objBTFBSLiteral(tmp, 5, 0, 3, 2, 2, "t.c"));
  list = read(read(list, 4), 6);
  tmp_pack(list);
  EXPECT_EQ(offsets(list), (std::vector<int32_t>{0, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 1, 0, 2}));
  EXPECT_EQ(tmp_clear(), 4u);
  // The next statement packs from offset 0 again; the array keeps its size.
  ASSERT_EQ(tmp_alloc(2), 0u);
  list = read(write(nullptr, 1), 1);
  tmp_pack(list);
  EXPECT_EQ(offsets(list), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(tmp_clear(), 4u);
}

TEST_F(Temps, AMultiByteTemporaryKeepsItsBytesTogether) {
  // a, b and d take 0, 1 and 2; b dies and leaves a hole of one byte
  // between a and d, too small for c's two: c goes to 3 and 4.
  for (uint32_t size : {1u, 1u, 1u, 2u}) tmp_alloc(size);
  ocode_t* list = read(write(write(write(nullptr, 0), 1), 2), 1);
  list = read(read(write(write(list, 3), 4), 3), 4);
  list = read(read(list, 0), 2);
  tmp_pack(list);
  EXPECT_EQ(offsets(list), (std::vector<int32_t>{0, 1, 2, 1, 3, 4, 3, 4, 0, 2}));
  EXPECT_EQ(tmp_clear(), 5u);
}

TEST_F(Temps, ATemporaryReadInALoopKeepsItsBytesToTheBranchBack) {
  // a is written before a count loop and read at the top of each pass; b is
  // written and read after that read. Each pass reads a again, so b may not
  // take a's byte, whatever form the branch back has.
  struct Back {
    const char* form;
    std::function<ocode_t*(sym_t* top)> branch;
  };
  const Back kForms[] = {
      {"pseudo-branch by words", [](sym_t*) { return objBNZLiteral(-4, 2, "t.c"); }},
      {"pseudo-branch to a label", [](sym_t* top) { return objBNZSymbol(top, 2, "t.c"); }},
      {"instruction by words", [](sym_t*) { return objInst(idurn_BRA(-4), 2, "t.c"); }},
  };
  for (const Back& back : kForms) {
    SCOPED_TRACE(back.form);
    tmp_alloc(1);
    tmp_alloc(1);
    sym_t* top = sym("top");
    ocode_t* list = objAppend(write(nullptr, 0), objLabel(top, 2, "t.c"));
    list = read(write(read(list, 0), 1), 1);
    list = add(list, idurn_opWF(DECF, WREGsym, 0, 1, 0));
    list = objAppend(list, back.branch(top));
    tmp_pack(list);
    EXPECT_EQ(offsets(list), (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(tmp_clear(), 2u);
  }
}

TEST_F(Temps, ATemporaryWhoseAddressIsLoadedKeepsItsBytesToTheEnd) {
  // FSR0 takes a's address (by LFSR, or byte by byte through W) and reads a
  // through it last of all: b, written and read after the load, keeps
  // bytes of its own.
  const int saved = lfsr_valid;
  for (int valid : {1, 0}) {
    SCOPED_TRACE(valid ? "LFSR" : "through W");
    lfsr_valid = valid;
    tmp_alloc(2);
    tmp_alloc(2);
    ocode_t* list = write(write(nullptr, 0), 1);
    list = objAppend(list, odurnLoadFSR(0, tmp, 0, 2, "t.c"));
    list = read(read(write(write(list, 2), 3), 2), 3);
    list = add(list, idurn_opWF(MOVF, POSTINC0sym, 0, 0, 0));
    tmp_pack(list);
    EXPECT_EQ(offsets(list), (std::vector<int32_t>{0, 1, 0, 0, 2, 3, 2, 3}));
    EXPECT_EQ(tmp_clear(), 4u);
  }
  lfsr_valid = saved;
}

TEST_F(Temps, BytesLiveAcrossACallStayApartFromTheArgumentsTemporaries) {
  // a is read after the call; b, the argument's temporary, dies before it;
  // c, after the call, takes b's byte. Only a is saved around the call.
  // The same whether the two steps run one after the other or as one.
  const std::pair<const char*, std::function<ocode_t*(ocode_t*)>> kSteps[] = {
      {"pack, then save", [](ocode_t* list) { tmp_pack(list); return tmp_save_and_restore(list); }},
      {"both at once", [](ocode_t* list) { return tmp_pack_and_save(list); }},
  };
  for (const auto& [name, steps] : kSteps) {
    SCOPED_TRACE(name);
    for (uint32_t size : {1u, 2u, 1u}) tmp_alloc(size);
    ocode_t* list = objAppend(write(nullptr, 0), objPushTemps(2, "t.c"));
    list = read(read(write(write(list, 1), 2), 1), 2);
    list = add(list, idurn_CALL(f, 0, 0));
    list = add(list, idurn_CALL2(f, 0));
    list = objAppend(list, objPopTemps(2, "t.c"));
    list = read(read(write(list, 3), 3), 0);
    EXPECT_EQ(render(steps(list)),
              join({{"movwf " + at(0) + ", 0"}, push({0}),
                    {"movwf " + at(1) + ", 0", "movwf " + at(2) + ", 0", "movf " + at(1) + ", 0, 0",
                     "movf " + at(2) + ", 0, 0", kCall, kCall2},
                    pop({0}), {"movwf " + at(1) + ", 0", "movf " + at(1) + ", 0, 0", "movf " + at(0) + ", 0, 0"}}));
    EXPECT_EQ(tmp_clear(), 3u);
  }
}

TEST_F(Temps, ALoneTemporaryInALoopMovesToTheStart) {
  // The first allocation goes unused; the second, read at the loop's top
  // and written in its body, is the only one left and takes byte 0.
  tmp_alloc(1);
  tmp_alloc(1);
  sym_t* top = sym("top");
  ocode_t* list = objAppend(write(nullptr, 1), objLabel(top, 2, "t.c"));
  list = write(read(list, 1), 1);
  list = objAppend(list, objBNZSymbol(top, 2, "t.c"));
  tmp_pack(list);
  EXPECT_EQ(offsets(list), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(tmp_clear(), 1u);
}

TEST_F(Temps, AStatementNamingABytePastItsTemporariesKeepsItsLayout) {
  tmp_alloc(1);
  tmp_alloc(1);
  ocode_t* list = write(read(write(read(write(nullptr, 0), 0), 1), 1), 5);
  tmp_pack(list);
  EXPECT_EQ(offsets(list), (std::vector<int32_t>{0, 0, 1, 1, 5}));
  EXPECT_EQ(tmp_clear(), 2u);
}

}  // namespace
