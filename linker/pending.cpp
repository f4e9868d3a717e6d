// Steps of the link whose own files are still to come. Until a step is
// built the link ends there with an internal error, never with a claim of
// success; each stub goes when the step's real definition lands.
#include "linker/linker.h"

namespace {

bool notBuilt(const char* step, std::string& error) {
  error = std::string("internal error: ") + step + " is not built yet";
  return false;
}

}  // namespace

void Linker::mergeStringTbls() {}
bool Linker::buildExtSymDef(std::string& error) { return notBuilt("external symbol definition", error); }
bool Linker::buildExtRefDef(std::string& error) { return notBuilt("external symbol reference", error); }
bool Linker::relocateSymbols(std::string& error) { return notBuilt("symbol relocation", error); }
bool Linker::relocateLineInfo(std::string& error) { return notBuilt("line number relocation", error); }
bool Linker::resolveExternals(std::string& error) { return notBuilt("external resolution", error); }
bool Linker::verifyRelocations(std::string& error) { return notBuilt("relocation checking", error); }
bool Linker::patchSections(std::string& error) { return notBuilt("section patching", error); }
bool Linker::buildOutputScnNum(std::string& error) { return notBuilt("output section numbering", error); }
bool Linker::buildOutputSymbolTbl(std::string& error) { return notBuilt("the output symbol table", error); }
bool Linker::buildOutputRawData(std::string& error) { return notBuilt("the output raw data", error); }
bool Linker::buildOutputLineInfo(std::string& error) { return notBuilt("the output line numbers", error); }
bool Linker::addInitScnNames(std::string& error) { return notBuilt("the output image sections", error); }
bool Linker::buildOutputScnHdrs(std::string& error) { return notBuilt("the output section headers", error); }
bool Linker::buildOutputHdrs(std::string& error) { return notBuilt("the output headers", error); }
void Linker::buildOutputHoles() {}

