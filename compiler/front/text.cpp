#include "compiler/front/text.h"

#include "platform/text.h"

// White space as the C locale's isspace knows it.
std::string strstrip(const std::string& text) { return platform::trim(text, " \t\n\v\f\r"); }
