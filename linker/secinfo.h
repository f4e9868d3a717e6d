/*
 * SectionInfo and SymbolInfo are plain records with public fields, one per section row and one per
 * symbol row of the map file. Both carry an address and whether it lies in program or data memory;
 * sections add size, type and the absolute, shared and access flags, and symbols add storage
 * class, kind and the file they came from. Default-constructed records sit at address 0 in program
 * memory. The free functions give strict orderings for sorting lists of either record.
 */
#pragma once
// The section and symbol rows of the map file.
#include <cstdint>
#include <ostream>
#include <string>

#include "objfile/cofffile.h"

class SectionInfo {
 public:
  // The explicit values 0 and 1 are what print and the locationText switch expect; any other cast
  // value prints as "error!".
  enum Location { progMem = 0, dataMem = 1 };

  SectionInfo() = default;
  SectionInfo(const std::string& name, uint32_t address, uint32_t size, Location location,
              Coff::ScnType type, bool isAbs, bool isShared, bool isAccess)
      : cName(name), cAddress(address), cSize(size), cLocation(location), cType(type),
        cAbs(isAbs), cShared(isShared), cAccess(isAccess) {}

  void print(std::ostream& os) const;

  std::string cName;
  uint32_t cAddress = 0;
  uint32_t cSize = 0;
  Location cLocation = progMem;
  Coff::ScnType cType = Coff::SCN_UNKNOWN;
  bool cAbs = false;
  bool cShared = false;
  bool cAccess = false;
};

class SymbolInfo {
 public:
  enum StorageClass { ext = 0, stat = 1 };
  enum Kind { function = 0, variable = 1 };

  SymbolInfo() = default;
  SymbolInfo(const std::string& name, uint32_t address, SectionInfo::Location location,
             StorageClass storageClass, Kind kind, const std::string& file)
      : cName(name), cAddress(address), cLocation(location), cStorageClass(storageClass),
        cKind(kind), cFile(file) {}

  void print(std::ostream& os) const;

  std::string cName;
  uint32_t cAddress = 0;
  SectionInfo::Location cLocation = SectionInfo::progMem;
  StorageClass cStorageClass = ext;
  // A default symbol is an external variable; the constructor sets every field explicitly.
  Kind cKind = variable;
  std::string cFile;
};

bool sectioninfo_address_less(const SectionInfo& a, const SectionInfo& b);
bool symbolinfo_address_less(const SymbolInfo& a, const SymbolInfo& b);
bool symbolinfo_name_less(const SymbolInfo& a, const SymbolInfo& b);
