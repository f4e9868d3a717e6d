#pragma once
// One entry per kind of input the tools read. Each takes the bytes of one
// input and runs it the way the tool's program would; none may crash, hang,
// leak or be reported by a sanitizer, whatever the bytes.
#include <cstddef>
#include <cstdint>

namespace fuzz {

int prennikSource(const uint8_t* data, size_t size);     // C source through the preprocessor
int tolvecSource(const uint8_t* data, size_t size);      // preprocessed C through the compiler's front end
int tolvecObject(const uint8_t* data, size_t size);      // preprocessed C through the whole compiler to an object
int ostrelwinSource(const uint8_t* data, size_t size);   // assembly source, absolute and object mode
int bandorCommandFile(const uint8_t* data, size_t size); // a linker command file over a valid object
int bandorInput(const uint8_t* data, size_t size);       // an object or library file into the linker
int varnisInput(const uint8_t* data, size_t size);       // a library (list, extract) or an object (create)
int sevratInput(const uint8_t* data, size_t size);       // a linked object into the COD converter
int pellamInput(const uint8_t* data, size_t size);       // a linked object into the hex converter

}  // namespace fuzz
