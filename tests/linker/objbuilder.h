#pragma once
// Objects for the linker's tests, written from a short text, one record a
// line ('#' starts a comment):
//
//   proc 0x844F                    processor type code (default DURNX device)
//   generic                        made for a core family, not one device
//   section NAME KIND SIZE [abs=ADDR] [shared] [overlay] [access] [bytes=HEX]
//       KIND is code, idata, udata, romdata, actrec or none
//   symbol NAME CLASS WHERE [value=N] [fcn] [actscn=NUMBER] [file=NAME]
//          [calls=NAME,...] [interrupt=N]
//       CLASS is ext, static, label, file or eof; WHERE is a section
//       name, undef, abs or debug; file= adds a .file aux record; calls=
//       adds a call entry per callee (a symbol of this object, or * for a
//       call through a pointer) and interrupt= the marker entry, both
//       after the fcn aux record
#include <string>

#include "objfile/cofffile.h"

namespace linkertest {

Coff buildObject(const std::string& description, const std::string& fileName);

// Builds the object and writes it under `path`.
void writeObject(const std::string& path, const std::string& description);

}  // namespace linkertest
