// The link pipeline.
#include "linker/linker.h"

#include "linker/mapfile.h"
#include "linker/symwalk.h"
#include "objfile/archive.h"

Linker::Linker() { cOutput.preWrite(); }

Linker::~Linker() {
  for (auto& coff : cCoff) {
    delete coff;
    coff = nullptr;
  }
  for (auto& archive : cArchives) {
    delete archive;
    archive = nullptr;
  }
}

uint64_t Linker::calcProgMemSize() const {
  uint64_t total = 0;
  for (const auto& page : cCodePage) total += page.size();
  return total;
}

bool Linker::actRecScnExists() const {
  for (const Coff* coff : cCoff) {
    const auto& symbols = coff->cSymbols;
    bool found = !forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t aux) {
      // A function with no aux record owns no activation record.
      return !(isFcn(symbol) && !Coff::isExtReference(symbol) && aux > 0 &&
               symbols[i + 1].aux.x_fcn.x_actscnum != 0);
    });
    if (found) return true;
  }
  return false;
}

// The steps of a link in their fixed order; the first that fails ends it.
// A failing step has either set `error` or reported its own failure.
bool Linker::run(std::string& error) {
  if (cOutputFile.empty()) cOutputFile = "a.out";
  if (!buildCoffs(error) || !buildLibs(error) || !verifyOutputNames(error) ||
      !importLibraryMembers(error) ||
      !verifyProcessor(error) || !buildSectionAttribs(error) || !verifySectionDesc(error) ||
      !verifyReservedNames(error))
    return false;

  mergeStringTbls();
  if (!buildExtSymDef(error) || !buildExtRefDef(error)) {
    writeErrorMapFile();
    return false;
  }

  // Activation records may share storage only when the call graph says
  // their functions are never active together; without any, the graphs
  // (and their demand for "main") are not needed.
  if (actRecScnExists()) {
    buildCallGraph();
    buildInterferenceGraph();
    buildScnActivationRecordMap();
  }

  // The partial map shows what placement managed, whether or not it
  // finished; a later failure leaves it as the link's map file. A map that
  // cannot be written fails the link here, once.
  bool placed = mapSections(error);
  bool mapped = writeErrorMapFile();
  if (!placed || !mapped || !loadSections(error) || !buildInitTable(error)) return false;

  if (!relocateSymbols(error) || !relocateLineInfo(error) || !resolveExternals(error) ||
      !verifyRelocations(error) || !patchSections(error))
    return false;

  // The count is known once the sections are numbered, and grows again by
  // the fill sections; an output beyond it would be corrupt.
  if (!buildOutputScnNum(error) || !verifyOutputScnCount(error) || !buildOutputSymbolTbl(error) ||
      !buildOutputRawData(error) || !buildOutputLineInfo(error) || !addInitScnNames(error) ||
      !buildOutputScnHdrs(error) || !buildOutputHdrs(error))
    return false;
  buildOutputHoles();
  if (!verifyOutputScnCount(error)) return false;

  cOutput.preWrite();
  if (!cOutput.verify()) {
    error = "Internal Coff output file is corrupt.";
    return false;
  }
  if (!cOutput.write()) return false;
  return cMapFile.empty() || MapFile::write(cMapFile, cOutput, calcProgMemSize());
}
