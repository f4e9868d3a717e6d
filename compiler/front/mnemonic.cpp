// Kept apart from the scanner: the instruction names of the database and
// the grammar's token names share spellings (GOTO, RETURN).
#include "LanguageToolShared/mginst.h"
#include "LanguageToolShared/mgproc.h"
#include "compiler/front/compiler.h"
#include "compiler/front/scan.h"

bool is_processor_mnemonic(const char* text) {
  InstType type = 0;
  return mnemonic2type(text, &type, getInstSet(GetProcessor())) != 0;
}
