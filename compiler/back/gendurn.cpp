#include "compiler/back/gendurn.h"

#include <cstdint>

#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/type.h"

#define REGISTER(name, global, width, is_volatile) sym_t* global;
#define STACK(name, global) sym_t* global;
#define MATH_BYTE(name, global) sym_t* global;
#define ROUTINE(name, global) sym_t* global;
#include "compiler/back/gendurnsyms.def"
#undef REGISTER
#undef STACK
#undef MATH_BYTE
#undef ROUTINE

namespace {

enum { REG8, REG16, REG24 };

type_t* s_data_type(const type_t* predefined, bool is_signed, int range, bool is_volatile) {
  type_t* type = type_copy(predefined);
  type->location = RAM_LOC;
  type->range = range;
  type->is_volatile = is_volatile;
  type->data.basic.is_signed = is_signed;
  return type;
}

type_t* s_register_type(int width, bool is_volatile) {
  const type_t* predefined = width == REG8 ? char_type : width == REG16 ? int_type : short_long_int_type;
  return s_data_type(predefined, false, NEAR_RANGE, is_volatile);
}

type_t* s_routine_type() {
  type_t* result = type_copy(void_type);
  result->location = RAM_LOC;
  result->range = get_default_range(RAM_LOC);
  type_t* type = type_create();
  type->type = FUNCTION_TYPE;
  type->location = ROM_LOC;
  type->range = get_default_range(ROM_LOC);
  type->data.fn.is_prototype = 1;
  type->next = result;
  return type;
}

sym_t* s_declare(const char* name, type_t* type) {
  sym_t* sym = sym_create_symbol(name, type, LINKAGE_EXTERNAL, SCLASS_EXTERN);
  sym_declare_symbol(sym, 1, 0, "");
  return sym;
}

// A filter over the symbols that normalize_symref renames, a bit per hash
// of the symbol's address, set once their symbols exist: most operands name
// none of them and miss it at once. A bit shared with another symbol only
// sends that one through the whole check.
uint64_t s_rename_filter = 0;

uint64_t s_filter_bit(const sym_t* sym) {
  return 1ull << ((reinterpret_cast<uintptr_t>(sym) * 0x9E3779B97F4A7C15ull) >> 58);
}

void s_build_rename_filter();

}  // namespace

void genInitSymbols() {
#define REGISTER(name, global, width, is_volatile) global = s_declare(#name, s_register_type(width, is_volatile));
#define STACK(name, global) \
  global = s_declare(#name, s_data_type(char_type, char_type->data.basic.is_signed, FAR_RANGE, false));
#define MATH_BYTE(name, global) global = s_declare(#name, s_register_type(REG8, false));
#define ROUTINE(name, global) global = s_declare(#name, s_routine_type());
#include "compiler/back/gendurnsyms.def"
#undef REGISTER
#undef STACK
#undef MATH_BYTE
#undef ROUTINE
  s_build_rename_filter();
}

namespace {

struct alias_t {
  sym_t** from;
  int32_t from_offset;
  sym_t** to;
  int32_t to_offset;
};

// Multi-byte registers are named by their low byte and the byte's offset.
const alias_t kRegisterAliases[] = {
    {&FSR0Hsym, 0, &FSR0Lsym, 1},    {&FSR0sym, 0, &FSR0Lsym, 0},     {&FSR0sym, 1, &FSR0Lsym, 1},
    {&FSR1Hsym, 0, &FSR1Lsym, 1},    {&FSR1sym, 0, &FSR1Lsym, 0},     {&FSR1sym, 1, &FSR1Lsym, 1},
    {&FSR2Hsym, 0, &FSR2Lsym, 1},    {&FSR2sym, 0, &FSR2Lsym, 0},     {&FSR2sym, 1, &FSR2Lsym, 1},
    {&POSTINC0sym, 1, &INDF0sym, 0}, {&POSTDEC0sym, 1, &POSTINC0sym, 0}, {&POSTDEC0sym, 2, &INDF0sym, 0},
    {&PRODHsym, 0, &PRODLsym, 1},    {&PRODsym, 0, &PRODLsym, 0},     {&PRODsym, 1, &PRODLsym, 1},
    {&TBLPTRHsym, 0, &TBLPTRLsym, 1}, {&TBLPTRUsym, 0, &TBLPTRLsym, 2},
};

// The math-library bytes lie in descending order below their exponent byte:
// AARGBk+1 is AARGB(k-1), AARGB0+1 is AEXP; REMB0-3 are AARGB4-7.
sym_t** const kAargBytes[] = {&AEXPsym,    &AARGB0sym, &AARGB1sym, &AARGB2sym, &AARGB3sym,
                              &AARGB4sym, &AARGB5sym, &AARGB6sym, &AARGB7sym};
sym_t** const kBargBytes[] = {&BEXPsym, &BARGB0sym, &BARGB1sym, &BARGB2sym, &BARGB3sym};
sym_t** const kRembBytes[] = {&REMB0sym, &REMB1sym, &REMB2sym, &REMB3sym};
constexpr int kAargCount = 8, kBargCount = 4, kRembCount = 4, kRembFirstAarg = 4;

// Byte k of a descending block (k = -1 the exponent) at offset j is byte
// k - j; true when sym is one of the block's bytes and j stays inside it.
bool s_descending(sym_t* const* const* block, int count, sym_t*& sym, int32_t& offset) {
  for (int k = 0; k < count; ++k) {
    if (*block[k + 1] != sym) continue;
    if (offset < 1 || offset > k + 1) return false;
    sym = *block[k + 1 - offset];
    offset = 0;
    return true;
  }
  return false;
}

}  // namespace

namespace {

void s_build_rename_filter() {
  s_rename_filter = 0;
  for (const alias_t& alias : kRegisterAliases) s_rename_filter |= s_filter_bit(*alias.from);
  for (int k = 1; k <= kAargCount; ++k) s_rename_filter |= s_filter_bit(*kAargBytes[k]);
  for (int k = 1; k <= kBargCount; ++k) s_rename_filter |= s_filter_bit(*kBargBytes[k]);
  for (int k = 0; k < kRembCount; ++k) s_rename_filter |= s_filter_bit(*kRembBytes[k]);
}

}  // namespace

void normalize_symref(sym_t*& sym, int32_t& offset) {
  if (!sym || !(s_rename_filter & s_filter_bit(sym))) return;
  for (const alias_t& alias : kRegisterAliases) {
    if (*alias.from == sym && alias.from_offset == offset) {
      sym = *alias.to;
      offset = alias.to_offset;
      return;
    }
  }
  if (s_descending(kAargBytes, kAargCount, sym, offset)) return;
  if (s_descending(kBargBytes, kBargCount, sym, offset)) return;
  for (int k = 0; k < kRembCount; ++k) {
    if (*kRembBytes[k] != sym) continue;
    if (offset >= 0 && offset <= k) {
      sym = *kAargBytes[1 + kRembFirstAarg + k - offset];
      offset = 0;
    }
    return;
  }
}
