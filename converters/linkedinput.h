#pragma once
// What both converters demand of their input: an object the linker made,
// with every relocation applied. An object straight from the assembler or
// the compiler has relocatable sections that all begin at 0; converted, they
// would lie over each other and give a program that cannot run.
#include <string>

#include "objfile/cofffile.h"
#include "objfile/error.h"

namespace converters {

// True for a linked executable; otherwise reports why not, naming the file.
inline bool isLinkedExecutable(const Coff& coff, const char* origin) {
  auto refuse = [&](const std::string& why) {
    Error::report(Error::error, origin,
                  "Coff file '" + coff.cFileName + "' " + why + "; link it with _bandor first.", false);
    return false;
  };
  if (!(coff.cFileHdr.f_flags & F_EXEC)) return refuse("is not a linked executable");
  for (const auto& section : coff.cScnHdr)
    if (section.second.s_nreloc != 0) return refuse("still holds relocations in section '" + section.first + "'");
  return true;
}

}  // namespace converters
