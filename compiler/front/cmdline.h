#pragma once
// tolvec's command line: the option table and the loop that stores each
// option into the settings (settings.h).

bool cmd_init(int argc, const char** argv);
void cmd_show_help();
bool cmd_parse_args();
void cmd_free();
