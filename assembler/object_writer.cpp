#include "assembler/object_writer.h"

#include <array>
#include <cctype>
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
#include "platform/path.h"

namespace ostrel {

namespace {

constexpr size_t kFileHeaderSize = 20;
constexpr size_t kOptionalHeaderSize = 16;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kRelocationSize = 12;
constexpr size_t kLineSize = 16;
constexpr size_t kSymbolSize = 18;

using SymbolEntry = std::array<uint8_t, kSymbolSize>;

enum StorageClass : uint8_t {
  kClassExternal = 2,
  kClassStatic = 3,
  kClassLabel = 6,
  kClassFile = 103,
  kClassEof = 107,
  kClassList = 108,
  kClassSection = 109,
};

struct ObjectWriter {
  std::string path;
  std::FILE* file = nullptr;
  std::vector<SymbolEntry> symbols;
  std::string strings;  // the string table after its length field
  // The name field of each section header, by the section symbol's index.
  std::map<int32_t, std::array<uint8_t, 8>> sectionNames;
};

ObjectWriter object;

class Bytes {
 public:
  void u8(uint32_t v) { bytes_.push_back(static_cast<uint8_t>(v)); }
  void u16(uint32_t v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(uint32_t v) {
    u16(v);
    u16(v >> 16);
  }
  void raw(const uint8_t* p, size_t n) { bytes_.insert(bytes_.end(), p, p + n); }
  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

void put16(uint8_t* at, uint32_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* at, uint32_t v) {
  put16(at, v);
  put16(at + 2, v >> 16);
}

uint32_t stringTableSize() { return static_cast<uint32_t>(4 + object.strings.size()); }

uint32_t appendString(const std::string& text) {
  uint32_t offset = stringTableSize();
  object.strings += text;
  object.strings += '\0';
  return offset;
}

// The 8-byte name field: short names inline, longer ones in the string table.
void writeSymbolName(uint8_t* field, const std::string& name) {
  std::memset(field, 0, 8);
  if (name.size() < 8)
    std::memcpy(field, name.data(), name.size());
  else
    put32(field + 4, appendString(name));
}

int32_t addEntry(const std::string& name, uint32_t value, int16_t section, uint8_t storageClass, uint8_t aux) {
  SymbolEntry e{};
  writeSymbolName(e.data(), name);
  put32(&e[8], value);
  put16(&e[12], static_cast<uint16_t>(section));
  e[16] = storageClass;
  e[17] = aux;
  object.symbols.push_back(e);
  return static_cast<int32_t>(object.symbols.size() - 1);
}

bool objectRunPass1() { return State.ObjectMode && State.FirstPass && object.file; }

void fileHeader(Bytes& out, uint32_t sections, uint32_t symbolPointer) {
  const ObjectProcessor& p = SelectedObjectProcessor();
  out.u16(0x1234);
  out.u16(sections);
  out.u32(ObjectTimeStamp());
  out.u32(symbolPointer);
  out.u32(static_cast<uint32_t>(object.symbols.size()));
  out.u16(kOptionalHeaderSize);
  out.u16(p.coreFamily ? 0x8000 : 0);
  out.u16(0x5678);
  out.u16(1);
  out.u32(p.typeCode & 0xFFFF);
  out.u32(p.programWidth);
  out.u32(p.dataWidth);
}

bool hasRawData(const SectionRecord& s) { return s.Size != 0 && !(s.Flags & kSectionBss); }

// A count that does not fit its 16-bit header field is refused, not wrapped.
bool countsFit() {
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
  size_t headers = kFileHeaderSize + kOptionalHeaderSize + kSectionHeaderSize * sections.size();
  std::vector<uint32_t> dataAt, relocAt, linesAt;
  size_t at = headers;
  for (const auto& s : sections) {
    dataAt.push_back(static_cast<uint32_t>(at));
    if (hasRawData(*s)) at += s->Data.size();
  }
  for (const auto& s : sections) {
    relocAt.push_back(static_cast<uint32_t>(at));
    at += s->Relocations.size() * kRelocationSize;
  }
  for (const auto& s : sections) {
    linesAt.push_back(static_cast<uint32_t>(at));
    at += s->Lines.size() * kLineSize;
  }
  Bytes out;
  fileHeader(out, static_cast<uint32_t>(sections.size()), static_cast<uint32_t>(at));
  for (size_t i = 0; i < sections.size(); ++i) {
    const SectionRecord& s = *sections[i];
    out.raw(object.sectionNames[s.SymbolIndex].data(), 8);
    out.u32(s.Address);
    out.u32(s.Address);
    out.u32(s.Size);
    out.u32(hasRawData(s) ? dataAt[i] : 0);
    out.u32(s.Relocations.empty() ? 0 : relocAt[i]);
    out.u32(s.Lines.empty() ? 0 : linesAt[i]);
    out.u16(static_cast<uint32_t>(s.Relocations.size()));
    out.u16(static_cast<uint32_t>(s.Lines.size()));
    out.u32(s.Flags);
    // The section symbol's auxiliary entry carries the final counts.
    uint8_t* aux = object.symbols[static_cast<size_t>(s.SymbolIndex) + 1].data();
    std::memset(aux, 0, kSymbolSize);
    put32(aux, s.Size);
    put16(aux + 4, static_cast<uint32_t>(s.Relocations.size()));
    put16(aux + 6, static_cast<uint32_t>(s.Lines.size()));
  }
  for (const auto& s : sections)
    if (hasRawData(*s)) out.raw(s->Data.data(), s->Data.size());
  for (const auto& s : sections)
    for (const RelocationEntry& r : s->Relocations) {
      out.u32(r.Address);
      out.u32(static_cast<uint32_t>(r.SymbolIndex));
      out.u16(static_cast<uint16_t>(r.Offset));
      out.u16(r.Type);
    }
  for (const auto& s : sections)
    for (const LineEntry& l : s->Lines) {
      out.u32(static_cast<uint32_t>(l.FileSymbol));
      out.u16(l.Line);
      out.u32(l.Address);
      out.u16(0);
      out.u32(0);
    }
  for (const SymbolEntry& e : object.symbols) out.raw(e.data(), e.size());
  out.u32(stringTableSize());
  out.raw(reinterpret_cast<const uint8_t*>(object.strings.data()), object.strings.size());
  return out;
}

}  // namespace

// The run's start as true seconds since 1970, the same in every zone.
uint32_t ObjectTimeStamp() { return static_cast<uint32_t>(RunStartTime()); }

void OpenObjectFile(const std::string& name) {
  object = ObjectWriter();
  ResetSections();
  object.path = name;
  object.file = std::fopen(name.c_str(), "wb");
  if (!object.file) {
    ReportError(105, "object file \"" + name + "\"");
    FatalOpenError(name, "object file");
  }
}

int32_t AddSymbol(const std::string& name, uint8_t kind, int32_t value) {
  if (!State.ObjectMode || !object.file) return 0;
  const SectionRecord* section = State.CurrentSection;
  if (!section && kind != kExternal) {
    ReportError(150);
    return 0;
  }
  int16_t number = kind == kExternal ? 0 : section->Number;
  uint8_t storageClass;
  if (kind == kExternal || kind == kGlobal)
    storageClass = kClassExternal;
  else if (kind == kSection)
    storageClass = kClassSection;
  else
    storageClass = (section->Flags & (kSectionData | kSectionBss)) ? kClassStatic : kClassLabel;
  // A section's header names it before its symbol does: a long name is in
  // the string table twice.
  std::array<uint8_t, 8> headerName{};
  if (kind == kSection) writeSymbolName(headerName.data(), name);
  int32_t index = addEntry(name, static_cast<uint32_t>(value), number, storageClass, kind == kSection ? 1 : 0);
  if (kind == kSection) object.sectionNames[index] = headerName;
  if (kind == kSection) object.symbols.push_back(SymbolEntry{});
  return index;
}

void MakeSymbolExternal(int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < object.symbols.size())
    object.symbols[static_cast<size_t>(index)][16] = kClassExternal;
}

void WriteFileSymbol(SourceFileRecord& file) {
  if (!objectRunPass1()) return;
  file.FileSymbolIndex = static_cast<int32_t>(object.symbols.size());
  addEntry(".file", 0, -2, kClassFile, 1);
  SymbolEntry aux{};
  put32(&aux[0], stringTableSize());
  put32(&aux[4], State.RefLine);
  object.symbols.push_back(aux);
  appendString(file.Name);
}

void WriteEofSymbol() {
  if (objectRunPass1()) addEntry(".eof", 0, -2, kClassEof, 0);
}


void WriteListSymbol() {
  if (objectRunPass1()) addEntry(".list", State.RefLine, -2, kClassList, 0);
}

void WriteNolistSymbol() {
  if (objectRunPass1()) addEntry(".nolist", State.RefLine, -2, kClassList, 0);
}

bool FinishObjectFile() {
  if (!object.file) return false;
  CloseSection();
  addEntry(".eof", 0, -2, kClassEof, 0);  // the main file's
  bool ok = countsFit();
  if (ok) {
    Bytes image = buildObject();
    ok = std::fwrite(image.bytes().data(), 1, image.size(), object.file) == image.size();
  }
  ok = std::fclose(object.file) == 0 && ok;
  object.file = nullptr;
  if (!ok) {
    RemoveFailedOutput(object.path);
    ShowErrorBox("Couldn't write object file \"" + object.path + "\".");
  }
  return ok;
}

void RemoveObjectFile() {
  if (object.file) {
    std::fclose(object.file);
    object.file = nullptr;
  }
  if (!object.path.empty()) RemoveFailedOutput(object.path);
}

}  // namespace ostrel
