// The output object's section bytes: every input piece at the place where
// it was loaded, the program-memory images of initialised data and of the
// initialisation table, and the stack.
#include <cstring>
#include <iostream>

#include "LanguageToolShared/mginst.h"
#include "linker/linker.h"
#include "objfile/debug.h"
#include "platform/assert.h"

namespace {

// Grows `data` with zero bytes to `size` bytes.
void growTo(Data& data, uint64_t size) {
  if (size > data.size()) data.append(Data(uint32_t(size - data.size())));
}

}  // namespace

uint16_t Linker::bytesPerLocation(MemType type) const {
  TC_ASSERT_IN("src/Linker", type == rom || type == ram);
  uint16_t width = type == rom ? cRomWidthBits : cRamWidthBits;
  TC_ASSERT_IN("src/Linker", width != 0);
  return uint16_t((width + 7) / 8);
}

// The bytes as program memory holds them: a copy where a program word is
// whole bytes, otherwise one RETLW word per byte.
static Data programImage(const Data& bytes, uint32_t imageSize, InstSet set) {
  if (imageSize == bytes.size()) return bytes;
  Data image(imageSize);
  for (uint32_t k = 0; k < bytes.size() && 2 * k + 1 < imageSize; ++k) {
    uint16_t word = 0;
    setInstType(&word, RETLW, set);
    setOperandOne(&word, bytes.bytes()[k], set);
    Linker::patch(image, 2 * k, word, 0, 0, 16);
  }
  return image;
}

bool Linker::buildOutputRawData(std::string&) {
  for (const auto& scn : cScnSize) cOutput.cRawData[scn.first] = Data(uint32_t(scn.second));

  for (Coff* coff : cCoff) {
    for (const auto& scn : coff->cScnNum) {
      const std::string& name = scn.second;
      auto type = cScnType.find(name);
      if (type != cScnType.end() && type->second == Coff::SCN_UDATA) continue;
      auto mem = cScnMem.find(name);
      TC_ASSERT_IN("src/Linker", mem != cScnMem.end());
      const Memory& memory = *mem->second;
      uint32_t allocStart = memory.getAllocatedStart(name);
      uint32_t loadStart = memory.getLoadedStart(coff->cFileName, name);
      uint64_t size = memory.getLoadedSize(coff->cFileName, name);
      auto raw = coff->cRawData.find(name);
      uint32_t have = raw == coff->cRawData.end() ? 0 : raw->second.size();
      TC_ASSERT_IN("src/Linker", size == have);
      if (size == 0) continue;
      uint64_t startByte = uint64_t(bytesPerLocation(memory.type())) * (loadStart - allocStart);
      // A piece after one of odd length starts on the next whole location,
      // so it may end past the sum of the pieces' bytes: the section then
      // takes the bytes of the locations it occupies.
      Data& out = cOutput.cRawData[name];
      growTo(out, startByte + size);
      std::memcpy(out.bytes() + startByte, raw->second.bytes(), size);
      if (Debug("Linker::buildRawData"))
        std::cout << "Linker::buildRawData() - '" << coff->cFileName << "', '" << name << "', "
                  << size << " bytes at byte " << startByte << '\n';
    }
  }

  for (const auto& scn : cScnSize) {
    auto type = cScnType.find(scn.first);
    if (type == cScnType.end() || type->second != Coff::SCN_IDATA) continue;
    const Data& bytes = cOutput.cRawData[scn.first];
    cOutput.cRawData[getInitImageName(scn.first)] =
        programImage(bytes, getInitImageSize(bytes.size()), cInstSet);
  }

  cOutput.cRawData[cInitTableName] =
      programImage(cInitTable, getInitImageSize(cInitTable.size()), cInstSet);
  if (cHasStackDesc) cOutput.cRawData[cStackName] = Data(cStackDesc.getSize());
  return true;
}
