#pragma once
// Object-code lists built by hand for the optimizer's passes, and a short
// text per element to compare them with.
#include <string>
#include <vector>

#include "compiler/back/olayer.h"
#include "compiler/back/optdurn-passes.h"
#include "compiler/front/settings.h"
#include "tests/compiler/back/gen_fixture.h"

// A unit with the code generator's registers.
class Opt : public Gen {
 protected:

  // A file-scope unsigned char in data memory.
  static sym_t* global(const char* name, int range = NEAR_RANGE) {
    sym_t* s = sym_create_symbol(name, basic_type(BT_CHAR, false, false, false, RAM_LOC, range), LINKAGE_EXTERNAL,
                                 SCLASS_EXTERN);
    sym_declare_symbol(s, 1, 0, "");
    return s;
  }
  // A function placed in a code section, the unit's default one unless named.
  static sym_t* function(const char* name, const char* section = nullptr) {
    sym_t* s = sym_create_symbol(name, nullptr, LINKAGE_EXTERNAL, SCLASS_NONE);
    s->locate_flags = LOCATE_SECTION;
    s->locate_section = unit_strdup(section ? section : sym_get_default_code_section()->name);
    return s;
  }

  // A list being built: each add appends and returns the element.
  struct Code {
    ocode_t* head = nullptr;
    ocode_t* add(ocode_t* oc) {
      head = objAppend(head, oc);
      return oc;
    }
    ocode_t* inst(inst_t* ins) { return add(ocodeInst(ins, 1, "t.c")); }
    ocode_t* label() { return add(ocodeLabel(nullptr, 1, "t.c")); }
    ocode_t* begin(sym_t* f) { return add(ocodeBFunct(f, 1, "t.c")); }
    ocode_t* end(sym_t* f) { return add(ocodeEFunct(f, 1, "t.c")); }
    ocode_t* branch(int32_t kind, ocode_t* label) { return add(ocodeBLabel(kind, label, 1, "t.c")); }
    // n one-word NOPs.
    void nops(int n) {
      for (int i = 0; i < n; ++i) inst(idurn_NOP());
    }
    void movff(sym_t* src, int32_t so, sym_t* dst, int32_t doff) {
      inst(idurn_MOVFF(src, so, dst, doff));
      inst(idurn_MOVFF2(src, so, dst, doff));
    }
    void call(sym_t* f) {
      inst(idurn_CALL(f, 0, 0));
      inst(idurn_CALL2(f, 0));
    }
  };

  // One text per element: instructions as listed, "label" or its name,
  // "{f" and "}f" for a function's ends, pseudo-branches by kind.
  static std::vector<std::string> render(const ocode_t* oc, const ocode_t* stop = nullptr) {
    static const char* const kinds[] = {"BRANCH", "BZ", "BNZ", "BC", "BNC", "BOV", "BNOV", "BN", "BNN", "BTFBS", "BTFBC"};
    std::vector<std::string> out;
    for (; oc; oc = oc == stop ? nullptr : oc->next) {
      switch (oc->type) {
        case OC_INST:
          out.push_back(inst_print(oc->data.inst.ins));
          break;
        case OC_LABEL:
          out.push_back(oc->data.label.sym ? std::string("label ") + oc->data.label.sym->name : "label");
          break;
        case OC_BFUNCT:
          out.push_back(std::string("{") + oc->data.funct.sym->name);
          break;
        case OC_EFUNCT:
          out.push_back(std::string("}") + oc->data.funct.sym->name);
          break;
        default:
          out.push_back(oc->type >= OC_BRANCH && oc->type <= OC_BTFBC ? kinds[oc->type - OC_BRANCH] : "other");
      }
    }
    return out;
  }
  // The code section's list, as the selector leaves it.
  static void place(const Code& code) { sym_get_default_code_section()->ocode_list = code.head; }
  static ocode_t* placed() { return sym_get_default_code_section()->ocode_list; }
};

using Lines = std::vector<std::string>;
