#pragma once
// Additions to the output string table made after the merge.
#include <string>

#include "objfile/cofffile.h"

// Enters `text` after the table's last string (at 4 in an empty table)
// and returns its offset; an equal string already present is not looked for.
int32_t appendString(StringTable& strings, const std::string& text);
