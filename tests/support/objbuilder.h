#pragma once
// Object models for the tests of every tool that reads objects, built by
// calls or from a short text, one record a line ('#' starts a comment):
//
//   proc 0x844F                    processor type code (default DURNX device)
//   generic                        made for a core family, not one device
//   exec                           a linked, executable object
//   widths ROM RAM                 program and data memory widths in bits (8 8)
//   stamp SECONDS                  the header's time stamp (else the clock's
//                                  when the object is written)
//   section NAME KIND SIZE [abs=ADDR] [addr=ADDR] [shared] [overlay] [access] [bytes=HEX]
//       KIND is code, idata, udata, romdata, actrec or none; abs= places an
//       absolute section, addr= gives a linked section its address
//   line SECTION FILEINDEX LINE ADDR
//       a line-number entry of the section
//   symbol NAME CLASS WHERE [value=N] [fcn] [actscn=NUMBER] [file=NAME]
//          [incline=N] [fileflags=N] [calls=NAME,...] [interrupt=N]
//       CLASS is ext, static, label, file or eof; WHERE is a section
//       name, undef, abs or debug; file= adds a .file aux record (incline=
//       and fileflags= fill it in); calls= adds a call entry per callee (a
//       symbol of this object, or * for a call through a pointer) and
//       interrupt= the marker entry, both after the fcn aux record
#include <cstdint>
#include <string>
#include <vector>

#include "objfile/cofffile.h"

namespace testsupport {

// Processor type codes of the device list: a byte-addressed DURNX device and
// a word-addressed BRINX one.
constexpr uint32_t kDurnxDevice = 0x844F;  // DRN101
constexpr uint32_t kBrinxDevice = 0x6C40;  // BRN101

// Appends a string to the string table at the next free offset; gives it.
int32_t addString(Coff& coff, const std::string& text);

// Adds a section with its bytes as the next numbered section; a name of
// more than 8 characters goes to the string table unless it is there already.
int16_t addSection(Coff& coff, const std::string& name, uint32_t flags, const std::string& bytes);

class ObjectBuilder {
 public:
  explicit ObjectBuilder(uint32_t procType = kDurnxDevice, const std::string& fileName = "prog.out");

  // Adds the records of a description in the text form above.
  ObjectBuilder& describe(const std::string& text);

  // A section at `paddr` (also its virtual address); gives its number.
  int16_t section(const std::string& name, uint32_t flags, uint32_t paddr, const std::vector<uint8_t>& bytes);
  void line(const std::string& section, uint32_t fileIndex, uint16_t lnno, uint32_t paddr);
  // A primary entry followed by `numaux` empty function aux entries; gives its index.
  uint32_t symbol(const std::string& name, uint32_t value, int16_t scnum, int8_t sclass, int8_t numaux = 0);
  // A ".file" entry with its aux entry; gives its index.
  uint32_t file(const std::string& name, uint32_t incline = 0, uint8_t flags = 0);
  uint32_t eof();

  Coff coff;
};

// The object of a description.
Coff buildObject(const std::string& description, const std::string& fileName);

// Builds the object and writes it under `path`.
void writeObject(const std::string& path, const std::string& description);

}  // namespace testsupport
