#pragma once
// The project's one assertion: on in every build (NDEBUG does not remove it),
// for invariants whose failure means a bug in this program, never bad input.
// A failure prints "Assertion failed: <expr>, file <module>, line <n>" on
// standard error and aborts. The module is the source path without its
// extension ("LanguageToolShared/mgproc"); TC_ASSERT_IN names it explicitly.

namespace platform {
[[noreturn]] void assertionFailed(const char* expression, const char* sourceFile, int line);
[[noreturn]] void assertionFailedIn(const char* expression, const char* module, int line);
}

#define TC_ASSERT(expr) \
  ((expr) ? (void)0 : ::platform::assertionFailed(#expr, __FILE__, __LINE__))

#define TC_ASSERT_IN(module, expr) \
  ((expr) ? (void)0 : ::platform::assertionFailedIn(#expr, module, __LINE__))
