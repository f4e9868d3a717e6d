#pragma once
// Small helpers shared by the COD tests.
#include "converters/cod/cod.h"

namespace cod {

// Appends a directory for the next 64 KB window with its empty tables.
inline void addDirectory(Cod& cod) {
  cod.cDirectories.emplace_back();
  cod.cDirectories.back().HighAddr = static_cast<int16_t>(cod.cDirectories.size() - 1);
  cod.cLineInfoTable.emplace_back();
  cod.cMemoryMapList.emplace_back();
  cod.cRawDataMap.emplace_back();
}

}  // namespace cod
