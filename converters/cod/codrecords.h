#pragma once
// The records of a COD debug file. A COD file is a sequence of 512-byte
// blocks: directories, then the program memory image and the record tables.
// The six fixed-size records (Directory, Block, Symbol, SourceName,
// LineInfo, MemoryMap) are stored byte for byte as their `fields` list
// walks them; LongSymbol, LocalGroup and DebugMsg are variable in size and
// are packed and parsed field by field.
#include <cstddef>
#include <cstdint>
#include <list>
#include <ostream>
#include <string>

#include "converters/cod/codbytes.h"

namespace cod {

constexpr size_t BLOCK_SIZE = 512;

enum class SymbolTypes : uint8_t {
#define SYMBOL_TYPE(name) name,
#include "converters/cod/symboltypes.def"
#undef SYMBOL_TYPE
};
constexpr int NUM_SYMBOL_TYPES = 152;

// The name of a type code, or null for a code outside the table.
const char* symbolTypeName(int code);

class Block {
 public:
  Block();
  bool operator<(const Block& other) const;
  bool operator==(const Block& other) const;
  void print(std::ostream& out) const;

  uint8_t bytes[BLOCK_SIZE];
};

class Directory {
 public:
  Directory();  // every field 0, CodType 1
  void encode(uint8_t* block) const;   // the 512 bytes of the directory block
  void decode(const uint8_t* block);   // the last Spare byte is not in a block
  void print(std::ostream& out) const;

  template <class Self, class Io>
  static void fields(Self& d, Io& io);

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
int storeText(int8_t& length, char* field, int capacity, const std::string& text);
// The text of a length byte and a character field: at most `capacity`
// characters, ending early at a 0 byte.
std::string textOf(int length, const char* field, int capacity);

class Symbol {
 public:
  static constexpr int MAX_LENGTH = 12;
  static constexpr size_t SIZE = 16;

  Symbol();
  Symbol(const std::string& name, SymbolTypes type, int16_t value);
  Symbol(const Symbol& other);
  Symbol& operator=(const Symbol& other);
  void init(const Symbol& other);

  std::string name() const { return textOf(NameLen, Name, MAX_LENGTH); }
  bool operator<(const Symbol& other) const { return name() < other.name(); }
  bool operator==(const Symbol& other) const { return name() == other.name(); }
  void print(std::ostream& out) const;

  void encode(uint8_t* out) const;
  static Symbol decode(const uint8_t* in);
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

  SourceName();
  explicit SourceName(const std::string& path);  // at most 62 characters
  SourceName(const SourceName& other);
  SourceName& operator=(const SourceName& other);
  void init(const SourceName& other);

  std::string name() const { return textOf(FileNameLen, FileName, MAX_LENGTH); }
  bool operator<(const SourceName& other) const { return name() < other.name(); }
  bool operator==(const SourceName& other) const { return name() == other.name(); }
  void print(std::ostream& out) const;

  void encode(uint8_t* out) const;
  static SourceName decode(const uint8_t* in);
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

  void encode(uint8_t* out) const;
  static LineInfo decode(const uint8_t* in);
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

  void encode(uint8_t* out) const;
  static MemoryMap decode(const uint8_t* in);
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
  void encode(uint8_t* out) const;  // recordSize() bytes
  static void maker(Block& block, void (*hook)(void*, LongSymbol&), void* context);

  int8_t NameLen;
  std::string Name;
  int16_t Type;
  int32_t Value;
};

class LocalGroup {
 public:
  static constexpr size_t RECORD_SIZE = 16;

  LocalGroup() : StartAddr(0), EndAddr(0) {}
  LocalGroup(int32_t startAddr, int32_t endAddr, const std::list<Symbol>& symbols)
      : StartAddr(startAddr), EndAddr(endAddr), Symbols(symbols) {}

  bool operator<(const LocalGroup& o) const { return StartAddr < o.StartAddr; }
  bool operator==(const LocalGroup& o) const { return StartAddr == o.StartAddr; }
  void print(std::ostream& out) const;

  void encodeHeader(uint8_t* out) const;  // the 16-byte "__LOCAL" record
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
  void encode(uint8_t* out) const;  // recordSize() bytes
  static void maker(Block& block, void (*hook)(void*, DebugMsg&), void* context);

  int32_t Address;
  char Type;
  int8_t MsgLen;
  std::string Msg;
};

}  // namespace cod
