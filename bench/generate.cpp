/*
 * Produces benchmark inputs as text: call-graph modules for the linker, in our assembly and in
 * x86-64 GNU as syntax, C files for the preprocessor, and one assembly mix in both syntaxes. Both
 * module forms use the names f<module>_<k>, so both linkers see the same graph of calls.
 */
#include "generate.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench {

namespace {

std::string function(int module, int k) {
  return "f" + std::to_string(module) + "_" + std::to_string(k);
}

// The two callees of function k of a module.
std::string remoteCallee(const CallGraph& g, int module, int k) {
  // The last module wraps to module 0, closing the ring: with 3 objects, f2_4 calls f0_4.
  return function((module + 1) % g.objects, k);
}
std::string localCallee(const CallGraph& g, int module, int k) {
  // Wraps inside the module: with 10 sections, f1_9 calls f1_0.
  return function(module, (k + 1) % g.sections);
}

// Sections of the assembler workload start at a multiple of ten lines, so
// that every jump stays inside its section.
constexpr int kLinesPerSection = 20000;

// Plain statements of the preprocessor workload, each using macros.
std::string cStatement(int n) {
  std::string v = std::to_string(n);
  return "v" + v + " = ADD(w" + v + ", LIMIT) * SCALE(x" + v + ");";
}

}  // namespace

std::string moduleSource(const CallGraph& g, int module) {
  std::ostringstream s;
  s << "        processor drn105\n";
  // With one object the remote callee is in this same module, so no extern is declared.
  if (g.objects > 1)
    for (int k = 0; k < g.sections; ++k) s << "        extern  " << remoteCallee(g, module, k) << "\n";
  for (int k = 0; k < g.sections; ++k) {
    std::string f = function(module, k);
    // Each function opens a section of its own named s<module>_<k> and is exported with global, so
    // other modules can call it.
    s << "s" << module << "_" << k << "   code\n"
      << f << "  call    " << remoteCallee(g, module, k) << "\n"
      << "        call    " << localCallee(g, module, k) << "\n"
      << "        return\n"
      << "        global  " << f << "\n";
  }
  s << "        end\n";
  return s.str();
}

std::string x86ModuleSource(const CallGraph& g, int module) {
  std::ostringstream s;
  for (int k = 0; k < g.sections; ++k) {
    std::string f = function(module, k);
    // "ax" makes the section allocatable and executable; GNU as leaves names not defined here
    // external, so no extern lines are needed.
    s << "        .section .text." << f << ",\"ax\",@progbits\n"
      << "        .globl  " << f << "\n"
      << f << ":\n"
      << "        call    " << remoteCallee(g, module, k) << "\n"
      << "        call    " << localCallee(g, module, k) << "\n"
      << "        ret\n";
  }
  return s.str();
}

std::string linkerCommandFile() {
  return "// The whole program memory of a large enhanced-core device.\n"
         "CODEPAGE   NAME=rom    START=0x0    END=0x1FFFFF\n"
         "DATABANK   NAME=gpr    START=0x0    END=0x5FF\n";
}

std::string entryName() { return function(0, 0); }

std::string cSource(int lines) {
  std::ostringstream s;
  s << "#define ADD(a, b) ((a) + (b))\n#define SCALE(x) ((x) * 3)\n#define LIMIT 100\n";
  bool open = false;
  // n counts on from the 3 define lines, so the file has about `lines` lines. Case 1 tests the
  // macro defined one line earlier and case 2 uses the one defined two lines earlier, so each use
  // names a macro that exists.
  for (int n = 3; n < lines; ++n) {
    switch ((n - 3) % 10) {
      case 0: s << "#define M" << n << " (LIMIT + " << n << ")\n"; break;
      case 1: s << "#if M" << n - 1 << " > LIMIT\n"; open = true; break;
      case 2: s << "int u" << n << " = M" << n - 2 << ";\n"; break;
      case 3: s << "#endif\n"; open = false; break;
      case 4: s << "/* comment " << n << " about the value below */\n"; break;
      case 5: s << "const char *t" << n << " = \"text " << n << "\";\n"; break;
      default: s << cStatement(n) << "\n"; break;
    }
  }
  // If the loop stops just after an #if, as lines = 5 does after #if M3 > LIMIT, the conditional
  // is closed here.
  if (open) s << "#endif\n";
  return s.str();
}

std::string cSourceOfLineLength(size_t bytes, size_t lineLength) {
  std::string text = "#define ADD(a, b) ((a) + (b))\n#define SCALE(x) ((x) * 3)\n#define LIMIT 100\n";
  std::string line;
  // Stops once the text reaches `bytes`, so the result can pass it by one statement and the final
  // line end.
  for (int n = 0; text.size() + line.size() < bytes; ++n) {
    std::string statement = cStatement(n);
    // A statement joins the current line unless that would pass lineLength; a statement longer
    // than lineLength still gets a whole line to itself.
    if (!line.empty() && line.size() + 1 + statement.size() > lineLength) {
      text += line + "\n";
      line.clear();
    }
    if (!line.empty()) line += " ";
    line += statement;
  }
  return text + line + "\n";
}

// One mix for both assemblers: per ten lines, a label on an instruction,
// instructions with literal and symbol operands, a symbol definition, a jump
// back and a comment.
std::string assemblySource(int lines) {
  std::ostringstream s;
  s << "        processor drn105\n        udata\n";
  for (int v = 0; v < 16; ++v) s << "v" << v << "      res     1\n";
  s << "        code\n";
  // n starts past the header's 19 lines and stops before the last line, which end takes, so apart
  // from the section lines it follows the line number. Case 7 jumps to the case-0 label seven
  // lines back, and sections start only where n is a multiple of 20000, so that label is in the
  // same section. Case 3 loads the symbol defined on the line before.
  for (int n = 19; n < lines - 1; ++n) {
    std::string v = "v" + std::to_string(n % 16);
    // An object section holds at most 65535 line numbers.
    if (n % kLinesPerSection == 0) s << "s" << n << "   code\n";
    switch (n % 10) {
      case 0: s << "l" << n << "   movlw   0x12\n"; break;
      case 1: s << "        addwf   " << v << ", f\n"; break;
      case 2: s << "c" << n << "   equ     " << n % 200 << "\n"; break;
      case 3: s << "        movlw   c" << n - 1 << "\n"; break;
      case 4: s << "; a comment line\n"; break;
      case 5: s << "        movwf   " << v << "\n"; break;
      case 6: s << "        incf    " << v << ", f\n"; break;
      case 7: s << "        bra     l" << n - 7 << "\n"; break;
      case 8: s << "        nop\n"; break;
      default: s << "        clrf    " << v << "\n"; break;
    }
  }
  s << "        end\n";
  return s.str();
}

std::string x86AssemblySource(int lines) {
  std::ostringstream s;
  s << "        .bss\n";
  for (int v = 0; v < 16; ++v) s << "v" << v << ":    .zero   1\n";
  s << "        .text\n";
  // Starts at 18, the x86 header's line count, so each n gives the same case as in our file; a
  // repeated .text line stands where ours opens a section.
  for (int n = 18; n < lines; ++n) {
    std::string v = "v" + std::to_string(n % 16) + "(%rip)";
    if (n % kLinesPerSection == 0) s << "        .text\n";
    switch (n % 10) {
      case 0: s << "l" << n << ":   movb    $0x12, %al\n"; break;
      case 1: s << "        addb    %al, " << v << "\n"; break;
      case 2: s << "        .set    c" << n << ", " << n % 200 << "\n"; break;
      case 3: s << "        movb    $c" << n - 1 << ", %al\n"; break;
      case 4: s << "# a comment line\n"; break;
      case 5: s << "        movb    %al, " << v << "\n"; break;
      case 6: s << "        incb    " << v << "\n"; break;
      case 7: s << "        jmp     l" << n - 7 << "\n"; break;
      case 8: s << "        nop\n"; break;
      default: s << "        movb    $0, " << v << "\n"; break;
    }
  }
  return s.str();
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

unsigned long fileSize(const std::string& path) {
  struct stat info {};
  // A file that cannot be stat'ed reads as 0, the same as an empty one.
  return stat(path.c_str(), &info) == 0 ? static_cast<unsigned long>(info.st_size) : 0;
}

}  // namespace bench
