#include "converters/cod/codrecords.h"

#include <cstring>

#include "platform/assert.h"

namespace cod {

namespace {

const char* const kSymbolTypeNames[NUM_SYMBOL_TYPES] = {
#define SYMBOL_TYPE(name) #name,
#include "converters/cod/symboltypes.def"
#undef SYMBOL_TYPE
};

template <class Record>
void encodeFields(const Record& record, uint8_t* out) {
  FieldWriter io(out);
  Record::fields(record, io);
}

template <class Record>
Record decodeFields(const uint8_t* in) {
  Record record;
  FieldReader io(in);
  Record::fields(record, io);
  return record;
}

// The fixed-size makers hand on every slot that holds a record.
template <class Record, class Taken>
void makeFixed(Block& block, void (*hook)(void*, Record&), void* context, Taken taken) {
  for (size_t slot = 0; slot + Record::SIZE <= BLOCK_SIZE; slot += Record::SIZE) {
    Record record = Record::decode(block.bytes + slot);
    if (taken(record)) hook(context, record);
  }
}

std::string textUpToNul(const uint8_t* p, size_t length) {
  size_t n = 0;
  while (n < length && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

}  // namespace

const char* symbolTypeName(int code) {
  return code >= 0 && code < NUM_SYMBOL_TYPES ? kSymbolTypeNames[code] : nullptr;
}

int storeText(int8_t& length, char* field, int capacity, const std::string& text) {
  int n = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(capacity)));
  std::memset(field, 0, static_cast<size_t>(capacity));
  std::memcpy(field, text.data(), static_cast<size_t>(n));
  length = static_cast<int8_t>(n);
  return n;
}

std::string textOf(int length, const char* field, int capacity) {
  int n = 0;
  while (n < length && n < capacity && field[n] != 0) ++n;
  return std::string(field, static_cast<size_t>(n));
}

// Block ----------------------------------------------------------------------

Block::Block() { std::memset(bytes, 0, sizeof bytes); }

bool Block::operator<(const Block& other) const {
  return std::memcmp(bytes, other.bytes, sizeof bytes) < 0;
}

bool Block::operator==(const Block& other) const {
  return std::memcmp(bytes, other.bytes, sizeof bytes) == 0;
}

// Directory ------------------------------------------------------------------

template <class Self, class Io>
void Directory::fields(Self& d, Io& io) {
  for (auto& entry : d.Index) io.s16(entry);
  io.s8(d.SourceLen);
  io.chars(d.Source, 63);
  io.s8(d.DateLen);
  io.chars(d.Date, 7);
  io.s16(d.Time);
  io.s8(d.VersionLen);
  io.chars(d.Version, 19);
  io.s8(d.CompilerLen);
  io.chars(d.Compiler, 11);
  io.s8(d.NoticeLen);
  io.chars(d.Notice, 63);
  io.s16(d.SymTab);
  io.s16(d.SymEnd);
  io.s16(d.NamTab);
  io.s16(d.NamEnd);
  io.s16(d.LineTab);
  io.s16(d.LineEnd);
  io.s8(d.AddrSize);
  io.s16(d.HighAddr);
  io.s16(d.NextDir);
  io.s16(d.MemMapOfs);
  io.s16(d.MemMapEnd);
  io.s16(d.LocalVars);
  io.s16(d.LocalEnd);
  io.s16(d.CodType);
  io.s8(d.ProcessorLen);
  io.chars(d.Processor, 8);
  io.s16(d.LSymTab);
  io.s16(d.LSymEnd);
  io.s16(d.MessTab);
  io.s16(d.MessEnd);
  // The block holds 42 spare bytes; the 43rd exists only in memory.
  for (int i = 0; i < 42; ++i) io.s8(d.Spare[i]);
}

Directory::Directory() { CodType = 1; }

void Directory::encode(uint8_t* block) const {
  FieldWriter io(block);
  fields(*this, io);
}

void Directory::decode(const uint8_t* block) {
  FieldReader io(block);
  fields(*this, io);
}

// Symbol ---------------------------------------------------------------------

Symbol::Symbol() : NameLen(0), SymbolType(0), SymbolValue(0) { std::memset(Name, 0, sizeof Name); }

Symbol::Symbol(const std::string& name, SymbolTypes type, int16_t value)
    : SymbolType(static_cast<uint8_t>(type)), SymbolValue(value) {
  size_t len = name.size();
  TC_ASSERT_IN("src/Cod", len <= MAX_LENGTH);
  storeText(NameLen, Name, MAX_LENGTH, name);
}

Symbol::Symbol(const Symbol& other) { init(other); }

Symbol& Symbol::operator=(const Symbol& other) {
  if (this != &other) init(other);
  return *this;
}

// Only the characters that the length byte counts are copied; the rest of
// the copy's name field is 0.
void Symbol::init(const Symbol& other) {
  NameLen = other.NameLen;
  std::memset(Name, 0, sizeof Name);
  if (NameLen > 0) std::memcpy(Name, other.Name, std::min<size_t>(NameLen, MAX_LENGTH));
  SymbolType = other.SymbolType;
  SymbolValue = other.SymbolValue;
}

void Symbol::encode(uint8_t* out) const { encodeFields(*this, out); }
Symbol Symbol::decode(const uint8_t* in) { return decodeFields<Symbol>(in); }

void Symbol::maker(Block& block, void (*hook)(void*, Symbol&), void* context) {
  makeFixed(block, hook, context, [](const Symbol& s) { return s.NameLen != 0; });
}

// SourceName -----------------------------------------------------------------

SourceName::SourceName() : FileNameLen(0) { std::memset(FileName, 0, sizeof FileName); }

SourceName::SourceName(const std::string& path) {
  size_t len = path.size();
  TC_ASSERT_IN("src/Cod", len < MAX_LENGTH);
  storeText(FileNameLen, FileName, MAX_LENGTH, path);
}

SourceName::SourceName(const SourceName& other) { init(other); }

SourceName& SourceName::operator=(const SourceName& other) {
  if (this != &other) init(other);
  return *this;
}

void SourceName::init(const SourceName& other) {
  FileNameLen = other.FileNameLen;
  std::memset(FileName, 0, sizeof FileName);
  if (FileNameLen > 0)
    std::memcpy(FileName, other.FileName, std::min<size_t>(FileNameLen, MAX_LENGTH));
}

void SourceName::encode(uint8_t* out) const { encodeFields(*this, out); }
SourceName SourceName::decode(const uint8_t* in) { return decodeFields<SourceName>(in); }

void SourceName::maker(Block& block, void (*hook)(void*, SourceName&), void* context) {
  makeFixed(block, hook, context, [](const SourceName& s) { return s.FileNameLen != 0; });
}

// LineInfo and MemoryMap -----------------------------------------------------

void LineInfo::encode(uint8_t* out) const { encodeFields(*this, out); }
LineInfo LineInfo::decode(const uint8_t* in) { return decodeFields<LineInfo>(in); }

void LineInfo::maker(Block& block, void (*hook)(void*, LineInfo&), void* context) {
  makeFixed(block, hook, context, [](const LineInfo& l) {
    return l.FileNum != 0 || l.Line != 0 || l.CodeAddress != 0;
  });
}

void MemoryMap::encode(uint8_t* out) const { encodeFields(*this, out); }
MemoryMap MemoryMap::decode(const uint8_t* in) { return decodeFields<MemoryMap>(in); }

void MemoryMap::maker(Block& block, void (*hook)(void*, MemoryMap&), void* context) {
  makeFixed(block, hook, context, [](const MemoryMap& m) { return m.Start != 0 || m.Last != 0; });
}

// LongSymbol -----------------------------------------------------------------

void LongSymbol::encode(uint8_t* out) const {
  size_t n = static_cast<uint8_t>(NameLen);
  out[0] = static_cast<uint8_t>(NameLen);
  std::memset(out + 1, 0, n);
  std::memcpy(out + 1, Name.data(), std::min(n, Name.size()));
  putLe16(out + 1 + n, static_cast<uint16_t>(Type));
  putBe32(out + 3 + n, static_cast<uint32_t>(Value));
}

void LongSymbol::maker(Block& block, void (*hook)(void*, LongSymbol&), void* context) {
  size_t offset = 0;
  while (offset < BLOCK_SIZE) {
    int8_t length = static_cast<int8_t>(block.bytes[offset]);
    if (length <= 0) break;
    size_t n = static_cast<size_t>(length);
    if (offset + n + 7 > BLOCK_SIZE) break;
    const uint8_t* p = block.bytes + offset;
    LongSymbol symbol;
    symbol.NameLen = length;
    symbol.Name = textUpToNul(p + 1, n);
    symbol.Type = static_cast<int16_t>(getLe16(p + 1 + n));
    symbol.Value = static_cast<int32_t>(getBe32(p + 3 + n));
    offset += n + 7;
    hook(context, symbol);
  }
}

// LocalGroup -----------------------------------------------------------------

namespace {
const char kLocalMark[] = "__LOCAL";
}

void LocalGroup::encodeHeader(uint8_t* out) const {
  std::memset(out, 0, RECORD_SIZE);
  out[0] = 7;
  std::memcpy(out + 1, kLocalMark, 7);
  putLe32(out + 8, static_cast<uint32_t>(StartAddr));
  putLe32(out + 12, static_cast<uint32_t>(EndAddr));
}

void LocalGroup::maker(Block& block, void (*hook)(void*, LocalGroup&), void* context) {
  LocalGroup open;
  bool readAny = false;
  for (size_t slot = 0; slot < BLOCK_SIZE; slot += RECORD_SIZE) {
    const uint8_t* p = block.bytes + slot;
    std::string name = textUpToNul(p + 1, 7);
    if (name.empty()) break;
    if (name == kLocalMark) {
      if (slot != 0) hook(context, open);
      open.StartAddr = static_cast<int32_t>(getLe32(p + 8));
      open.EndAddr = static_cast<int32_t>(getLe32(p + 12));
      open.Symbols.clear();
    } else {
      open.Symbols.push_back(Symbol::decode(p));
    }
    readAny = true;
  }
  if (readAny) hook(context, open);
}

// DebugMsg -------------------------------------------------------------------

void DebugMsg::encode(uint8_t* out) const {
  size_t n = static_cast<uint8_t>(MsgLen);
  putBe32(out, static_cast<uint32_t>(Address));
  out[4] = static_cast<uint8_t>(Type);
  out[5] = static_cast<uint8_t>(MsgLen);
  std::memset(out + 6, 0, n);
  std::memcpy(out + 6, Msg.data(), std::min(n, Msg.size()));
}

void DebugMsg::maker(Block& block, void (*hook)(void*, DebugMsg&), void* context) {
  size_t offset = 0;
  while (offset + 6 <= BLOCK_SIZE) {
    const uint8_t* p = block.bytes + offset;
    int8_t length = static_cast<int8_t>(p[5]);
    if (length <= 0) break;
    size_t n = static_cast<size_t>(length);
    if (offset + 6 + n > BLOCK_SIZE) break;
    DebugMsg msg;
    msg.Address = static_cast<int32_t>(getBe32(p));
    msg.Type = static_cast<char>(p[4]);
    msg.MsgLen = length;
    msg.Msg = textUpToNul(p + 6, n);
    offset += 6 + n;
    hook(context, msg);
  }
}

}  // namespace cod
