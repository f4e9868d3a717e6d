/*
 * Holds the compilation's settings as plain globals, along with the default ROM and RAM ranges,
 * which only set_default_range and get_default_range touch. settings_reset puts every setting back
 * to its default. A static initializer at the end of the file runs it once during static
 * initialization, and a later run in the same process calls it again.
 */
#include "compiler/front/settings.h"

#include "compiler/front/cerror.h"

int verbose;
int dump_version_only;
int preprocess_only;
int dump_preprocessor_cmd_line;
int stack_multi_bank_flag;
int processor;
int generic_processor_flag;
int specified_DURNX;
int memory_model;
int plain_char_signed_flag;
int default_local_storage_class;
int suppress_integer_promotion_flag;
int merge_duplicate_strings_flag;
int global_optimize_flag;
int do_banking_optimizations;
int do_unreachable_code_removal;
int do_code_straightening;
int do_tail_merging;
int do_branch_optimizations;
int do_dead_code_removal;
int do_procedural_abstraction;
int do_copy_propagation;
int do_redundant_store_elimination;
int do_wreg_tracking;
int procedural_abstraction_count;
int debug_trans_flag;
int debug_code_gen_flag;
int emit_assembly_flag;
int lfsr_valid;
int dump_procedural_abstraction;
int dump_assembly_level_basic_blocks;
int dump_dominators;
int dump_il_before_fracture;
int dump_il_after_fracture;
int dump_syntax_tree;

// Defined above the static initializer: objects in one file are initialized in order, so
// settings_reset finds these already constructed.
std::vector<std::string> includes;
std::vector<std::string> command_line_defines;

std::string _source_file_name;
std::string _object_file_name;
std::string _error_file_name;

static int s_default_rom_range;
static int s_default_ram_range;

// Any location other than ROM_LOC sets the RAM range, NO_LOC included.
void set_default_range(int location, int range) {
  (location == ROM_LOC ? s_default_rom_range : s_default_ram_range) = range;
}

int get_default_range(int location) {
  return location == ROM_LOC ? s_default_rom_range : s_default_ram_range;
}

void settings_reset() {
  verbose = dump_version_only = preprocess_only = dump_preprocessor_cmd_line = 0;
  stack_multi_bank_flag = 0;
  processor = DEFAULT_PROCESSOR;
  generic_processor_flag = 1;
  specified_DURNX = 0;
  memory_model = 0;
  plain_char_signed_flag = 1;
  default_local_storage_class = SCLASS_AUTO;
  suppress_integer_promotion_flag = 1;
  merge_duplicate_strings_flag = 1;
  global_optimize_flag = 1;
  do_banking_optimizations = do_unreachable_code_removal = do_code_straightening = 1;
  do_tail_merging = do_branch_optimizations = do_dead_code_removal = 1;
  do_procedural_abstraction = do_copy_propagation = do_redundant_store_elimination = 1;
  do_wreg_tracking = 1;
  procedural_abstraction_count = 4;
  debug_trans_flag = debug_code_gen_flag = emit_assembly_flag = lfsr_valid = 0;
  dump_procedural_abstraction = dump_assembly_level_basic_blocks = dump_dominators = 0;
  dump_il_before_fracture = dump_il_after_fracture = dump_syntax_tree = 0;
  includes.clear();
  command_line_defines.clear();
  _source_file_name.clear();
  _object_file_name.clear();
  _error_file_name.clear();
  // Plain objects default to near in ROM and far in RAM; sym_begin_module reads the RAM range to
  // decide whether the default data sections get the access flag.
  s_default_rom_range = NEAR_RANGE;
  s_default_ram_range = FAR_RANGE;
  error_level = 2;
}

// The defaults hold from program start, before anything is parsed.
static const bool s_defaults_set = (settings_reset(), true);
