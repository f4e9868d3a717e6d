#pragma once
// The assembler engine's entry: options, pass 1, pass 2 and the finish step.
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

extern const char* const kVersionText;
std::string VersionWord();

// `tokens` is an argument vector whose first entry is skipped (the program
// path). The result is the number of errors, or its complement after an
// abort; State.ExitStatus holds the program's exit status afterwards.
int32_t Assemble(const std::vector<std::string>& tokens, const std::string& sourcePath);
// The same from one command-line text (as the option window builds it).
int32_t Assemble(const std::string& commandLine, const std::string& sourcePath);

// The state a fresh program starts with, for another run in the same
// process (tests, fuzzing).
void ResetAssembler();

void RunPass1();
void RunPass2();
void FinishAssembly();

// The outcome as the progress display words it.
std::string OutcomeText(int32_t result);

}  // namespace ostrel
