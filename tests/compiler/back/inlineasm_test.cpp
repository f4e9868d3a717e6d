#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "compiler/back/olayer.h"
#include "compiler/front/asm.h"
#include "compiler/front/position.h"
#include "tests/compiler/back/back_fixture.h"

namespace {

// An operand as the translator completes it: a symbol with an offset, or a value.
struct Op {
  sym_t* symbol;
  int32_t value;
};

class InlineAssembly : public Back {
 protected:
  void SetUp() override {
    Back::SetUp();
    x = sym("x");
    y = sym("y");
    v = sym("v");
    lbl = sym("lbl");
  }
  // One instruction record at the given line.
  const hinst_t* inst(const char* mnemonic, std::vector<Op> ops, int32_t line = 10) {
    hinst_t& record = records_.emplace_back();
    record.type = INST_HINST;
    record.text = const_cast<char*>(mnemonic);
    record.line = line;
    record.file = "t.c";
    asm_operand_t** link = &record.operands;
    for (const Op& op : ops) {
      asm_operand_t& cell = operands_.emplace_back();
      cell.symbol = op.symbol;
      cell.value = op.value;
      *link = &cell;
      link = &cell.next;
    }
    return &record;
  }
  const hinst_t* label(sym_t* s) {
    hinst_t& record = records_.emplace_back();
    record.type = LABEL_HINST;
    record.label = s;
    return &record;
  }
  static const hinst_t* chain(std::vector<const hinst_t*> records) {
    for (size_t i = 0; i + 1 < records.size(); ++i) const_cast<hinst_t*>(records[i])->next = const_cast<hinst_t*>(records[i + 1]);
    return records.front();
  }
  // The elements and what the conversion printed.
  struct Result {
    std::vector<inst_t*> words;
    std::vector<ocode_t*> elements;
    std::string messages;
  };
  static Result convert(const hinst_t* block) {
    Result result;
    ocode_t* list = nullptr;
    result.messages = printed([&] { list = objInlineAssembly(block); });
    for (ocode_t* oc = list; oc; oc = oc->next) {
      result.elements.push_back(oc);
      if (oc->type == OC_INST) result.words.push_back(oc->data.inst.ins);
    }
    return result;
  }
  static void expectSymbol(const inst_operand_t& op, const sym_t* s, int32_t offset, int reloc) {
    EXPECT_EQ(op.type, SYMBOL_OP);
    EXPECT_EQ(op.data.symbol.sym, s);
    EXPECT_EQ(op.data.symbol.offset, offset);
    EXPECT_EQ(op.reloc_type, reloc);
  }
  static void expectLiteral(const inst_operand_t& op, int32_t value) {
    EXPECT_EQ(op.type, LITERAL_OP);
    EXPECT_EQ(op.data.literal, value);
  }

  sym_t* x = nullptr;
  sym_t* y = nullptr;
  sym_t* v = nullptr;
  sym_t* lbl = nullptr;

 private:
  std::deque<hinst_t> records_;
  std::deque<asm_operand_t> operands_;
};

TEST_F(InlineAssembly, OperandsTakeTheInstructionSetsRelocations) {
  Result r = convert(chain({inst("movlw", {{nullptr, 5}}), inst("MOVLW", {{x, 0}}), inst("bra", {{lbl, 0}}),
                            inst("addwf", {{x, 2}, {nullptr, 1}, {nullptr, 0}})}));
  EXPECT_EQ(r.messages, "");
  ASSERT_EQ(r.words.size(), 4u);
  for (const inst_t* w : r.words) EXPECT_EQ(w->from_asm, 1);
  for (const ocode_t* oc : r.elements) EXPECT_EQ(oc->immutable, 0);
  EXPECT_EQ(r.words[0]->opcode, MOVLW);
  expectLiteral(r.words[0]->operand[0], 5);
  EXPECT_EQ(r.words[0]->operand[0].reloc_type, 0);
  expectSymbol(r.words[1]->operand[0], x, 0, RELOCT_F);
  EXPECT_EQ(r.words[2]->opcode, BRA);
  expectSymbol(r.words[2]->operand[0], lbl, 0, RELOCT_BRA);
  expectSymbol(r.words[3]->operand[0], x, 2, RELOCT_F);
  expectLiteral(r.words[3]->operand[2], 0);
}

TEST_F(InlineAssembly, LabelsAndLinesComeThrough) {
  Result r = convert(chain({label(lbl), inst("nop", {}, 21)}));
  ASSERT_EQ(r.elements.size(), 2u);
  EXPECT_EQ(r.elements[0]->type, OC_LABEL);
  EXPECT_EQ(r.elements[0]->data.label.sym, lbl);
  EXPECT_EQ(r.elements[1]->line, 21);
  EXPECT_STREQ(r.elements[1]->file, "t.c");
  EXPECT_EQ(yylineno, 21);
}

TEST_F(InlineAssembly, TwoWordInstructionsSplitTheirLiterals) {
  Result call = convert(inst("call", {{nullptr, 0x200}, {nullptr, 0}}));
  ASSERT_EQ(call.words.size(), 2u);
  EXPECT_EQ(call.words[0]->opcode, CALL);
  expectLiteral(call.words[0]->operand[0], 0x100);
  expectLiteral(call.words[0]->operand[1], 0);
  EXPECT_EQ(call.words[1]->opcode, WORD2);
  EXPECT_EQ(call.words[1]->from_asm, 1);
  expectLiteral(call.words[1]->operand[0], 1);

  Result go = convert(inst("goto", {{nullptr, 0x12346}}));
  ASSERT_EQ(go.words.size(), 2u);
  expectLiteral(go.words[0]->operand[0], 0x91A3);
  expectLiteral(go.words[1]->operand[0], 0x91);

  Result lfsr = convert(inst("lfsr", {{nullptr, 1}, {nullptr, 0x345}}));
  ASSERT_EQ(lfsr.words.size(), 2u);
  EXPECT_EQ(lfsr.words[0]->opcode, LFSR);
  expectLiteral(lfsr.words[0]->operand[0], 1);
  expectLiteral(lfsr.words[0]->operand[1], 3);
  expectLiteral(lfsr.words[1]->operand[0], 0x45);

  Result movff = convert(inst("movff", {{nullptr, 0x12}, {nullptr, 0x345}}));
  ASSERT_EQ(movff.words.size(), 2u);
  expectLiteral(movff.words[0]->operand[1], 0x345);
  expectLiteral(movff.words[1]->operand[0], 0x345);
}

TEST_F(InlineAssembly, TwoWordInstructionsRelocateBothWords) {
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  Result movff = convert(inst("movff", {{a, 0}, {b, 1}}));
  EXPECT_EQ(movff.messages, "");
  ASSERT_EQ(movff.words.size(), 2u);
  expectSymbol(movff.words[0]->operand[0], a, 0, RELOCT_FF1);
  expectSymbol(movff.words[0]->operand[1], b, 1, NO_RELOCATION);
  expectSymbol(movff.words[1]->operand[0], b, 1, RELOCT_FF2);

  Result lfsr = convert(inst("lfsr", {{nullptr, 2}, {v, 0}}));
  ASSERT_EQ(lfsr.words.size(), 2u);
  expectSymbol(lfsr.words[0]->operand[1], v, 0, RELOCT_LFSR1);
  expectSymbol(lfsr.words[1]->operand[0], v, 0, RELOCT_LFSR2);

  Result call = convert(inst("call", {{lbl, 0}, {nullptr, 1}}));
  ASSERT_EQ(call.words.size(), 2u);
  expectSymbol(call.words[0]->operand[0], lbl, 0, RELOCT_CALL);
  expectSymbol(call.words[1]->operand[0], lbl, 0, RELOCT_CALL2);
}

TEST_F(InlineAssembly, SymbolWhereALiteralBelongsIsReportedAndZeroed) {
  yyfilename = "t.c";
  Result lfsr = convert(inst("lfsr", {{v, 0}, {nullptr, 0x100}}, 33));
  EXPECT_NE(lfsr.messages.find(":33:Error [1250] 'lfsr' operand one must be a literal"), std::string::npos)
      << lfsr.messages;
  ASSERT_EQ(lfsr.words.size(), 2u);
  expectLiteral(lfsr.words[0]->operand[0], 0);
  expectLiteral(lfsr.words[0]->operand[1], 1);
  expectLiteral(lfsr.words[1]->operand[0], 0);

  Result bsf = convert(inst("bsf", {{x, 0}, {y, 0}, {nullptr, 0}}));
  EXPECT_NE(bsf.messages.find("[1250] 'bsf' operand two must be a literal"), std::string::npos) << bsf.messages;
  ASSERT_EQ(bsf.words.size(), 1u);
  expectLiteral(bsf.words[0]->operand[1], 0);
}

TEST_F(InlineAssembly, WrongRecordsAreReportedAndLeftOut) {
  const struct {
    const char* mnemonic;
    std::vector<Op> ops;
    const char* message;
  } cases[] = {
      {"nop", {{nullptr, 1}}, "[1251] 'nop' operand count mismatch"},
      {"addwf", {{x, 0}}, "[1251] 'addwf' operand count mismatch"},
      {"movlw", {{nullptr, 1}, {nullptr, 2}}, "[1251] 'movlw' operand count mismatch"},
      {"bsf", {{x, 0}, {nullptr, 1}, {nullptr, 0}, {nullptr, 0}}, "[1251] 'bsf' operand count mismatch"},
  };
  for (const auto& c : cases) {
    Result r = convert(chain({inst(c.mnemonic, c.ops), inst("clrwdt", {})}));
    EXPECT_NE(r.messages.find(c.message), std::string::npos) << r.messages;
    ASSERT_EQ(r.words.size(), 1u) << c.mnemonic;
    EXPECT_EQ(r.words[0]->opcode, CLRWDT);
  }
  const std::string processor = getDvsProcName(GetProcessor());
  Result foo = convert(inst("foo", {{nullptr, 1}}));
  EXPECT_NE(foo.messages.find("[1252] invalid opcode 'foo' detected for processor '" + processor + "'"),
            std::string::npos)
      << foo.messages;
  EXPECT_TRUE(foo.elements.empty());
}

TEST_F(InlineAssembly, InstructionsOfAnotherFamilyAreRejected) {
  // The 14-bit core's TRIS is no instruction of this core.
  Result r = convert(inst("tris", {{nullptr, 6}}));
  EXPECT_NE(r.messages.find("[1252] invalid opcode 'tris'"), std::string::npos) << r.messages;
  EXPECT_TRUE(r.elements.empty());
}

}  // namespace
