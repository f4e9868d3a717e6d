/*
 * Holds the statement-list code generator that the selector installs, and hands each unit's
 * statements to it. genInit checks the processor's instruction set and builds the symbols first.
 */
#include "compiler/back/genlayer.h"

#include "LanguageToolShared/mgproc.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/compiler.h"
#include "platform/assert.h"

namespace {

gen_generate_code_t s_generate_code;

}  // namespace

void gen_set_code_generator(gen_generate_code_t generate) { s_generate_code = generate; }

void genInit() {
  TC_ASSERT(getInstSet(GetProcessor()) == _DURNX);
  genInitSymbols();
}

void genTranslate(stmt_t* statements) {
  TC_ASSERT(s_generate_code);
  s_generate_code(statements);
}

void genFree() {}
