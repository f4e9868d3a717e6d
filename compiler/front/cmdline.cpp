/*
 * Reads the command line with popt into the compiler's shared settings. cmd_init builds the option
 * context, cmd_parse_args walks the options and takes the source file name, and cmd_free releases
 * the context; the latter two do nothing useful before cmd_init. Rows of the table that point at a
 * variable are stored by popt itself, while rows carrying an OPT_ value come back from
 * poptGetNextOpt to s_handle. s_handle copies out arguments, sets memory ranges, the processor and
 * the default local storage class, suppresses messages and prints help. cmd_parse_args returns
 * false when an option fails or only prints something, so the caller should then compile nothing.
 */
#include "compiler/front/cmdline.h"

#include <popt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LanguageToolShared/mgproc.h"
#include "compiler/front/cerror.h"
#include "compiler/front/text.h"
#include "compiler/front/settings.h"
#include "platform/text.h"

namespace {

// Values that the option loop handles itself.
enum {
  // Every value must be above zero, because cmd_parse_args treats a return of zero or less from
  // poptGetNextOpt as the end or as an error. Values must also differ from one another, unless two
  // rows are meant to act alike, as -scs and -Ol do.
  OPT_HELP = 104,
  OPT_INCLUDE = 73,
  OPT_DEFINE = 68,
  OPT_OBJECT = 111,
  OPT_ERRORS = 101,
  OPT_PROCESSOR = 112,
  OPT_SMALL = 256,
  OPT_LARGE = 257,
  OPT_LOCALS_OVERLAY = 258,
  OPT_LOCALS_STATIC = 259,
  OPT_LOCALS_NOT_STATIC = 260,
  OPT_ACCESS_ON = 261,
  OPT_ACCESS_OFF = 262,
  OPT_SUPPRESS = 270,
  OPT_MESSAGE_LIST = 271,
  OPT_MESSAGE_ALL = 272,
  OPT_MESSAGE = 273,
  OPT_BASIC_BLOCKS = 274,
  OPT_LOCALS_AUTO = 275,
  OPT_BANKING_0 = 276,
  OPT_BANKING_1 = 277,
  OPT_BANKING_2 = 278,
};

// Short names for popt's argument kinds and flags. NONE takes no argument, STR and INT take one,
// and VAL stores the row's value into its variable. DASH lets a long name follow a single dash, as
// in -fo, and HIDE keeps the row out of the help screen.
const unsigned NONE = POPT_ARG_NONE;
const unsigned STR = POPT_ARG_STRING;
const unsigned INT = POPT_ARG_INT;
const unsigned VAL = POPT_ARG_VAL;
const unsigned DASH = POPT_ARGFLAG_ONEDASH;
const unsigned HIDE = POPT_ARGFLAG_DOC_HIDDEN;

// The first 48 rows show in the help screen, the rest are hidden.
struct poptOption options_table[] = {
    {"help", '?', NONE, nullptr, OPT_HELP, "this help screen", nullptr},
    {nullptr, 'I', STR, nullptr, OPT_INCLUDE, "Add 'path' to include path", "<path>"},
    {"fo", 0, STR | DASH, nullptr, OPT_OBJECT, "Object file name", "<name>"},
    {"fe", 0, STR | DASH, nullptr, OPT_ERRORS, "Error file name", "<name>"},
    {nullptr, 'k', VAL, &plain_char_signed_flag, 0, "Set plain char type to unsigned char", nullptr},
    {"ls", 0, NONE | DASH, &stack_multi_bank_flag, 0, "Large stack (can span multiple banks)", nullptr},
    {"ms", 0, NONE | DASH, nullptr, OPT_SMALL, "Set compiler memory model to small model (default)", nullptr},
    {"ml", 0, NONE | DASH, nullptr, OPT_LARGE, "Set compiler memory model to large model", nullptr},
    {"O+", 'O', VAL | DASH, &global_optimize_flag, 1, "Enable all optimizations (default)", nullptr},
    {"O-", 0, VAL | DASH, &global_optimize_flag, 0, "Disable all optimizations", nullptr},
    {"Oi+", 0, VAL | DASH, &suppress_integer_promotion_flag, 0, "Enable integer promotion", nullptr},
    {"Oi-", 0, VAL | DASH, &suppress_integer_promotion_flag, 1, "Disable integer promotion (default)", nullptr},
    {"Om+", 0, VAL | DASH, &merge_duplicate_strings_flag, 1, "Enable duplicate string merging (default)", nullptr},
    {"Om-", 0, VAL | DASH, &merge_duplicate_strings_flag, 0, "Disable duplicate string merging", nullptr},
    {"On+", 0, VAL | DASH, &do_banking_optimizations, 1, "Enable banking optimizer (default)", nullptr},
    {"On-", 0, VAL | DASH, &do_banking_optimizations, 0, "Disable banking optimizer", nullptr},
    {"Ou+", 0, VAL | DASH, &do_unreachable_code_removal, 1, "Enable unreachable code removal (default)", nullptr},
    {"Ou-", 0, VAL | DASH, &do_unreachable_code_removal, 0, "Disable unreachable code removal", nullptr},
    {"Os+", 0, VAL | DASH, &do_code_straightening, 1, "Enable code straightening (default)", nullptr},
    {"Os-", 0, VAL | DASH, &do_code_straightening, 0, "Disable code straightening", nullptr},
    {"Ot+", 0, VAL | DASH, &do_tail_merging, 1, "Enable tail merging (default)", nullptr},
    {"Ot-", 0, VAL | DASH, &do_tail_merging, 0, "Disable tail merging", nullptr},
    {"Ob+", 0, VAL | DASH, &do_branch_optimizations, 1, "Enable branch optimizations (default)", nullptr},
    {"Ob-", 0, VAL | DASH, &do_branch_optimizations, 0, "Disable branch optimizations", nullptr},
    {"sca", 0, NONE | DASH, nullptr, OPT_LOCALS_AUTO, "Enable default auto locals (default)", nullptr},
    {"scs", 0, NONE | DASH, nullptr, OPT_LOCALS_STATIC, "Enable default static locals", nullptr},
    {"sco", 0, NONE | DASH, nullptr, OPT_LOCALS_OVERLAY, "Enable default overlay locals (statically allocate activation records)", nullptr},
    {"Od+", 0, VAL | DASH, &do_dead_code_removal, 1, "Enable dead code removal (default)", nullptr},
    {"Od-", 0, VAL | DASH, &do_dead_code_removal, 0, "Disable dead code removal", nullptr},
    {"Opa+", 0, VAL | DASH, &do_procedural_abstraction, 1, "Enable procedural abstraction (default)", nullptr},
    {"Opa-", 0, VAL | DASH, &do_procedural_abstraction, 0, "Disable procedural abstraction", nullptr},
    {"pa", 0, INT | DASH, &procedural_abstraction_count, 0, "Set procedural abstraction repeat count (default = 4)", "<repeat count>"},
    {"Op+", 0, VAL | DASH, &do_copy_propagation, 1, "Enable copy propagation (default)", nullptr},
    {"Op-", 0, VAL | DASH, &do_copy_propagation, 0, "Disable copy propagation", nullptr},
    {"Or+", 0, VAL | DASH, &do_redundant_store_elimination, 1, "Enable redundant store elimination (default)", nullptr},
    {"Or-", 0, VAL | DASH, &do_redundant_store_elimination, 0, "Disable redundant store elimination", nullptr},
    {"Oa+", 0, NONE | DASH, nullptr, OPT_ACCESS_ON, "Enable default data in access memory", nullptr},
    {"Oa-", 0, NONE | DASH, nullptr, OPT_ACCESS_OFF, "Disable default data in access memory (default)", nullptr},
    {"Ow+", 0, VAL | DASH, &do_wreg_tracking, 1, "Enable WREG tracking (default)", nullptr},
    {"Ow-", 0, VAL | DASH, &do_wreg_tracking, 0, "Disable WREG tracking", nullptr},
    {nullptr, 'p', STR | DASH, nullptr, OPT_PROCESSOR, "Set processor (default is generic)", "<processor>"},
    {nullptr, 'D', STR, nullptr, OPT_DEFINE, "  Define a macro", "<macro>[=text]"},
    {nullptr, 'w', INT | DASH, &error_level, 0, "Set warning level (default = 2)", "{ 1 | 2 | 3 }"},
    {"nw", 0, INT | DASH, nullptr, OPT_SUPPRESS, "Suppress message <n>", "<n>"},
    {"verbose", 0, NONE | DASH, &verbose, 0, "Operate verbosely (show banner and other information)", nullptr},
    {"help-message-list", 0, NONE, nullptr, OPT_MESSAGE_LIST, "Display a list of all diagnostic messages", nullptr},
    {"help-message-all", 0, NONE, nullptr, OPT_MESSAGE_ALL, "Display help for all diagnostic messages", nullptr},
    {"help-message", 0, INT, nullptr, OPT_MESSAGE, "Display help on diagnostic number <n>", "<n>"},
    {nullptr, 'l', NONE | HIDE, &debug_trans_flag, 0, "Debug translator", nullptr},
    {"bs", 0, NONE | DASH | HIDE, &stack_multi_bank_flag, 0, "Large stack (can span multiple banks)", nullptr},
    {"lfsr", 0, NONE | DASH | HIDE, &lfsr_valid, 0, "Enable LFSR code generation", nullptr},
    {nullptr, 'x', NONE | HIDE, &debug_code_gen_flag, 0, "Dump code generator trees", nullptr},
    {nullptr, 's', NONE | HIDE, &emit_assembly_flag, 0, "Generate assembly source", nullptr},
    {"Oi", 0, VAL | DASH | HIDE, &suppress_integer_promotion_flag, 0, "Enable integer promotion", nullptr},
    {"Om", 0, VAL | DASH | HIDE, &merge_duplicate_strings_flag, 1, "Enable duplicate string merging (default)", nullptr},
    {"On", 0, VAL | DASH | HIDE, &do_banking_optimizations, 1, "Enable banking optimizer (default)", nullptr},
    {"On0", 0, NONE | DASH | HIDE, nullptr, OPT_BANKING_0, "Set banking optimizer level", nullptr},
    {"On1", 0, NONE | DASH | HIDE, nullptr, OPT_BANKING_1, "Set banking optimizer level", nullptr},
    {"On2", 0, NONE | DASH | HIDE, nullptr, OPT_BANKING_2, "Set banking optimizer level (default)", nullptr},
    {"Ou", 0, VAL | DASH | HIDE, &do_unreachable_code_removal, 1, "Enable unreachable code removal (default)", nullptr},
    {"Os", 0, VAL | DASH | HIDE, &do_code_straightening, 1, "Enable code straightening (default)", nullptr},
    {"Ot", 0, VAL | DASH | HIDE, &do_tail_merging, 1, "Enable tail merging (default)", nullptr},
    {"Ob", 0, VAL | DASH | HIDE, &do_branch_optimizations, 1, "Enable branch optimizations (default)", nullptr},
    {"Ol", 0, NONE | DASH | HIDE, nullptr, OPT_LOCALS_STATIC, "Enable default static locals", nullptr},
    {"Ol+", 0, NONE | DASH | HIDE, nullptr, OPT_LOCALS_STATIC, "Enable default static locals", nullptr},
    {"Ol-", 0, NONE | DASH | HIDE, nullptr, OPT_LOCALS_NOT_STATIC, "Disable default static locals (default)", nullptr},
    {"Od", 0, VAL | DASH | HIDE, &do_dead_code_removal, 1, "Enable dead code removal", nullptr},
    {"Opa", 0, VAL | DASH | HIDE, &do_procedural_abstraction, 1, "Enable procedural abstraction", nullptr},
    {"topa", 0, NONE | DASH | HIDE, &dump_procedural_abstraction, 0, "Dump procedural abstraction information", nullptr},
    {"Op", 0, VAL | DASH | HIDE, &do_copy_propagation, 1, "Enable copy propagation", nullptr},
    {"Or", 0, VAL | DASH | HIDE, &do_redundant_store_elimination, 1, "Enable redundant store elimination", nullptr},
    {"Oa", 0, NONE | DASH | HIDE, nullptr, OPT_ACCESS_ON, "Enable default data in access memory", nullptr},
    {"Ow", 0, VAL | DASH | HIDE, &do_wreg_tracking, 1, "Enable WREG tracking (default)", nullptr},
    {nullptr, 'E', NONE | HIDE, &preprocess_only, 0, "Stop after preprocessing", nullptr},
    {nullptr, 'v', NONE | HIDE, &dump_version_only, 0, "Display version and exit", nullptr},
    {"td", 0, NONE | DASH | HIDE, &dump_dominators, 0, "Dump list of dominators", nullptr},
    {"tf0", 0, NONE | DASH | HIDE, &dump_il_before_fracture, 0, "Dump the IL before fracture.", nullptr},
    {"tf1", 0, NONE | DASH | HIDE, &dump_il_after_fracture, 0, "Dump the IL after fracture.", nullptr},
    {"tob", 0, NONE | DASH | HIDE, nullptr, OPT_BASIC_BLOCKS, "Dump basic blocks", nullptr},
    {"tp", 0, NONE | DASH | HIDE, &dump_preprocessor_cmd_line, 0, "Dump the pre-processor command line", nullptr},
    {nullptr, 'h', NONE | HIDE, nullptr, OPT_HELP, "this help screen", nullptr},
    POPT_TABLEEND};

// cmd_show_help and cmd_parse_args do nothing while this is null, that is, before cmd_init and
// after cmd_free.
poptContext s_option_context = nullptr;

// The default storage class of locals: the warnings name the class that
// stays when a weaker one is asked for after a stronger one.
struct locals_transition_t {
  // A row applies when option is given while the default class equals from; the class then becomes
  // to.
  int option;
  int from;
  int to;
  const char* warning;  // nullptr: silent
};

const char* const STATIC_AUTO =
    "Warning: conflicting local storage classes of 'static' and 'auto' specified; will use "
    "'static'\n";
const char* const OVERLAY_AUTO =
    "Warning: conflicting local storage classes of 'overlay' and 'auto' specified; will use "
    "'overlay'\n";
const char* const STATIC_OVERLAY =
    "Warning: conflicting local storage classes of 'static' and 'overlay' specified; will use "
    "'overlay'\n";

// Overlay is stronger than static, and static stronger than auto. A stronger request replaces a
// weaker class silently, while a weaker one after a stronger keeps the stronger and warns. For
// example, -scs then -sca: the class is static, the row for the auto option from static keeps
// static, and STATIC_AUTO is printed. A pair with no row, such as -sca while the class is auto, or
// -Ol- while it is overlay, changes nothing.
const locals_transition_t locals_transitions[] = {
    {OPT_LOCALS_AUTO, SCLASS_STATIC, SCLASS_STATIC, STATIC_AUTO},
    {OPT_LOCALS_AUTO, SCLASS_OVERLAY, SCLASS_OVERLAY, OVERLAY_AUTO},
    {OPT_LOCALS_STATIC, SCLASS_AUTO, SCLASS_STATIC, nullptr},
    {OPT_LOCALS_STATIC, SCLASS_OVERLAY, SCLASS_OVERLAY, STATIC_OVERLAY},
    {OPT_LOCALS_OVERLAY, SCLASS_AUTO, SCLASS_OVERLAY, nullptr},
    {OPT_LOCALS_OVERLAY, SCLASS_STATIC, SCLASS_OVERLAY, STATIC_OVERLAY},
    {OPT_LOCALS_NOT_STATIC, SCLASS_STATIC, SCLASS_AUTO, nullptr},
};

// No two rows share an option and a from class, so the first match is the only match. Warnings go
// to stdout directly, not through the numbered diagnostics, so they are neither counted nor
// suppressible.
void s_change_local_storage_class(int option) {
  for (const locals_transition_t& row : locals_transitions) {
    if (row.option != option || row.from != default_local_storage_class) continue;
    default_local_storage_class = row.to;
    if (row.warning) std::fputs(row.warning, stdout);
    return;
  }
}

// Names the option that popt last read as it was typed, with no alias expanded, then the problem
// text.
void s_print_option_problem(const char* text) {
  std::printf("%s:  %s\n", poptBadOption(s_option_context, POPT_BADOPTION_NOALIAS), text);
}

// A number in C notation (decimal, 0x hexadecimal, leading 0 octal) that
// fills the whole text; false when the text is no such number.
bool s_read_number(const char* text, unsigned long* number) {
  // Base 0 lets strtoul pick the base from the prefix: "0x1F" reads as 31 and "010" as 8. A
  // leading sign is refused because strtoul would negate the value, so "-1" would otherwise read
  // as the largest unsigned long.
  if (!text || !*text) return false;
  // strtoul sets errno only on overflow, so it is cleared first to tell a fresh failure from an
  // old one.
  errno = 0;
  char* end = nullptr;
  *number = std::strtoul(text, &end, 0);
  return errno == 0 && *end == '\0' && text[0] != '-' && text[0] != '+' && *number <= 0xFFFFFFFFul;
}

// The option's text, owned by the caller from here on.
std::string s_take_argument() {
  // poptGetOptArg hands over a malloc'd string, which is freed once it has been copied. A missing
  // argument gives empty text, and s_read_number then rejects it.
  char* text = poptGetOptArg(s_option_context);
  std::string copy = text ? text : "";
  std::free(text);
  return copy;
}

// Suppressing an error would let a unit with that error compile into an
// object file and succeed; only warnings and messages can be silenced.
const unsigned FIRST_SUPPRESSIBLE = 2000;

// 2000 is the first number that s_level_of places at the warning level: -nw 2001 silences a
// warning, while -nw 1500 is refused and fails the command line.
bool s_suppress(const std::string& text) {
  unsigned long number = 0;
  if (!s_read_number(text.c_str(), &number)) {
    s_print_option_problem(poptStrerror(POPT_ERROR_BADNUMBER));
    return false;
  }
  if (number < FIRST_SUPPRESSIBLE) {
    s_print_option_problem("error messages cannot be suppressed\n");
    return false;
  }
  suppress_message(static_cast<unsigned>(number));
  return true;
}

// The text after strstrip is looked up with convertDvsProcName. A known name sets processor and
// clears the generic flag. Otherwise one other name, compared without ASCII case, sets only its
// own flag and leaves processor as it was. Anything else is reported as typed, before stripping,
// and fails the command line.
bool s_select_processor(const std::string& text) {
  std::string name = strstrip(text);
  ProcessorId id = 0;
  if (convertDvsProcName(name, &id)) {
    processor = id;
    generic_processor_flag = 0;
    return true;
  }
  if (platform::equalIgnoringAsciiCase(name, "DURNX")) {
    specified_DURNX = 1;
    return true;
  }
  std::printf("Unknown processor '%s'\n", text.c_str());
  return false;
}

// One option that the table does not store by itself; false when the
// command line may not be compiled.
bool s_handle(int option) {
  switch (option) {
    case OPT_HELP:
      cmd_show_help();
      return false;
    case OPT_INCLUDE:
      // -I and -D arguments are kept in the order given, and repeats are kept as they are.
      includes.push_back(s_take_argument());
      return true;
    case OPT_DEFINE:
      command_line_defines.push_back(s_take_argument());
      return true;
    case OPT_OBJECT:
      // A later -fo or -fe replaces the name given by an earlier one.
      _object_file_name = s_take_argument();
      return true;
    case OPT_ERRORS:
      _error_file_name = s_take_argument();
      return true;
    case OPT_PROCESSOR:
      return s_select_processor(s_take_argument());
    case OPT_SMALL:
      // -ms and -ml set the ROM_LOC default range and memory_model together, so the last of them
      // given decides both.
      set_default_range(ROM_LOC, NEAR_RANGE);
      memory_model = 0;
      return true;
    case OPT_LARGE:
      set_default_range(ROM_LOC, FAR_RANGE);
      memory_model = 3;
      return true;
    // -Oa+ and -Oa- set only the RAM_LOC default range, independently of -ms and -ml.
    case OPT_ACCESS_ON:
      set_default_range(RAM_LOC, NEAR_RANGE);
      return true;
    case OPT_ACCESS_OFF:
      set_default_range(RAM_LOC, FAR_RANGE);
      return true;
    // All four local-class options go through the transition table, so the result depends on the
    // order they are given in.
    case OPT_LOCALS_AUTO:
    case OPT_LOCALS_STATIC:
    case OPT_LOCALS_OVERLAY:
    case OPT_LOCALS_NOT_STATIC:
      s_change_local_storage_class(option);
      return true;
    case OPT_SUPPRESS:
      return s_suppress(s_take_argument());
    case OPT_MESSAGE_LIST:
      show_message_list();
      return false;
    case OPT_MESSAGE_ALL:
      show_message_help(0);
      return false;
    // The row has no variable, so the number is read here. Valid or not, asking for one entry's
    // help ends the run like the other listings.
    case OPT_MESSAGE: {
      unsigned long number = 0;
      if (s_read_number(s_take_argument().c_str(), &number))
        show_message_help(static_cast<unsigned>(number));
      else
        s_print_option_problem(poptStrerror(POPT_ERROR_BADNUMBER));
      return false;
    }
    case OPT_BASIC_BLOCKS:
      dump_assembly_level_basic_blocks = 1;
      return true;
    // The notice goes through s_print_option_problem so that it names the option, and the command
    // line stays valid. Level 0 turns the banking optimizer off, and levels 1 and 2 turn it on.
    case OPT_BANKING_0:
      s_print_option_problem("Option has been deprecated.  Please use -On-.");
      do_banking_optimizations = 0;
      return true;
    case OPT_BANKING_1:
    case OPT_BANKING_2:
      s_print_option_problem("Option has been deprecated.  Please use -On+.");
      do_banking_optimizations = 1;
      return true;
    // Any other positive value is accepted and does nothing.
    default:
      return true;
  }
}

}  // namespace

// No application name is given, so popt reads no alias configuration for one. The extra help text
// is set only when a context was made, and the result tells whether it was.
bool cmd_init(int argc, const char** argv) {
  s_option_context = poptGetContext(nullptr, argc, argv, options_table, 0);
  if (s_option_context) poptSetOtherOptionHelp(s_option_context, "[options] file [options]");
  return s_option_context != nullptr;
}

// Prints the banner, then popt's help for every row not marked HIDE.
void cmd_show_help() {
  if (!s_option_context) return;
  std::printf("tolvec: C compiler for the DURNX family of microcontrollers\n");
  poptPrintHelp(s_option_context, stdout, 0);
}

// poptGetNextOpt returns a row's value for options the loop handles, -1 at the end of the options,
// and less than -1 for a popt error. A failed option does not stop the loop, so later options are
// still applied and reported.
bool cmd_parse_args() {
  if (!s_option_context) return false;
  bool result = true;
  int option;
  while ((option = poptGetNextOpt(s_option_context)) > 0)
    if (!s_handle(option)) result = false;
  // A popt error stops the walk, and only its text is printed. The warning-level range is checked
  // when popt ended cleanly, because -w stores straight into error_level.
  if (option < -1) {
    s_print_option_problem(poptStrerror(option));
    result = false;
  } else if (error_level < 1 || error_level > 3) {
    std::printf("Warning level must be 1, 2, or 3\n");
    result = false;
  }
  // Only the first leftover argument becomes the source file. Any others are not read, and with
  // none the name keeps its earlier value.
  if (const char* source = poptGetArg(s_option_context)) _source_file_name = source;
  return result;
}

// Clearing the include and define lists lets a later cmd_init start empty. The context is set to
// null, so a second call frees nothing twice.
void cmd_free() {
  includes.clear();
  command_line_defines.clear();
  if (s_option_context) poptFreeContext(s_option_context);
  s_option_context = nullptr;
}
