/*
 * Runs one tool step inside a per-process scratch directory, with the error module's terminate
 * call turned into an exception, so that a failing input yields a status instead of ending the
 * fuzzer. ScratchRun enters that directory when made and, when destroyed, empties it and returns
 * to where it was. Arguments turns a vector of strings into the argc and argv a tool's parser
 * takes.
 */
#include "fuzz/harness.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "objfile/error.h"

namespace fuzz {

namespace {

struct Terminated {
  int status;
};

const std::string& scratchDirectory() {
  // Made once per process, on first use. mkdtemp fills in the X's in place, so the pattern becomes
  // the path. An empty TMPDIR counts as unset.
  static const std::string dir = [] {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/fuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch directory");
    return pattern;
  }();
  return dir;
}

// Everything a run left, sub-directories included (a tool may be told to
// write into one).
void emptyDirectory(const std::string& dir) {
  DIR* listing = opendir(dir.c_str());
  if (!listing) return;
  while (dirent* entry = readdir(listing)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = dir + "/" + name;
    // unlink fails on a sub-directory, which is emptied depth first and then removed.
    if (unlink(path.c_str()) != 0) {
      emptyDirectory(path);
      rmdir(path.c_str());
    }
  }
  closedir(listing);
}

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  // When getcwd fails, the run returns to the root directory afterwards.
  return getcwd(buffer.data(), buffer.size()) ? buffer.data() : "/";
}

}  // namespace

ScratchRun::ScratchRun() : savedDirectory_(currentDirectory()) {
  if (chdir(scratchDirectory().c_str()) != 0) throw std::runtime_error("cannot enter the scratch directory");
}

ScratchRun::~ScratchRun() {
  // The directory is emptied while it is still current, and only then is the saved one entered
  // again.
  emptyDirectory(scratchDirectory());
  if (chdir(savedDirectory_.c_str()) != 0) std::perror("fuzz: chdir");
}

const std::string& ScratchRun::dir() const { return scratchDirectory(); }

std::string ScratchRun::path(const std::string& name) const { return scratchDirectory() + "/" + name; }

void ScratchRun::write(const std::string& name, const uint8_t* data, size_t size) const {
  std::FILE* file = std::fopen(path(name).c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + name);
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

void ScratchRun::write(const std::string& name, const std::string& text) const {
  write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

Arguments::Arguments(std::vector<std::string> args) : args_(std::move(args)) {
  // A trailing null ends the pointer list, as in a C argv.
  for (std::string& a : args_) pointers_.push_back(a.data());
  pointers_.push_back(nullptr);
}

int runTool(const std::function<void()>& step, int finished) {
  Error::quiet(true);
  // A terminate call throws its status rather than ending the process. The handler is cleared
  // afterwards, so no terminate call outside this try throws.
  Error::setTerminateHandler([](int status) { throw Terminated{status}; });
  int status = finished;
  try {
    step();
  } catch (const Terminated& t) {
    status = t.status;
  }
  Error::setTerminateHandler(nullptr);
  return status;
}

}  // namespace fuzz
