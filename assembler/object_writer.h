#pragma once
// The relocatable object file the assembler writes with /o: headers, the
// sections of sections.h with their raw data, relocations and line numbers,
// the symbol table of pass 1 and the string table. The parts are kept in
// memory while the passes run and written as one file at the finish.
#include <cstdint>
#include <string>
#include <vector>

#include "assembler/sections.h"

namespace ostrel {

struct SourceFileRecord;

// Creates the object file (before pass 1); failure is fatal.
void OpenObjectFile(const std::string& name);

// Writes a symbol entry (pass 1) and returns its index in the symbol table.
int32_t AddSymbol(const std::string& name, uint8_t kind, int32_t value);
void MakeSymbolExternal(int32_t objectSymbolIndex);

// The .file entry of a source file (its index goes into the record), the
// .eof at its end, and .list / .nolist at LIST and NOLIST; pass 1 only.
void WriteFileSymbol(SourceFileRecord& file);
void WriteEofSymbol();
void WriteListSymbol();
void WriteNolistSymbol();

// Removes the object file (a failed or aborted run leaves none).
void RemoveObjectFile();
// Writes the object file whole; false after an error box (the file is removed).
bool FinishObjectFile();

// The run's start time (seconds since 1970, from the platform clock); the
// same for every object of a run.
uint32_t ObjectTimeStamp();

}  // namespace ostrel
