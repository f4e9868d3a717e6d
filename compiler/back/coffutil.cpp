/*
 * Lays out the object-file model and writes it to disk. coff_preWrite places raw data,
 * relocations, line records and the symbol table back to back after the headers, each group in
 * section order. It then points function aux entries at their first line records. writeParts emits
 * the parts in that same order and under the same zero-count conditions, so coff_preWrite must run
 * first. A failed write or close removes the partial file and returns a message.
 */
#include "compiler/back/coffutil.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include "objfile/cofffile.h"
#include "platform/clock.h"
#include "platform/path.h"

coff_file_t coff_create() {
  coff_file_t coff{};
  coff.fileHeader = filehdr{};
  coff.optHeader = opthdr{};
  return coff;
}

uint32_t set_scn_flags(int kind, bool absolute, bool share, bool overlay, bool access) {
  scnhdr header{};
  // Flags are built in a scratch header; overlay is not passed to setScnFlags but ORed in
  // afterwards.
  Coff::setScnFlags(header, static_cast<Coff::ScnType>(kind), absolute, share, access);
  if (overlay) header.s_flags |= STYP_OVERLAY;
  return header.s_flags;
}

void coff_preWrite(coff_file_t& coff) {
  filehdr& fh = coff.fileHeader;
  uint32_t rawLength = 0, relocLength = 0, lineLength = 0;
  for (const coff_scn_t& scn : coff.sections) {
    if (hasFileData(scn.header)) rawLength += scn.header.s_size;
    relocLength += RELSZ * scn.header.s_nreloc;
    lineLength += LINESZ * scn.header.s_nlnno;
  }
  // Example: with two sections, raw data starts at FILHSZ + OPTHDR_SIZE + 2*SCNHSZ. Relocations
  // follow all raw data, line records follow all relocations, and symbols follow all line records.
  const uint32_t headersEnd = FILHSZ + OPTHDR_SIZE + SCNHSZ * static_cast<uint32_t>(coff.sections.size());
  uint32_t raw = headersEnd;
  uint32_t rel = raw + rawLength;
  uint32_t line = rel + relocLength;
  const uint32_t symbolStart = line + lineLength;

  fh.f_timdat = static_cast<uint32_t>(platform::now());
  fh.f_symptr = fh.f_nsyms ? symbolStart : 0;
  fh.f_opthdr = OPTHDR_SIZE;
  for (coff_scn_t& scn : coff.sections) {
    scnhdr& h = scn.header;
    const bool onDisk = hasFileData(h);
    // A section without file bytes, or with size 0, gets pointer 0. A section without file bytes
    // also does not advance the raw cursor.
    h.s_scnptr = (h.s_size != 0 && onDisk) ? raw : 0;
    if (onDisk) raw += h.s_size;
    h.s_relptr = h.s_nreloc ? rel : 0;
    rel += RELSZ * h.s_nreloc;
    h.s_lnnoptr = h.s_nlnno ? line : 0;
    line += LINESZ * h.s_nlnno;
  }
  // This needs the s_lnnoptr values just assigned, so it must follow the loop.
  coff_fixupAuxFcns(coff);
  fh.f_magic = COFF_MAGIC;
}

// A function's line records carry its symbol index in l_fcnndx whatever
// their flags; the aux entry points at the first of them. Each section's
// first record of each function is found in one pass over its records.
void coff_fixupAuxFcns(coff_file_t& coff) {
  if (coff.sections.empty()) return;
  std::vector<std::unordered_map<uint32_t, uint32_t>> first(coff.sections.size());
  for (size_t n = 0; n < coff.sections.size(); ++n) {
    const std::vector<coff_lineno>& lines = coff.sections[n].lines;
    // try_emplace keeps the first index seen per function, so later records of the same function
    // never overwrite it.
    for (size_t k = 0; k < lines.size(); ++k) first[n].try_emplace(lines[k].l_fcnndx, static_cast<uint32_t>(k));
  }
  std::vector<syment>& symbols = coff.symbols;
  // The step skips the aux slots that follow each primary entry.
  for (size_t i = 0; i < symbols.size(); i += 1 + static_cast<uint8_t>(symbols[i].n_numaux)) {
    const syment& s = symbols[i];
    if (hasAux(s) != AUX_FCN || i + 1 >= symbols.size()) continue;
    if (s.n_scnum < 1 || static_cast<size_t>(s.n_scnum) > coff.sections.size()) continue;
    const auto& starts = first[s.n_scnum - 1];
    // An index above UINT32_MAX cannot equal any l_fcnndx, so it counts as no match.
    auto at = i <= UINT32_MAX ? starts.find(static_cast<uint32_t>(i)) : starts.end();
    if (at == starts.end()) continue;
    // Example: section lnnoptr 1000 and first record index 3 give 1000 + 3*LINESZ.
    symbols[i + 1].aux.x_fcn.x_lnnoptr = coff.sections[s.n_scnum - 1].header.s_lnnoptr + LINESZ * at->second;
  }
}

namespace {

struct FileCloser {
  void operator()(FILE* file) const {
    if (file) std::fclose(file);
  }
};

bool put(FILE* file, const void* bytes, size_t length) {
  return length == 0 || std::fwrite(bytes, 1, length, file) == length;
}

template <typename T>
bool putAll(FILE* file, const std::vector<T>& items) {
  return put(file, items.data(), items.size() * sizeof(T));
}

// The message of the first part that could not be written, or "".
std::string writeParts(FILE* file, const coff_file_t& coff) {
  const std::string name = "File '" + coff.name + "' could not write COFF ";
  if (!put(file, &coff.fileHeader, sizeof coff.fileHeader)) return name + "file header.";
  if (!put(file, &coff.optHeader, sizeof coff.optHeader)) return name + "optional file header.";
  for (const coff_scn_t& scn : coff.sections)
    if (!put(file, &scn.header, sizeof scn.header)) return name + "section header.";
  for (const coff_scn_t& scn : coff.sections)
    if (scn.header.s_scnptr && scn.header.s_size && !putAll(file, scn.data)) return name + "raw data.";
  for (const coff_scn_t& scn : coff.sections)
    if (scn.header.s_nreloc && !putAll(file, scn.relocs)) return name + "relocation entries.";
  for (const coff_scn_t& scn : coff.sections)
    if (scn.header.s_nlnno && !putAll(file, scn.lines)) return name + "line numbers.";
  if (coff.fileHeader.f_nsyms && !putAll(file, coff.symbols)) return name + "symbol table.";
  // An empty string block writes nothing, because put accepts length 0.
  if (!putAll(file, coff.strings)) return name + "string table.";
  return "";
}

}  // namespace

std::string coff_write(const coff_file_t& coff) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(coff.name.c_str(), "wb"));
  if (!file) return "Could not open file '" + coff.name + "'.";
  // Unbuffered, so that a full disk shows at the part that did not fit.
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  std::string problem = writeParts(file.get(), coff);
  // release() hands the handle to fclose so the deleter does not close it again. A close failure
  // is only reported if no write failed first.
  if (std::fclose(file.release()) != 0 && problem.empty())
    problem = "File '" + coff.name + "' could not be closed.";
  if (!problem.empty()) platform::removePartialOutput(coff.name);
  return problem;
}
