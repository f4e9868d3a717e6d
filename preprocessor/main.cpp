// prennik: the C preprocessor.
#include "preprocessor/cpp.h"

int main(int argc, char** argv) { return prep::prennik_main(argc, argv); }
