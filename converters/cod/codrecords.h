#pragma once
// The records of a COD debug file. A COD file is a sequence of 512-byte
// blocks: directories, then the program memory image and the record tables.
// The six fixed-size records (Directory, Block, Symbol, SourceName,
// LineInfo, MemoryMap) are stored byte for byte as their `fields` list
// walks them; LongSymbol, LocalGroup and DebugMsg are variable in size and
// are packed and parsed field by field.
//
// The bytes of every record, the text fields and the packing of records
// into blocks are defined here, inline, so that the assembler's COD writer
// shares them without linking the converter's library; reading records back
// (the makers) and printing them live in the converter.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <ostream>
#include <string>

#include "converters/cod/codbytes.h"
#include "converters/cod/symboltypes.h"
#include "platform/assert.h"

namespace cod {

constexpr size_t BLOCK_SIZE = 512;

// The name of a type code, or null for a code outside the table.
const char* symbolTypeName(int code);

class Block {
 public:
  Block() { std::memset(bytes, 0, sizeof bytes); }
  bool operator<(const Block& other) const { return std::memcmp(bytes, other.bytes, sizeof bytes) < 0; }
  bool operator==(const Block& other) const { return std::memcmp(bytes, other.bytes, sizeof bytes) == 0; }
  void print(std::ostream& out) const;

  uint8_t bytes[BLOCK_SIZE];
};

class Directory {
 public:
  Directory() { CodType = 1; }  // every other field 0
  // The 512 bytes of the directory block; the last Spare byte is not in it.
  void encode(uint8_t* block) const {
    FieldWriter io(block);
    fields(*this, io);
  }
  void decode(const uint8_t* block) {
    FieldReader io(block);
    fields(*this, io);
  }
  void print(std::ostream& out) const;

  template <class Self, class Io>
  static void fields(Self& d, Io& io) {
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

  int16_t Index[128]{};
  int8_t SourceLen{};
  char Source[63]{};
  int8_t DateLen{};
  char Date[7]{};
  int16_t Time{};
  int8_t VersionLen{};
  char Version[19]{};
  int8_t CompilerLen{};
  char Compiler[11]{};
  int8_t NoticeLen{};
  char Notice[63]{};
  int16_t SymTab{}, SymEnd{}, NamTab{}, NamEnd{}, LineTab{}, LineEnd{};
  int8_t AddrSize{};
  int16_t HighAddr{}, NextDir{}, MemMapOfs{}, MemMapEnd{}, LocalVars{}, LocalEnd{}, CodType{};
  int8_t ProcessorLen{};
  char Processor[8]{};
  int16_t LSymTab{}, LSymEnd{}, MessTab{}, MessEnd{};
  int8_t Spare[43]{};
};

// Stores at most `capacity` characters of text into a length byte and a
// character field (zero behind the text); returns the number stored.
inline int storeText(int8_t& length, char* field, int capacity, const std::string& text) {
  int n = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(capacity)));
  std::memset(field, 0, static_cast<size_t>(capacity));
  std::memcpy(field, text.data(), static_cast<size_t>(n));
  length = static_cast<int8_t>(n);
  return n;
}

// The text of a length byte and a character field: at most `capacity`
// characters, ending early at a 0 byte.
inline std::string textOf(int length, const char* field, int capacity) {
  int n = 0;
  while (n < length && n < capacity && field[n] != 0) ++n;
  return std::string(field, static_cast<size_t>(n));
}

// A fixed-size record's bytes, walked by its `fields` list.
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

class Symbol {
 public:
  static constexpr int MAX_LENGTH = 12;
  static constexpr size_t SIZE = 16;

  Symbol() : NameLen(0), SymbolType(0), SymbolValue(0) { std::memset(Name, 0, sizeof Name); }
  Symbol(const std::string& name, SymbolTypes type, int16_t value)
      : SymbolType(static_cast<uint8_t>(type)), SymbolValue(value) {
    size_t len = name.size();
    TC_ASSERT_IN("src/Cod", len <= MAX_LENGTH);
    storeText(NameLen, Name, MAX_LENGTH, name);
  }
  Symbol(const Symbol& other) { init(other); }
  Symbol& operator=(const Symbol& other) {
    if (this != &other) init(other);
    return *this;
  }
  // Only the characters that the length byte counts are copied; the rest of
  // the copy's name field is 0.
  void init(const Symbol& other) {
    NameLen = other.NameLen;
    std::memset(Name, 0, sizeof Name);
    if (NameLen > 0) std::memcpy(Name, other.Name, std::min<size_t>(NameLen, MAX_LENGTH));
    SymbolType = other.SymbolType;
    SymbolValue = other.SymbolValue;
  }

  std::string name() const { return textOf(NameLen, Name, MAX_LENGTH); }
  bool operator<(const Symbol& other) const { return name() < other.name(); }
  bool operator==(const Symbol& other) const { return name() == other.name(); }
  void print(std::ostream& out) const;

  void encode(uint8_t* out) const { encodeFields(*this, out); }
  static Symbol decode(const uint8_t* in) { return decodeFields<Symbol>(in); }
  static void maker(Block& block, void (*hook)(void*, Symbol&), void* context);

  template <class Self, class Io>
  static void fields(Self& s, Io& io) {
    io.s8(s.NameLen);
    io.chars(s.Name, MAX_LENGTH);
    io.u8(s.SymbolType);
    io.s16(s.SymbolValue);
  }

  int8_t NameLen;
  char Name[MAX_LENGTH];
  uint8_t SymbolType;
  int16_t SymbolValue;
};

class SourceName {
 public:
  static constexpr int MAX_LENGTH = 63;
  static constexpr size_t SIZE = 64;

  SourceName() : FileNameLen(0) { std::memset(FileName, 0, sizeof FileName); }
  explicit SourceName(const std::string& path) {  // at most 62 characters
    size_t len = path.size();
    TC_ASSERT_IN("src/Cod", len < MAX_LENGTH);
    storeText(FileNameLen, FileName, MAX_LENGTH, path);
  }
  SourceName(const SourceName& other) { init(other); }
  SourceName& operator=(const SourceName& other) {
    if (this != &other) init(other);
    return *this;
  }
  void init(const SourceName& other) {
    FileNameLen = other.FileNameLen;
    std::memset(FileName, 0, sizeof FileName);
    if (FileNameLen > 0) std::memcpy(FileName, other.FileName, std::min<size_t>(FileNameLen, MAX_LENGTH));
  }

  std::string name() const { return textOf(FileNameLen, FileName, MAX_LENGTH); }
  bool operator<(const SourceName& other) const { return name() < other.name(); }
  bool operator==(const SourceName& other) const { return name() == other.name(); }
  void print(std::ostream& out) const;

  void encode(uint8_t* out) const { encodeFields(*this, out); }
  static SourceName decode(const uint8_t* in) { return decodeFields<SourceName>(in); }
  static void maker(Block& block, void (*hook)(void*, SourceName&), void* context);

  template <class Self, class Io>
  static void fields(Self& s, Io& io) {
    io.s8(s.FileNameLen);
    io.chars(s.FileName, MAX_LENGTH);
  }

  int8_t FileNameLen;
  char FileName[MAX_LENGTH];
};

class LineInfo {
 public:
  static constexpr size_t SIZE = 6;

  LineInfo() : FileNum(0), Flags(0), Line(0), CodeAddress(0) {}
  LineInfo(int8_t fileNum, uint8_t flags, int16_t line, int16_t codeAddress)
      : FileNum(fileNum), Flags(flags), Line(line), CodeAddress(codeAddress) {}

  bool operator<(const LineInfo& o) const {
    return FileNum < o.FileNum || (FileNum == o.FileNum && Line < o.Line);
  }
  bool operator==(const LineInfo& o) const { return FileNum == o.FileNum && Line == o.Line; }
  void print(std::ostream& out) const;

  void encode(uint8_t* out) const { encodeFields(*this, out); }
  static LineInfo decode(const uint8_t* in) { return decodeFields<LineInfo>(in); }
  static void maker(Block& block, void (*hook)(void*, LineInfo&), void* context);

  template <class Self, class Io>
  static void fields(Self& s, Io& io) {
    io.s8(s.FileNum);
    io.u8(s.Flags);
    io.s16(s.Line);
    io.s16(s.CodeAddress);
  }

  int8_t FileNum;
  uint8_t Flags;
  int16_t Line;
  int16_t CodeAddress;
};

class MemoryMap {
 public:
  static constexpr size_t SIZE = 4;

  MemoryMap() : Start(0), Last(0) {}
  MemoryMap(int16_t start, int16_t last) : Start(start), Last(last) {}

  bool operator<(const MemoryMap& o) const { return Start < o.Start; }
  bool operator==(const MemoryMap& o) const { return Start == o.Start; }
  void print(std::ostream& out) const;

  void encode(uint8_t* out) const { encodeFields(*this, out); }
  static MemoryMap decode(const uint8_t* in) { return decodeFields<MemoryMap>(in); }
  static void maker(Block& block, void (*hook)(void*, MemoryMap&), void* context);

  template <class Self, class Io>
  static void fields(Self& s, Io& io) {
    io.s16(s.Start);
    io.s16(s.Last);
  }

  int16_t Start;
  int16_t Last;
};

// The longest name or message text that a length byte can carry.
constexpr int MAX_VARIABLE_TEXT = 127;

class LongSymbol {
 public:
  LongSymbol() : NameLen(0), Type(0), Value(0) {}

  bool operator<(const LongSymbol& o) const { return Name < o.Name; }
  bool operator==(const LongSymbol& o) const { return Name == o.Name; }
  void print(std::ostream& out) const;

  size_t recordSize() const { return 7 + static_cast<uint8_t>(NameLen); }
  // recordSize() bytes: the name, Type, and Value most significant byte first.
  void encode(uint8_t* out) const {
    size_t n = static_cast<uint8_t>(NameLen);
    out[0] = static_cast<uint8_t>(NameLen);
    std::memset(out + 1, 0, n);
    std::memcpy(out + 1, Name.data(), std::min(n, Name.size()));
    putLe16(out + 1 + n, static_cast<uint16_t>(Type));
    putBe32(out + 3 + n, static_cast<uint32_t>(Value));
  }
  static void maker(Block& block, void (*hook)(void*, LongSymbol&), void* context);

  int8_t NameLen;
  std::string Name;
  int16_t Type;
  int32_t Value;
};

class LocalGroup {
 public:
  static constexpr size_t RECORD_SIZE = 16;
  // The name of the record that opens a group.
  static constexpr char MARK[] = "__LOCAL";

  LocalGroup() : StartAddr(0), EndAddr(0) {}
  LocalGroup(int32_t startAddr, int32_t endAddr, const std::list<Symbol>& symbols)
      : StartAddr(startAddr), EndAddr(endAddr), Symbols(symbols) {}

  bool operator<(const LocalGroup& o) const { return StartAddr < o.StartAddr; }
  bool operator==(const LocalGroup& o) const { return StartAddr == o.StartAddr; }
  void print(std::ostream& out) const;

  // The 16-byte "__LOCAL" record.
  void encodeHeader(uint8_t* out) const {
    std::memset(out, 0, RECORD_SIZE);
    out[0] = 7;
    std::memcpy(out + 1, MARK, 7);
    putLe32(out + 8, static_cast<uint32_t>(StartAddr));
    putLe32(out + 12, static_cast<uint32_t>(EndAddr));
  }
  static void maker(Block& block, void (*hook)(void*, LocalGroup&), void* context);

  int32_t StartAddr;
  int32_t EndAddr;
  std::list<Symbol> Symbols;
};

class DebugMsg {
 public:
  DebugMsg() : Address(0), Type(0), MsgLen(0) {}
  DebugMsg(int32_t address, char type, int8_t msgLen, const std::string& msg)
      : Address(address), Type(type), MsgLen(msgLen), Msg(msg) {}

  bool operator<(const DebugMsg& o) const { return Address < o.Address; }
  bool operator==(const DebugMsg& o) const { return Address == o.Address && Msg == o.Msg; }
  void print(std::ostream& out) const;

  size_t recordSize() const { return 6 + static_cast<uint8_t>(MsgLen); }
  // recordSize() bytes: Address most significant byte first, Type, the text.
  void encode(uint8_t* out) const {
    size_t n = static_cast<uint8_t>(MsgLen);
    putBe32(out, static_cast<uint32_t>(Address));
    out[4] = static_cast<uint8_t>(Type);
    out[5] = static_cast<uint8_t>(MsgLen);
    std::memset(out + 6, 0, n);
    std::memcpy(out + 6, Msg.data(), std::min(n, Msg.size()));
  }
  static void maker(Block& block, void (*hook)(void*, DebugMsg&), void* context);

  int32_t Address;
  char Type;
  int8_t MsgLen;
  std::string Msg;
};

// Bytes that a block of the local-variable, long-symbol and debug-message
// tables keeps free after its last record; the fixed-size tables keep none.
constexpr size_t VARIABLE_RESERVE = 1;

// Packs records one after the other into blocks that start as 512 zero
// bytes; a record that would leave fewer than `reserve` bytes free in the
// current block opens the next one. Counting and packing both go through
// here, so block numbers laid out in advance always match the blocks written.
class BlockPacker {
 public:
  BlockPacker(std::list<Block>* blocks, size_t reserve) : blocks_(blocks), reserve_(reserve) {}

  // Space for the next record of `size` bytes; when only counting, the
  // space is scratch that no block keeps.
  uint8_t* add(size_t size) {
    if (count_ == 0) count_ = 1;
    if (used_ + size + reserve_ > BLOCK_SIZE) {
      if (blocks_) blocks_->push_back(current_);
      current_ = Block();
      used_ = 0;
      ++count_;
    }
    uint8_t* space = current_.bytes + used_;
    used_ += size;
    return space;
  }

  // Appends the last block when any record was added; gives the block count.
  int finish() {
    if (count_ > 0 && blocks_) blocks_->push_back(current_);
    return count_;
  }

 private:
  std::list<Block>* blocks_;
  size_t reserve_;
  Block current_;
  size_t used_ = 0;
  int count_ = 0;
};

}  // namespace cod
