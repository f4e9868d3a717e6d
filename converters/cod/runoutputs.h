#pragma once
// The files that one sevrat run writes. A run that does not end in success
// leaves none of them behind, however it ends: a fatal report exits the
// process from deep inside a conversion step, so the files still noted are
// removed when the process ends.
#include <string>

namespace cod {

// Notes a file that the run has just created or replaced.
void noteOutput(const std::string& path);

// The run succeeded: its outputs stay.
void keepOutputs();

}  // namespace cod
