#include "firmware.h"

#include <sstream>

namespace bench {

namespace {

constexpr int kTableSize = 16;   // elements of each global array
constexpr int kRecords = 8;      // elements of the structure array
constexpr int kShapes = 4;       // kinds of function body, taken in turn
// Functions per code section: a section of a relocatable object holds at
// most 65,535 relocations and line numbers, which 400 of these functions
// compiled without procedural abstraction pass.
constexpr int kFunctionsPerSection = 200;

std::string name(int k) { return "f" + std::to_string(k); }

// What every unit shares: the arrays, the structure and its array.
void globals(std::ostringstream& s) {
  s << "struct rec {\n"
    << "  unsigned char kind;\n"
    << "  int value;\n"
    << "  unsigned char flags[4];\n"
    << "};\n\n"
    << "unsigned char buf8[" << kTableSize << "];\n"
    << "int buf16[" << kTableSize << "];\n"
    << "struct rec recs[" << kRecords << "];\n"
    << "unsigned char mode;\n"
    << "int total;\n\n";
}

// A call of an earlier function, or a plain expression for the first one.
std::string callee(int k, const std::string& a, const std::string& b) {
  if (k == 0) return "(unsigned char)(" + a + " + 1)";
  return name((k * 7 + 3) % k) + "(" + a + ", " + b + ")";
}

// One of the shapes of a function body.
void body(std::ostringstream& s, int k, int shape) {
  const std::string c = std::to_string(k % 97 + 2);
  const std::string r = std::to_string(k % kRecords);
  const std::string t = std::to_string(k % kTableSize);
  switch (shape) {
    case 0:
      s << "  for (i = 0; i < " << kTableSize << "; i++) {\n"
        << "    if (buf8[i] > a)\n"
        << "      sum = sum + buf16[i];\n"
        << "    else\n"
        << "      sum = sum - a;\n"
        << "  }\n"
        << "  recs[" << r << "].value = sum;\n"
        << "  recs[" << r << "].kind = a + " << c << ";\n";
      break;
    case 1:
      s << "  i = 0;\n"
        << "  while (i < a && i < " << kTableSize << ") {\n"
        << "    buf16[i] = buf16[i] * " << c << " + b;\n"
        << "    i++;\n"
        << "  }\n"
        << "  if (sum > " << c << "00 || mode == " << c << ")\n"
        << "    total = total - sum;\n"
        << "  recs[" << r << "].flags[a & 3] = i;\n";
      break;
    case 2:
      s << "  for (i = 0; i < 4; i++)\n"
        << "    recs[" << r << "].flags[i] = buf8[i + " << t << " % 12] | a;\n"
        << "  if (recs[" << r << "].kind == " << c << ") {\n"
        << "    sum = sum / " << c << ";\n"
        << "    mode = a;\n"
        << "  } else {\n"
        << "    sum = sum % 7 + recs[" << r << "].value;\n"
        << "  }\n";
      break;
    default:
      s << "  do {\n"
        << "    sum = sum + buf8[a & 15];\n"
        << "    a = a - 1;\n"
        << "  } while (a > " << std::to_string(k % 5) << ");\n"
        << "  i = a ^ mode;\n"
        << "  buf8[" << t << "] = i;\n"
        << "  if (!(sum & 1) && total != sum)\n"
        << "    total = sum;\n";
      break;
  }
}

// Function k: two of the shapes, with constants and indices of its own so
// that the functions are alike without being copies.
void function(std::ostringstream& s, int k) {
  const std::string c = std::to_string(k % 97 + 2);
  const std::string t = std::to_string(k % kTableSize);
  s << "unsigned char " << name(k) << "(unsigned char a, int b)\n{\n"
    << "  unsigned char i;\n"
    << "  int sum;\n"
    << "  sum = b;\n";
  body(s, k, k % kShapes);
  body(s, k, (k + 2) % kShapes);
  s << "  if (sum < " << c << " && a != 0)\n"
    << "    return " << callee(k, "a - 1", "sum") << ";\n"
    << "  total = total + sum;\n"
    << "  return a ^ buf8[" << t << "];\n"
    << "}\n\n";
}

}  // namespace

std::string codeSectionPragma(int part) { return "#pragma code part" + std::to_string(part); }

std::string firmwareSource(int functions) {
  std::ostringstream s;
  s << "/* " << functions << " generated functions */\n\n";
  globals(s);
  for (int k = 0; k < functions; ++k) {
    if (k % kFunctionsPerSection == 0) s << codeSectionPragma(k / kFunctionsPerSection) << "\n\n";
    function(s, k);
  }
  return s.str();
}

}  // namespace bench
