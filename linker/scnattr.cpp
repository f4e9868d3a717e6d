// The attributes of each section name over all inputs, the check of the
// SECTION directives against them, and the names and sizes of the
// program-memory images of initialised data.
#include "linker/linker.h"

namespace {

// For example, mismatch("share", ".data") gives "section share types for '.data' do not match
// across input files.".
std::string mismatch(const char* what, const std::string& name) {
  return std::string("section ") + what + " types for '" + name + "' do not match across input files.";
}

}  // namespace

// The first input holding a name, in cCoff order, fixes all its attributes; every later piece must
// agree with them. A name with no header in an input is skipped, and the first disagreement ends
// the pass with false.
bool Linker::buildSectionAttribs(std::string& error) {
  for (const Coff* coff : cCoff) {
    for (const auto& number : coff->cScnNum) {
      const std::string& name = number.second;
      auto header = coff->cScnHdr.find(name);
      if (header == coff->cScnHdr.end()) continue;
      const scnhdr& h = header->second;
      Coff::ScnType type = Coff::getScnType(h);
      bool isAbs = Coff::isAbs(h), isOverlay = Coff::isOverlay(h);
      if (!cScnSize.count(name)) {
        // The size is stored before the type is checked, so after an unknown-type failure the name
        // already has a size entry.
        cScnSize[name] = h.s_size;
        if (type == Coff::SCN_UNKNOWN) {
          error = "unknown section type for '" + name + "' in file '" + coff->cFileName + "'.";
          return false;
        }
        cScnType[name] = type;
        cScnAbs[name] = isAbs;
        cScnShare[name] = Coff::isShared(h);
        cScnAccess[name] = Coff::isAccess(h);
        if (isAbs) {
          cScnAbsStart[name] = h.s_paddr;
          cScnAbsSize[name] = h.s_size;
        }
        cScnOverlay[name] = isOverlay;
        continue;
      }
      // The overlay flag is compared before any other attribute, because it decides how the sizes
      // combine.
      if (isOverlay != cScnOverlay[name]) {
        error = "section overlay types for '" + name + "' do not match across input files.";
        return false;
      }
      // Overlaid pieces share their space, which is as large as the largest.
      if (!isOverlay)
        cScnSize[name] += h.s_size;
      else if (h.s_size > cScnSize[name])
        cScnSize[name] = h.s_size;
      // Non-overlay pieces of 0x10 and 0x20 sum to 0x30, while overlay pieces of those sizes give
      // 0x20; for an absolute overlay the absolute size then follows that maximum.
      if (isOverlay) {
        if (isAbs != cScnAbs[name]) {
          error = mismatch("absolute", name);
          return false;
        }
        if (isAbs) {
          if (h.s_paddr != cScnAbsStart[name]) {
            error = "starting addresses for absolute overlay section '" + name +
                    "' do not match across all input files.";
            return false;
          }
          cScnAbsSize[name] = cScnSize[name];
        }
      }
      if (type != cScnType[name]) {
        error = "section types for '" + name + "' do not match across input files.";
        return false;
      }
      if (Coff::isShared(h) != cScnShare[name]) {
        error = mismatch("share", name);
        return false;
      }
      if (Coff::isAccess(h) != cScnAccess[name]) {
        error = mismatch("access", name);
        return false;
      }
      // Reaching here means a second piece of a non-overlay section, so it fails if either this
      // piece or the first is absolute; the size has already been added by then.
      if (!isOverlay && (isAbs || cScnAbs[name])) {
        error = "section '" + name +
                "' type is non-overlay and absolute but occurs in more than one input file.";
        return false;
      }
    }
  }
  return true;
}

// Descriptions for names found in no input are skipped. Code and ROM data may not take RAM=, and
// initialised and uninitialised data may not take ROM=; other types pass unchecked.
bool Linker::verifySectionDesc(std::string& error) {
  for (const auto& desc : cSectionDescs) {
    auto type = cScnType.find(desc.getName());
    if (type == cScnType.end()) continue;
    bool hasRom = !desc.getLoadMemory().empty(), hasRam = !desc.getRunMemory().empty();
    const char* text = nullptr;
    switch (type->second) {
      case Coff::SCN_CODE:
        if (hasRam) text = "' contains code and can not have a 'RAM' memory attribute";
        break;
      case Coff::SCN_IDATA:
        if (hasRom) text = "' contains initialized data and can not have a 'ROM' memory attribute";
        break;
      case Coff::SCN_UDATA:
        if (hasRom) text = "' contains uninitialized data and can not have a 'ROM' memory attribute";
        break;
      case Coff::SCN_ROMDATA:
        if (hasRam) text = "' contains initialized rom data and can not have a 'RAM' memory attribute";
        break;
      default:
        break;
    }
    if (text) {
      error = "section '" + desc.getName() + text + " specified in the linker command file.";
      return false;
    }
  }
  return true;
}

std::string Linker::getInitImageName(const std::string& name) const { return name + "_i"; }

// Undoes getInitImageName: ".data_i" gives ".data". The name "_i" alone, or any name without that
// suffix, comes back unchanged.
std::string Linker::getInitRamName(const std::string& name) const {
  std::size_t n = name.size();
  if (n > 2 && name[n - 2] == '_' && name[n - 1] == 'i') return name.substr(0, n - 2);
  return name;
}

// Program words of 12 and 14 bits hold one byte of an image each.
uint32_t Linker::getInitImageSize(uint32_t size) const {
  // Only widths that are not a multiple of 8 double the size: 0x10 bytes take 0x20 words at 14
  // bits but stay 0x10 at 8 or 16 bits.
  return (cRomWidthBits & 7) ? 2 * size : size;
}
