/*
 * Holds one compilation's object-writer state behind a single module-level pointer that s_init
 * creates and s_free releases, and every accessor reaches it through S(), which asserts that it
 * exists. As the emitter walks the program, sections, symbol slots and strings accumulate here. A
 * relocation or call aux entry that names a symbol with no index yet is recorded as a reference
 * and patched once that symbol's entry is appended. s_write turns references still pending into
 * undefined entries, checks the 16-bit counts, copies the symbols, string table and section
 * records into the coff model and writes it.
 */
#include "compiler/back/emitstate.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "compiler/back/coffutil.h"
#include "compiler/front/cerror.h"
#include "compiler/front/position.h"
#include "compiler/front/symtbl.h"
#include "objfile/cofffile.h"
#include "platform/assert.h"

#define EMIT_ASSERT(expr) TC_ASSERT_IN("compiler/back/emitstate", expr)

namespace {

// Name fields hold up to 7 characters of a symbol and 6 of a section
// inline with their terminating NUL; longer names go to the string table.
constexpr size_t kInlineSymbolName = 7;
constexpr size_t kInlineSectionName = 6;
// The length word takes four bytes, so the first string's offset is 4.
constexpr uint32_t kFirstStringOffset = 4;  // after the table's length word
constexpr uint32_t kMaxCount16 = 0xFFFF;  // s_nreloc, s_nlnno, f_nscns

// An index rather than a pointer into relocs, because later push_backs to that vector can move its
// elements.
struct pending_reloc_t {
  emit_section_t* section;
  size_t index;
};

// What waits for a symbol's index: relocations and callee fields of
// call aux entries.
struct reference_t {
  std::vector<pending_reloc_t> relocs;
  std::vector<uint32_t> auxcalls;
};

// The last relocation refused for its offset, and where.
struct BadOffset {
  const sym_t* sym = nullptr;
  int32_t offset = 0;
  int line = 0;
  std::string file;
  bool operator==(const BadOffset& o) const {
    return sym == o.sym && offset == o.offset && line == o.line && file == o.file;
  }
};

struct state_t {
  coff_file_t output = coff_create();
  InstSet instSet = 0;
  std::vector<syment> symbols;
  std::vector<std::string> strings;
  // The next string's offset; after the last string it is also the whole table's size, length word
  // included.
  uint32_t stringOffset = kFirstStringOffset;
  // A section's number is its position plus one (s_section_number).
  std::vector<std::unique_ptr<emit_section_t>> sections;  // numbered from 1
  // Indexed by section kind (1 to SCN_ACTREC); slot 0 is unused.
  emit_section_t* current[Coff::SCN_ACTREC + 1] = {};
  // Keyed by any record pointer, such as a function or its begin and end entries, to the slot of
  // its entry.
  std::unordered_map<const void*, uint32_t> syments;
  // The index that relocations and callee fields use for a variable, function or label.
  std::unordered_map<const sym_t*, uint32_t> indexes;
  std::unordered_map<const tag_t*, int32_t> sueDefs;
  std::unordered_map<const sym_t*, reference_t> references;
  // Lets undefined externals be appended in the order they were first referenced, which the
  // unordered map's order does not give.
  std::vector<const sym_t*> referenceOrder;  // by first pending reference
  std::map<std::string, uint32_t> files;
  BadOffset lastBadOffset;
};

std::unique_ptr<state_t> state;

state_t& S() {
  EMIT_ASSERT(state);
  return *state;
}

emit_section_t* s_find_section(const std::string& name) {
  for (auto& section : S().sections)
    if (section->name == name) return section.get();
  return nullptr;
}

// Returns the existing entry for a known symbol, so referenceOrder holds each symbol once.
reference_t& s_add_reference(const sym_t* sym) {
  state_t& s = S();
  auto found = s.references.find(sym);
  if (found != s.references.end()) return found->second;
  s.referenceOrder.push_back(sym);
  return s.references[sym];
}

// Appends an undefined entry for each symbol that still has pending references, and patches those
// references with its index.
void s_populate_external_references() {
  state_t& s = S();
  // Patching removes the symbol from the order, so work on a copy.
  const std::vector<const sym_t*> order = s.referenceOrder;
  for (const sym_t* sym : order) {
    // A symbol with storage in this unit should already have had an entry; error 151 is posted,
    // but the entry is still appended.
    if (sym->sclass == SCLASS_STATIC || sym->sclass == SCLASS_OVERLAY || sym->is_tentative ||
        sym->is_initialized)
      post_error(151, sym->name);
    const uint32_t index = s_append_symbol();
    syment& entry = s_symbol(index);
    s_set_coff_symbol_name(entry, sym->name);
    entry.n_scnum = N_UNDEF;
    // Only variables carry a type code; functions and others get T_NULL.
    entry.n_type = sym->type == VARIABLE ? s_convert_type(sym->data.var.type) : T_NULL;
    entry.n_sclass = s_convert_storage_class(sym);
    s_patch_references(sym, index);
  }
}

// Counts that the file's 16-bit fields must hold.
bool s_check_counts() {
  // Checks every count rather than stopping at the first, so that one pass reports every overflow.
  bool ok = true;
  const state_t& s = S();
  if (s.sections.size() > kMaxCount16) {
    yyerror("too many sections for one object file (%zu, at most %u)", s.sections.size(), kMaxCount16);
    ok = false;
  }
  for (const auto& section : s.sections) {
    if (section->relocs.size() > kMaxCount16) {
      yyerror("section '%s' has too many relocations for one object file (%zu, at most %u)",
              section->name.c_str(), section->relocs.size(), kMaxCount16);
      ok = false;
    }
    if (section->lines.size() > kMaxCount16) {
      yyerror("section '%s' has too many line numbers for one object file (%zu, at most %u)",
              section->name.c_str(), section->lines.size(), kMaxCount16);
      ok = false;
    }
  }
  return ok;
}

// The buffer size is stringOffset, which already counts the length word and each string with its
// NUL. For example, one string "abcdefgh" gives 4 + 9 = 13 bytes, and the length word holds 13.
void s_make_string_table(coff_file_t& out) {
  const state_t& s = S();
  out.strings.resize(s.stringOffset);
  std::memcpy(out.strings.data(), &s.stringOffset, sizeof s.stringOffset);
  size_t at = sizeof s.stringOffset;
  for (const std::string& text : s.strings) {
    std::memcpy(out.strings.data() + at, text.c_str(), text.size() + 1);
    at += text.size() + 1;
  }
}

// s_write calls s_check_counts first and stops when a count exceeds 0xFFFF, so the 16-bit casts
// here do not truncate.
void s_make_sections(coff_file_t& out) {
  out.fileHeader.f_nscns = static_cast<uint16_t>(S().sections.size());
  for (const auto& record : S().sections) {
    coff_scn_t scn{};
    scn.header.s_flags = record->header.s_flags;
    scn.header.s_paddr = record->header.s_paddr;
    std::memcpy(scn.header._s_name, record->header._s_name, sizeof scn.header._s_name);
    scn.relocs = record->relocs;
    scn.header.s_nreloc = static_cast<uint16_t>(scn.relocs.size());
    scn.lines = record->lines;
    scn.header.s_nlnno = static_cast<uint16_t>(scn.lines.size());
    // A section with no file data takes its size from its location counter's advance.
    if (!hasFileData(scn.header)) {
      scn.header.s_size = record->location - record->start;
    } else if (record->kind == Coff::SCN_CODE) {
      // Code cells are 16-bit words stored low byte first: 0x1234 becomes 0x34, 0x12.
      for (uint16_t word : record->data) {
        scn.data.push_back(static_cast<uint8_t>(word));
        scn.data.push_back(static_cast<uint8_t>(word >> 8));
      }
    } else {
      for (uint16_t byte : record->data) scn.data.push_back(static_cast<uint8_t>(byte));
    }
    // A section with file data takes its size from the bytes just built.
    if (hasFileData(scn.header)) scn.header.s_size = static_cast<uint32_t>(scn.data.size());
    out.sections.push_back(std::move(scn));
  }
}

}  // namespace

// Replaces any earlier state with a fresh one for this object file.
void s_init(const std::string& objectName, InstSet set, ProcessorId processor, bool generic) {
  state = std::make_unique<state_t>();
  state_t& s = *state;
  s.output.name = objectName;
  s.output.optHeader.proc_type = getDvsProcType(processor);
  s.output.optHeader.rom_width_bits = static_cast<uint16_t>(getRomWidth(processor));
  s.output.optHeader.ram_width_bits = static_cast<uint16_t>(getRamWidth(processor));
  if (generic) s.output.fileHeader.f_flags |= F_GENERIC;
  s.instSet = set;
}

void s_free() { state.reset(); }

InstSet s_inst_set() { return S().instSet; }

// External references go first so that their undefined entries are counted in f_nsyms, and their
// relocations are patched before the sections are copied. When a count fails, nothing is written;
// the failure has already been posted as an error.
void s_write() {
  s_populate_external_references();
  if (!s_check_counts()) return;
  state_t& s = S();
  coff_file_t& out = s.output;
  out.symbols = s.symbols;
  out.fileHeader.f_nsyms = static_cast<uint32_t>(s.symbols.size());
  s_make_string_table(out);
  s_make_sections(out);
  coff_preWrite(out);
  const std::string problem = coff_write(out);
  if (!problem.empty()) yyerror("%s", problem.c_str());
}

uint32_t s_symbol_count() { return static_cast<uint32_t>(S().symbols.size()); }

syment& s_symbol(uint32_t index) {
  EMIT_ASSERT(index < S().symbols.size());
  return S().symbols[index];
}

uint32_t s_append_symbol() {
  S().symbols.push_back(syment{});
  // The new slot is the last one, so its index is the count minus one.
  return s_symbol_count() - 1;
}

// Returns the offset the string had before the counter advanced. If "abcdefgh" is the first
// string, it gets offset 4, and the next string gets 13.
uint32_t s_add_coff_string(const std::string& text) {
  state_t& s = S();
  s.strings.push_back(text);
  const uint32_t offset = s.stringOffset;
  s.stringOffset += static_cast<uint32_t>(text.size()) + 1;
  return offset;
}

// A null name leaves the entry untouched. Names of up to 7 characters are stored inline, padded
// with zeros by the memset; longer ones, such as "counter_value", are stored as a string-table
// offset.
void s_set_coff_symbol_name(syment& entry, const char* name) {
  if (!name) return;
  const size_t length = std::strlen(name);
  std::memset(entry._n_name, 0, sizeof entry._n_name);
  if (length == 0) {
    // The first four bytes must not all be zero, or the name would be read
    // as a string-table offset.
    entry._n_name[1] = 1;
  } else if (length <= kInlineSymbolName) {
    std::memcpy(entry._n_name, name, length);
  } else {
    entry._n_offset = s_add_coff_string(name);
  }
}

void s_set_coff_section_name(scnhdr& header, const std::string& name) {
  std::memset(header._s_name, 0, sizeof header._s_name);
  if (name.size() <= kInlineSectionName)
    std::memcpy(header._s_name, name.c_str(), name.size());
  else
    header._s_offset = s_add_coff_string(name);
}

// A new name creates a record that starts at the given address if absolute, else at 0. A known
// name is checked for kind, then share, then overlay, and any absolute re-entry is refused; only
// the first mismatch is reported. For example, re-entering a code section as data gives 1054.
int s_section(const std::string& name, int kind, bool share, bool overlay, bool access, bool absolute,
              uint32_t address, unsigned* message) {
  EMIT_ASSERT(!name.empty());
  EMIT_ASSERT(kind >= Coff::SCN_CODE && kind <= Coff::SCN_ACTREC);
  state_t& s = S();
  emit_section_t* section = s_find_section(name);
  if (!section) {
    auto record = std::make_unique<emit_section_t>();
    record->name = name;
    record->kind = kind;
    record->start = absolute ? address : 0;
    record->location = record->start;
    record->header = scnhdr{};
    s_set_coff_section_name(record->header, name);
    record->header.s_flags = set_scn_flags(kind, absolute, share, overlay, access);
    record->header.s_paddr = record->start;
    section = record.get();
    s.sections.push_back(std::move(record));
  } else {
    // The access attribute is not compared: the first entry's holds.
    unsigned mismatch = 0;
    if (Coff::getScnType(section->header) != kind)
      mismatch = 1054;
    else if (Coff::isShared(section->header) != share)
      mismatch = 1053;
    else if (Coff::isOverlay(section->header) != overlay)
      mismatch = 1052;
    else if (absolute)
      mismatch = 1050;
    if (mismatch) {
      if (message) *message = mismatch;
      return 0;
    }
  }
  // Both a new and a re-entered section become current for their kind.
  s.current[kind] = section;
  return 1;
}

emit_section_t* s_current_section(int kind) {
  EMIT_ASSERT(kind >= Coff::SCN_CODE && kind <= Coff::SCN_ACTREC);
  return S().current[kind];
}

// A linear search over the sections; the first section is number 1.
int16_t s_section_number(const emit_section_t* section) {
  const auto& sections = S().sections;
  for (size_t i = 0; i < sections.size(); ++i)
    if (sections[i].get() == section) return static_cast<int16_t>(i + 1);
  EMIT_ASSERT(!"section exists");
  return 0;
}

int16_t s_get_section_number(const std::string& name) {
  emit_section_t* section = s_find_section(name);
  EMIT_ASSERT(section);
  return s_section_number(section);
}

// A duplicate key overwrites the earlier slot; the same holds for the index and tag maps below.
void s_insert_sym(const void* key, uint32_t slot) { S().syments[key] = slot; }

bool s_lookup_syment(const void* key, uint32_t* slot) {
  auto found = S().syments.find(key);
  if (found == S().syments.end()) return false;
  *slot = found->second;
  return true;
}

void s_insert_var_func_label(const sym_t* sym, uint32_t index) { S().indexes[sym] = index; }

// A null index only tests whether the symbol has one.
bool s_lookup_var_func_label(const sym_t* sym, uint32_t* index) {
  auto found = S().indexes.find(sym);
  if (found == S().indexes.end()) return false;
  if (index) *index = found->second;
  return true;
}

void s_insert_sue_def(const tag_t* tag, int32_t index) { S().sueDefs[tag] = index; }

bool s_lookup_sue_def(const tag_t* tag, int32_t* index) {
  auto found = S().sueDefs.find(tag);
  if (found == S().sueDefs.end()) return false;
  if (index) *index = found->second;
  return true;
}

// emplace keeps the first index when a name is entered again.
void s_enter_file(const std::string& name, uint32_t index) { S().files.emplace(name, index); }

bool s_lookup_file(const std::string& name, uint32_t* index) {
  auto found = S().files.find(name);
  if (found == S().files.end()) return false;
  *index = found->second;
  return true;
}

void s_generate_relocation(emit_section_t* section, uint32_t symndx, int type, int32_t offset,
                           const sym_t* sym, bool pending, int32_t line, const char* file) {
  // r_offset is a signed 16-bit field, so the offset must lie from -32768 to 32767.
  const bool fits = offset >= INT16_MIN && offset <= INT16_MAX;
  // Moving the position copies the file name: only a relocation with a
  // fault to report does it.
  std::optional<PositionAt> at;
  if (line != 0 && (!sym || !fits)) at.emplace(line, file);
  if (!sym) post_error(100, "attempting relocation on NULL symbol");
  if (!fits) {
    // The bytes of one address at one line are one fault, reported once.
    state_t& s = S();
    // For example, an offset of 40000 from one symbol used twice at one line produces two
    // relocations but only one message.
    const BadOffset bad{sym, offset, yylineno, yyfilename};
    if (!(bad == s.lastBadOffset))
      yyerror("offset %d from symbol '%s' does not fit a relocation (-32768 to 32767)", offset, sym->name);
    s.lastBadOffset = bad;
  }
  reloc r{};
  const uint32_t cells = static_cast<uint32_t>(section->data.size());
  // r_vaddr is the byte offset of the next cell: after 3 code words it is 6, and after 3 data
  // bytes it is 3.
  r.r_vaddr = section->kind == Coff::SCN_CODE ? 2 * cells : cells;
  r.r_symndx = symndx;
  r.r_offset = static_cast<int16_t>(offset);
  r.r_type = static_cast<uint16_t>(type);
  section->relocs.push_back(r);
  // The pending relocation is the one just pushed, so its index is the last one.
  if (pending) s_add_reference(sym).relocs.push_back({section, section->relocs.size() - 1});
}

void s_add_reference_auxcall(const sym_t* sym, uint32_t slot) { s_add_reference(sym).auxcalls.push_back(slot); }

// Sets the symbol index in each recorded relocation and the callee index in each call aux entry,
// then forgets the symbol so that s_populate_external_references does not append it. A symbol with
// no references is left as is.
void s_patch_references(const sym_t* sym, uint32_t index) {
  state_t& s = S();
  auto found = s.references.find(sym);
  if (found == s.references.end()) return;
  for (const pending_reloc_t& r : found->second.relocs) r.section->relocs[r.index].r_symndx = index;
  for (uint32_t slot : found->second.auxcalls) s_symbol(slot).aux.x_fcn_calls.x_calleendx = index;
  s.references.erase(found);
  s.referenceOrder.erase(std::find(s.referenceOrder.begin(), s.referenceOrder.end(), sym));
}

// Labels map to C_LABEL; other symbols go by their linkage first. Symbols with no linkage must be
// static, overlay or auto.
int8_t s_convert_storage_class(const sym_t* sym) {
  if (sym->type == SYM_LABEL) return C_LABEL;
  if (sym->linkage == LINKAGE_EXTERNAL) return C_EXT;
  if (sym->linkage == LINKAGE_INTERNAL) return C_STAT;
  EMIT_ASSERT(sym->linkage == LINKAGE_NONE);
  if (sym->sclass == SCLASS_STATIC || sym->sclass == SCLASS_OVERLAY) return C_STAT;
  EMIT_ASSERT(sym->sclass == SCLASS_AUTO);
  return C_AUTO;
}

namespace {

uint16_t s_basic_type_code(const type_t* type) {
  if (type->type == SUE_TYPE) {
    const tag_t* tag = type->data.sue.tag;
    // An incomplete tag (none, or one without a type) is coded as void; any tag kind other than
    // struct or union is coded as an enum.
    if (!tag || !tag->type) return T_VOID;
    switch (tag->kind) {
      case STRUCT_TAG: return T_STRUCT;
      case UNION_TAG: return T_UNION;
      default: return T_ENUM;
    }
  }
  TC_ASSERT_IN("compiler/back/emitstate", type->type == BASIC_TYPE && "type->type == SUE_TYPE");
  const auto& basic = type->data.basic;
  const bool is_signed = basic.is_signed;
  switch (basic.base) {
    case BT_VOID: return T_VOID;
    case BT_CHAR: return is_signed ? T_CHAR : T_UCHAR;
    case BT_INT:
      if (basic.is_short) return is_signed ? T_SHORT : T_USHORT;
      if (basic.is_long) return is_signed ? T_LONG : T_ULONG;
      return is_signed ? T_INT : T_UINT;
    case BT_FLOAT: return T_FLOAT;
    case BT_DOUBLE: return T_DOUBLE;
    default: return T_NULL;
  }
}

}  // namespace

// Each derived level (pointer, array or function) adds its 2-bit code at bit 4 + 2 * level, and
// levels beyond N_DERIVED are dropped. Array nodes after a function node are coded as pointers.
// For example, a function returning a pointer to char gives DT_FCN << 4 | DT_PTR << 6 | T_CHAR.
uint16_t s_convert_type(const type_t* type) {
  uint16_t code = 0;
  int level = 0;
  bool after_function = false;
  for (; type && (type->type == POINTER_TYPE || type->type == ARRAY_TYPE || type->type == FUNCTION_TYPE);
       type = type->next, ++level) {
    uint16_t derived = DT_PTR;
    if (type->type == FUNCTION_TYPE) {
      derived = DT_FCN;
      after_function = true;
    } else if (type->type == ARRAY_TYPE && !after_function) {
      derived = DT_ARY;
    }
    if (level < N_DERIVED) code |= static_cast<uint16_t>(derived << (4 + 2 * level));
  }
  // The chain must end in a basic or tag type.
  EMIT_ASSERT(type);
  return static_cast<uint16_t>(code | s_basic_type_code(type));
}
