// The unit's internal labels, the function being translated and the
// parameter aliases that calls and definitions meet through.
#include <cstdio>
#include <string>

#include "compiler/front/symtbl.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/unitmem.h"

namespace {

int s_label_counter = 0;
sym_t* s_current_function = nullptr;

void s_reset() {
  s_label_counter = 0;
  s_current_function = nullptr;
}

}  // namespace

// "___<prefix>_lbl" and the label's number, of five digits at least.
sym_t* trnInternalLabel(const char* prefix) {
  unit_at_release(s_reset);
  const int number = s_label_counter++;
  std::string name = "___";
  name += prefix;
  name += "_lbl";
  if (number < 0) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", number);
    name += text;
  } else {
    const std::string digits = std::to_string(number);
    if (digits.size() < 5) name.append(5 - digits.size(), '0');
    name += digits;
  }
  return sym_create_label(name.c_str());
}

sym_t* trnCurrentFunction() { return s_current_function; }

void trnSetCurrentFunction(sym_t* function) {
  unit_at_release(s_reset);
  s_current_function = function;
}

sym_t* trnParamAlias(sym_t* function, const type_t* type, int32_t sclass, int32_t index) {
  const std::string name = "__" + std::string(function->name) + ":" + std::to_string(index);
  if (sym_t* alias = sym_lookup_sym(name.c_str(), LOOKUP_INNERMOST_AND_FILE)) return alias;
  sym_t* alias = sym_create_symbol(name.c_str(), type_copy(type), function->linkage, sclass);
  alias->is_param_alias = 1;
  sym_declare_symbol(alias, 1, function->line, function->file);
  return alias;
}
