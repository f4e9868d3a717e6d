#pragma once
// The compiler's own model of one object file, held in its file layout:
// headers, sections with data, relocations and line records, the symbol
// table and the string table. The object writer fills a model, the layout
// assigns every file position, and the writer puts it on disk. Record
// layouts and constants are the object library's (objfile/coff.h).
#include <cstdint>
#include <string>
#include <vector>

#include "objfile/coff.h"

struct coff_scn_t {
  scnhdr header;
  std::vector<reloc> relocs;
  std::vector<coff_lineno> lines;
  std::vector<uint8_t> data;  // s_size bytes, or none for a section without file bytes
};

struct coff_file_t {
  std::string name;  // the file to write
  filehdr fileHeader;
  opthdr optHeader;
  std::vector<coff_scn_t> sections;
  std::vector<syment> symbols;  // primary and aux slots in table order
  std::vector<uint8_t> strings;  // the whole block, length word first; empty: none
};

// A model with every header field 0.
coff_file_t coff_create();

// Assigns file positions, the time stamp, the magic and the optional
// header's size, and points each function's aux entry at its first line
// record.
void coff_preWrite(coff_file_t& coff);
void coff_fixupAuxFcns(coff_file_t& coff);

// Writes the laid-out model to its file. Returns "" on success, else the
// reason; a file that could not be written whole is removed again.
std::string coff_write(const coff_file_t& coff);

// Section flags from a section kind (Coff::ScnType) and its attributes.
uint32_t set_scn_flags(int kind, bool absolute, bool share, bool overlay, bool access);
