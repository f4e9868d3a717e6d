#pragma once
// Line numbers matter only for code: the line list of a section of an
// input when the link takes the section for code.
#include <map>
#include <string>

#include "objfile/cofffile.h"

inline LineNumbers* codeLines(Coff& coff, const std::string& name,
                              const std::map<std::string, Coff::ScnType>& types) {
  auto type = types.find(name);
  auto lines = coff.cLineNums.find(name);
  if (type == types.end() || type->second != Coff::SCN_CODE || lines == coff.cLineNums.end())
    return nullptr;
  return &lines->second;
}
