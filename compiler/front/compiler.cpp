#include "compiler/front/compiler.h"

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
