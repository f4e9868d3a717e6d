#pragma once
// The one evaluator of operands and directive arguments: a text becomes a
// signed 32-bit value, or in object mode possibly one relocation.
#include <cstdint>
#include <string>

#include "LanguageToolShared/reloctype.h"

namespace ostrel {

// Relocation type (RelocType) that the next recorded relocation takes; set
// by the caller.
extern uint16_t PendingRelocType;
// Set when the last evaluation recorded a relocation.
extern bool RelocationRecorded;
// While set, names are looked up with '.' in front (section operators).
extern bool SectionNameMode;

int32_t EvaluateExpression(const std::string& text, bool allowRelocation);
bool IsSectionOperator(const std::string& upperWord);

}  // namespace ostrel
