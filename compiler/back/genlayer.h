#pragma once
// The compiler driver's door to code generation, once per translation unit:
// genInit after the symbol table and the predefined types are ready,
// genTranslate with the unit's statement list when translation ended with
// no error, genFree at the end.
struct stmt_t;

// The selector's entry that turns a unit's statements into the code
// sections' object-code lists. The selector installs it, as it is built on
// this library.
typedef void (*gen_generate_code_t)(stmt_t* statements);
void gen_set_code_generator(gen_generate_code_t generate);

// Requires a processor of the DURNX set; makes the register and run-time
// symbols.
void genInit();
void genTranslate(stmt_t* statements);
void genFree();
