#pragma once
// One code address that the line map attaches to a source line: the code
// section whose line list held it and a copy of the line-number entry.
#include <string>

#include "objfile/coff.h"

namespace cod {

class LstLine {
 public:
  LstLine() : lineno() {}
  LstLine(const std::string& section, const coff_lineno& entry) : secName(section), lineno(entry) {}

  bool operator==(const LstLine& other) const {
    return secName == other.secName && lineno.l_paddr == other.lineno.l_paddr;
  }
  bool operator<(const LstLine& other) const {
    if (secName < other.secName) return true;
    return lineno.l_paddr < other.lineno.l_paddr;
  }

  std::string secName;
  coff_lineno lineno;
};

}  // namespace cod
