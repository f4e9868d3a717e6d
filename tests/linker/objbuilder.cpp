/*
 * Builds in-memory COFF objects for tests from the one-record-a-line text that objbuilder.h
 * describes, throwing std::invalid_argument for an unknown record, kind, class, option, section or
 * callee. buildObject strips '#' comments and hands each proc, generic, section and symbol line to
 * its handler, all writing into the same Coff. Sections are numbered from 1 in order of
 * appearance. Each symbol is followed by its aux entries, and cAuxKinds is kept parallel to
 * cSymbols. Call entries may name symbols defined later, so their slots are gathered as
 * PendingCall and filled only after the last line.
 */
#include "tests/linker/objbuilder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace linkertest {

namespace {

// Base 0 accepts hex with 0x, octal with a leading 0, or decimal; stoul throws on text with no
// number, and results are cut to 32 bits.
uint32_t number(const std::string& text) { return uint32_t(std::stoul(text, nullptr, 0)); }

int32_t addString(Coff& coff, const std::string& text) {
  // Offsets start at 4, and each later string goes one past the end of the highest-offset string,
  // leaving room for its terminator: a 9-character name at 4 puts the next at 14. A string added
  // twice gets two entries.
  int32_t offset = 4;
  if (!coff.cStrings.empty()) {
    auto last = coff.cStrings.rbegin();
    offset = last->first + int32_t(last->second.size()) + 1;
  }
  coff.cStrings[offset] = text;
  return offset;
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

void addSection(Coff& coff, std::istringstream& words) {
  std::string name, kind, size, option;
  words >> name >> kind >> size;
  scnhdr h{};
  // Names over eight characters go into the string table before setName receives that table.
  if (name.size() > 8) addString(coff, name);
  Coff::setName(h, coff.cStrings, name);
  h.s_flags = kindFlags(kind);
  Data bytes(number(size));
  // Options may come in any order. bytes= replaces the SIZE-byte data, and s_size is taken from
  // the data held, so bytes= overrides SIZE.
  while (words >> option) {
    if (option.compare(0, 4, "abs=") == 0) {
      h.s_flags |= STYP_ABS;
      h.s_paddr = h.s_vaddr = number(option.substr(4));
    } else if (option == "shared") {
      h.s_flags |= STYP_SHARED;
    } else if (option == "overlay") {
      h.s_flags |= STYP_OVERLAY;
    } else if (option == "access") {
      h.s_flags |= STYP_ACCESS;
    } else if (option.compare(0, 6, "bytes=") == 0) {
      std::string hex = option.substr(6);
      std::string raw;
      // Each pair of hex digits makes one byte; a final unpaired digit is ignored.
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        raw += char(std::stoul(hex.substr(i, 2), nullptr, 16));
      bytes = Data(uint32_t(raw.size()), raw.data());
    } else {
      throw std::invalid_argument("section option " + option);
    }
  }
  h.s_size = bytes.size();
  // Numbers follow the order of appearance; a repeated name gets a further number while its header
  // and data are replaced.
  coff.cScnNum[int32_t(coff.cScnNum.size()) + 1] = name;
  coff.cScnHdr[name] = h;
  coff.cRawData[name] = bytes;
}

int16_t sectionNumber(const Coff& coff, const std::string& where) {
  // The keywords are checked first, so a section named undef, abs or debug can't be referenced;
  // otherwise the lowest-numbered section of that name is used.
  if (where == "undef") return N_UNDEF;
  if (where == "abs") return N_ABS;
  if (where == "debug") return N_DEBUG;
  for (const auto& entry : coff.cScnNum)
    if (entry.second == where) return int16_t(entry.first);
  throw std::invalid_argument("no section " + where);
}

// A call entry waiting for its callee's index: the slot and the callee.
struct PendingCall {
  // Index in cSymbols of the call entry whose callee index is filled in later.
  std::size_t slot;
  std::string callee;
};

void addSymbol(Coff& coff, std::istringstream& words, std::vector<PendingCall>& calls) {
  std::string name, storage, where, option;
  words >> name >> storage >> where;
  syment s{};
  if (name.size() > 8) {
    // A long name lives in the string table: a zero first word and the string's offset take the
    // place of the inline name.
    s._n_zeroes = 0;
    s._n_offset = uint32_t(addString(coff, name));
  } else {
    // strncpy copies at most eight bytes, so an eight-character name fills _n_name with no
    // terminator.
    std::strncpy(s._n_name, name.c_str(), 8);
  }
  s.n_scnum = sectionNumber(coff, where);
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
      // Marks the symbol as a function through the derived-type bits above the low four.
      s.n_type = DT_FCN << 4;
      auxKind = AUX_FCN;
    } else if (option.compare(0, 7, "actscn=") == 0) {
      // Written out only when fcn or file= also asks for an aux record.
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
    } else {
      throw std::invalid_argument("symbol option " + option);
    }
  }
  // One entry per callee, plus one when interrupt is nonzero: fcn calls=a,b interrupt=1 gives
  // n_numaux 1 + 2 + 1 = 4.
  std::size_t extra = callees.size() + (interrupt ? 1 : 0);
  s.n_numaux = int8_t((auxKind == AUX_NONE ? 0 : 1) + extra);
  coff.cSymbols.push_back(s);
  // AUX_NONE marks the symbol itself; each aux entry gets its own kind at the same index.
  coff.cAuxKinds.push_back(AUX_NONE);
  if (auxKind != AUX_NONE) {
    coff.cSymbols.push_back(aux);
    coff.cAuxKinds.push_back(auxKind);
  }
  for (std::size_t k = 0; k < extra; ++k) {
    syment entry{};
    // The recorded slot is the index this entry is about to take; callees come first and the
    // interrupt marker last.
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
    // All bits set is the callee index recorded for a call through a pointer.
    uint32_t index = 0xFFFFFFFF;
    if (call.callee != "*") {
      std::size_t i = 0;
      // Only AUX_NONE slots are symbols, so aux entries are never matched by name, and the first
      // match wins.
      while (i < coff.cSymbols.size() &&
             !(coff.cAuxKinds[i] == AUX_NONE &&
               Coff::getName(coff.cSymbols[i], coff.cStrings) == call.callee))
        ++i;
      if (i == coff.cSymbols.size()) throw std::invalid_argument("no callee " + call.callee);
      index = uint32_t(i);
    }
    coff.cSymbols[call.slot].aux.x_fcn_calls.x_calleendx = index;
  }
}

}  // namespace

Coff buildObject(const std::string& description, const std::string& fileName) {
  Coff coff;
  coff.cFileName = fileName;
  coff.cFileHdr.f_opthdr = OPTHDR_SIZE;
  coff.cOptHdr = opthdr{0, 0, 0x844F, 8, 8};
  std::istringstream lines(description);
  std::string line;
  std::vector<PendingCall> calls;
  while (std::getline(lines, line)) {
    // std::min turns npos, meaning no '#', into the full length, so nothing is erased.
    line.erase(std::min(line.find('#'), line.size()));
    std::istringstream words(line);
    std::string what;
    // Blank and comment-only lines are skipped.
    if (!(words >> what)) continue;
    if (what == "proc") {
      std::string code;
      words >> code;
      coff.cOptHdr.proc_type = number(code);
    } else if (what == "generic") {
      coff.cFileHdr.f_flags |= F_GENERIC;
    } else if (what == "section") {
      addSection(coff, words);
    } else if (what == "symbol") {
      addSymbol(coff, words, calls);
    } else {
      throw std::invalid_argument("record " + what);
    }
  }
  // Runs after every line has been read, so a callee may be declared after its caller.
  resolveCalls(coff, calls);
  return coff;
}

void writeObject(const std::string& path, const std::string& description) {
  Coff coff = buildObject(description, path);
  // preWrite runs before write; a failed write fails the calling test and reports the path.
  coff.preWrite();
  ASSERT_TRUE(coff.write()) << path;
}

}  // namespace linkertest
