// bandor: links and converts in one step.
#include <string>
#include <vector>

#include "driver/LnkShell.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return driver::runLinkDriver(args, platform::ownDirectory());
}
