/*
 * Encodes enhanced-core instruction words with the instruction database's setters. op fills one
 * word with only the operands its type takes. Each two-word helper pairs that word with a WORD2
 * word carrying the rest of the operand, and program joins the pieces in order.
 */
#include "tests/support/sim/words.h"

namespace sim::words {

namespace {

uint16_t secondWord(uint16_t field) {
  uint16_t word = 0;
  setInstType(&word, WORD2, _DURNX);
  setOperandOne(&word, field, _DURNX);
  return word;
}

}  // namespace

Words op(InstType type, uint16_t one, uint16_t two, uint16_t three) {
  uint16_t word = 0;
  setInstType(&word, type, _DURNX);
  if (hasOperandOne(type, _DURNX)) setOperandOne(&word, one, _DURNX);
  if (hasOperandTwo(type, _DURNX)) setOperandTwo(&word, two, _DURNX);
  if (hasOperandThree(type, _DURNX)) setOperandThree(&word, three, _DURNX);
  return {word};
}

Words movff(uint16_t source, uint16_t destination) {
  return {op(MOVFF, source)[0], secondWord(destination)};
}

Words call(uint32_t address, bool fast) {
  // Byte addresses are halved to word addresses. The second word holds that word address shifted
  // right by eight, so 0x10000 halves to 0x8000 and gives 0x80.
  return {op(CALL, static_cast<uint16_t>(address / 2), fast)[0], secondWord(static_cast<uint16_t>(address / 2 >> 8))};
}

Words jump(uint32_t address) {
  return {op(GOTO, static_cast<uint16_t>(address / 2))[0], secondWord(static_cast<uint16_t>(address / 2 >> 8))};
}

Words lfsr(uint16_t fsr, uint16_t value) {
  return {op(LFSR, fsr, static_cast<uint16_t>(value >> 8))[0], secondWord(value & 0xFF)};
}

Words program(std::initializer_list<Words> parts) {
  Words all;
  for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace sim::words
