/*
 * Decodes, encodes, describes and disassembles instruction words by walking a Family's rows; the
 * first row whose mask-and-value test fits a word gives its type and shape. For the four known
 * families a FamilyIndex caches the first row of each type and, as words are met, the row each
 * word decodes to; any other table is scanned on every call. Unmatched words, types no row names
 * and operand indexes above 2 end in fail(). disasm writes into the family's own buffer, so its
 * result lasts until that family's next disasm.
 */
#include "LanguageToolShared/instcodec.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/assert.h"
#include "platform/text.h"

namespace instcodec {

void fail() { TC_ASSERT_IN("LanguageToolShared/mginst", 0); }

namespace {

// Linear and first match wins, so an earlier row shadows any later row whose pattern also fits;
// null when none fits.
const Row* scanWord(const Family& family, uint16_t word) {
  for (size_t i = 0; i < family.rowCount; ++i)
    if ((word & family.rows[i].mask) == family.rows[i].value) return &family.rows[i];
  return nullptr;
}

const Row* scanType(const Family& family, InstType type) {
  for (size_t i = 0; i < family.rowCount; ++i)
    if (family.rows[i].type == type) return &family.rows[i];
  return nullptr;
}

// A family's rows found without a walk: the first row of each type, made
// once, and the row each word decodes to, noted the first time the word is
// met. The words' table is shared by the threads of one process; a row is
// the same whoever notes it.
class FamilyIndex {
 public:
  explicit FamilyIndex(const Family& family)
      : family_(family), ofWord_(new std::atomic<int16_t>[kWords]()) {
    size_t types = size_t(kLastInstType) + 1;
    for (size_t i = 0; i < family.rowCount; ++i) types = std::max(types, size_t(family.rows[i].type) + 1);
    ofType_.assign(types, kUnknown);
    // Filled back to front so an earlier row overwrites a later one of the same type, matching
    // scanType; stored as position plus one so 0 stays kUnknown.
    for (size_t i = family.rowCount; i-- > 0;) ofType_[family.rows[i].type] = int16_t(i + 1);
  }

  const Row* ofType(InstType type) const {
    if (type >= ofType_.size() || ofType_[type] == kUnknown) return nullptr;
    return &family_.rows[ofType_[type] - 1];
  }

  const Row* ofWord(uint16_t word) {
    int16_t known = ofWord_[word].load(std::memory_order_relaxed);
    if (known == kUnknown) {
      const Row* row = scanWord(family_, word);
      // Words no row matches are stored as kNone, so they too skip the scan later; for ARLOX word
      // 0x006 the scan stops at TRIS in position 6 and stores 7.
      known = row ? int16_t(row - family_.rows + 1) : kNone;
      ofWord_[word].store(known, std::memory_order_relaxed);
    }
    return known == kNone ? nullptr : &family_.rows[known - 1];
  }

 private:
  static constexpr int16_t kUnknown = 0;  // otherwise a row's position plus one
  static constexpr int16_t kNone = -1;
  static constexpr size_t kWords = size_t{1} << 16;
  const Family& family_;
  std::vector<int16_t> ofType_;
  std::unique_ptr<std::atomic<int16_t>[]> ofWord_;
};

// The index of `known`, made at its first use, when `family` is that table.
template <const Family& known>
FamilyIndex* indexIfKnown(const Family& family) {
  // Function-local static: built on the first query of its set even when another table object is
  // passed, and initialised once across threads.
  static FamilyIndex index(known);
  return &family == &known ? &index : nullptr;
}

// The index of one of the four families; null for any other table.
FamilyIndex* indexOf(const Family& family) {
  switch (family.set) {
    case _BRINX: return indexIfKnown<kBrinxFamily>(family);
    case _CADEX: return indexIfKnown<kCadexFamily>(family);
    case _ARLOX: return indexIfKnown<kArloxFamily>(family);
    case _DURNX: return indexIfKnown<kDurnxFamily>(family);
  }
  return nullptr;
}

const Row* rowOfWord(const Family& family, uint16_t word) {
  FamilyIndex* index = indexOf(family);
  return index ? index->ofWord(word) : scanWord(family, word);
}

const Row& rowOfType(const Family& family, InstType type) {
  FamilyIndex* index = indexOf(family);
  const Row* row = index ? index->ofType(type) : scanType(family, type);
  if (row == nullptr) fail();
  return *row;
}

const Row& decode(const Family& family, uint16_t word) {
  const Row* row = rowOfWord(family, word);
  if (row == nullptr) fail();
  return *row;
}

const Operand& operandOf(const Shape& shape, unsigned index) {
  if (index > 2) fail();
  return shape.operands[index];
}

// Width is the field's all-ones mask after shifting, so an absent operand (width 0) reads as 0.
uint16_t field(const Operand& operand, uint16_t word) { return uint16_t((word >> operand.shift) & operand.width); }

// ",0x" before all but the first operand, then lowercase digits without
// leading zeros. Listings disassemble every word, so no printf here.
void appendHex(std::string& text, bool first, uint32_t value) {
  static const char kDigits[] = "0123456789abcdef";
  char digits[8];
  int n = 0;
  // A do-while so zero still writes one digit: 0 with first false appends ,0x0, and 0x1AB appends
  // ,0x1ab.
  do {
    digits[n++] = kDigits[value & 15];
    value >>= 4;
  } while (value);
  text += first ? "0x" : ",0x";
  while (n) text += digits[--n];
}

// The mnemonic, padded with blanks to a column of ten.
constexpr size_t kMnemonicColumn = 10;

uint32_t signExtend(uint32_t value, uint16_t width) {
  // Width is an all-ones mask, so (width + 1) / 2 is its top bit: 0xFF gives 0x80, and 0xFE
  // becomes 0xFFFFFFFE, which is -2 in disasm's wraparound arithmetic.
  uint32_t signBit = (uint32_t(width) + 1) >> 1;
  return (value & signBit) ? value | ~uint32_t(width) : value;
}

bool isSecondWord(const Family& family, uint16_t word) {
  const Row* row = rowOfWord(family, word);
  return family.secondWordType != kNoInstType && row != nullptr && row->type == family.secondWordType;
}

}  // namespace

InstType getInstType(const Family& family, uint16_t word) { return decode(family, word).type; }

int isOpcodeValid(const Family& family, uint16_t word) { return rowOfWord(family, word) != nullptr; }

uint16_t getOperand(const Family& family, uint16_t word, unsigned index) {
  return field(operandOf(*decode(family, word).shape, index), word);
}

void setInstType(const Family& family, uint16_t* word, InstType type) {
  // Bits outside the row's mask survive, so operand fields carry over: ARLOX 0x1A5 (XORWF) set to
  // MOVF gives (0x1A5 & ~0xFC0) | 0x200 = 0x225, still register 5, destination 1.
  const Row& row = rowOfType(family, type);
  *word = uint16_t((*word & ~row.mask) | row.value);
}

void setOperand(const Family& family, uint16_t* word, uint16_t value, unsigned index) {
  // The word must already decode to its intended type, since field positions come from that
  // decode; call setInstType first.
  const Operand& operand = operandOf(*decode(family, *word).shape, index);
  // Value bits beyond the width are dropped: 0x25 into a width-0x1F field stores 0x05, and a
  // width-0 operand changes nothing.
  uint16_t bits = uint16_t(operand.width << operand.shift);
  *word = uint16_t((*word & ~bits) | ((value & operand.width) << operand.shift));
}

int hasOperand(const Family& family, InstType type, unsigned index) {
  return operandOf(*rowOfType(family, type).shape, index).present;
}

int hasWord2(const Family& family, InstType type) { return rowOfType(family, type).shape->second.operand != 0; }

int getWord2Arg(const Family& family, InstType type) {
  const SecondWord& second = rowOfType(family, type).shape->second;
  return second.operand != 0 ? second.operand : family.word2ArgOfOneWordType;
}

int getOperandReloct(const Family& family, InstType type, unsigned index) {
  return operandOf(*rowOfType(family, type).shape, index).reloc;
}

int getWord2Reloct(const Family& family, InstType type) {
  const SecondWord& second = rowOfType(family, type).shape->second;
  return second.operand != 0 ? second.reloc : -1;
}

int mnemonic2type(const Family& family, const std::string& mnemonic, InstType* type) {
  for (size_t i = 0; i < family.rowCount; ++i) {
    if (platform::equalIgnoringAsciiCase(mnemonic, getInstName(family.rows[i].type))) {
      *type = family.rows[i].type;
      return 1;
    }
  }
  return 0;
}

const char* disasm(const Family& family, uint32_t address, uint16_t word, uint16_t word2, uint8_t* wordCount) {
  std::string& buffer = *family.disasmText;
  const Row& row = decode(family, word);
  const Shape& shape = *row.shape;
  buffer = getInstName(row.type);
  if (buffer.size() < kMnemonicColumn) buffer.append(kMnemonicColumn - buffer.size(), ' ');
  *wordCount = 1;
  bool first = true;
  for (unsigned i = 0; i < 3; ++i) {
    const Operand& operand = shape.operands[i];
    if (!operand.present) continue;
    uint32_t value = field(operand, word);
    if (shape.second.operand == i + 1) {
      if (!isSecondWord(family, word2)) {
        buffer += first ? "???" : ",???";
        first = false;
        continue;
      }
      *wordCount = 2;
      value = (value << shape.second.firstShift) | (uint32_t(word2 & shape.second.mask) << shape.second.shift);
      value *= shape.second.scale;
    } else if (i == 0 && shape.display == Display::RelativeTarget) {
      // Only operand one of a relative shape: address + 2 is the next instruction, and the offset
      // counts words, hence doubled.
      value = address + 2 + 2 * signExtend(value, operand.width);
    }
    appendHex(buffer, first, value);
    first = false;
  }
  return buffer.c_str();
}

}  // namespace instcodec
