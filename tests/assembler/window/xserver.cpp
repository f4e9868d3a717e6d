#include "tests/assembler/window/xserver.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace wintest {

const char* const kLibraryLeakSuppressions =
    "leak:libfontconfig\n"
    "leak:libX11\n"
    "leak:libXft\n"
    "leak:libxcb\n"
    "leak:libfltk\n";

namespace {

// Whole seconds to wait for the server to name its display.
constexpr int kStartSeconds = 15;

}  // namespace

// The server picks a free display itself and writes its number to a pipe
// (-displayfd), so parallel tests never collide.
XServer::XServer() {
  int fds[2];
  if (pipe(fds) != 0) {
    whyNot_ = "no pipe for the X server";
    return;
  }
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) {
    close(fds[0]);
    close(fds[1]);
    whyNot_ = "could not fork for the X server";
    return;
  }
  if (pid_ == 0) {
    // The server goes with the test: a test process killed on a timeout
    // or by a crash leaves no server running behind it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    close(fds[0]);
    int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
    }
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (poll(&p, 1, kStartSeconds * 1000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    whyNot_ = "Xvfb did not start (is it installed?)";
    return;
  }
  std::string name = ":" + number;
  if (Display* d = XOpenDisplay(name.c_str())) {
    XCloseDisplay(d);
    display_ = name;
  } else {
    whyNot_ = "Xvfb started but its display " + name + " cannot be opened";
  }
}

XServer::~XServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status;
    waitpid(pid_, &status, 0);
  }
}

}  // namespace wintest
