#pragma once
// A unit open for translation in this process: the symbol table begun, the
// predefined types the actions read, and helpers that declare and define
// the way the tree grammar does.
#include <string>
#include <vector>

#include "builder_fixture.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trnstate.h"

class Translator : public Builders {
 protected:
  void SetUp() override {
    Builders::SetUp();
    sym_begin_module();
    trnInitialize();
  }

  // A file-scope or local declaration as the grammar makes it.
  static sym_t* declare(const char* name, type_t* type, int32_t sclass = SCLASS_NONE) {
    return trn_declare_sym(name, type, sclass, 0, 0, 7, "t.c");
  }
  static param_t* param(type_t* type, int32_t sclass, param_t* next = nullptr) {
    auto* p = unit_new<param_t>();
    p->type = type;
    p->sclass = sclass;
    p->next = next;
    return p;
  }
  static type_t* prototype(type_t* result, param_t* params) {
    type_t* type = function_returning(result);
    type->data.fn.is_prototype = 1;
    type->data.fn.params = params;
    return type;
  }
  // Opens a definition of the declared function as the grammar does.
  static sym_t* begin(const char* name) {
    sym_t* function = trnBeginFunction(name, 7, "t.c");
    sym_begin_function(function, 7, "t.c");
    return function;
  }
  // Ends the open definition; the function-begin node leads the list.
  static stmt_t* end(sym_t* function) {
    sym_end_function(function, 9, "t.c");
    return trnFunction(function, nullptr, nullptr, 7, "t.c", 9, "t.c");
  }
  static std::vector<std::string> master_names() {
    std::vector<std::string> names;
    for (void* e = list_first(master_symbol_list); e; e = list_next(e)) {
      const sym_t* sym = *static_cast<sym_t**>(e);
      if (sym->type == VARIABLE) names.push_back(sym->name);
    }
    return names;
  }
};
