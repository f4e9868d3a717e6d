/*
 * Classifies single records of the object format by flag bits, storage class, type word and inline
 * name, orders relocations and line numbers, and gives Coff its static section-kind and
 * external-symbol operations. hasAux chains the symbol predicates in a fixed order, and the first
 * match names the kind of a symbol's first aux entry. One table of kind bits serves both
 * getScnType and setScnFlags, so reading a section's kind and writing it agree.
 */
#include "objfile/coff.h"

#include <cstring>
#include <string>
#include <string_view>

#include "objfile/cofffile.h"

// Looks at all six derived-type fields, so an array anywhere in the derivation counts: with DT_PTR
// in field 1 and DT_ARY in field 2, derivedType(type, 2) is (type >> 6) & 3 = 3.
bool isAry(const syment& s) {
  for (int k = 1; k <= N_DERIVED; ++k)
    if (derivedType(s.n_type, k) == DT_ARY) return true;
  return false;
}

// Only the outermost derived field (bits 4-5) is checked, so a pointer to a function is not a
// function here.
bool isFcn(const syment& s) { return derivedType(s.n_type, 1) == DT_FCN; }

bool isTag(const syment& s) {
  return s.n_sclass == C_STRTAG || s.n_sclass == C_UNTAG || s.n_sclass == C_ENTAG;
}

bool isField(const syment& s) { return s.n_sclass == C_FIELD; }

bool isVar(const syment& s) {
  unsigned t = basicType(s.n_type);
  return t == T_STRUCT || t == T_UNION || t == T_ENUM;
}

// A static symbol counts by name only when its name is inline, since a string-table name starts
// with a zero byte.
bool isScn(const syment& s) {
  return s.n_sclass == C_SECTION || (s.n_sclass == C_STAT && s._n_name[0] == '.');
}

// Undefined (0), absolute (-1) and debug (-2) symbols are never relocatable, whatever their class.
bool isRelocatable(const syment& s) {
  if (s.n_scnum <= 0) return false;
  switch (s.n_sclass) {
    case C_EXT:
    case C_STAT:
    case C_LABEL:
    case C_BLOCK:
    case C_FCN:
      return true;
    default:
      return false;
  }
}

// The first test that matches wins, so the order settles overlaps: an array-typed field gets
// AUX_ARR, and a function-typed tag gets AUX_FCN.
int hasAux(const syment& s) {
  if (s.n_numaux == 0) return AUX_NONE;
  if (s.n_sclass == C_FILE) return AUX_FILE;
  if (s.n_sclass == C_EOS) return AUX_EOS;
  if (isAry(s)) return AUX_ARR;
  if (isFcn(s)) return AUX_FCN;
  if (isField(s)) return AUX_FIELD;
  // A name in the string table starts with a zero byte and matches none.
  std::string_view name(s._n_name, strnlen(s._n_name, sizeof s._n_name));
  if (name == ".bf" || name == ".bb") return AUX_BOBF;
  if (name == ".ef" || name == ".eb") return AUX_EOBF;
  if (isTag(s)) return AUX_TAG;
  if (isVar(s)) return AUX_VAR;
  if (isScn(s)) return AUX_SCN;
  return AUX_NONE;
}

bool hasRelocation(const filehdr& h) { return !(h.f_flags & F_RELFLG); }
bool isExecutable(const filehdr& h) { return (h.f_flags & F_EXEC) != 0; }
bool hasLineNumbers(const filehdr& h) { return !(h.f_flags & F_LNNO); }
bool hasLocalSymbols(const filehdr& h) { return !(h.f_flags & F_LSYMS); }

bool hasFcnIndex(const coff_lineno& l) { return (l.l_flags & LINENO_HASFCN) != 0; }

bool isTextScn(const scnhdr& h) { return (h.s_flags & STYP_TEXT) != 0; }
bool isDataScn(const scnhdr& h) { return (h.s_flags & STYP_DATA) != 0; }
bool isBssScn(const scnhdr& h) { return (h.s_flags & STYP_BSS) != 0; }
bool isRomDataScn(const scnhdr& h) { return (h.s_flags & STYP_DATA_ROM) != 0; }
bool isActRecScn(const scnhdr& h) { return (h.s_flags & STYP_ACTREC) != 0; }
bool hasFileData(const scnhdr& h) { return !isBssScn(h) && !isActRecScn(h); }

// Sorting uses only the address (or the line number), while equality compares three fields, so two
// relocations at one address with different symbols sort as equivalent yet compare unequal.
bool operator<(const reloc& a, const reloc& b) { return a.r_vaddr < b.r_vaddr; }
bool operator==(const reloc& a, const reloc& b) {
  return a.r_vaddr == b.r_vaddr && a.r_symndx == b.r_symndx && a.r_type == b.r_type;
}
bool operator<(const coff_lineno& a, const coff_lineno& b) { return a.l_lnno < b.l_lnno; }
bool operator==(const coff_lineno& a, const coff_lineno& b) {
  return a.l_srcndx == b.l_srcndx && a.l_lnno == b.l_lnno && a.l_paddr == b.l_paddr;
}

// ---- section kinds and external symbols ----------------------------------------

namespace {
// Kind bits in the order in which the first one set decides the kind.
const struct {
  uint32_t bit;
  Coff::ScnType type;
} kKindBits[] = {
    {STYP_TEXT, Coff::SCN_CODE},       {STYP_DATA, Coff::SCN_IDATA},
    {STYP_BSS, Coff::SCN_UDATA},       {STYP_DATA_ROM, Coff::SCN_ROMDATA},
    {STYP_ACTREC, Coff::SCN_ACTREC},
};
}  // namespace

// Returns the kind of the first bit set in table order: s_flags 0x60 (STYP_TEXT and STYP_DATA)
// gives SCN_CODE.
Coff::ScnType Coff::getScnType(const scnhdr& h) {
  for (const auto& k : kKindBits)
    if (h.s_flags & k.bit) return k.type;
  return SCN_UNKNOWN;
}

bool Coff::isAbs(const scnhdr& h) { return (h.s_flags & STYP_ABS) != 0; }
bool Coff::isShared(const scnhdr& h) { return (h.s_flags & STYP_SHARED) != 0; }
bool Coff::isOverlay(const scnhdr& h) { return (h.s_flags & STYP_OVERLAY) != 0; }
bool Coff::isAccess(const scnhdr& h) { return (h.s_flags & STYP_ACCESS) != 0; }

// Replaces the whole flag word, so STYP_OVERLAY and any other bit already set are dropped;
// SCN_UNKNOWN matches no table entry and sets no kind bit.
void Coff::setScnFlags(scnhdr& h, ScnType type, bool absolute, bool shared, bool access) {
  uint32_t flags = absolute ? STYP_ABS : 0;
  if (shared) flags |= STYP_SHARED;
  if (access) flags |= STYP_ACCESS;
  for (const auto& k : kKindBits)
    if (k.type == type) flags |= k.bit;
  h.s_flags = flags;
}

// A positive section number means the symbol is placed in this object and 0 means it is wanted
// from elsewhere; a negative number makes a symbol neither.
bool Coff::isExtDefinition(const syment& s) { return s.n_sclass == C_EXT && s.n_scnum > 0; }
bool Coff::isExtReference(const syment& s) { return s.n_sclass == C_EXT && s.n_scnum == 0; }
