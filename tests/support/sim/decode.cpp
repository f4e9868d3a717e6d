/*
 * Decodes each 16-bit instruction word through the database's functions only on its first request,
 * and keeps the result in a table indexed by the word itself.
 */
#include "tests/support/sim/decode.h"

#include <memory>

namespace sim {

const Decoded& decode(uint16_t word) {
  struct Entry {
    bool filled = false;
    Decoded decoded{};
  };
  static std::unique_ptr<Entry[]> table(new Entry[0x10000]);
  Entry& entry = table[word];
  // An invalid word is cached too, with every field but valid left zero.
  if (!entry.filled) {
    Decoded& d = entry.decoded;
    d.valid = isOpcodeValid(word, _DURNX);
    if (d.valid) {
      d.type = getInstType(word, _DURNX);
      d.twoWords = hasWord2(d.type, _DURNX);
      d.one = getOperandOne(word, _DURNX);
      d.two = getOperandTwo(word, _DURNX);
      d.three = getOperandThree(word, _DURNX);
    }
    entry.filled = true;
  }
  return entry.decoded;
}

}  // namespace sim
