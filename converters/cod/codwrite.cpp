// Writing a laid-out COD model: blocks go to the file strictly in the order
// in which preWrite numbered them, so block n lands at offset n * 512.
#include <cstdio>
#include <sstream>

#include "converters/cod/cod.h"
#include "converters/cod/runoutputs.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "platform/path.h"

namespace cod {

namespace {

void reportError(const std::string& origin, const std::string& text) {
  Error::report(Error::error, origin, text, false);
}

// A file that failed is closed and removed, so that no half-written COD file
// is left behind.
bool abandon(FILE* file, const std::string& name) {
  std::fclose(file);
  platform::removePartialOutput(name);
  return false;
}

}  // namespace

bool Cod::writeBlockList(FILE* file, const std::string& name, const std::list<Block>& blocks,
                         const std::string& kind) {
  for (const Block& block : blocks) {
    if (std::fwrite(block.bytes, BLOCK_SIZE, 1, file) != 1) {
      reportError("Cod::writeBlockList()",
                  "Could not write " + kind + " block in Cod file '" + name + "'.");
      return abandon(file, name);
    }
  }
  return true;
}

bool Cod::write() {
  const std::string name = fileName();
  FILE* file = std::fopen(name.c_str(), "wb");
  if (!file) {
    reportError("Cod::write()", "Could not open Cod file '" + name + "' for writing.");
    return false;
  }
  noteOutput(name);
  std::fseek(file, 0, SEEK_SET);

  for (const Directory& dir : cDirectories) {
    uint8_t bytes[BLOCK_SIZE] = {};
    dir.encode(bytes);
    if (std::fwrite(bytes, BLOCK_SIZE, 1, file) != 1) {
      reportError("Cod::write()", "Could not write directory in Cod file '" + name + "'.");
      return abandon(file, name);
    }
  }

  std::list<Block> blocks;
  for (const auto& image : cRawDataMap) {
    makeRawDataBlockList(image, blocks);
    if (!writeBlockList(file, name, blocks, "code")) return false;
  }
  makeBlockList(cShortSymbols, blocks);
  if (!writeBlockList(file, name, blocks, "symbol")) return false;
  makeBlockList(cSourceNames, blocks);
  if (!writeBlockList(file, name, blocks, "source name")) return false;
  for (const auto& lines : cLineInfoTable) {
    makeBlockList(lines, blocks);
    if (!writeBlockList(file, name, blocks, "line info")) return false;
  }
  makeLocalGroupBlockList(cLocalGroups, blocks);
  if (!writeBlockList(file, name, blocks, "local group")) return false;
  for (const auto& map : cMemoryMapList) {
    makeBlockList(map, blocks);
    if (!writeBlockList(file, name, blocks, "memory map")) return false;
  }
  makeLongSymbolBlockList(cLongSymbols, blocks);
  if (!writeBlockList(file, name, blocks, "long symbol")) return false;
  makeDebugMsgBlockList(cDebugMsgs, blocks);
  if (!writeBlockList(file, name, blocks, "debug msg")) return false;

  // Buffered writes may only fail when the buffer is flushed.
  bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  if (std::fclose(file) != 0 || !flushed) {
    reportError("Cod::write()", "Could not write Cod file '" + name + "'.");
    platform::removePartialOutput(name);
    return false;
  }
  return true;
}

}  // namespace cod
