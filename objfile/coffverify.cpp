// The consistency check of one object: every reference from one table into
// another lands on something that exists. Every problem is reported, in a
// fixed order, and none stops the check.
#include <sstream>

#include "objfile/cofffile.h"
#include "objfile/error.h"

namespace {

// Runs every check over one object and only records failures in ok_, so a single run reports all
// problems rather than stopping at the first one.
class Verifier {
 public:
  // count_ is fixed to the number of symbol slots, aux slots included, when the verifier is built;
  // every index check compares against it.
  explicit Verifier(const Coff& coff) : coff_(coff), count_(coff.cSymbols.size()) {}

  bool run();

 private:
  // An index is valid only if it is below the slot count: with 10 slots, 9 passes and 10 fails.
  bool validIndex(uint32_t index) const { return index < count_; }
  // A slot is its own symbol when cAuxKinds has no entry for it (the list is shorter than the
  // table) or when its recorded kind is 0.
  bool isPrimary(size_t i) const { return i >= coff_.cAuxKinds.size() || coff_.cAuxKinds[i] == 0; }
  bool auxIndicesValid(const syment& slot, int kind) const;
  // Reports one failure: "Coff file '<name>" and the continuation.
  void fail(const std::string& continuation);

  const Coff& coff_;
  const uint64_t count_;
  bool ok_ = true;
};

void Verifier::fail(const std::string& continuation) {
  std::ostringstream text;
  text << "Coff file '" << coff_.cFileName << continuation;
  Error::report(Error::error, "Coff::verify()", text, false);
  ok_ = false;
}

// Checks each index field that the aux kind carries against the slot count; kinds not listed here
// carry no index and pass.
bool Verifier::auxIndicesValid(const syment& slot, int kind) const {
  const aux_entry& a = slot.aux;
  switch (kind) {
    case AUX_TAG:
      return validIndex(a.x_tag.x_endndx);
    case AUX_EOS:
      return validIndex(a.x_eos.x_tagndx);
    case AUX_FCN:
      return validIndex(a.x_fcn.x_tagndx) && validIndex(a.x_fcn.x_endndx);
    case AUX_ARR:
      return validIndex(a.x_arr.x_tagndx);
    case AUX_BOBF:
      return validIndex(a.x_bobf.x_endndx);
    case AUX_VAR:
      return validIndex(a.x_var.x_tagndx);
    case AUX_FCN_CALLS:  // 0xFFFFFFFF: a call through a pointer
      return a.x_fcn_calls.x_calleendx == 0xFFFFFFFFu || validIndex(a.x_fcn_calls.x_calleendx);
    default:
      return true;
  }
}

bool Verifier::run() {
  const auto& symbols = coff_.cSymbols;
  for (size_t i = 0; i < symbols.size(); ++i) {
    int16_t scnum = symbols[i].n_scnum;
    // A symbol's section number must be one of the three special values or a key of cScnNum; aux
    // slots are skipped because their bytes are not a symbol.
    if (isPrimary(i) && scnum != N_DEBUG && scnum != N_ABS && scnum != N_UNDEF &&
        !coff_.cScnNum.count(scnum))
      fail("' symbol[" + std::to_string(i) + "] has an invalid n_scnum.");
  }
  // Offsets must be keys of cStrings, so an offset that points into the middle of a string fails
  // even though it lies inside the table.
  for (size_t i = 0; i < symbols.size(); ++i)
    if (isPrimary(i) && Coff::needsString(symbols[i]) &&
        !coff_.cStrings.count(static_cast<int32_t>(symbols[i]._n_offset)))
      fail("' symbol[" + std::to_string(i) + "] has an invalid n_offset.");
  // The reported section index is its position in cScnHdr's name order, not its section number.
  int position = 0;
  for (const auto& section : coff_.cScnHdr) {
    if (Coff::needsString(section.second) &&
        !coff_.cStrings.count(static_cast<int32_t>(section.second._s_offset)))
      fail("' section[" + std::to_string(position) + "] has an invalid s_offset.");
    ++position;
  }
  // Every table of the object and of the link files a section under its
  // name, and an empty name is what the memories use for a free range.
  for (const auto& section : coff_.cScnNum)
    if (section.second.empty())
      fail("' section number " + std::to_string(section.first) + " has an empty name.");
  // When there are no symbols, each section that has relocations is reported once and its indexes
  // are not checked one by one.
  for (const auto& section : coff_.cRelocs) {
    if (!section.second.empty() && symbols.empty())
      fail("' has relocation entries but an empty symbol table.");
    int i = 0;
    for (const reloc& r : section.second) {
      if (!symbols.empty() && !validIndex(r.r_symndx))
        fail("', section '" + section.first + "' reloc[" + std::to_string(i) +
             "] has an invalid r_symndx.");
      ++i;
    }
  }
  // Aux slots are checked with the kind recorded for them when the symbols were read.
  for (size_t i = 0; i < symbols.size(); ++i)
    if (!isPrimary(i) && !auxIndicesValid(symbols[i], coff_.cAuxKinds[i]))
      fail("' symbol[" + std::to_string(i) + "] has an invalid index.");
  for (const auto& section : coff_.cLineNums) {
    int i = 0;
    for (const coff_lineno& l : section.second) {
      if (!symbols.empty()) {
        if (!validIndex(l.l_srcndx))
          fail("', section '" + section.first + "' line[" + std::to_string(i) +
               "] has an invalid l_srcndx.");
        if (!validIndex(l.l_fcnndx))
          fail("', section '" + section.first + "' line[" + std::to_string(i) +
               "] has an invalid l_fcnndx.");
      }
      ++i;
    }
  }
  // Only the counts are compared, so the same number of differently named headers and numbered
  // sections still passes.
  if (coff_.cScnHdr.size() != coff_.cScnNum.size()) fail("', cScnHdr.size() != cScnNum.size() . ");
  return ok_;
}

}  // namespace

// A new Verifier is built for each call, so ok_ starts true every time.
bool Coff::verify() const { return Verifier(*this).run(); }
