// The DURNX relocation patcher: both memories count bytes, a program word
// is 2 bytes, and call, goto and branch fields hold word addresses.
#include "linker/linker.h"
#include "linker/patchrow.h"

namespace {

using patching::Field;

// What a row writes: the relocation value, the branch distance from the
// next instruction, the access bit, a section's size or its last address.
enum class Value { v, branch, access, scnSize, scnEnd };

// The test a row's value must pass before it is written; the limits of both branch checks are in
// bytes.
enum class Check { none, wordAligned, movffDest, longBranch, shortBranch };

// One relocation type of the DURNX table: how its value is computed, how it is checked, and the
// field it replaces.
struct Row {
  uint16_t type;
  Value value;
  Check check;
  Field field;
};

// Call and goto fields take bits from 1 up, which turns a byte address into a word address: target
// 0x1234 becomes 0x91A, and its low 8 bits 0x1A are written. The bank and LFSR rows take the high
// byte or nibble of a data address.
const Row kRows[] = {
    {RELOCT_CALL, Value::v, Check::wordAligned, {1, 0, 8}},
    {RELOCT_GOTO, Value::v, Check::wordAligned, {1, 0, 8}},
    {RELOCT_HIGH, Value::v, Check::none, {8, 0, 8}},
    {RELOCT_LOW, Value::v, Check::none, {0, 0, 8}},
    {RELOCT_BANKSEL, Value::v, Check::none, {8, 0, 8}},
    {RELOCT_ALL, Value::v, Check::none, {0, 0, 16}},
    {RELOCT_IBANKSEL, Value::v, Check::none, {8, 0, 8}},
    {RELOCT_F, Value::v, Check::none, {0, 0, 8}},
    {RELOCT_MOVLB, Value::v, Check::none, {8, 0, 8}},
    {RELOCT_CALL2, Value::v, Check::none, {9, 0, 12}},
    {RELOCT_FF1, Value::v, Check::none, {0, 0, 12}},
    {RELOCT_FF2, Value::v, Check::movffDest, {0, 0, 12}},
    {RELOCT_LFSR1, Value::v, Check::none, {8, 0, 4}},
    {RELOCT_LFSR2, Value::v, Check::none, {0, 0, 8}},
    {RELOCT_BRA, Value::branch, Check::longBranch, {1, 0, 11}},
    {RELOCT_CONDBRA, Value::branch, Check::shortBranch, {1, 0, 8}},
    {RELOCT_UPPER, Value::v, Check::none, {16, 0, 8}},
    {RELOCT_ACCESS, Value::access, Check::none, {0, 8, 1}},
    {RELOCT_SCNSZ_LOW, Value::scnSize, Check::none, {0, 0, 8}},
    {RELOCT_SCNSZ_HIGH, Value::scnSize, Check::none, {8, 0, 8}},
    {RELOCT_SCNSZ_UPPER, Value::scnSize, Check::none, {16, 0, 8}},
    {RELOCT_SCNEND_LOW, Value::scnEnd, Check::none, {0, 0, 8}},
    {RELOCT_SCNEND_HIGH, Value::scnEnd, Check::none, {8, 0, 8}},
    {RELOCT_SCNEND_UPPER, Value::scnEnd, Check::none, {16, 0, 8}},
    {RELOCT_SCNEND_LFSR1, Value::scnEnd, Check::none, {8, 0, 4}},
    {RELOCT_SCNEND_LFSR2, Value::scnEnd, Check::none, {0, 0, 8}},
};

// The registers a MOVFF may not write, by their addresses.
struct Forbidden {
  uint32_t address;
  const char* name;
};
// The movffDest check compares the low 32 bits of the value with each of these addresses.
const Forbidden kMovffForbidden[] = {
    {0xFFF, "TOSU"}, {0xFFE, "TOSH"}, {0xFFD, "TOSL"}, {0xFF9, "PCL"}};

std::string notAligned(const std::string& name, const char* canNot) {
  return "Symbol '" + name + "' is not word-aligned.\nIt " + canNot +
         " be used as the target of a call or goto instruction.";
}

bool check(Check kind, int64_t value, const std::string& name, std::string& error) {
  // These are the short-branch limits; the long-branch case overrides them and falls through to
  // the same test.
  int64_t low = -256, high = 254;
  switch (kind) {
    case Check::none:
      return true;
    case Check::wordAligned:
      // An odd byte address cannot be expressed once the field drops bit 0.
      if (value & 1) error = notAligned(name, "can not");
      return !(value & 1);
    case Check::movffDest:
      for (const Forbidden& reg : kMovffForbidden)
        if (uint32_t(value) == reg.address) {
          error = std::string(reg.name) + " cannot be used as the destination of a MOVFF instruction.";
          return false;
        }
      return true;
    case Check::longBranch:
      low = -2048, high = 2046;
      [[fallthrough]];
    case Check::shortBranch:
      // For example, a distance of 2048 bytes is out of range for BRA, and -256 is the lowest
      // distance CONDBRA accepts.
      if (value < low || value > high) {
        error = "Symbol '" + name + "' out of range of relative branch instruction.";
        return false;
      }
      if (value & 1) error = notAligned(name, "cannot");
      return !(value & 1);
  }
  return true;
}

}  // namespace

bool Linker::doPatchDURNX(uint32_t loadedStart, Data& data, const reloc& r,
                          const std::vector<syment>& syms, const StringTable& strings,
                          std::string& error) {
  // Section symbols carry a leading '.', which is removed so the name matches the keys of
  // cScnSize. Other names are kept as they are for messages.
  std::string name = Coff::getName(syms[r.r_symndx], strings);
  bool isScnRef = !name.empty() && name[0] == '.';
  if (isScnRef) name.erase(0, 1);

  const Row* row = patching::acceptedRow(kRows, r, error);
  if (!row) return false;
  // Bounds are checked before any value is worked out, so a refused relocation writes nothing.
  if (!patching::fitsField(data, r, row->field, error)) return false;

  uint32_t v = patching::relocValue(r, syms);
  int64_t value = v;
  switch (row->value) {
    case Value::v:
      break;
    case Value::branch:
      // A signed distance in bytes from the instruction after the branch.
      value = int64_t(int32_t(v - (loadedStart + r.r_vaddr + 2)));
      break;
    case Value::access: {
      // The access bit is cleared when the address lies inside any access bank and is set
      // otherwise.
      value = 1;
      for (const Memory& bank : cAccessBanks)
        if (bank.getPhysicalStart() <= v && v <= bank.getPhysicalEnd()) {
          value = 0;
          break;
        }
      break;
    }
    case Value::scnSize:
    case Value::scnEnd: {
      auto size = cScnSize.find(name);
      // Only a symbol that began with a dot and whose section is in cScnSize can give these
      // values.
      if (!isScnRef || size == cScnSize.end()) {
        error = "Symbol '" + name + "' names no section of the link; " +
                "it cannot give a section's size or end.";
        return false;
      }
      uint32_t offset = uint32_t(int32_t(r.r_offset));
      // Size is the section's size plus the addend. End is the section symbol's value plus the
      // size, minus one, plus the addend: value 0x200 and size 0x40 give 0x23F.
      value = row->value == Value::scnSize
                  ? uint32_t(size->second) + offset
                  : uint32_t(syms[r.r_symndx].n_value + uint32_t(size->second) - 1 + offset);
      break;
    }
  }
  if (!check(row->check, value, name, error)) return false;
  // The computed value, possibly negative, is cut to 32 bits, and the row's field then takes its
  // bits.
  patch(data, r.r_vaddr, uint32_t(value), row->field.srcBegin, row->field.dstBegin,
        row->field.width);
  return true;
}
