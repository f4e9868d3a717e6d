/*
 * Drives a Linker by hand to the point placement would leave it, for tests that then run later
 * link phases. The constructor sets up one code page, one data bank and the processor. add()
 * queues built input objects. place() merges section attributes over all inputs, allocates
 * absolute sections, then relocatable ones, then initialisation images, ".cinit" and the stack,
 * and finally loads every input's pieces. The calls must come in that order: construct, add each
 * input, then place once.
 */
#include "tests/linker/placedlink.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/objbuilder.h"

namespace linkertest {

using Access = LinkerTestAccess;

// Scans ids from first to last and returns the first of family `set` that `accept` takes; an empty
// `accept` takes any id.
ProcessorId PlacedLink::device(InstSet set, const std::function<bool(ProcessorId)>& accept) {
  for (ProcessorId id = kFirstProcessorId; id <= kLastProcessorId; ++id)
    if (getInstSet(id) == set && (!accept || accept(id))) return id;
  // A non-fatal failure, so the test goes on with the first id rather than stopping here.
  ADD_FAILURE() << "no device of family " << set << " fits";
  return kFirstProcessorId;
}

PlacedLink::PlacedLink(ProcessorId id, uint32_t codeEnd, uint32_t dataStart, uint32_t dataEnd,
                       const std::string& fill) {
  std::string error;
  // Fill is switched on only when `fill` is non-empty.
  EXPECT_TRUE(linker.AddCodePage(Memory("page", 0, codeEnd, rom, false, !fill.empty(), fill), error));
  EXPECT_TRUE(linker.AddDataBank(Memory("gpr", dataStart, dataEnd, ram, false, false, ""), error));
  Access::setProcessor(linker, id);
}

Coff& PlacedLink::add(const std::string& description, const std::string& fileName) {
  // The returned reference lives as long as the linker keeps the pointer in its inputs.
  Coff* coff = new Coff(testsupport::buildObject(description, fileName));
  Access::inputs(linker).push_back(coff);
  return *coff;
}

void PlacedLink::place() {
  auto& sizes = Access::scnSize(linker);
  auto& types = Access::scnType(linker);
  std::vector<std::string> order;
  // A name enters `order` on its first appearance in any input. Sizes add up over inputs, so two
  // ".text" pieces of 0x10 and 0x20 give 0x30. The type and flags are overwritten, so the last
  // input's header wins.
  for (Coff* coff : Access::inputs(linker))
    for (const auto& scn : coff->cScnNum) {
      const scnhdr& h = coff->cScnHdr[scn.second];
      if (!sizes.count(scn.second)) order.push_back(scn.second);
      sizes[scn.second] += h.s_size;
      types[scn.second] = Coff::getScnType(h);
      Access::scnAbs(linker)[scn.second] = Coff::isAbs(h);
      Access::scnShare(linker)[scn.second] = Coff::isShared(h);
      Access::scnAccess(linker)[scn.second] = Coff::isAccess(h);
    }

  // The constructor added exactly one page and one bank, so front() is that memory.
  Memory& code = Access::codePages(linker).front();
  Memory& data = Access::dataBanks(linker).front();
  auto memoryOf = [&](Coff::ScnType type) -> Memory& {
    return type == Coff::SCN_CODE || type == Coff::SCN_ROMDATA ? code : data;
  };
  // Records the holding memory in scnMem, which the load loop at the end dereferences for every
  // section.
  auto allocate = [&](const std::string& name, Memory& memory, uint32_t size) {
    memory.allocateSection(name, size, false, 1);
    Access::scnMem(linker)[name] = &memory;
  };
  // Absolute sections first, so that relocatable ones go round them.
  for (const std::string& name : order)
    if (Access::scnAbs(linker)[name])
      for (Coff* coff : Access::inputs(linker)) {
        // The address and size come from the first input that has the section.
        if (!coff->cScnHdr.count(name)) continue;
        const scnhdr& h = coff->cScnHdr[name];
        Memory& memory = memoryOf(types[name]);
        memory.allocateAbsSection(name, h.s_paddr, h.s_size, false);
        Access::scnMem(linker)[name] = &memory;
        break;
      }
  for (const std::string& name : order)
    if (!Access::scnAbs(linker)[name]) allocate(name, memoryOf(types[name]), uint32_t(sizes[name]));
  for (const std::string& name : order)
    if (types[name] == Coff::SCN_IDATA) {
      std::string image = linker.getInitImageName(name);
      allocate(image, code, linker.getInitImageSize(uint32_t(sizes[name])));
      types[image] = Coff::SCN_ROMDATA;
    }
  Data& table = Access::initTable(linker);
  // An empty init table is given two bytes before ".cinit" is sized from it.
  if (table.size() == 0) table = Data(2);
  allocate(".cinit", code, linker.getInitImageSize(table.size()));
  // The init table symbol points at where ".cinit" landed.
  Access::initTableSym(linker).n_value = code.getAllocatedStart(".cinit");
  if (stackSize) {
    Access::setStack(linker, stackSize);
    allocate(".stack", data, stackSize);
  }

  // Every section must already have a memory in scnMem here, or this dereference is of a null
  // pointer.
  for (Coff* coff : Access::inputs(linker))
    for (const auto& scn : coff->cScnNum) {
      const scnhdr& h = coff->cScnHdr[scn.second];
      Memory& memory = *Access::scnMem(linker)[scn.second];
      if (Access::scnAbs(linker)[scn.second])
        memory.loadAbsSection(coff->cFileName, scn.second, h.s_paddr, h.s_size);
      else
        memory.loadSection(coff->cFileName, scn.second, h.s_size);
    }
}

reloc relocation(uint32_t vaddr, uint32_t symndx, int16_t offset, uint16_t type) {
  // Value-initialised, so any field not set below is zero.
  reloc r{};
  r.r_vaddr = vaddr;
  r.r_symndx = symndx;
  r.r_offset = offset;
  r.r_type = type;
  return r;
}

uint16_t wordAt(const Data& data, uint32_t offset) {
  // Low byte first: bytes 0x34, 0x12 give 0x1234. `offset + 1` must lie inside `data`.
  return uint16_t(data.bytes()[offset] | data.bytes()[offset + 1] << 8);
}

}  // namespace linkertest
