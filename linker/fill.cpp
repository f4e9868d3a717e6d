// Program-memory fill: every hole of a CODEPAGE with FILL= becomes a code
// section ".fill_<n>" of the output whose bytes repeat the pattern.
#include <cctype>
#include <iostream>

#include "linker/linker.h"
#include "linker/strtab.h"
#include "objfile/debug.h"
#include "objfile/error.h"
#include "platform/assert.h"

namespace {

// Reads digits of `base` from `at` to the first other character, modulo 2^32.
uint32_t readNumber(const std::string& text, std::size_t at, std::size_t end, int base) {
  uint32_t value = 0;
  for (; at < end; ++at) {
    unsigned char c = static_cast<unsigned char>(text[at]);
    int digit = std::isdigit(c) ? c - '0' : std::isxdigit(c) ? std::tolower(c) - 'a' + 10 : 99;
    if (digit >= base) break;
    value = value * uint32_t(base) + uint32_t(digit);
  }
  return value;
}

// The pattern's bytes: each 16-bit value low byte first. A hexadecimal text
// holds one value per group of four digits; any other text one decimal value.
std::string fillPattern(const std::string& fill) {
  std::vector<uint16_t> values;
  if (fill.size() > 2 && (fill[1] == 'x' || fill[1] == 'X')) {
    TC_ASSERT_IN("src/Linker", (fill.size() - 2) % 4 == 0);
    for (std::size_t at = 2; at < fill.size(); at += 4)
      values.push_back(uint16_t(readNumber(fill, at, at + 4, 16)));
  } else {
    std::size_t at = 0;
    while (at < fill.size() && std::isspace(static_cast<unsigned char>(fill[at]))) ++at;
    bool negative = at < fill.size() && fill[at] == '-';
    if (at < fill.size() && (fill[at] == '-' || fill[at] == '+')) ++at;
    uint32_t value = readNumber(fill, at, fill.size(), 10);
    values.push_back(uint16_t(negative ? 0u - value : value));
  }
  std::string bytes;
  for (uint16_t value : values) {
    bytes += char(value & 0xFF);
    bytes += char(value >> 8);
  }
  return bytes;
}

}  // namespace

void Linker::buildOutputHoles() {
  for (const Memory& page : cCodePage)
    page.fillHoles([this](const std::string& memName, uint32_t first, uint32_t last,
                          const std::string& fill) { buildOutputHole(memName, first, last, fill); });
}

void Linker::buildOutputHole(const std::string& memName, uint32_t first, uint32_t last,
                             const std::string& fill) {
  std::string name = ".fill_" + std::to_string(++cFillCount);
  cOutput.cScnNum[int32_t(cOutput.cScnNum.size()) + 1] = name;
  if (Debug("Linker::buildOutputHole"))
    std::cout << "Linker::buildOutputHole() - '" << name << "' in '" << memName << "' 0x"
              << std::hex << first << " to 0x" << last << std::dec << '\n';

  std::string pattern = fillPattern(fill);
  uint64_t size = (uint64_t(last) - first + 1) * bytesPerLocation(rom);
  // A section's size is a 32-bit field; a hole beyond it cannot be written.
  if (size > 0xFFFFFFFFu)
    Error::report(Error::error, "Linker::BuildOutputHole()",
                  "Fill section '" + name + "' of memory '" + memName + "' would hold " +
                      std::to_string(size) + " bytes, more than a section can.",
                  true);
  Data data{uint32_t(size)};
  for (uint64_t k = 0; k < size; ++k) data.bytes()[k] = uint8_t(pattern[k % pattern.size()]);
  cOutput.cRawData[name] = data;
  if (size % pattern.size() != 0)
    Error::report(Error::warning, "Linker::BuildOutputHole()",
                  "Fill pattern for memory '" + memName + "' doesn't divide evenly into\n"
                  "          unused program locations.  Last value was truncated.",
                  false);

  // From the hundredth on a name no longer fits the header's eight bytes;
  // it goes into the string table so that the link does not end there.
  if (name.size() > 8) appendString(cOutput.cStrings, name);
  scnhdr& h = cOutput.cScnHdr[name];
  Coff::setName(h, cOutput.cStrings, name);
  h.s_paddr = first;
  h.s_vaddr = 0;
  Coff::setScnFlags(h, Coff::SCN_CODE, false, false, false);
}
