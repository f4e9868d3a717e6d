#pragma once
// The compiler's last pass: the symbol table's master list and the code
// sections' object-code lists become one relocatable object file.
#include <string>

// Writes the object file `name` when the compilation has no error; every
// problem, including a failed write, is posted as a diagnostic.
void emit_write_object_file(const std::string& name);
