// The link's outputs must not land on its inputs: writing the output object
// or the map file over an object or library being linked would destroy it.
#include "linker/linker.h"
#include "platform/path.h"

bool Linker::verifyOutputNames(std::string& error) const {
  const std::pair<const char*, const std::string*> outputs[] = {{"output", &cOutputFile},
                                                                {"map", &cMapFile}};
  for (const auto& output : outputs) {
    if (output.second->empty()) continue;
    std::string target = platform::fullPath(*output.second);
    for (const auto* inputs : {&cObjectFile, &cLibraryFile})
      for (const auto& input : *inputs)
        if (platform::fullPath(input) == target) {
          error = std::string(output.first) + " file '" + *output.second +
                  "' would overwrite the input file '" + input + "'.";
          return false;
        }
  }
  return true;
}
