/*
 * Owns one record per opened source file in a function-local static vector, kept in order of
 * registration. RegisterSourceFile also points the caller's slot at the new record. Lookups by
 * number or by exact name scan the chain from the start and return the first match.
 * FreeSourceFiles empties the chain and the stack of open sources together.
 */
#include "assembler/source_files.h"

#include "assembler/state.h"

namespace ostrel {

std::vector<std::unique_ptr<SourceFileRecord>>& SourceFileChain() {
  static std::vector<std::unique_ptr<SourceFileRecord>> chain;
  return chain;
}

SourceFileRecord* RegisterSourceFile(SourceFileRecord*& slot, int16_t number, const std::string& name) {
  auto record = std::make_unique<SourceFileRecord>();
  record->Number = number;
  record->Name = name;
  slot = record.get();
  SourceFileChain().push_back(std::move(record));
  return slot;
}

std::string SourceFileNameOf(int number) {
  // Numbers compare as 16-bit unsigned, so a record numbered -1 matches the number 65535.
  for (auto& record : SourceFileChain())
    if (static_cast<uint16_t>(record->Number) == static_cast<uint16_t>(number)) return record->Name;
  return "";
}

// Names keep their case: file names are case-sensitive here.
SourceFileRecord* FindSourceFile(const std::string& name) {
  for (auto& record : SourceFileChain())
    if (record->Name == name) return record.get();
  return nullptr;
}

void ResetSourceLineCounts() {
  for (auto& record : SourceFileChain()) record->LinesRead = 0;
}

uint16_t TotalSourceLines() {
  uint16_t total = 0;
  // The sum wraps modulo 65536.
  for (auto& record : SourceFileChain()) total = static_cast<uint16_t>(total + record->LineTotal);
  return total;
}

void FreeSourceFiles() {
  SourceFileChain().clear();
  // The stack's pointers lead into the records just freed.
  State.SourceStack.fill(nullptr);
}

}  // namespace ostrel
