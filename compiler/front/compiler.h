#pragma once
// The frame of one compilation: the entry of tolvec, the processor and the
// file names that the other passes ask for, and the files the unit read.
#include <string>

#include "LanguageToolShared/mgproc.h"
#include "compiler/front/list.h"

// The whole run of tolvec; returns the exit status.
int compiler_main(int argc, const char** argv);

// The passes after the preprocessor, on the text yyin reads: parse,
// translation, selection, the optimizer and the object file. Each runs
// only while no error was counted, so only an error-free compilation
// writes the object; a fatal diagnostic ends them by compilation_abort.
// The settings, the diagnostics and the parser are the caller's to set up.
void run_compiler_passes(const std::string& object_file);

void SetProcessor(ProcessorId id);
ProcessorId GetProcessor();

const std::string& getObjectFileName();
// For running the passes without the driver, as the tests do.
void setObjectFileName(const std::string& name);
const std::string& getSourceFilePath();
void setSourceFilePath(const std::string& path);

// The code generator's start of a unit: the translator runs it once the
// symbol table has begun, before the first declaration is translated. The
// back end is built on this library, so the driver installs it; without
// one (the front end's own tests) nothing runs.
void set_code_generator_start(void (*start)());
void start_code_generator();

// A unit parsed in this process without the driver (tests, fuzzing):
// settings, diagnostics, tag names and the parser start anew for the
// default processor; the end releases what the begin set up.
void begin_unit_in_process();
void end_unit_in_process();

// The full path of every source and header file that a line marker named,
// each once; elements are char* owned by the list's clean-up.
extern list_t* dependent_file_list;

// The sign-on line's version.
extern const char* const compiler_version;
