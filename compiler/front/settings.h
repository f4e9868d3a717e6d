#pragma once
// The compilation's settings as the command line leaves them. Each pass
// reads the ones that concern it; the defaults are the values below.
#include <string>
#include <vector>

// Memory spaces and address ranges of objects without 'near' or 'far'.
enum { NO_LOC = 0, RAM_LOC = 100, ROM_LOC = 101 };
enum { NO_RANGE = 0, FAR_RANGE = 100, NEAR_RANGE = 101 };

// Storage classes a local may default to.
enum { SCLASS_STATIC = 101, SCLASS_OVERLAY = 102, SCLASS_AUTO = 103 };

// The device compiled for when -p names none.
const int DEFAULT_PROCESSOR = 155;

extern int verbose;
extern int dump_version_only;
extern int preprocess_only;
extern int dump_preprocessor_cmd_line;
extern int stack_multi_bank_flag;
extern int processor;
extern int generic_processor_flag;
extern int specified_DURNX;
extern int memory_model;  // 0 small, 3 large
extern int plain_char_signed_flag;
extern int default_local_storage_class;
extern int suppress_integer_promotion_flag;
extern int merge_duplicate_strings_flag;
extern int global_optimize_flag;
extern int do_banking_optimizations;
extern int do_unreachable_code_removal;
extern int do_code_straightening;
extern int do_tail_merging;
extern int do_branch_optimizations;
extern int do_dead_code_removal;
extern int do_procedural_abstraction;
extern int do_copy_propagation;
extern int do_redundant_store_elimination;
extern int do_wreg_tracking;
extern int procedural_abstraction_count;
extern int debug_trans_flag;
extern int debug_code_gen_flag;
extern int emit_assembly_flag;
extern int lfsr_valid;
extern int dump_procedural_abstraction;
extern int dump_assembly_level_basic_blocks;
extern int dump_dominators;
extern int dump_il_before_fracture;
extern int dump_il_after_fracture;
extern int dump_syntax_tree;

// -I directories and -D texts, in command-line order, each exactly as typed.
extern std::vector<std::string> includes;
extern std::vector<std::string> command_line_defines;

// The source (the first argument that is not an option), -fo and -fe;
// empty when not given.
extern std::string _source_file_name;
extern std::string _object_file_name;
extern std::string _error_file_name;

// The range given to objects of a memory space that carry no 'near' or 'far'.
void set_default_range(int location, int range);
int get_default_range(int location);

// Every setting back to its default (for running the compiler more than once
// in one process, as the tests do).
void settings_reset();
