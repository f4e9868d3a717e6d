#pragma once
// One library file in memory: its members (objects, owned) and the index of
// the external symbols they define. The index is not stored in the file; it
// is built whenever a library is read.
#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>
#include <string>

#include "objfile/cofffile.h"

// The header in front of every member, 280 bytes.
struct ar_hdr {
  char ar_name[256];  // name, '/', blanks
  char ar_date[12];   // time stamp in decimal and 'l', NUL-filled
  char ar_size[10];   // object size the same way, at most 9 characters
  char ar_fmag[2];    // "`\n"
};
static_assert(sizeof(ar_hdr) == 280, "ar_hdr is 280 bytes");

extern const char ARMAG[];  // "!<arch>\n"
constexpr size_t SARMAG = 8;

class Archive {
 public:
  Archive();
  Archive(const Archive& other);
  Archive& operator=(const Archive& other);
  ~Archive();
  bool init(const Archive& other);

  // Reads a library file; a new archive the caller owns, or null after the
  // reason has been reported.
  static Archive* make(const std::string& name);
  // The same from a file already open for reading; `name` becomes cName.
  static Archive* make(FILE* file, const std::string& name);
  // Writes cName from cObjects; on failure nothing of the file is left.
  bool write();
  // Rebuilds the index; false when a symbol is defined more than once (the
  // first definition in member order stays).
  bool makeSymbols();
  bool hasExtDefinition(const std::string& symbol) const;
  // A new copy of the member that defines the symbol, owned by the caller;
  // null when no member does.
  Coff* getCoff(const std::string& symbol) const;
  void print(std::ostream& out) const;

  static void setName(ar_hdr& header, const std::string& name);
  static void setDate(ar_hdr& header, uint32_t date);
  static void setSize(ar_hdr& header, uint32_t size);
  static void setMagic(ar_hdr& header);
  static std::string getName(const ar_hdr& header);
  static uint32_t getDate(const ar_hdr& header);
  static uint32_t getSize(const ar_hdr& header);

  // The longest member name a header holds.
  static constexpr size_t kMaxMemberName = 255;

  std::string cName;
  std::list<Coff*> cObjects;
  std::map<std::string, Coff*> cSymbolIndex;

 private:
  void clear();
};
