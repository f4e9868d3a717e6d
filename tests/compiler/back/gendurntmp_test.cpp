#include <gtest/gtest.h>

#include <cstring>

#include "compiler/back/gendurntmp.h"
#include "compiler/back/olayer.h"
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

}  // namespace
