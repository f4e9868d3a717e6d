#include <vector>

#include "compiler/front/list.h"
#include "compiler/front/pragma.h"
#include "compiler/front/tokens.h"
#include "front_fixture.h"
#include "platform/path.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// A null string prints as "-", so a missing name shows up in the expected text.
std::string s_text(const char* text) { return text ? text : "-"; }

// A pragma record as a text, the way the cases below spell it.
std::string describe(const pragma_t& p) {
  // Any record that is not a section is read as an interrupt record.
  if (p.kind == PRAGMA_SECTION) {
    const auto& s = p.data.section;
    // The address is appended only when has_address is set, whatever value it holds.
    return "section type=" + std::to_string(s.type) + " name=" + s_text(s.name) +
           " overlay=" + std::to_string(s.overlay) + " access=" + std::to_string(s.access) +
           (s.has_address ? " address=" + std::to_string(s.address) : "");
  }
  const auto& i = p.data.interrupt;
  std::string out = "interrupt " + s_text(i.function) + " tmp=" + s_text(i.tmp_section) +
                    " high=" + std::to_string(i.high_priority) + " save=";
  // Items print in list order, and the list holds them in reverse of their source order: "a,
  // section("s")" prints as "section:s;a;". Each section entry gets a "section:" prefix, and every
  // item ends with ";".
  for (const save_item_t* item = i.save_list; item; item = item->next)
    out += std::string(item->kind == SAVE_SECTION ? "section:" : "") + item->name + ";";
  return out;
}

// SetUp clears this so that each test starts with no entries.
std::vector<std::string> varlocates;

class Directives : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    varlocates.clear();
    // The first receiver gets a bank number and the second a section name; both log "name@where".
    set_varlocate_receivers(
        [](const char* name, int bank) { varlocates.push_back(std::string(name) + "@" + std::to_string(bank)); },
        [](const char* name, const char* section) { varlocates.push_back(std::string(name) + "@" + section); });
  }
  void TearDown() override {
    // The receivers are removed so that later tests don't write into varlocates.
    set_varlocate_receivers(nullptr, nullptr);
    FrontEnd::TearDown();
  }
  // The records and other tokens of the text, and what was printed.
  std::string run(const std::string& text, std::string* printed) {
    input(text);
    CaptureStdout();
    std::string out;
    for (int token; (token = yylex()) != 0;) {
      if (!out.empty()) out += " | ";
      out += token == PRAGMA ? describe(yylval.pragma)
             : token == IDENTIFIER ? std::string(yylval.name)
                                   : "#" + std::to_string(token);
    }
    *printed = GetCapturedStdout();
    return out;
  }
};

TEST_F(Directives, Pragmas) {
  struct Case {
    const char* line;
    const char* record;
    const char* message;  // the part of the printed diagnostic, or "" for none
  } cases[] = {
      {"#pragma code", "section type=1 name=- overlay=0 access=0", ""},
      {"#pragma udata overlay access mydata = 0x100",
       "section type=3 name=mydata overlay=1 access=1 address=256", ""},
      {"#pragma romdata overlay overlay x", "section type=4 name=x overlay=1 access=0",
       "Error [1014] attribute mismatch in resumption of section 'overlay'"},
      {"#pragma udata access", "", "Error [1013] error in pragma directive"},
      {"#pragma idata x = 0b101", "section type=2 name=x overlay=0 access=0 address=0", ""},
      {"#pragma code x = 0x10UL", "section type=1 name=x overlay=0 access=0 address=16", ""},
      {"#pragma code x = y", "", "Error [1013] error in pragma directive"},
      {"#pragma code static", "", "Error [1013]"},
      {"#pragma code x y", "", "Error [1013]"},
      {"#pragma interrupt isr", "interrupt isr tmp=- high=1 save=", ""},
      {"#pragma interruptlow isr", "interrupt isr tmp=- high=0 save=", ""},
      {"#pragma interruptlow isr tmp save = a, section(\"s\"), WREG",
       "interrupt isr tmp=tmp high=0 save=section:s;a;",
       "Error [1019] 'WREG' is a compiler managed resource - it should not appear in a save= list"},
      {"#pragma interrupt isr save", "interrupt isr tmp=- high=1 save=", ""},
      {"#pragma interrupt isr save x", "", "Error [1002] syntax error, '=' expected"},
      {"#pragma interrupt isr save =", "interrupt isr tmp=- high=1 save=",
       "Error [1017] symbol name expected in 'interrupt' pragma"},
      {"#pragma interrupt isr save = section(3)", "",
       "Error [1002] syntax error, 'string constant' expected"},
      {"#pragma interrupt isr tmp other", "", "Error [1020] unexpected input following 'interrupt'"},
      {"#pragma interrupt 5", "", "Error [1018] function name expected in 'interrupt' pragma"},
      {"#pragma bogus 1 2", "", "Warning [2002] unknown pragma 'bogus'"},
      {"#pragma", "", ""},
      {"#pragma 12", "", ""},
      {"#pragma list anything ( at all", "", ""},
  };
  for (const Case& c : cases) {
    std::string printed;
    // The newline ends the directive line.
    EXPECT_EQ(run(std::string(c.line) + "\n", &printed), c.record) << c.line;
    if (*c.message)
      EXPECT_NE(printed.find(c.message), std::string::npos) << c.line << "\n" << printed;
    else
      EXPECT_EQ(printed, "") << c.line;
  }
}

TEST_F(Directives, Varlocate) {
  std::string printed;
  run("#pragma varlocate 2 a, b\n#pragma varlocate 0x1FF c,\n#pragma varlocate \"s\" d\n"
      "#pragma varlocate 1\n",
      &printed);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(varlocates, (std::vector<std::string>{"a@2", "b@2", "c@255", "d@s"}));
  varlocates.clear();
  // A bare identifier is not accepted as the bank, and names without a comma between them stop the
  // list after the first name, with error 1013.
  run("#pragma varlocate x\n#pragma varlocate 3 a b\n", &printed);
  EXPECT_EQ(varlocates, (std::vector<std::string>{"a@3"}));  // made before the fault: kept
  EXPECT_NE(printed.find("Error [1013]"), std::string::npos);
}

// Walks dependent_file_list with list_first and list_next; each element holds a char* to the path.
std::vector<std::string> dependent_files() {
  std::vector<std::string> files;
  for (void* e = list_first(dependent_file_list); e; e = list_next(e)) files.push_back(*static_cast<char**>(e));
  return files;
}

TEST_F(Directives, LineMarkers) {
  std::string printed;
  input("#line 12 \"src\\a.c\"\nx\n#line 30\ny\n#line 12 \"src\\a.c\"\n#line 5 \"b.h\"\n__LINE__\n");
  CaptureStdout();
  EXPECT_EQ(yylex(), IDENTIFIER);
  EXPECT_EQ(yylineno, 12);
  EXPECT_EQ(yyfilename, "src\\a.c");  // as written: a backslash is no separator here
  EXPECT_EQ(yylex(), IDENTIFIER);
  EXPECT_EQ(yylineno, 30);
  EXPECT_EQ(yylex(), CONSTANT);
  EXPECT_EQ(yylval.constant.value, 5u);
  EXPECT_EQ(yyfilename, "b.h");
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_EQ(dependent_files(), (std::vector<std::string>{platform::fullPath("src\\a.c"),
                                                         platform::fullPath("b.h")}));
}

// A marker may name the largest line number; the lines after it stay at
// that number instead of counting past it.
TEST_F(Directives, LinesAfterTheLargestLineNumber) {
  // The marker with 4294967296 prints nothing, and __LINE__ after it still reads 2147483647.
  input("#line 2147483647\n\n\nx\n#line 4294967296\n__LINE__\n");
  CaptureStdout();
  EXPECT_EQ(yylex(), IDENTIFIER);
  EXPECT_EQ(yylineno, 2147483647);
  EXPECT_EQ(yylex(), CONSTANT);
  EXPECT_EQ(yylval.constant.value, 2147483647u);
  EXPECT_EQ(GetCapturedStdout(), "");
}

TEST_F(Directives, BadLineMarkers) {
  std::string printed;
  EXPECT_EQ(run("#line x\n#line 12 \"n.c\" more\nz\n", &printed), "z");
  EXPECT_NE(printed.find("Error [1016] integer constant expected for #line directive"), std::string::npos);
  EXPECT_NE(printed.find("n.c:11:Error [1020] unexpected input following '#line'"), std::string::npos);
  EXPECT_EQ(yyfilename, "n.c");
  EXPECT_EQ(dependent_files(), std::vector<std::string>{});
}

}  // namespace
