// The ARLOX relocation patcher: 12-bit words, 512-word pages selected by
// STATUS bits 5 and 6, 32-register banks selected by FSR bits 5 and 6.
#include "LanguageToolShared/mgproc.h"
#include "linker/linker.h"
#include "linker/patchrow.h"

namespace {

using patching::BitSequence;
using patching::Count;
using patching::Field;
using patching::kStatus;

constexpr uint8_t kFsr = 4;

// Bank bits 5 and 6 of a data address, whatever the number of banks.
const BitSequence kBankSelect = {kFsr, {5, 6}, {5, 6}, Count::none, 0, 0};
// Page bits 9 and 10 of a program address: the first from two pages on,
// the second from three.
const BitSequence kPageSelect = {kStatus, {5, 6}, {9, 10}, Count::pages, 2, 3};

struct Row {
  uint16_t type;
  Field field;
  const BitSequence* sequence;  // null: the row writes the field
};

const Row kRows[] = {
    {RELOCT_CALL, {0, 0, 8}, nullptr},
    {RELOCT_GOTO, {0, 0, 9}, nullptr},
    {RELOCT_HIGH, {8, 0, 8}, nullptr},
    {RELOCT_LOW, {0, 0, 8}, nullptr},
    {RELOCT_BANKSEL, {}, &kBankSelect},
    {RELOCT_PAGESEL, {}, &kPageSelect},
    {RELOCT_ALL, {0, 0, 16}, nullptr},
    {RELOCT_IBANKSEL, {}, &kBankSelect},
    {RELOCT_F, {0, 0, 5}, nullptr},
    {RELOCT_TRIS, {0, 0, 3}, nullptr},
    {RELOCT_PAGESEL_BITS, {}, &kPageSelect},
};

}  // namespace

bool Linker::doPatchARLOX(Data& data, const reloc& r, const std::vector<syment>& syms,
                          std::string& error) {
  const Row* row = patching::acceptedRow(kRows, r, error);
  if (!row) return false;
  uint32_t v = patching::relocValue(r, syms);
  if (!row->sequence) return patching::writeField(data, r, row->field, v, error);
  uint32_t have = row->sequence->count == Count::pages ? getNumberOfPages(cProcType) & 0xFFFF : 0;
  return patching::writeBitSequence(data, r, *row->sequence, have, v, cInstSet, error);
}
