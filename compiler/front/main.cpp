#include "compiler/front/compiler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "compiler/back/emitter.h"
#include "compiler/back/genlayer.h"
#include "compiler/back/optdurn.h"
#include "compiler/front/cerror.h"
#include "compiler/front/cmdline.h"
#include "compiler/front/parse.h"
#include "compiler/front/pcodehl.h"
#include "compiler/front/position.h"
#include "compiler/front/scan.h"
#include "compiler/front/settings.h"
#include "compiler/front/trntranslate.h"
#include "compiler/select/selector.h"
#include "platform/assert.h"
#include "platform/path.h"
#include "platform/process.h"

namespace {

std::string sfile;  // the source's full path
std::string pfile;  // the preprocessed text, in the current directory
std::string efile;  // the error file
std::string ofile;  // the object file

void signon() {
  std::printf("QUENBY TOLVEC %s (c) the toolchain authors\n", compiler_version);
}

void signoff() {
  if (error_level > 0) std::printf("Errors:    %u\n", get_error_count());
  if (error_level > 1) std::printf("Warnings:  %u\n", get_warning_count());
  if (error_level > 2) std::printf("Messages:  %u\n", get_message_count());
}

void s_free_object(void* element) {
  if (element) std::free(*static_cast<char**>(element));
}

// A file the compilation writes must not be one it reads or another one it
// writes: the preprocessor would write its text over the source, or the
// object file over the error file.
bool s_names_collide() {
  struct named_t {
    const char* what;
    std::string path;
  } files[] = {{"source", sfile},
               {"preprocessed", platform::fullPath(pfile)},
               {"error", platform::fullPath(efile)},
               {"object", platform::fullPath(ofile)}};
  const size_t count = sizeof(files) / sizeof(files[0]);
  for (size_t i = 0; i < count; ++i)
    for (size_t j = i + 1; j < count; ++j)
      if (files[i].path == files[j].path) {
        std::fprintf(stderr, "Error: the %s file and the %s file are both '%s'\n", files[i].what,
                     files[j].what, files[i].path.c_str());
        return true;
      }
  return false;
}

// Derives the file names and finds the source. Returns the exit status when
// the compilation cannot go on, -2 when it can.
const int GO_ON = -2;

int _initialize_compiler(const std::string& source, const std::string& error_name,
                         const std::string& object_name, ProcessorId id) {
  SetProcessor(id);
  if (getInstSet(id) != _DURNX) {
    std::printf("Error: unsupported processor %s\n", getDvsProcName(id));
    return -1;
  }
  std::string cwd = platform::currentDirectory();
  platform::PathParts parts = platform::splitPath(source);
  efile = !error_name.empty() ? error_name : platform::makePath(cwd, parts.base, ".err");
  ofile = !object_name.empty() ? object_name : platform::makePath(cwd, parts.base, ".o");
  bool has_extension = !parts.ext.empty();
  yyfilename = has_extension ? source : source + ".c";
  sfile = platform::fullPath(yyfilename);
  pfile = parts.base + ".i";
  // Without an extension the compilation reads the ".c" file, so that is
  // the file that must exist.
  if (!platform::fileExists(yyfilename)) {
    std::fprintf(stderr, "Error: unable to locate '%s'\n", source.c_str());
    return 1;
  }
  if (s_names_collide()) return 1;
  setSourceFilePath(sfile);
  setObjectFileName(ofile);
  dependent_file_list = list_create(sizeof(char*));
  TC_ASSERT(dependent_file_list);
  return GO_ON;
}

void _uninitialize_compiler() {
  yyuninitparse();
  error_uninit();
  list_free(dependent_file_list, s_free_object);
  dependent_file_list = nullptr;
}

std::vector<std::string> s_preprocessor_arguments(const std::string& path) {
  std::vector<std::string> argv{path};
  for (const std::string& directory : includes) {
    argv.push_back("--include");
    argv.push_back(directory);
  }
  for (const std::string& define : command_line_defines) {
    argv.push_back("--define");
    argv.push_back(define);
  }
  argv.insert(argv.end(), {"-o", pfile, "-e", efile, yyfilename, "-d__DURNX"});
  if (!specified_DURNX) argv.push_back(std::string("-d__") + getDvsProcName(GetProcessor()));
  TC_ASSERT(memory_model == 0 || memory_model == 3);
  argv.push_back(memory_model == 0 ? "-d__SMALL__" : "-d__LARGE__");
  // The list goes on as one text; the preprocessor splits it.
  if (const char* default_include_path = std::getenv("TVK_INCLUDE")) {
    argv.push_back("-i");
    argv.push_back(default_include_path);
  }
  return argv;
}

void s_print_preprocessor_command(const std::string& path, const std::vector<std::string>& argv) {
  std::printf("\n\tPreprocessor command line\n\n");
  std::printf("\tExecutable:   %s\n\n", path.c_str());
  std::printf("\tParameters:\n");
  for (const std::string& argument : argv) std::printf("\t\t%s\n", argument.c_str());
  std::printf("\n\n");
  std::fflush(stdout);
}

// The statement list belongs to the passes; it is freed whichever way
// they end, a fatal diagnostic included.
struct statement_list_guard {
  stmt_t* list = nullptr;
  ~statement_list_guard() { stmtFreeList(list); }
};

// Steps 7 to 16 of a run with a source: returns the exit status.
int s_compile() {
  int status = _initialize_compiler(_source_file_name, _error_file_name, _object_file_name,
                                    processor);
  if (status != GO_ON) return status;

  std::string path = platform::ownDirectory() + "prennik";
  std::vector<std::string> argv = s_preprocessor_arguments(path);
  if (dump_preprocessor_cmd_line) s_print_preprocessor_command(path, argv);
  std::fflush(stdout);
  int result = platform::spawnAndWait(path, argv);
  if (result != 0) {
    std::printf("error %d spawning %s\n", result, path.c_str());
    return -1;
  }
  if (preprocess_only) return 0;

  platform::removeFile(efile);
  if (error_init(efile)) {
    std::printf("unable to open file %s", efile.c_str());
    return 1;
  }
  FILE* input = std::fopen(pfile.c_str(), "r");
  if (!input) {
    post_error(1500, sfile.c_str());
    error_uninit();
    return 1;
  }
  yyinitparse();
  yyin = input;
  platform::removeFile(ofile);
  try {
    run_compiler_passes(ofile);
  } catch (const compilation_abort&) {
    // The remaining passes are skipped; the error count tells the outcome.
  } catch (const scanner_fatal&) {
    status = kScannerFatalStatus;
  }
  _uninitialize_compiler();
  std::fclose(input);
  platform::removeFile(pfile);
  return status;
}

// cmd_free at every way out, as an exit handler would.
struct option_context_guard {
  ~option_context_guard() { cmd_free(); }
};

}  // namespace

void run_compiler_passes(const std::string& object_file) {
  opt_init();
  if (get_error_count() == 0) yyparse();
  statement_list_guard statements;
  if (get_error_count() == 0) statements.list = trnTranslateAST(hl_get_ast());
  // Nothing reads the syntax tree once it is translated: its memory goes to
  // the code lists that selection makes next.
  hl_free_ast(hl_get_ast());
  if (get_error_count() == 0) genTranslate(statements.list);
  stmtFreeList(statements.list);
  statements.list = nullptr;
  if (get_error_count() == 0) optimize_assembly();
  if (get_error_count() == 0) emit_write_object_file(object_file);
  if (get_error_count() == 0) genFree();
}

int compiler_main(int argc, const char** argv) {
  // The selector is the back end's code generator; the translator starts it
  // for the unit once the symbol table has begun.
  gen_init();
  set_code_generator_start(genInit);
  cmd_init(argc, argv);
  option_context_guard guard;
  if (argc < 2) {
    cmd_show_help();
    return 0;
  }
  if (!cmd_parse_args()) return 1;
  if (verbose || dump_version_only) signon();
  if (dump_version_only) return 0;
  if (stack_multi_bank_flag && getInstSet(processor) != _DURNX) {
    std::printf("multi-bank stack supported only on DURNX core");
    return 1;
  }
  lfsr_valid = hasLfsrCaveat(processor) ? 0 : 1;

  int status;
  if (_source_file_name.empty()) {
    std::printf("no file specified.\n");
    status = 1;
  } else {
    status = s_compile();
    if (status != GO_ON) return status;
    status = static_cast<int>(get_error_count());
  }
  if (verbose) signoff();
  return status;
}
