// The converters' input: a linked object, turned into a COD file and a
// listing, and into hex files of each format.
#include <list>
#include <memory>

#include "converters/cod/coff2cod.h"
#include "converters/cod/runoutputs.h"
#include "converters/hex/coff2hex.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "objfile/cofffile.h"

namespace fuzz {

int sevratInput(const uint8_t* data, size_t size) {
  ScratchRun run;
  run.write("in.out", data, size);
  int status = runTool([&run] {
    std::unique_ptr<Coff> coff(Coff::make(run.path("in.out"), Coff::SYMBOLS | Coff::LINE_NUMBERS));
    if (!coff) return;
    cod::Coff2Cod converter;
    cod::Cod* model = converter.transform(*coff, 60, false);
    if (model && model->preWrite()) model->write();
  });
  // The scratch directory is emptied after the run; the list of outputs
  // to remove at the end of the process must not grow with every input.
  cod::keepOutputs();
  return status;
}

int pellamInput(const uint8_t* data, size_t size) {
  ScratchRun run;
  run.write("in.out", data, size);
  return runTool([&run] {
    std::unique_ptr<Coff> coff(Coff::make(run.path("in.out"), Coff::NO_TABLES));
    if (!coff) return;
    for (Hex::HexFormat format : {Hex::INHX32, Hex::INHX8M, Hex::INHX8S}) {
      std::list<AddrRange> ranges;
      coff2hex converter;
      if (Hex* hex = converter.transform(*coff, ranges)) hex->write(format);
    }
  });
}

}  // namespace fuzz
