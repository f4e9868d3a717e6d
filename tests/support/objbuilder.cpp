/*
 * Builds COFF objects for tests, either from a line-oriented text description or through
 * ObjectBuilder's direct calls. describe strips '#' comments from each line and dispatches on its
 * first word, either to header settings or to parseSection, parseLine and parseSymbol. Those fill
 * the Coff's section, line-number, symbol and string tables. cSymbols and cAuxKinds grow in step,
 * one kind per entry, and that is how primary symbols are told from aux entries. A callee named in
 * a symbol's call list may be described later, so its slot is patched by resolveCalls once all
 * lines are read.
 */
#include "tests/support/objbuilder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace testsupport {

namespace {

// Base 0 lets stoul take decimal, 0x hex or leading-zero octal. It throws on text that is not a
// number, and the result is cut to 32 bits.
uint32_t number(const std::string& text) { return uint32_t(std::stoul(text, nullptr, 0)); }

// A name of more than 8 characters goes to the string table.
void setSymbolName(Coff& coff, syment& s, const std::string& name) {
  // A longer name stores zero in _n_zeroes plus its string-table offset. A name of up to 8
  // characters is copied by strncpy, which pads with zeros and leaves no terminator when the name
  // is exactly 8 long.
  if (name.size() > 8) {
    s._n_zeroes = 0;
    s._n_offset = uint32_t(addString(coff, name));
  } else {
    std::strncpy(s._n_name, name.c_str(), 8);
  }
}

uint32_t kindFlags(const std::string& kind) {
  if (kind == "code") return STYP_TEXT;
  if (kind == "idata") return STYP_DATA;
  if (kind == "udata") return STYP_BSS;
  if (kind == "romdata") return STYP_DATA_ROM;
  if (kind == "actrec") return STYP_ACTREC;
  if (kind == "none") return 0;
  throw std::invalid_argument("section kind " + kind);
}

void parseSection(Coff& coff, std::istringstream& words) {
  std::string name, kind, size, option;
  words >> name >> kind >> size;
  uint32_t flags = kindFlags(kind);
  // The section starts as size zero bytes. A bytes= option replaces that content, and s_size then
  // follows the given bytes, not size.
  std::string bytes(number(size), '\0');
  bool placed = false;
  uint32_t address = 0;
  while (words >> option) {
    // abs= marks the section absolute and also fixes its address, whereas addr= fixes the address
    // only.
    if (option.compare(0, 4, "abs=") == 0) {
      flags |= STYP_ABS;
      placed = true;
      address = number(option.substr(4));
    } else if (option.compare(0, 5, "addr=") == 0) {
      placed = true;
      address = number(option.substr(5));
    } else if (option == "shared") {
      flags |= STYP_SHARED;
    } else if (option == "overlay") {
      flags |= STYP_OVERLAY;
    } else if (option == "access") {
      flags |= STYP_ACCESS;
    } else if (option.compare(0, 6, "bytes=") == 0) {
      std::string hex = option.substr(6);
      bytes.clear();
      // Two hex digits make one byte, so 'bytes=0a1F' gives 0x0a then 0x1f. An odd last digit is
      // dropped because the loop needs i+1 < size.
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoul(hex.substr(i, 2), nullptr, 16));
    } else {
      throw std::invalid_argument("section option " + option);
    }
  }
  addSection(coff, name, flags, bytes);
  // The address is set after addSection, which builds the header zeroed. paddr and vaddr get the
  // same value.
  if (placed) coff.cScnHdr[name].s_paddr = coff.cScnHdr[name].s_vaddr = address;
}

void parseLine(Coff& coff, std::istringstream& words) {
  std::string section, file, lnno, address;
  // All four fields are required. The line number is then cut to 16 bits.
  if (!(words >> section >> file >> lnno >> address)) throw std::invalid_argument("line record");
  coff_lineno entry{};
  entry.l_srcndx = number(file);
  entry.l_lnno = uint16_t(number(lnno));
  entry.l_paddr = number(address);
  coff.cLineNums[section].push_back(entry);
}

// Section names map to the numbers addSection gave them, so a symbol can only name a section
// described before it.
int16_t sectionNumber(const Coff& coff, const std::string& where) {
  if (where == "undef") return N_UNDEF;
  if (where == "abs") return N_ABS;
  if (where == "debug") return N_DEBUG;
  for (const auto& entry : coff.cScnNum)
    if (entry.second == where) return int16_t(entry.first);
  throw std::invalid_argument("no section " + where);
}

// A call entry waiting for its callee's index: the slot and the callee.
struct PendingCall {
  // slot is the cSymbols index of the aux entry whose callee index is filled in later.
  std::size_t slot;
  std::string callee;
};

void parseSymbol(Coff& coff, std::istringstream& words, std::vector<PendingCall>& calls) {
  std::string name, storage, where, option;
  words >> name >> storage >> where;
  syment s{};
  setSymbolName(coff, s, name);
  s.n_scnum = sectionNumber(coff, where);
  // An unknown class name throws from inside the conditional expression.
  s.n_sclass = storage == "ext"      ? C_EXT
               : storage == "static" ? C_STAT
               : storage == "label"  ? C_LABEL
               : storage == "file"   ? C_FILE
               : storage == "eof"    ? C_EOF
                                     : throw std::invalid_argument("class " + storage);
  syment aux{};
  int auxKind = AUX_NONE;
  std::vector<std::string> callees;
  uint32_t interrupt = 0;
  while (words >> option) {
    if (option.compare(0, 6, "value=") == 0) {
      s.n_value = number(option.substr(6));
    } else if (option == "fcn") {
      // The function type sits in the derived-type bits above the low four bits of n_type.
      s.n_type = DT_FCN << 4;
      auxKind = AUX_FCN;
    } else if (option.compare(0, 7, "actscn=") == 0) {
      aux.aux.x_fcn.x_actscnum = int16_t(number(option.substr(7)));
    } else if (option.compare(0, 6, "calls=") == 0) {
      std::istringstream names(option.substr(6));
      std::string callee;
      while (std::getline(names, callee, ',')) callees.push_back(callee);
    } else if (option.compare(0, 10, "interrupt=") == 0) {
      interrupt = number(option.substr(10));
    } else if (option.compare(0, 5, "file=") == 0) {
      aux.aux.x_file.x_offset = uint32_t(addString(coff, option.substr(5)));
      auxKind = AUX_FILE;
    } else if (option.compare(0, 8, "incline=") == 0) {
      aux.aux.x_file.x_incline = number(option.substr(8));
    } else if (option.compare(0, 10, "fileflags=") == 0) {
      aux.aux.x_file.x_flags = uint8_t(number(option.substr(10)));
    } else {
      throw std::invalid_argument("symbol option " + option);
    }
  }
  // There is one extra aux entry per callee, plus one if interrupt is nonzero. For example, 'fcn
  // calls=a,* interrupt=3' gives n_numaux = 1 + 2 + 1 = 4.
  std::size_t extra = callees.size() + (interrupt ? 1 : 0);
  s.n_numaux = int8_t((auxKind == AUX_NONE ? 0 : 1) + extra);
  coff.cSymbols.push_back(s);
  // The primary symbol is tagged AUX_NONE, the tag resolveCalls uses to tell symbols from aux
  // entries.
  coff.cAuxKinds.push_back(AUX_NONE);
  if (auxKind != AUX_NONE) {
    coff.cSymbols.push_back(aux);
    coff.cAuxKinds.push_back(auxKind);
  }
  for (std::size_t k = 0; k < extra; ++k) {
    syment entry{};
    if (k < callees.size())
      calls.push_back({coff.cSymbols.size(), callees[k]});
    else
      entry.aux.x_fcn_calls.x_is_interrupt = interrupt;
    coff.cSymbols.push_back(entry);
    coff.cAuxKinds.push_back(AUX_FCN_CALLS);
  }
}

// "*" is a call through a pointer; any other name is the first symbol of
// that name in the object.
void resolveCalls(Coff& coff, const std::vector<PendingCall>& calls) {
  for (const auto& call : calls) {
    uint32_t index = 0xFFFFFFFF;
    if (call.callee != "*") {
      std::size_t i = 0;
      // Only AUX_NONE entries are compared, so aux contents are never read as names. The first
      // match wins when two symbols share a name.
      while (i < coff.cSymbols.size() &&
             !(coff.cAuxKinds[i] == AUX_NONE &&
               Coff::getName(coff.cSymbols[i], coff.cStrings) == call.callee))
        ++i;
      // Calls through '*' keep the all-ones index, and any other name must exist somewhere in the
      // object.
      if (i == coff.cSymbols.size()) throw std::invalid_argument("no callee " + call.callee);
      index = uint32_t(i);
    }
    coff.cSymbols[call.slot].aux.x_fcn_calls.x_calleendx = index;
  }
}

}  // namespace

int32_t addString(Coff& coff, const std::string& text) {
  // Offsets start at 4, past the string table's leading size field, and each string takes its
  // length plus a terminating zero. For example, 'alpha' at 4 puts the next string at 10. Because
  // cStrings is ordered by offset, rbegin is the last string added.
  int32_t offset = 4;
  if (!coff.cStrings.empty()) {
    auto last = coff.cStrings.rbegin();
    offset = last->first + int32_t(last->second.size()) + 1;
  }
  coff.cStrings[offset] = text;
  return offset;
}

int16_t addSection(Coff& coff, const std::string& name, uint32_t flags, const std::string& bytes) {
  scnhdr h{};
  bool listed = false;
  // A long name already in the string table is not added a second time.
  for (const auto& entry : coff.cStrings) listed = listed || entry.second == name;
  if (name.size() > 8 && !listed) addString(coff, name);
  Coff::setName(h, coff.cStrings, name);
  h.s_flags = flags;
  h.s_size = uint32_t(bytes.size());
  // Numbers are 1-based in creation order. cScnNum maps number to name, while cScnHdr and cRawData
  // are keyed by name, so a repeated name gets a new number but shares one header and data.
  int16_t number = int16_t(coff.cScnNum.size() + 1);
  coff.cScnNum[number] = name;
  coff.cScnHdr[name] = h;
  coff.cRawData[name] = bytes.empty() ? Data() : Data(uint32_t(bytes.size()), bytes.data());
  return number;
}

ObjectBuilder::ObjectBuilder(uint32_t procType, const std::string& fileName) {
  coff.cFileName = fileName;
  coff.cFileHdr.f_opthdr = OPTHDR_SIZE;
  coff.cOptHdr = opthdr{0, 0, procType, 8, 8};
}

ObjectBuilder& ObjectBuilder::describe(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  std::vector<PendingCall> calls;
  while (std::getline(lines, line)) {
    // Everything from the first '#' on is dropped. min turns npos into the line's length so erase
    // removes nothing.
    line.erase(std::min(line.find('#'), line.size()));
    std::istringstream words(line);
    std::string what;
    if (!(words >> what)) continue;
    if (what == "proc") {
      std::string code;
      words >> code;
      coff.cOptHdr.proc_type = number(code);
    } else if (what == "generic") {
      coff.cFileHdr.f_flags |= F_GENERIC;
    } else if (what == "exec") {
      coff.cFileHdr.f_flags |= F_EXEC;
    } else if (what == "widths") {
      std::string rom, ram;
      words >> rom >> ram;
      coff.cOptHdr.rom_width_bits = number(rom);
      coff.cOptHdr.ram_width_bits = number(ram);
    } else if (what == "stamp") {
      std::string seconds;
      words >> seconds;
      coff.cFileHdr.f_timdat = number(seconds);
    } else if (what == "section") {
      parseSection(coff, words);
    } else if (what == "line") {
      parseLine(coff, words);
    } else if (what == "symbol") {
      parseSymbol(coff, words, calls);
    } else {
      throw std::invalid_argument("record " + what);
    }
  }
  // Calls are resolved only after every line is read, so a callee may be described after its
  // caller.
  resolveCalls(coff, calls);
  return *this;
}

int16_t ObjectBuilder::section(const std::string& name, uint32_t flags, uint32_t paddr,
                               const std::vector<uint8_t>& bytes) {
  int16_t number = addSection(coff, name, flags, std::string(bytes.begin(), bytes.end()));
  // The header starts with zero addresses, so both are set here to the given paddr.
  coff.cScnHdr[name].s_paddr = coff.cScnHdr[name].s_vaddr = paddr;
  return number;
}

void ObjectBuilder::line(const std::string& section, uint32_t fileIndex, uint16_t lnno, uint32_t paddr) {
  coff_lineno entry{};
  entry.l_srcndx = fileIndex;
  entry.l_lnno = lnno;
  entry.l_paddr = paddr;
  coff.cLineNums[section].push_back(entry);
}

uint32_t ObjectBuilder::symbol(const std::string& name, uint32_t value, int16_t scnum, int8_t sclass,
                               int8_t numaux) {
  syment s{};
  setSymbolName(coff, s, name);
  s.n_value = value;
  s.n_scnum = scnum;
  s.n_sclass = sclass;
  s.n_numaux = numaux;
  uint32_t index = uint32_t(coff.cSymbols.size());
  coff.cSymbols.push_back(s);
  coff.cAuxKinds.push_back(AUX_NONE);
  // The aux slots start blank and tagged AUX_FCN. file retags and fills its own.
  for (int i = 0; i < numaux; ++i) {
    coff.cSymbols.push_back(syment{});
    coff.cAuxKinds.push_back(AUX_FCN);
  }
  return index;
}

uint32_t ObjectBuilder::file(const std::string& name, uint32_t incline, uint8_t flags) {
  // .file has one aux entry at index + 1, which gets the name's string-table offset, incline and
  // flags.
  uint32_t index = symbol(".file", 0, N_DEBUG, C_FILE, 1);
  aux_file& aux = coff.cSymbols[index + 1].aux.x_file;
  aux.x_offset = uint32_t(addString(coff, name));
  aux.x_incline = incline;
  aux.x_flags = flags;
  coff.cAuxKinds[index + 1] = AUX_FILE;
  return index;
}

uint32_t ObjectBuilder::eof() { return symbol(".eof", 0, N_DEBUG, C_EOF); }

Coff buildObject(const std::string& description, const std::string& fileName) {
  ObjectBuilder builder(kDurnxDevice, fileName);
  builder.describe(description);
  return builder.coff;
}

void writeObject(const std::string& path, const std::string& description) {
  Coff coff = buildObject(description, path);
  // The stamp is saved before preWrite and restored only when nonzero. A described stamp therefore
  // survives preWrite, while a zero one keeps whatever preWrite sets.
  const uint32_t stamp = coff.cFileHdr.f_timdat;
  coff.preWrite();
  if (stamp != 0) coff.cFileHdr.f_timdat = stamp;
  // ASSERT_TRUE fails the calling test and returns from this function if the write fails.
  ASSERT_TRUE(coff.write()) << path;
}

}  // namespace testsupport
