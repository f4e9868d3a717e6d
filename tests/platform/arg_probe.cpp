// Test child: prints each argument after argv[0] as "[text]" on its own line,
// then exits with the status named by PROBE_EXIT (0 when unset).
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) std::printf("[%s]\n", argv[i]);
  const char* code = std::getenv("PROBE_EXIT");
  return code ? std::atoi(code) : 0;
}
