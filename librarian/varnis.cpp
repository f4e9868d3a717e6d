// varnis: creates, lists and edits libraries of object files.
#include <cstdio>
#include <cstring>

#include "librarian/ArParser.h"
#include "librarian/Archiver.h"
#include "objfile/error.h"
#include "objfile/version.h"

int main(int argc, char** argv) {
  Archiver archiver;
  for (int i = 0; i < argc; ++i)
    for (const char* q : {"-q", "/q", "-Q", "/Q"})
      if (std::strcmp(argv[i], q) == 0) Error::quiet(true);
  // Quiet mode hides the banner, the listing and the totals; an error is
  // still shown, or a failed run would give no reason.
  Error::keepErrorsWhenQuiet(true);
  if (!Error::isQuiet())
    std::printf("%s\n%s\n\n", Version::librarian(), Version::notice());
  ArParser parser;
  parser.parse(argc, argv, archiver);
  bool ok = archiver.run();
  Error::terminate(ok ? 0 : 1);
}
