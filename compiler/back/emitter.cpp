// The walk over the program: the master list's entries in order, then the
// object-code list of each code section. Source files, functions, blocks,
// labels and instruction words are written here; variables and tags in
// emitvar.cpp.
#include "compiler/back/emitter.h"

#include <string>

#include "compiler/back/emitparts.h"
#include "compiler/back/emitstate.h"
#include "compiler/back/ocode.h"
#include "compiler/front/cerror.h"
#include "compiler/front/compiler.h"
#include "compiler/front/position.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trnrecords.h"
#include "objfile/cofffile.h"
#include "platform/assert.h"
#include "platform/path.h"

#define EMIT_ASSERT(expr) TC_ASSERT_IN("compiler/back/emitter", expr)

namespace {

// Reset at the start of each emit_write_object_file.
emit_walk_t walk_state;

// The callee field of a call made through a pointer.
constexpr uint32_t kIndirectCallee = 0xFFFFFFFF;
constexpr uint32_t kLowPriorityInterrupt = 1;
constexpr uint32_t kHighPriorityInterrupt = 2;
constexpr int kMaxAux = 127;  // n_numaux is a signed byte
// Each instruction word advances a code section's location by two bytes.
constexpr uint32_t kWordBytes = 2;

uint16_t low16(int32_t value) { return static_cast<uint16_t>(value); }

// On failure the current section of that kind stays as it was, and the message number from
// s_section is posted.
void s_enter_section(const section_t* scn, bool absolute) {
  unsigned message = 0;
  if (!s_section(scn->name, scn->type, scn->bits & SECTION_SHARE, scn->bits & SECTION_OVERLAY,
                 scn->bits & SECTION_ACCESS, absolute, scn->address, &message))
    post_error(message);
}

emit_section_t* s_code_section() {
  emit_section_t* section = s_current_section(Coff::SCN_CODE);
  EMIT_ASSERT(section);
  return section;
}

// A data-memory variable's range must suit its section's access attribute.
void s_check_data_range(const sym_t* sym) {
  const type_t* type = sym->data.var.type;
  // Only data-memory variables that get storage here are checked; an initialized one belongs to
  // the current idata section, others to udata.
  if (!type || type->location != RAM_LOC || sym->sclass == SCLASS_EXTERN || sym->sclass == SCLASS_AUTO) return;
  const emit_section_t* section = s_current_section(sym->init ? Coff::SCN_IDATA : Coff::SCN_UDATA);
  EMIT_ASSERT(section);
  const bool access = Coff::isAccess(section->header);
  unsigned message = 0;
  // An access section needs near variables (2001); any other data section needs far ones (1303).
  if (access && type->range != NEAR_RANGE)
    message = 2001;
  else if (!access && type->range != FAR_RANGE)
    message = 1303;
  if (!message) return;
  // Reports the error at the variable's own line and file.
  const PositionAt at(sym->line, sym->file);
  post_error(message, sym->name, section->name.c_str());
}

void s_select_variable(const sym_t* sym) {
  // A parameter alias is written just before its owner instead of on its own; function-typed
  // variables get no variable entry.
  if (sym->is_param_alias || (sym->data.var.type && sym->data.var.type->type == FUNCTION_TYPE)) return;
  const bool has_storage = sym->sclass == SCLASS_STATIC || sym->sclass == SCLASS_OVERLAY || sym->is_tentative ||
                           sym->is_initialized;
  // Enum constants and prototype parameters are skipped even when they have storage; autos without
  // storage are still written.
  if (has_storage && !sym->is_enum_const && !sym->is_proto_param) {
    if (sym->param_alias) s_variable(sym->param_alias, sym->param_alias->init);
    s_variable(sym, sym->init);
  } else if (sym->sclass == SCLASS_AUTO) {
    s_variable(sym, sym->init);
  }
}

// Each master-list element holds a sym_t pointer. Sections are entered as they come, so later
// variables land in the current section of their kind.
void s_first_walk() {
  for (void* e = list_first(master_symbol_list); e; e = list_next(e)) {
    const sym_t* sym = *static_cast<sym_t**>(e);
    switch (sym->type) {
      case SYM_FILE: s_source_file_begin(sym->name, 0, sym->data.file_flag); break;
      case SYM_SECTION: s_enter_section(sym->data.scn, sym->data.scn->bits & SECTION_ABSOLUTE); break;
      case SYM_FUNCTION_BEGIN: s_function_begin(sym, sym->data.fsym); break;
      case SYM_FUNCTION_END: s_function_end(sym); break;
      case SYM_BLOCK_BEGIN: s_block_begin(sym); break;
      case SYM_BLOCK_END: s_block_end(sym); break;
      case VARIABLE:
        s_check_data_range(sym);
        s_select_variable(sym);
        break;
      default: EMIT_ASSERT(!"a master entry has a kind from 1 to 7");
    }
  }
}

// The first walk appended the function and its .bf with value 0 and section 0; here both get the
// code location. The function's index becomes the current function for later line records.
void s_place_function(const ocode_t* oc, uint32_t* current_function) {
  const sym_t* function = oc->data.funct.sym;
  emit_section_t* section = s_code_section();
  const int16_t scnum = s_section_number(section);
  uint32_t slot = 0, index = 0;
  EMIT_ASSERT(s_lookup_syment(function, &slot) && s_lookup_var_func_label(function, &index));
  s_symbol(slot).n_value = section->location;
  s_symbol(slot).n_scnum = scnum;
  *current_function = index;
  uint32_t bf = 0;
  EMIT_ASSERT(s_lookup_syment(function->begin_entry, &bf));
  s_symbol(bf).n_value = section->location;
  s_symbol(bf).n_scnum = scnum;
}

void s_end_function(const ocode_t* oc) {
  const sym_t* function = oc->data.funct.sym;
  emit_section_t* section = s_code_section();
  uint32_t ef = 0;
  EMIT_ASSERT(s_lookup_syment(function->end_entry, &ef));
  // The .ef points at the function's last instruction word. For example, code from 0x100 with 3
  // words leaves the location at 0x106, so .ef gets 0x104.
  s_symbol(ef).n_value = section->location - kWordBytes;
  s_symbol(ef).n_scnum = s_section_number(section);
}

void s_label(const ocode_t* oc) {
  EMIT_ASSERT(oc->data.label.used_in_relocation);
  const sym_t* sym = oc->data.label.sym;
  EMIT_ASSERT(sym);
  emit_section_t* section = s_code_section();
  // The index is taken before the append, so the patch and the map both name the entry appended
  // next.
  const uint32_t index = s_symbol_count();
  s_patch_references(sym, index);
  s_insert_var_func_label(sym, index);
  s_append_entry(sym->name, section->location, s_section_number(section), T_NULL, s_convert_storage_class(sym));
}

void s_second_walk() {
  // Instructions before the first function in a section carry index 0.
  uint32_t current_function = 0;  // kept from one section to the next
  for (void* e = list_first(master_symbol_list); e; e = list_next(e)) {
    const sym_t* sym = *static_cast<sym_t**>(e);
    // Only code sections are walked, and they are entered as non-absolute.
    if (sym->type != SYM_SECTION || sym->data.scn->type != SECTION_CODE) continue;
    s_enter_section(sym->data.scn, false);
    for (const ocode_t* oc = sym->data.scn->ocode_list; oc; oc = oc->next) {
      switch (oc->type) {
        case OC_INST: s_instruction(oc->data.inst.ins, oc->line, oc->file, current_function); break;
        case OC_BFUNCT: s_place_function(oc, &current_function); break;
        case OC_EFUNCT: s_end_function(oc); break;
        case OC_LABEL: s_label(oc); break;
        default: break;
      }
    }
  }
}

struct state_release_t {
  ~state_release_t() { s_free(); }
};

}  // namespace

emit_walk_t& emit_walk() { return walk_state; }

void emit_write_object_file(const std::string& name) {
  // Clears the links left by any earlier object file.
  walk_state = emit_walk_t{};
  const ProcessorId processor = GetProcessor();
  s_init(name, getInstSet(processor), processor, generic_processor_flag != 0);
  // Releases the state on every exit from this function.
  state_release_t release;  // also when a fatal message ends the pass
  s_first_walk();
  if (dependent_file_list)
    for (void* e = list_first(dependent_file_list); e; e = list_next(e))
      s_source_file_begin(*static_cast<char**>(e), 0, 1);
  s_source_file_end();
  s_second_walk();
  // The file is written only when the compilation has posted no errors.
  if (get_error_count() == 0) s_write();
}

void s_source_file_begin(const char* name, uint32_t incline, uint8_t flags) {
  emit_walk_t& walk = walk_state;
  const uint32_t index = s_symbol_count();
  // The first file records sourceFileIndex. Each later file closes the previous one with ".eof",
  // and that file's ".file" n_value becomes the index of the new ".file".
  if (walk.previousFile < 0) {
    walk.sourceFileIndex = index;
  } else {
    s_source_file_end();
    s_symbol(static_cast<uint32_t>(walk.previousFile)).n_value = s_symbol_count();
  }
  const uint32_t entry = s_symbol_count();
  // The name is entered before the append, so it maps to the ".file" entry itself; the aux always
  // stores the name through the string table.
  s_enter_file(name, entry);
  s_append_entry(".file", 0, N_DEBUG, T_NULL, C_FILE);
  aux_file& aux = s_symbol(s_append_aux(entry)).aux.x_file;
  aux.x_offset = s_add_coff_string(name);
  aux.x_incline = incline;
  aux.x_flags = flags;
  walk.previousFile = entry;
}

void s_source_file_end() { s_append_entry(".eof", 0, N_DEBUG, T_NULL, C_EOF); }

void s_function_begin(const sym_t* entry, const sym_t* function) {
  // A function that already has an index was defined before (error 153).
  if (s_lookup_var_func_label(function, nullptr)) post_error(153, function->name);
  const type_t* type = function->data.var.type;
  // Tag types in the signature are written first, so their definitions exist when the aux entry
  // below looks them up.
  s_process_tag_type(type);
  int16_t act_rec = 0;
  if (function->has_act_rec) {
    const std::string name = sym_make_act_rec_scn_name(function->name);
    unsigned message = 0;
    if (s_section(name, Coff::SCN_ACTREC, false, false, false, false, 0, &message))
      act_rec = s_get_section_number(name);
    else
      post_error(message);
  }

  // One function aux entry, one per call, and one for interrupt information.
  int aux_count = 1 + (function->isr_info ? 1 : 0);
  for (const call_t* call = function->calls; call; call = call->next) ++aux_count;
  if (aux_count > kMaxAux)
    yyerror("function '%s' calls too many functions for its symbol entry (%d aux entries, at most %d)",
            function->name, aux_count, kMaxAux);

  const uint32_t index = s_symbol_count();
  // References made to the function before now are patched with the index of the entry appended
  // next.
  s_patch_references(function, index);
  s_insert_var_func_label(function, index);
  s_append_entry(function->name, 0, 0, s_convert_type(type), s_convert_storage_class(function));
  s_insert_sym(function, index);

  aux_fcn& fcn = s_symbol(s_append_aux(index)).aux.x_fcn;
  // When several struct or union tags appear in the chain, the last one sets x_tagndx; a tag with
  // no written definition posts error 154.
  for (const type_t* node = type; node; node = node->next) {
    if (node->type != SUE_TYPE || !node->data.sue.tag || !node->data.sue.tag->type) continue;
    const tag_t* tag = node->data.sue.tag;
    if (tag->kind != STRUCT_TAG && tag->kind != UNION_TAG) continue;
    int32_t tag_index = 0;
    if (!s_lookup_sue_def(tag, &tag_index)) post_error(154, tag->name);
    fcn.x_tagndx = static_cast<uint32_t>(tag_index);
  }
  fcn.x_actscnum = act_rec;

  for (const call_t* call = function->calls; call; call = call->next) {
    const uint32_t slot = s_append_aux(index);
    aux_fcn_calls& calls = s_symbol(slot).aux.x_fcn_calls;
    if (call->type == CALL_INDIRECT) {
      calls.x_calleendx = kIndirectCallee;
    } else {
      uint32_t callee = 0;
      // An unknown callee's field is filled in when its entry is appended, or by an undefined
      // entry in s_write.
      if (s_lookup_var_func_label(call->callee, &callee))
        calls.x_calleendx = callee;
      else
        s_add_reference_auxcall(call->callee, slot);
    }
  }
  if (function->isr_info)
    s_symbol(s_append_aux(index)).aux.x_fcn_calls.x_is_interrupt =
        function->isr_info->high_priority ? kHighPriorityInterrupt : kLowPriorityInterrupt;

  const uint32_t bf = s_append_entry(".bf", 0, 0, T_NULL, C_FCN);
  s_insert_sym(entry, bf);
  const uint32_t bf_aux = s_append_aux(bf);
  s_symbol(bf_aux).aux.x_bobf.x_lnno = low16(entry->line);
  emit_walk_t& walk = walk_state;
  // Links the .bf entries in order: the previous .bf's aux points at this .bf.
  if (walk.previousBfAux >= 0) s_symbol(static_cast<uint32_t>(walk.previousBfAux)).aux.x_bobf.x_endndx = bf;
  walk.previousBfAux = bf_aux;
}

void s_function_end(const sym_t* entry) {
  const uint32_t ef = s_append_entry(".ef", 0, 0, T_NULL, C_FCN);
  s_insert_sym(entry, ef);
  s_symbol(s_append_aux(ef)).aux.x_eobf.x_lnno = low16(entry->line);
}

namespace {

// A ".bb" or ".eb" entry at the code section's location; returns its aux slot.
uint32_t s_block_entry(const char* name) {
  emit_section_t* section = s_code_section();
  return s_append_aux(s_append_entry(name, section->location, s_section_number(section), T_NULL, C_BLOCK));
}

}  // namespace

void s_block_begin(const sym_t* entry) {
  const uint32_t aux = s_block_entry(".bb");
  aux_bobf& bobf = s_symbol(aux).aux.x_bobf;
  // x_srcndx is always the first file's index.
  bobf.x_srcndx = walk_state.sourceFileIndex;
  bobf.x_lnno = low16(entry->line);
  walk_state.openBlocks.push_back(aux);
}

void s_block_end(const sym_t* entry) {
  const uint32_t aux = s_block_entry(".eb");
  aux_eobf& eobf = s_symbol(aux).aux.x_eobf;
  eobf.x_srcndx = walk_state.sourceFileIndex;
  eobf.x_lnno = low16(entry->line);
  EMIT_ASSERT(!walk_state.openBlocks.empty());
  // Closes the innermost open block: its x_endndx gets the .eb's aux slot.
  s_symbol(walk_state.openBlocks.back()).aux.x_bobf.x_endndx = aux;
  walk_state.openBlocks.pop_back();
}

namespace {

// The ".file" index of an instruction's source file.
uint32_t s_line_file_index(const char* file) {
  EMIT_ASSERT(file);
  emit_walk_t& walk = walk_state;
  // Instructions carry the front end's shared copy of their file's name,
  // which lives until the unit is done: within one walk a pointer names one
  // text, and a run of instructions from one file compares pointers only.
  if (walk.lineFile != file) {
    uint32_t index = 0;
    EMIT_ASSERT(s_lookup_file(platform::fullPath(file), &index));
    walk.lineFile = file;
    walk.lineFileIndex = index;
  }
  return walk.lineFileIndex;
}

}  // namespace

void s_instruction(const inst_t* ins, int32_t line, const char* file, uint32_t function) {
  emit_section_t* section = s_code_section();
  if (line != 0) {
    coff_lineno record{};
    record.l_srcndx = s_line_file_index(file);
    record.l_lnno = low16(line);
    record.l_paddr = section->location;
    record.l_fcnndx = function;
    section->lines.push_back(record);
  }
  EMIT_ASSERT(ins->opcode != BANKSEL);
  const InstSet set = s_inst_set();
  uint16_t word = 0;
  setInstType(&word, ins->opcode, set);
  void (*const set_operand[])(uint16_t*, uint16_t, InstSet) = {setOperandOne, setOperandTwo, setOperandThree};
  for (int slot = 0; slot < 3; ++slot) {
    const inst_operand_t& op = ins->operand[slot];
    // A relocated symbol operand leaves its bits zero and adds a relocation at this word; an
    // unknown symbol's relocation carries index 0 and waits as a pending reference.
    if (op.type == SYMBOL_OP && op.reloc_type != NO_RELOCATION) {
      uint32_t index = 0;
      const sym_t* sym = op.data.symbol.sym;
      const bool known = sym && s_lookup_var_func_label(sym, &index);
      s_generate_relocation(section, index, op.reloc_type, op.data.symbol.offset, sym, !known, line, file);
    } else if (op.type == LITERAL_OP) {
      set_operand[slot](&word, low16(op.data.literal), set);
    }
  }
  // The word's relocations were made before this push, so their r_vaddr is the word's own offset.
  section->data.push_back(word);
  section->location += kWordBytes;
}
