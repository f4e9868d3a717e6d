// The BRINX relocation patcher: 14-bit words, 2048-word pages selected
// through PCLATH, 128-register banks selected by STATUS bits 5, 6 and 7.
#include "LanguageToolShared/mgproc.h"
#include "linker/linker.h"
#include "linker/patchrow.h"

namespace {

using patching::BitSequence;
using patching::Count;
using patching::Field;
using patching::kStatus;

constexpr uint8_t kPclath = 10;
constexpr uint32_t kNever = ~0u;

// Bank bits 7 and 8 of a data address into STATUS bits 5 and 6.
const BitSequence kBankSelect = {kStatus, {5, 6}, {7, 8}, Count::banks, 2, 3};
// Bit 8 into STATUS bit 7 for indirect access, from three banks on.
const BitSequence kIndirectBankSelect = {kStatus, {7, 0}, {8, 0}, Count::banks, 3, kNever};
// Page bits 11 and 12 of a program address into PCLATH bits 3 and 4.
const BitSequence kPageBits = {kPclath, {3, 4}, {11, 12}, Count::pages, 2, 3};

enum class Action { field, sequence, pageSelectWreg };

using Row = patching::ActionRow<Action>;

const Row kRows[] = {
    {RELOCT_CALL, Action::field, {0, 0, 11}, nullptr},
    {RELOCT_GOTO, Action::field, {0, 0, 11}, nullptr},
    {RELOCT_HIGH, Action::field, {8, 0, 8}, nullptr},
    {RELOCT_LOW, Action::field, {0, 0, 8}, nullptr},
    {RELOCT_BANKSEL, Action::sequence, {}, &kBankSelect},
    {RELOCT_PAGESEL, Action::pageSelectWreg, {}, nullptr},
    {RELOCT_ALL, Action::field, {0, 0, 16}, nullptr},
    {RELOCT_IBANKSEL, Action::sequence, {}, &kIndirectBankSelect},
    {RELOCT_F, Action::field, {0, 0, 7}, nullptr},
    {RELOCT_PAGESEL_WREG, Action::pageSelectWreg, {}, nullptr},
    {RELOCT_PAGESEL_BITS, Action::sequence, {}, &kPageBits},
};

}  // namespace

bool Linker::doPatchBRINX(Data& data, const reloc& r, const std::vector<syment>& syms,
                          std::string& error) {
  const Row* row = patching::acceptedRow(kRows, r, error);
  if (!row) return false;
  uint32_t v = patching::relocValue(r, syms);
  switch (row->action) {
    case Action::field:
      return patching::writeField(data, r, row->field, v, error);
    case Action::pageSelectWreg:
      return patching::writePageSelectWreg(data, r, v, kPclath, cInstSet, error);
    case Action::sequence:
      break;
  }
  const BitSequence& seq = *row->sequence;
  uint32_t have = (seq.count == Count::pages ? getNumberOfPages(cProcType)
                                             : getNumberOfBanks(cProcType)) & 0xFFFF;
  return patching::writeBitSequence(data, r, seq, have, v, cInstSet, error);
}
