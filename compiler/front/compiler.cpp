/*
 * Keeps the state that one compilation shares across passes (processor, source path, object name,
 * code-generator hook and dependent-file list) and brackets a unit run in process. The begin call
 * resets the settings, diagnostics, tag names and processor, makes the list and starts the parser.
 * The end call releases the parser and the list and clears the diagnostics, so the two calls must
 * be paired.
 */
#include "compiler/front/compiler.h"

#include <cstdlib>

#include "compiler/front/cerror.h"
#include "compiler/front/parse.h"
#include "compiler/front/position.h"
#include "compiler/front/settings.h"
#include "compiler/front/tagname.h"

const char* const compiler_version = "v2.20";

list_t* dependent_file_list = nullptr;

namespace {

ProcessorId sProc = 0;
std::string sSourcePath;
std::string sObjectName;
void (*sCodeGeneratorStart)() = nullptr;

}  // namespace

void SetProcessor(ProcessorId id) { sProc = id; }
ProcessorId GetProcessor() { return sProc; }
const std::string& getObjectFileName() { return sObjectName; }
void setObjectFileName(const std::string& name) { sObjectName = name; }
const std::string& getSourceFilePath() { return sSourcePath; }
void setSourceFilePath(const std::string& path) { sSourcePath = path; }

void set_code_generator_start(void (*start)()) { sCodeGeneratorStart = start; }
void start_code_generator() {
  if (sCodeGeneratorStart) sCodeGeneratorStart();
}

void begin_unit_in_process() {
  settings_reset();
  error_reset();
  sym_reset_fake_tag_names();
  SetProcessor(DEFAULT_PROCESSOR);
  yyfilename = "t.c";
  dependent_file_list = list_create(sizeof(char*));
  yyinitparse();
}

void end_unit_in_process() {
  yyuninitparse();
  // Each slot holds a char*, and the clean-up frees the string it points to.
  list_free(dependent_file_list, [](void* e) { std::free(*static_cast<char**>(e)); });
  dependent_file_list = nullptr;
  error_reset();
}
