#pragma once
// The back end's records are made in the compilation's store, like the
// symbols they name; each test is one compilation for the default processor.
#include <string>

#include "compiler/front/compiler.h"
#include "compiler/front/symtbl.h"
#include "tests/compiler/front/unit_fixture.h"

class Back : public Unit {
 protected:
  void SetUp() override {
    Unit::SetUp();
    SetProcessor(DEFAULT_PROCESSOR);
  }
  // A bare symbol of that name, as the tables give to the back end.
  static sym_t* sym(const char* name) {
    auto* s = unit_new<sym_t>();
    s->name = unit_strdup(name);
    return s;
  }
  // What the step printed on standard output.
  template <typename Step>
  static std::string printed(Step step) {
    testing::internal::CaptureStdout();
    step();
    return testing::internal::GetCapturedStdout();
  }
};
