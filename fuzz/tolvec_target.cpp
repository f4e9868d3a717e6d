// Preprocessed C source through the compiler's front end: parse and
// translation to statement trees, as tolvec runs them on the preprocessor's
// output before instruction selection. (The preprocessor has a target of
// its own; its scanner and the compiler's share names and never meet in
// one program.)
#include <cstdio>

#include "compiler/front/cerror.h"
#include "compiler/front/compiler.h"
#include "compiler/front/parse.h"
#include "compiler/front/pcodell.h"
#include "compiler/front/scan.h"
#include "compiler/front/settings.h"
#include "compiler/front/trntranslate.h"
#include "compiler/front/unitmem.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"

namespace fuzz {

namespace {

void translate(std::FILE* preprocessed) {
  begin_unit_in_process();
  scan_restart(preprocessed);
  stmt_t* statements = nullptr;
  try {
    if (yyparse() == 0 && get_error_count() == 0) statements = trnTranslateAST(hl_get_ast());
  } catch (const compilation_abort&) {
  } catch (const scanner_fatal&) {
    // A token longer than the scanner's buffer: refused with status 2, as
    // tolvec ends.
  }
  stmtFreeList(statements);
  unit_release_all();
  end_unit_in_process();
  settings_reset();
}

}  // namespace

int tolvecSource(const uint8_t* data, size_t size) {
  ScratchRun run;
  run.write("t.i", data, size);
  std::FILE* preprocessed = std::fopen(run.path("t.i").c_str(), "r");
  if (!preprocessed) return -1;
  translate(preprocessed);
  std::fclose(preprocessed);
  return 0;
}

}  // namespace fuzz
