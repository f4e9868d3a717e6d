// Preprocessed C source through the compiler, as tolvec runs it on the
// preprocessor's output: the front end alone (parse and translation to
// statement trees), and the whole compiler (selection, the back end and
// the optimizer, to an object file). (The preprocessor has a target of its
// own; its scanner and the compiler's share names and never meet in one
// program.)
//
// An input of the whole compiler may start with a line of options,
// "//tolvec -O- -Oi+", the rest being the C text; only the options of the
// table below count, each under the name tolvec knows it by. Without that
// line the compilation runs at the defaults.
//
// Message 100 is the compiler's report of a fault of its own: C it cannot
// translate must get a numbered error instead. So a run that posts it ends
// the process, as an assertion would, for the fuzzer to keep the input.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "LanguageToolShared/mgproc.h"
#include "compiler/back/genlayer.h"
#include "compiler/front/cerror.h"
#include "compiler/front/cmdline.h"
#include "compiler/front/compiler.h"
#include "compiler/front/parse.h"
#include "compiler/front/pcodell.h"
#include "compiler/front/scan.h"
#include "compiler/front/settings.h"
#include "compiler/front/trntranslate.h"
#include "compiler/front/unitmem.h"
#include "compiler/select/selector.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"

namespace fuzz {

namespace {

const unsigned kInternalFault = 100;

void stopAtInternalFault(unsigned number, const std::string& text) {
  if (number != kInternalFault) return;
  // What the compiler printed before it (a tree it could not reduce) is
  // part of the report.
  std::fflush(stdout);
  std::fprintf(stderr, "fuzz: the compiler posted its internal fault %u: %s\n", number, text.c_str());
  std::abort();
}

// The passes on the preprocessed text; a fatal diagnostic or the scanner's
// fatal stop (a token longer than its buffer, status 2 in tolvec) ends them
// as it ends tolvec.
template <typename Passes>
void runPasses(std::FILE* preprocessed, Passes passes) {
  set_diagnostic_watch(stopAtInternalFault);
  scan_restart(preprocessed);
  try {
    passes();
  } catch (const compilation_abort&) {
  } catch (const scanner_fatal&) {
  }
  set_diagnostic_watch(nullptr);
}

void translate(std::FILE* preprocessed) {
  begin_unit_in_process();
  stmt_t* statements = nullptr;
  runPasses(preprocessed, [&] {
    if (yyparse() == 0 && get_error_count() == 0) statements = trnTranslateAST(hl_get_ast());
  });
  stmtFreeList(statements);
  unit_release_all();
  end_unit_in_process();
  settings_reset();
}

// The options an input may ask for: the optimizer's data-flow passes and
// its switches, promotion, the stack and memory models, plain char and the
// default storage of locals.
const char* const kOptions[] = {"-O-",  "-O+",  "-Od+", "-Op+", "-Or+", "-Oi+", "-Oa+", "-On-",
                                "-Ou-", "-Os-", "-Ot-", "-Ob-", "-Ow-", "-Opa-", "-Om-", "-ls",
                                "-ml",  "-k",   "-scs", "-sco"};
const char kOptionLine[] = "//tolvec";

// The options of the input's first line, when it has one, and where the
// C text starts. The option line becomes an empty line, so that the
// diagnostics' line numbers are those of the input.
std::vector<std::string> optionsOf(const std::string& text, size_t& cStart) {
  std::vector<std::string> chosen;
  cStart = 0;
  if (text.compare(0, sizeof kOptionLine - 1, kOptionLine) != 0) return chosen;
  size_t end = text.find('\n');
  if (end == std::string::npos) end = text.size();
  cStart = end;
  size_t at = sizeof kOptionLine - 1;
  while (at < end) {
    size_t next = text.find_first_of(" \t", at);
    if (next == std::string::npos || next > end) next = end;
    std::string word = text.substr(at, next - at);
    for (const char* option : kOptions)
      if (word == option) chosen.push_back(word);
    at = next + 1;
  }
  return chosen;
}

void compile(const ScratchRun& run, const std::vector<std::string>& options, std::FILE* preprocessed) {
  const std::string object = run.path("t.o");
  static const bool installed = [] {
    gen_init();
    set_code_generator_start(genInit);
    return true;
  }();
  (void)installed;
  begin_unit_in_process();
  std::vector<std::string> args{"tolvec"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back("t.c");
  Arguments argv(args);
  std::vector<const char*> pointers(argv.argv(), argv.argv() + argv.argc() + 1);
  cmd_init(argv.argc(), pointers.data());
  if (cmd_parse_args()) {
    // The names the driver derives from the source's: the object's names
    // the sections of static activation records.
    setSourceFilePath(run.path("t.c"));
    setObjectFileName(object);
    lfsr_valid = hasLfsrCaveat(processor) ? 0 : 1;
    runPasses(preprocessed, [&] { run_compiler_passes(object); });
  }
  cmd_free();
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

int tolvecObject(const uint8_t* data, size_t size) {
  ScratchRun run;
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t cStart = 0;
  const std::vector<std::string> options = optionsOf(text, cStart);
  run.write("t.i", text.substr(cStart));
  std::FILE* preprocessed = std::fopen(run.path("t.i").c_str(), "r");
  if (!preprocessed) return -1;
  compile(run, options, preprocessed);
  std::fclose(preprocessed);
  return 0;
}

}  // namespace fuzz
