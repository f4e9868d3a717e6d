// The CADEX relocation patcher: program memory counts words, data memory
// bytes; bank selection becomes a MOVLR or MOVLB by the kind of register,
// page selection a MOVLW of the high byte followed by MOVWF 3.
#include "LanguageToolShared/mgproc.h"
#include "linker/linker.h"
#include "linker/patchrow.h"

namespace {

using patching::Field;

// What a row writes: a field of the value or of its bank number, or the
// words of a selection that replace the instruction.
enum class Action { field, bankField, bankSelect, pageSelect };

using Row = patching::ActionRow<Action>;

const Row kRows[] = {
    {RELOCT_CALL, Action::field, {0, 0, 13}},
    {RELOCT_GOTO, Action::field, {0, 0, 13}},
    {RELOCT_HIGH, Action::field, {8, 0, 8}},
    {RELOCT_LOW, Action::field, {0, 0, 8}},
    {RELOCT_P, Action::field, {0, 8, 5}},
    {RELOCT_BANKSEL, Action::bankSelect, {0, 0, 16}},
    {RELOCT_PAGESEL, Action::pageSelect, {0, 0, 16}},
    {RELOCT_ALL, Action::field, {0, 0, 16}},
    {RELOCT_IBANKSEL, Action::bankSelect, {0, 0, 16}},
    {RELOCT_F, Action::field, {0, 0, 8}},
    {RELOCT_MOVLR, Action::bankField, {0, 4, 4}},
    {RELOCT_MOVLB, Action::bankField, {0, 0, 4}},
    {RELOCT_PAGESEL_WREG, Action::pageSelect, {0, 0, 16}},
};

constexpr int kPageRegister = 3;  // file register 3: where MOVWF puts the page byte

}  // namespace

bool Linker::doPatchCADEX(Data& data, const reloc& r, const std::vector<syment>& syms,
                          std::string& error) {
  const Row* row = patching::acceptedRow(kRows, r, error);
  if (!row) return false;
  uint32_t v = patching::relocValue(r, syms);
  switch (row->action) {
    case Action::field:
      return patching::writeField(data, r, row->field, v, error);
    case Action::bankField:
      return patching::writeField(data, r, row->field, getDataBankNumber(cProcType, v), error);
    case Action::bankSelect: {
      if (!patching::fitsData(data, r, 1, error)) return false;
      InstType type = isGpr(cProcType, v) ? MOVLR : MOVLB;
      uint16_t bank = getDataBankNumber(cProcType, v);
      patching::putWord(data, r.r_vaddr, patching::encode(type, bank, -1, cInstSet));
      return true;
    }
    case Action::pageSelect:
      return patching::writePageSelectWreg(data, r, v, kPageRegister, cInstSet, error);
  }
  return true;
}
