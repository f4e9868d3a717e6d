#pragma once
// Text substitution in source lines: macro parameters and #define names are
// replaced by their texts, again and again, and NAME#v(expression) builds a
// name from a value.
#include <cstdint>
#include <string>

namespace ostrel {

// The whole text (limit 201) in full mode: macro parameters and #define
// names. With a smaller limit c, only macro parameters of the words before
// column c are replaced, the following text keeps its column where a
// replacement was shorter, and the text from column c on is kept as it is.
// `evaluateV` resolves the #v( form to a number; without it the form stays.
std::string Substitute(const std::string& text, int32_t limit, bool evaluateV);
// Substitute in place; a text nothing can change is left untouched.
void SubstituteInPlace(std::string& text, int32_t limit, bool evaluateV);

constexpr int32_t kWholeLine = 201;

// Whether the text holds "#v(" in either case: without it, and outside every
// macro expansion, Substitute in parameter mode gives the text back as it is.
bool HasValueForm(const std::string& text);

}  // namespace ostrel
