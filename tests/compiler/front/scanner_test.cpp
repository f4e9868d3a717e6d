/*
 * Checks the lexer token by token: integer, floating, character and string constants, position
 * macros, inline assembly, directive lines, keywords, typedef names, end of input, buffer limits
 * and runs of blanks, plus strstrip. describe renders the current token together with the yylval
 * fields that token sets. The Scanner fixture's scan feeds a text and joins every token until
 * yylex returns 0.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "compiler/front/pcodehl.h"
#include "compiler/front/text.h"
#include "compiler/front/tokens.h"
#include "front_fixture.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// One token as a text: its name and the value words that it defines.
std::string describe(int token) {
  switch (token) {
    case CONSTANT:
      return "C" + std::to_string(yylval.constant.type) + ":" + std::to_string(yylval.constant.value);
    // A floating constant's bits sit in the value word, so they are copied out bit for bit rather
    // than converted.
    case FCONSTANT: {
      float f;
      std::memcpy(&f, &yylval.constant.value, sizeof f);
      char text[32];
      std::snprintf(text, sizeof text, "F%g", f);
      return text;
    }
    case IDENTIFIER: return std::string("I:") + yylval.name;
    case TYPE_NAME: return std::string("T:") + yylval.type_name.name;
    case STRING_LITERAL: {
      std::string out = "S" + std::to_string(yylval.string.length) + ":";
      for (uint32_t i = 0; i < yylval.string.length; ++i) {
        unsigned char c = static_cast<unsigned char>(yylval.string.text[i]);
        // Printable ASCII is shown as is, and any other byte as its decimal value in angle
        // brackets, so a NUL or newline inside a literal stays visible.
        if (c >= 32 && c < 127) out += static_cast<char>(c);
        else out += "<" + std::to_string(c) + ">";
      }
      return out;
    }
    case MNEMONIC: return std::string("M:") + yylval.mnemonic.text + "@" + std::to_string(yylval.mnemonic.line);
    case ASM_LABEL: return std::string("L:") + yylval.name;
    case ASM_BEGIN: return "_asm";
    case ASM_END: return "_endasm";
    case PRAGMA: return "PRAGMA";
    case GOTO: return "GOTO";
    case INT: return "INT";
    case ELLIPSIS: return "...";
    case RIGHT_ASSIGN: return ">>=";
    default:
      // A single-character token shows as that character, and any other token code as "#" followed
      // by the number.
      return token < 256 ? std::string(1, static_cast<char>(token)) : "#" + std::to_string(token);
  }
}

class Scanner : public FrontEnd {
 protected:
  std::string scan(const std::string& text) {
    input(text);
    std::string out;
    for (int token; (token = yylex()) != 0;) out += (out.empty() ? "" : " ") + describe(token);
    return out;
  }
};

// 128 takes a different type from 127, and decimal 255 a different type from 0xFF or 255U.
// 4294967296 does not fit in 32 bits and reads as 4294967295. An octal value stops at the first
// digit that is not octal, so 0189 gives 1, and 0100000 is 8 to the fifth power, 32768. An empty
// 0x, an 0b2 or a bare exponent splits into a number and an identifier.
TEST_F(Scanner, IntegerConstantTypes) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"127", "C0:127"},         {"128", "C2:128"},          {"255", "C2:255"},
      {"255U", "C1:255"},        {"0x7F", "C0:127"},         {"0xFF", "C1:255"},
      {"0xFFFF", "C3:65535"},    {"0x10000", "C4:65536"},    {"8388608", "C6:8388608"},
      {"2147483648", "C6:2147483648"}, {"0xFFFFFFFF", "C7:4294967295"},
      {"0x7FFFFFFF", "C6:2147483647"}, {"4294967296", "C6:4294967295"},
      {"10L", "C6:10"},          {"10UL", "C7:10"},          {"10LU", "C7:10"},
      {"10ULL", "C7:10"},        {"0", "C0:0"},              {"09", "C0:0"},
      {"0189", "C0:1"},          {"0b101", "C0:5"},          {"0100000", "C3:32768"},
      {"0x", "C0:0 I:x"},        {"0b2", "C0:0 I:b2"},       {"1e", "C0:1 I:e"},
  };
  for (const Case& c : cases) EXPECT_EQ(scan(c.text), c.expected) << c.text;
}

TEST_F(Scanner, FloatingConstants) {
  // 1e99999 overflows a float and prints as inf; the f and L suffixes are accepted.
  EXPECT_EQ(scan("1e5 1.f .5 5. 2.5e-1L 1e99999"), "F100000 F1 F0.5 F5 F0.25 Finf");
}

// A multi-character constant keeps its first character, so 'ab' is 97, and L'a' reads as 'a'. \x41
// and \101 both give 65. The unknown escapes \X41 and \N give 0 and error 1103.
TEST_F(Scanner, CharacterConstants) {
  CaptureStdout();
  std::string tokens = scan(R"('ab' L'a' '\x41' '\101' '\n' '\'' '\?' '\X41' '\N')");
  std::string out = GetCapturedStdout();
  EXPECT_EQ(tokens, "C1:97 C1:97 C1:65 C1:65 C1:10 C1:39 C1:63 C1:0 C1:0");
  EXPECT_NE(out.find("Error [1103] unknown escape sequence '\\X41'\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Error [1103] unknown escape sequence '\\N'\n"), std::string::npos) << out;
}

TEST_F(Scanner, StringLiterals) {
  // A hex escape takes every digit and keeps the low byte: 0x414 gives 0x14, which is 20. \e and
  // \E give 27, \^A and \^a give 1, \N gives 10, and \q gives q. An embedded NUL counts in the
  // length.
  EXPECT_EQ(scan(R"("\x414" "\e\E" "\^A\^a" "a\0b" "\q\"\\" "\N\101\7")"),
            "S1:<20> S2:<27><27> S2:<1><1> S3:a<0>b S3:q\"\\ S3:<10>A<7>");
  // A literal over two lines keeps the newline, and the lines go on counting.
  EXPECT_EQ(scan("\"a\nb\" __LINE__"), "S3:a<10>b C0:1");
}

TEST_F(Scanner, PositionMacros) {
  yyfilename = "dir/x.c";
  // Lines count from 0 after input, so seven line ends put __LINE__ at 7. __FILE__ becomes a
  // string literal of yyfilename's length.
  EXPECT_EQ(scan("\n\n\n\n\n\n\n__LINE__ __FILE__"), "C0:7 S7:dir/x.c");
}

TEST_F(Scanner, InlineAssemblyTokens) {
  EXPECT_EQ(scan("a: b :"), "I:a : I:b :");
  EXPECT_EQ(scan("_asm a: b : goto nop NOP x, 3 _endasm: _endasm goto"),
            "_asm L:a I:b : M:goto@0 M:nop@0 M:NOP@0 I:x , C0:3 L:_endasm _endasm GOTO");
  // Only the exact word _asm opens a block; _asm1 and __asm are identifiers.
  EXPECT_EQ(scan("_asm1 __asm"), "I:_asm1 I:__asm");
  // Outside a block a name and a colon are read as the name alone would be,
  // keywords and the words with rules of their own included.
  EXPECT_EQ(scan("__LINE__: int: goto: _asm: x: _endasm _endasm: y:"),
            "C0:0 : INT : GOTO : _asm : L:x _endasm _endasm : I:y :");
}

TEST_F(Scanner, DirectiveLinesOnlyAtLineStart) {
  CaptureStdout();
  EXPECT_EQ(scan("  #pragma list\nx #pragma list\n#Pragma y\n#LINE 3\n#pragmax\nz"),
            "I:x I:pragma I:list I:Pragma I:y I:LINE C0:3 I:z");
  EXPECT_NE(GetCapturedStdout().find("Warning [2002] unknown pragma 'x'"), std::string::npos);
}

TEST_F(Scanner, KeywordsTypedefNamesAndOtherCharacters) {
  typehl_t* chain = new_typehl();
  typehl_append(chain, new_typenodehl(HL_INT));
  s_declare_typedef("T", chain);
  // A name declared with s_declare_typedef scans as a type name, and keywords match only in lower
  // case. $ comes back as itself and :: as token 701, while @, `, a backslash and the line end
  // give no token.
  EXPECT_EQ(scan("int T Int ... >>= $ :: @ ` \\ \r\n q"), "INT T:T I:Int ... >>= $ #701 I:q");
}

// Every reserved word, first to last in the alphabet, and words next to
// them that are identifiers.
TEST_F(Scanner, EveryKeywordAndItsNeighbours) {
  const struct {
    const char* text;
    int token;
  } words[] = {
      {"auto", AUTO},         {"break", BREAK},       {"case", CASE},         {"char", CHAR},
      {"const", CONST},       {"continue", CONTINUE}, {"default", DEFAULT},   {"do", DO},
      {"double", DOUBLE},     {"else", ELSE},         {"enum", ENUM},         {"extern", EXTERN},
      {"far", FAR},           {"float", FLOAT},       {"for", FOR},           {"goto", GOTO},
      {"if", IF},             {"int", INT},           {"long", LONG},         {"near", NEAR},
      {"overlay", OVERLAY},   {"ram", RAM},           {"register", REGISTER}, {"return", RETURN},
      {"rom", ROM},           {"short", SHORT},       {"signed", SIGNED},     {"sizeof", SIZEOF},
      {"static", STATIC},     {"struct", STRUCT},     {"switch", SWITCH},     {"typedef", TYPEDEF},
      {"union", UNION},       {"unsigned", UNSIGNED}, {"void", VOID},         {"volatile", VOLATILE},
      {"while", WHILE},       {"a", IDENTIFIER},      {"autos", IDENTIFIER},  {"d", IDENTIFIER},
      {"doubles", IDENTIFIER}, {"Int", IDENTIFIER},   {"whilst", IDENTIFIER}, {"zz", IDENTIFIER},
      {"_", IDENTIFIER},      {"wh", IDENTIFIER},     {"dp", IDENTIFIER},     {"If", IDENTIFIER},
      {"stati", IDENTIFIER},  {"sizeoff", IDENTIFIER}, {"ramx", IDENTIFIER},
  };
  // Each word is fed alone, so it must come back as exactly the expected token.
  for (const auto& w : words) {
    input(w.text);
    EXPECT_EQ(yylex(), w.token) << w.text;
  }
}

TEST_F(Scanner, EndOfInputRepeats) {
  input("x");
  EXPECT_EQ(yylex(), IDENTIFIER);
  // Once the input is used up, every further call keeps returning 0.
  EXPECT_EQ(yylex(), 0);
  EXPECT_EQ(yylex(), 0);
}

// A token longer than the input buffer, which cannot grow, ends the
// compilation through the caller, not the process; the scanner then scans
// the next input. A token well inside the buffer is scanned whole.
TEST_F(Scanner, TokenPastTheInputBufferStopsTheCompilation) {
  // 16000 characters lie well inside the buffer, and 17 * 1024 = 17408 lie past it.
  const std::string inside(16000, 'a');
  EXPECT_EQ(scan("\"" + inside + "\""), "S16000:" + inside);
  input("\"" + std::string(17 * 1024, 'a') + "\"");
  testing::internal::CaptureStderr();
  EXPECT_THROW(yylex(), scanner_fatal);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "input buffer overflow, can't enlarge buffer because scanner uses REJECT\n");
  EXPECT_EQ(scan("x"), "I:x");
}

// Blanks are skipped in runs: a run of any length within a line, even past
// the input buffer, is no token, and the lines around it count and start
// as before.
TEST_F(Scanner, RunsOfBlanksOfAnyLength) {
  const std::string past(17 * 1024, ' ');
  EXPECT_EQ(scan("x" + past + "y" + past + "\t\v\f z"), "I:x I:y I:z");
  CaptureStdout();
  EXPECT_EQ(scan(std::string(100, ' ') + "a\n" + std::string(70, '\t') + "#pragma list\n" + std::string(65, ' ') +
                 "__LINE__"),
            "I:a C0:2");
  EXPECT_EQ(GetCapturedStdout(), "");
}

// strstrip removes blanks, tabs and line ends from both ends and keeps those inside; an all-blank
// or empty text gives an empty result.
TEST(Strstrip, TrimsBothEnds) {
  EXPECT_EQ(strstrip("  abc  "), "abc");
  EXPECT_EQ(strstrip(" \t a b \n"), "a b");
  EXPECT_EQ(strstrip("   "), "");
  EXPECT_EQ(strstrip(""), "");
}

}  // namespace
