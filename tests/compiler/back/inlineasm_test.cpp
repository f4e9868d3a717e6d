/*
 * Drives objInlineAssembly with hand-built inline-assembly records and checks the elements it
 * returns, along with any error text it prints. The fixture creates hinst_t records that each
 * carry a singly linked asm_operand_t list, links them through chain, and passes the head to
 * convert. convert captures the printed messages and separates the returned list into all elements
 * and instruction words. Each table case is followed by a clrwdt record, which shows that
 * conversion goes on past a bad record.
 */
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
  // Null for a plain value; otherwise the symbol the operand refers to, with value used as its
  // offset.
  sym_t* symbol;
  int32_t value;
};

class InlineAssembly : public Back {
 protected:
  // Each test gets fresh symbols x, y, v and lbl from the base fixture.
  void SetUp() override {
    Back::SetUp();
    x = sym("x");
    y = sym("y");
    v = sym("v");
    lbl = sym("lbl");
  }
  // One instruction record at the given line.
  const hinst_t* inst(const char* mnemonic, std::vector<Op> ops, int32_t line = 10) {
    // Records live in a deque because emplace_back on a deque never moves existing elements, so
    // pointers already linked into earlier chains stay valid.
    hinst_t& record = records_.emplace_back();
    record.type = INST_HINST;
    // The record's text field is a non-const char*, and the mnemonic is only read.
    record.text = const_cast<char*>(mnemonic);
    record.line = line;
    record.file = "t.c";
    // link always points at the slot the next operand must fill, so the operands are linked in the
    // order given.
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
  // A label record has no position; LabelsAndLinesComeThrough relies on this when it checks that
  // only the instruction's line and file come through.
  const hinst_t* label(sym_t* s) {
    hinst_t& record = records_.emplace_back();
    record.type = LABEL_HINST;
    record.label = s;
    return &record;
  }
  static const hinst_t* chain(std::vector<const hinst_t*> records) {
    // Sets each record's next to the following record; the last record's next is left as it is,
    // and an empty vector must not be passed because front() is taken.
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
    // The converted list is captured by reference inside the lambda so that printed can collect
    // only the output written during the conversion.
    result.messages = printed([&] { list = objInlineAssembly(block); });
    for (ocode_t* oc = list; oc; oc = oc->next) {
      result.elements.push_back(oc);
      // Only OC_INST elements give words, so labels show up in elements but never in words.
      if (oc->type == OC_INST) result.words.push_back(oc->data.inst.ins);
    }
    return result;
  }
  sym_t* x = nullptr;
  sym_t* y = nullptr;
  sym_t* v = nullptr;
  sym_t* lbl = nullptr;

 private:
  std::deque<hinst_t> records_;
  std::deque<asm_operand_t> operands_;
};

TEST_F(InlineAssembly, InstructionsWithTheirOperandsAndMessages) {
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  const std::string processor = getDvsProcName(GetProcessor());
  const std::string invalid = "[1252] invalid opcode 'foo' detected for processor '" + processor + "'";
  // mnemonic and ops make up the record, message is the expected error text, and words are the
  // expected encoded instructions, two for each two-word instruction.
  const struct {
    const char* mnemonic;
    std::vector<Op> ops;
    std::string message;  // a part of the one message posted; empty: none
    std::vector<Word> words;
  } cases[] = {
      {"movlw", {{nullptr, 5}}, "", {{MOVLW, {lit(5)}}}},
      // The low byte of x's address.
      {"MOVLW", {{x, 0}}, "", {{MOVLW, {ref("x", 0, RELOCT_F)}}}},
      {"bra", {{lbl, 0}}, "", {{BRA, {ref("lbl", 0, RELOCT_BRA)}}}},
      {"addwf", {{x, 2}, {nullptr, 1}, {nullptr, 0}}, "", {{ADDWF, {ref("x", 2, RELOCT_F), lit(1), lit(0)}}}},
      // Two-word instructions: the second word carries the address.
      {"call", {{lbl, 0}, {nullptr, 1}}, "",
       {{CALL, {ref("lbl", 0, RELOCT_CALL), lit(1)}}, {WORD2, {ref("lbl", 0, RELOCT_CALL2)}}}},
      {"lfsr", {{nullptr, 2}, {v, 0}}, "",
       {{LFSR, {lit(2), ref("v", 0, RELOCT_LFSR1)}}, {WORD2, {ref("v", 0, RELOCT_LFSR2)}}}},
      {"movff", {{a, 0}, {b, 1}}, "",
       {{MOVFF, {ref("a", 0, RELOCT_FF1), ref("b", 1, NO_RELOCATION)}}, {WORD2, {ref("b", 1, RELOCT_FF2)}}}},
      // Literal addresses split between the words: CALL and GOTO take a
      // byte address, LFSR twelve bits.
      {"call", {{nullptr, 0x200}, {nullptr, 0}}, "", {{CALL, {lit(0x100), lit(0)}}, {WORD2, {lit(1)}}}},
      {"goto", {{nullptr, 0x12346}}, "", {{GOTO, {lit(0x91A3)}}, {WORD2, {lit(0x91)}}}},
      {"lfsr", {{nullptr, 1}, {nullptr, 0x345}}, "", {{LFSR, {lit(1), lit(3)}}, {WORD2, {lit(0x45)}}}},
      {"movff", {{nullptr, 0x12}, {nullptr, 0x345}}, "", {{MOVFF, {lit(0x12), lit(0x345)}}, {WORD2, {lit(0x345)}}}},
      // A symbol where a literal belongs: reported, the slot becomes 0.
      {"lfsr", {{v, 0}, {nullptr, 0x100}}, "[1250] 'lfsr' operand one must be a literal",
       {{LFSR, {lit(0), lit(1)}}, {WORD2, {lit(0)}}}},
      {"bsf", {{x, 0}, {y, 0}, {nullptr, 0}}, "[1250] 'bsf' operand two must be a literal",
       {{BSF, {ref("x", 0, RELOCT_F), lit(0), lit(0)}}}},
      // Wrong operand counts and unknown mnemonics yield nothing.
      {"nop", {{nullptr, 1}}, "[1251] 'nop' operand count mismatch", {}},
      {"addwf", {{x, 0}}, "[1251] 'addwf' operand count mismatch", {}},
      {"movlw", {{nullptr, 1}, {nullptr, 2}}, "[1251] 'movlw' operand count mismatch", {}},
      {"bsf", {{x, 0}, {nullptr, 1}, {nullptr, 0}, {nullptr, 0}}, "[1251] 'bsf' operand count mismatch", {}},
      {"foo", {{nullptr, 1}}, invalid, {}},
      // The 14-bit core's TRIS is no instruction of this core.
      {"tris", {{nullptr, 6}}, "[1252] invalid opcode 'tris'", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mnemonic);
    // The next record is converted whatever became of this one.
    Result r = convert(chain({inst(c.mnemonic, c.ops, 33), inst("clrwdt", {}, 34)}));
    if (c.message.empty()) {
      EXPECT_EQ(r.messages, "");
    } else {
      EXPECT_NE(r.messages.find(":33:Error " + c.message), std::string::npos) << r.messages;
      // The only newline is the final character, so exactly one message was printed.
      EXPECT_EQ(r.messages.find("\n"), r.messages.size() - 1) << r.messages;
    }
    // The extra word is the clrwdt; a failing case contributes no words.
    ASSERT_EQ(r.words.size(), c.words.size() + 1);
    for (size_t i = 0; i < c.words.size(); ++i) {
      SCOPED_TRACE(i);
      expectRecord(r.words[i], c.words[i], 1);
      // Indexing elements with the word index works because every element in these chains is an
      // instruction.
      EXPECT_EQ(r.elements[i]->line, 33);
      EXPECT_EQ(r.elements[i]->immutable, 0);
    }
    EXPECT_EQ(r.words.back()->opcode, CLRWDT);
  }
}

TEST_F(InlineAssembly, LabelsAndLinesComeThrough) {
  Result r = convert(chain({label(lbl), inst("nop", {}, 21)}));
  ASSERT_EQ(r.elements.size(), 2u);
  EXPECT_EQ(r.elements[0]->type, OC_LABEL);
  EXPECT_EQ(r.elements[0]->data.label.sym, lbl);
  EXPECT_EQ(r.elements[1]->line, 21);
  EXPECT_STREQ(r.elements[1]->file, "t.c");
  // The conversion leaves yylineno at the line of the last record it handled, here 21.
  EXPECT_EQ(yylineno, 21);
}

}  // namespace
