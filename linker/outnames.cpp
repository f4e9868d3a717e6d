// The link's outputs must not land on its inputs: writing the output object
// or the map file over an object or library being linked would destroy it,
// and the map file must not take the output object's place.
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
  // The map is written after the object, so one name for both would leave
  // only the map.
  if (!cMapFile.empty() && platform::fullPath(cMapFile) == platform::fullPath(cOutputFile)) {
    error = "map file '" + cMapFile + "' would overwrite the output file '" + cOutputFile + "'.";
    return false;
  }
  return true;
}
