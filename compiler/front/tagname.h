#pragma once
// Names the compiler makes for anonymous structure, union and enumeration tags.
#include <string>

std::string sym_get_fake_tag_name();  // "__tag_0", "__tag_1", ...
void sym_reset_fake_tag_names();
