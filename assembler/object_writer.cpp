/*
 * Gathers an object file's symbols and long names in memory while the passes run, then lays out
 * and writes the whole COFF-style image in a single write at the finish. OpenObjectFile resets the
 * one file-scope writer and the section list. AddSymbol and the .file/.eof/.list/.nolist writers
 * append symbol entries, and a section symbol reserves an empty auxiliary slot right behind
 * itself. FinishObjectFile closes the open section, adds the main file's .eof and checks the
 * 16-bit counts. buildObject then computes every file offset before emitting headers, raw data,
 * relocations, line numbers, symbols and strings. A failed write or close removes the file.
 */
#include "assembler/object_writer.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>

#include "assembler/device_table.h"
#include "assembler/messages.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"
#include "objfile/coff.h"
#include "platform/path.h"

namespace ostrel {

namespace {

// The optional header's magic and version stamp of the assembler's objects.
constexpr uint16_t kOptionalHeaderMagic = 0x5678;
constexpr uint16_t kOptionalHeaderVersion = 1;

// Everything one object file needs from OpenObjectFile to FinishObjectFile; OpenObjectFile
// replaces it whole.
struct ObjectWriter {
  std::string path;
  std::FILE* file = nullptr;
  std::vector<syment> symbols;
  std::string strings;  // the string table after its length field
  // The name field of each section header, by the section symbol's index.
  std::map<int32_t, scnhdr> sectionNames;
};

// The single writer of the run, read and changed by every function in this file.
ObjectWriter object;

// A growing byte buffer the image is built in; record copies a struct's bytes as they lie in
// memory, padding included, so header layout follows the struct definitions.
class Bytes {
 public:
  // Least significant byte first: 0x00000104 becomes 04 01 00 00.
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void raw(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  template <typename Record>
  void record(const Record& r) {
    raw(&r, sizeof r);
  }
  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// The whole string table's size, counting its own 4-byte length field, which is also the offset
// the next appended string will get: an empty table gives 4.
uint32_t stringTableSize() { return static_cast<uint32_t>(4 + object.strings.size()); }

// Returns where the text starts and appends it with a NUL: "longname1" added first lands at 4, and
// the next string lands at 14.
uint32_t appendString(const std::string& text) {
  uint32_t offset = stringTableSize();
  object.strings += text;
  object.strings += '\0';
  return offset;
}

// The 8-byte name field of a symbol or section header: short names inline,
// longer ones as four zero bytes and a string-table offset.
void writeName(char* field, const std::string& name) {
  // Zeroing pads a short name with NULs and gives a long name the four zero bytes that mark the
  // string-table form.
  std::memset(field, 0, 8);
  // Up to 7 characters stay inline; ".udata_acs" (10 characters) becomes an offset.
  if (name.size() < 8) {
    std::memcpy(field, name.data(), name.size());
  } else {
    uint32_t offset = appendString(name);
    std::memcpy(field + 4, &offset, sizeof offset);
  }
}

// Appends one entry and returns its index; only the aux count is stored, and callers push the
// auxiliary entries themselves.
int32_t addEntry(const std::string& name, uint32_t value, int16_t section, int8_t storageClass, int8_t aux) {
  syment e{};
  writeName(e._n_name, name);
  e.n_value = value;
  e.n_scnum = section;
  e.n_sclass = storageClass;
  e.n_numaux = aux;
  object.symbols.push_back(e);
  return static_cast<int32_t>(object.symbols.size() - 1);
}

// Debug entries are added only in pass 1 of an object run, so a later pass does not add them
// again.
bool objectRunPass1() { return State.ObjectMode && State.FirstPass && object.file; }

// The symbol count is read from object.symbols at this moment, so every symbol must be added
// before buildObject runs.
void fileHeader(Bytes& out, uint32_t sections, uint32_t symbolPointer) {
  const ObjectProcessor& p = SelectedObjectProcessor();
  filehdr h{};
  h.f_magic = COFF_MAGIC;
  h.f_nscns = static_cast<uint16_t>(sections);
  h.f_timdat = ObjectTimeStamp();
  h.f_symptr = symbolPointer;
  h.f_nsyms = static_cast<uint32_t>(object.symbols.size());
  h.f_opthdr = OPTHDR_SIZE;
  h.f_flags = p.coreFamily ? F_GENERIC : 0;
  opthdr o{};
  o.magic = kOptionalHeaderMagic;
  o.vstamp = kOptionalHeaderVersion;
  o.proc_type = p.typeCode & 0xFFFF;
  o.rom_width_bits = p.programWidth;
  o.ram_width_bits = p.dataWidth;
  out.record(h);
  out.record(o);
}

// Empty sections and BSS sections take no room in the file, and their header's data pointer is 0.
bool hasRawData(const SectionRecord& s) { return s.Size != 0 && !(s.Flags & STYP_BSS); }

// A count that does not fit its 16-bit header field is refused, not wrapped.
bool countsFit() {
  // Checked before anything is laid out, so an oversized section leaves nothing written.
  for (const auto& s : SectionList()) {
    if (s->Relocations.size() > 0xFFFF || s->Lines.size() > 0xFFFF) {
      ShowErrorBox("Section \"" + s->Name + "\" has too many relocations or line numbers for the object file.");
      return false;
    }
  }
  return true;
}

// The object file image: headers, raw data, relocations, line numbers,
// symbols and strings, in that order.
Bytes buildObject() {
  const auto& sections = SectionList();
  // The image begins with the file header, the optional header and one header per section; offsets
  // are computed next, in the same order the parts are later emitted.
  size_t headers = FILHSZ + OPTHDR_SIZE + SCNHSZ * sections.size();
  std::vector<uint32_t> dataAt, relocAt, linesAt;
  // Example: after headers of size H, a 100-byte text section with 3 relocations followed by a BSS
  // section gives data at H and H+100, relocations at H+100 and H+100+3*RELSZ, and line numbers
  // after those.
  size_t at = headers;
  for (const auto& s : sections) {
    dataAt.push_back(static_cast<uint32_t>(at));
    if (hasRawData(*s)) at += s->Data.size();
  }
  for (const auto& s : sections) {
    relocAt.push_back(static_cast<uint32_t>(at));
    at += s->Relocations.size() * RELSZ;
  }
  for (const auto& s : sections) {
    linesAt.push_back(static_cast<uint32_t>(at));
    at += s->Lines.size() * LINESZ;
  }
  Bytes out;
  // After the three loops, at is where the symbol table begins.
  fileHeader(out, static_cast<uint32_t>(sections.size()), static_cast<uint32_t>(at));
  for (size_t i = 0; i < sections.size(); ++i) {
    const SectionRecord& s = *sections[i];
    scnhdr h = object.sectionNames[s.SymbolIndex];
    h.s_paddr = s.Address;
    h.s_vaddr = s.Address;
    h.s_size = s.Size;
    h.s_scnptr = hasRawData(s) ? dataAt[i] : 0;
    // A section without relocations or line numbers points to 0 rather than to an offset shared
    // with the next part.
    h.s_relptr = s.Relocations.empty() ? 0 : relocAt[i];
    h.s_lnnoptr = s.Lines.empty() ? 0 : linesAt[i];
    h.s_nreloc = static_cast<uint16_t>(s.Relocations.size());
    h.s_nlnno = static_cast<uint16_t>(s.Lines.size());
    h.s_flags = s.Flags;
    out.record(h);
    // The section symbol's auxiliary entry carries the final counts.
    syment aux{};
    aux.aux.x_scn.x_scnlen = s.Size;
    aux.aux.x_scn.x_nreloc = h.s_nreloc;
    aux.aux.x_scn.x_nlinno = h.s_nlnno;
    // AddSymbol pushed an empty entry right after each section symbol; it is overwritten here with
    // the size and counts known only now.
    object.symbols[static_cast<size_t>(s.SymbolIndex) + 1] = aux;
  }
  for (const auto& s : sections)
    if (hasRawData(*s)) out.raw(s->Data.data(), s->Data.size());
  for (const auto& s : sections)
    for (const RelocationEntry& r : s->Relocations) {
      reloc e{};
      e.r_vaddr = r.Address;
      e.r_symndx = static_cast<uint32_t>(r.SymbolIndex);
      e.r_offset = r.Offset;
      e.r_type = r.Type;
      out.record(e);
    }
  for (const auto& s : sections)
    for (const LineEntry& l : s->Lines) {
      coff_lineno e{};
      e.l_srcndx = static_cast<uint32_t>(l.FileSymbol);
      e.l_lnno = l.Line;
      e.l_paddr = l.Address;
      out.record(e);
    }
  for (const syment& e : object.symbols) out.record(e);
  // The length field counts itself, matching the offsets appendString handed out.
  out.u32(stringTableSize());
  out.raw(object.strings.data(), object.strings.size());
  return out;
}

}  // namespace

// The run's start as true seconds since 1970, the same in every zone.
uint32_t ObjectTimeStamp() { return static_cast<uint32_t>(RunStartTime()); }

void OpenObjectFile(const std::string& name) {
  // Resetting both the writer and the sections makes a new object start with no symbols, strings
  // or sections.
  object = ObjectWriter();
  ResetSections();
  object.path = name;
  object.file = std::fopen(name.c_str(), "wb");
  if (!object.file) {
    // errno is saved before ReportError, which may change it.
    int error = errno;
    ReportError(105, "object file \"" + name + "\"");
    FatalOpenError(name, "object file", error);
  }
}

// Returns 0 when no object is being written, or when a non-external symbol has no current section
// (error 150).
int32_t AddSymbol(const std::string& name, uint8_t kind, int32_t value) {
  if (!State.ObjectMode || !object.file) return 0;
  const SectionRecord* section = State.CurrentSection;
  if (!section && kind != kExternal) {
    ReportError(150);
    return 0;
  }
  // An external symbol belongs to no section (number 0); the others take the current section's
  // number.
  int16_t number = kind == kExternal ? 0 : section->Number;
  int8_t storageClass;
  // Storage class: external and global symbols are C_EXT, section symbols C_SECTION, and other
  // labels C_STAT in data or BSS sections, otherwise C_LABEL.
  if (kind == kExternal || kind == kGlobal)
    storageClass = C_EXT;
  else if (kind == kSection)
    storageClass = C_SECTION;
  else
    storageClass = (section->Flags & (STYP_DATA | STYP_BSS)) ? C_STAT : C_LABEL;
  // A section's header names it before its symbol does: a long name is in
  // the string table twice.
  scnhdr headerName{};
  // For a section symbol, the header's name field is filled first, then the symbol, then an empty
  // auxiliary entry that buildObject fills in.
  if (kind == kSection) writeName(headerName._s_name, name);
  int32_t index = addEntry(name, static_cast<uint32_t>(value), number, storageClass, kind == kSection ? 1 : 0);
  if (kind == kSection) object.sectionNames[index] = headerName;
  if (kind == kSection) object.symbols.push_back(syment{});
  return index;
}

void MakeSymbolExternal(int32_t index) {
  // An index outside the table is ignored.
  if (index >= 0 && static_cast<size_t>(index) < object.symbols.size())
    object.symbols[static_cast<size_t>(index)].n_sclass = C_EXT;
}

void WriteFileSymbol(SourceFileRecord& file) {
  if (!objectRunPass1()) return;
  // The index is taken before the entry is appended, so it points at the .file entry itself.
  file.FileSymbolIndex = static_cast<int32_t>(object.symbols.size());
  addEntry(".file", 0, N_DEBUG, C_FILE, 1);
  syment aux{};
  // ".file" fits inline and adds no string, so this offset is exactly where appendString will put
  // the file name three lines below.
  aux.aux.x_file.x_offset = stringTableSize();
  aux.aux.x_file.x_incline = static_cast<uint32_t>(State.RefLine);
  object.symbols.push_back(aux);
  appendString(file.Name);
}

void WriteEofSymbol() {
  if (objectRunPass1()) addEntry(".eof", 0, N_DEBUG, C_EOF, 0);
}


void WriteListSymbol() {
  // The value is the current reference line; .list and .nolist share C_LIST and differ only in
  // name.
  if (objectRunPass1()) addEntry(".list", State.RefLine, N_DEBUG, C_LIST, 0);
}

void WriteNolistSymbol() {
  if (objectRunPass1()) addEntry(".nolist", State.RefLine, N_DEBUG, C_LIST, 0);
}

bool FinishObjectFile() {
  if (!object.file) return false;
  // The open section is closed before the section list is checked and laid out.
  CloseSection();
  // Added at the finish, outside the pass-1 check, so exactly one final .eof closes the main file.
  addEntry(".eof", 0, N_DEBUG, C_EOF, 0);  // the main file's
  bool ok = countsFit();
  OutputFailure failure;
  if (ok) {
    Bytes image = buildObject();
    // A short write is recorded as a failure.
    if (std::fwrite(image.bytes().data(), 1, image.size(), object.file) != image.size()) failure.note();
  }
  // The file is closed even when the counts did not fit, and a failed close counts as a failure
  // too.
  if (std::fclose(object.file) != 0) failure.note();
  object.file = nullptr;
  if (failure.failed) {
    ok = false;
    // A partial file is removed and the error box is shown; the result is then false.
    platform::removePartialOutput(object.path);
    WriteFailedBox("object file", object.path, failure.error);
  }
  return ok;
}

// Closes the file if it is still open, then deletes it by path; the path is empty when no object
// was ever opened.
void RemoveObjectFile() {
  if (object.file) {
    std::fclose(object.file);
    object.file = nullptr;
  }
  if (!object.path.empty()) platform::removePartialOutput(object.path);
}

}  // namespace ostrel
