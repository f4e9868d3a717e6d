// Text dumps of a COD model and of each of its records.
#include <iomanip>
#include <ostream>

#include "converters/cod/cod.h"
#include "objfile/data.h"
#include "objfile/utmisc.h"

namespace cod {

namespace {

// Follows the record's fields with the type's name in angle brackets. A code the table has no name
// for, whether negative or at or past NUM_SYMBOL_TYPES, prints as "bad type".
std::ostream& typeText(std::ostream& out, int code) {
  const char* name = symbolTypeName(code);
  return out << ", <" << (name ? name : "bad type") << ">";
}

}  // namespace

void Directory::print(std::ostream& out) const {
  out << "Directory: " << std::endl;
  // Only non-zero Index slots are listed, each with its slot number, so an empty directory shows
  // no Index lines.
  for (int i = 0; i < 128; ++i)
    if (Index[i] != 0) out << "   Index[" << i << "]=" << Index[i] << std::endl;
  // The int8_t lengths are widened to int so they print as numbers, not characters. textOf stops
  // each text at its length byte, its field size or a 0 byte, whichever comes first, so a
  // SourceLen of 100 still prints at most 63 characters.
  out << "   SourceLen=" << int(SourceLen) << std::endl
      << "   Source=" << textOf(SourceLen, Source, 63) << std::endl
      << "   DateLen=" << int(DateLen) << std::endl
      << "   Date=" << textOf(DateLen, Date, 7) << std::endl
      << "   Time=" << Time << std::endl
      << "   VersionLen=" << int(VersionLen) << std::endl
      << "   Version=" << textOf(VersionLen, Version, 19) << std::endl
      << "   CompilerLen=" << int(CompilerLen) << std::endl
      << "   Compiler=" << textOf(CompilerLen, Compiler, 11) << std::endl
      << "   NoticeLen=" << int(NoticeLen) << std::endl
      << "   Notice=" << textOf(NoticeLen, Notice, 63) << std::endl
      << "   SymTab=" << SymTab << std::endl
      << "   SymEnd=" << SymEnd << std::endl
      << "   NamTab=" << NamTab << std::endl
      << "   NamEnd=" << NamEnd << std::endl
      << "   LineTab=" << LineTab << std::endl
      << "   LineEnd=" << LineEnd << std::endl
      << "   AddrSize=" << int(AddrSize) << std::endl
      << "   HighAddr=" << HighAddr << std::endl
      << "   NextDir=" << NextDir << std::endl
      << "   MemMapOfs=" << MemMapOfs << std::endl
      << "   MemMapEnd=" << MemMapEnd << std::endl
      << "   LocalVars=" << LocalVars << std::endl
      << "   LocalEnd=" << LocalEnd << std::endl
      << "   CodType=" << CodType << std::endl
      << "   ProcessorLen=" << int(ProcessorLen) << std::endl
      << "   Processor=" << textOf(ProcessorLen, Processor, 8) << std::endl
      << "   LSymTab=" << LSymTab << std::endl
      << "   LSymEnd=" << LSymEnd << std::endl
      << "   MessTab=" << MessTab << std::endl
      << "   MessEnd=" << MessEnd << std::endl
      << "   Spare=";
  // All 43 Spare bytes are listed, including the one that the encoded block does not hold.
  for (int8_t byte : Spare) out << int(byte) << ' ';
  out << std::endl;
}

void Block::print(std::ostream& out) const {
  out << "Block: " << "--sizeof(Block)=" << BLOCK_SIZE << std::endl;
  Data(BLOCK_SIZE, reinterpret_cast<const char*>(bytes)).print(out);
  out << std::endl;
}

void Symbol::print(std::ostream& out) const {
  // SymbolType is widened so the uint8_t code prints as a number. Each setw pads only the value
  // written right after it, because the stream resets its width after that insertion.
  out << "Symbol: " << "   NameLen=" << std::setw(3) << int(NameLen) << ",  Name=" << std::setw(13)
      << name() << ",  SymbolType=" << std::setw(3) << unsigned(SymbolType)
      << ",  SymbolValue=" << std::setw(4) << SymbolValue;
  typeText(out, SymbolType) << std::endl << std::endl;
}

void SourceName::print(std::ostream& out) const {
  out << "SourceName: " << "   FileNameLen=" << std::setw(3) << int(FileNameLen)
      << ",  FileName=" << name() << std::endl;
}

void LineInfo::print(std::ostream& out) const {
  // CodeAddress is passed on as its unsigned 16-bit pattern, so an address of -1 arrives as 65535
  // rather than as a sign-extended value.
  out << "LineInfo: " << "   FileNum=" << std::setw(3) << int(FileNum) << ",  Flags=" << std::setw(4)
      << hexPrint(Flags, 1) << ",  Line=" << std::setw(5) << Line << ",  CodeAddress=" << std::setw(5)
      << hexPrint(static_cast<uint16_t>(CodeAddress), 2) << std::endl;
}

void MemoryMap::print(std::ostream& out) const {
  out << "MemoryMap: " << "   Start=" << std::setw(5) << hexPrint(static_cast<uint16_t>(Start), 2)
      << ",  Last=" << std::setw(5) << hexPrint(static_cast<uint16_t>(Last), 2) << std::endl;
}

void LongSymbol::print(std::ostream& out) const {
  out << "LongSymbol: " << "   NameLen=" << std::setw(3) << int(NameLen) << ",  Type="
      << std::setw(3) << Type << ",  Value=" << std::setw(10)
      << hexPrint(static_cast<uint32_t>(Value), 4) << ",  Name= " << Name;
  typeText(out, Type) << std::endl << std::endl;
}

void LocalGroup::print(std::ostream& out) const {
  out << "LocalGroup----{" << std::endl
      << "   StartAddr=" << std::setw(10) << hexPrint(static_cast<uint32_t>(StartAddr), 4)
      << ",  EndAddr=" << std::setw(10) << hexPrint(static_cast<uint32_t>(EndAddr), 4) << std::endl;
  // The group's symbols print through Symbol::print, so each one sits between the braces and is
  // followed by a blank line.
  for (const Symbol& symbol : Symbols) symbol.print(out);
  out << "}----LocalGroup" << std::endl << std::endl;
}

void DebugMsg::print(std::ostream& out) const {
  // Type is a char and prints as a character, while MsgLen is widened so that its number prints.
  out << "DebugMsg: " << "   Address=" << std::setw(10) << hexPrint(static_cast<uint32_t>(Address), 4)
      << ",  Type=" << std::setw(3) << Type << ",  MsgLen=" << std::setw(3) << int(MsgLen)
      << ",  Msg= " << Msg << std::endl;
}

void Cod::print(std::ostream& out) {
  // Lists that come one per directory are headed with their index; the other tables print as bare
  // record lines.
  for (size_t i = 0; i < cDirectories.size(); ++i) {
    out << "Directory[" << i << "]=" << std::endl;
    cDirectories[i].print(out);
  }
  for (const Symbol& symbol : cShortSymbols) symbol.print(out);
  for (const SourceName& name : cSourceNames) name.print(out);
  // The reader pushes one line table and one memory map list per directory, so index i matches
  // Directory[i]. A directory without such a table shows only its heading.
  for (size_t i = 0; i < cLineInfoTable.size(); ++i) {
    out << "LineInfoTable[" << i << "]=" << std::endl;
    for (const LineInfo& line : cLineInfoTable[i]) line.print(out);
  }
  for (size_t i = 0; i < cMemoryMapList.size(); ++i) {
    out << "MemoryMapList[" << i << "]=" << std::endl;
    for (const MemoryMap& map : cMemoryMapList[i]) map.print(out);
  }
  for (const LongSymbol& symbol : cLongSymbols) symbol.print(out);
  for (const LocalGroup& group : cLocalGroups) group.print(out);
  for (const DebugMsg& msg : cDebugMsgs) msg.print(out);
  // Each map belongs to one directory and is keyed by Index slot, so "Code Index" is the slot
  // number, not the block number that the slot held.
  for (size_t i = 0; i < cRawDataMap.size(); ++i) {
    out << "RawDataMap[" << i << "]=" << std::endl;
    for (const auto& entry : cRawDataMap[i]) {
      out << "Code Index=" << entry.first << std::endl;
      entry.second.print(out);
    }
  }
}

}  // namespace cod
