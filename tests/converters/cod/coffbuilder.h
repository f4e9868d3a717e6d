/*
 * Builds small in-memory Coff models for the converter's tests: the constructor fixes the file
 * name and processor type, section() adds a numbered section with its header and bytes, symbol(),
 * file() and eof() append symbol table entries with their aux slots, and line() adds a line entry
 * under a section name. Long symbol names and file names go into a string table whose offsets
 * start at 4 and advance by each text's length plus one. The indices returned count aux slots, so
 * the index from file() can serve as a line entry's file index.
 */
#pragma once
// Builds small linked object models for the converter's tests.
#include <cstring>
#include <string>
#include <vector>

#include "objfile/cofffile.h"

namespace cod {

// Processor type codes of the device list: a byte-addressed DURNX device and
// a word-addressed BRINX one.
constexpr uint16_t kDurnxDevice = 0x844F;  // DRN101
constexpr uint16_t kBrinxDevice = 0x6C40;  // BRN101

class CoffBuilder {
 public:
  explicit CoffBuilder(uint16_t procType, const std::string& fileName = "prog.out") {
    coff.cFileName = fileName;
    coff.cOptHdr.proc_type = procType;
  }

  // Adds a section; gives its number.
  int16_t section(const std::string& name, uint32_t flags, uint32_t paddr,
                  const std::vector<uint8_t>& bytes) {
    // Section numbers start at 1 and follow the order in which sections are added.
    int16_t number = static_cast<int16_t>(coff.cScnNum.size() + 1);
    coff.cScnNum[number] = name;
    scnhdr header{};
    // The header is zeroed first, so a name shorter than 8 characters stays terminated; one of 8
    // or more fills the field and is cut at 8.
    std::strncpy(header._s_name, name.c_str(), 8);
    header.s_paddr = paddr;
    header.s_size = static_cast<uint32_t>(bytes.size());
    header.s_flags = flags;
    coff.cScnHdr[name] = header;
    coff.cRawData[name] = Data(static_cast<uint32_t>(bytes.size()),
                               reinterpret_cast<const char*>(bytes.data()));
    return number;
  }

  void line(const std::string& section, uint32_t fileIndex, uint16_t lnno, uint32_t paddr) {
    coff_lineno entry{};
    entry.l_srcndx = fileIndex;
    entry.l_lnno = lnno;
    entry.l_paddr = paddr;
    coff.cLineNums[section].push_back(entry);
  }

  // A primary entry; gives its index.
  uint32_t symbol(const std::string& name, uint32_t value, int16_t scnum, int8_t sclass,
                  int8_t numaux = 0) {
    syment s{};
    setName(s, name);
    s.n_value = value;
    s.n_scnum = scnum;
    s.n_sclass = sclass;
    s.n_numaux = numaux;
    coff.cSymbols.push_back(s);
    coff.cAuxKinds.push_back(0);
    // Each aux slot is a blank entry marked AUX_FCN; file() remarks its single slot as AUX_FILE.
    for (int i = 0; i < numaux; ++i) {
      coff.cSymbols.push_back(syment{});
      coff.cAuxKinds.push_back(AUX_FCN);
    }
    // The index of the primary entry: with 3 entries already present and numaux 1, the entry lands
    // at 3, its aux at 4, and 3 is returned.
    return static_cast<uint32_t>(coff.cSymbols.size() - 1 - numaux);
  }

  // A ".file" entry with its aux entry; gives its index.
  uint32_t file(const std::string& name, uint32_t incline = 0, uint8_t flags = 0) {
    uint32_t index = symbol(".file", 0, N_DEBUG, C_FILE, 1);
    aux_file& aux = coff.cSymbols[index + 1].aux.x_file;
    aux.x_offset = string(name);
    aux.x_incline = incline;
    aux.x_flags = flags;
    coff.cAuxKinds[index + 1] = AUX_FILE;
    return index;
  }

  uint32_t eof() { return symbol(".eof", 0, N_DEBUG, C_EOF); }

  Coff coff;

 private:
  // Offsets start at 4 because a COFF string table opens with its 4-byte length; a 10-character
  // text stored at 4 takes 11 bytes, so the next text starts at 15.
  uint32_t string(const std::string& text) {
    uint32_t offset = nextString_;
    coff.cStrings[static_cast<int32_t>(offset)] = text;
    nextString_ += static_cast<uint32_t>(text.size() + 1);
    return offset;
  }

  void setName(syment& s, const std::string& name) {
    // Names of up to 8 characters sit in the entry itself; longer ones set the zeroes word to 0
    // and give a string table offset instead.
    if (name.size() <= 8) {
      std::strncpy(s._n_name, name.c_str(), 8);
    } else {
      s._n_zeroes = 0;
      s._n_offset = string(name);
    }
  }

  uint32_t nextString_ = 4;
};

}  // namespace cod
