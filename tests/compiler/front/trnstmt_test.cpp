// Statement shapes: loops, if-else, switch and cases, jumps and labels,
// returns, each as the list of statements it becomes.
#include <string>
#include <vector>

#include "compiler/front/asm.h"
#include "compiler/front/hlmem.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/trnrecords.h"
#include "expr_text.h"
#include "translator_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;
using Lines = std::vector<std::string>;

// Statements declares an int i, a long l, pointers pc and pi, and a three-byte structure s with
// member a. Each test opens a function before building statements, because labels and loop targets
// belong to the current function.
class Statements : public Translator {
 protected:
  void SetUp() override {
    Translator::SetUp();
    declare("i", sint());
    declare("l", slong());
    declare("pc", type_reference(schar()));
    declare("pi", type_reference(sint()));
    declare("s", structure("a"));
  }
  // A three-byte structure with one member of that name.
  static type_t* structure(const char* member) {
    auto* m = unit_new<su_member_t>();
    m->name = unit_strdup(member);
    m->type = sint();
    return aggregate(3, m);
  }
  // Opens a definition of a function of that result type.
  sym_t* open(type_t* result) {
    declare("f", prototype(result, nullptr));
    sym_t* f = begin("f");
    trnBeginFunctionBody();
    return f;
  }
  static pcodell_t* val(const char* name) {
    return trnLvalueToRvalue(trnIdent(name, 1, 0, 5, "t.c"), 5, "t.c");
  }
  static pcodell_t* num(int32_t value) {
    // The constant is typed as signed char, so num(0) still counts as a null pointer constant and
    // num(1) as a constant condition.
    return trnConstant(SIGNED_CHAR_TYPE, constant_cell_t{static_cast<uint32_t>(value)}, 5, "t.c");
  }
  // A body statement that shows as "body".
  static stmt_t* body() { return stmtCreate(ll_label(sym_create_label("body"), 6, "t.c")); }
  // A name counts as internal only when it starts with "___", since rfind at 0 tests the prefix;
  // other names are kept whole.
  static std::string label(const sym_t* sym) {
    std::string name = sym->name;
    return name.rfind("___", 0) == 0 ? name.substr(3) : name;
  }
  // One line per statement; internal label names without their "___".
  static Lines shape(stmt_t* list) {
    Lines lines;
    for (stmt_t* s = list; s; s = s->next) {
      const pcodell_t* t = s->tree;
      if (t->opcode == I_LABEL)
        lines.push_back(label(t->data.label.sym) + ":");
      else if (t->opcode == I_JMP)
        lines.push_back("goto " + label(t->data.branch.label));
      else if (t->opcode == I_IF)
        lines.push_back("if " + expr_text(t->LEFT_CHILD) + " goto " + label(t->data.branch.label));
      else if (t->opcode == I_NOP)
        lines.push_back("nop");
      else
        lines.push_back(expr_text(t));
    }
    stmtFreeList(list);
    return lines;
  }
};

// Internal labels carry five digits at least; past 99999 the number keeps
// all its digits, so that no two labels meet.
TEST_F(Statements, InternalLabelNumbersKeepEveryDigit) {
  open(void_());  // the return label is 00000
  EXPECT_STREQ(trnInternalLabel("&&")->name, "___&&_lbl00001");
  // This uses up 00002 through 99998, so the next two labels are 99999 and 100000.
  for (int n = 2; n < 99999; ++n) trnInternalLabel("x");
  EXPECT_STREQ(trnInternalLabel("x")->name, "___x_lbl99999");
  EXPECT_STREQ(trnInternalLabel("?:")->name, "___?:_lbl100000");
}

// trnEnterLoopStatement must come before the loop's constructor: it takes the continue and break
// labels and makes them the current targets. The constructor then takes the loop's own top label
// when it needs one. A constant true test leaves a "nop" or nothing. A constant false test becomes
// a goto to the break label. The do loop places its continue label after the body.
TEST_F(Statements, LoopsWithConstantConditionsLeaveOutTheirTests) {
  sym_t* f = open(void_());
  sym_t* k;
  sym_t* b;
  // Labels: return 00000, then each loop's continue and break, then its own.
  trnEnterLoopStatement("while", &k, &b);
  EXPECT_EQ(shape(trnWhileStatement(num(1), body(), k, b, 5, "t.c")),
            (Lines{"while_lbl00001:", "nop", "body:", "goto while_lbl00001", "while_lbl00002:"}));
  trnEnterLoopStatement("while", &k, &b);
  EXPECT_EQ(shape(trnWhileStatement(num(0), body(), k, b, 5, "t.c")),
            (Lines{"while_lbl00003:", "goto while_lbl00004", "body:", "goto while_lbl00003",
                   "while_lbl00004:"}));
  trnEnterLoopStatement("for", &k, &b);
  EXPECT_EQ(shape(trnForStatement(nullptr, nullptr, nullptr, body(), k, b, 5, "t.c")),
            (Lines{"nop", "for_lbl00007:", "body:", "for_lbl00005:", "goto for_lbl00007",
                   "for_lbl00006:"}));
  trnEnterLoopStatement("for", &k, &b);
  EXPECT_EQ(shape(trnForStatement(nullptr, num(0), nullptr, body(), k, b, 5, "t.c")),
            (Lines{"nop", "for_lbl00010:", "goto for_lbl00009", "body:", "for_lbl00008:",
                   "goto for_lbl00010", "for_lbl00009:"}));
  trnEnterLoopStatement("do", &k, &b);
  EXPECT_EQ(shape(trnDoWhileStatement(num(1), body(), k, b, 5, "t.c")),
            (Lines{"do_lbl00013:", "body:", "do_lbl00011:", "goto do_lbl00013", "do_lbl00012:"}));
  // Building each loop gave up its targets, so none remains once all the loops are built.
  EXPECT_EQ(trn_break_target(), nullptr);
  EXPECT_EQ(trn_continue_target(), nullptr);
  stmtFreeList(end(f));
}

TEST_F(Statements, LoopsTestTheirConditionAndRefuseNonScalars) {
  sym_t* f = open(void_());
  sym_t* k;
  sym_t* b;
  trnEnterLoopStatement("while", &k, &b);
  Lines lines = shape(trnWhileStatement(val("i"), body(), k, b, 5, "t.c"));
  ASSERT_EQ(lines.size(), 5u);
  // A variable condition becomes a conditional jump to the loop's break label, right after the
  // continue label.
  EXPECT_EQ(lines[1].rfind("if ", 0), 0u);
  EXPECT_NE(lines[1].find(" goto while_lbl00002"), std::string::npos);
  trnEnterLoopStatement("while", &k, &b);
  pcodell_t* structure = value(aggregate(4));
  // A structure condition is refused, and only the body is kept.
  Numbers got = posted([&] { lines = shape(trnWhileStatement(structure, body(), k, b, 5, "t.c")); });
  EXPECT_EQ(got, Numbers{1118});
  EXPECT_EQ(lines, Lines{"body:"});
  stmtFreeList(end(f));
}

// The jump over the else part goes on the line before the else, but only when the else is in the
// same file and on a later line. With another file, or with the else on the if's own line, the
// jump takes the else's line and file.
TEST_F(Statements, JumpOverTheElsePartSitsOnTheLineBeforeTheElse) {
  struct Case {
    int32_t if_line;
    const char* else_file;
    int32_t else_line;
    int32_t jump_line;
  } const cases[] = {
      {10, "t.c", 12, 11},
      {10, "h.h", 12, 12},  // another file
      {12, "t.c", 12, 12},  // same line
  };
  sym_t* f = open(void_());
  for (const Case& c : cases) {
    stmt_t* list = trnIfElseStatement(val("i"), body(), body(), c.if_line, "t.c", c.else_line,
                                      c.else_file);
    // The third statement is the jump: it comes after the test and the then body.
    ASSERT_NE(list->next->next, nullptr);
    const pcodell_t* jump = list->next->next->tree;
    EXPECT_EQ(jump->opcode, I_JMP);
    EXPECT_EQ(jump->line, c.jump_line);
    EXPECT_STREQ(jump->file, c.else_file);
    const Lines lines = shape(list);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2].rfind("goto if_lbl", 0), 0u);
    EXPECT_EQ(lines[3].rfind("else_lbl", 0), 0u);
    EXPECT_EQ(lines[5].rfind("if_lbl", 0), 0u);
  }
  stmtFreeList(end(f));
}

TEST_F(Statements, ConstantIfConditions) {
  sym_t* f = open(void_());
  Lines lines;
  // A constant true condition drops the test but keeps the else body, placed after the jump to the
  // end. A constant false condition jumps straight to the else label. A true if without an else is
  // just its body.
  EXPECT_EQ(posted([&] { lines = shape(trnIfElseStatement(num(1), body(), body(), 5, "t.c", 7, "t.c")); }),
            Numbers{2056});
  EXPECT_EQ(lines, (Lines{"body:", "goto if_lbl00001", "body:", "if_lbl00001:"}));
  EXPECT_EQ(posted([&] { lines = shape(trnIfElseStatement(num(0), body(), body(), 5, "t.c", 7, "t.c")); }),
            Numbers{2055});
  EXPECT_EQ(lines, (Lines{"goto else_lbl00004", "body:", "goto if_lbl00003", "else_lbl00004:", "body:",
                          "if_lbl00003:"}));
  EXPECT_EQ(shape(trnIfStatement(num(3), body(), 5, "t.c")), Lines{"body:"});
  EXPECT_EQ(shape(trnIfStatement(num(0), body(), 5, "t.c")),
            (Lines{"goto if_lbl00005", "body:", "if_lbl00005:", "nop"}));
  stmtFreeList(end(f));
}

// The switch must be begun before its cases, because begin() takes the exit label 00001 and sets
// the break target. The cases are appended in order, and end() builds the switch from the value
// and the list. A long value gives I_SWITCH32. A repeated case value posts nothing, while a second
// default is refused but its body is kept.
TEST_F(Statements, SwitchOnALongWithCases) {
  sym_t* f = open(void_());
  pcodell_t* value = trnSwitchStatementBegin(val("l"), 5, "t.c");
  stmt_t* cases = trnCaseStatement(num(-1), body(), 6, "t.c");
  stmtAppend(cases, trnCaseStatement(num(-1), body(), 7, "t.c"));
  stmtAppend(cases, trnDefaultStatement(body(), 8, "t.c"));
  Numbers got = posted([&] { stmtAppend(cases, trnDefaultStatement(body(), 9, "t.c")); });
  EXPECT_EQ(got, Numbers{1115});
  stmt_t* list = trnSwitchStatementEnd(value, cases, 5, "t.c");
  ASSERT_EQ(list->tree->opcode, I_SWITCH32);
  const switch_info_t* table = list->tree->data.swtch.table;
  ASSERT_NE(table->cases, nullptr);
  EXPECT_STREQ(table->cases->label->name, "___case_-1_lbl00003");  // the later case first
  ASSERT_NE(table->cases->next, nullptr);
  EXPECT_STREQ(table->cases->next->label->name, "___case_-1_lbl00002");
  // -1 is held as its 32-bit pattern.
  EXPECT_EQ(table->cases->value, 0xFFFFFFFFu);
  ASSERT_NE(table->default_label, nullptr);
  EXPECT_EQ(std::string(table->end_label->name), "___switchexit_lbl00001");
  const Lines lines = shape(list);
  EXPECT_EQ(lines.back(), "switchexit_lbl00001:");
  EXPECT_EQ(lines.size(), 9u);  // switch, three labelled bodies, the refused default's body, end
  EXPECT_EQ(trn_break_target(), nullptr);
  stmtFreeList(end(f));
}

// A case or default outside a switch is refused. A non-constant case value is refused, and the
// switch ends with what was returned. A pointer value cannot be switched on.
TEST_F(Statements, CaseLabelErrors) {
  sym_t* f = open(void_());
  EXPECT_EQ(posted([] { stmtFreeList(trnCaseStatement(num(1), body(), 5, "t.c")); }), Numbers{1114});
  EXPECT_EQ(posted([] { stmtFreeList(trnDefaultStatement(body(), 5, "t.c")); }), Numbers{1114});
  pcodell_t* value = trnSwitchStatementBegin(val("i"), 5, "t.c");
  stmt_t* c = nullptr;
  EXPECT_EQ(posted([&] { c = trnCaseStatement(val("i"), body(), 6, "t.c"); }), Numbers{1113});
  EXPECT_EQ(shape(trnSwitchStatementEnd(value, c, 5, "t.c")).size(), 3u);
  EXPECT_EQ(posted([] {
              pcodell_t* bad = trnSwitchStatementBegin(val("pc"), 5, "t.c");
              stmtFreeList(trnSwitchStatementEnd(bad, body(), 5, "t.c"));
            }),
            Numbers{1112});
  stmtFreeList(end(f));
}

// Outside any loop, break and continue become "nop" with a diagnostic.
TEST_F(Statements, BreakAndContinueTargets) {
  sym_t* f = open(void_());
  EXPECT_EQ(posted([] { EXPECT_EQ(shape(trnBreakStatement(5, "t.c")), Lines{"nop"}); }), Numbers{1125});
  EXPECT_EQ(posted([] { EXPECT_EQ(shape(trnContinueStatement(5, "t.c")), Lines{"nop"}); }),
            Numbers{1126});
  sym_t* k;
  sym_t* b;
  trnEnterLoopStatement("while", &k, &b);
  pcodell_t* value = trnSwitchStatementBegin(val("i"), 5, "t.c");
  // Inside a switch within the loop, continue still goes to the loop, while break goes to the
  // switch's exit. Once the switch ends, break goes back to the loop's break label.
  EXPECT_EQ(shape(trnContinueStatement(5, "t.c")), Lines{"goto while_lbl00001"});
  EXPECT_EQ(shape(trnBreakStatement(5, "t.c")), Lines{"goto switchexit_lbl00003"});
  stmtFreeList(trnSwitchStatementEnd(value, body(), 5, "t.c"));
  EXPECT_EQ(shape(trnBreakStatement(5, "t.c")), Lines{"goto while_lbl00002"});
  // Building the while gives up its targets before the function ends.
  stmtFreeList(trnWhileStatement(val("i"), body(), k, b, 5, "t.c"));
  stmtFreeList(end(f));
}

TEST_F(Statements, Returns) {
  struct Case {
    const char* what;
    type_t* (*result)();
    pcodell_t* (*value)();
    Numbers messages;
    const char* first;  // how the statement starts
  } const cases[] = {
      {"value in a void function", [] { return void_(); }, [] { return val("i"); }, {2052}, "goto"},
      {"no value in an int function", [] { return sint(); }, [] { return (pcodell_t*)nullptr; }, {2053}, "goto"},
      {"int to long", [] { return slong(); }, [] { return val("i"); }, {}, "RET32"},
      {"pointer to int as pointer to char", [] { return type_reference(schar()); },
       [] { return val("pi"); }, {2054}, "RET16"},
      {"zero as a pointer", [] { return type_reference(schar()); }, [] { return num(0); }, {}, "RET16"},
      {"structure of another type", [] { return structure("b"); }, [] { return val("s"); },
       {1116}, "goto"},
      {"structure of the same type", [] { return structure("a"); }, [] { return val("s"); }, {}, "RET24"},
      {"int to pointer", [] { return type_reference(schar()); }, [] { return val("i"); }, {2054}, "RET16"},
  };
  // Each case defines its own function, f0, f1 and so on. The name is built twice, and only the
  // second build advances n.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    declare(("f" + std::to_string(n)).c_str(), prototype(c.result(), nullptr));
    sym_t* f = begin(("f" + std::to_string(n++)).c_str());
    trnBeginFunctionBody();
    Lines lines;
    // A refused return becomes a goto. An accepted one is a RETn sized by the result: 32 for long,
    // 16 for a pointer, and 24 for the three-byte structure.
    EXPECT_EQ(posted([&] { lines = shape(trnReturnStatement(c.value(), 5, "t.c")); }), c.messages);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(c.first, 0), 0u) << lines[0];
    stmtFreeList(end(f));
  }
}

TEST_F(Statements, GotosAndLabels) {
  sym_t* f = open(void_());
  // A goto may name a label not yet seen. Each is kept as a plain goto until the function ends.
  EXPECT_EQ(shape(trnJumpStatement("later", 5, "t.c")), Lines{"goto later"});
  EXPECT_EQ(shape(trnJumpStatement("never", 5, "t.c")), Lines{"goto never"});
  EXPECT_EQ(shape(trnJumpStatement("inasm", 5, "t.c")), Lines{"goto inasm"});
  EXPECT_EQ(posted([] { EXPECT_EQ(shape(trnLabel("later", body(), 6, "t.c")), (Lines{"later:", "body:"})); }),
            Numbers{});
  // Placing the same label a second time is refused.
  EXPECT_EQ(posted([] { stmtFreeList(trnLabel("later", body(), 7, "t.c")); }), Numbers{1512});
  // A label placed in inline assembly resolves the goto.
  hinst_t* block = asmLabel(hl_strdup("inasm"));
  stmtFreeList(trnAssembly(block));
  EXPECT_TRUE(f->has_asm);
  // The function's symbol scope is ended before trnFunction, which reports the gotos still
  // unresolved on stdout.
  sym_end_function(f, 9, "t.c");
  testing::internal::CaptureStdout();
  stmtFreeList(trnFunction(f, nullptr, nullptr, 7, "t.c", 9, "t.c"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[1111] undefined label 'never' in 'f'"), std::string::npos) << out;
  EXPECT_EQ(out.find("later"), std::string::npos);
  EXPECT_EQ(out.find("inasm"), std::string::npos);
  // hl_release_all frees the memory that holds the assembly block.
  hl_release_all();
}

}  // namespace
