// The order in which sections are placed: absolute sections, what the
// command file places by name, the stack and ".cinit", everything else
// largest first, and the overlaid activation records last. Each allocator
// takes its space from what the earlier placements left, so this order
// fixes every address the linker chooses.
#include <set>
#include <vector>

#include "linker/linker.h"

namespace {

bool isProgramKind(Coff::ScnType type) {
  return type == Coff::SCN_CODE || type == Coff::SCN_ROMDATA;
}

std::string unknownType(const std::string& secName) {
  return "unknown section type for section '" + secName + "'.";
}

}  // namespace

// The memories a section of its kind may go to; null for a kind that
// placement does not take here.
std::list<Memory>* Linker::memoriesFor(const std::string& secName) {
  Coff::ScnType type = cScnType[secName];
  if (isProgramKind(type)) return &cCodePage;
  if (type != Coff::SCN_IDATA && type != Coff::SCN_UDATA) return nullptr;
  if (cScnShare[secName]) return &cShareBanks;
  if (cScnAccess[secName]) return &cAccessBanks;
  return &cDataBanks;
}

// The room a relocatable section needs, in bytes. Each input's piece is
// loaded from a fresh location, so on memories of two bytes a location a
// piece of odd length costs a whole location more than its bytes: the
// room is the sum of the pieces in whole locations, never less than the
// loader will use. Overlaid pieces share the room of the largest.
uint32_t Linker::placementSize(const std::string& secName) const {
  auto size = cScnSize.find(secName);
  int64_t bytes = size == cScnSize.end() ? 0 : size->second;
  auto type = cScnType.find(secName);
  auto overlay = cScnOverlay.find(secName);
  bool program = type != cScnType.end() && isProgramKind(type->second);
  uint32_t perLocation = uint32_t(((program ? cRomWidthBits : cRamWidthBits) + 7) / 8);
  if (perLocation <= 1 || (overlay != cScnOverlay.end() && overlay->second))
    return uint32_t(bytes);
  uint64_t rounded = 0;
  for (const Coff* coff : cCoff) {
    auto header = coff->cScnHdr.find(secName);
    if (header == coff->cScnHdr.end()) continue;
    uint64_t piece = header->second.s_size;
    rounded += (piece + perLocation - 1) / perLocation * perLocation;
  }
  return uint32_t(rounded);
}

bool Linker::placeAbsolute(const std::string& secName, std::string& error) {
  std::list<Memory>* memories = memoriesFor(secName);
  if (!memories) {
    error = unknownType(secName);
    return false;
  }
  uint32_t start = uint32_t(cScnAbsStart[secName]);
  uint32_t length = uint32_t(cScnAbsSize[secName]);
  bool isOverlay = cScnOverlay[secName];
  std::list<SectionDesc>::iterator desc;
  if (!hasName(cSectionDescs, desc, secName))
    return allocateAbsUnassigned(*memories, secName, start, length, isOverlay, error);
  std::string memName =
      isProgramKind(cScnType[secName]) ? desc->getLoadMemory() : desc->getRunMemory();
  return allocateAbsAssigned(*memories, memName, secName, start, length, isOverlay, error);
}

bool Linker::placeNamed(const std::string& secName, std::string& error) {
  std::list<Memory>* memories = memoriesFor(secName);
  if (!memories) {
    error = unknownType(secName);
    return false;
  }
  std::list<SectionDesc>::iterator desc;
  hasName(cSectionDescs, desc, secName);
  std::string memName =
      isProgramKind(cScnType[secName]) ? desc->getLoadMemory() : desc->getRunMemory();
  return allocateRelAssigned(*memories, memName, secName, placementSize(secName),
                             cScnOverlay[secName], error);
}

bool Linker::placeByName(const std::string& secName, std::string& error) {
  std::list<Memory>* memories = memoriesFor(secName);
  if (!memories) {
    error = unknownType(secName);
    return false;
  }
  return allocateRelUnassigned(*memories, secName, placementSize(secName), cScnOverlay[secName],
                               error);
}

bool Linker::mapSections(std::string& error) {
  std::list<SectionDesc>::iterator desc;

  std::vector<std::string> absolute;
  for (const auto& entry : cScnAbs)
    if (entry.second) absolute.push_back(entry.first);
  for (const auto& name : absolute)
    if (!placeAbsolute(name, error)) return false;

  if (isStackAssigned() && !allocateStack(error)) return false;
  if (isInitTableAssigned() && !allocateInitTable(error)) return false;

  std::set<std::string> images;
  for (const auto& entry : cScnType)
    if (entry.second == Coff::SCN_IDATA) images.insert(getInitImageName(entry.first));

  std::vector<std::string> assigned;
  for (const auto& d : cSectionDescs) {
    auto abs = cScnAbs.find(d.getName());
    if ((abs != cScnAbs.end() && !abs->second) || images.count(d.getName()))
      assigned.push_back(d.getName());
  }
  for (const auto& name : assigned) {
    bool placed = images.count(name) ? allocateInitSection(name, error) : placeNamed(name, error);
    if (!placed) return false;
  }

  if (!isStackAssigned() && !allocateStack(error)) return false;
  if (!isInitTableAssigned() && !allocateInitTable(error)) return false;

  ScnSizeSet unassigned;
  for (const auto& entry : cScnAbs) {
    const std::string& name = entry.first;
    Coff::ScnType type = cScnType[name];
    if (!entry.second && !hasName(cSectionDescs, desc, name) && type != Coff::SCN_ACTREC)
      unassigned.emplace(name, placementSize(name));
    std::string image = getInitImageName(name);
    if (type == Coff::SCN_IDATA && !hasName(cSectionDescs, desc, image))
      unassigned.emplace(image, uint32_t(cScnSize[image]));
  }
  for (auto it = unassigned.rbegin(); it != unassigned.rend(); ++it) {
    bool placed = images.count(it->first) ? allocateInitSection(it->first, error)
                                          : placeByName(it->first, error);
    if (!placed) return false;
  }

  // Only records that some function owns are placed; a named or absolute
  // record has already failed above as a section of no placeable kind.
  ScnSizeSet records;
  for (const auto& entry : cActRecFcn) {
    const std::string& name = entry.first;
    if (hasName(cSectionDescs, desc, name) || cScnType[name] != Coff::SCN_ACTREC) {
      error = "section '" + name +
              "' is named by a function as its activation record but is not an activation "
              "record section.";
      return false;
    }
    records.emplace(name, uint32_t(cScnSize[name]));
  }
  return allocateActUnassigned(records, cDataBanks, error);
}
