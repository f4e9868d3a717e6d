// Bit fields in C programs run on the simulator: fields one, three and
// seven bits wide at bits 0, 1 and 4 (and 7 for one bit), signed and
// unsigned, in structures in the access bank, in another bank, in the
// frame (in the structure's first byte and a later one), behind a pointer
// and in near and far program memory; read into W and into an int, tested
// in if, while, && and !, negated and complemented. The raw bytes are set
// through a union (or an initialiser in program memory) and each expected
// value is C's, worked out below from those bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"
#include "tests/support/cli.h"

namespace {

// The layout: byte, lowest bit, width, signedness of every field.
struct Field {
  const char* name;
  int byte, pos, width;
  bool isSigned;
};
const Field kFields[] = {
    {"u1at0", 0, 0, 1, false}, {"s3at1", 0, 1, 3, true},  {"u3at4", 0, 4, 3, false}, {"s1at7", 0, 7, 1, true},
    {"u7at0", 1, 0, 7, false}, {"s1b7", 1, 7, 1, true},   {"u1at0b", 2, 0, 1, false}, {"s7at1", 2, 1, 7, true},
    {"u4at0", 3, 0, 4, false}, {"s3at4", 3, 4, 3, true},  {"u1at7", 3, 7, 1, false},
};
constexpr int kBytes = 4;
const char kDeclaration[] =
    "struct F { unsigned u1at0:1; int s3at1:3; unsigned u3at4:3; int s1at7:1;\n"
    "  unsigned u7at0:7; int s1b7:1; unsigned u1at0b:1; int s7at1:7;\n"
    "  unsigned u4at0:4; int s3at4:3; unsigned u1at7:1; };\n"
    "union U { struct F f; unsigned char raw[4]; };\n";

// The field's value as C reads it from the bytes, as a byte: zero- or
// sign-extended.
int fieldValue(const Field& f, const uint8_t* raw) {
  int v = (raw[f.byte] >> f.pos) & ((1 << f.width) - 1);
  if (f.isSigned && (v & (1 << (f.width - 1)))) v -= 1 << f.width;
  return v;
}

// Where a structure lies: the expression naming it, the set-up that fills
// its bytes (none in program memory, which is initialised).
struct Place {
  const char* what;
  const char* prefix;  // of the results
  bool rom;
  std::string structure;
};

std::string romInitialiser(const uint8_t* raw) {
  // The fields in declaration order, each its value.
  std::string s = "{";
  for (const Field& f : kFields) s += std::to_string(fieldValue(f, raw)) + ", ";
  return s + "}";
}

std::string bytesOf(const uint8_t* raw, const std::string& object) {
  std::string s;
  for (int i = 0; i < kBytes; ++i) s += object + ".raw[" + std::to_string(i) + "] = " + std::to_string(raw[i]) + "; ";
  return s;
}

// Reads every field of the structure named `s` into results named after
// the place: into a char, into an int, and the tests and their
// negations; rows get the expected values.
std::string reads(const std::string& prefix, const std::string& s, const uint8_t* raw, std::string& globals,
                  std::vector<sim::Expected>& rows) {
  std::string code;
  // A section of results per place: the places' results would not fit in
  // one bank.
  globals += "#pragma udata res_" + prefix + "\n";
  for (const Field& f : kFields) {
    const std::string n = prefix + f.name;
    const int v = fieldValue(f, raw);
    const std::string field = s + "." + f.name;
    globals += "signed char " + n + "; int " + n + "_i; unsigned char " + n + "_t, " + n + "_n, " + n + "_c;\n";
    code += "  " + n + " = " + field + "; " + n + "_i = " + field + ";\n";
    // if, && and ! in turn; ~ of the field as a value and as a test.
    code += "  if (" + field + ") " + n + "_t = 1; if (" + field + " && " + n + "_t) " + n + "_t |= 2;\n";
    code += "  " + n + "_n = !" + field + "; if (!" + field + ") " + n + "_n |= 2;\n";
    code += "  " + n + "_c = ~" + field + "; if (~" + field + ") " + n + "_c ^= 0x40;\n";
    rows.push_back({n, 1, v & 0xFF});
    rows.push_back({n + "_i", 2, v & 0xFFFF});
    rows.push_back({n + "_t", 1, v != 0 ? 3 : 0});
    rows.push_back({n + "_n", 1, v == 0 ? 3 : 0});
    const int complement = ~v & 0xFF;
    rows.push_back({n + "_c", 1, complement != 0 ? complement ^ 0x40 : 0});
  }
  globals += "#pragma udata\n";
  return code;
}

std::string program(const uint8_t* raw, std::vector<sim::Expected>& rows) {
  std::string globals = kDeclaration;
  globals +=
      "#pragma udata access acs\n"
      "near union U nu;\n"
      "#pragma udata\n"
      "#pragma udata far1\n"
      "union U bu;\n"
      "#pragma udata\n"
      "union U *pu;\n"
      "rom struct F rs = " + romInitialiser(raw) + ";\n"
      "far rom struct F fs = " + romInitialiser(raw) + ";\n";
  std::string code;
  code += "  " + bytesOf(raw, "nu") + "\n" + reads("a_", "nu.f", raw, globals, rows);
  code += "  " + bytesOf(raw, "bu") + "\n" + reads("b_", "bu.f", raw, globals, rows);
  code += "  pu = &bu;\n" + reads("p_", "pu->f", raw, globals, rows);
  code += reads("r_", "rs", raw, globals, rows);
  code += reads("q_", "fs", raw, globals, rows);
  // A local union: its first byte lies at frame offset 0 or not, by the
  // local before it.
  std::string frame = "void frame(void) {\n  char before; union U lu;\n  before = 1; " + bytesOf(raw, "lu") + "\n" +
                      reads("f_", "lu.f", raw, globals, rows) + "}\n";
  frame += "void frame0(void) {\n  union U lu;\n  " + bytesOf(raw, "lu") + "\n" +
           reads("z_", "lu.f", raw, globals, rows) + "}\n";
  return globals + frame + "void main(void) {\n" + code + "  frame(); frame0();\n}\n";
}

TEST(BitfieldPrograms, ReadsAndTestsOfEveryFieldInEveryPlace) {
  // Every field both 0 and its extreme values: a pattern and its complement,
  // and one with every signed field at its most negative value.
  const uint8_t patterns[][kBytes] = {{0x5B, 0x81, 0x03, 0xC7}, {0xA4, 0x7E, 0xFC, 0x38}, {0x92, 0x80, 0x80, 0x40}};
  for (const auto& raw : patterns) {
    std::vector<sim::Expected> rows;
    const std::string source = program(raw, rows);
    SCOPED_TRACE(source);
    cprogram::run(cprogram::kSingleBank, source, rows);
  }
}

// The field's bits of the bytes replaced by the value's low bits; what
// the field then reads.
int storeInto(const Field& f, uint8_t* raw, int value) {
  const int m = (1 << f.width) - 1;
  raw[f.byte] = static_cast<uint8_t>((raw[f.byte] & ~(m << f.pos)) | ((value & m) << f.pos));
  return fieldValue(f, raw);
}

const Field& named(const std::string& name) {
  for (const Field& f : kFields)
    if (name == f.name) return f;
  throw std::runtime_error("no field " + name);
}

// Stores into the fields of the structure named `s` (through `sp` for the
// steps, a pointer to the same structure, when given), each with the value
// C gives it; the expected bytes and values go into rows.
class Stores {
 public:
  Stores(std::string prefix, std::string s, const uint8_t* raw) : prefix_(std::move(prefix)), s_(std::move(s)) {
    for (int i = 0; i < kBytes; ++i) raw_[i] = raw[i];
  }

  // f = c as a statement, and v = (f = c).
  void constant(const char* field, int c, bool used) {
    const int v = storeInto(named(field), raw_, c);
    if (!used) {
      code_ += "  " + s_ + "." + field + " = " + std::to_string(c) + ";\n";
      return;
    }
    code_ += "  " + result() + " = (" + s_ + "." + field + " = " + std::to_string(c) + ");\n";
    expect(v);
  }
  // f = g, f = !g, f = ~g, where g is another field (or f itself).
  void copy(const char* field, const char* op, const char* from, bool used) {
    const int g = fieldValue(named(from), raw_);
    const int x = std::string(op) == "!" ? (g == 0) : std::string(op) == "~" ? (~g & 0xFF) : g;
    const int v = storeInto(named(field), raw_, x);
    const std::string e = s_ + "." + field + " = " + op + s_ + "." + from;
    if (!used) {
      code_ += "  " + e + ";\n";
      return;
    }
    code_ += "  " + result() + " = (" + e + ");\n";
    expect(v);
  }
  // f = a value in W, from a call.
  void fromW(const char* field, int w, bool used) {
    const int v = storeInto(named(field), raw_, w);
    const std::string e = s_ + "." + field + " = id(" + std::to_string(w) + ")";
    if (!used) {
      code_ += "  " + e + ";\n";
      return;
    }
    code_ += "  " + result() + " = (" + e + ");\n";
    expect(v);
  }
  // ++p->f, p->f++, --p->f, p->f-- through the pointer, the value used or
  // not; as a test where asked.
  void step(const std::string& pointer, const char* field, const char* op, bool prefix, bool used, bool test) {
    const Field& f = named(field);
    const int old = fieldValue(f, raw_);
    const int now = storeInto(f, raw_, old + (op[0] == '+' ? 1 : -1));
    const std::string e = prefix ? op + pointer + "->" + field : pointer + "->" + field + op;
    if (test) {
      code_ += "  if (" + e + ") " + result() + " = 1; else " + result() + " = 2;\n";
      expect((prefix ? now : old) != 0 ? 1 : 2);
    } else if (used) {
      code_ += "  " + result() + " = " + e + ";\n";
      expect(prefix ? now : old);
    } else {
      code_ += "  " + e + ";\n";
    }
  }

  std::string code() const { return code_; }
  // The results, and the bytes the structure ends with, which the caller's
  // code reads into <prefix>raw<i>.
  std::string globals() const {
    std::string g = "#pragma udata st_" + prefix_ + "\n";
    for (int i = 0; i < results_; ++i) g += "signed char " + prefix_ + "v" + std::to_string(i) + ";\n";
    for (int i = 0; i < kBytes; ++i) g += "unsigned char " + prefix_ + "raw" + std::to_string(i) + ";\n";
    return g + "#pragma udata\n";
  }
  std::string readBack(const std::string& object) const {
    std::string c;
    for (int i = 0; i < kBytes; ++i)
      c += "  " + prefix_ + "raw" + std::to_string(i) + " = " + object + ".raw[" + std::to_string(i) + "];\n";
    return c;
  }
  std::vector<sim::Expected> rows() const {
    std::vector<sim::Expected> r = rows_;
    for (int i = 0; i < kBytes; ++i) r.push_back({prefix_ + "raw" + std::to_string(i), 1, raw_[i]});
    return r;
  }

 private:
  std::string result() const { return prefix_ + "v" + std::to_string(results_); }
  void expect(int v) { rows_.push_back({prefix_ + "v" + std::to_string(results_++), 1, v & 0xFF}); }

  std::string prefix_, s_;
  uint8_t raw_[kBytes];
  std::string code_;
  int results_ = 0;
  std::vector<sim::Expected> rows_;
};

// The same stores in every place.
void storeAll(Stores& st) {
  st.constant("u3at4", 5, false);
  st.constant("s3at1", 5, true);   // reads -3
  st.constant("u3at4", 9, true);   // cut to 1
  st.constant("s3at4", -3, true);
  st.constant("s1at7", 1, true);   // reads -1
  st.constant("u1at0", 2, true);   // bit 0 only: 0
  st.constant("u7at0", 0x55, false);
  st.constant("s7at1", -3, true);
  st.copy("u1at7", "", "u1at0b", false);
  st.copy("u1at0", "", "s1b7", true);
  st.copy("u1at0b", "!", "u1at7", true);
  st.copy("s1b7", "~", "s1at7", true);   // a signed bit's complement
  st.copy("u1at7", "~", "u1at0", true);  // an unsigned bit's complement: its low bit
  st.copy("u1at0", "~", "u1at0", false); // toggled
  st.copy("u1at7", "", "u1at7", false);  // itself: unchanged
  st.copy("u4at0", "~", "u3at4", true);
  st.fromW("u3at4", 0x2E, true);
  st.fromW("s3at4", 0x0B, true);
  st.fromW("u7at0", 0xFF, false);
  st.fromW("s7at1", 0x40, true);
}

void stepAll(Stores& st, const std::string& pointer) {
  st.constant("u3at4", 7, false);
  st.step(pointer, "u3at4", "++", true, true, false);   // 7 wraps to 0
  st.step(pointer, "u3at4", "--", false, true, false);  // old 0, now 7
  st.constant("s3at1", 3, false);
  st.step(pointer, "s3at1", "++", false, true, false);  // old 3, now -4
  st.step(pointer, "s3at1", "--", true, true, false);   // 3
  st.step(pointer, "s3at1", "++", false, false, false);
  st.step(pointer, "u3at4", "--", false, false, false);
  st.step(pointer, "u1at0", "++", false, false, false);
  st.step(pointer, "u1at0", "++", true, false, true);
  st.step(pointer, "u1at0", "--", false, false, true);
  st.step(pointer, "s1at7", "--", true, false, true);
}

TEST(BitfieldPrograms, StoresAndStepsInEveryPlace) {
  const uint8_t raw[kBytes] = {0x5B, 0x81, 0x03, 0xC7};
  std::string globals = std::string(kDeclaration) +
                        "#pragma udata access acs\nnear union U nu;\n#pragma udata\n"
                        "#pragma udata far1\nunion U bu;\n#pragma udata\n"
                        "union U *pu; struct F *pf;\n"
                        "unsigned char id(unsigned char x) { return x; }\n";
  std::string functions, calls;
  std::vector<sim::Expected> rows;
  const struct {
    const char* prefix;
    const char* object;   // the union
    const char* locals;   // of its function
  } places[] = {
      {"a_", "nu", ""}, {"b_", "bu", ""}, {"f_", "lu", "char before; union U lu; before = 1;"},
      {"z_", "lu", "union U lu;"}, {"p_", "(*pu)", ""},
  };
  for (const auto& place : places) {
    Stores st(place.prefix, std::string(place.object) + ".f", raw);
    storeAll(st);
    stepAll(st, "pf");
    globals += st.globals();
    const std::string setup = bytesOf(raw, place.object);
    functions += std::string("void run_") + place.prefix + "(void) {\n  " + place.locals + "\n  " + setup +
                 "\n  pu = &bu; pf = &" + place.object + ".f;\n" + st.code() + st.readBack(place.object) + "}\n";
    calls += std::string("  run_") + place.prefix + "();\n";
    for (const auto& r : st.rows()) rows.push_back(r);
  }
  const std::string source = globals + functions + "void main(void) {\n" + calls + "}\n";
  SCOPED_TRACE(source);
  for (const cprogram::StackModel* model : cprogram::kStackModels) cprogram::run(*model, source, rows);
}

// Cases where a shorter sequence would lose the value: W stored into a
// field of an array element whose index is scaled by a multiply (the
// product registers in use while W waits), and a one-bit field copied from
// the very bit through a pointer (cleared first, the source would read 0).
TEST(BitfieldPrograms, StoresThatMustKeepTheirValue) {
  const std::string source =
      "struct T { unsigned char a; unsigned char b; unsigned f:3; unsigned g:1; int s:2; };\n"
      "struct T arr[4];\n"
      "struct S { unsigned x:1; unsigned y:1; int z:1; } s, t;\n"
      "struct S *ps;\n"
      "unsigned char i, v, y, y2, sbyte, tbyte, w, b2, f2, a3, s3;\n"
      "unsigned char id(unsigned char x) { return x; }\n"
      "void main(void) {\n"
      "  i = 2; v = 13; arr[2].b = 0x77; arr[3].a = 0x66;\n"
      "  y = (arr[i].f = v);\n"            // 13 cut to 3 bits: 5
      "  arr[i + 1].s = id(3);\n"          // a 2-bit signed field from W: -1
      "  w = arr[3].s;\n"
      "  s.x = 1; s.y = 0; ps = &s;\n"
      "  s.x = ps->x;\n"                   // the bit itself: stays 1
      "  s.y = ps->x;\n"
      "  t.z = 1; y2 = (t.x = ps->y);\n"
      "  sbyte = *(unsigned char *)&s; tbyte = *(unsigned char *)&t;\n"
      "  b2 = arr[2].b; f2 = *((unsigned char *)&arr[2] + 2); a3 = arr[3].a; s3 = *((unsigned char *)&arr[3] + 2);\n"
      "}\n";
  // arr[2]: a 0, b 0x77, byte 2 = f 5 (bits 0-2); arr[3]'s byte 2 = s 3
  // at bits 4-5.
  const std::vector<sim::Expected> rows = {
      {"y", 1, 5},       {"w", 1, 0xFF},      {"sbyte", 1, 0x03}, {"tbyte", 1, 0x05}, {"y2", 1, 1},
      {"b2", 1, 0x77},   {"f2", 1, 5},        {"a3", 1, 0x66},    {"s3", 1, 0x30},
  };
  for (const cprogram::StackModel* model : cprogram::kStackModels) cprogram::run(*model, source, rows);
}

// Stores into fields of structures in near and far program memory, each
// into an object of its own initialised to a pattern or its complement:
// the byte holding the field must end as the last table write into it,
// its other bits kept, and the structure's other bytes never written.
// Constants 5, 9 (cut to the width) and -3, and a variable holding 0xAD:
// u3at4 = 9 into 0x5B writes 0x9B, s3at1 = -3 into 0xA4 writes 0xAA,
// u7at0 = vv into 0x81 writes 0xAD.
TEST(BitfieldPrograms, StoresIntoProgramMemory) {
  const uint8_t patterns[][kBytes] = {{0x5B, 0x81, 0x03, 0xC7}, {0xA4, 0x7E, 0xFC, 0x38}};
  const char* const fields[] = {"u1at0", "s3at1", "u3at4", "s3at4", "u7at0", "s7at1", "s1at7"};
  const struct {
    const char* source;
    int value;
  } values[] = {{"5", 5}, {"9", 9}, {"(-3)", -3}, {"vv", 0xAD}};
  struct Case {
    std::string object;
    int byte;
    uint8_t before[kBytes], after[kBytes];
  };
  std::vector<Case> cases;
  std::string globals = std::string(kDeclaration) + "unsigned char vv;\n", code = "  vv = 0xAD;\n";
  for (const char* memory : {"rom", "far rom"})
    for (const char* field : fields)
      for (const auto& v : values) {
        Case c;
        c.object = std::string(memory[0] == 'f' ? "fq" : "rq") + std::to_string(cases.size());
        const uint8_t* raw = patterns[cases.size() % 2];
        for (int i = 0; i < kBytes; ++i) c.before[i] = c.after[i] = raw[i];
        storeInto(named(field), c.after, v.value);
        c.byte = named(field).byte;
        globals += std::string(memory) + " struct F " + c.object + " = " + romInitialiser(raw) + ";\n";
        code += "  " + c.object + "." + field + " = " + v.source + ";\n";
        cases.push_back(c);
      }
  const std::string source = globals + "void main(void) {\n" + code + "}\n";
  SCOPED_TRACE(source);
  std::unique_ptr<sim::Harness> harness = cprogram::run(cprogram::kSingleBank, source, {});
  ASSERT_TRUE(harness);
  for (const Case& c : cases)
    for (int i = 0; i < kBytes; ++i) {
      const uint32_t address = cprogram::addressOf(*harness, c.object) + i;
      int last = -1;
      for (const sim::TableWrite& w : harness->machine().tableWrites())
        if (w.address == address) last = w.value;
      if (i == c.byte)
        EXPECT_EQ(last, c.after[i]) << "the table write into " << c.object;
      else
        EXPECT_EQ(last, -1) << "byte " << i << " of " << c.object << " written";
    }
}

// Compound assignments, ++ and -- to fields of structures in program
// memory, named and through a rom pointer, by an operand in the access
// bank (3) and in another bank (2), unsigned char for an unsigned field
// and signed char for a signed one: the byte holding the field ends as
// the last table write into it, the field replaced by the result cut to
// its width and the other bits kept; ++ and -- used as values give the
// field's new value. Shifts on unsigned fields only.
TEST(BitfieldPrograms, CompoundAssignmentsIntoProgramMemory) {
  const uint8_t raw[kBytes] = {0x5B, 0x81, 0x03, 0xC7};
  struct Case {
    std::string object;
    const Field* field;
    char op;  // 'I' ++ and 'D' -- as values
    int operand;
  };
  const struct {
    const char* name;
    const char* ops;
  } kFieldOps[] = {{"u3at4", "+-*/%<>ID"}, {"u7at0", "+-*/%<>ID"}, {"s3at1", "+-*/%ID"}, {"s7at1", "+-*/%ID"}};
  std::string globals = std::string(kDeclaration) +
                        "#pragma udata access acs\nnear unsigned char na; near signed char nsa;\n#pragma udata\n"
                        "#pragma udata far2\nunsigned char ba; signed char bsa;\n#pragma udata\n"
                        "rom struct F *rp;\n";
  std::string code = "  na = 3; nsa = 3; ba = 2; bsa = 2;\n";
  std::vector<Case> cases;
  std::vector<sim::Expected> rows;
  for (const auto& fo : kFieldOps) {
    const Field* field = nullptr;
    for (const Field& f : kFields)
      if (std::string(f.name) == fo.name) field = &f;
    const int v = fieldValue(*field, raw);
    const int mask = (1 << field->width) - 1;
    for (const char* op = fo.ops; *op; ++op)
      for (bool access : {true, false})
        for (bool pointer : {false, true}) {
          const bool step = *op == 'I' || *op == 'D';
          Case c{"rc" + std::to_string(cases.size()), field, *op, step ? 1 : access ? 3 : 2};
          globals += "rom struct F " + c.object + " = " + romInitialiser(raw) + ";\n";
          const std::string target = (pointer ? "rp->" : c.object + ".") + std::string(field->name);
          code += pointer ? "  rp = &" + c.object + ";" : "";
          if (step) {
            // The new value, read back sign- or zero-extended from the width.
            int now = (v + (*op == 'I' ? 1 : -1)) & mask;
            if (field->isSigned && (now >> (field->width - 1))) now -= 1 << field->width;
            globals += "signed char " + c.object + "v;\n";
            code += "  " + c.object + "v = " + (*op == 'I' ? "++" : "--") + target + ";\n";
            rows.push_back({c.object + "v", 1, now & 0xFF});
          } else {
            const std::string assign = *op == '<' ? "<<=" : *op == '>' ? ">>=" : std::string(1, *op) + "=";
            const std::string operand = field->isSigned ? (access ? "nsa" : "bsa") : (access ? "na" : "ba");
            code += "  " + target + " " + assign + " " + operand + ";\n";
          }
          cases.push_back(c);
        }
  }
  const std::string source = globals + "void main(void) {\n" + code + "}\n";
  SCOPED_TRACE(source);
  std::unique_ptr<sim::Harness> harness = cprogram::run(cprogram::kSingleBank, source, rows);
  ASSERT_TRUE(harness);
  for (const Case& c : cases) {
    const int v = fieldValue(*c.field, raw), y = c.operand;
    const int result = c.op == '+' || c.op == 'I' ? v + y : c.op == '-' || c.op == 'D' ? v - y
                     : c.op == '*' ? v * y : c.op == '/' ? v / y : c.op == '%' ? v % y : c.op == '<' ? v << y : v >> y;
    const int mask = (1 << c.field->width) - 1;
    const int after = (raw[c.field->byte] & ~(mask << c.field->pos)) | ((result & mask) << c.field->pos);
    const uint32_t address = cprogram::addressOf(*harness, c.object) + c.field->byte;
    int last = -1;
    for (const sim::TableWrite& w : harness->machine().tableWrites())
      if (w.address == address) last = w.value;
    EXPECT_EQ(last, after) << c.field->name << " " << c.op << " " << y << " in " << c.object;
  }
}

// x <<= n and x >>= n on fields: wider ones behind a pointer by a count
// in a variable, one-bit ones in any bank by a constant. A right shift is
// logical at 8 bits: a signed field's value shifted and cut to its width.
TEST(BitfieldPrograms, CompoundShiftsOfFields) {
  const std::string source =
      "struct B { unsigned u:3; int s:3; unsigned g:1; int h:1; };\n"
      "#pragma udata bf_b\nstruct B sb;\n#pragma udata\n"
      "struct B *pb;\n"
      "unsigned char n0, n1, n7, n8;\n"
      "signed char r1, r2, r3, r4, r5, r6, r7, r8, r9, r10;\n"
      "void main(void) {\n"
      "  n0 = 0; n1 = 1; n7 = 7; n8 = 8; pb = &sb;\n"
      "  sb.u = 5; pb->u >>= n0; r1 = sb.u;\n"
      "  pb->u >>= n1; r2 = sb.u;\n"
      "  sb.u = 7; pb->u >>= n7; r3 = sb.u;\n"
      "  sb.u = 7; pb->u <<= n1; r4 = sb.u;\n"
      "  sb.s = -2; pb->s >>= n1; r5 = sb.s;\n"
      "  sb.u = 6; pb->u >>= n8; r6 = sb.u;\n"
      "  sb.s = 3; pb->s <<= n1; r7 = sb.s;\n"
      "  sb.g = 1; sb.g >>= 1; r8 = sb.g;\n"
      "  sb.g = 1; sb.g >>= 0; r9 = sb.g;\n"
      "  sb.h = 1; sb.h >>= 1; r10 = sb.h;\n"
      "}\n";
  // -2 is 0xFE: >> 1 gives 0x7F, whose low three bits read -1; 3 << 1 is
  // 6, bits 110, which read -2; a signed bit's 0xFF >> 1 keeps bit 0.
  const std::vector<sim::Expected> rows = {
      {"r1", 1, 5}, {"r2", 1, 2}, {"r3", 1, 0}, {"r4", 1, 6},    {"r5", 1, 0xFF},
      {"r6", 1, 0}, {"r7", 1, 0xFE}, {"r8", 1, 0}, {"r9", 1, 1}, {"r10", 1, 0xFF},
  };
  cprogram::run(cprogram::kSingleBank, source, rows);
}

// A named field of no bits takes no room: its neighbours read as if it
// were not there. Any read or write of it is refused with an error and no
// object, there being no bits to reach.
TEST(BitfieldPrograms, FieldsOfNoBits) {
  const char kZ[] = "struct Z { unsigned a:3; int h:0; unsigned u:0; unsigned b:2; };\n";
  const std::string source = std::string(kZ) +
                             "union V { struct Z z; unsigned char raw; } v;\n"
                             "unsigned char a, b;\n"
                             "void main(void) { v.raw = 0x1D; a = v.z.a; b = v.z.b; }\n";
  // 0x1D is 000 11 101: a = 5 in bits 0-2, b = 3 in bits 3-4.
  cprogram::run(cprogram::kSingleBank, source, {{"a", 1, 5}, {"b", 1, 3}});

  const char* const uses[] = {"r = s.h;", "s.u = 7;", "p->h += 3;", "s.u <<= 1;", "r = p->u ? 1 : 2;"};
  for (const char* use : uses) {
    SCOPED_TRACE(use);
    testsupport::TempDir dir;
    dir.write("z.c", std::string(kZ) + "struct Z s, *p;\nsigned char r;\nvoid main(void) {\n  p = &s; " + use +
                         "\n}\n");
    testsupport::CliOptions options;
    options.workingDirectory = dir.path();
    testsupport::CliResult result = testsupport::runTool("tolvec", {"z.c", "-fo", "z.o"}, options);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.out.find("z.c:5:Error [1000] bit field '"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("' has no bits to read or write"), std::string::npos) << result.out;
    EXPECT_FALSE(dir.exists("z.o"));
  }
}

}  // namespace
