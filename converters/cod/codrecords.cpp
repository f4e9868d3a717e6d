// Reading COD records back out of their blocks, and the names of the symbol
// types. The record bytes themselves are defined in codrecords.h.
#include "converters/cod/codrecords.h"


namespace cod {

namespace {

// Holds one string per SYMBOL_TYPE entry of symboltypes.def, in the file's order, each spelt as
// the entry's name.
const char* const kSymbolTypeNames[NUM_SYMBOL_TYPES] = {
#define SYMBOL_TYPE(name) #name,
#include "converters/cod/symboltypes.def"
#undef SYMBOL_TYPE
};

// The fixed-size makers hand on every slot that holds a record.
template <class Record, class Taken>
void makeFixed(Block& block, void (*hook)(void*, Record&), void* context, Taken taken) {
  // Slots are Record::SIZE apart, and a partial slot at the end is ignored: 512 bytes hold 32
  // Symbols or 85 LineInfos, the latter leaving 2 bytes unread. A slot the predicate rejects is
  // skipped and does not end the scan.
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

// Symbol ---------------------------------------------------------------------

void Symbol::maker(Block& block, void (*hook)(void*, Symbol&), void* context) {
  makeFixed(block, hook, context, [](const Symbol& s) { return s.NameLen != 0; });
}

// SourceName -----------------------------------------------------------------

void SourceName::maker(Block& block, void (*hook)(void*, SourceName&), void* context) {
  makeFixed(block, hook, context, [](const SourceName& s) { return s.FileNameLen != 0; });
}

// LineInfo and MemoryMap -----------------------------------------------------

void LineInfo::maker(Block& block, void (*hook)(void*, LineInfo&), void* context) {
  makeFixed(block, hook, context, [](const LineInfo& l) {
    // A line entry counts when its file number, line or address is non-zero; non-zero Flags alone
    // do not make it a record.
    return l.FileNum != 0 || l.Line != 0 || l.CodeAddress != 0;
  });
}

void MemoryMap::maker(Block& block, void (*hook)(void*, MemoryMap&), void* context) {
  makeFixed(block, hook, context, [](const MemoryMap& m) { return m.Start != 0 || m.Last != 0; });
}

// LongSymbol -----------------------------------------------------------------

void LongSymbol::maker(Block& block, void (*hook)(void*, LongSymbol&), void* context) {
  size_t offset = 0;
  while (offset < BLOCK_SIZE) {
    // A record is the signed length byte, n name bytes, a little-endian Type and a big-endian
    // Value, so a 5-character name takes 12 bytes, with Type at offset 6 and Value at 8. A length
    // byte of 0 or of 128 and up, or a record that would pass the block end, ends the scan.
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

void LocalGroup::maker(Block& block, void (*hook)(void*, LocalGroup&), void* context) {
  LocalGroup open;
  bool readAny = false;
  for (size_t slot = 0; slot < BLOCK_SIZE; slot += RECORD_SIZE) {
    const uint8_t* p = block.bytes + slot;
    std::string name = textUpToNul(p + 1, 7);
    if (name.empty()) break;
    // A __LOCAL record opens a new group and hands on the one before it, except at slot 0, where
    // nothing is open yet. Any other record is a symbol of the open group.
    if (name == LocalGroup::MARK) {
      if (slot != 0) hook(context, open);
      open.StartAddr = static_cast<int32_t>(getLe32(p + 8));
      open.EndAddr = static_cast<int32_t>(getLe32(p + 12));
      open.Symbols.clear();
    } else {
      open.Symbols.push_back(Symbol::decode(p));
    }
    readAny = true;
  }
  // The last group is handed on only when the block held any record, so a block whose first name
  // is empty yields nothing.
  if (readAny) hook(context, open);
}

// DebugMsg -------------------------------------------------------------------

void DebugMsg::maker(Block& block, void (*hook)(void*, DebugMsg&), void* context) {
  size_t offset = 0;
  // Each message is a big-endian 4-byte Address, a Type byte, a signed length byte and that many
  // text bytes, so 10 characters take 16 bytes. A length of 0 or below, or text that would pass
  // the block end, ends the scan.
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
