// ostrelwin: the assembler, run from its option window or its command line
// (on the console when there is no display).
#include "assembler/window/app.h"

int main(int argc, char** argv) { return ostrel::window::RunProgram(argc, argv); }
