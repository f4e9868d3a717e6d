#pragma once
// Sign-on banners of the linker, the librarian and the converters, and the
// notice line printed under each.

class Version {
 public:
  static const char* linker();
  static const char* librarian();
  static const char* coff2cod();
  static const char* coff2cod_short();
  static const char* coff2hex();
  static const char* notice();
  static const char* coffdump();
  static const char* coddump();
  static const char* disasm();
};
