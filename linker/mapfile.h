#pragma once
// The map file of a completed link: the output sections, the use of program
// memory, and the defined symbols by name and by address.
#include <cstdint>
#include <string>

#include "linker/secinfo.h"
#include "objfile/cofffile.h"

class MapFile {
 public:
  // `progMemSize` is the program-memory capacity in locations. False, after
  // reporting the error, when the file cannot be written.
  static bool write(const std::string& name, Coff& output, uint64_t progMemSize);

  static std::string strType(Coff::ScnType type);
  static std::string strLocation(SectionInfo::Location location);
  static std::string strStorageClass(SymbolInfo::StorageClass storageClass);
  static std::string strKind(SymbolInfo::Kind kind);
};
