/*
 * Builds the text of a random C program from a seed, drawing every choice from one splitmix64
 * stream, so equal seeds and sizes give equal text. program() first fills the shared tables
 * (struct members, globals, structs, pointers, function signatures), then writes each function
 * body in index order and finally run(). Each body records its cost, so later bodies and run() can
 * call only lower-numbered functions whose cost, times the enclosing loop bounds, fits a budget.
 * Typedefs map the same names to host or target types, helpers are emitted only when the rest of
 * the text calls them, and run() folds every global into a checksum that the REFERENCE build
 * prints.
 */
#include "tools/randomc/generator.h"

#include <algorithm>
#include <string>
#include <vector>

namespace randomc {

namespace {

// Signed and unsigned types come in pairs by width, so UC + 2 * k (k from 0 to 2) names UC, UI or
// UL; kTypes is indexed in this same order.
enum Ty { SC, UC, SI, UI, SL, UL, kTypeCount };

// The program names its types by typedefs: C's types for the target and
// the reference compiler, fixed-width types for the host (HOST).
struct TypeInfo {
  const char* name;  // the typedef
  const char* c;     // the C type at 16-bit int
  const char* host;  // the host's type of the same width
  // Joined into helper names, e.g. "safe_add_sc" for i8.
  const char* tag;   // suffix of the safe_* helpers
  int bits;
  bool isSigned;
};

// Indexed by Ty, so the rows must stay in the enum's order.
const TypeInfo kTypes[kTypeCount] = {
    {"i8", "signed char", "int8_t", "sc", 8, true},      {"u8", "unsigned char", "uint8_t", "uc", 8, false},
    {"i16", "int", "int16_t", "si", 16, true},           {"u16", "unsigned int", "uint16_t", "ui", 16, false},
    {"i32", "long", "int32_t", "sl", 32, true},          {"u32", "unsigned long", "uint32_t", "ul", 32, false},
};

const char* name(Ty t) { return kTypes[t].name; }
int bits(Ty t) { return kTypes[t].bits; }
bool isSigned(Ty t) { return kTypes[t].isSigned; }

// The type C computes a binary operator's operands in, at 16-bit int.
Ty promoted(Ty t) { return bits(t) == 8 ? SI : t; }
// Both operands are promoted first, so two 8-bit types compute in SI: common(UC, SC) is SI, and
// common(UC, UI) is UI, since UC turns into SI and UI outranks it.
Ty common(Ty a, Ty b) {
  a = promoted(a);
  b = promoted(b);
  if (a == UL || b == UL) return UL;
  if (a == SL || b == SL) return SL;  // a long holds every unsigned int
  if (a == UI || b == UI) return UI;
  return SI;
}

// splitmix64: the same sequence on every host and library.
class Rng {
 public:
  // The seed is the starting state, so one seed always replays one sequence.
  explicit Rng(uint64_t seed) : state_(seed) {}
  // Each call advances the state by a fixed step and mixes the result; nothing else changes the
  // state.
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // n must be positive: the value is the next number modulo n, from 0 to n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  // True for `percent` of the 100 possible draws, so chance(0) is never true and chance(100)
  // always is.
  bool chance(int percent) { return below(100) < percent; }
  Ty type() { return static_cast<Ty>(below(kTypeCount)); }

 private:
  uint64_t state_;
};

enum class Shape { Scalar, Array, Deref };

// An object the generated code can name: a scalar, an array (indexed with
// a masked index) or what a pointer points to.
struct Place {
  // For Deref places this is the pointer, which placeText wraps as (*name).
  std::string name;  // for Deref, the pointer's name
  Ty type;
  Shape shape = Shape::Scalar;
  // Kept a power of two, because index() masks with length - 1.
  int length = 0;  // arrays: a power of two
  // False for the loop counters i0 and i1, so assignments never disturb a loop's count.
  bool writable = true;
};

struct Function {
  std::string name;
  // Stays -1 for void; otherwise it is cast back to Ty wherever it is used.
  int result = -1;  // a Ty, or -1 for void
  std::vector<Ty> params;
  bool pure = false;  // writes only its own locals: callable inside expressions
  // Filled in by body() once the function is written, and read only for lower-numbered functions,
  // whose bodies are already done.
  long cost = 0;      // statements it runs, callees included, roughly
};

// Both array lengths are powers of two for the index mask: 8 gives "& 7", 4 gives "& 3".
constexpr int kArrayLength = 8;
constexpr int kLocalArrayLength = 4;
constexpr int kMaxLoopBound = 4;
// Compared with cost times multiplier_: a function costing 150 inside a loop of bound 3 gives 450
// and is not called there.
constexpr long kCallBudget = 400;     // a call's cost times the loops around it
// run() adds statements only while its cost is below this, and its opening calls are limited to
// functions costing at most half of it.
constexpr long kProgramBudget = 6000;  // what run() may cost in all
constexpr int kExprDepth = 3;
// With a chosen size, run() itself calls at most this many of the last functions.
constexpr int kRunCallsOfSizedProgram = 48;

// Writes the value behind a cast to the typedef, with a u suffix when unsigned and l when 32-bit;
// negative values are parenthesised, e.g. (i8)(-5).
std::string literal(Ty t, int64_t v) {
  const bool isLong = bits(t) == 32;
  std::string suffix = std::string(isSigned(t) ? "" : "u") + (isLong ? "l" : "");
  const std::string type = "(" + std::string(name(t)) + ")";
  // A 16- or 32-bit minimum is written as one more minus one: -32768 becomes (i16)(-32767 - 1),
  // because a negative literal is a minus applied to 32768, which does not fit a 16-bit int.
  if (isSigned(t) && v == -(int64_t(1) << (bits(t) - 1)) && bits(t) >= 16)
    return type + "(" + std::to_string(v + 1) + suffix + " - 1" + suffix + ")";
  std::string text = std::to_string(v) + suffix;
  return type + (v < 0 ? "(" + text + ")" : text);
}

class Generator {
 public:
  // A count of zero or less leaves the number of functions to the seed.
  Generator(uint64_t seed, int functions) : rng_(seed), functionsWanted_(functions) {}

  // The order matters: globals use the struct's members, bodies use the declared signatures, and
  // prototypes come ahead of every body, so any function can be called once its index is lower.
  std::string program() {
    declareStruct();
    declareGlobals();
    declareFunctions();
    std::string out = "/* Random program, seed-made; every operation is defined at 16-bit int. */\n";
    out += "#ifdef HOST\n#include <stdint.h>\n";
    for (const TypeInfo& t : kTypes) out += std::string("typedef ") + t.host + " " + t.name + ";\n";
    out += "#else\n";
    for (const TypeInfo& t : kTypes) out += std::string("typedef ") + t.c + " " + t.name + ";\n";
    out += "#endif\n\n";
    out += structText_;
    std::string rest = globalsText_;
    for (const Function& f : functions_) rest += prototype(f) + ";\n";
    rest += "void run(void);\n\n";
    for (size_t k = 0; k < functions_.size(); ++k) rest += body(static_cast<int>(k));
    rest += runBody();
    // The helpers are picked by scanning the finished rest, then placed ahead of it, so each one
    // is defined before the bodies that call it.
    out += helpers(rest) + rest;
    out += "#ifdef REFERENCE\n#include <stdio.h>\nint main(void)\n{\n  run();\n  printf(\"%lu\\n\", (unsigned long)checksum);\n"
           "  return 0;\n}\n#else\nvoid main(void)\n{\n  run();\n}\n#endif\n";
    return out;
  }

 private:
  // --- declarations -------------------------------------------------------

  void declareStruct() {
    // Two to four scalar members m0..m3 of random types, then one array arr of kLocalArrayLength
    // elements.
    structText_ = "struct S\n{\n";
    const int members = 2 + rng_.below(3);
    for (int k = 0; k < members; ++k) {
      Ty t = rng_.type();
      std::string member = "m" + std::to_string(k);
      structText_ += "  " + std::string(name(t)) + " " + member + ";\n";
      members_.push_back({member, t, Shape::Scalar});
    }
    Ty t = rng_.type();
    structText_ += "  " + std::string(name(t)) + " arr[" + std::to_string(kLocalArrayLength) + "];\n";
    members_.push_back({"arr", t, Shape::Array, kLocalArrayLength});
    structText_ += "};\n\n";
  }

  // Prefers edge values: the minimum, the maximum, small values near zero (-2..2 signed, 0..4
  // unsigned), a power of two, or random bits. For SC the bounds are -128 and 127, and a power of
  // two ranges from 1 to 64.
  int64_t value(Ty t) {
    const int b = bits(t);
    const int64_t lo = isSigned(t) ? -(int64_t(1) << (b - 1)) : 0;
    const int64_t hi = isSigned(t) ? (int64_t(1) << (b - 1)) - 1 : (int64_t(1) << b) - 1;
    switch (rng_.below(6)) {
      case 0: return lo;
      case 1: return hi;
      case 2: return rng_.below(5) - (isSigned(t) ? 2 : 0);
      case 3: return int64_t(1) << rng_.below(b - 1);
      default: {
        // Random bits are masked to the width, then read as two's complement when signed: r = 200
        // for SC gives 200 - 256 = -56.
        uint64_t r = rng_.next() & ((b == 32 ? 0xFFFFFFFFull : (1ull << b) - 1));
        return isSigned(t) && r >= (1ull << (b - 1)) ? int64_t(r) - (int64_t(1) << b) : int64_t(r);
      }
    }
  }

  std::string constant(Ty t) { return literal(t, value(t)); }

  // Emits five to ten scalars g0.., the arrays a0 and a1, the structs s0 and s1, the pointer ps,
  // up to three typed pointers q0..q2 and the checksum, all with constant initialisers.
  void declareGlobals() {
    std::string& out = globalsText_;
    const int scalars = 5 + rng_.below(6);
    for (int k = 0; k < scalars; ++k) {
      Ty t = rng_.type();
      std::string g = "g" + std::to_string(k);
      out += std::string(name(t)) + " " + g + " = " + constant(t) + ";\n";
      globals_.push_back({g, t});
    }
    for (int k = 0; k < 2; ++k) {
      Ty t = rng_.type();
      std::string a = "a" + std::to_string(k);
      out += std::string(name(t)) + " " + a + "[" + std::to_string(kArrayLength) + "] = {";
      for (int i = 0; i < kArrayLength; ++i) out += (i ? ", " : "") + constant(t);
      out += "};\n";
      globals_.push_back({a, t, Shape::Array, kArrayLength});
    }
    for (int k = 0; k < 2; ++k) {
      std::string s = "s" + std::to_string(k);
      out += "struct S " + s + " = {";
      for (size_t m = 0; m < members_.size(); ++m) {
        out += m ? ", " : "";
        if (members_[m].shape == Shape::Array) {
          out += "{";
          for (int i = 0; i < members_[m].length; ++i) out += (i ? ", " : "") + constant(members_[m].type);
          out += "}";
        } else {
          out += constant(members_[m].type);
        }
      }
      out += "};\n";
      structs_.push_back(s);
    }
    out += "struct S *ps = &s" + std::to_string(rng_.below(2)) + ";\n";
    // Pointers to globals of a type that has some, each aimed at one of them.
    for (int k = 0; k < 3; ++k) {
      Ty t = rng_.type();
      // Constant indexes only, since these addresses initialise globals.
      std::vector<std::string> targets = addressesOf(t, false);
      // A pointer type with no global of that type is skipped, so pointers_ holds only pointers
      // that some address can be given to, which statement() relies on when retargeting them.
      if (targets.empty()) continue;
      std::string p = "q" + std::to_string(k);
      out += std::string(name(t)) + " *" + p + " = " + targets[rng_.below(static_cast<int>(targets.size()))] + ";\n";
      pointers_.push_back({p, t, Shape::Deref});
    }
    out += "u32 checksum;\n\n";
  }

  // Addresses of global objects of type t, as constant expressions (with a
  // computed index when `anyIndex`, for statements).
  std::vector<std::string> addressesOf(Ty t, bool anyIndex) {
    // Only scalar and array globals qualify; pointers are kept out of globals_. Struct members are
    // offered through s0 and s1 alike, one address per struct.
    std::vector<std::string> out;
    for (const Place& g : globals_) {
      if (g.type != t) continue;
      if (g.shape == Shape::Scalar) out.push_back("&" + g.name);
      if (g.shape == Shape::Array)
        out.push_back("&" + g.name + "[" + (anyIndex ? index(g.length) : std::to_string(rng_.below(g.length))) + "]");
    }
    for (const std::string& s : structs_)
      for (const Place& m : members_) {
        if (m.type != t) continue;
        if (m.shape == Shape::Scalar) out.push_back("&" + s + "." + m.name);
        if (m.shape == Shape::Array)
          out.push_back("&" + s + "." + m.name + "[" + (anyIndex ? index(m.length) : std::to_string(rng_.below(m.length))) +
                        "]");
      }
    return out;
  }

  void declareFunctions() {
    // The seed's own count is drawn either way, so that a size given as
    // that count leaves the rest of the program as the seed makes it.
    const int drawn = 3 + rng_.below(4);
    const int count = functionsWanted_ > 0 ? functionsWanted_ : drawn;
    for (int k = 0; k < count; ++k) {
      Function f;
      f.name = "f" + std::to_string(k);
      // 80 in 100 functions return a value; only those may be pure, and each takes up to three
      // parameters.
      f.result = rng_.chance(80) ? rng_.type() : -1;
      f.pure = f.result >= 0 && rng_.chance(50);
      const int params = rng_.below(4);
      for (int i = 0; i < params; ++i) f.params.push_back(rng_.type());
      functions_.push_back(f);
    }
  }

  // E.g. "i16 f2(u8 p0, i32 p1)", or "(void)" when there are no parameters.
  std::string prototype(const Function& f) {
    std::string out = std::string(f.result < 0 ? "void" : name(static_cast<Ty>(f.result))) + " " + f.name + "(";
    if (f.params.empty()) out += "void";
    for (size_t i = 0; i < f.params.size(); ++i)
      out += (i ? ", " : "") + std::string(name(f.params[i])) + " p" + std::to_string(i);
    return out + ")";
  }

  // --- the safe helpers ---------------------------------------------------

  // The safe_* helpers that `uses` calls.
  std::string helpers(const std::string& uses) {
    // Walks the definitions one at a time: each ends at "\n}\n", and its name runs from the first
    // "safe_" to the "(", e.g. "safe_add_sc(". A definition is kept only when that text occurs in
    // `uses`; the parenthesis makes the match cover the whole name.
    std::string all = helperDefinitions(), out;
    for (size_t at = 0; at < all.size();) {
      const size_t close = all.find("\n}\n", at);
      if (close == std::string::npos) break;
      const size_t end = close + 3;
      const size_t name = all.find("safe_", at);
      const std::string call = all.substr(name, all.find('(', name) - name + 1);
      if (uses.find(call) != std::string::npos) out += all.substr(at, end - at);
      at = end;
    }
    return out + "\n";
  }

  // Produces add, sub, mul, div, mod, shl, shr and neg for each of the six types, every one as a
  // "\n}\n"-terminated definition, which helpers() depends on to split them.
  std::string helperDefinitions() {
    std::string out;
    for (int k = 0; k < kTypeCount; ++k) {
      const Ty t = static_cast<Ty>(k);
      const std::string T = name(t), tag = kTypes[t].tag;
      // The unsigned type of the operation: wide enough that nothing overflows.
      const std::string U = bits(t) == 32 ? "u32" : "u16";
      const std::string head = T + " safe_";
      const std::string ab = "_" + tag + "(" + T + " a, " + T + " b)\n{\n  return ";
      const std::string wrap = "(" + T + ")((" + U + ")a ";
      const std::string wrapEnd = " (" + U + ")b);\n}\n";
      for (const char* op : {"add", "sub", "mul"}) {
        const char* sign = op[0] == 'a' ? "+" : op[0] == 's' ? "-" : "*";
        out += head + op + ab + wrap + sign + wrapEnd;
      }
      std::string guard = "b == 0";
      // Division returns a unchanged for b == 0, and for a signed 16- or 32-bit minimum divided by
      // -1. An 8-bit -128 / -1 computes in int and gives 128, so 8-bit types need only the zero
      // test.
      if (isSigned(t) && bits(t) > 8) guard += " || (a == " + literal(t, -(int64_t(1) << (bits(t) - 1))) + " && b == -1)";
      out += head + "div" + ab + "(" + guard + ") ? a : (" + T + ")(a / b);\n}\n";
      out += head + "mod" + ab + "(" + guard + ") ? a : (" + T + ")(a % b);\n}\n";
      // The count is masked below the width: for 8-bit types b & 7, for 32-bit b & 31.
      const std::string count = "(b & " + std::to_string(bits(t) - 1) + ")";
      out += head + "shl_" + tag + "(" + T + " a, u8 b)\n{\n  return (" + T + ")((" + U + ")a << " + count +
             ");\n}\n";
      out += head + "shr_" + tag + "(" + T + " a, u8 b)\n{\n  return ";
      if (isSigned(t))
        out += "a < 0 ? (" + T + ")~(~a >> " + count + ") : (" + T + ")(a >> " + count + ");\n}\n";
      else
        out += "(" + T + ")(a >> " + count + ");\n}\n";
      out += head + "neg_" + tag + "(" + T + " a)\n{\n  return (" + T + ")((" + U + ")0 - (" + U + ")a);\n}\n";
    }
    return out;
  }

  // --- expressions --------------------------------------------------------

  std::string index(int length) {
    // A constant index comes 40 in 100 times, and always while a computed index is being built, so
    // indexes nest at most one level.
    if (indexing_ || rng_.chance(40)) return std::to_string(rng_.below(length));
    indexing_ = true;  // no computed index inside a computed index
    std::string e = expr(rng_.type(), 1);
    indexing_ = false;
    // The mask keeps any value in range: with length 8, "(u8)(e) & 7" lies in 0..7.
    return "(u8)(" + e + ") & " + std::to_string(length - 1);
  }

  std::string placeText(const Place& p) {
    switch (p.shape) {
      case Shape::Scalar: return p.name;
      case Shape::Array: return p.name + "[" + index(p.length) + "]";
      case Shape::Deref: return "(*" + p.name + ")";
    }
    return p.name;
  }

  // Every object readable here, struct members included.
  std::vector<Place> readable() {
    // Function locals come first: writable() relies on scope_ being exactly the first
    // scope_.size() entries. Struct members appear three times, through s0, s1 and ps.
    std::vector<Place> out = scope_;
    out.insert(out.end(), globals_.begin(), globals_.end());
    out.insert(out.end(), pointers_.begin(), pointers_.end());
    for (const std::string& s : structs_)
      for (Place m : members_) {
        m.name = s + "." + m.name;
        out.push_back(m);
      }
    for (Place m : members_) {
      m.name = "ps->" + m.name;
      out.push_back(m);
    }
    return out;
  }

  // Objects this function may write: its own in a pure function.
  std::vector<Place> writable() {
    // Non-writable locals (the loop counters) are skipped; a pure function may write nothing else.
    std::vector<Place> out;
    for (const Place& p : scope_)
      if (p.writable) out.push_back(p);
    if (current_ && current_->pure) return out;
    std::vector<Place> all = readable();
    // Skips the leading scope_ entries already filtered above, and adds globals, pointer targets
    // and struct members.
    for (size_t k = scope_.size(); k < all.size(); ++k) out.push_back(all[k]);
    return out;
  }

  // 30 in 100 leaves are constants; otherwise 75 in 100 of the rest name an object of type t when
  // one exists, and the remainder cast an object of any type to t. The globals' scalars mean
  // readable() is never empty here.
  std::string leaf(Ty t) {
    if (rng_.chance(30)) return constant(t);
    std::vector<Place> places = readable();
    std::vector<Place> same;
    for (const Place& p : places)
      if (p.type == t) same.push_back(p);
    if (!same.empty() && rng_.chance(75)) return placeText(same[rng_.below(static_cast<int>(same.size()))]);
    const Place& p = places[rng_.below(static_cast<int>(places.size()))];
    return "(" + std::string(name(t)) + ")" + placeText(p);
  }

  std::string cast(Ty t, const std::string& e) { return "(" + std::string(name(t)) + ")(" + e + ")"; }

  // E.g. helper("mul", UI, "x", "y") gives "safe_mul_ui(x, y)".
  std::string helper(const char* op, Ty t, const std::string& a, const std::string& b) {
    return std::string("safe_") + op + "_" + kTypes[t].tag + "(" + a + ", " + b + ")";
  }

  // A call of a pure function already defined, when one fits the budget.
  bool pureCall(std::string& out) {
    // Only lower-numbered functions qualify, so calls never reach the current function or a later
    // one, and only those whose cost fits the budget at the current loop depth.
    std::vector<int> candidates;
    for (int k = 0; k < currentIndex_; ++k)
      if (functions_[k].pure && functions_[k].cost * multiplier_ <= kCallBudget) candidates.push_back(k);
    if (candidates.empty()) return false;
    out = callText(candidates[rng_.below(static_cast<int>(candidates.size()))]);
    return true;
  }

  // Each argument is a depth-1 expression. The caller's cost grows by the callee's cost plus one,
  // times the loop multiplier, so costs add up through the call chain.
  std::string callText(int k) {
    const Function& f = functions_[k];
    std::string out = f.name + "(";
    for (size_t i = 0; i < f.params.size(); ++i) out += (i ? ", " : "") + expr(f.params[i], 1);
    cost_ += (f.cost + 1) * multiplier_;
    return out + ")";
  }

  // Every operator gets its operands, and leaves its result, in the type C
  // computes it in at 16-bit int, written out: the host, whose int is
  // wider, then computes what the target does, and so does a reference
  // compiler that promotes unsigned char to unsigned int or compares a
  // long with an unsigned int as unsigned longs.
  // Operands of one type may also go unconverted, where every build gets
  // the same bits: the result, or a narrower cast of it.
  std::string binary(Ty c, const std::string& a, const char* op, const std::string& b) {
    // E.g. with c = UI: "(u16)((u16)(a) & (u16)(b))".
    return cast(c, cast(c, a) + op + cast(c, b));
  }
  // Allowed only for equal types and a target no wider than their promoted type: UC, UC to UC
  // passes (8 <= 16), SI, SI to SL does not (32 > 16).
  bool implicit(Ty t, Ty u, Ty v) { return u == v && bits(t) <= bits(promoted(u)) && rng_.chance(50); }

  // u and v are drawn on every call, even for forms that never use them, so every form consumes
  // the same draws before the switch.
  std::string expr(Ty t, int depth) {
    if (depth <= 0 || rng_.chance(20)) return leaf(t);
    const Ty u = rng_.type(), v = rng_.type();
    const Ty c = common(u, v);
    switch (rng_.below(12)) {
      case 0: return cast(t, expr(u, depth - 1));
      case 1:
      case 2: {
        static const char* const ops[] = {"add", "sub", "mul", "div", "mod"};
        return helper(ops[rng_.below(5)], t, expr(t, depth - 1), expr(t, depth - 1));
      }
      case 3: {
        const char* op = rng_.chance(50) ? "shl" : "shr";
        // The shift count is UC, matching the helpers' u8 parameter.
        return helper(op, t, expr(t, depth - 1), expr(UC, depth - 1));
      }
      case 4: {
        static const char* const ops[] = {" & ", " | ", " ^ "};
        if (implicit(t, u, v)) return cast(t, expr(u, depth - 1) + ops[rng_.below(3)] + expr(v, depth - 1));
        return cast(t, binary(c, expr(u, depth - 1), ops[rng_.below(3)], expr(v, depth - 1)));
      }
      case 5: {
        static const char* const ops[] = {" + ", " - ", " * "};
        const int op = rng_.below(3);
        // Plain arithmetic only where C's types keep it from overflowing.
        const bool narrow = bits(u) == 8 && bits(v) == 8 && !(op == 2 && u == UC && v == UC);
        // Any other signed computation goes through the wrapping helpers; unsigned types wrap by
        // themselves and take the plain operator.
        if (isSigned(c) && !narrow) return helper(op == 0 ? "add" : op == 1 ? "sub" : "mul", t, expr(t, depth - 1),
                                                  expr(t, depth - 1));
        if (implicit(t, u, v)) return cast(t, expr(u, depth - 1) + ops[op] + expr(v, depth - 1));
        return cast(t, binary(c, expr(u, depth - 1), ops[op], expr(v, depth - 1)));
      }
      case 6: {
        static const char* const ops[] = {" < ", " <= ", " > ", " >= ", " == ", " != "};
        if (u == v && rng_.chance(50)) return cast(t, expr(u, depth - 1) + ops[rng_.below(6)] + expr(v, depth - 1));
        // Comparisons of unlike types convert both sides to the common type first, so the host and
        // the 16-bit target compare the same values.
        return cast(t, cast(c, expr(u, depth - 1)) + ops[rng_.below(6)] + cast(c, expr(v, depth - 1)));
      }
      case 7: {
        static const char* const ops[] = {" && ", " || "};
        if (rng_.chance(25)) return cast(t, "!" + parens(expr(u, depth - 1)));
        return cast(t, expr(u, depth - 1) + ops[rng_.below(2)] + expr(v, depth - 1));
      }
      case 8: return cast(t, expr(u, depth - 1) + " ? " + expr(t, depth - 1) + " : " + expr(t, depth - 1));
      case 9: {
        const Ty p = promoted(u);
        // Complement and negation run in the promoted type: for UC that is SI, so -(u8)255 is
        // -255, then cast to t.
        if (rng_.chance(50)) return cast(t, cast(p, "~" + cast(p, expr(u, depth - 1))));
        // Negating a 16- or 32-bit signed value can overflow at its minimum, so it goes through
        // safe_neg, applied to an expression of t itself.
        if (u == SI || u == SL) return std::string("safe_neg_") + kTypes[t].tag + "(" + expr(t, depth - 1) + ")";
        return cast(t, cast(p, "-" + cast(p, expr(u, depth - 1))));
      }
      case 10: {
        // Shifts of unsigned values by constants C defines.
        const Ty w = static_cast<Ty>(UC + 2 * rng_.below(3));
        const Ty p = promoted(w);
        const bool left = rng_.chance(50);
        // A UC shifted left computes in a 16-bit int, so counts stop at 7: 255 << 7 = 32640 fits,
        // 255 << 8 would not. Other shifts go up to the promoted width minus one.
        const int limit = left && w == UC ? 8 : bits(p);
        return cast(t, cast(p, cast(p, cast(w, expr(w, depth - 1))) + (left ? " << " : " >> ") +
                                   std::to_string(rng_.below(limit))));
      }
      default: {
        std::string call;
        // Falls back to a leaf when no pure function fits the budget.
        if (pureCall(call)) return cast(t, call);
        return leaf(t);
      }
    }
  }

  static std::string parens(const std::string& e) { return "(" + e + ")"; }

  std::string condition() { return expr(rng_.type(), 2); }

  // --- statements ---------------------------------------------------------

  std::string pad(int indent) { return std::string(2 * indent, ' '); }

  // Half the time a plain assignment of a depth-3 expression; writable() always offers at least
  // one local, since every function declares at least one.
  std::string assignment(int indent) {
    std::vector<Place> places = writable();
    const Place& p = places[rng_.below(static_cast<int>(places.size()))];
    const Ty t = p.type;
    const std::string lhs = placeText(p);
    const int pick = rng_.below(10);
    if (pick < 5) return pad(indent) + lhs + " = " + expr(t, kExprDepth) + ";\n";
    // ++ and -- only on unsigned or 8-bit places, where C computes them without signed overflow.
    if (pick < 7 && (!isSigned(t) || bits(t) == 8)) return pad(indent) + lhs + (rng_.chance(50) ? "++;\n" : "--;\n");
    // Compound assignment, where C computes it without overflow.
    std::vector<std::string> ops = {"&=", "|=", "^="};
    if (!isSigned(t) || bits(t) == 8) ops.insert(ops.end(), {"+=", "-="});
    // *= only where the product cannot overflow a signed int: unsigned types wrap, and SC * SC
    // stays within ±16384, whereas UC * UC can reach 65025.
    if ((!isSigned(t) && bits(t) > 8) || t == SC) ops.push_back("*=");
    // The operator is drawn even when a division or shift is taken below, so the draws do not
    // depend on that choice.
    const std::string op = ops[rng_.below(static_cast<int>(ops.size()))];
    if (rng_.chance(25)) {
      // The divisor is a byte modulo 63 plus 1, so it lies in 1..63 and is never zero or -1.
      const std::string divisor = cast(t, cast(UC, expr(UC, 2)) + " % 63 + 1");
      return pad(indent) + lhs + (rng_.chance(50) ? " /= " : " %= ") + divisor + ";\n";
    }
    if (!isSigned(t) && rng_.chance(20)) {
      // A UC computes in int and shifts left by at most 7 (255 << 7 = 32640); UI and UL by up to
      // their width minus one.
      const int limit = t == UC ? 8 : bits(t);
      return pad(indent) + lhs + (rng_.chance(50) ? " <<= " : " >>= ") + std::to_string(rng_.below(limit)) + ";\n";
    }
    return pad(indent) + lhs + " " + op + " " + cast(t, expr(t, 2)) + ";\n";
  }

  std::string block(int indent, int statements) {
    std::string out;
    for (int k = 0; k < statements; ++k) out += statement(indent);
    return out;
  }

  // Loops nest at most two deep, since only i0 and i1 exist as counters; deeper requests become
  // assignments. The multiplier grows by the bound for the body and is restored afterwards: a loop
  // of 3 inside a loop of 4 runs its statements at 12.
  std::string loop(int indent) {
    if (loopDepth_ >= 2) return assignment(indent);
    const int bound = 1 + rng_.below(kMaxLoopBound);
    const std::string counter = "i" + std::to_string(loopDepth_);
    ++loopDepth_;
    const long saved = multiplier_;
    multiplier_ *= bound;
    std::string out;
    // 0 is a for loop, 1 a while loop and 2 a do-while loop; the last two decrement their counter
    // at the end of the body.
    const int form = rng_.below(3);
    // Only a for loop counts down in its head: a continue elsewhere would
    // skip the count.
    loopContinues_.push_back(form == 0);
    const std::string inner = block(indent + 1, 1 + rng_.below(3));
    loopContinues_.pop_back();
    const std::string open = pad(indent) + "{\n", close = pad(indent) + "}\n";
    const std::string count = pad(indent + 1) + counter + "--;\n";
    const std::string start = pad(indent) + counter + " = " + std::to_string(bound) + ";\n";
    if (form == 0)
      out = pad(indent) + "for (" + counter + " = 0; " + counter + " < " + std::to_string(bound) + "; " + counter +
            "++)\n" + open + inner + close;
    else if (form == 1)
      out = start + pad(indent) + "while (" + counter + " != 0)\n" + open + inner + count + close;
    else
      out = start + pad(indent) + "do\n" + open + inner + count + pad(indent) + "} while (" + counter + " != 0);\n";
    multiplier_ = saved;
    --loopDepth_;
    return out;
  }

  std::string switchStatement(int indent) {
    // The selector is a byte masked to 0..7, the only values that labels get.
    std::string out = pad(indent) + "switch (" + cast(UC, expr(rng_.type(), 2)) + " & 7)\n" + pad(indent) + "{\n";
    std::vector<int> labels;
    for (int v = 0; v < 8; ++v)
      if (rng_.chance(40)) labels.push_back(v);
    const bool withDefault = rng_.chance(60);
    for (size_t k = 0; k < labels.size(); ++k) {
      // Each value 0..7 gets a label 40 in 100 times; a label without a break falls into the next.
      out += pad(indent) + "case " + std::to_string(labels[k]) + ":\n" + block(indent + 1, rng_.below(3));
      // A label needs a statement after it, so the last one always breaks.
      if (rng_.chance(80) || (k + 1 == labels.size() && !withDefault)) out += pad(indent + 1) + "break;\n";
    }
    if (withDefault) out += pad(indent) + "default:\n" + block(indent + 1, 1 + rng_.below(2)) + pad(indent + 1) + "break;\n";
    return out + pad(indent) + "}\n";
  }

  std::string callStatement(int indent) {
    std::vector<int> candidates;
    // A pure function calls only pure functions; run() and impure functions may call any
    // lower-numbered one within the budget.
    for (int k = 0; k < currentIndex_; ++k)
      if ((!current_ || !current_->pure || functions_[k].pure) && functions_[k].cost * multiplier_ <= kCallBudget)
        candidates.push_back(k);
    if (candidates.empty()) return assignment(indent);
    const int k = candidates[rng_.below(static_cast<int>(candidates.size()))];
    const Function& f = functions_[k];
    // 70 in 100 value-returning calls store their result, but only into a writable scalar local;
    // otherwise the call stands as a statement and its result is dropped.
    if (f.result >= 0 && rng_.chance(70)) {
      // Only the function's own objects take a result of a call that may
      // write the globals: the store must not race the call's writes.
      std::vector<Place> places;
      for (const Place& p : scope_)
        if (p.writable && p.shape == Shape::Scalar) places.push_back(p);
      if (!places.empty()) {
        const Place& p = places[rng_.below(static_cast<int>(places.size()))];
        return pad(indent) + p.name + " = " + cast(p.type, callText(k)) + ";\n";
      }
    }
    return pad(indent) + callText(k) + ";\n";
  }

  std::string statement(int indent) {
    // Counted once per estimated run, so a statement inside loops of bounds 2 and 4 adds 8.
    cost_ += multiplier_;
    // Below indent 4 only; deeper positions turn ifs, loops and switches into assignments, which
    // bounds the nesting.
    const bool nest = indent < 4;
    // 0 is an if, 1 a loop, 2 a switch, 3 and 4 a call, 5 a pointer or struct move, 6 a break,
    // continue or early return; 7 to 12 are assignments.
    switch (rng_.below(13)) {
      case 0:
        if (nest) {
          std::string out = pad(indent) + "if (" + condition() + ")\n" + pad(indent) + "{\n" +
                            block(indent + 1, 1 + rng_.below(3)) + pad(indent) + "}\n";
          if (rng_.chance(50)) out += pad(indent) + "else\n" + pad(indent) + "{\n" + block(indent + 1, 1 + rng_.below(3)) + pad(indent) + "}\n";
          return out;
        }
        return assignment(indent);
      case 1: return nest ? loop(indent) : assignment(indent);
      case 2: return nest && rng_.chance(50) ? switchStatement(indent) : assignment(indent);
      case 3:
      case 4: return callStatement(indent);
      case 6:
        if (!loopContinues_.empty() && rng_.chance(60)) {
          // continue is offered only when the innermost loop is a for, since the while and do
          // forms count down at the end of their body.
          const bool next = loopContinues_.back() && rng_.chance(50);
          return pad(indent) + "if (" + condition() + ")\n" + pad(indent + 1) + (next ? "continue;\n" : "break;\n");
        }
        // An early return appears only inside a nested block of a function, never at its top level
        // and never in run().
        if (current_ && indent > 1 && rng_.chance(50)) {
          const std::string value =
              current_->result < 0 ? "" : " " + expr(static_cast<Ty>(current_->result), kExprDepth);
          return pad(indent) + "if (" + condition() + ")\n" + pad(indent + 1) + "return" + value + ";\n";
        }
        return assignment(indent);
      case 5:
        if (!current_ || !current_->pure) {
          if (hasLocalPointer_ && rng_.chance(30)) {
            // lp was declared only when addresses of its type existed, so targets is not empty
            // here; the index may be computed.
            std::vector<std::string> targets = addressesOf(localPointerType_, true);
            return pad(indent) + "lp = " + targets[rng_.below(static_cast<int>(targets.size()))] + ";\n";
          }
          // Copies a whole struct through ps in either direction.
          if (rng_.chance(30)) return pad(indent) + (rng_.chance(50) ? "s0 = *ps;\n" : "*ps = s1;\n");
          if (rng_.chance(30)) return pad(indent) + "ps = &s" + std::to_string(rng_.below(2)) + ";\n";
          // Each q pointer is declared only when targets of its type exist, so the list below is
          // never empty.
          if (!pointers_.empty()) {
            const Place& p = pointers_[rng_.below(static_cast<int>(pointers_.size()))];
            std::vector<std::string> targets = addressesOf(p.type, true);
            return pad(indent) + p.name + " = " + targets[rng_.below(static_cast<int>(targets.size()))] + ";\n";
          }
        }
        return assignment(indent);
      default: return assignment(indent);
    }
  }

  // Locals of a function: a few scalars with their initial values, and
  // sometimes a small array.
  std::string locals(int indent) {
    // Every function declares both counters; they are unwritable places, so assignments never
    // change them.
    std::string out = pad(indent) + "u8 i0 = 0;\n" + pad(indent) + "u8 i1 = 0;\n";
    scope_.push_back({"i0", UC, Shape::Scalar, 0, false});
    scope_.push_back({"i1", UC, Shape::Scalar, 0, false});
    // One to three locals; each initialiser may read the parameters, the globals and earlier
    // locals, as each is added to scope_ only after its initialiser is written.
    const int count = 1 + rng_.below(3);
    for (int k = 0; k < count; ++k) {
      Ty t = rng_.type();
      std::string l = "l" + std::to_string(k);
      out += pad(indent) + name(t) + " " + l + " = " + expr(t, 1) + ";\n";
      scope_.push_back({l, t});
    }
    // Reset per function, since lp belongs to one function's scope.
    hasLocalPointer_ = false;
    if (!current_ || !current_->pure) {
      // Objects that outlive the call, or name the globals: a pure
      // function would change what later calls return, or the globals.
      if (rng_.chance(30)) {
        Ty t = rng_.type();
        // A static local keeps its value across calls, so only impure functions get one.
        out += pad(indent) + "static " + name(t) + " st = " + constant(t) + ";\n";
        scope_.push_back({"st", t});
      }
      Ty t = rng_.type();
      std::vector<std::string> targets = addressesOf(t, false);
      if (!targets.empty() && rng_.chance(30)) {
        out += pad(indent) + name(t) + " *lp = " + targets[rng_.below(static_cast<int>(targets.size()))] + ";\n";
        scope_.push_back({"lp", t, Shape::Deref});
        hasLocalPointer_ = true;
        localPointerType_ = t;
      }
    }
    // Pure functions may have the array too, since it lives only during the call.
    if (rng_.chance(30)) {
      Ty t = rng_.type();
      out += pad(indent) + name(t) + " la[" + std::to_string(kLocalArrayLength) + "] = {";
      for (int i = 0; i < kLocalArrayLength; ++i) out += (i ? ", " : "") + constant(t);
      out += "};\n";
      scope_.push_back({"la", t, Shape::Array, kLocalArrayLength});
    }
    return out;
  }

  // Sets the state the statement writers read: the current function, the index that limits calls
  // to lower-numbered functions, a fresh cost and multiplier, and the parameters p0.. as writable
  // locals.
  std::string body(int k) {
    Function& f = functions_[k];
    current_ = &f;
    currentIndex_ = k;
    cost_ = 0;
    multiplier_ = 1;
    scope_.clear();
    for (size_t i = 0; i < f.params.size(); ++i) scope_.push_back({"p" + std::to_string(i), f.params[i]});
    std::string out = prototype(f) + "\n{\n";
    out += locals(1);
    out += block(1, 2 + rng_.below(5));
    if (f.result >= 0) out += "  return " + expr(static_cast<Ty>(f.result), kExprDepth) + ";\n";
    out += "}\n\n";
    // Recorded only after the whole body, expressions included, so callers see the full cost.
    f.cost = cost_;
    return out;
  }

  std::string runBody() {
    // No current function: run() may write any object and call every function.
    current_ = nullptr;
    currentIndex_ = static_cast<int>(functions_.size());
    multiplier_ = 1;
    cost_ = 0;
    scope_.clear();
    std::string out = "void run(void)\n{\n" + locals(1);
    std::string statements;
    // Every function runs at least once, then statements while the budget
    // lasts. A program of a chosen size calls only its last functions from
    // here, and the others run only where a function calls them: an object
    // file lists at most 127 callees of one function, and run's statements
    // call safe_* helpers too.
    const int firstRun = functionsWanted_ > 0 ? std::max(0, currentIndex_ - kRunCallsOfSizedProgram) : 0;
    for (int k = firstRun; k < currentIndex_; ++k)
      if (functions_[k].cost <= kProgramBudget / 2) statements += "  " + callText(k) + ";\n";
    // Four to nine statements, stopping early once the cost, the opening calls included, reaches
    // the budget.
    for (int n = 4 + rng_.below(6); n > 0 && cost_ < kProgramBudget; --n) statements += statement(1);
    out += statements;
    out += "  checksum = 0;\n";
    // Folds each global scalar and array element, then each member of s0 and s1, into checksum *
    // 31 + value, in declaration order; pointers and locals are not folded.
    for (const Place& g : globals_) {
      if (g.shape == Shape::Scalar) out += "  checksum = checksum * (u32)31 + (u32)" + g.name + ";\n";
      else
        for (int i = 0; i < g.length; ++i)
          out += "  checksum = checksum * (u32)31 + (u32)" + g.name + "[" + std::to_string(i) + "];\n";
    }
    for (const std::string& s : structs_)
      for (const Place& m : members_) {
        if (m.shape == Shape::Scalar)
          out += "  checksum = checksum * (u32)31 + (u32)" + s + "." + m.name + ";\n";
        else
          for (int i = 0; i < m.length; ++i)
            out += "  checksum = checksum * (u32)31 + (u32)" + s + "." + m.name + "[" + std::to_string(i) + "];\n";
      }
    return out + "}\n\n";
  }

  Rng rng_;
  // Zero or less lets the seed choose the count.
  int functionsWanted_ = 0;
  std::string structText_, globalsText_;
  // members_ describes struct S once; readable() prefixes the names with s0., s1. and ps->.
  std::vector<Place> members_, globals_, pointers_, scope_;
  std::vector<std::string> structs_;
  std::vector<Function> functions_;
  // Points into functions_, which no longer grows once bodies are being written; null while run()
  // is written.
  Function* current_ = nullptr;
  // Calls may go only to functions below this index.
  int currentIndex_ = 0;
  int loopDepth_ = 0;
  // True while a computed index is being built.
  bool indexing_ = false;
  std::vector<bool> loopContinues_;  // per enclosing loop: whether continue is safe
  bool hasLocalPointer_ = false;
  Ty localPointerType_ = UC;
  // The product of the enclosing loop bounds.
  long multiplier_ = 1;
  // Statements of the function so far, weighted by multiplier_, with callees' costs added by
  // callText.
  long cost_ = 0;
};

}  // namespace

// A fresh Generator per call, so the same seed and size always give the same text.
std::string generateProgram(uint64_t seed, int functions) { return Generator(seed, functions).program(); }

}  // namespace randomc
