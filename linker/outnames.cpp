// The link's outputs and its inputs: an output must not land on an input
// (writing the output object or the map file over an object or library
// being linked would destroy it, and the map file must not take the output
// object's place), and a failed link clears away what it would have written.
#include <fstream>

#include "linker/linker.h"
#include "objfile/version.h"
#include "platform/inputfile.h"
#include "platform/path.h"

namespace {

// Only a regular file is looked into: a FIFO or a device given as an
// output name is neither the linker's own output nor safe to read.
bool beginsWith(const std::string& path, const std::string& head) {
  if (platform::inputKind(path) != platform::InputKind::regular) return false;
  std::ifstream in(path, std::ios::binary);
  std::string start(head.size(), '\0');
  in.read(&start[0], static_cast<std::streamsize>(start.size()));
  return in.gcount() == static_cast<std::streamsize>(head.size()) && start == head;
}

}  // namespace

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

void Linker::removeFailedOutputs(const std::list<std::string>& objects,
                                 const std::list<std::string>& maps) const {
  auto isInput = [&](const std::string& name) {
    std::string target = platform::fullPath(name);
    for (const auto* inputs : {&cObjectFile, &cLibraryFile})
      for (const auto& input : *inputs)
        if (platform::fullPath(input) == target) return true;
    return false;
  };
  // What the linker writes: an object file begins with its magic number
  // (little-endian), a map file with the linker's banner.
  const std::string objectHead{char(COFF_MAGIC & 0xFF), char(COFF_MAGIC >> 8)};
  for (const auto& name : objects)
    if (!name.empty() && !isInput(name) && beginsWith(name, objectHead))
      platform::removePartialOutput(name);
  for (const auto& name : maps) {
    if (name.empty() || isInput(name)) continue;
    if (cErrorMapWritten && platform::fullPath(name) == platform::fullPath(cMapFile)) continue;
    if (beginsWith(name, Version::linker())) platform::removePartialOutput(name);
  }
}
