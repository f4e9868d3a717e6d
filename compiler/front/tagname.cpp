/*
 * Hands out numbered tag names from one counter that reset restarts at zero.
 */
#include "compiler/front/tagname.h"

static int s_tag_counter = 0;

std::string sym_get_fake_tag_name() { return "__tag_" + std::to_string(s_tag_counter++); }

void sym_reset_fake_tag_names() { s_tag_counter = 0; }
