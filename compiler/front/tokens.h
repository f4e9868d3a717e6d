#pragma once
// Token numbers of the C grammar, shared by the scanner and the parser. The
// grammar (cparse.y) declares them; this is the header generated from it.
#include "compiler/front/cparse.hpp"
