/*
 * Each tool gets its fixed banner text, and one notice line is shared by all. Every string is a
 * literal with static lifetime, so callers may keep the pointer.
 */
#include "objfile/version.h"

const char* Version::linker() { return "BANDOR 3.40, Linker"; }
const char* Version::librarian() { return "VARNIS 3.40, Librarian"; }
const char* Version::coff2cod() { return "SEVRAT 3.40, COFF to COD File Converter"; }
const char* Version::coff2cod_short() { return "SEVRAT 3.40"; }
const char* Version::coff2hex() { return "PELLAM 3.40, COFF to HEX File Converter"; }
const char* Version::notice() { return "Part of the tolvec/bandor toolchain for 8-bit microcontrollers."; }
const char* Version::coffdump() { return "Object file dump 3.40"; }
const char* Version::coddump() { return "COD file dump 3.40"; }
const char* Version::disasm() { return "Object file instruction lister 3.40"; }
